#include "LendingLibrary.h"
#include "MessageScript.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "circulation/FRM_CIRCULATION_DESK.h"
#include "circulation/frm_barrowed_ret.h"
#include "data/engine/DisplayFormat.h"
#include "data/library/Circulation.h"
#include "data/library/Globals.h"
#include "data/library/Reservations.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/Clock.h"
#include "ui/ScreenPlacement.h"
#include "ui/UserSettings.h"

#include <QAccessible>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

const QDate Today(2026, 12, 12);

// The lending library at ten on the day Gamma is due, lent under a loan period of 14 days
// and a fine of 0.50 a day.
struct Library : LendingLibrary {
    Library()
    {
        Clock::set(QDateTime(Today, QTime(10, 0)));
        Circulation::Rules rules;
        rules.loanDays = 14;
        rules.finePerDay = 0.5;
        Circulation::save(db_connection, rules);
    }
    ~Library() { Clock::set(std::nullopt); }
    void setRules(const std::function<void(Circulation::Rules&)>& change)
    {
        Circulation::Rules rules = Circulation::load(db_connection);
        change(rules);
        Circulation::save(db_connection, rules);
    }
    // Each loan as book:student:returned:fine, oldest first.
    QStringList loans()
    {
        return rowsOf(db_connection,
                      QStringLiteral("SELECT BookNo, StudentID, Returned, Fines, DateDue "
                                     "FROM tblBarrowed ORDER BY Sort"));
    }
};

// Keys as a scanner or a librarian sends them: each to the box that has the focus, with no
// pause between them. The window is shown but never activated.
void keys(FRM_CIRCULATION_DESK& desk, const QString& text)
{
    for (const QChar c : text) {
        QWidget* focus = desk.focusWidget();
        QVERIFY(focus);
        if (c == QLatin1Char('\n'))
            QTest::keyClick(focus, Qt::Key_Return);
        else if (c == QLatin1Char('~'))
            QTest::keyClick(focus, Qt::Key_Escape);
        else if (c == QLatin1Char('v'))
            QTest::keyClick(focus, Qt::Key_Down);
        else
            QTest::keyClick(focus, c.toLatin1());
    }
}

QString lastLine(const FRM_CIRCULATION_DESK& desk)
{
    return desk.lstLog->count() ? desk.lstLog->item(desk.lstLog->count() - 1)->text() : QString();
}

// What a screen reader reads of the desk's log: its name and the line it last announced.
QString heardOfLog(const FRM_CIRCULATION_DESK& desk)
{
    QAccessibleInterface* log = QAccessible::queryAccessibleInterface(desk.lstLog);
    return log->text(QAccessible::Name) + QLatin1Char(' ') + log->text(QAccessible::Description);
}

} // namespace

// The desk window served by keys alone: a card opens a turn, books are lent or taken back.
class CirculationDeskTest : public QObject {
    Q_OBJECT
private slots:
    void aScannerBurstServesABorrower()
    {
        Library library;
        FRM_CIRCULATION_DESK desk;
        desk.show();
        desk.setFocus();
        keys(desk, QStringLiteral("S-1\nB-1\n"));
        QVERIFY(desk.borrower());
        QCOMPARE(desk.lblBorrower->text(), QStringLiteral("Ana (S-1)"));
        QCOMPARE(desk.borrower()->loansOut.size(), 2);
        QVERIFY2(lastLine(desk).startsWith(QStringLiteral("Lent B-1 \"Alpha\" to Ana, due ")),
                 qPrintable(lastLine(desk)));
        QCOMPARE(library.db.copiesOut(QStringLiteral("B-1")), 1);

        // Gamma is Ana's: scanning it takes it back, on time, with the fine Enter confirms.
        keys(desk, QStringLiteral("B-3\n"));
        QVERIFY(desk.grpReturn->isVisibleTo(&desk));
        QCOMPARE(desk.focusWidget(), desk.txtFine);
        QCOMPARE(desk.txtFine->text(), QStringLiteral("0.00"));
        keys(desk, QStringLiteral("\n"));
        QCOMPARE(library.loans(), (QStringList{QStringLiteral("B-3:S-1:1:0:2026-12-12"),
                                               QStringLiteral("B-2:S-2:0::2026-12-05"),
                                               QStringLiteral("B-1:S-1:0::2026-12-26")}));
        QCOMPARE(library.db.copiesOut(QStringLiteral("B-3")), 0);
        QCOMPARE(desk.focusWidget(), desk.txtCode);

        // Another card starts the next turn; Esc ends it.
        keys(desk, QStringLiteral("S-2\n"));
        QCOMPARE(desk.borrower()->studentId, QStringLiteral("S-2"));
        QCOMPARE(desk.borrower()->overdue, 1);
        keys(desk, QStringLiteral("~"));
        QVERIFY(!desk.borrower());
    }

