/*
 * Checks that printed reports never cut column text, measuring widths apart from the engine's own
 * measure. Every report the application can request is run over a large library that holds
 * deliberately wide rows. Each page is then checked for text that fits its cells and for rows
 * paged once each, in order. Further tests widen one loan report step by step, so that it wraps,
 * then shrinks its type, then turns to landscape. Others require some rows to stay with the
 * closing totals, and totals to group their thousands. init pins the clock to today, so the due
 * and overdue reports match the SQL counts made against the same date.
 */
#include "PreviewCatcher.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "DemoLibrary.h"
#include "data/library/Globals.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportRequests.h"
#include "ui/Clock.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>

#include <set>

using namespace reports;

namespace {

// The same day as the '2026-12-12' that the SQL counts compare against.
const QDate today(2026, 12, 12);
// The horizontal ellipsis; finding it in any column text would mean the engine shortened the text.
const QChar ellipsis(0x2026);

// The width a text takes when Qt lays it out in the item's font, measured independently of
// the engine's own measure.
qreal printedWidth(const QString& text, const ReportItem& item)
{
    // A 4×4 image at 28346 dots per metre (720 dpi, ten times 72 points per inch) is made once.
    // Measuring at this finer resolution and dividing by 10 gives widths in points, with less
    // rounding than measuring at 72 dpi.
    static QImage device = [] {
        QImage image(4, 4, QImage::Format_RGB32);
        image.setDotsPerMeterX(28346); // 720 dpi
        image.setDotsPerMeterY(28346);
        return image;
    }();
    // Uses the item's style and scale, so shrunk type is measured shrunk.
    return QFontMetricsF(fontFor(item.style, item.scale), &device).horizontalAdvance(text) / 10;
}

// Column headings, row cells and totals: what must never be cut.
bool isColumnText(const ReportItem& item)
{
    // The nothing-to-list message is left out, and so is anything that is not text.
    if (item.kind != ReportItem::Kind::Text || item.control == QLatin1String("NoData"))
        return false;
    return item.section == ReportLayout::Detail || item.style == TextStyle::ColumnHeading ||
           item.style == TextStyle::Total;
}

// Every column text is whole and inside its cell: one line that fits, or wrapped lines that
// each fit and together say the whole text.
void checkNothingCut(const ShownReport& report)
{
    const ReportDocument& doc = report.document;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const ReportItem& item : doc.page(p).items) {
            if (!isColumnText(item))
                continue;
            const QString where =
                report.layout + QLatin1Char('/') + item.control + QStringLiteral(": ") + item.text;
            QVERIFY2(!item.text.contains(ellipsis), qPrintable(where));
            // The cell's width less the padding on both sides, plus half a point of tolerance.
            const qreal room = item.rect.width() - 2 * Padding + 0.5;
            // No lines means the text printed unwrapped, on a single line.
            if (item.lines.isEmpty()) {
                QVERIFY2(printedWidth(item.text, item) <= room, qPrintable(where));
            } else {
                // Spaces are removed before comparing, because a break can drop a space or fall
                // inside a word; the characters themselves must all be there, in order.
                QCOMPARE(item.lines.join(QLatin1Char(' ')).remove(QLatin1Char(' ')),
                         QString(item.text).remove(QLatin1Char(' ')));
                for (const QString& line : item.lines)
                    QVERIFY2(printedWidth(line, item) <= room,
                             qPrintable(where + QStringLiteral(" | ") + line));
                // The cell must be tall enough for all of its lines at the style's line spacing.
                QVERIFY2(item.rect.height() >=
                             item.lines.size() * lineSpacing(item.style, item.scale),
                         qPrintable(where));
            }
            // No cell may run past the printable width, within half a point.
            QVERIFY2(item.rect.right() <= doc.printable.width() + 0.5, qPrintable(where));
        }
}

// The pages hold every row once, in order, each page the range it says; `rows` counts them.
void checkRowsPaged(const ShownReport& report, int& rows)
{
    const ReportDocument& doc = report.document;
    // next is an alias of rows, so the caller gets the last end reached, which is the number of
    // rows paged.
    int& next = rows;
    next = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        std::set<int> seen;
        // Detail items with a negative row are not counted.
        for (const ReportItem& item : doc.page(p).items)
            if (item.section == ReportLayout::Detail && item.row >= 0)
                seen.insert(item.row);
        // The half-open range [first, end) of rows that the document says the page holds.
        const auto [first, end] = doc.rows(p);
        // A page that holds no rows must claim an empty range.
        if (seen.empty()) {
            QCOMPARE(first, end);
            continue;
        }
        // Each page starts where the previous one ended, its last row plus 1 equals end, and the
        // set size rules out gaps. For example, rows 40 to 79 must claim (40, 80).
        QCOMPARE(*seen.begin(), next);
        QCOMPARE(first, next);
        QCOMPARE(*seen.rbegin() + 1, end);
        QCOMPARE(int(seen.size()), end - first);
        next = end;
    }
}

