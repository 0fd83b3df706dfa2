/*
 * Drives the report requests end to end on a test database. Each test builds a Library fixture,
 * opens the main window on its path, triggers a menu, toolbar or screen command, and hands the
 * dialogs that appear to a PreviewCatcher, whose callback (often an OptionDriver) fills in options
 * and presses Preview. The catcher records each report shown as a ShownReport, whose layout,
 * caption, headings, bound fields, columns and printed document are compared with hand-worked
 * rows. init pins the clock to 10:00 on 12/12/2026 and cleanup releases it, which keeps due,
 * reservation and stocktake dates fixed. The last test saves a PDF and reads its text back.
 */
#include "MessageScript.h"
#include "PreviewCatcher.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "circulation/FRM_STOCKTAKE.h"
#include "data/engine/DisplayFormat.h"
#include "data/library/Globals.h"
#include "data/library/Loans.h"
#include "data/library/Reservations.h"
#include "data/library/Stocktake.h"
#include "reports/FRM_PRINT_BARROWED.h"
#include "reports/FRM_PRINT_BARRWF.h"
#include "reports/FRM_PRINT_BOOK.h"
#include "reports/ReportRequests.h"
#include "shell/MAIN_CONTAINER.h"
#include "shell/MainToolbar.h"
#include "ui/Clock.h"

#include <QAction>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Formats a date through DisplayFormat, the same way the reports print it, so expected cells
// follow that format rather than a hand-written pattern.
QString day(int y, int m, int d)
{
    return DisplayFormat::shortDate(QDate(y, m, d));
}

// Two courses, books whose titles start with various letters (one in lower case, one with
// a digit), and students to lend them to.
struct Library {
    // Each test builds its own Library, so every test and every data row starts from the same
    // rows.
    TestDatabase db;
    Library()
    {
        // The institution name and address appear in the report headings, checked as
        // lblInstitutionName and in the PDF text.
        institution = {QStringLiteral("Test School"), QStringLiteral("1 Test Road")};
        db.addCategory(QStringLiteral("General"));
        db.addCourse(QStringLiteral("BSIT"));
        db.addCourse(QStringLiteral("BSED"));
        db.addLevel(QStringLiteral("First Year"));
        // Titles are numbered in array order as B-1 to B-12 (Kites B-1, Journey B-2, lamps and
        // lanterns B-3, Zebra B-5, yellow river B-6, Chemistry B-9). The loans below and the
        // DELETE filters on the number rely on this, so reordering the array changes every
        // expectation.
        const char* const titles[] = {
            "Kites",          "Journey", "lamps and lanterns", "Mars", "Zebra",   "yellow river",
            "apple orchards", "Algebra", "Chemistry",          "1984", "Biology", "Ivy"};
        int n = 0;
        for (const char* title : titles)
            db.addBook(QStringLiteral("B-%1").arg(++n), QString::fromLatin1(title), 1, 3);
        // Ana and Cy take the first course added, BSIT, and Ben the second, BSED; the
        // course-ordered reports therefore list Ben before Ana and Cy.
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"), 1);
        db.addStudent(QStringLiteral("S-2"), QStringLiteral("Ben"), 2);
        db.addStudent(QStringLiteral("S-3"), QStringLiteral("Cy"), 1);
    }
    // Clears the global institution set in the constructor, so it does not reach a later test.
    ~Library() { institution = {}; }

    // A returned loan; dates as stored, fine as typed at the return.
    qint64 returned(const QString& book, const QString& student, const QString& due,
                    const QString& back, double fine)
    {
        // Every loan made here is borrowed on 2004-02-01, so only the due and return dates differ
        // between rows. The UPDATE keys on the Sort that addLoan returned to set the return date
        // and fine, and sets DelayedDays to 2 on every row.
        const qint64 sort = db.addLoan(book, student, QStringLiteral("2004-02-01"), due, true);
        db_connection.execute(QStringLiteral("UPDATE tblBarrowed SET DateRetured = ?, Fines = ?, "
                                             "DelayedDays = 2 WHERE Sort = ?"),
                              {back, fine, sort});
        return sort;
    }
};

// Drives an option dialog: sets it up, presses Preview, and notes that it stayed open.
struct OptionDriver {
    // Runs before Preview is pressed; a failed QVERIFY inside it only leaves the lambda, so the
    // click below still happens.
    std::function<void(QDialog&)> setUp;
    bool stayedOpen = false;
    void operator()(QDialog& dialog)
    {
        setUp(dialog);
        // Command1 is the Preview button; the name must match the designed dialog, since findChild
        // gives null otherwise.
        auto* preview = dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
        QTest::mouseClick(preview, Qt::LeftButton);
        // Read after the click, so a Preview that closed the option dialog would leave this false
        // and fail the test's stayedOpen check.
        stayedOpen = dialog.isVisible();
    }
};

void pickDates(QDialog& dialog, const QDate& from, const QDate& to)
{
    auto* first = dialog.findChild<QDateEdit*>(QStringLiteral("DTPicker1"));
    auto* last = dialog.findChild<QDateEdit*>(QStringLiteral("DTPicker2"));
    // Both open on the date they were designed with.
    QCOMPARE(first->date(), QDate(2004, 8, 21));
    QCOMPARE(last->date(), QDate(2004, 8, 21));
    // Set only after the design date is checked. A failed QCOMPARE here returns from this helper
    // alone, and the caller carries on.
    first->setDate(from);
    last->setDate(to);
}

