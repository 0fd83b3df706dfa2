/*
 * Tests the report engine on its own. Each test gives a layout a RecordSet over a TestDatabase,
 * paginates it onto the default page, and reads the document back by section and control name. The
 * checks cover long lists paged with a heading and page number on every page, settings applied in
 * any order, refusal of unknown names, an empty source, group totals and alignment, wrapping of
 * long text, and the preview window with its PDF. init sets the institution and pins the clock,
 * and cleanup undoes both, because the page heading and the "Printed" line read them.
 */
#include "PreviewCatcher.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/engine/DisplayFormat.h"
#include "data/library/Globals.h"
#include "reports/ReportLayouts.h"
#include "ui/Clock.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace reports;

namespace {

// In these layouts Section1 holds the detail rows and Section2 holds the page heading with its
// column labels, as the tests read them.
const QString Section1 = QStringLiteral("Section1");
const QString Section2 = QStringLiteral("Section2");

// Returns the engine's default page layout unchanged.
QPageLayout a4()
{
    return defaultPageLayout();
}
QSizeF a4Printable()
{
    // The printable area in points, the unit that the item rects are compared in below.
    return a4().paintRect(QPageLayout::Point).size();
}

// Every book of the catalogue in title order.
RecordSet allBooks()
{
    // Ordering by title gives the rows a known order for the comparisons of texts.
    return RecordSet(db_connection, QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle"));
}

} // namespace

class ReportEngineTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        institution = {QStringLiteral("Test School"), QStringLiteral("1 Test Road")};
        // The pinned date is what the "Printed" line in the page footer must show.
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    }
    void cleanup()
    {
        institution = {};
        Clock::set(std::nullopt);
    }

    // A long list runs over several pages: each has the heading and its own page number, no
    // row is lost, repeated or printed over the page footer, and the totals close the last.
    void longListPagesWithHeadingOnEveryPage()
    {
        TestDatabase db;
        db.addCategory(QStringLiteral("Fiction"));
        QStringList titles;
        // Zero-padding to three digits ("Title 007") makes title order the same as insertion
        // order, so titles is the expected order. The 2 that each book adds is what the total of
        // 260 sums.
        for (int i = 1; i <= 130; ++i) {
            titles << QStringLiteral("Title %1").arg(i, 3, 10, QLatin1Char('0'));
            db.addBook(QStringLiteral("B-%1").arg(i), titles.last(), 1, 2);
        }
        RecordSet books = allBooks();
        RPT_BOOKS layout;
        layout.setDataSource(&books);
        const ReportDocument doc = layout.paginate(a4());

        // 130 rows must fill at least three pages.
        QVERIFY(doc.pageCount() >= 3);
        // The titles read across all pages must equal the list exactly, so no row is lost,
        // repeated or moved.
        QCOMPARE(doc.texts(Section1, QStringLiteral("txtTitle")), titles);
        // The y where the page footer starts: the printable height less the footer section's
        // height. Every other item must end above it, with 0.01 of slack for rounding.
        const qreal footerTop =
            a4Printable().height() - layout.section(ReportLayout::PageFooter).height();
        for (int p = 0; p < doc.pageCount(); ++p) {
            const ReportPage page = doc.page(p);
            QCOMPARE(page.text(Section2, QStringLiteral("lblInstitutionName")),
                     QStringLiteral("Test School"));
            QCOMPARE(page.text(Section2, QStringLiteral("lblInstitutionAddress")),
                     QStringLiteral("1 Test Road"));
            QCOMPARE(page.text(Section2, QStringLiteral("Label28")),
                     QStringLiteral("List of Books"));
            QCOMPARE(page.text(Section2, QStringLiteral("lblTitle")), QStringLiteral("Title"));
            QCOMPARE(page.text(ReportLayout::PageFooter, QStringLiteral("txtPage")),
                     QStringLiteral("Page %1 of %2").arg(p + 1).arg(doc.pageCount()));
            QCOMPARE(page.text(ReportLayout::PageFooter, QStringLiteral("txtPrinted")),
                     QString(QStringLiteral("Printed ") +
                             DisplayFormat::shortDate(QDate(2026, 12, 12))));
            for (const ReportItem& item : page.items)
                if (item.section != ReportLayout::PageFooter)
                    QVERIFY2(item.rect.bottom() <= footerTop + 0.01, qPrintable(item.control));
        }
        // The report footer prints once in the whole document, and it prints on the last page.
        QCOMPARE(doc.texts(ReportLayout::ReportFooter, QStringLiteral("txtCount")),
                 QStringList{QStringLiteral("Number of books: 130")});
        QVERIFY(doc.page(doc.pageCount() - 1)
                    .find(ReportLayout::ReportFooter, QStringLiteral("txtCount")));
        // 130 books with 2 each gives 260.
        QCOMPARE(doc.texts(ReportLayout::ReportFooter, QStringLiteral("txtTotalQty")),
                 QStringList{QStringLiteral("260")});
    }

    // Captions, bindings and the source may come in any order before the layout is laid out;
    // names the layout lacks are refused.
    void requestSettingsInAnyOrder()
    {
        TestDatabase db;
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Atlas"));
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        // The loan falls due on 2004-03-08, the date the rebound Text1 must show.
        db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2004-03-01"),
                   QStringLiteral("2004-03-08"));
        RPT_BARROWED layout;
        // Binds a cell and sets a label before any source is given; the paginated document still
        // shows both, so the order of the calls does not matter.
        layout.section(Section1)
            .control(QStringLiteral("Text1"))
            .setDataField(QStringLiteral("DateDue"));
        layout.section(Section2)
            .control(QStringLiteral("Label6"))
            .setCaption(QStringLiteral("Due"));
        layout.setCaption(QStringLiteral("Loans"));
        RecordSet loans(db_connection, QStringLiteral("SELECT * FROM qryBarrowed"));
        layout.setDataSource(&loans);
        const ReportDocument doc = layout.paginate(a4());
        QCOMPARE(doc.page(0).text(Section2, QStringLiteral("Label6")), QStringLiteral("Due"));
        QCOMPARE(doc.texts(Section1, QStringLiteral("Text1")),
                 QStringList{DisplayFormat::shortDate(QDate(2004, 3, 8))});
        QCOMPARE(layout.caption(), QStringLiteral("Loans"));

        // An unknown section or control throws ReportError as soon as it is named.
        QVERIFY_THROWS_EXCEPTION(ReportError, layout.section(QStringLiteral("Section9")));
        QVERIFY_THROWS_EXCEPTION(ReportError,
                                 layout.section(Section2).control(QStringLiteral("Label99")));
        // An unknown data field is accepted when it is bound and is refused only when the layout
        // paginates, with DbError.
        layout.section(Section1)
            .control(QStringLiteral("Text3"))
            .setDataField(QStringLiteral("NoSuchField"));
        QVERIFY_THROWS_EXCEPTION(DbError, layout.paginate(a4()));
        // Without any source, paginate throws ReportError.
        layout.setDataSource(nullptr);
        QVERIFY_THROWS_EXCEPTION(ReportError, layout.paginate(a4()));
    }

    // An empty catalogue gives a single page holding the nothing-to-list text, with its heading
    // and "Page 1 of 1" but no report footer count.
    void emptySourceSaysNothingToList()
    {
        TestDatabase db;
        // A fresh TestDatabase with no books added, so the query returns no rows.
        RecordSet books = allBooks();
        RPT_BOOKS layout;
        layout.setDataSource(&books);
        const ReportDocument doc = layout.paginate(a4());
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.page(0).text(Section1, QStringLiteral("NoData")), nothingToList());
        QCOMPARE(doc.page(0).text(Section2, QStringLiteral("Label28")),
                 QStringLiteral("List of Books"));
        QCOMPARE(doc.page(0).text(ReportLayout::PageFooter, QStringLiteral("txtPage")),
                 QStringLiteral("Page 1 of 1"));
        QVERIFY(!doc.page(0).find(ReportLayout::ReportFooter, QStringLiteral("txtCount")));
    }

    // Groups in the source's order with their totals; money with two decimals, right-aligned.
    void groupsAndTotalsInTheInventory()
    {
        TestDatabase db;
        db.addCategory(QStringLiteral("Science"));
        db.addCategory(QStringLiteral("Fiction"));
        // Going by the expected headings, category 1 is Science and 2 is Fiction, while 9 matches
        // no category and prints as "(none)". Quantities 3+2+1+1 give the total of 7. Values are
        // price times quantity: 12.5×3 = 37.50, 10×2 = 20.00, 7.25 and 1.00. The Fiction total is
        // 27.25 and the grand total is 65.75.
        db.addBook(QStringLiteral("S-1"), QStringLiteral("Cells"), 1, 3, QStringLiteral("Ng"),
                   12.5);
        db.addBook(QStringLiteral("F-1"), QStringLiteral("Moby Dick"), 2, 2,
                   QStringLiteral("Melville"), 10);
        db.addBook(QStringLiteral("F-2"), QStringLiteral("Emma"), 2, 1, QStringLiteral("Austen"),
                   7.25);
        db.addBook(QStringLiteral("X-1"), QStringLiteral("Loose Leaf"), 9, 1,
                   QStringLiteral("Anon"), 1);
        db.addStudent(QStringLiteral("ST-1"), QStringLiteral("Ana"));
        // The single open loan takes one copy of Moby Dick, leaving 1 of its 2 available and
        // making the borrowed total 1.
        db.addLoan(QStringLiteral("F-1"), QStringLiteral("ST-1"), QStringLiteral("2026-12-01"),
                   QStringLiteral("2026-12-08"));

        RecordSet rows(db_connection, QStringLiteral("SELECT * FROM qryLibraryInventory"));
        RPT_INVENTORY layout;
        layout.setDataSource(&rows);
        const ReportDocument doc = layout.paginate(a4());
        // Groups follow the query's order ("(none)", Fiction, Science), not the order the
        // categories were added.
        QCOMPARE(
            doc.texts(ReportLayout::GroupHeader, QStringLiteral("txtGroup")),
            (QStringList{QStringLiteral("Category: (none)"), QStringLiteral("Category: Fiction"),
                         QStringLiteral("Category: Science")}));
        QCOMPARE(doc.texts(Section1, QStringLiteral("txtTitle")),
                 (QStringList{QStringLiteral("Loose Leaf"), QStringLiteral("Emma"),
                              QStringLiteral("Moby Dick"), QStringLiteral("Cells")}));
        QCOMPARE(doc.texts(Section1, QStringLiteral("txtPrice")),
                 (QStringList{QStringLiteral("1.00"), QStringLiteral("7.25"),
                              QStringLiteral("10.00"), QStringLiteral("12.50")}));
        QCOMPARE(doc.texts(Section1, QStringLiteral("txtValue")),
                 (QStringList{QStringLiteral("1.00"), QStringLiteral("7.25"),
                              QStringLiteral("20.00"), QStringLiteral("37.50")}));
        QCOMPARE(doc.texts(Section1, QStringLiteral("txtAvailable")),
                 (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                              QStringLiteral("3")}));
        QCOMPARE(doc.texts(ReportLayout::GroupFooter, QStringLiteral("txtGroupValue")),
                 (QStringList{QStringLiteral("1.00"), QStringLiteral("27.25"),
                              QStringLiteral("37.50")}));
        QCOMPARE(doc.texts(ReportLayout::GroupFooter, QStringLiteral("txtGroupCount")),
                 (QStringList{QStringLiteral("Titles in category: 1"),
                              QStringLiteral("Titles in category: 2"),
                              QStringLiteral("Titles in category: 1")}));
        const ReportPage page = doc.page(0);
        QCOMPARE(page.text(ReportLayout::ReportFooter, QStringLiteral("txtTotalQty")),
                 QStringLiteral("7"));
        QCOMPARE(page.text(ReportLayout::ReportFooter, QStringLiteral("txtTotalBarrowed")),
                 QStringLiteral("1"));
        QCOMPARE(page.text(ReportLayout::ReportFooter, QStringLiteral("txtTotalValue")),
                 QStringLiteral("65.75"));
        QCOMPARE(page.text(ReportLayout::ReportFooter, QStringLiteral("txtCount")),
                 QStringLiteral("Number of titles: 4"));
        // Money is right-aligned in both the cell and its column heading.
        QVERIFY(page.find(Section1, QStringLiteral("txtValue"))->alignment & Qt::AlignRight);
        QVERIFY(page.find(Section2, QStringLiteral("lblValue"))->alignment & Qt::AlignRight);
    }

    // A text too long for its column wraps onto more lines of a taller row; nothing is cut.
    void longTextWrapsInItsColumn()
    {
        TestDatabase db;
        // Twelve copies of the phrase, with the trailing space trimmed, so the title is far wider
        // than its column.
        const QString title = QString(QStringLiteral("A Very Long Title ")).repeated(12).trimmed();
        db.addBook(QStringLiteral("B-1"), title);
        db.addBook(QStringLiteral("B-2"), QStringLiteral("Short"));
        RecordSet books = allBooks();
        RPT_BOOKS layout;
        layout.setDataSource(&books);
        const ReportPage page = layout.paginate(a4()).page(0);
        const ReportItem* longRow = page.find(Section1, QStringLiteral("txtTitle"));
        QCOMPARE(longRow->text, title);
        // The title wrapped, and its lines joined with spaces give the whole title back, so no
        // word was dropped.
        QVERIFY(longRow->lines.size() > 1);
        QCOMPARE(longRow->lines.join(QLatin1Char(' ')), title);
        const ReportItem* bookNo = page.find(Section1, QStringLiteral("txtBookNo"));
        // Every cell of a row takes the height of the row's tallest cell.
        QCOMPARE(bookNo->rect.height(), longRow->rect.height()); // one row, one height
        // Title order puts the long title in row 0, so the first text item of row 1 is "Short". It
        // must start at or below the long row's bottom.
        const auto next =
            std::find_if(page.items.begin(), page.items.end(), [](const ReportItem& i) {
                return i.section == QLatin1String("Section1") && i.row == 1 &&
                       i.kind == ReportItem::Kind::Text;
            });
        QVERIFY(next != page.items.end());
        QVERIFY(next->rect.top() >= longRow->rect.bottom() - 0.01);
    }

    // The preview window: its caption, page navigation, and a PDF of what it shows.
    void previewNavigatesAndSaves()
    {
        TestDatabase db;
        // Two-digit padding keeps title order the same as number order, and 90 rows need at least
        // two pages.
        for (int i = 1; i <= 90; ++i)
            db.addBook(QStringLiteral("B-%1").arg(i),
                       QStringLiteral("Book %1").arg(i, 2, 10, QLatin1Char('0')));
        RecordSet books = allBooks();
        RPT_BOOKS layout;
        layout.setDataSource(&books);
        layout.setCaption(QStringLiteral("Books on the shelf"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("books.pdf"));
        // Read inside the callback, so it can be checked after show returns.
        int pages = 0;
        // The callback runs on the shown preview. It checks that Previous is off on page 1 and
        // Next is off on the last page, moves Next, Last and First, and saves the PDF. A failed
        // QCOMPARE here returns only from the lambda.
        PreviewCatcher catcher({}, [&](ReportPreview& preview) {
            pages = preview.document().pageCount();
            QCOMPARE(preview.windowTitle(), QStringLiteral("Books on the shelf"));
            QVERIFY(!preview.actPrevious->isEnabled());
            preview.actNext->trigger();
            QCOMPARE(preview.currentPage(), 2);
            preview.actLast->trigger();
            QCOMPARE(preview.currentPage(), pages);
            QVERIFY(!preview.actNext->isEnabled());
            preview.actFirst->trigger();
            QCOMPARE(preview.currentPage(), 1);
            preview.savePdf(pdf);
        });
        // show opens the preview; the catcher records it and runs the callback.
        layout.show();
        QCOMPARE(catcher.shown.size(), 1);
        QVERIFY(pages >= 2);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every PDF file begins with the "%PDF-" header.
        QVERIFY(file.read(5) == "%PDF-");
    }
};

SHELVANE_TEST(ReportEngineTest)

#include "test_report_engine.moc"
