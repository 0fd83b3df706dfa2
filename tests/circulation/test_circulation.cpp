/*
 * Qt Test cases drive the circulation screens the way a librarian would. They lend a book through
 * the borrowing editor and its pickers, return it with delayed days and a fine, and remove or
 * delete loans from the lists, checking the widgets and the rows read back through db_connection.
 * Each test builds a LendingDesk (or its own TestDatabase) and presses buttons and keys with
 * QTest. Dialogs opened modally are handled by a lambda passed to ui::setModalDriver, and message
 * boxes are recorded and answered by MessageScript. init pins the clock to a fixed morning so due
 * dates and delays are repeatable, and cleanup clears the clock, modal driver and launcher so no
 * hook reaches the next test.
 */
#include "LendingLibrary.h"
#include "MessageScript.h"
#include "ScreenMessages.h"
#include "TabChain.h"
#include "TestRegistry.h"

#include "browse/FRM_SELECT_BARROWER.h"
#include "browse/FRM_SELECT_BOOK.h"
#include "circulation/FRM_BARROWED.h"
#include "circulation/FRM_DUE_BOOKS.h"
#include "circulation/FRM_RETURNED_BOOKS.h"
#include "circulation/frm_barrowed_ae.h"
#include "circulation/frm_barrowed_ret.h"
#include "data/engine/Connection.h"
#include "data/library/Globals.h"
#include "ui/Clock.h"
#include "ui/Launcher.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace ScreenMessages;

namespace {

// The day Clock reports during every test; dates the tests compute, such as a due date seven days
// out or a return ten days out, are offsets from it.
const QDate today(2026, 12, 12);
// Exact text of the confirmation shown before a loan is removed from the borrowed list;
// removeAndDeletePositions compares it whole.
const QString removeQuestion =
    QStringLiteral("Are you sure you want to remove the selected record?");
// Success text after a removal; failureBetweenTheWritesChangesNothing checks it never appears when
// a write is made to fail.
const QString removed = QStringLiteral("Record has been successfully removed.");

// The lending library and a returned loan: L1 out due today, L2 out due last week, and L3,
// Alpha back from Ben.
struct LendingDesk : LendingLibrary {
    // Sort key of the extra loan added below, already marked returned; the "delete" rows of
    // secondWriterBetweenReadAndWrite target it.
    qint64 returned = 0;
    LendingDesk()
    {
        // The trailing true adds the loan as returned, so the fixture holds three loans of which
        // two are open, the counts the failure test checks afterwards.
        returned = db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-2"),
                              QStringLiteral("2026-11-01"), QStringLiteral("2026-11-08"), true);
    }
    // Counts every loan row, open or returned; with the fixture it is 3, so an unchanged 3 shows
    // that nothing was inserted or deleted.
    int loans() { return countRows(db_connection, QStringLiteral("tblBarrowed")); }
    // Makes every statement of the given kind ("INSERT", "UPDATE" or "DELETE") on tblBarrowed
    // abort with the message 'injected failure', so a test can break a two-table write part way
    // and look at what was left.
    void failOn(const char* event)
    {
        const QString when = QString::fromLatin1(event);
        // For the file database the abort is raised directly in the trigger body; on the server a
        // trigger can only run a function, so that branch creates the function first.
        if (!TestDatabase::onServer()) {
            db_connection.execute(QStringLiteral("CREATE TRIGGER injected BEFORE %1 ON tblBarrowed "
                                                 "BEGIN SELECT RAISE(ABORT, 'injected failure'); "
                                                 "END")
                                      .arg(when));
            return;
        }
        db_connection.execute(
            QStringLiteral("CREATE FUNCTION injected() RETURNS trigger LANGUAGE plpgsql AS "
                           "$$ BEGIN RAISE EXCEPTION 'injected failure'; END $$"));
        // Must come after the function above, since the trigger names it; the event text is
        // spliced into the SQL as it stands.
        db_connection.execute(QStringLiteral("CREATE TRIGGER injected BEFORE %1 ON tblBarrowed "
                                             "FOR EACH ROW EXECUTE FUNCTION injected()")
                                  .arg(when));
    }
};

// Moves a picker's list to the row with this key and presses Select.
void pick(RecordPicker& picker, RecordSet& rs, const QString& criterion)
{
    // Rewinds first so the row found does not depend on where an earlier search left the list.
    rs.moveFirst();
    rs.find(criterion);
    // Command1 is the picker's Select button; pressing it runs the picker's own checks, which may
    // refuse the row and keep the picker open, as bookPickerRefusesTheLastCopy shows.
    QTest::mouseClick(picker.Command1, Qt::LeftButton);
}

} // namespace