// Copies of books lent, reserved and given back through the desk's own writes, for
// 12/12/2026: four held for their readers, one whose hold lapsed on 12/10, and four readers
// still waiting, two of them for Walden.
void reserveAndReturn(Library& lib)
{
    // Eve's fourth argument, 2, places her under Second Year in the ready list, where she is the
    // only reader.
    lib.db.addLevel(QStringLiteral("Second Year"));
    lib.db.addStudent(QStringLiteral("S-4"), QStringLiteral("Dee"), 2, 1);
    lib.db.addStudent(QStringLiteral("S-5"), QStringLiteral("Eve"), 1, 2);
    const char* const books[][2] = {
        {"R-1", "Walden"}, {"R-2", "Beloved"}, {"R-3", "Atlas"}, {"R-4", "Dune"}, {"R-5", "Emma"}};
    for (const auto& [bookNo, title] : books) {
        lib.db.addBook(QLatin1String(bookNo), QLatin1String(title), 1, 1);
        // R-1 to R-4 go to Cy and R-5 to Ben, all lent on 12/01 and due 12/08, so each of the five
        // books is out before anyone reserves it.
        const QLatin1String reader(QLatin1String(bookNo) == QLatin1String("R-5") ? "S-2" : "S-3");
        QCOMPARE(Loans::lend(db_connection, QLatin1String(bookNo), reader, QDate(2026, 12, 1),
                             QDate(2026, 12, 8)),
                 Loans::Outcome::Done);
    }
    // Reserved in this order, ten minutes apart, so reserved(n) is the time of the n-th pair.
    // Walden's queue is Ben (1), Dee (2), Ana (3); Beloved's is Ana (4), Ben (5); Atlas's is Eve
    // (6), Ana (7); Dune's is Dee (8); Emma's is Cy (9).
    const char* const queue[][2] = {{"R-1", "S-2"}, {"R-1", "S-4"}, {"R-1", "S-1"},
                                    {"R-2", "S-1"}, {"R-2", "S-2"}, {"R-3", "S-5"},
                                    {"R-3", "S-1"}, {"R-4", "S-4"}, {"R-5", "S-3"}};
    QDateTime at(QDate(2026, 12, 2), QTime(8, 0));
    for (const auto& [bookNo, studentId] : queue) {
        QCOMPARE(Reservations::reserve(db_connection, QLatin1String(bookNo),
                                       QLatin1String(studentId), at),
                 Reservations::Outcome::Done);
        at = at.addSecs(600);
    }
    // Dune comes back on 12/05 and is held for Dee, the head of its queue. The other four come
    // back on 12/10 and are held for Ben, Ana, Eve and Cy. With the clock at 12/12, the expected
    // lists show Dee's hold gone and the other four kept until 12/15.
    const std::pair<const char*, QDate> returns[] = {{"R-4", QDate(2026, 12, 5)},
                                                     {"R-1", QDate(2026, 12, 10)},
                                                     {"R-2", QDate(2026, 12, 10)},
                                                     {"R-3", QDate(2026, 12, 10)},
                                                     {"R-5", QDate(2026, 12, 10)}};
    for (const auto& [bookNo, back] : returns) {
        // Returned = 0 picks the open loan made above for this book, whose Sort giveBack needs.
        const qint64 sort =
            db_connection
                .scalar(QStringLiteral("SELECT Sort FROM tblBarrowed WHERE BookNo = ? AND "
                                       "Returned = 0"),
                        {QLatin1String(bookNo)})
                .toLongLong();
        QList<Reservations::Hold> held;
        // Returned on back with zeros in the other fields; giveBack fills held, and each return
        // must pass its copy to exactly one waiting reader.
        QCOMPARE(Loans::giveBack(db_connection, sort, {back, 0, 0, {}}, &held),
                 Loans::Outcome::Done);
        QCOMPARE(held.size(), 1);
    }
}

// When a reader reserved: the queue's reservations were made ten minutes apart from 8:00.
QString reserved(int nth)
{
    // nth counts from 1 in queue order: reserved(1) is 8:00 and reserved(9) is 9:20 on 12/02/2026,
    // formatted as the reports print a date and time.
    return DisplayFormat::shortDateTime(
        QDateTime(QDate(2026, 12, 2), QTime(8, 0)).addSecs(600 * (nth - 1)));
}

} // namespace

// Qt Test runs these slots in declaration order, and each slot ending in _data feeds the test of
// the same name once per row.
class ReportRequestsTest : public QObject {
    Q_OBJECT
private slots:
    // Every test sees 10:00 on 12/12/2026 as now: the due-today list, the "as of" headings, hold
    // expiry and the stocktake start all follow from it.
    void init() { Clock::set(QDateTime(QDate(2026, 12, 12), QTime(10, 0))); }
    void cleanup()
    {
        // Resets the pinned clock, any modal driver left installed and the signed-in user, so none
        // of them reaches the next test.
        Clock::set(std::nullopt);
        ui::setModalDriver({});
        current_user = {};
    }