// A demo library, and rows at the edges of what the screens accept: the longest titles,
// names and authors, and wide keys.
struct WideLibrary {
    TestDatabase db;
    WideLibrary()
    {
        // Set for the life of the library and cleared in the destructor.
        institution = {QStringLiteral("Test School"), QStringLiteral("1 Test Road")};
        DemoOptions options;
        options.books = 400;
        options.today = today;
        DemoLibrary::fill(db.connection(), options);
        db.addLibrarian(QStringLiteral("ADMIN-001"),
                        QStringLiteral("administrator-with-a-long-name"), QStringLiteral("x"),
                        true);
        const QString longTitle = QStringLiteral(
            "The Complete and Unabridged Illustrated Field Guide to the Birds, Mammals, "
            "Reptiles and Amphibians of the Northern Mountain Provinces, with Maps, "
            "Tables and an Index of Common and Scientific Names, Second Revised Edition");
        const QString longName =
            QStringLiteral("Maximiliana Wilhelmina Bartholomew-Fitzgerald de la Cruz-Montenegro");
        // The longest title and author, with a seven-digit price, on a key of ten characters.
        db.addBook(QStringLiteral("BK-9999999"), longTitle, 1, 9, longName, 99999.99);
        db.addBook(QStringLiteral("WWW-MMMM-0001"), QStringLiteral("Wide Key"), 1, 2,
                   QStringLiteral("Short"), 12345.5);
        db.addStudent(QStringLiteral("2026-MMMM-00001"), longName);
        // Due today: counted by the due report, not as overdue, since the overdue count needs
        // DateDue before today.
        db.addLoan(QStringLiteral("BK-9999999"), QStringLiteral("2026-MMMM-00001"),
                   QStringLiteral("2026-11-30"), QStringLiteral("2026-12-12"));
        // Due 2026-11-27, before today, so this loan is overdue.
        db.addLoan(QStringLiteral("WWW-MMMM-0001"), QStringLiteral("2026-MMMM-00001"),
                   QStringLiteral("2026-11-20"), QStringLiteral("2026-11-27"));
        // Added with the trailing true, which the Returned = 1 count takes in. The UPDATE then
        // gives it a return date, 20 days late and a six-figure fine, for the fines report.
        const qint64 back =
            db.addLoan(QStringLiteral("WWW-MMMM-0001"), QStringLiteral("2026-MMMM-00001"),
                       QStringLiteral("2026-11-01"), QStringLiteral("2026-11-08"), true);
        db.connection().execute(
            QStringLiteral("UPDATE tblBarrowed SET DateRetured = '2026-11-28', "
                           "DelayedDays = 20, Fines = 123456.75 WHERE Sort = ?"),
            {back});
    }
    ~WideLibrary() { institution = {}; }
};

int rowsOf(const QString& sql)
{
    // Runs a count query on the global connection and returns it as an int.
    return db_connection.scalar(sql).toInt();
}

} // namespace

class ReportFitTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Clock::set(QDateTime(today, QTime(10, 0))); }
    void cleanup() { Clock::set(std::nullopt); }

    // The named face is the one the reports get: the measure is the same on every machine.
    void theReportFaceIsInstalled()
    {
        // QFontInfo names the family that was actually resolved, so a missing face would show a
        // different name here.
        QCOMPARE(QFontInfo(fontFor(TextStyle::Body)).family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(QFontInfo(fontFor(TextStyle::Institution)).family(),
                 QStringLiteral("DejaVu Serif"));
    }

    // Every report over a whole library: no key, date, amount or heading is cut, long text
    // wraps inside its column, and the pages hold every row once.
    void everyReportKeepsItsColumnsWhole()
    {
        WideLibrary library;
        PreviewCatcher catcher;
        const QDate from(2000, 1, 1), to(2030, 12, 31);
        // Each request shows one preview, which the catcher keeps in request order; expected and
        // the indexes 3 and 9 below depend on this order.
        QVERIFY(ReportRequests::quickInventory());
        QVERIFY(ReportRequests::barrowers());
        QVERIFY(ReportRequests::fines(from, to));
        QVERIFY(ReportRequests::books(ReportRequests::PrintAll));
        QVERIFY(ReportRequests::loans(from, to, false));
        QVERIFY(ReportRequests::loans(from, to, true));
        QVERIFY(ReportRequests::dueBooks());
        QVERIFY(ReportRequests::loginHistory(12, 2026));
        QVERIFY(ReportRequests::overdueByCourseAndLevel());
        QVERIFY(ReportRequests::overdueNotices());
        QCOMPARE(catcher.shown.size(), 10);
        // Open loans due before today: the rows of both overdue reports.
        const int overdue = rowsOf(QStringLiteral(
            "SELECT count(*) FROM tblBarrowed WHERE Returned = 0 AND DateDue < '2026-12-12'"));
        // Expected row counts for the ten reports, in request order; -1 leaves a report's count
        // unchecked.
        const int expected[] = {
            rowsOf(QStringLiteral("SELECT count(*) FROM tblBooks")),
            rowsOf(QStringLiteral("SELECT count(*) FROM tblStudent")),
            -1, // one row per fine: counted by its own footer
            rowsOf(QStringLiteral("SELECT count(*) FROM tblBooks")),
            rowsOf(QStringLiteral("SELECT count(*) FROM tblBarrowed WHERE Returned = 0")),
            rowsOf(QStringLiteral("SELECT count(*) FROM tblBarrowed WHERE Returned = 1")),
            rowsOf(QStringLiteral(
                "SELECT count(*) FROM tblBarrowed WHERE Returned = 0 AND DateDue = '2026-12-12'")),
            -1,
            overdue,
            overdue,
        };
        for (int i = 0; i < catcher.shown.size(); ++i) {
            const ShownReport& report = catcher.shown.at(i);
            checkNothingCut(report);
            if (QTest::currentTestFailed())
                return;
            int rows = 0;
            checkRowsPaged(report, rows);
            if (expected[i] >= 0)
                QCOMPARE(rows, expected[i]);
            // Every report must page at least one row.
            QVERIFY2(rows > 0, qPrintable(report.layout));
        }
        // The long title and its author wrap; the wide keys stand whole.
        const QStringList keys = catcher.shown.at(3).column(QStringLiteral("txtBookNo"));
        QVERIFY(keys.contains(QStringLiteral("WWW-MMMM-0001")));
        QVERIFY(keys.contains(QStringLiteral("BK-9999999")));
        // A slip gives the borrower's ID a line of its own.
        QVERIFY(catcher.shown.at(9)
                    .document.texts(ReportLayout::GroupHeader, QStringLiteral("txtStudentID"))
                    .contains(QCoreApplication::translate("StandardReport", "Student ID: %1")
                                  .arg(QStringLiteral("2026-MMMM-00001"))));
    }

    // Too wide for the paper: text columns wrap first, then the type shrinks, then the paper
    // turns (where the type can be full size again); keys and dates stay whole throughout.
    void tooWideReportsGiveWayInOrder_data()
    {
        // keyLength sets the length of both the book and the student key, and titleLength the
        // length of the title. The four rows widen the report one stage at a time; at 40
        // characters the paper turns and the type is no longer shrunk.
        QTest::addColumn<int>("keyLength");
        QTest::addColumn<int>("titleLength");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<bool>("shrinks");
        QTest::addColumn<bool>("turns");
        QTest::newRow("fits") << 8 << 20 << false << false << false;
        QTest::newRow("long title wraps") << 8 << 250 << true << false << false;
        QTest::newRow("long keys shrink the type") << 24 << 250 << true << true << false;
        QTest::newRow("longest keys turn the paper") << 40 << 250 << true << false << true;
    }
    void tooWideReportsGiveWayInOrder()
    {
        QFETCH(int, keyLength);
        QFETCH(int, titleLength);
        QFETCH(bool, wraps);
        QFETCH(bool, shrinks);
        QFETCH(bool, turns);
        TestDatabase db;
        const QString book = QString(QStringLiteral("B")).repeated(keyLength);
        const QString student = QString(QStringLiteral("S")).repeated(keyLength);
        QString title;
        // "Word " is repeated until the title is at least titleLength long, then cut to exactly
        // that length.
        while (title.size() < titleLength)
            title += QStringLiteral("Word ");
        db.addBook(book, title.left(titleLength));
        db.addStudent(student, QStringLiteral("Ana Lee"));
        db.addLoan(book, student, QStringLiteral("2026-12-01"), QStringLiteral("2026-12-08"));
        RecordSet loans(db_connection, QStringLiteral("SELECT * FROM qryBarrowed"));
        RPT_BARROWED layout;
        layout.setDataSource(&loans);
        const ReportDocument doc = layout.paginate(defaultPageLayout());
        const ReportPage page = doc.page(0);
        // Non-empty lines mean the title wrapped.
        QCOMPARE(!page.find(ReportLayout::Detail, QStringLiteral("txtTitle"))->lines.isEmpty(),
                 wraps);
        // A typeScale below 1 means the type was shrunk.
        QCOMPARE(doc.typeScale < 1, shrinks);
        QCOMPARE(doc.orientation == QPageLayout::Landscape, turns);
        QCOMPARE(page.text(ReportLayout::Detail, QStringLiteral("txtBookNo")), book);
        QCOMPARE(page.text(ReportLayout::Detail, QStringLiteral("txtStudentID")), student);
        // Wrapped in a ShownReport so checkNothingCut can run on a document paginated directly.
        ShownReport shown;
        shown.layout = layout.name();
        shown.document = doc;
        checkNothingCut(shown);

        // Asked for portrait, it stays portrait and still cuts nothing.
        shown.document = layout.paginate(defaultPageLayout(), false);
        QCOMPARE(shown.document.orientation, QPageLayout::Portrait);
        QCOMPARE(shown.document.page(0).text(ReportLayout::Detail, QStringLiteral("txtBookNo")),
                 book);
    }

    // However many rows, the totals never stand alone on the last page.
    void totalsKeepTheLastRowsWithThem()
    {
        TestDatabase db;
        institution = {QStringLiteral("Test School"), QStringLiteral("1 Test Road")};
        int lonelyTotals = 0;
        // Adds one book per pass and paginates every count from 1 to 110, so every position of a
        // page break is tried.
        for (int books = 1; books <= 110; ++books) {
            db.addBook(QStringLiteral("B-%1").arg(books, 3, 10, QLatin1Char('0')),
                       QStringLiteral("Title"));
            // Rebuilt each pass so it includes the book just added.
            RecordSet rows(db_connection, QStringLiteral("SELECT * FROM qryBook ORDER BY BookNo"));
            RPT_BOOKS layout;
            layout.setDataSource(&rows);
            const ReportDocument doc = layout.paginate(defaultPageLayout());
            const int last = doc.pageCount() - 1;
            QVERIFY(doc.page(last).find(ReportLayout::ReportFooter, QStringLiteral("txtCount")));
            const auto [first, end] = doc.rows(last);
            // The last page must hold at least min(3, books) rows with the totals. With 2 books
            // both rows must be there; with 50, at least 3.
            if (end - first < qMin(3, books))
                ++lonelyTotals;
        }
        // Cleared before the compare, because a failing QCOMPARE returns and cleanup clears only
        // the clock.
        institution = {};
        QCOMPARE(lonelyTotals, 0);
    }

    // Totals on paper group their thousands.
    void totalsGroupThousands()
    {
        TestDatabase db;
        db.addCategory(QStringLiteral("Reference"));
        // 1200 copies at 1500.5 gives 1,800,600.00. Only the totals group their thousands; the
        // detail cell prints 1800600.00.
        db.addBook(QStringLiteral("R-1"), QStringLiteral("Atlas"), 1, 1200, QStringLiteral("Ng"),
                   1500.5);
        RecordSet rows(db_connection, QStringLiteral("SELECT * FROM qryLibraryInventory"));
        RPT_INVENTORY layout;
        layout.setDataSource(&rows);
        const ReportPage page = layout.paginate(defaultPageLayout()).page(0);
        QCOMPARE(page.text(ReportLayout::ReportFooter, QStringLiteral("txtTotalValue")),
                 QStringLiteral("1,800,600.00"));
        QCOMPARE(page.text(ReportLayout::ReportFooter, QStringLiteral("txtTotalQty")),
                 QStringLiteral("1,200"));
        QCOMPARE(page.text(ReportLayout::Detail, QStringLiteral("txtValue")),
                 QStringLiteral("1800600.00"));
    }
};
SHELVANE_TEST(ReportFitTest)

#include "test_report_fit.moc"
