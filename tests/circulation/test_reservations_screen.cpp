/*
 * Exercises the reservations screen, its Add New editor and book picker, and Cancel. Tests run
 * against a lending-library fixture in which two readers queue for Beta's single copy. Modal
 * dialogs are driven through ui::setModalDriver, dispatching on the dialog's type where several
 * open one after another, while MessageScript records each message shown and supplies answers to
 * questions. Rows are read by moving the record set's cursor, so a helper that reads the list
 * leaves the cursor on the last row.
 */
#include "LendingLibrary.h"
#include "MessageScript.h"
#include "ScreenMessages.h"
#include "TestRegistry.h"

#include "browse/FRM_SELECT_BARROWER.h"
#include "browse/FRM_SELECT_BOOK.h"
#include "circulation/FRM_RESERVATIONS.h"
#include "circulation/frm_reservation_ae.h"
#include "data/library/Globals.h"
#include "data/library/Loans.h"
#include "data/library/Reservations.h"
#include "ui/Clock.h"
#include "ui/Modal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace ScreenMessages;

namespace {

const QDate today(2026, 12, 12);
// Set as the clock in init. Reservations made by the fixture are dated one hour before it.
const QDateTime now(today, QTime(9, 0));

// The lending library with a third reader, Cy, and a queue for Beta (whose only copy Ben
// has): Ana first, then Cy.
struct QueueDesk : LendingLibrary {
    // Reservation IDs of the two queued readers, used to put the cursor on their rows.
    qint64 ana = 0;
    qint64 cy = 0;
    // Ana reserves before Cy, which gives Ana place 1 and Cy place 2 in Beta's queue.
    QueueDesk()
    {
        db.addStudent(QStringLiteral("S-3"), QStringLiteral("Cy"));
        ana = reserve("S-1");
        cy = reserve("S-3");
    }
    // Takes the highest ReservationID as the one just made, which needs IDs to grow with each
    // reservation. It warns rather than failing the test, because QVERIFY's bare return cannot be
    // used in a function that returns a value.
    static qint64 reserve(const char* studentId)
    {
        if (Reservations::reserve(db_connection, QStringLiteral("B-2"), QLatin1String(studentId),
                                  now.addSecs(-3600)) != Reservations::Outcome::Done)
            qWarning("not reserved");
        return db_connection.scalar(QStringLiteral("SELECT max(ReservationID) FROM tblReservation"))
            .toLongLong();
    }
    // Ben brings Beta back: its copy is held for the first reader waiting.
    void bringBetaBack()
    {
        // Exactly one hold is expected, for the first reader waiting, which is Ana.
        QList<Reservations::Hold> held;
        if (Loans::giveBack(db_connection, overdue, {today, 0, 0, {}}, &held) !=
                Loans::Outcome::Done ||
            held.size() != 1)
            qWarning("not held");
    }
};

// Each listed row as "STUDENT BOOK State Place", in the list's order.
QStringList listed(RecordSet& rs)
{
    // Positions run from 1 to recordCount(). A ready or cancelled row has an empty place, which
    // leaves a trailing space, as in "S-1 B-2 ready ".
    QStringList rows;
    for (int row = 1; row <= rs.recordCount(); ++row) {
        rs.setAbsolutePosition(row);
        rows << QStringList{rs.value(QStringLiteral("StudentID")).toString(),
                            rs.value(QStringLiteral("BookNo")).toString(),
                            rs.value(QStringLiteral("State")).toString(),
                            rs.value(QStringLiteral("Place")).toString()}
                    .join(QLatin1Char(' '));
    }
    return rows;
}

QStringList bookNumbers(RecordSet& rs)
{
    QStringList numbers;
    // Waits for the picker's record set to finish loading before counting, or the list could come
    // back short.
    rs.waitLoaded();
    for (int row = 1; row <= rs.recordCount(); ++row) {
        rs.setAbsolutePosition(row);
        numbers << rs.value(QStringLiteral("BookNo")).toString();
    }
    return numbers;
}

// Puts the cursor back on the first row before searching on a criterion such as "ReservationID =
// 7".
void moveTo(RecordSet& rs, qint64 reservation)
{
    rs.moveFirst();
    rs.find(QStringLiteral("ReservationID = %1").arg(reservation));
}

const QString cancelQuestion =
    QStringLiteral("Are you sure you want to cancel the selected reservation?");
const QString cancelled = QStringLiteral("Reservation has been successfully cancelled.");

} // namespace

class ReservationScreenTest : public QObject {
    Q_OBJECT
private slots:
    // Every test runs at the fixed time given by now.
    void init() { Clock::set(now); }
    // Frees the clock and drops the dialog driver so the next test starts without either.
    void cleanup()
    {
        Clock::set(std::nullopt);
        ui::setModalDriver({});
    }