    // A screen reader hears each line of the log as it is written, a refusal as well. (The
    // alert itself reaches only a platform whose accessibility is on, which offscreen's is not.)
    void eachLogLineIsAnnounced()
    {
        Library library;
        FRM_CIRCULATION_DESK desk;
        desk.show();
        desk.setFocus();
        keys(desk, QStringLiteral("S-1\nB-1\n"));
        QVERIFY2(heardOfLog(desk).startsWith(
                     QStringLiteral("Done at this desk: Lent B-1 \"Alpha\" to Ana, due ")),
                 qPrintable(heardOfLog(desk)));
        keys(desk, QStringLiteral("B-404\n"));
        QCOMPARE(heardOfLog(desk),
                 QStringLiteral("Done at this desk: No book or borrower has the number B-404."));
    }

    // A fine is taken as the return editor takes it: below 1 it is refused, and the box keeps
    // the focus; the amount stored is the amount shown.
    void aFineBelowOneIsRefused()
    {
        Library library;
        FRM_CIRCULATION_DESK desk;
        desk.show();
        desk.setFocus();
        const QStringList before = library.loans();
        keys(desk, QStringLiteral("S-1\nB-3\n"));
        MessageScript shown;
        keys(desk, QStringLiteral("0.50\n"));
        QCOMPARE(shown.texts(), QStringList{QStringLiteral("A fine below 1 cannot be entered.")});
        QCOMPARE(library.loans(), before);
        QCOMPARE(desk.focusWidget(), desk.txtFine);
        keys(desk, QStringLiteral("1.25\n"));
        QCOMPARE(library.loans().first(), QStringLiteral("B-3:S-1:1:1.25:2026-12-12"));
        QVERIFY2(lastLine(desk).endsWith(QStringLiteral("fine 1.25.")), qPrintable(lastLine(desk)));
        QCOMPARE(desk.focusWidget(), desk.txtCode);
    }