    // Each row gives the radio button's number (Option1 to Option10), its caption, the titles
    // expected in order and the Label7 subtitle. The ranges hold lower-case titles, so a
    // case-sensitive match would drop lamps and lanterns and yellow river.
    void bookRanges_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("J - L") << 4 << QStringLiteral("J - L")
                               << QStringList{QStringLiteral("Journey"), QStringLiteral("Kites"),
                                              QStringLiteral("lamps and lanterns")}
                               << QStringLiteral("List of books from J - L");
        // The caption reads Y -Z while the heading reads Y-Z; both are compared exactly as shown.
        QTest::newRow("Y -Z") << 9 << QStringLiteral("Y -Z")
                              << QStringList{QStringLiteral("yellow river"),
                                             QStringLiteral("Zebra")}
                              << QStringLiteral("List of books from Y-Z");
        // Algebra comes before apple orchards, so the order ignores case: compared in lower case,
        // l comes before p.
        QTest::newRow("A - C, lower case too")
            << 1 << QStringLiteral("A - C")
            << QStringList{QStringLiteral("Algebra"), QStringLiteral("apple orchards"),
                           QStringLiteral("Biology"), QStringLiteral("Chemistry")}
            << QStringLiteral("List of books from A - C");
        // Print all has no subtitle, and 1984 comes first, ahead of every letter; Ivy and Mars
        // appear only in this row.
        QTest::newRow("Print all") << 10 << QStringLiteral("Print all")
                                   << QStringList{QStringLiteral("1984"),
                                                  QStringLiteral("Algebra"),
                                                  QStringLiteral("apple orchards"),
                                                  QStringLiteral("Biology"),
                                                  QStringLiteral("Chemistry"),
                                                  QStringLiteral("Ivy"),
                                                  QStringLiteral("Journey"),
                                                  QStringLiteral("Kites"),
                                                  QStringLiteral("lamps and lanterns"),
                                                  QStringLiteral("Mars"),
                                                  QStringLiteral("yellow river"),
                                                  QStringLiteral("Zebra")}
                                   << QString();
    }
    void bookRanges()
    {
        QFETCH(int, option);
        QFETCH(QString, caption);
        QFETCH(QStringList, titles);
        QFETCH(QString, subtitle);
        Library lib;
        // The window opens on this test's database path, and registerScreens is called before any
        // action is triggered, as in every test that builds a window.
        MAIN_CONTAINER window(lib.db.path());
        registerScreens(window);
        QString statement;
        OptionDriver driver{[&](QDialog& dialog) {
            // A dynamic_cast to a reference throws std::bad_cast if some other dialog is shown, so
            // the wrong dialog fails the test instead of being driven.
            auto& books = dynamic_cast<FRM_PRINT_BOOK&>(dialog);
            QCOMPARE(books.windowTitle(), QStringLiteral("Print Option"));
            // Option1 is checked when the dialog opens, so every row but A - C really changes the
            // choice with its click.
            QVERIFY(books.Option1->isChecked());
            auto* choice = books.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(option));
            QCOMPARE(choice->text(), caption);
            // On the round button: a click far right of a short caption misses it.
            QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
            QVERIFY(choice->isChecked());
        }};
        PreviewCatcher catcher([&](QDialog& dialog) {
            driver(dialog);
            // Read after driver has pressed Preview, so this is the statement of the report just
            // produced, which is compared with the one the catcher recorded.
            statement = dynamic_cast<FRM_PRINT_BOOK&>(dialog).statement();
        });
        // stayedOpen and catcher.shown are read right after this call, so the dialog and its
        // preview are handled before trigger returns.
        window.action(Command::BookReport)->trigger();
        QVERIFY(driver.stayedOpen);
        QCOMPARE(catcher.shown.size(), 1);
        const ShownReport& r = catcher.shown[0];
        QCOMPARE(r.layout, QStringLiteral("RPT_BOOKS"));
        QCOMPARE(r.column(QStringLiteral("txtTitle")), titles);
        QCOMPARE(r.heading(QStringLiteral("Label7")), subtitle);
        QCOMPARE(r.statement, statement);
        QVERIFY(!statement.contains(QLatin1Char('%'))); // the letters are bound, not written in
    }

    // Borrowed loans of March: both month ends count, whatever the time stored with the date.
    void borrowedLoansIncludeBothEnds()
    {
        Library lib;
        // Five loans around March. B-1 on 02/29 and B-4 on 04/01 fall outside; B-5 on 03/10, added
        // with true, is also left out. That leaves Journey (03/01) and lamps and lanterns (03/31
        // at 16:45).
        lib.db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2004-02-29"),
                       QStringLiteral("2004-03-07"));
        lib.db.addLoan(QStringLiteral("B-2"), QStringLiteral("S-1"), QStringLiteral("2004-03-01"),
                       QStringLiteral("2004-03-08"));
        lib.db.addLoan(QStringLiteral("B-3"), QStringLiteral("S-2"),
                       QStringLiteral("2004-03-31 16:45:00"), QStringLiteral("2004-04-07"));
        lib.db.addLoan(QStringLiteral("B-4"), QStringLiteral("S-2"), QStringLiteral("2004-04-01"),
                       QStringLiteral("2004-04-08"));
        lib.db.addLoan(QStringLiteral("B-5"), QStringLiteral("S-3"), QStringLiteral("2004-03-10"),
                       QStringLiteral("2004-03-17"), true);
        MAIN_CONTAINER window(lib.db.path());
        registerScreens(window);
        OptionDriver driver{[](QDialog& dialog) {
            // USE_FOR_RETURN is false when the dialog comes from the borrowed entry; the returned
            // entry opens the same class with it true.
            QVERIFY(!dynamic_cast<FRM_PRINT_BARROWED&>(dialog).USE_FOR_RETURN);
            pickDates(dialog, QDate(2004, 3, 1), QDate(2004, 3, 31));
        }};
        // std::ref hands over the driver itself. Passed by value, the catcher would hold a copy,
        // and the driver.stayedOpen checked below would stay false.
        PreviewCatcher catcher(std::ref(driver));
        window.action(Command::BarrowedReport)->trigger();
        QVERIFY(driver.stayedOpen);
        QCOMPARE(catcher.shown.size(), 1);
        const ShownReport& r = catcher.shown[0];
        QCOMPARE(r.layout, QStringLiteral("RPT_BARROWED"));
        QCOMPARE(r.caption, QStringLiteral("Barrowed Books"));
        QCOMPARE(r.heading(QStringLiteral("Label28")), QStringLiteral("List of Barrowed Books"));
        QCOMPARE(r.heading(QStringLiteral("Label7")),
                 QStringLiteral("List of Barrowed books from 03/01/2004 to 03/31/2004"));
        // The date columns as the layout holds them.
        QCOMPARE(r.heading(QStringLiteral("Label6")), QStringLiteral("Date Barrowed"));
        QCOMPARE(r.heading(QStringLiteral("Label1")), QStringLiteral("Date Due"));
        QCOMPARE(r.fields.value(QStringLiteral("Section1/Text1")), QStringLiteral("DateBarrowed"));
        QCOMPARE(r.fields.value(QStringLiteral("Section1/Text3")), QStringLiteral("DateDue"));
        // Newest first: lamps and lanterns, borrowed on 03/31, comes before Journey, borrowed on
        // 03/01. The 16:45 on the last day does not push it past the upper bound.
        QCOMPARE(r.column(QStringLiteral("txtTitle")),
                 (QStringList{QStringLiteral("lamps and lanterns"), QStringLiteral("Journey")}));
        QCOMPARE(r.column(QStringLiteral("Text1")),
                 (QStringList{day(2004, 3, 31), day(2004, 3, 1)}));
        QCOMPARE(r.column(QStringLiteral("Text3")),
                 (QStringList{day(2004, 4, 7), day(2004, 3, 8)}));
    }

    // Returned loans: relabelled and rebound date columns, picked by the return date.
    void returnedLoansRelabelTheDates()
    {
        Library lib;
        // Picked by return date. B-1, back on 02/29, and B-4, back on 04/01, fall outside, and B-5
        // is still out. That leaves Journey (due 02/27, back 03/01) and lamps and lanterns (due
        // 03/20, back 03/31).
        lib.returned(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2004-02-25"),
                     QStringLiteral("2004-02-29"), 0);
        lib.returned(QStringLiteral("B-2"), QStringLiteral("S-1"), QStringLiteral("2004-02-27"),
                     QStringLiteral("2004-03-01"), 0);
        lib.returned(QStringLiteral("B-3"), QStringLiteral("S-2"), QStringLiteral("2004-03-20"),
                     QStringLiteral("2004-03-31"), 5);
        lib.returned(QStringLiteral("B-4"), QStringLiteral("S-2"), QStringLiteral("2004-03-30"),
                     QStringLiteral("2004-04-01"), 0);
        lib.db.addLoan(QStringLiteral("B-5"), QStringLiteral("S-3"), QStringLiteral("2004-03-10"),
                       QStringLiteral("2004-03-17"));
        MAIN_CONTAINER window(lib.db.path());
        registerScreens(window);
        OptionDriver driver{[](QDialog& dialog) {
            QVERIFY(dynamic_cast<FRM_PRINT_BARROWED&>(dialog).USE_FOR_RETURN);
            pickDates(dialog, QDate(2004, 3, 1), QDate(2004, 3, 31));
        }};
        PreviewCatcher catcher(std::ref(driver));
        window.action(Command::ReturnedReport)->trigger();
        QVERIFY(driver.stayedOpen);
        QCOMPARE(catcher.shown.size(), 1);
        const ShownReport& r = catcher.shown[0];
        QCOMPARE(r.layout, QStringLiteral("RPT_BARROWED"));
        QCOMPARE(r.caption, QStringLiteral("Returned Books"));
        QCOMPARE(r.heading(QStringLiteral("Label28")), QStringLiteral("List of Returned Books"));
        QCOMPARE(r.heading(QStringLiteral("Label7")),
                 QStringLiteral("List of returned books from 03/01/2004 to 03/31/2004"));
        // Same RPT_BARROWED layout as the borrowed list, but Label6 and Text1 now carry the due
        // date, and Label1 and Text3 carry the return date, bound to DateRetured as tblBarrowed
        // spells it.
        QCOMPARE(r.heading(QStringLiteral("Label6")), QStringLiteral("Date Due"));
        QCOMPARE(r.heading(QStringLiteral("Label1")), QStringLiteral("Date Returned"));
        QCOMPARE(r.fields.value(QStringLiteral("Section1/Text1")), QStringLiteral("DateDue"));
        QCOMPARE(r.fields.value(QStringLiteral("Section1/Text3")), QStringLiteral("DateRetured"));
        QCOMPARE(r.column(QStringLiteral("txtTitle")),
                 (QStringList{QStringLiteral("lamps and lanterns"), QStringLiteral("Journey")}));
        // Journey's due date, 02/27, falls before the range, yet the row is kept: only the return
        // date is tested against the range.
        QCOMPARE(r.column(QStringLiteral("Text1")),
                 (QStringList{day(2004, 3, 20), day(2004, 2, 27)}));
        QCOMPARE(r.column(QStringLiteral("Text3")),
                 (QStringList{day(2004, 3, 31), day(2004, 3, 1)}));
    }

    // Fines: only loans that carried a fine and came back in the range, by course and name.
    void finesLeaveOutZeroAndOutOfRange()
    {
        Library lib;
        // Five returns, three kept: Cy's 5 back on 03/01, Ben's 2.25 back on 03/31 and Ana's 1
        // back on 03/15. Ana's 0 on 03/22 drops for carrying no fine, and her 7.5 on 04/01 for
        // coming back after the range.
        lib.returned(QStringLiteral("B-1"), QStringLiteral("S-3"), QStringLiteral("2004-02-25"),
                     QStringLiteral("2004-03-01"), 5);
        lib.returned(QStringLiteral("B-2"), QStringLiteral("S-1"), QStringLiteral("2004-03-20"),
                     QStringLiteral("2004-03-22"), 0);
        lib.returned(QStringLiteral("B-3"), QStringLiteral("S-2"), QStringLiteral("2004-03-28"),
                     QStringLiteral("2004-03-31"), 2.25);
        lib.returned(QStringLiteral("B-4"), QStringLiteral("S-1"), QStringLiteral("2004-03-30"),
                     QStringLiteral("2004-04-01"), 7.5);
        lib.returned(QStringLiteral("B-5"), QStringLiteral("S-1"), QStringLiteral("2004-03-01"),
                     QStringLiteral("2004-03-15"), 1);
        MAIN_CONTAINER window(lib.db.path());
        registerScreens(window);
        OptionDriver driver{[](QDialog& dialog) {
            // Identified by objectName rather than by a cast, so no member of the class is
            // touched.
            QCOMPARE(dialog.objectName(), QStringLiteral("FRM_PRINT_BARRWF"));
            pickDates(dialog, QDate(2004, 3, 1), QDate(2004, 3, 31));
        }};
        PreviewCatcher catcher(std::ref(driver));
        window.action(Command::FinesReport)->trigger();
        QVERIFY(driver.stayedOpen);
        QCOMPARE(catcher.shown.size(), 1);
        const ShownReport& r = catcher.shown[0];
        QCOMPARE(r.layout, QStringLiteral("RPT_FINES"));
        QCOMPARE(r.heading(QStringLiteral("Label7")),
                 QStringLiteral("Fines from 03/01/2004 to 03/31/2004"));
        // BSED (Ben) before BSIT (Ana, then Cy).
        QCOMPARE(r.column(QStringLiteral("txtStudentName")),
                 (QStringList{QStringLiteral("Ben"), QStringLiteral("Ana"), QStringLiteral("Cy")}));
        // Fines print with two decimals, so the whole amounts 1 and 5 read 1.00 and 5.00.
        QCOMPARE(
            r.column(QStringLiteral("txtFine")),
            (QStringList{QStringLiteral("2.25"), QStringLiteral("1.00"), QStringLiteral("5.00")}));
        // One footer per course: BSED totals Ben's 2.25, BSIT adds Ana's 1.00 and Cy's 5.00 to
        // make 6.00, and the report footer sums both to 8.25.
        QCOMPARE(r.document.texts(QStringLiteral("GroupFooter1"), QStringLiteral("txtGroupFines")),
                 (QStringList{QStringLiteral("2.25"), QStringLiteral("6.00")}));
        QCOMPARE(r.document.texts(QStringLiteral("ReportFooter"), QStringLiteral("txtTotalFines")),
                 QStringList{QStringLiteral("8.25")});
    }

    // The entries that need no options: what each lists, under which heading.
    void directEntries_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("values");
        // Six books remain after the DELETE below. In title order, Journey, Kites and Zebra each
        // have an open loan and show 2, while lamps and lanterns, Mars and yellow river show 3.
        QTest::newRow("inventory")
            << Command::QuickInventoryReport << QStringLiteral("RPT_INVENTORY")
            << QStringLiteral("Quick Inventory Report") << QStringLiteral("Books by category")
            << QStringLiteral("txtAvailable")
            << QStringList{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("2")};
        QTest::newRow("barrowers")
            << Command::BarrowerReport << QStringLiteral("RPT_BARROWER")
            << QStringLiteral("Barrower Records") << QStringLiteral("By course, in name order")
            << QStringLiteral("txtStudentName")
            << QStringList{QStringLiteral("Ben"), QStringLiteral("Ana"), QStringLiteral("Cy")};
        // At 10:00 on 12/12, B-1 (due that day) and B-2 (due at 09:00 that day) are listed, while
        // B-5, due 12/13, is not.
        QTest::newRow("due today")
            << Command::DueReport << QStringLiteral("RPT_DUE_BOOKS") << QStringLiteral("Due Books")
            << QStringLiteral("Due books as of 12/12/2026") << QStringLiteral("txtTitle")
            << QStringList{QStringLiteral("Journey"), QStringLiteral("Kites")};
    }
    void directEntries()
    {
        QFETCH(Command, command);
        QFETCH(QString, layout);
        QFETCH(QString, caption);
        QFETCH(QString, subtitle);
        QFETCH(QString, column);
        QFETCH(QStringList, values);
        Library lib;
        // substr from position 3 takes the number after "B-", so B-7 to B-12 are deleted and only
        // the six books the inventory row counts remain.
        db_connection.execute(
            QStringLiteral("DELETE FROM tblBooks WHERE CAST(substr(BookNo, 3) AS INTEGER) > 6"));
        lib.db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2026-12-05"),
                       QStringLiteral("2026-12-12"));
        lib.db.addLoan(QStringLiteral("B-2"), QStringLiteral("S-2"), QStringLiteral("2026-12-05"),
                       QStringLiteral("2026-12-12 09:00:00"));
        lib.db.addLoan(QStringLiteral("B-5"), QStringLiteral("S-2"), QStringLiteral("2026-12-05"),
                       QStringLiteral("2026-12-13"));
        MAIN_CONTAINER window(lib.db.path());
        registerScreens(window);
        // Built without a callback, since these commands are expected to reach the preview with no
        // option dialog to fill in.
        PreviewCatcher catcher;
        window.action(command)->trigger();
        QCOMPARE(catcher.shown.size(), 1);
        const ShownReport& r = catcher.shown[0];
        QCOMPARE(r.layout, layout);
        QCOMPARE(r.caption, caption);
        QCOMPARE(r.heading(QStringLiteral("Label7")), subtitle);
        // Every direct report also carries the institution name that Library set.
        QCOMPARE(r.heading(QStringLiteral("lblInstitutionName")), QStringLiteral("Test School"));
        QCOMPARE(r.column(column), values);
    }

    // The reservation lists, from the Reports menu: each printed text of the bands
    // named, in the order printed, so that every row stands under its headings and each group
    // is counted where it ends.
    void reservationLists_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("printed");
        // Holds given on 12/10 are expected to be kept until 12/15, so every ready row ends with
        // this date.
        const QString kept = day(2026, 12, 15);
        // Footer texts with the count left open, so each expected footer is one arg() call. The
        // ready rows run BSED First Year (Ben), then BSIT First Year (Ana, Cy) with 2 in the
        // level, then BSIT Second Year (Eve), with 3 in the course and 4 in all.
        const QString inLevel = QStringLiteral("Copies ready in this level: %1");
        const QString inCourse = QStringLiteral("Copies ready in this course: %1");
        // By course and level, then name; Dee's lapsed hold on Dune is not listed.
        QTest::newRow("ready") << Command::ReservationsReadyReport
                               << QStringLiteral("RPT_RESERVATIONS_READY")
                               << QStringLiteral("Reservations ready")
                               << QStringList{QStringLiteral("GroupHeader1/txtGroup"),
                                              QStringLiteral("GroupHeader2/txtGroup"),
                                              QStringLiteral("Section1/txtStudentName"),
                                              QStringLiteral("Section1/txtTitle"),
                                              QStringLiteral("Section1/txtSince"),
                                              QStringLiteral("Section1/txtUntil"),
                                              QStringLiteral("GroupFooter2/txtGroupCount"),
                                              QStringLiteral("GroupFooter1/txtGroupCount"),
                                              QStringLiteral("ReportFooter/txtCount")}
                               << QStringList{QStringLiteral("Course: BSED"),
                                              QStringLiteral("Level: First Year"),
                                              QStringLiteral("Ben"),
                                              QStringLiteral("Walden"),
                                              reserved(1),
                                              kept,
                                              inLevel.arg(1),
                                              inCourse.arg(1),
                                              QStringLiteral("Course: BSIT"),
                                              QStringLiteral("Level: First Year"),
                                              QStringLiteral("Ana"),
                                              QStringLiteral("Beloved"),
                                              reserved(4),
                                              kept,
                                              QStringLiteral("Cy"),
                                              QStringLiteral("Emma"),
                                              reserved(9),
                                              kept,
                                              inLevel.arg(2),
                                              QStringLiteral("Level: Second Year"),
                                              QStringLiteral("Eve"),
                                              QStringLiteral("Atlas"),
                                              reserved(6),
                                              kept,
                                              inLevel.arg(1),
                                              inCourse.arg(3),
                                              QStringLiteral("Number of copies ready: 4")};
        // By title, each queue in order; those whose copy is held have left it.
        const QString waiting = QStringLiteral("Readers waiting for this book: %1");
        // By title, only the readers still queued remain. Walden's places start again at 1 after
        // Ben's hold: Dee, reserved 2nd, is at place 1 and Ana, reserved 3rd, at place 2. Dune and
        // Emma have no one left and print no group, which gives 4 in all.
        QTest::newRow("waiting")
            << Command::ReservationsWaitingReport << QStringLiteral("RPT_RESERVATIONS_WAITING")
            << QStringLiteral("Reservations waiting")
            << QStringList{QStringLiteral("GroupHeader1/txtGroup"),
                           QStringLiteral("GroupHeader1/txtGroupTitle"),
                           QStringLiteral("Section1/txtPlace"),
                           QStringLiteral("Section1/txtStudentName"),
                           QStringLiteral("Section1/txtSince"),
                           QStringLiteral("GroupFooter1/txtGroupCount"),
                           QStringLiteral("ReportFooter/txtCount")}
            << QStringList{
                   QStringLiteral("R-3"), QStringLiteral("Atlas"),
                   QStringLiteral("1"),   QStringLiteral("Ana"),
                   reserved(7),           waiting.arg(1),
                   QStringLiteral("R-2"), QStringLiteral("Beloved"),
                   QStringLiteral("1"),   QStringLiteral("Ben"),
                   reserved(5),           waiting.arg(1),
                   QStringLiteral("R-1"), QStringLiteral("Walden"),
                   QStringLiteral("1"),   QStringLiteral("Dee"),
                   reserved(2),           QStringLiteral("2"),
                   QStringLiteral("Ana"), reserved(3),
                   waiting.arg(2),        QStringLiteral("Number of reservations waiting: 4")};
    }
    void reservationLists()
    {
        QFETCH(Command, command);
        QFETCH(QString, layout);
        QFETCH(QString, title);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, printed);
        Library lib;
        reserveAndReturn(lib);
        // A failed QCOMPARE inside reserveAndReturn only leaves that helper, so the test checks
        // for a recorded failure and stops before building the window on half-made data.
        if (QTest::currentTestFailed())
            return;
        MAIN_CONTAINER window(lib.db.path());
        registerScreens(window);
        PreviewCatcher catcher;
        // The Reports drop-down (toolbar position 13) ends with the two, after a line.
        QAction* entry =
            window.Toolbar1()->menuItem(13, command == Command::ReservationsReadyReport ? 14 : 15);
        QVERIFY(entry);
        QCOMPARE(entry->text(), title);
        entry->trigger();
        QCOMPARE(catcher.shown.size(), 1);
        const ShownReport& r = catcher.shown[0];
        QCOMPARE(r.layout, layout);
        QCOMPARE(r.caption, title);
        QCOMPARE(r.heading(QStringLiteral("Label28")), title);
        // The subtitle is the title plus the pinned date.
        QCOMPARE(r.heading(QStringLiteral("Label7")), title + QStringLiteral(" as of 12/12/2026"));
        QStringList seen;
        // Walks every page in print order and keeps only text items whose section/control key is
        // in the row's list. The expected list therefore interleaves headers, rows and footers as
        // printed, and one extra or missing row shifts everything after it.
        for (int p = 0; p < r.document.pageCount(); ++p)
            for (const reports::ReportItem& item : r.document.page(p).items)
                if (item.kind == reports::ReportItem::Kind::Text &&
                    controls.contains(item.section + QLatin1Char('/') + item.control))
                    seen << item.text;
        QCOMPARE(seen, printed);
    }

    // The stocktake screen prints the findings it shows, a heading and a count per group.
    void stocktakeResultPrintsByGroup()
    {
        Library lib;
        // Only B-1 to B-3 remain, so the stocktake covers three books.
        db_connection.execute(
            QStringLiteral("DELETE FROM tblBooks WHERE CAST(substr(BookNo, 3) AS INTEGER) > 3"));
        // Started at the pinned clock time, which the heading prints as "started 12/12/2026".
        QCOMPARE(Stocktake::start(db_connection, QStringLiteral("Year end"), {},
                                  QStringLiteral("ADM-1"), Clock::now()),
                 Stocktake::Outcome::Done);
        // B-1, scanned three times, does not appear in the result. B-2, scanned four times, is
        // listed as more seen than the book has; B-3, never scanned, as missing with 0; and X-9 as
        // not in the catalogue with 1.
        for (const char* code : {"B-1", "B-1", "B-1", "B-2", "B-2", "B-2", "B-2", "X-9"})
            Stocktake::scan(db_connection, QLatin1String(code), QStringLiteral("desk"),
                            Clock::now());
        MAIN_CONTAINER window(lib.db.path());
        registerScreens(window);
        auto* screen = qobject_cast<FRM_STOCKTAKE*>(window.openScreen(Command::Stocktake));
        QVERIFY(screen);
        // cmdResult is clicked before cmdPrint so the screen has findings to print; the catcher is
        // created just before the print click, whose preview it records.
        screen->cmdResult->click();
        PreviewCatcher catcher;
        screen->cmdPrint->click();
        QCOMPARE(catcher.shown.size(), 1);
        const ShownReport& r = catcher.shown[0];
        QCOMPARE(r.layout, QStringLiteral("RPT_STOCKTAKE"));
        QCOMPARE(r.caption, QStringLiteral("Stocktake Result"));
        QCOMPARE(r.heading(QStringLiteral("Label7")),
                 QStringLiteral("\"Year end\" (all books), started 12/12/2026, open as of "
                                "12/12/2026"));
        QCOMPARE(
            r.column(QStringLiteral("txtBookNo")),
            (QStringList{QStringLiteral("B-3"), QStringLiteral("B-2"), QStringLiteral("X-9")}));
        QCOMPARE(r.column(QStringLiteral("txtSeen")),
                 (QStringList{QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("1")}));
        QCOMPARE(
            r.document.texts(QStringLiteral("GroupHeader1"), QStringLiteral("txtGroup")),
            (QStringList{QStringLiteral("Missing"), QStringLiteral("More seen than the book has"),
                         QStringLiteral("Not in the catalogue")}));
        // Each group holds one book, so all three footers read 1.
        QCOMPARE(r.document.texts(QStringLiteral("GroupFooter1"), QStringLiteral("txtGroupCount")),
                 (QStringList{QStringLiteral("Books in this group: 1"),
                              QStringLiteral("Books in this group: 1"),
                              QStringLiteral("Books in this group: 1")}));
    }

    // A source that cannot be opened is reported, and the dialog stays for another try.
    void failureIsReportedAndTheDialogStays()
    {
        Library lib;
        // Dropping qryBook makes the book report's source fail to open, while the dialog itself
        // still builds.
        db_connection.execute(QStringLiteral("DROP VIEW qryBook"));
        OptionDriver driver{[](QDialog&) {}};
        PreviewCatcher catcher(std::ref(driver));
        MessageScript messages;
        // Shown on its own with ui::show_modal, with no main window; the driver does nothing but
        // press Preview.
        FRM_PRINT_BOOK dialog;
        ui::show_modal(dialog);
        QVERIFY(driver.stayedOpen);
        QVERIFY(catcher.shown.isEmpty());
        // Exactly one message and no report: the failure neither reaches the preview nor repeats
        // its message.
        QCOMPARE(messages.shown().size(), 1);
        // The engine's own words: "no such table: qryBook", or the server's.
        QVERIFY2(messages.texts().at(0).contains(QLatin1String("qryBook"), Qt::CaseInsensitive),
                 qPrintable(messages.texts().at(0)));
        // The message also carries the "Error Number: " prefix.
        QVERIFY(messages.texts().at(0).contains(QStringLiteral("Error Number: ")));
    }

    // A real request saved through the preview's Save as PDF, read back as text.
    void pdfOfABorrowedBooksReport()
    {
        // findExecutable returns an empty string when the tool is not on the search path, and the
        // test is then skipped rather than failed.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        Library lib;
        lib.db.addLoan(QStringLiteral("B-2"), QStringLiteral("S-1"), QStringLiteral("2004-03-01"),
                       QStringLiteral("2004-03-08"));
        // B-9 is Chemistry, borrowed on the last day of the range.
        lib.db.addLoan(QStringLiteral("B-9"), QStringLiteral("S-2"), QStringLiteral("2004-03-31"),
                       QStringLiteral("2004-04-07"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("march.pdf"));
        // The first callback sees every dialog: the option dialog first, then the file dialog
        // raised by Save as PDF. The second runs on the preview and triggers that save.
        PreviewCatcher catcher(
            [&](QDialog& dialog) {
                if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                    // The user types the name over the suggested one, where the focus is.
                    auto* name = qobject_cast<QLineEdit*>(files->focusWidget());
                    QVERIFY(name);
                    // The suggested name is the borrowed report's caption, Barrowed Books, with
                    // .pdf added.
                    QCOMPARE(name->text(), QStringLiteral("Barrowed Books.pdf"));
                    name->setText(pdf);
                    static_cast<QDialog*>(files)->accept(); // QFileDialog::accept is protected
                    return;
                }
                pickDates(dialog, QDate(2004, 3, 1), QDate(2004, 3, 31));
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Command1")),
                                  Qt::LeftButton);
            },
            [](reports::ReportPreview& preview) { preview.actSavePdf->trigger(); });
        // Shown directly; the Preview click inside the callback produces the one report counted
        // below.
        FRM_PRINT_BARROWED dialog;
        ui::show_modal(dialog);
        QCOMPARE(catcher.shown.size(), 1);
        QVERIFY(QFile::exists(pdf));

        QProcess reader;
        // -layout keeps the page's columns in place, and "-" sends the text to standard output,
        // which is read below.
        reader.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Waits at most 30 seconds; a reader that hangs or fails makes this check fail.
        QVERIFY(reader.waitForFinished(30000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        // "Number of books: 2" and "Page 1 of 1" show that both loans were counted and fit on a
        // single page.
        for (const QString& expected :
             {QStringLiteral("Test School"), QStringLiteral("1 Test Road"),
              QStringLiteral("List of Barrowed Books"),
              QStringLiteral("List of Barrowed books from 03/01/2004 to 03/31/2004"),
              QStringLiteral("Date Barrowed"), QStringLiteral("Journey"),
              QStringLiteral("Chemistry"), day(2004, 3, 31), day(2004, 4, 7),
              QStringLiteral("Number of books: 2"), QStringLiteral("Page 1 of 1")})
            QVERIFY2(text.contains(expected),
                     qPrintable(expected + QStringLiteral(" not in:\n") + text));
        // Newest loan first.
        QVERIFY(text.indexOf(QStringLiteral("Chemistry")) <
                text.indexOf(QStringLiteral("Journey")));
    }
};

// The macro takes the test class. The .moc include after it is needed because ReportRequestsTest
// uses Q_OBJECT inside a .cpp, so moc's output for it is compiled in here.
SHELVANE_TEST(ReportRequestsTest)

#include "test_report_requests.moc"