    // Add New: the book picker offers only what cannot be lent, the borrower comes from
    // theirs, and the list shows the new reservation first.
    void addNewReservesThroughThePickers()
    {
        QueueDesk lib;
        FRM_RESERVATIONS screen;
        // The newest reservation comes first, so Cy (place 2) is listed above Ana (place 1).
        QCOMPARE(listed(screen.RS_RESERVATIONS),
                 (QStringList{QStringLiteral("S-3 B-2 waiting 2"),
                              QStringLiteral("S-1 B-2 waiting 1")}));
        MessageScript shown;
        // This is the answer to the "add another" question, so the editor is not opened a second
        // time.
        shown.answer(ui::Answer::No);
        QStringList offered;
        // One driver serves three dialogs. The editor opens first, and inside it Command4 and
        // Command5 open the book and borrower pickers, each of which is recognised here by its
        // type.
        ui::setModalDriver([&](QDialog& dialog) {
            if (auto* picker = qobject_cast<FRM_SELECT_BOOK*>(&dialog)) {
                // Captures the book list that the picker offers, so it can be checked after the
                // dialogs close.
                offered = bookNumbers(picker->RS_BOOK_SEL);
                picker->RS_BOOK_SEL.moveFirst();
                picker->RS_BOOK_SEL.find(QStringLiteral("BookNo = 'B-3'"));
                QTest::mouseClick(picker->Command1, Qt::LeftButton);
            } else if (auto* picker = qobject_cast<FRM_SELECT_BARROWER*>(&dialog)) {
                picker->RS_BARROWER_SEL.moveFirst();
                picker->RS_BARROWER_SEL.find(QStringLiteral("StudentID = 'S-4'"));
                QTest::mouseClick(picker->Command1, Qt::LeftButton);
            } else if (auto* editor = qobject_cast<frm_reservation_ae*>(&dialog)) {
                QTest::mouseClick(editor->Command4, Qt::LeftButton);
                QTest::mouseClick(editor->Command5, Qt::LeftButton);
                // The pickers filled in the title and the borrower's name, not only the numbers.
                QCOMPARE(editor->Text2->text(), QStringLiteral("Gamma"));
                QCOMPARE(editor->Text4->text(), QStringLiteral("Dee"));
                QTest::mouseClick(editor->Command1, Qt::LeftButton);
            }
        });
        // Gamma's three copies: one lent, the other two lent now, so none is on the shelf.
        lib.db.addStudent(QStringLiteral("S-4"), QStringLiteral("Dee"));
        // Lends the remaining two copies of Gamma. Gamma can only be offered for reserving once no
        // copy is left to lend.
        for (const char* student : {"S-2", "S-3"})
            QCOMPARE(Loans::lend(db_connection, QStringLiteral("B-3"), QLatin1String(student),
                                 today, today.addDays(7)),
                     Loans::Outcome::Done);
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
        // Every question must have had an answer waiting.
        QVERIFY(!shown.unexpected());
        // Alpha is left out of the offer, while Beta (out to Ben) and Gamma (all lent) are both
        // offered.
        QCOMPARE(offered, (QStringList{QStringLiteral("B-2"), QStringLiteral("B-3")}));
        QCOMPARE(shown.texts(), (QStringList{added, addAnother}));
        // The new row is selected at the top of the list, dated with the clock's time. It has
        // place 1 because nobody else is waiting for Gamma.
        QCOMPARE(screen.RS_RESERVATIONS.absolutePosition(), 1);
        QCOMPARE(screen.RS_RESERVATIONS.value(QStringLiteral("Since")).toDateTime(), now);
        QCOMPARE(listed(screen.RS_RESERVATIONS).first(), QStringLiteral("S-4 B-3 waiting 1"));
    }