// Each private slot is a QtTest test function; a slot ending in _data supplies the rows its
// namesake runs once per row, reading them with QFETCH.
class CirculationTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each one starts at 9:00 on the fixed day.
    void init() { Clock::set(QDateTime(today, QTime(9, 0))); }
    void cleanup()
    {
        // Clears the clock override and, below, the modal driver and launcher hooks, since the
        // lambdas capture locals of the test that just ended.
        Clock::set(std::nullopt);
        ui::setModalDriver({});
        ui::setLauncher({}, {});
    }

    // Lends B-1 to S-1 through the full editor flow, then returns it three days late with a fine
    // and a note, checking the list, the loan row and the copy counts after each half.
    void lendAndTakeBack()
    {
        LendingDesk lib;
        FRM_BARROWED borrowed;
        MessageScript shown;
        // Answers No to "Do you want to add a new record?", so the editor closes after one loan;
        // the messages expected below follow that order.
        shown.answer(ui::Answer::No);
        // Every dialog opened modally during the clicks below comes through here; pickers choose a
        // row, the editors fill their fields and save.
        ui::setModalDriver([&](QDialog& dialog) {
            if (auto* picker = qobject_cast<FRM_SELECT_BOOK*>(&dialog)) {
                pick(*picker, picker->RS_BOOK_SEL, QStringLiteral("BookNo = 'B-1'"));
            } else if (auto* picker = qobject_cast<FRM_SELECT_BARROWER*>(&dialog)) {
                pick(*picker, picker->RS_BARROWER_SEL, QStringLiteral("StudentID = 'S-1'"));
            } else if (auto* editor = qobject_cast<frm_barrowed_ae*>(&dialog)) {
                QTest::mouseClick(editor->Command5, Qt::LeftButton); // borrower first
                // The picker is opened by the key press and only handled through the event loop,
                // so QTRY_COMPARE polls until the title arrives.
                QTest::keyClick(editor->Text1, Qt::Key_B);           // a key opens the book picker
                QTRY_COMPARE(editor->Text2->text(), QStringLiteral("Alpha"));
                QCOMPARE(editor->Text4->text(), QStringLiteral("Ana"));
                editor->DTPicker2->setDate(today.addDays(7));
                QTest::mouseClick(editor->Command1, Qt::LeftButton);
            } else if (auto* ret = qobject_cast<frm_barrowed_ret*>(&dialog)) {
                QCOMPARE(ret->Text2->text(), QStringLiteral("Alpha"));
                // Text6 shows delayed days; it is 0 while the return date is not past the due
                // date.
                QCOMPARE(ret->Text6->text(), QStringLiteral("0"));
                // Due at today plus 7, returned at today plus 10: 10 − 7 = 3 days late.
                ret->DTPicker1->setDate(today.addDays(10)); // three days late
                QCOMPARE(ret->Text6->text(), QStringLiteral("3"));
                ret->Text7->setText(QStringLiteral("2.50"));
                ret->Text9->setPlainText(QStringLiteral("Torn cover"));
                QTest::mouseClick(ret->Command1, Qt::LeftButton);
            }
        });
        // Opens the add editor; because every dialog is modal, the whole lending flow above runs
        // inside this one click.
        QTest::mouseClick(borrowed.Command1, Qt::LeftButton);
        QCOMPARE(shown.texts(),
                 (QStringList{QStringLiteral("New record has been successfully added."),
                              QStringLiteral("Do you want to add a new record?")}));
        // The borrowed list shows the newest loan first, so the new loan is current at position 1.
        QCOMPARE(borrowed.RS_Barrowed.absolutePosition(), 1);
        QCOMPARE(borrowed.RS_Barrowed.value(QStringLiteral("BookNo")).toString(),
                 QStringLiteral("B-1"));
        QCOMPARE(borrowed.RS_Barrowed.value(QStringLiteral("DateBarrowed")).toDate(), today);
        QCOMPARE(borrowed.RS_Barrowed.value(QStringLiteral("DateDue")).toDate(), today.addDays(7));
        // No copy of B-1 was out before, because the fixture's B-1 loan is returned; after this
        // loan one is out, and of its two copies one is still available.
        QCOMPARE(lib.db.copiesOut(QStringLiteral("B-1")), 1);
        QCOMPARE(db_connection
                     .scalar(QStringLiteral("SELECT Available FROM qryBook WHERE BookNo = 'B-1'"))
                     .toInt(),
                 1);
        // Kept so the loan can be found again after the lists reload.
        const qint64 sort = borrowed.RS_Barrowed.value(QStringLiteral("Sort")).toLongLong();

        shown.clear();
        // Command2 returns the current loan; the return editor is filled by the driver's
        // frm_barrowed_ret branch.
        QTest::mouseClick(borrowed.Command2, Qt::LeftButton);
        QCOMPARE(shown.texts(),
                 QStringList{QStringLiteral("Book has been successfully returned.")});
        // Read straight from the table so the check does not depend on what any screen shows.
        RecordSet loan(db_connection, QStringLiteral("SELECT * FROM tblBarrowed WHERE Sort = ?"),
                       {sort});
        QCOMPARE(loan.value(QStringLiteral("DelayedDays")).toInt(), 3);
        QCOMPARE(loan.value(QStringLiteral("Fines")).toDouble(), 2.5);
        QVERIFY(loan.value(QStringLiteral("Returned")).toBool());
        QCOMPARE(loan.value(QStringLiteral("DateRetured")).toDate(), today.addDays(10));
        QCOMPARE(loan.value(QStringLiteral("Notes")).toString(), QStringLiteral("Torn cover"));
        QCOMPARE(lib.db.copiesOut(QStringLiteral("B-1")), 0);
        // Makes sure the field exists, so the eof below means the loan is gone and not that the
        // search could not run.
        QVERIFY(borrowed.RS_Barrowed.findField(QStringLiteral("Sort")) >= 0);
        borrowed.RS_Barrowed.find(QStringLiteral("Sort = %1").arg(sort));
        QVERIFY(borrowed.RS_Barrowed.eof());
        // A returned list opened now has this loan as its current row.
        FRM_RETURNED_BOOKS returnedList;
        QCOMPARE(returnedList.RS_RETBOOKS.value(QStringLiteral("Sort")).toLongLong(), sort);
    }

    // The picker refuses a book with no free copy, stays open and writes nothing; once a copy is
    // free it fills both boxes and closes, and Select on an empty list only reports it.
    void bookPickerRefusesTheLastCopy()
    {
        LendingDesk lib;
        QLineEdit bookNo, title;
        // The picker writes the chosen book number and title into these two line edits.
        FRM_SELECT_BOOK picker(&bookNo, &title);
        picker.show();
        MessageScript shown;
        pick(picker, picker.RS_BOOK_SEL, QStringLiteral("BookNo = 'B-2'")); // its only copy is out
        QCOMPARE(shown.texts(),
                 QStringList{QStringLiteral("There is no available for the book 'Beta'.")});
        // After the refusal the picker stays open on B-2 and the book box stays empty.
        QVERIFY(picker.isVisible());
        QCOMPARE(picker.RS_BOOK_SEL.value(QStringLiteral("BookNo")).toString(),
                 QStringLiteral("B-2"));
        QVERIFY(bookNo.text().isEmpty());
        lib.db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2026-12-01"),
                       QStringLiteral("2026-12-20")); // one of two copies out: exactly one left
        QTest::mouseClick(picker.Command5, Qt::LeftButton);
        pick(picker, picker.RS_BOOK_SEL, QStringLiteral("BookNo = 'B-1'"));
        QCOMPARE(bookNo.text(), QStringLiteral("B-1"));
        QCOMPARE(title.text(), QStringLiteral("Alpha"));
        QVERIFY(!picker.isVisible());

        shown.clear();
        // A filter that matches no title gives an empty list.
        FRM_SELECT_BOOK empty(&bookNo, &title);
        empty.RS_BOOK_SEL.setFilter(QStringLiteral("BookTitle like *zzz*"));
        // Select with no rows reports it, and the book box keeps the B-1 of the earlier pick,
        // showing nothing was written.
        QTest::mouseClick(empty.Command1, Qt::LeftButton);
        QCOMPARE(shown.texts(), QStringList{QStringLiteral("No record to select.")});
        QCOMPARE(bookNo.text(), QStringLiteral("B-1"));
    }

    // A scanner types the code and Enter with no pause between the keys: the loan gets the
    // book and the borrower the codes name, or a clear refusal and the picker to choose from.
    void scannedCodesFillTheLoan_data()
    {
        // Text typed into the book box, followed by Enter.
        QTest::addColumn<QString>("book");
        QTest::addColumn<QString>("student");
        QTest::addColumn<QString>("bookNo"); // in the editor afterwards
        QTest::addColumn<QString>("studentId");
        // Messages expected in order; pickersShown counts the pickers opened after a refused code.
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("pickersShown");
        QTest::newRow("both known")
            << QStringLiteral("B-3") << QStringLiteral("S-2") << QStringLiteral("B-3")
            << QStringLiteral("S-2") << QStringList{} << 0;
        // Codes typed in lower case are taken and shown in the stored case.
        QTest::newRow("other letter case")
            << QStringLiteral("b-1") << QStringLiteral("s-1") << QStringLiteral("B-1")
            << QStringLiteral("S-1") << QStringList{} << 0;
        QTest::newRow("unknown book")
            << QStringLiteral("B-9") << QStringLiteral("S-1") << QString() << QStringLiteral("S-1")
            << QStringList{QStringLiteral("There is no book with the number 'B-9'.")} << 1;
        // A known book whose copies are all out is refused like an unknown one, and the picker
        // opens.
        QTest::newRow("no copy left")
            << QStringLiteral("B-2") << QStringLiteral("S-1") << QString() << QStringLiteral("S-1")
            << QStringList{QStringLiteral("There is no available for the book 'Beta'.")} << 1;
        // "S-" is the start of real student IDs; it is still refused, so a student is found only
        // by the whole code.
        QTest::newRow("unknown borrower")
            << QStringLiteral("B-1") << QStringLiteral("S-") << QStringLiteral("B-1") << QString()
            << QStringList{QStringLiteral("There is no barrower with the Student ID 'S-'.")} << 1;
    }
    void scannedCodesFillTheLoan()
    {
        QFETCH(QString, book);
        QFETCH(QString, student);
        QFETCH(QString, bookNo);
        QFETCH(QString, studentId);
        QFETCH(QStringList, messages);
        QFETCH(int, pickersShown);
        LendingDesk lib;
        FRM_BARROWED borrowed;
        // Built on the borrowed form and loaded by hand, since no FRM_BARROWED button opens it
        // here.
        frm_barrowed_ae editor(borrowed);
        editor.Form_Load();
        editor.show();
        // Key events reach the boxes only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        MessageScript shown;
        int pickers = 0;
        // Counts each picker and returns at once, so it closes with no row chosen and the box
        // keeps what the code lookup left.
        ui::setModalDriver([&](QDialog&) { ++pickers; }); // shown, then left without a choice
        QTest::keyClicks(editor.Text1, book);
        // Enter runs the lookup for the typed code; the Tab after it leaves the book box before
        // the student code is typed.
        QTest::keyClick(editor.Text1, Qt::Key_Return);
        QTest::keyClick(editor.Text1, Qt::Key_Tab);
        QTest::keyClicks(editor.Text3, student);
        QTest::keyClick(editor.Text3, Qt::Key_Return);
        QCOMPARE(editor.Text1->text(), bookNo);
        QCOMPARE(editor.Text3->text(), studentId);
        QCOMPARE(shown.texts(), messages);
        QCOMPARE(pickers, pickersShown);
        // The row count stays at 3, because Enter only looks the codes up and never saves the
        // loan.
        QCOMPARE(lib.loans(), 3); // Enter chose; it did not save
        QVERIFY(editor.isVisible());
    }

    // Typed by hand into the open picker: it moves as the code grows, and Enter takes the
    // record the whole code names, unless the arrow keys moved the choice after the typing.
    void typingInThePickerFindsTheRow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("arrow"); // 0 for none
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("whole code")
            << QStringLiteral("b-3") << 0 << QStringLiteral("B-3") << QStringLiteral("B-3");
        // Part of a title moves the grid to B-3, yet Enter chooses nothing, because no whole code
        // was typed.
        QTest::newRow("title") << QStringLiteral("gam") << 0 << QStringLiteral("B-3") << QString();
        // Up from B-3 reaches B-2, whose only copy is out, so Enter chooses nothing.
        QTest::newRow("then an arrow")
            << QStringLiteral("b-3") << int(Qt::Key_Up) << QStringLiteral("B-2") << QString();
        // Up from B-2 reaches B-1, which has a free copy, so Enter takes it; the grid therefore
        // runs B-1, B-2, B-3.
        QTest::newRow("arrow to a free copy") << QStringLiteral("b-2") << int(Qt::Key_Up)
                                              << QStringLiteral("B-1") << QStringLiteral("B-1");
    }
    // Types into the grid of an open picker, optionally presses an arrow key, checks the current
    // row and then presses Enter.
    void typingInThePickerFindsTheRow()
    {
        QFETCH(QString, typed);
        QFETCH(int, arrow);
        QFETCH(QString, current);
        QFETCH(QString, chosen);
        LendingDesk lib;
        QLineEdit bookNo, title;
        FRM_SELECT_BOOK picker(&bookNo, &title);
        picker.show();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        MessageScript shown;
        QTest::keyClicks(picker.DataGrid1, typed);
        if (arrow)
            QTest::keyClick(picker.DataGrid1, Qt::Key(arrow));
        QCOMPARE(picker.RS_BOOK_SEL.value(QStringLiteral("BookNo")).toString(), current);
        QTest::keyClick(picker.DataGrid1, Qt::Key_Return);
        QCOMPARE(bookNo.text(), chosen);
        // The picker stays open exactly when nothing was chosen.
        QCOMPARE(picker.isVisible(), chosen.isEmpty());
    }

    // Save with both boxes empty shows the required-field message and focuses the book box; with
    // only the book filled the focus moves to the student box, and no row is added either time.
    void borrowingNeedsBookAndStudent()
    {
        LendingDesk lib;
        FRM_BARROWED borrowed;
        frm_barrowed_ae editor(borrowed);
        editor.Form_Load();
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        MessageScript shown;
        QTest::mouseClick(editor.Command1, Qt::LeftButton);
        QCOMPARE(shown.texts(), QStringList{required});
        QCOMPARE(editor.focusWidget(), editor.Text1);
        editor.Text1->setText(QStringLiteral("B-1"));
        QTest::mouseClick(editor.Command1, Qt::LeftButton);
        QCOMPARE(editor.focusWidget(), editor.Text3);
        QCOMPARE(lib.loans(), 3);
    }

    // A failure between the two writes leaves both tables as they were.
    void failureBetweenTheWritesChangesNothing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("borrowing") << QStringLiteral("borrow");
        QTest::newRow("returning") << QStringLiteral("return");
        QTest::newRow("removal") << QStringLiteral("remove");
    }
    // A trigger aborts the loan-table statement of one action; afterwards the book counters, the
    // loan rows and the open-loan count must match what was there before, and no transaction may
    // be left open.
    void failureBetweenTheWritesChangesNothing()
    {
        QFETCH(QString, action);
        LendingDesk lib;
        FRM_BARROWED borrowed; // newest first: the overdue B-2 loan, then B-3
        // Each book with its count of copies out; comparing before and after shows whether the
        // book-table write survived the failure.
        const auto copiesOut = [] {
            return rowsOf(db_connection,
                          QStringLiteral("SELECT BookNo, Barrowed FROM tblBooks ORDER BY BookNo"));
        };
        const QStringList before = copiesOut();
        MessageScript shown;
        // Yes answers the removal confirmation so the DELETE is actually tried.
        shown.answer(ui::Answer::Yes);
        if (action == QLatin1String("borrow")) {
            lib.failOn("INSERT");
            frm_barrowed_ae editor(borrowed);
            editor.Form_Load();
            editor.show();
            editor.Text1->setText(QStringLiteral("B-1"));
            editor.Text3->setText(QStringLiteral("S-1"));
            QTest::mouseClick(editor.Command1, Qt::LeftButton);
            // A failed save leaves the borrowing editor open.
            QVERIFY(editor.isVisible());
        } else if (action == QLatin1String("return")) {
            lib.failOn("UPDATE");
            // Presses Update in the return editor without changing anything, so the UPDATE is
            // attempted and aborted.
            ui::setModalDriver([](QDialog& dialog) {
                QTest::mouseClick(qobject_cast<frm_barrowed_ret*>(&dialog)->Command1,
                                  Qt::LeftButton);
            });
            QTest::mouseClick(borrowed.Command2, Qt::LeftButton);
        } else {
            lib.failOn("DELETE");
            QTest::mouseClick(borrowed.Command6, Qt::LeftButton);
        }
        // The failure's text reaches the user: "injected failure" is 16 characters, so the first
        // 16 of the last message must equal it.
        QCOMPARE(shown.shown().last().text.left(16), QStringLiteral("injected failure"));
        QVERIFY(!shown.texts().contains(removed));
        QCOMPARE(copiesOut(), before);
        QCOMPARE(lib.loans(), 3);
        // The two open loans of the fixture are still open.
        QCOMPARE(db_connection
                     .scalar(QStringLiteral("SELECT count(*) FROM tblBarrowed WHERE Returned = 0"))
                     .toInt(),
                 2);
        QVERIFY(!db_connection.inTransaction());
    }

    // Screens that read a loan before another screen returned or changed it refuse to return or
    // remove it, then reload.
    void staleRowsAreRefused()
    {
        LendingDesk lib;
        FRM_BARROWED borrowed;
        FRM_DUE_BOOKS due;
        // Only the loan due today is listed; the overdue loan is left out.
        QCOMPARE(due.RS_DUEBOOKS.recordCount(), 1); // the overdue loan is not due today
        MessageScript shown;
        // Accepts the return editor as loaded.
        ui::setModalDriver([](QDialog& dialog) {
            QTest::mouseClick(qobject_cast<frm_barrowed_ret*>(&dialog)->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(due.Command2, Qt::LeftButton);
        QCOMPARE(due.RS_DUEBOOKS.recordCount(), 0);
        // The borrowed form was read before the return above, so it can still move to that loan.
        borrowed.RS_Barrowed.find(QStringLiteral("Sort = %1").arg(lib.dueToday));
        shown.clear();
        QTest::mouseClick(borrowed.Command2, Qt::LeftButton);
        QCOMPARE(shown.texts(),
                 QStringList{QStringLiteral("Cannot return because the selected record has been "
                                            "changed since it was last read.Please check it!")});
        // After the refusal the list is read again and only the overdue loan remains.
        QCOMPARE(borrowed.RS_Barrowed.recordCount(), 1); // reloaded
        // Marks the overdue loan returned behind the screen's back, so the removal below is
        // refused.
        db_connection.execute(QStringLiteral("UPDATE tblBarrowed SET Returned = 1 WHERE Sort = ?"),
                              {lib.overdue});
        shown.clear();
        QTest::mouseClick(borrowed.Command6, Qt::LeftButton);
        QCOMPARE(shown.texts(),
                 QStringList{QStringLiteral("Cannot remove because the selected record has been "
                                            "changed since it was last read.Please check it!")});
        QCOMPARE(lib.loans(), 3);

        // Opened before the new loan exists; reloadRecord then brings the loan due today into it.
        FRM_DUE_BOOKS dueAgain;
        lib.db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2026-12-01"),
                       QStringLiteral("2026-12-12"));
        dueAgain.reloadRecord();
        // Returns every loan behind the screen's back, so the due list's row is stale.
        db_connection.execute(QStringLiteral("UPDATE tblBarrowed SET Returned = 1"));
        shown.clear();
        QTest::mouseClick(dueAgain.Command2, Qt::LeftButton);
        QCOMPARE(shown.texts(),
                 QStringList{QStringLiteral("Cannot return because the selected record has been "
                                            "changed  since it was last read.Please check it!")});
    }

    // A long title shows from its start in both editors, also when its box gets the focus.
    void bookTitleShowsItsStart_data()
    {
        QTest::addColumn<bool>("returning");
        QTest::newRow("borrowing editor, from the book picker") << false;
        QTest::newRow("return editor, from the loan") << true;
    }
    // Opens a book with a long title in the borrowing or return editor and checks that its box
    // shows the text from the start, with the cursor at 0 and, after a focus-in by Tab, the whole
    // title selected.
    void bookTitleShowsItsStart()
    {
        QFETCH(bool, returning);
        LendingDesk lib;
        const QString title = QStringLiteral("A Very Long Title That Runs On: Being the Complete "
                                             "Account of Everything That Happened at the Library");
        lib.db.addBook(QStringLiteral("B-9"), title, 1, 2);
        // With a loan of B-9 added, the return editor opens on it through Command2.
        if (returning)
            lib.db.addLoan(QStringLiteral("B-9"), QStringLiteral("S-1"),
                           QStringLiteral("2026-12-10"),
                           QStringLiteral("2026-12-20")); // the newest loan: the first row
        FRM_BARROWED borrowed;
        QLineEdit* box = nullptr;
        int cursor = -1;
        QString selected;
        ui::setModalDriver([&](QDialog& dialog) {
            if (auto* picker = qobject_cast<FRM_SELECT_BOOK*>(&dialog)) {
                pick(*picker, picker->RS_BOOK_SEL, QStringLiteral("BookNo = 'B-9'"));
                return;
            }
            if (auto* editor = qobject_cast<frm_barrowed_ae*>(&dialog)) {
                // In the borrowing editor, Command4 brings up the book picker, which the branch
                // above answers with B-9.
                QTest::mouseClick(editor->Command4, Qt::LeftButton);
                box = editor->Text2;
            } else if (auto* ret = qobject_cast<frm_barrowed_ret*>(&dialog)) {
                box = ret->Text2;
            }
            QCOMPARE(box->text(), title);
            // Recorded before the focus-in, so the title must already show from its start when
            // filled.
            cursor = box->cursorPosition();
            // Sent directly, so the box reacts as if tabbed into even when the window is not
            // active.
            QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(box, &focusIn);
            QCOMPARE(box->cursorPosition(), 0);
            selected = box->selectedText();
        });
        QTest::mouseClick(returning ? borrowed.Command2 : borrowed.Command1, Qt::LeftButton);
        // A null box would mean no editor was ever opened.
        QVERIFY(box);
        QCOMPARE(cursor, 0);
        QCOMPARE(selected, title);
    }

    // Delayed days are the days from the due date to the return date, and 0 when the book comes
    // back early or on time; the rows cross a month end, a year end and a leap day, which makes a
    // two-day span count as 2.
    void delayedDays_data()
    {
        QTest::addColumn<QDate>("dueDate");
        QTest::addColumn<QDate>("returnDate");
        QTest::addColumn<QString>("days");
        QTest::newRow("on the due day")
            << QDate(2026, 12, 12) << QDate(2026, 12, 12) << QStringLiteral("0");
        QTest::newRow("three days late")
            << QDate(2026, 12, 9) << QDate(2026, 12, 12) << QStringLiteral("3");
        QTest::newRow("two days early")
            << QDate(2026, 12, 14) << QDate(2026, 12, 12) << QStringLiteral("0");
        QTest::newRow("across a month end")
            << QDate(2027, 1, 30) << QDate(2027, 2, 2) << QStringLiteral("3");
        QTest::newRow("across a year end")
            << QDate(2026, 12, 30) << QDate(2027, 1, 2) << QStringLiteral("3");
        QTest::newRow("across a leap day")
            << QDate(2028, 2, 28) << QDate(2028, 3, 1) << QStringLiteral("2");
    }
    void delayedDays()
    {
        QFETCH(QDate, dueDate);
        QFETCH(QDate, returnDate);
        QFETCH(QString, days);
        LendingDesk lib;
        // Moves the due date of the loan due today, so only the two dates of the row decide the
        // result.
        db_connection.execute(QStringLiteral("UPDATE tblBarrowed SET DateDue = ? WHERE Sort = ?"),
                              {dueDate, lib.dueToday});
        frm_barrowed_ret editor;
        // The Sort key of the loan the editor loads; it must be set before Form_Load.
        editor.IDENTIFIER = lib.dueToday;
        editor.Form_Load();
        // Changing the return date recomputes Text6.
        editor.DTPicker1->setDate(returnDate);
        QCOMPARE(editor.Text6->text(), days);
    }

    // Typed key by key: the box keeps what is typed, leaving it turns an amount below 1 into
    // 0, and Update stores exactly what the box shows or refuses it.
    void finesAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        // "leave" for the notes box, "tab" to the calculator, "click" or "enter" to update,
        // "cancel" to click Cancel
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("box"); // the box afterwards
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("stored"); // -1: nothing written
        const QString belowOne = QStringLiteral("A fine below 1 cannot be entered.");
        // An amount above 0 and below 1 is refused when saved, and the box keeps it unchanged.
        QTest::newRow("half, Update") << QStringLiteral("0.50") << QStringLiteral("click")
                                      << QStringLiteral("0.50") << belowOne << -1.0;
        QTest::newRow("half, Enter") << QStringLiteral("0.50") << QStringLiteral("enter")
                                     << QStringLiteral("0.50") << belowOne << -1.0;
        // Leaving the box turns the same amount into 0 without a message, and nothing is written.
        QTest::newRow("half, left") << QStringLiteral(".5") << QStringLiteral("leave")
                                    << QStringLiteral("0") << QString() << -1.0;
        QTest::newRow("half, Tab") << QStringLiteral(".5") << QStringLiteral("tab")
                                   << QStringLiteral("0") << QString() << -1.0;
        QTest::newRow("emptied, left")
            << QString() << QStringLiteral("leave") << QStringLiteral("0") << QString() << -1.0;
        // An emptied box becomes 0, and Update stores a fine of 0.
        QTest::newRow("emptied, Update")
            << QString() << QStringLiteral("click") << QStringLiteral("0")
            << QStringLiteral("Book has been successfully returned.") << 0.0;
        QTest::newRow("amount") << QStringLiteral("2.50") << QStringLiteral("enter")
                                << QStringLiteral("2.50")
                                << QStringLiteral("Book has been successfully returned.") << 2.5;
        // A leading zero is kept in the box and stored as 50.
        QTest::newRow("fifty") << QStringLiteral("050") << QStringLiteral("click")
                               << QStringLiteral("050")
                               << QStringLiteral("Book has been successfully returned.") << 50.0;
        // Two dots are refused when the box is left, but Cancel closes without checking.
        QTest::newRow("two dots, left")
            << QStringLiteral("1.2.3") << QStringLiteral("leave") << QStringLiteral("1.2.3")
            << QStringLiteral("Only one dot or (.) allowed.Please check it!") << -1.0;
        QTest::newRow("two dots, Tab")
            << QStringLiteral("1.2.3") << QStringLiteral("tab") << QStringLiteral("1.2.3")
            << QStringLiteral("Only one dot or (.) allowed.Please check it!") << -1.0;
        QTest::newRow("two dots, Cancel") << QStringLiteral("1.2.3") << QStringLiteral("cancel")
                                          << QStringLiteral("1.2.3") << QString() << -1.0;
        QTest::newRow("not an amount")
            << QStringLiteral("1a") << QStringLiteral("click") << QStringLiteral("1a")
            << QStringLiteral("Data type conversion error.") << -1.0;
    }
    // Clears the fines box key by key, types an amount, leaves or saves in the given way, and
    // checks the box, the messages, whether the editor stays open and what reached the loan row.
    void finesAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, box);
        QFETCH(QString, message);
        QFETCH(double, stored);
        LendingDesk lib;
        FRM_BARROWED borrowed;
        frm_barrowed_ret editor;
        editor.sFORM = &borrowed;
        editor.IDENTIFIER = lib.dueToday;
        editor.Form_Load();
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        // The box starts at "0.00"; End and four Backspaces then clear all four characters.
        QCOMPARE(editor.Text7->text(), QStringLiteral("0.00"));
        editor.Text7->setFocus();
        QTest::keyClick(editor.Text7, Qt::Key_End);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(editor.Text7, Qt::Key_Backspace);
        QCOMPARE(editor.Text7->text(), QString());
        QTest::keyClicks(editor.Text7, typed);
        QCOMPARE(editor.Text7->text(), typed);

        MessageScript shown;
        if (how == QLatin1String("leave"))
            editor.Text9->setFocus(Qt::TabFocusReason);
        else if (how == QLatin1String("tab"))
            QTest::keyClick(editor.Text7, Qt::Key_Tab);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(editor.Text7, Qt::Key_Return);
        else if (how == QLatin1String("cancel"))
            QTest::mouseClick(editor.Command3, Qt::LeftButton);
        else
            QTest::mouseClick(editor.Command1, Qt::LeftButton);
        QCOMPARE(editor.Text7->text(), box);
        // The editor closes only on Cancel or after a fine was written.
        QCOMPARE(editor.isVisible(), how != QLatin1String("cancel") && stored < 0);
        QCOMPARE(shown.shown().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QVERIFY2(shown.texts().first().startsWith(message), qPrintable(shown.texts().first()));
        const bool written = stored >= 0;
        // After the below-one or two-dot refusal the focus goes back to the fines box, which may
        // take some event processing, hence QTRY.
        if (message.startsWith(QLatin1String("A fine")) ||
            message.startsWith(QLatin1String("Only one")))
            QTRY_VERIFY(editor.Text7->hasFocus());
        QCOMPARE(db_connection
                     .scalar(QStringLiteral("SELECT Returned FROM tblBarrowed WHERE Sort = ?"),
                             {lib.dueToday})
                     .toBool(),
                 written);
        // B-3 is the book of the loan due today; its copy counts as out until the return is
        // written.
        QCOMPARE(lib.db.copiesOut(QStringLiteral("B-3")), written ? 0 : 1);
        if (written)
            QCOMPARE(db_connection
                         .scalar(QStringLiteral("SELECT Fines FROM tblBarrowed WHERE Sort = ?"),
                                 {lib.dueToday})
                         .toDouble(),
                     stored);
    }

    // Another desk changes the row after this screen read it and before it writes: the write
    // re-checks inside its transaction and changes nothing.
    void secondWriterBetweenReadAndWrite_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");
        const QString cannotReturn =
            QStringLiteral("Cannot return because the selected record has been changed since it "
                           "was last read.Please check it!");
        const QString cannotRemove =
            QStringLiteral("Cannot remove because the selected record has been changed since it "
                           "was last read.Please check it!");
        // Each statement pair is split on "; " and run separately; %1 becomes the Sort key of the
        // loan under test.
        const QString returnIt = QStringLiteral(
            "UPDATE tblBarrowed SET Returned = 1, Fines = 7, Notes = 'theirs' WHERE Sort = %1; "
            "UPDATE tblBooks SET Barrowed = Barrowed - 1 WHERE BookNo = 'B-3'");
        const QString removeIt =
            QStringLiteral("DELETE FROM tblBarrowed WHERE Sort = %1; "
                           "UPDATE tblBooks SET Barrowed = Barrowed - 1 WHERE BookNo = 'B-3'");
        // Another desk lends the only copy of B-4, so this screen's lend of it must be refused.
        QTest::newRow("lend the last copy")
            << QStringLiteral("lend")
            << QStringLiteral("INSERT INTO tblBarrowed (BookNo, StudentID, DateBarrowed, DateDue) "
                              "VALUES ('B-4', 'S-2', '2026-12-12', '2026-12-19'); "
                              "UPDATE tblBooks SET Barrowed = 1 WHERE BookNo = 'B-4'")
            << QStringLiteral("There is no available for the book 'Delta'.");
        QTest::newRow("return a returned loan")
            << QStringLiteral("return") << returnIt << cannotReturn;
        QTest::newRow("return a removed loan")
            << QStringLiteral("return") << removeIt << cannotReturn;
        QTest::newRow("remove a returned loan")
            << QStringLiteral("remove") << returnIt << cannotRemove;
        QTest::newRow("remove a removed loan")
            << QStringLiteral("remove") << removeIt << cannotRemove;
        // A returned loan is set back to open, so deleting it from the returned list must be
        // refused.
        QTest::newRow("delete a loan put back out")
            << QStringLiteral("delete")
            << QStringLiteral("UPDATE tblBarrowed SET Returned = 0 WHERE Sort = %1")
            << QStringLiteral("Cannot delete because the selected record has been changed since it "
                              "was last read.Please check it!");
    }
    // A second connection changes the data after this screen has read a row and before it writes.
    // The snapshot taken right after the change must still hold when the screen's write is done,
    // with a warning shown and no transaction left open.
    void secondWriterBetweenReadAndWrite()
    {
        QFETCH(QString, action);
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        LendingDesk lib;
        lib.db.addBook(QStringLiteral("B-4"), QStringLiteral("Delta"), 1, 1);
        // A separate connection opened on the same database plays the other desk.
        Connection other;
        other.open(lib.db.connection().access());
        // Deletion works on the returned list, so it targets the fixture's returned loan; the
        // other actions target the loan due today.
        const qint64 loan = action == QLatin1String("delete") ? lib.returned : lib.dueToday;
        auto otherDesk = [&] {
            for (const QString& statement : meanwhile.arg(loan).split(QStringLiteral("; ")))
                other.execute(statement);
        };
        auto snapshot = [] {
            return rowsOf(db_connection,
                          QStringLiteral("SELECT BookNo, Barrowed FROM tblBooks ORDER BY BookNo")) +
                   rowsOf(db_connection, QStringLiteral("SELECT Sort, Returned, Fines, Notes "
                                                        "FROM tblBarrowed ORDER BY Sort"));
        };
        MessageScript shown;
        QStringList expected;
        if (action == QLatin1String("lend")) {
            FRM_BARROWED borrowed;
            frm_barrowed_ae editor(borrowed);
            editor.Form_Load();
            editor.show();
            // The fields are filled as the picker would leave them, so the only check left to
            // refuse B-4 is the one made at save time.
            editor.Text1->setText(QStringLiteral("B-4")); // as the picker left it: one copy free
            editor.Text2->setText(QStringLiteral("Delta"));
            editor.Text3->setText(QStringLiteral("S-1"));
            // The other desk acts before the snapshot, so the expected state already includes its
            // change, and the click must add nothing.
            otherDesk();
            expected = snapshot();
            QTest::mouseClick(editor.Command1, Qt::LeftButton);
        } else if (action == QLatin1String("return")) {
            FRM_DUE_BOOKS due;
            ui::setModalDriver([&](QDialog& dialog) {
                auto* editor = qobject_cast<frm_barrowed_ret*>(&dialog);
                editor->Text7->selectAll();
                // Types a fine of 3, so a write that got through would change Fines in the
                // snapshot.
                QTest::keyClicks(editor->Text7, QStringLiteral("3"));
                otherDesk();
                expected = snapshot();
                QTest::mouseClick(editor->Command1, Qt::LeftButton);
                // The return editor closes even when the return is refused.
                QVERIFY(!editor->isVisible());
            });
            QTest::mouseClick(due.Command2, Qt::LeftButton);
            QCOMPARE(due.RS_DUEBOOKS.recordCount(), 0); // reloaded
            // The due-books screen's text has two spaces before "since", so the expected message
            // is adjusted to match it.
            message.replace(QStringLiteral("changed since"), QStringLiteral("changed  since"));
        } else {
            std::unique_ptr<GridScreen> list;
            if (action == QLatin1String("delete"))
                list = std::make_unique<FRM_RETURNED_BOOKS>();
            else
                list = std::make_unique<FRM_DUE_BOOKS>();
            // The callback runs when the confirmation is answered, which falls between the
            // screen's read and its write.
            shown.answer(ui::Answer::Yes, [&] {
                otherDesk();
                expected = snapshot();
            });
            QTest::mouseClick(list->Command6, Qt::LeftButton);
        }
        QCOMPARE(shown.texts().last(), message);
        QCOMPARE(shown.shown().last().icon, ui::Icon::Warning);
        QCOMPARE(snapshot(), expected);
        QVERIFY(!db_connection.inTransaction());
        // No copy count may go below 0 after the second writer's decrement.
        QVERIFY(
            db_connection.scalar(QStringLiteral("SELECT min(Barrowed) FROM tblBooks")).toInt() >=
            0);
    }

    // Both loan editors open where the librarian starts and Tab walks what can be typed in
    // the order it stands, then the buttons.
    void editorsTabInOrder_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("first");
        QTest::newRow("lending") << QStringLiteral("lend") << QStringLiteral("Text1");
        QTest::newRow("return") << QStringLiteral("return") << QStringLiteral("Text7");
    }
    // Opens the lending or return editor, checks where the focus starts, that the tab stops are
    // laid out in reading order, and that Tab walks them in that order.
    void editorsTabInOrder()
    {
        QFETCH(QString, editor);
        QFETCH(QString, first);
        LendingDesk lib;
        FRM_BARROWED borrowed;
        std::unique_ptr<QDialog> dialog;
        if (editor == QLatin1String("lend")) {
            // Created with new and handed to the unique_ptr, which then owns the dialog.
            auto* lend = new frm_barrowed_ae(borrowed);
            lend->Form_Load();
            dialog.reset(lend);
        } else {
            auto* ret = new frm_barrowed_ret;
            ret->IDENTIFIER = lib.dueToday;
            ret->Form_Load();
            dialog.reset(ret);
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // The focus may arrive only after the window is activated, so it is polled.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), first);
        // The whole round, from the top: a rotation of the chain that starts where the focus is.
        const QStringList round =
            editor == QLatin1String("lend")
                ? QStringList{QStringLiteral("Text1"),     QStringLiteral("Text3"),
                              QStringLiteral("DTPicker1"), QStringLiteral("DTPicker2"),
                              QStringLiteral("Command1"),  QStringLiteral("Command2"),
                              QStringLiteral("Command3")}
                : QStringList{QStringLiteral("DTPicker1"), QStringLiteral("Text7"),
                              QStringLiteral("Command4"),  QStringLiteral("Text9"),
                              QStringLiteral("Command1"),  QStringLiteral("Command3")};
        QVERIFY(inReadingOrder(*dialog, round));
        const QStringList chain = tabChain(*dialog);
        const qsizetype at = round.indexOf(first);
        // The chain is the round rotated to start at the first focused widget; for the return
        // editor Text7 sits at index 1, giving Text7, Command4, Text9, Command1, Command3,
        // DTPicker1.
        QCOMPARE(chain, round.mid(at) + round.mid(0, at));
    }

    // Command4 finds a calculator and starts it; when none is found it shows a critical message
    // instead of starting anything.
    void calculator()
    {
        frm_barrowed_ret editor;
        MessageScript shown;
        QStringList started;
        // The first lambda records the program started and reports success; the second returns a
        // path only when xcalc is among the names offered.
        ui::setLauncher(
            [&](const QString& program, const QStringList&) {
                started << program;
                return true;
            },
            [](const QStringList& candidates) {
                return candidates.contains(QStringLiteral("xcalc"))
                           ? QStringLiteral("/usr/bin/xcalc")
                           : QString();
            });
        QTest::mouseClick(editor.Command4, Qt::LeftButton);
        QCOMPARE(started, QStringList{QStringLiteral("/usr/bin/xcalc")});
        QVERIFY(shown.shown().isEmpty());
        // A finder that returns an empty string means no calculator is present.
        ui::setLauncher([](const QString&, const QStringList&) { return true; },
                        [](const QStringList&) { return QString(); });
        QTest::mouseClick(editor.Command4, Qt::LeftButton);
        QCOMPARE(shown.texts(),
                 QStringList{QStringLiteral(
                     "The system cannot found the calculator installed in your computer.")});
        QCOMPARE(shown.shown().first().icon, ui::Icon::Critical);
    }

    // Removal from the borrowed list and deletion from the returned list keep the cursor in place.
    void removeAndDeletePositions_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("loans");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("after"); // position afterwards, 0: empty list
        // Removing the last of three rows leaves the cursor on row 1.
        QTest::newRow("remove the last") << QStringLiteral("borrowed") << 3 << 3 << 1;
        // Removing row 2 of 3 keeps the cursor at 2, which now holds the row that followed.
        QTest::newRow("remove a middle one") << QStringLiteral("borrowed") << 3 << 2 << 2;
        QTest::newRow("remove the only one") << QStringLiteral("borrowed") << 1 << 1 << 0;
        QTest::newRow("delete the last") << QStringLiteral("returned") << 3 << 3 << 1;
        QTest::newRow("delete the only one") << QStringLiteral("returned") << 1 << 1 << 0;
    }
    // Removes or deletes the row at a position and checks the confirmation, the messages, the
    // cursor after the change and the copy counter, on a database holding only these loans.
    void removeAndDeletePositions()
    {
        QFETCH(QString, screen);
        QFETCH(int, loans);
        QFETCH(int, position);
        QFETCH(int, after);
        // Its own database instead of LendingDesk, so the lists hold only the loans added here.
        TestDatabase db;
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Alpha"), 1, 5);
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        const bool returned = screen == QLatin1String("returned");
        // The loans are all open for the borrowed list or all returned for the returned list.
        for (int i = 0; i < loans; ++i)
            db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2026-12-01"),
                       QStringLiteral("2026-12-20"), returned);
        std::unique_ptr<GridScreen> list;
        if (returned)
            list = std::make_unique<FRM_RETURNED_BOOKS>();
        else
            list = std::make_unique<FRM_BARROWED>();
        list->recordSet().setAbsolutePosition(position);
        // For a row that is not the last, the Sort key expected to be current after the removal; 0
        // when the last row goes, and then no key is checked.
        const qint64 next =
            position < loans
                ? list->recordSet()
                      .valueAt(position, list->recordSet().fieldIndex(QStringLiteral("Sort")))
                      .toLongLong()
                : 0;
        MessageScript shown;
        // Answering No to the confirmation must leave every row in place.
        shown.answer(ui::Answer::No);
        QTest::mouseClick(list->Command6, Qt::LeftButton);
        QCOMPARE(list->recordSet().recordCount(), loans);
        shown.clear();
        shown.answer(ui::Answer::Yes);
        QTest::mouseClick(list->Command6, Qt::LeftButton);
        QCOMPARE(shown.texts(), returned ? (QStringList{deleteQuestion, deleted})
                                         : (QStringList{removeQuestion, removed}));
        QCOMPARE(shown.shown().at(0).title, returned ? QStringLiteral("Confirm Record Delete")
                                                     : QStringLiteral("Confirm Record Remove"));
        // The confirmation defaults to No, so Enter alone does not remove.
        QCOMPARE(shown.shown().at(0).buttons, ui::Buttons::YesNoDefaultNo);
        QCOMPARE(shown.shown().at(1).title, QStringLiteral("Confirm"));
        QCOMPARE(list->recordSet().recordCount(), loans - 1);
        QCOMPARE(list->recordSet().absolutePosition(), after);
        if (next)
            QCOMPARE(list->recordSet().value(QStringLiteral("Sort")).toLongLong(), next);
        // Removing an open loan puts its copy back; deleting a returned one changes no count.
        QCOMPARE(db_connection.scalar(QStringLiteral("SELECT Barrowed FROM tblBooks")).toInt(),
                 returned ? 0 : loans - 1);

        shown.clear();
        // On an emptied list, Command6 only reports that there is nothing to remove.
        if (after == 0) {
            QTest::mouseClick(list->Command6, Qt::LeftButton);
            QCOMPARE(shown.texts(), QStringList{QStringLiteral("No record to remove.")});
        }
    }
};
SHELVANE_TEST(CirculationTest)

#include "test_circulation.moc"
