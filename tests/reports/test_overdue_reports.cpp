/*
 * Tests the two overdue reports that the main window's menu entries open, by walking the pages of
 * the caught preview and rebuilding what they print. Each test opens the library fixture at a
 * fixed day and triggers an entry through printFromMenu. It then reads the text items section by
 * section, in page order. Detail cells are joined into lines of the same form that expectedLines
 * builds from the fixture, so the two sorted lists must match exactly. Tally values carry the
 * running counts and fines that each footer must repeat, and each one is reset when its footer is
 * read. init pins the clock and cleanup releases it, so the dates in the headings stay fixed.
 */
#include "OverdueLibrary.h"
#include "PreviewCatcher.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "data/engine/DisplayFormat.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/Clock.h"

#include <QAction>
#include <QTest>

#include <map>
#include <set>

using namespace reports;

namespace {

// The day that both the pinned clock and the fixture use; the expected headings read it as
// 12/12/2026.
const QDate today(2026, 12, 12);

// One printed loan, as the tables say it should read.
QString line(const QString& bookNo, const QString& studentId, const QString& course,
             const QString& level, const QString& fine)
{
    // Joining the five fields with '|' makes each loan a single string, so whole loans can be
    // compared as entries of a list.
    return QStringList{bookNo, studentId, course, level, fine}.join(QLatin1Char('|'));
}

// The lines the report should print, built from the fixture's own list of overdue loans. A blank
// course or level is expected to print as "(none)", and fines use the same money format as the
// report's cells.
QStringList expectedLines(const OverdueLibrary& lib)
{
    QStringList lines;
    for (const OverdueLibrary::Loan& loan : lib.overdue())
        lines << line(loan.bookNo, loan.studentId,
                      loan.course.isEmpty() ? QStringLiteral("(none)") : loan.course,
                      loan.level.isEmpty() ? QStringLiteral("(none)") : loan.level,
                      DisplayFormat::money(loan.fine));
    // Sorted because the report prints in group order rather than in the fixture's order; the
    // tests sort the lines they collect in the same way.
    lines.sort();
    return lines;
}

// The rows and fines a group footer counts: those printed since the last footer of its level.
struct Tally {
    int rows = 0;
    double fines = 0;
    // Counts one printed row and adds its fine; the tests reset a tally by assigning {}.
    void add(double fine)
    {
        ++rows;
        fines += fine;
    }
};

// The report the main window's entry shows; none when the entry is off or shows no report.
const ShownReport* printFromMenu(OverdueLibrary& lib, Command command, PreviewCatcher& catcher)
{
    // The window opens on the fixture's database file, so the menu entry reports on the same loans
    // the fixture lists.
    MAIN_CONTAINER window(lib.db.path());
    registerScreens(window);
    QAction* entry = window.action(command);
    // A disabled entry gives nullptr without being triggered, so the caller's QVERIFY fails.
    if (!entry->isEnabled())
        return nullptr;
    entry->trigger();
    // Only a single caught preview counts; none or several gives nullptr. The pointer refers into
    // catcher.shown, so it is valid only while the catcher lives.
    return catcher.shown.size() == 1 ? &catcher.shown[0] : nullptr;
}

} // namespace

class OverdueReportsTest : public QObject {
    Q_OBJECT
private slots:
    // Pins the clock to 10:00 on the fixed day, so the "as of" heading and the overdue cut-off do
    // not move; cleanup returns to the real clock.
    void init() { Clock::set(QDateTime(today, QTime(10, 0))); }
    void cleanup() { Clock::set(std::nullopt); }