    // What the editor sends is checked again when it is written: the refusal names the book.
    void addNewShowsTheRefusal_data()
    {
        QTest::addColumn<QString>("bookNo");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("studentId");
        QTest::addColumn<QString>("warning");
        // Each row types the values straight into the editor, bypassing the pickers, so only the
        // check made when the reservation is written can refuse it.
        QTest::newRow("on loan to them")
            << QStringLiteral("B-2") << QStringLiteral("Beta") << QStringLiteral("S-2")
            << QStringLiteral("The borrower has 'Beta' on loan "
                              "already.");
        QTest::newRow("reserved already")
            << QStringLiteral("B-2") << QStringLiteral("Beta") << QStringLiteral("S-1")
            << QStringLiteral("The borrower has reserved 'Beta' already.");
        // Picked while its copies were out; one has come back since.
        QTest::newRow("on the shelf")
            << QStringLiteral("B-1") << QStringLiteral("Alpha") << QStringLiteral("S-3")
            << QStringLiteral("'Alpha' is on the shelf: lend it instead.");
    }
    void addNewShowsTheRefusal()
    {
        QFETCH(QString, bookNo);
        QFETCH(QString, title);
        QFETCH(QString, studentId);
        QFETCH(QString, warning);
        QueueDesk lib;
        FRM_RESERVATIONS screen;
        MessageScript shown;
        bool stayedOpen = false;
        // Clicks Save, notes whether the editor is still open, then closes it with Command3 so the
        // screen's click returns.
        ui::setModalDriver([&](QDialog& dialog) {
            auto* editor = qobject_cast<frm_reservation_ae*>(&dialog);
            QVERIFY(editor);
            editor->Text1->setText(bookNo);
            editor->Text2->setText(title);
            editor->Text3->setText(studentId);
            QTest::mouseClick(editor->Command1, Qt::LeftButton);
            stayedOpen = editor->isVisible();
            QTest::mouseClick(editor->Command3, Qt::LeftButton);
        });
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
        QCOMPARE(shown.texts(), QStringList{warning});
        QVERIFY(stayedOpen);
        // The refused reservation adds no row, so the list keeps its two.
        QCOMPARE(screen.RS_RESERVATIONS.recordCount(), 2);
    }

    // The reserving picker lists the books that are all out or held, and refuses one whose
    // copy came back after the list was read.
    void bookPickerForReservingRefusesACopyOnTheShelf()
    {
        QueueDesk lib;
        lib.bringBetaBack(); // held for Ana: still not on the shelf
        // Lends both of Alpha's copies, so Alpha joins Beta among the books that cannot be lent.
        QCOMPARE(Loans::lend(db_connection, QStringLiteral("B-1"), QStringLiteral("S-1"), today,
                             today.addDays(7)),
                 Loans::Outcome::Done);
        QCOMPARE(Loans::lend(db_connection, QStringLiteral("B-1"), QStringLiteral("S-2"), today,
                             today.addDays(7)),
                 Loans::Outcome::Done);
        QLineEdit bookNo, title;
        // The picker writes the chosen book's number and title into these two boxes.
        // Purpose::Reserve makes it list books for reserving.
        FRM_SELECT_BOOK picker(&bookNo, &title, nullptr, FRM_SELECT_BOOK::Purpose::Reserve);
        QCOMPARE(bookNumbers(picker.RS_BOOK_SEL),
                 (QStringList{QStringLiteral("B-1"), QStringLiteral("B-2")}));
        picker.RS_BOOK_SEL.moveFirst();
        // Alpha is listed because all its copies are out, not because one is held. Beta's copy is
        // held for Ana.
        QCOMPARE(picker.RS_BOOK_SEL.value(QStringLiteral("Held")).toInt(), 0);
        picker.RS_BOOK_SEL.moveLast();
        QCOMPARE(picker.RS_BOOK_SEL.value(QStringLiteral("Held")).toInt(), 1);

        // A code scanned for a book the list leaves out says why.
        {
            MessageScript shown;
            // The lower-case "b-3" is still matched to Gamma, since the message names the book.
            // Gamma is refused because it has copies to lend.
            QVERIFY(!picker.chooseTyped(QStringLiteral("b-3"), true));
            QVERIFY(!picker.chooseTyped(QStringLiteral("X-9"), true));
            QCOMPARE(shown.texts(),
                     (QStringList{QStringLiteral("'Gamma' is on the shelf: lend it instead."),
                                  QStringLiteral("There is no book with the number 'X-9'.")}));
        }
        // Returns S-2's copy of Alpha after the picker has read its list, so the list still shows
        // Alpha while a copy is now on the shelf.
        const qint64 loan =
            db_connection
                .scalar(QStringLiteral("SELECT Sort FROM tblBarrowed WHERE BookNo = 'B-1' AND "
                                       "StudentID = 'S-2' AND Returned = 0"))
                .toLongLong();
        QCOMPARE(Loans::giveBack(db_connection, loan, {today, 0, 0, {}}), Loans::Outcome::Done);
        MessageScript shown;
        picker.RS_BOOK_SEL.moveFirst();
        // Choosing Alpha is checked again at the moment it is chosen. It is refused, and both
        // boxes are left empty.
        QTest::mouseClick(picker.Command1, Qt::LeftButton);
        QCOMPARE(shown.texts(),
                 QStringList{QStringLiteral("'Alpha' is on the shelf: lend it instead.")});
        QVERIFY(bookNo.text().isEmpty() && title.text().isEmpty());

        shown.clear();
        picker.RS_BOOK_SEL.moveLast(); // Beta's copy is held, not on the shelf
        QTest::mouseClick(picker.Command1, Qt::LeftButton);
        // Beta is accepted without any message, and its number is filled in.
        QVERIFY(shown.texts().isEmpty());
        QCOMPARE(bookNo.text(), QStringLiteral("B-2"));
    }

