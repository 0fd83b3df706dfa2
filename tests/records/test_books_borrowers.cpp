/*
 * Qt Test cases that drive the book and borrower list screens and their add/modify dialogs against
 * a seeded database. For each case they check the message boxes shown, where focus lands, the
 * stored rows and the navigator's current record. Each test builds a Library first, so the screen
 * constructed after it loads the seeded rows. A MessageScript is created before the click it
 * observes, and it records each box and supplies scripted answers. ui::setModalDriver replaces the
 * running of a modal dialog with a lambda that inspects, fills and submits it. Clock pins "today"
 * for the book tests.
 */
#include "MessageScript.h"
#include "ScreenMessages.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "browse/RecordNavigator.h"
#include "data/library/Globals.h"
#include "records/FRM_BARROWER.h"
#include "records/FRM_BOOKS.h"
#include "records/FRM_SELECT_COURSE.h"
#include "records/frm_barrower_ae.h"
#include "records/frm_books_ae.h"
#include "ui/Clock.h"
#include "ui/Modal.h"

#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace ScreenMessages;

namespace {

// The warnings are compared with QCOMPARE against the editors' text, so each must match character
// for character, including its spacing and punctuation.
const QString yearWarning =
    QStringLiteral("Please enter a valid year (must be four digits ex. 2004).");
const QString dotWarning = QStringLiteral("Only one dot or (.) allowed.Please check it!");
const QString priceWarning =
    QStringLiteral("Please enter a valid number or a number not less than 1.");
const QString qtyWarning = QStringLiteral("Please enter a valid number or number not less than 1.");
// The tests show that the rule for this refusal differs by record. Deleting book B-5 succeeds
// although it has a returned loan. Deleting student S-2 is refused when that student has only a
// returned loan.
const QString inUse =
    QStringLiteral("Record cannot be deleted becuase it already used by other records.\r\n"
                   "If you really want to delete this record, first delete all records "
                   "that uses this record (ex. Barrowed Books).");

// Two categories, a course and a level, five books (titles in book-number order) and two
// students, one of them with a returned loan.
struct Library {
    // The fixture writes through db, while scalar and the RecordSet reads go through the global
    // db_connection. The assertions therefore expect both to reach the same data.
    TestDatabase db;
    Library()
    {
        db.addCategory(QStringLiteral("Fiction"));
        db.addCategory(QStringLiteral("Science"));
        db.addCourse(QStringLiteral("BSIT"), QStringLiteral("Information Technology"));
        db.addCourse(QStringLiteral("BSED"));
        db.addLevel(QStringLiteral("First Year"));
        db.addLevel(QStringLiteral("Second Year"));
        // Creates books B-1 to B-5 in order, so absolute positions 1 to 5 select B-1 to B-5 in the
        // position-based tests below.
        for (int i = 1; i <= 5; ++i)
            db.addBook(QStringLiteral("B-%1").arg(i), QStringLiteral("Title %1").arg(i), 1, 2);
        // The two numbers are the course and level rows in the order they were added. S-2 reads
        // back as BSED, Second Year, with Course_Index 2 in changedIdKeepsItsLoans.
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"), 1, 1);
        db.addStudent(QStringLiteral("S-2"), QStringLiteral("Ben"), 2, 2);
        // This is the only row in tblBarrowed, so the count checks expect 1 and the StudentID
        // scalar reads exactly this row.
        db.addLoan(QStringLiteral("B-5"), QStringLiteral("S-2"), QStringLiteral("2026-11-02"),
                   QStringLiteral("2026-11-09"), true);
    }
    // Returns the first column of the first row of sql, with params bound in order.
    QVariant scalar(const QString& sql, const QVariantList& params = {})
    {
        return db_connection.scalar(sql, params);
    }
};

// Fills the book editor's boxes; the category comes as it would from the picker.
void fillBook(frm_books_ae& e, const QStringList& v)
{
    // QStringList::value returns an empty string past the end, so a short list leaves the later
    // boxes empty.
    e.Text1->setText(v.value(0));
    e.Text5->setText(v.value(1));
    // Cat_Index 2 is the second category added, "Science", which is the only name the tests pass.
    // 0 stands for no pick, so an empty category trips the required check.
    e.Cat_Index = v.value(1).isEmpty() ? 0 : 2;
    e.Text6->setText(v.value(2));
    e.Text7->setText(v.value(3));
    e.Text8->setText(v.value(4));
}

} // namespace

class BookRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // A fixed clock makes the reset date predictable: Command2 sets DTPicker1 to 2026-12-12.
    void init() { Clock::set(QDateTime(QDate(2026, 12, 12), QTime(10, 0))); }
    // Clears the clock and any modal driver a test installed, so neither carries into the next
    // test.
    void cleanup()
    {
        Clock::set(std::nullopt);
        ui::setModalDriver({});
    }

    // Book No, Category, Year, Price, Qty: the first failing check in the order of the save.
    void saveChecks_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Each row has a name, five C-string field values, the expected first message and the
        // expected focus box. An empty focus means the save should succeed.
        auto row = [](const char* name, std::initializer_list<const char*> fields, const QString& m,
                      const char* f) {
            QStringList v;
            for (const char* field : fields)
                v << QString::fromLatin1(field);
            QTest::newRow(name) << v << m << QString::fromLatin1(f);
        };
        // Rows with one bad field show which check fails. Rows with several bad fields show which
        // check runs first.
        row("no book number", {"", "Science", "2001", "12.5", "3"}, required, "Text1");
        row("no category", {"B-9", "", "2001", "12.5", "3"}, required, "Text5");
        row("empty year", {"B-9", "Science", "", "12.5", "3"}, yearWarning, "Text6");
        // "0000" is rejected while "0001" is saved, so four digits alone are not enough and a zero
        // year fails.
        row("year 0000", {"B-9", "Science", "0000", "12.5", "3"}, yearWarning, "Text6");
        row("short year", {"B-9", "Science", "201", "12.5", "3"}, yearWarning, "Text6");
        row("quantity 0", {"B-9", "Science", "2001", "12.5", "0"}, qtyWarning, "Text8");
        // The value 9999999999 is beyond the range of a 32-bit int, and the editor still answers
        // with the quantity warning.
        row("quantity too large", {"B-9", "Science", "2001", "12.5", "9999999999"}, qtyWarning,
            "Text8");
        row("two dots", {"B-9", "Science", "2001", "1.2.3", "3"}, dotWarning, "Text7");
        row("price below 1", {"B-9", "Science", "2001", "0.99", "3"}, priceWarning, "Text7");
        // "0.00" and "0.99" both fail the not-below-1 price rule, even though "0.00" is what the
        // price box holds at first.
        row("initial price", {"B-9", "Science", "2001", "0.00", "3"}, priceWarning, "Text7");
        // Year "12", price 0.5 and quantity 0 are all invalid here, yet only the year warning is
        // expected. This pins year before price and quantity.
        row("year checked before quantity", {"B-9", "Science", "12", "0.5", "0"}, yearWarning,
            "Text6");
        // Lowercase "b-2" collides with the stored "B-2", so the duplicate check ignores case. The
        // message echoes the number as typed.
        row("duplicate number", {"b-2", "Science", "2001", "12.5", "3"},
            duplicate(QStringLiteral("b-2")), "Text1");
        row("year 0001", {"B-9", "Science", "0001", "12.5", "3"}, added, "");
    }
    // Answering No matters only on success. It declines the follow-up "add another" question, so
    // the editor closes. On failure the save stops after a single warning and leaves the count at
    // 5.
    void saveChecks()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Library lib;
        FRM_BOOKS screen;
        frm_books_ae editor(screen.rs_book);
        editor.Form_Load();
        editor.show();
        // The window must be active before focusWidget reports the box that the failing check
        // focused.
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        MessageScript shown;
        shown.answer(ui::Answer::No);
        fillBook(editor, values);
        QTest::mouseClick(editor.Command1, Qt::LeftButton);
        QCOMPARE(shown.texts().value(0), message);
        QCOMPARE(shown.shown().value(0).icon,
                 focus.isEmpty() ? ui::Icon::Information : ui::Icon::Warning);
        const int books = lib.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt();
        if (focus.isEmpty()) {
            QCOMPARE(books, 6);
            QVERIFY(!editor.isVisible());
        } else {
            QCOMPARE(books, 5);
            QCOMPARE(shown.shown().size(), 1);
            QCOMPARE(editor.focusWidget()->objectName(), focus);
        }
    }

    // A filter is set before adding so the test can confirm the save clears it and makes the new
    // row current. The apostrophe in "O'Neil-7" makes sure the number is stored and found as data.
    void addedBookIsStoredAndBecomesCurrent()
    {
        Library lib;
        FRM_BOOKS screen;
        screen.rs_book.setFilter(QStringLiteral("BookTitle like *3*"));
        frm_books_ae editor(screen.rs_book);
        editor.Form_Load();
        editor.show();
        MessageScript shown;
        // Yes answers the follow-up question, so the editor stays open and resets for another
        // book.
        shown.answer(ui::Answer::Yes);
        fillBook(editor, {QStringLiteral("O'Neil-7"), QStringLiteral("Science"),
                          QStringLiteral("1999"), QStringLiteral("12.5"), QStringLiteral("4")});
        editor.Text4->setText(QStringLiteral("Aardvarks"));
        editor.DTPicker1->setDate(QDate(2025, 2, 28));
        QTest::mouseClick(editor.Command1, Qt::LeftButton);
        // The follow-up question is the second box, after "added", and it uses the Question icon.
        QCOMPARE(shown.texts(), (QStringList{added, addAnother}));
        QCOMPARE(shown.shown().at(1).icon, ui::Icon::Question);

        // The new row is read back with a bound parameter, and every field the editor wrote is
        // checked.
        RecordSet row(db_connection, QStringLiteral("SELECT * FROM tblBooks WHERE BookNo = ?"),
                      {QStringLiteral("O'Neil-7")});
        QCOMPARE(row.value(QStringLiteral("DateArrived")).toDate(), QDate(2025, 2, 28));
        QCOMPARE(row.value(QStringLiteral("Price")).toDouble(), 12.5);
        QCOMPARE(row.value(QStringLiteral("Qty")).toInt(), 4);
        QCOMPARE(row.value(QStringLiteral("Category")).toInt(), 2);
        QCOMPARE(row.value(QStringLiteral("YearPublished")).toString(), QStringLiteral("1999"));
        // A new book starts with 0 in Barrowed.
        QCOMPARE(row.value(QStringLiteral("Barrowed")).toInt(), 0);

        // The list: filter cleared, the new book current.
        QVERIFY(screen.rs_book.filter().isEmpty());
        QCOMPARE(screen.rs_book.recordCount(), 6);
        QCOMPARE(screen.rs_book.value(QStringLiteral("BookNo")).toString(),
                 QStringLiteral("O'Neil-7"));
        // lblmax shows the record count of the recordset, now 6.
        QCOMPARE(screen.Frame1->lblmax->text(), QStringLiteral("6"));

        // Yes: the editor stays, emptied, for the next book.
        QVERIFY(editor.isVisible());
        QVERIFY(editor.Text1->text().isEmpty());
        // After the reset, price and quantity hold "0" rather than being empty, which matches the
        // Delete behaviour in leavingABox.
        QCOMPARE(editor.Text7->text(), QStringLiteral("0"));
        QCOMPARE(editor.Text8->text(), QStringLiteral("0"));
    }

    // Each row gives the number typed over B-3 and the messages expected. The unchanged number
    // must not be reported as a duplicate of itself.
    void modifyKeepsOrChecksTheNumber_data()
    {
        QTest::addColumn<QString>("newNumber");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("unchanged") << QStringLiteral("B-3") << QStringList{saved};
        QTest::newRow("another book's")
            << QStringLiteral("B-4") << QStringList{duplicate(QStringLiteral("B-4"))};
        QTest::newRow("a free one") << QStringLiteral("B-33") << QStringList{saved};
    }
    void modifyKeepsOrChecksTheNumber()
    {
        QFETCH(QString, newNumber);
        QFETCH(QStringList, messages);
        Library lib;
        FRM_BOOKS screen;
        // Positions are 1-based, so 3 selects B-3, as the driver's Text1 check confirms.
        screen.rs_book.setAbsolutePosition(3);
        MessageScript shown;
        // The driver runs in place of the modal dialog opened by Command2. It asserts the dialog
        // was loaded in modify mode from the current row, then edits and submits it.
        ui::setModalDriver([&](QDialog& dialog) {
            auto* e = qobject_cast<frm_books_ae*>(&dialog);
            QVERIFY(e);
            QCOMPARE(e->windowTitle(), QStringLiteral("Modify Record"));
            QCOMPARE(e->Command1->text(), QStringLiteral("Save"));
            QCOMPARE(e->Text1->text(), QStringLiteral("B-3"));
            QCOMPARE(e->Text5->text(), QStringLiteral("Fiction"));
            // Cat_Index 1 goes with "Fiction", the first category added.
            QCOMPARE(e->Cat_Index, 1);
            QCOMPARE(e->Text7->text(), QStringLiteral("10"));
            e->Text1->setText(newNumber);
            e->Text6->setText(QStringLiteral("2001"));
            QTest::mouseClick(e->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(screen.Command2, Qt::LeftButton);
        QCOMPARE(shown.texts(), messages);
        // Only a successful save moves the current record onto the new number. A duplicate leaves
        // it unchanged.
        if (messages.first() == saved)
            QCOMPARE(screen.rs_book.value(QStringLiteral("BookNo")).toString(), newNumber);
        // The count stays at 5 in every row, so modify updates the row in place and never inserts.
        QCOMPARE(lib.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(), 5);
    }

    void resetInModifyModeEmptiesEverything()
    {
        Library lib;
        FRM_BOOKS screen;
        frm_books_ae editor(screen.rs_book);
        // Setting add_state and Old_ID by hand puts the editor in modify mode without going
        // through the list screen.
        editor.add_state = false;
        editor.Old_ID = QStringLiteral("B-1");
        editor.Form_Load();
        editor.show();
        // Command2 clears the boxes in modify mode as well. The category text is emptied, the
        // price returns to "0" and the date to today.
        QTest::mouseClick(editor.Command2, Qt::LeftButton);
        QVERIFY(editor.Text1->text().isEmpty());
        QVERIFY(editor.Text5->text().isEmpty());
        QCOMPARE(editor.Text7->text(), QStringLiteral("0"));
        QCOMPARE(editor.DTPicker1->date(), QDate(2026, 12, 12));
        MessageScript shown;
        // After the reset the book number is empty, so the first check of the save fails with
        // "required".
        QTest::mouseClick(editor.Command1, Qt::LeftButton);
        QCOMPARE(shown.texts(), QStringList{required});
    }

    void leavingABox()
    {
        Library lib;
        FRM_BOOKS screen;
        frm_books_ae editor(screen.rs_book);
        editor.Form_Load();
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        MessageScript shown;
        editor.Text6->setFocus();
        // The year box drops the non-digit key, leaving "201", which is only three digits.
        QTest::keyClicks(editor.Text6, QStringLiteral("20a1")); // the letter is discarded
        QCOMPARE(editor.Text6->text(), QStringLiteral("201"));
        editor.Text8->setFocus();
        // Focus returns to the year box after a delay, which is why QTRY is used here.
        QTRY_VERIFY(editor.Text6->hasFocus());
        QCOMPARE(shown.texts(), QStringList{yearWarning});

        shown.clear();
        editor.Text6->setText(QString());
        // Leaving an empty year box passes, although saving with an empty year fails in
        // saveChecks.
        editor.Text8->setFocus(); // an empty year may be left
        QCOMPARE(shown.texts(), QStringList{});
        editor.Text8->selectAll();
        // Deleting the whole quantity leaves "0" rather than an empty box.
        QTest::keyClick(editor.Text8, Qt::Key_Delete);
        QCOMPARE(editor.Text8->text(), QStringLiteral("0"));
        editor.Text7->setFocus(); // "0" may be left in the quantity box
        QCOMPARE(shown.texts(), QStringList{});
        // Leaving the price box with "0" is refused, while leaving the quantity box with "0" is
        // allowed, so the two boxes use different rules on exit.
        editor.Text6->setFocus(); // the initial price may not
        QTRY_VERIFY(editor.Text7->hasFocus());
        QCOMPARE(shown.texts(), QStringList{priceWarning});

        // setText skips the key filter, so the letter gets in. Clearing the box with Delete still
        // falls back to "0".
        editor.Text7->setText(QStringLiteral("12a.5"));
        editor.Text7->selectAll();
        QTest::keyClick(editor.Text7, Qt::Key_Delete);
        QCOMPARE(editor.Text7->text(), QStringLiteral("0"));
    }

    void pasteKeepsOnlyAllowedCharacters()
    {
        Library lib;
        FRM_BOOKS screen;
        frm_books_ae editor(screen.rs_book);
        editor.Form_Load();
        editor.show();
        // A paste into the quantity box keeps only the digits: "1x2a" becomes "12".
        QGuiApplication::clipboard()->setText(QStringLiteral("1x2a"));
        editor.Text8->setFocus();
        editor.Text8->selectAll();
        QTest::keyClick(editor.Text8, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editor.Text8->text(), QStringLiteral("12"));
        // These maximum lengths limit what can be typed into the book number, Text4 and price
        // boxes.
        QCOMPARE(editor.Text1->maxLength(), 50);
        QCOMPARE(editor.Text4->maxLength(), 255);
        QCOMPARE(editor.Text7->maxLength(), 20);
    }

    void deletePositions_data()
    {
        // Each row gives the 1-based position to delete and the book expected to be current
        // afterwards.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("current"); // after the delete
        // Deleting the last row moves to the first. Deleting any other row selects the one that
        // followed it, so 3 leads to B-4 and 1 leads to B-2.
        QTest::newRow("last of five") << 5 << QStringLiteral("B-1");
        QTest::newRow("middle") << 3 << QStringLiteral("B-4");
        QTest::newRow("first") << 1 << QStringLiteral("B-2");
    }
    void deletePositions()
    {
        QFETCH(int, position);
        QFETCH(QString, current);
        Library lib;
        FRM_BOOKS screen;
        screen.rs_book.setAbsolutePosition(position);
        const QString gone = screen.rs_book.value(QStringLiteral("BookNo")).toString();
        MessageScript shown;
        // Yes confirms the question, and then a second box titled "Confirm" reports the deletion.
        shown.answer(ui::Answer::Yes);
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        QCOMPARE(shown.texts(), (QStringList{deleteQuestion, deleted}));
        QCOMPARE(shown.shown().at(0).icon, ui::Icon::Critical);
        QCOMPARE(shown.shown().at(0).title, QStringLiteral("Confirm Record Delete"));
        // The question defaults to No, so pressing Enter does not delete.
        QCOMPARE(shown.shown().at(0).buttons, ui::Buttons::YesNoDefaultNo);
        QCOMPARE(shown.shown().at(1).title, QStringLiteral("Confirm"));
        QCOMPARE(screen.rs_book.value(QStringLiteral("BookNo")).toString(), current);
        QCOMPARE(
            lib.scalar(QStringLiteral("SELECT count(*) FROM tblBooks WHERE BookNo = ?"), {gone})
                .toInt(),
            0);
        // A deleted book leaves its returned loans alone.
        QCOMPARE(lib.scalar(QStringLiteral("SELECT count(*) FROM tblBarrowed")).toInt(), 1);
    }

    // Past 32,767 rows a position still fits: the row after the deleted one stays current.
    void deleteFarDownALongCatalogue()
    {
        TestDatabase db;
        db.addRows(QStringLiteral("INSERT INTO tblBooks (BookNo, BookTitle, Qty) VALUES (?, ?, 1)"),
                   33000, [](int i) {
                       // Zero-padding to five digits makes row i read "B-" followed by i, so
                       // position 32800 holds B-32800 and the next row is B-32801.
                       const QString number = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
                       return QVariantList{QString(QStringLiteral("B-") + number),
                                           QString(QStringLiteral("T") + number)};
                   });
        FRM_BOOKS screen;
        // Rows must be loaded before an absolute position this far down can be selected.
        screen.rs_book.waitLoaded();
        screen.rs_book.setAbsolutePosition(32800);
        MessageScript shown;
        shown.answer(ui::Answer::Yes);
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        QCOMPARE(shown.texts(), (QStringList{deleteQuestion, deleted}));
        // QTRY waits for the position to settle after the delete.
        QTRY_COMPARE(screen.rs_book.absolutePosition(), 32800);
        QCOMPARE(screen.rs_book.value(QStringLiteral("BookNo")).toString(),
                 QStringLiteral("B-32801"));
    }

    void deleteRefusalsAndAnswers()
    {
        Library lib;
        // No returned flag is passed, so this loan is still out. That blocks the delete with
        // inUse, and no question is shown first.
        lib.db.addLoan(QStringLiteral("B-2"), QStringLiteral("S-1"), QStringLiteral("2026-12-01"),
                       QStringLiteral("2026-12-20"));
        FRM_BOOKS screen;
        MessageScript shown;
        screen.rs_book.setAbsolutePosition(2); // B-2, a copy out
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        QCOMPARE(shown.texts(), QStringList{inUse});
        shown.clear();
        // Answering No to the question leaves both the row count and the position unchanged.
        shown.answer(ui::Answer::No);
        screen.rs_book.setAbsolutePosition(4);
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        QCOMPARE(shown.texts(), QStringList{deleteQuestion});
        QCOMPARE(lib.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(), 5);
        QCOMPARE(screen.rs_book.absolutePosition(), 4);

        shown.clear();
        // A filter that matches no title leaves no current row. Both delete and modify then report
        // that there is nothing to act on, and no dialog opens.
        screen.rs_book.setFilter(QStringLiteral("BookTitle like *none*"));
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        QTest::mouseClick(screen.Command2, Qt::LeftButton);
        QCOMPARE(shown.texts(), (QStringList{QStringLiteral("No record to delete."),
                                             QStringLiteral("No record to modify.")}));
    }

    // Deleting the only row leaves an empty recordset, and the label then shows "0".
    void deleteTheOnlyBook()
    {
        TestDatabase db;
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Only"));
        FRM_BOOKS screen;
        MessageScript shown;
        shown.answer(ui::Answer::Yes);
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        QCOMPARE(screen.rs_book.recordCount(), 0);
        QCOMPARE(screen.Frame1->lblmax->text(), QStringLiteral("0"));
    }
};
SHELVANE_TEST(BookRecordsTest)

class BorrowerRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // Only the modal driver is reset here, because these tests never set the clock.
    void cleanup() { ui::setModalDriver({}); }

    void saveChecks_data()
    {
        // The checks run in order ID, name, course, level, each as required. A taken ID then gets
        // the duplicate message.
        QTest::addColumn<QStringList>("values"); // ID, name, course, level
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no ID") << QStringList{QString(), QStringLiteral("Cy"),
                                              QStringLiteral("BSIT"), QStringLiteral("First Year")}
                               << required << QStringLiteral("Text1");
        QTest::newRow("no name") << QStringList{QStringLiteral("S-9"), QString(),
                                                QStringLiteral("BSIT"),
                                                QStringLiteral("First Year")}
                                 << required << QStringLiteral("Text2");
        QTest::newRow("no course") << QStringList{QStringLiteral("S-9"), QStringLiteral("Cy"),
                                                  QString(), QStringLiteral("First Year")}
                                   << required << QStringLiteral("Text3");
        QTest::newRow("no level") << QStringList{QStringLiteral("S-9"), QStringLiteral("Cy"),
                                                 QStringLiteral("BSIT"), QString()}
                                  << required << QStringLiteral("Text4");
        QTest::newRow("taken ID") << QStringList{QStringLiteral("S-2"), QStringLiteral("Cy"),
                                                 QStringLiteral("BSIT"),
                                                 QStringLiteral("First Year")}
                                  << duplicate(QStringLiteral("S-2")) << QStringLiteral("Text1");
        QTest::newRow("saved") << QStringList{QStringLiteral("S-9"), QStringLiteral("Cy"),
                                              QStringLiteral("BSIT"), QStringLiteral("First Year")}
                               << added << QString();
    }
    // Yes is answered in advance, so after a successful save the editor stays open for another
    // student.
    void saveChecks()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Library lib;
        FRM_BARROWER screen;
        frm_barrower_ae editor(screen.RS_BARROWER);
        editor.Form_Load();
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        MessageScript shown;
        shown.answer(ui::Answer::Yes);
        editor.Text1->setText(values[0]);
        editor.Text2->setText(values[1]);
        editor.Text3->setText(values[2]);
        editor.Text4->setText(values[3]);
        // The indexes are set directly, as the pickers would. The stored row reads back "2/1",
        // joined with the SQLite || operator.
        editor.Course_Index = 2;
        editor.Level_Index = 1;
        QTest::mouseClick(editor.Command1, Qt::LeftButton);
        QCOMPARE(shown.texts().value(0), message);
        if (focus.isEmpty()) {
            QCOMPARE(
                lib
                    .scalar(QStringLiteral(
                        "SELECT Course || '/' || Level FROM tblStudent WHERE StudentID = 'S-9'"))
                    .toString(),
                QStringLiteral("2/1"));
            QCOMPARE(screen.RS_BARROWER.value(QStringLiteral("StudentID")).toString(),
                     QStringLiteral("S-9"));
            // Yes to another: four empty boxes, and saving at once asks for the ID.
            shown.clear();
            QTest::mouseClick(editor.Command1, Qt::LeftButton);
            QCOMPARE(shown.texts(), QStringList{required});
            QCOMPARE(editor.focusWidget(), editor.Text1);
        } else {
            QCOMPARE(editor.focusWidget()->objectName(), focus);
        }
    }

    // Changing S-2's ID to S-22 must also rewrite the StudentID of its loan in tblBarrowed, and
    // the list follows the new ID.
    void changedIdKeepsItsLoans()
    {
        Library lib;
        FRM_BARROWER screen;
        // find positions the recordset on the first row matching the criteria, here S-2.
        screen.RS_BARROWER.find(QStringLiteral("StudentID = 'S-2'"));
        MessageScript shown;
        ui::setModalDriver([&](QDialog& dialog) {
            auto* e = qobject_cast<frm_barrower_ae*>(&dialog);
            QVERIFY(e);
            // The modify dialog shows course and level names looked up from the stored IDs.
            QCOMPARE(e->Text3->text(), QStringLiteral("BSED"));
            QCOMPARE(e->Text4->text(), QStringLiteral("Second Year"));
            QCOMPARE(e->Course_Index, 2);
            e->Text1->setText(QStringLiteral("S-22"));
            QTest::mouseClick(e->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(screen.Command2, Qt::LeftButton);
        QCOMPARE(shown.texts(), QStringList{saved});
        QCOMPARE(lib.scalar(QStringLiteral("SELECT StudentID FROM tblBarrowed")).toString(),
                 QStringLiteral("S-22"));
        QCOMPARE(screen.RS_BARROWER.value(QStringLiteral("StudentID")).toString(),
                 QStringLiteral("S-22"));
    }

    // A key pressed in the course box opens the picker once typing pauses, which is why QTRY
    // waits. Command4 opens it directly.
    void aKeyInTheCourseBoxOpensThePicker()
    {
        Library lib;
        FRM_BARROWER screen;
        frm_barrower_ae editor(screen.RS_BARROWER);
        editor.Form_Load();
        editor.show();
        editor.Text3->setText(QStringLiteral("BSIT"));
        editor.Course_Index = 1;
        int pickers = 0;
        ui::setModalDriver([&](QDialog& dialog) {
            pickers += qobject_cast<FRM_SELECT_COURSE*>(&dialog) != nullptr;
            // Rejecting the picker leaves the course text and Course_Index untouched, and the
            // typed X does not end up in the box.
            dialog.reject(); // cancelled: nothing changes
        });
        QTest::keyClick(editor.Text3, Qt::Key_X); // opens once the typing pauses
        QTRY_COMPARE(pickers, 1);
        QTest::mouseClick(editor.Command4, Qt::LeftButton);
        // The count of 2 means the keystroke opened the picker just once before Command4 opened it
        // again.
        QCOMPARE(pickers, 2);
        QCOMPARE(editor.Text3->text(), QStringLiteral("BSIT"));
        QCOMPARE(editor.Course_Index, 1);
    }

    // Unlike books, a student with only a returned loan still cannot be deleted. Only after every
    // loan row is removed does the delete go ahead.
    void deleteOnlyWithoutLoans()
    {
        Library lib;
        FRM_BARROWER screen;
        MessageScript shown;
        screen.RS_BARROWER.find(QStringLiteral("StudentID = 'S-2'")); // a returned loan only
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        QCOMPARE(shown.texts(), QStringList{inUse});
        // This statement clears tblBarrowed directly through the connection, outside any screen.
        db_connection.execute(QStringLiteral("DELETE FROM tblBarrowed"));
        shown.clear();
        shown.answer(ui::Answer::Yes);
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        QCOMPARE(shown.texts(), (QStringList{deleteQuestion, deleted}));
        // S-1 is left as the only row and becomes the current record.
        QCOMPARE(screen.RS_BARROWER.recordCount(), 1);
        QCOMPARE(screen.RS_BARROWER.value(QStringLiteral("StudentID")).toString(),
                 QStringLiteral("S-1"));
    }
};
SHELVANE_TEST(BorrowerRecordsTest)

#include "test_books_borrowers.moc"