    // F9: every overdue loan once, under its course and level, each group counted and its
    // fines added up (its totals never alone at the top of a page), and the whole list after
    // the last.
    void overdueByCourseAndLevel()
    {
        OverdueLibrary lib(today);
        PreviewCatcher catcher;
        const ShownReport* report = printFromMenu(lib, Command::OverdueReport, catcher);
        QVERIFY(report);
        QCOMPARE(report->layout, QStringLiteral("RPT_OVERDUE"));
        QCOMPARE(report->caption, QStringLiteral("Overdue Books by Course and Level"));
        QCOMPARE(report->heading(QStringLiteral("Label7")),
                 QStringLiteral("Books overdue as of 12/12/2026"));

        // course and level hold the latest group headings, and bookNo and studentId hold the
        // latest detail cells, until a fine cell closes the row.
        QString course, level, bookNo, studentId;
        QStringList lines;
        // inLevel restarts at each level footer, inCourse at each course footer, and inAll runs
        // over the whole report.
        Tally inLevel, inCourse, inAll;
        int levelFooters = 0;
        for (int p = 0; p < report->document.pageCount(); ++p) {
            // Whether a Detail item has appeared yet on this page; it starts false on every page.
            bool rowOnPage = false;
            for (const ReportItem& item : report->document.page(p).items) {
                if (item.kind != ReportItem::Kind::Text)
                    continue;
                const QString where = item.section + QLatin1Char('/') + item.control;
                rowOnPage = rowOnPage || item.section == ReportLayout::Detail;
                // A group footer before any row on its page would be totals standing alone at the
                // top of the page. The message gives the page number, counted from 1, and the
                // footer's text.
                QVERIFY2(rowOnPage || !item.section.startsWith(QLatin1String("GroupFooter")),
                         qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(item.text)));
                if (where == QLatin1String("GroupHeader1/txtGroup")) {
                    // mid drops the prefix by its length, so "Course: X" leaves "X".
                    course = item.text.mid(QStringLiteral("Course: ").size());
                } else if (where == QLatin1String("GroupHeader2/txtGroup")) {
                    level = item.text.mid(QStringLiteral("Level: ").size());
                } else if (where == QLatin1String("Section1/txtBookNo")) {
                    bookNo = item.text;
                } else if (where == QLatin1String("Section1/txtStudentID")) {
                    studentId = item.text;
                } else if (where == QLatin1String("Section1/txtFine")) {
                    // The fine is read as the row's last cell: the line is built from the book and
                    // student read before it, so the order of cells on the page matters here.
                    lines << line(bookNo, studentId, course, level, item.text);
                    // Each printed fine counts toward the level, the course and the whole report
                    // at once.
                    for (Tally* tally : {&inLevel, &inCourse, &inAll})
                        tally->add(item.text.toDouble());
                } else if (where == QLatin1String("GroupFooter2/txtGroupCount")) {
                    QCOMPARE(item.text,
                             QStringLiteral("Overdue books in this level: %1").arg(inLevel.rows));
                } else if (where == QLatin1String("GroupFooter2/txtGroupFines")) {
                    QCOMPARE(item.text, DisplayFormat::groupedMoney(inLevel.fines));
                    // The tally is reset only after the fines footer, so the count footer has to
                    // come before it on the page.
                    inLevel = {};
                    // Counted so the test can require more than one level group.
                    ++levelFooters;
                } else if (where == QLatin1String("GroupFooter1/txtGroupCount")) {
                    QCOMPARE(item.text,
                             QStringLiteral("Overdue books in this course: %1").arg(inCourse.rows));
                } else if (where == QLatin1String("GroupFooter1/txtGroupFines")) {
                    QCOMPARE(item.text, DisplayFormat::groupedMoney(inCourse.fines));
                    inCourse = {};
                } else if (where == QLatin1String("ReportFooter/txtCount")) {
                    QCOMPARE(item.text,
                             QStringLiteral("Number of overdue books: %1").arg(inAll.rows));
                } else if (where == QLatin1String("ReportFooter/txtTotalFines")) {
                    QCOMPARE(item.text, DisplayFormat::groupedMoney(inAll.fines));
                }
                if (QTest::currentTestFailed())
                    return;
            }
        }
        lines.sort();
        // Any loan that is missing, printed twice, or printed under the wrong course, level or
        // fine changes the sorted list.
        QCOMPARE(lines, expectedLines(lib));
        QCOMPARE(inAll.rows, int(lib.overdue().size()));
        // With only one level group or only one page, the check for footers at the top of a page
        // would prove nothing.
        QVERIFY(levelFooters > 1);
        QVERIFY(report->document.pageCount() > 1);
    }

    // F10: one slip for each borrower with the books overdue and their total; no slip is
    // split across pages, and each ends in a line to cut along.
    void overdueNotices()
    {
        OverdueLibrary lib(today);
        PreviewCatcher catcher;
        const ShownReport* report = printFromMenu(lib, Command::OverdueNotices, catcher);
        QVERIFY(report);
        QCOMPARE(report->layout, QStringLiteral("RPT_OVERDUE_NOTICES"));
        QCOMPARE(report->caption, QStringLiteral("Overdue Notices"));
        QCOMPARE(report->heading(QStringLiteral("Label7")),
                 QStringLiteral("Books overdue as of 12/12/2026"));

        // One borrower's slip: the page its heading was printed on, the course and level from that
        // heading, its rows and fines, and whether its totals footer has been read.
        struct Slip {
            int page = 0;
            QString course, level;
            Tally books;
            bool ended = false;
        };
        // Keyed by student ID. std::map keeps the address of each entry stable while more entries
        // are added, so slip stays valid.
        std::map<QString, Slip> slips;
        Slip* slip = nullptr;
        QString studentId, bookNo;
        QStringList lines;
        int cuts = 0;
        const ReportDocument& doc = report->document;
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const ReportItem& item : doc.page(p).items) {
                // Cut lines are counted wherever they appear, but each one must sit in a group
                // footer.
                if (item.kind == ReportItem::Kind::CutLine) {
                    QCOMPARE(item.section, ReportLayout::GroupFooter);
                    ++cuts;
                }
                if (item.kind != ReportItem::Kind::Text)
                    continue;
                const QString where = item.section + QLatin1Char('/') + item.control;
                if (where == QLatin1String("GroupHeader1/txtStudentID")) {
                    studentId = item.text.mid(QStringLiteral("Student ID: ").size());
                    // A slip heading printed twice would be a slip run on to the next page.
                    QVERIFY2(!slips.count(studentId), qPrintable(studentId));
                    // Later heading, row and footer items write into the slip inserted here.
                    slip = &slips[studentId];
                    slip->page = p;
                } else if (where == QLatin1String("GroupHeader1/lblAsOf")) {
                    QCOMPARE(item.text, QStringLiteral("Overdue as of 12/12/2026"));
                } else if (where == QLatin1String("GroupHeader1/txtCourse")) {
                    slip->course = item.text.mid(QStringLiteral("Course: ").size());
                } else if (where == QLatin1String("GroupHeader1/txtLevel")) {
                    slip->level = item.text.mid(QStringLiteral("Level: ").size());
                } else if (where == QLatin1String("Section1/txtBookNo")) {
                    bookNo = item.text;
                } else if (where == QLatin1String("Section1/txtFine")) {
                    // A row that comes after its slip's totals would be a slip that runs on past
                    // its own footer.
                    QVERIFY(!slip->ended);
                    lines << line(bookNo, studentId, slip->course, slip->level, item.text);
                    slip->books.add(item.text.toDouble());
                } else if (where == QLatin1String("GroupFooter1/txtSlipCount")) {
                    QCOMPARE(item.text, QStringLiteral("Overdue books: %1").arg(slip->books.rows));
                } else if (where == QLatin1String("GroupFooter1/txtSlipFines")) {
                    QCOMPARE(item.text, DisplayFormat::groupedMoney(slip->books.fines));
                    // The totals must be on the same page as the slip's heading, so no slip is
                    // split across pages.
                    QCOMPARE(p, slip->page);
                    slip->ended = true;
                }
                if (QTest::currentTestFailed())
                    return;
            }
        lines.sort();
        QCOMPARE(lines, expectedLines(lib));
        std::set<QString> borrowers;
        for (const OverdueLibrary::Loan& loan : lib.overdue())
            borrowers.insert(loan.studentId);
        // Exactly one slip for each distinct borrower among the overdue loans.
        QCOMPARE(slips.size(), borrowers.size());
        for (const auto& [id, each] : slips)
            QVERIFY2(each.ended, qPrintable(id));
        // One cut line for each slip.
        QCOMPARE(cuts, int(slips.size()));
        QVERIFY(doc.pageCount() > 1);
    }
};
SHELVANE_TEST(OverdueReportsTest)

#include "test_overdue_reports.moc"