    // Cancelling a ready reservation passes its copy to the next reader, which the desk is
    // told of; the list shows both changes and stays on the cancelled row.
    void cancelPassesTheHeldCopyOn()
    {
        QueueDesk lib;
        lib.bringBetaBack();
        FRM_RESERVATIONS screen;
        // Once Beta's copy is held, Ana's row shows "ready" with no place, and Cy moves up to
        // place 1.
        QCOMPARE(listed(screen.RS_RESERVATIONS), (QStringList{QStringLiteral("S-3 B-2 waiting 1"),
                                                              QStringLiteral("S-1 B-2 ready ")}));
        moveTo(screen.RS_RESERVATIONS, lib.ana);
        MessageScript shown;
        // Answering No to the question must leave Ana's reservation ready in the database.
        shown.answer(ui::Answer::No);
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        // The question offers Yes and No, with No as the default.
        QCOMPARE(shown.shown().first().buttons, ui::Buttons::YesNoDefaultNo);
        QCOMPARE(shown.texts(), QStringList{cancelQuestion});
        QCOMPARE(db_connection
                     .scalar(QStringLiteral("SELECT State FROM tblReservation WHERE "
                                            "ReservationID = ?"),
                             {lib.ana})
                     .toString(),
                 QStringLiteral("ready"));

        shown.clear();
        shown.answer(ui::Answer::Yes);
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        // Three messages: the question, the cancellation, and a note telling the desk to keep the
        // copy for Cy.
        QCOMPARE(shown.texts().size(), 3);
        QCOMPARE(shown.texts().mid(0, 2), (QStringList{cancelQuestion, cancelled}));
        QVERIFY2(shown.texts().last().startsWith(QStringLiteral("Keep this copy for Cy (S-3)")),
                 qPrintable(shown.texts().last()));
        // The cursor stays on Ana's row, which is second, because Cy's newer reservation is listed
        // first.
        QCOMPARE(screen.RS_RESERVATIONS.absolutePosition(), 2);
        QCOMPARE(
            listed(screen.RS_RESERVATIONS),
            (QStringList{QStringLiteral("S-3 B-2 ready "), QStringLiteral("S-1 B-2 cancelled ")}));
    }

    // A reservation that another desk ended meanwhile, or one the list shows ended, is
    // refused with the data layer's words, and the list is read again.
    void cancelRefusesAnEndedReservation()
    {
        QueueDesk lib;
        FRM_RESERVATIONS screen;
        moveTo(screen.RS_RESERVATIONS, lib.cy);
        MessageScript shown;
        // The callback cancels Cy's reservation between the question and the screen's own write,
        // standing in for another desk ending it meanwhile.
        shown.answer(ui::Answer::Yes, [&] {
            QCOMPARE(Reservations::cancel(db_connection, lib.cy, now), Reservations::Outcome::Done);
        });
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        // The expected refusal text comes from the data layer's own wording, not a copy of it.
        const QString changed = Reservations::refusal(Reservations::Outcome::Changed, {});
        QCOMPARE(shown.texts(), (QStringList{cancelQuestion, changed}));
        // After the refusal the list is read again and shows Cy's row as cancelled.
        QCOMPARE(listed(screen.RS_RESERVATIONS),
                 (QStringList{QStringLiteral("S-3 B-2 cancelled "),
                              QStringLiteral("S-1 B-2 waiting 1")}));

        shown.clear();
        // A second attempt on a row the list already shows cancelled still asks first, then gets
        // the same refusal.
        moveTo(screen.RS_RESERVATIONS, lib.cy);
        shown.answer(ui::Answer::Yes);
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        QCOMPARE(shown.texts(), (QStringList{cancelQuestion, changed}));
    }

    // With nothing listed, Cancel asks no question and shows only this message.
    void cancelOnAnEmptyListIsRefused()
    {
        LendingLibrary lib;
        FRM_RESERVATIONS screen;
        MessageScript shown;
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        QCOMPARE(shown.texts(), QStringList{QStringLiteral("No record to cancel.")});
    }
};
SHELVANE_TEST(ReservationScreenTest)

#include "test_reservations_screen.moc"