    // The desk opens at a size where its panels are read without scrolling, and never
    // maximised, even when it was left so: the screens opened after it would be too.
    void theDeskOpensAtItsOwnSize()
    {
        Library library;
        UserSettings().remove(ScreenPlacement::group(QStringLiteral("FRM_CIRCULATION_DESK")));
        const auto reset = qScopeGuard([] { terminate_app = false; }); // after the window goes
        MAIN_CONTAINER window(library.db.path());
        registerScreens(window);
        window.resize(1200, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.action(Command::CirculationDesk)->trigger();
        auto* desk = qobject_cast<FRM_CIRCULATION_DESK*>(window.screen(Command::CirculationDesk));
        QVERIFY(desk);
        QVERIFY2(desk->width() >= desk->sizeHint().width() &&
                     desk->height() >= desk->sizeHint().height(),
                 qPrintable(QStringLiteral("%1x%2").arg(desk->width()).arg(desk->height())));
        QCOMPARE(QApplication::focusWidget(), desk->txtCode);
        QMdiSubWindow* child = window.mdiArea()->activeSubWindow();
        child->showMaximized();
        child->close();
        QTRY_VERIFY(!window.screen(Command::CirculationDesk));
        window.action(Command::CirculationDesk)->trigger();
        QVERIFY(!window.mdiArea()->activeSubWindow()->isMaximized());
        window.action(Command::BookRecords)->trigger();
        QVERIFY(!window.mdiArea()->activeSubWindow()->isMaximized());
        terminate_app = true;
    }

    // Every refusal says why, beeps and writes nothing.
    void refusalsWriteNothing_data()
    {
        QTest::addColumn<QString>("scanned");
        QTest::addColumn<int>("maxLoans"); // 0: no limit
        QTest::addColumn<bool>("overdueBlocks");
        QTest::addColumn<QString>("line");
        QTest::newRow("unknown number")
            << QStringLiteral("S-1\nX-9\n") << 0 << false
            << QStringLiteral("No book or borrower has the number X-9.");
        QTest::newRow("no copy left") << QStringLiteral("S-1\nB-2\n") << 0 << false
                                      << QStringLiteral("Every copy of the book is out.");
        QTest::newRow("limit reached") << QStringLiteral("S-1\nB-1\n") << 1 << false
                                       << QStringLiteral("as many books as the library lends");
        QTest::newRow("a book overdue")
            << QStringLiteral("S-2\nB-1\n") << 0 << true << QStringLiteral("has a book overdue");
        QTest::newRow("not out") << QStringLiteral("B-1\n") << 0 << false
                                 << QStringLiteral("B-1 \"Alpha\" is not out.");
    }
    void refusalsWriteNothing()
    {
        QFETCH(QString, scanned);
        QFETCH(int, maxLoans);
        QFETCH(bool, overdueBlocks);
        QFETCH(QString, line);
        Library library;
        library.setRules([&](Circulation::Rules& rules) {
            if (maxLoans > 0)
                rules.maxLoans = maxLoans;
            rules.overdueBlocks = overdueBlocks;
        });
        const QStringList before = library.loans();
        MessageScript messages;
        messages.answer(ui::Answer::No); // no copy left: no reservation either
        FRM_CIRCULATION_DESK desk;
        desk.show();
        desk.setFocus();
        keys(desk, scanned);
        QVERIFY2(lastLine(desk).contains(line), qPrintable(lastLine(desk)));
        QCOMPARE(library.loans(), before);
        QCOMPARE(library.db.copiesOut(QStringLiteral("B-1")), 0);
        QCOMPARE(desk.focusWidget(), desk.txtCode);
    }

    // Another desk changes the rules while a turn is open: each lend follows the rules as they
    // stand when it is written, and the desk says what was written.
    void rulesChangedDuringATurn()
    {
        Library library;
        MessageScript messages;
        FRM_CIRCULATION_DESK desk;
        desk.show();
        desk.setFocus();
        keys(desk, QStringLiteral("S-1\n"));
        library.setRules([](Circulation::Rules& rules) { rules.loanDays = 21; });
        keys(desk, QStringLiteral("B-1\n"));
        const QDate due = Today.addDays(21);
        QCOMPARE(lastLine(desk), QStringLiteral("Lent B-1 \"Alpha\" to Ana, due %1.")
                                     .arg(DisplayFormat::shortDate(due)));
        QCOMPARE(library.loans().last(), QStringLiteral("B-1:S-1:0::") + due.toString(Qt::ISODate));
        QCOMPARE(desk.lstLoans->count(), 2);

        // Ana holds two books now, as many as the library lends at once from here on.
        library.setRules([](Circulation::Rules& rules) { rules.maxLoans = 2; });
        const QStringList before = library.loans();
        keys(desk, QStringLiteral("B-2\n"));
        QVERIFY2(lastLine(desk).contains(QStringLiteral("as many books as the library lends")),
                 qPrintable(lastLine(desk)));
        QCOMPARE(library.loans(), before);

        // Gamma comes back: its row goes, Alpha's stays.
        keys(desk, QStringLiteral("B-3\n\n"));
        QCOMPARE(desk.lstLoans->count(), 1);
        QCOMPARE(desk.lstLoans->item(0)->text(),
                 QStringLiteral("B-1 \"Alpha\", due %1").arg(DisplayFormat::shortDate(due)));
        QVERIFY(!messages.unexpected());
    }

    // A book number names a title with copies: with several out and no turn open, the desk
    // asks which borrower returns it; Esc at the fine leaves the loan out.
    void severalCopiesOutAskWhichBorrower()
    {
        Library library;
        library.db.addLoan(QStringLiteral("B-3"), QStringLiteral("S-2"),
                           QStringLiteral("2026-11-20"), QStringLiteral("2026-12-02"));
        FRM_CIRCULATION_DESK desk;
        desk.show();
        desk.setFocus();
        keys(desk, QStringLiteral("B-3\n"));
        QVERIFY(desk.grpHolders->isVisibleTo(&desk));
        QCOMPARE(desk.lstHolders->count(), 2);
        QCOMPARE(desk.focusWidget(), desk.lstHolders);
        keys(desk, QStringLiteral("~"));
        QCOMPARE(desk.focusWidget(), desk.txtCode);

        // Ben's copy, ten days late: 5.00 suggested, 2.5 typed instead.
        keys(desk, QStringLiteral("B-3\nv\n"));
        QCOMPARE(desk.txtFine->text(), QStringLiteral("5.00"));
        keys(desk, QStringLiteral("2.5\n"));
        QVERIFY2(lastLine(desk).contains(QStringLiteral("from Ben: 10 days late, fine 2.50")),
                 qPrintable(lastLine(desk)));
        QVERIFY(library.loans().contains(QStringLiteral("B-3:S-2:1:2.5:2026-12-02")));

        // One copy left out: no question; Esc leaves it out.
        const QStringList before = library.loans();
        keys(desk, QStringLiteral("B-3\n~"));
        QCOMPARE(lastLine(desk), QStringLiteral("B-3 \"Gamma\" stays out."));
        QCOMPARE(library.loans(), before);
    }

    // Beta's only copy is out to Ben: Ana reserves it; Ben's return keeps it for her, Ben
    // cannot take it again, and Ana borrows it, which ends her reservation.
    void aReservationAtTheDesk()
    {
        Library library;
        MessageScript messages;
        FRM_CIRCULATION_DESK desk;
        desk.show();
        desk.setFocus();
        messages.answer(ui::Answer::Yes);
        keys(desk, QStringLiteral("S-1\nB-2\n"));
        QCOMPARE(messages.texts().value(0),
                 QStringLiteral("All copies of 'Beta' are out. Reserve it for Ana?"));
        QCOMPARE(messages.shown().value(0).buttons, ui::Buttons::YesNo); // Enter is Yes
        QCOMPARE(lastLine(desk), QStringLiteral("Reserved B-2 \"Beta\" for Ana."));
        QCOMPARE(desk.lblReservations->text(),
                 QStringLiteral("Reservations: B-2 \"Beta\", place 1 in the queue"));
        QCOMPARE(desk.focusWidget(), desk.txtCode);

        const QString keep = QStringLiteral("Keep this copy for Ana (S-1) \u2014 reserved since ") +
                             DisplayFormat::shortDate(Today);
        keys(desk, QStringLiteral("~B-2\n\n"));
        QCOMPARE(lastLine(desk), keep);
        QCOMPARE(messages.texts().last(), keep);

        messages.answer(ui::Answer::No);
        keys(desk, QStringLiteral("S-2\nB-2\n"));
        QVERIFY2(desk.lstLog->item(desk.lstLog->count() - 1)
                     ->text()
                     .startsWith(QStringLiteral("Not lent: 'Beta' is kept for Ana until ")),
                 qPrintable(lastLine(desk)));
        keys(desk, QStringLiteral("~S-1\nB-2\n"));
        QVERIFY2(lastLine(desk).startsWith(QStringLiteral("Lent B-2 \"Beta\" to Ana")),
                 qPrintable(lastLine(desk)));
        QVERIFY(desk.lblReservations->text().isEmpty());
        QVERIFY(!messages.unexpected());
    }

    // The return editor says whom a returned copy is kept for, after its own confirmation.
    void theReturnEditorSaysWhomTheCopyIsKeptFor()
    {
        Library library;
        QCOMPARE(Reservations::reserve(db_connection, QStringLiteral("B-2"), QStringLiteral("S-1"),
                                       Clock::now()),
                 Reservations::Outcome::Done);
        MessageScript messages;
        frm_barrowed_ret editor;
        editor.IDENTIFIER = library.overdue;
        editor.Form_Load();
        editor.Command1->click();
        QCOMPARE(
            messages.texts(),
            (QStringList{QStringLiteral("Book has been successfully returned."),
                         QStringLiteral("Keep this copy for Ana (S-1) \u2014 reserved since ") +
                             DisplayFormat::shortDate(Today)}));
    }

    // The return editor starts its fine at the one the rules suggest, and follows the return
    // date until the librarian types one.
    void theReturnEditorSuggestsTheFine()
    {
        Library library;
        const qint64 ben =
            db_connection
                .scalar(QStringLiteral("SELECT Sort FROM tblBarrowed WHERE StudentID = "
                                       "'S-2'"))
                .toLongLong();
        frm_barrowed_ret editor;
        editor.IDENTIFIER = ben;
        editor.Form_Load();
        QCOMPARE(editor.Text6->text(), QStringLiteral("7"));
        QCOMPARE(editor.Text7->text(), QStringLiteral("3.50"));
        editor.DTPicker1->setDate(Today.addDays(3));
        QCOMPARE(editor.Text7->text(), QStringLiteral("5.00"));
        QTest::keyClicks(editor.Text7, QStringLiteral("9"));
        editor.DTPicker1->setDate(Today);
        QCOMPARE(editor.Text7->text(), QStringLiteral("5.009"));
    }
};
SHELVANE_TEST(CirculationDeskTest)

#include "test_circulation_desk.moc"
