/*
 * Drives the shell against a library file that another connection holds inside an exclusive
 * transaction, or that has been damaged. Each path must end in a reported error with nothing
 * changed. WriteLock opens its own connection and takes the lock only when asked, so each test
 * chooses which step runs while the file is locked. Each test builds a ShellFixture and swaps in a
 * modal driver and a MessageScript that answer dialogs and collect messages. It then checks the
 * messages, the visible windows and the rows left in the file.
 */
#include "ShellFixture.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "data/engine/Connection.h"
#include "data/schema/Schema.h"
#include "shell/FRM_LOCK.h"
#include "shell/FRM_LOGIN.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/Clock.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// What another desk does while it writes: a second connection inside BEGIN EXCLUSIVE,
// which keeps every other connection from reading or writing the file.
class WriteLock {
public:
    // Only stores the path; nothing is opened until hold, so the lock starts at the exact step a
    // test picks.
    explicit WriteLock(const QString& path)
        : m_path(path)
    {}
    void hold()
    {
        // Opens with the test database password, and the exclusive transaction stays open until
        // release.
        m_other.open(m_path, TestDatabase::password());
        m_other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    // Closing the second connection ends its open transaction, which frees the file for the
    // shell's own connection.
    void release() { m_other.close(); }

private:
    QString m_path;
    Connection m_other;
};

// A small library: one of each list entry, two books, a borrower, a loan due today and a
// returned one.
void fillLibrary(TestDatabase& db)
{
    db.addLists();
    db.addBook(QStringLiteral("B-1"), QStringLiteral("Alpha"), 1, 2);
    db.addBook(QStringLiteral("B-2"), QStringLiteral("Beta"), 1, 1);
    db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
    // These book and borrower IDs are the ones the lend dialog is given in
    // everyEntryPointWhileLocked.
    db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2026-12-05"),
               QStringLiteral("2026-12-12"));
    db.addLoan(QStringLiteral("B-2"), QStringLiteral("S-1"), QStringLiteral("2026-11-01"),
               QStringLiteral("2026-11-08"), true);
}

bool mentionsTheLock(const MessageScript& shown)
{
    // Joins every shown text, so the lock message counts whether it sits inside a longer error
    // text or in a later message.
    return shown.texts().join(QLatin1Char('\n')).contains(QLatin1String("database is locked"));
}

} // namespace

class LockedFileTest : public QObject {
    Q_OBJECT
private slots:
    // A short busy timeout makes each query on a locked file give up almost at once, so locked
    // steps fail instead of stalling the test.
    void initTestCase() { Connection::setBusyTimeout(50); }
    // Puts back the longer timeout once this class is done.
    void cleanupTestCase() { Connection::setBusyTimeout(5000); }
    // Pins the clock, so log-in times and the loan due today are the same on every run.
    void init() { Clock::set(QDateTime(QDate(2026, 12, 12), QTime(9, 0))); }
    void cleanup()
    {
        // Restores the real clock and default modal handling for the next test.
        Clock::set(std::nullopt);
        ui::setModalDriver({});
    }

    void startUpEndsWithAMessage_data()
    {
        // damage names what is done to the file before start-up; every row expects exactly one
        // critical message.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("says"); // part of the message; empty: any
        QTest::newRow("another desk holds the file")
            << QStringLiteral("lock") << QStringLiteral("database is locked");
        QTest::newRow("no account table")
            << QStringLiteral("drop") << QStringLiteral("tblLibrarian");
        QTest::newRow("empty file")
            << QStringLiteral("empty") << QStringLiteral("is not a library file");
        // A scribbled page can fail in more than one way, so any text is accepted.
        QTest::newRow("damaged account page") << QStringLiteral("page") << QString();
        QTest::newRow("file of a newer program")
            << QStringLiteral("newer") << QStringLiteral("Install the newer program to open it.");
    }
    void startUpEndsWithAMessage()
    {
        QFETCH(QString, damage);
        QFETCH(QString, says);
        ShellFixture fixture;
        // Built for every row but held only in the lock row.
        WriteLock lock(fixture.db.path());
        // Schema damage goes through the fixture's still-open connection, before the file itself
        // is touched.
        if (damage == QLatin1String("drop"))
            db_connection.execute(QStringLiteral("DROP TABLE tblLibrarian"));
        // Stores a schema version one above the one this build knows.
        if (damage == QLatin1String("newer"))
            db_connection.execute(
                QStringLiteral("PRAGMA user_version = %1").arg(Schema::Version + 1));
        // Page size and the account table's root page are read now, while the file is still
        // readable, to find where the page row writes.
        const qint64 pageSize =
            db_connection.scalar(QStringLiteral("PRAGMA page_size")).toLongLong();
        const qint64 accountsPage =
            db_connection
                .scalar(QStringLiteral(
                    "SELECT rootpage FROM sqlite_master WHERE name = 'tblLibrarian'"))
                .toLongLong();
        // The connection must be closed before the file is rewritten on disk, and so that startUp
        // opens the file afresh.
        db_connection.close();
        QFile file(fixture.db.path());
        if (damage == QLatin1String("empty")) {
            // Truncate leaves a zero-byte file.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        } else if (damage == QLatin1String("page")) {
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Pages are numbered from 1, so the root page starts at (page - 1) * pageSize; with
            // page 3 and 4096-byte pages the write lands at byte 8232.
            QVERIFY(file.seek((accountsPage - 1) * pageSize + 40));
            file.write(QByteArray(64, '\x5a'));
        }
        file.close();
        // Taken last, so the reads above still see the file.
        if (damage == QLatin1String("lock"))
            lock.hold();

        MessageScript shown;
        bool loginShown = false;
        // Any modal dialog, which here would be the log-in, sets the flag; startUp must fail
        // before asking anyone to log in.
        ui::setModalDriver([&](QDialog&) { loginShown = true; });
        MAIN_CONTAINER window(fixture.db.path());
        QVERIFY(!window.startUp());
        QVERIFY(!loginShown);
        // Exactly one message: a critical one that carries an error number and the row's text. An
        // empty says matches any text.
        QCOMPARE(shown.shown().size(), 1);
        QCOMPARE(shown.shown().first().icon, ui::Icon::Critical);
        QVERIFY(shown.texts().first().contains(QLatin1String("Error Number: ")));
        QVERIFY2(shown.texts().first().contains(says), qPrintable(shown.texts().first()));
        // The main window never appears.
        QVERIFY(!window.isVisible());
    }

    void logInWhileLockedCostsNoAttempt()
    {
        ShellFixture fixture;
        WriteLock lock(fixture.db.path());
        // The log-in dialog is driven on its own, without a main window.
        FRM_LOGIN login;
        login.show();
        MessageScript shown;
        login.Text1->setText(QStringLiteral("pexil"));
        login.Text2->setText(QStringLiteral("pexil"));
        // Locked only for the click, so the failure comes from the credential check itself.
        lock.hold();
        QTest::mouseClick(login.Command2, Qt::LeftButton);
        lock.release();
        QVERIFY(mentionsTheLock(shown));
        QVERIFY(login.isVisible());
        // The counter still reads 3, so a failure caused by the lock uses up none of the three
        // tries and doesn't end the application.
        QCOMPARE(login.Label7->text(), QStringLiteral("3"));
        QVERIFY(!terminate_app);
        shown.clear();
        QTest::mouseClick(login.Command2, Qt::LeftButton); // the lock is gone: the log-in goes on
        QVERIFY(shown.shown().isEmpty());
        QVERIFY(!login.isVisible());
        // Exactly one log row, written by the second, unlocked attempt.
        QCOMPARE(fixture.logRows(), 1);
    }

    // Each command of a logged-in window while another desk holds the file: the failure is
    // reported, nothing changes, and the window works on once the lock is gone.
    void everyEntryPointWhileLocked_data()
    {
        // Each row names a Command, an optional button on the screen it opens, and the step during
        // which the lock is held.
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("button"); // pressed on the opened screen; empty: none
        QTest::addColumn<QString>(
            "when"); // "open": locked while the command runs, "save": while
                     // the dialog it opened saves, "press": while the button acts
        const struct {
            const char* name;
            Command command;
            const char* button;
            const char* when;
        } rows[] = {
            {"open borrowers", Command::Borrowers, "", "open"},
            {"open books", Command::BookRecords, "", "open"},
            {"open borrowed books", Command::BorrowedBooks, "", "open"},
            {"open due books", Command::DueBooks, "", "open"},
            {"open returned books", Command::ReturnedBooks, "", "open"},
            {"open librarians", Command::Librarian, "", "open"},
            {"open levels", Command::Level, "", "open"},
            {"open courses", Command::Course, "", "open"},
            {"open categories", Command::Category, "", "open"},
            {"open library setup", Command::LibrarySetup, "", "open"},
            {"clear the log-in history", Command::LoginHistory, "", "open"},
            {"quick inventory report", Command::QuickInventoryReport, "", "open"},
            {"borrower report", Command::BarrowerReport, "", "open"},
            {"fines report", Command::FinesReport, "", "open"},
            {"book report", Command::BookReport, "", "open"},
            {"borrowed report", Command::BarrowedReport, "", "open"},
            {"due report", Command::DueReport, "", "open"},
            {"returned report", Command::ReturnedReport, "", "open"},
            {"save a book", Command::BookRecords, "Command2", "save"},
            {"save a borrower", Command::Borrowers, "Command2", "save"},
            {"save a librarian", Command::Librarian, "Command2", "save"},
            {"save a category", Command::Category, "Command2", "save"},
            {"save a course", Command::Course, "Command2", "save"},
            {"save a level", Command::Level, "Command2", "save"},
            {"save the library setup", Command::LibrarySetup, "", "save"},
            {"lend a book", Command::BorrowedBooks, "Command1", "save"},
            {"return a book", Command::BorrowedBooks, "Command2", "save"},
            {"remove a loan", Command::BorrowedBooks, "Command6", "press"},
            {"remove a due loan", Command::DueBooks, "Command6", "press"},
            {"delete a returned loan", Command::ReturnedBooks, "Command6", "press"},
            {"delete a book", Command::BookRecords, "Command6", "press"},
            {"delete a borrower", Command::Borrowers, "Command6", "press"},
            {"delete a category", Command::Category, "Command4", "press"},
            {"reload books", Command::BookRecords, "Command7", "press"},
        };
        // The Command goes into the data column as an int and is cast back in the test.
        for (const auto& row : rows)
            QTest::newRow(row.name) << int(row.command) << QString::fromLatin1(row.button)
                                    << QString::fromLatin1(row.when);
    }
    void everyEntryPointWhileLocked()
    {
        QFETCH(int, command);
        QFETCH(QString, button);
        QFETCH(QString, when);
        ShellFixture fixture;
        // The library rows give the lend, return, remove and delete buttons something to act on.
        fillLibrary(fixture.db);
        WriteLock lock(fixture.db.path());
        answerLogIn(QStringLiteral("pexil"), QStringLiteral("pexil"));
        MAIN_CONTAINER window(fixture.db.path());
        registerScreens(window);
        QVERIFY(window.startUp());
        window.show();
        // A snapshot of every row, compared after the locked step to show that nothing was
        // written.
        const QStringList before = fixture.everyRow();

        MessageScript shown;
        // Three Yes answers are queued, so any confirmation question lets the command go on to its
        // locked write.
        for (int i = 0; i < 3; ++i)
            shown.answer(ui::Answer::Yes);
        // Every modal dialog the command opens passes through here.
        ui::setModalDriver([&](QDialog& dialog) {
            const QString name = dialog.objectName();
            auto* save = dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
            // In save rows, editor dialogs with a Command1 button are filled and saved under the
            // lock. Editor dialogs are those whose names start with frm_, plus the library setup.
            if (when == QLatin1String("save") && save &&
                (name.startsWith(QLatin1String("frm_")) ||
                 name == QLatin1String("FRM_LIBRARY_SETUP"))) {
                // The lend dialog gets the book and borrower that fillLibrary added.
                if (name == QLatin1String("frm_barrowed_ae")) {
                    dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))
                        ->setText(QStringLiteral("B-1"));
                    dialog.findChild<QLineEdit*>(QStringLiteral("Text3"))
                        ->setText(QStringLiteral("S-1"));
                }
                // Every other empty, editable box gets a value, so none is blank when save is
                // pressed.
                for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
                    if (box->text().isEmpty() && !box->isReadOnly())
                        box->setText(
                            QStringLiteral("1")); // a value every box of these editors takes
                // Held only around the click, so the dialog read the file unlocked and only the
                // save meets the lock.
                lock.hold();
                QTest::mouseClick(save, Qt::LeftButton);
                lock.release();
            } else if (name == QLatin1String("FRM_LOGIN_HISTORY")) {
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Command2")),
                                  Qt::LeftButton);
            } else if (save && when == QLatin1String("open")) {
                QTest::mouseClick(save, Qt::LeftButton); // a report's options: print
            }
        });
        const auto action = static_cast<Command>(command);
        // For open rows the lock is already held when the command starts.
        if (when == QLatin1String("open"))
            lock.hold();
        if (button.isEmpty()) {
            window.run(action);
        } else {
            // Button rows open the screen first, unlocked, then look up the named button on it.
            QWidget* screen = window.openScreen(action);
            QVERIFY(screen);
            auto* press = screen->findChild<QAbstractButton*>(button);
            QVERIFY(press);
            // Press rows take the lock only now, after the screen has read the file.
            if (when == QLatin1String("press"))
                lock.hold();
            QTest::mouseClick(press, Qt::LeftButton);
        }
        // Released before the checks, so the fixture can read the file.
        lock.release();
        QVERIFY2(mentionsTheLock(shown), qPrintable(shown.texts().join(QLatin1Char('\n'))));
        for (const MessageScript::Shown& m : shown.shown())
            QVERIFY2(m.icon != ui::Icon::Information, qPrintable(m.text)); // no success reported
        // The file holds exactly the rows it had before the command.
        QCOMPARE(fixture.everyRow(), before);

        // Alive: the screens open and read the file again.
        window.mdiArea()->closeAllSubWindows();
        shown.clear();
        // Both screens open with no message, so the failure left the window usable.
        QVERIFY(window.openScreen(Command::BookRecords));
        QVERIFY(window.openScreen(Command::BorrowedBooks));
        QVERIFY(shown.shown().isEmpty());
        terminate_app = true; // no log-out message to answer
    }

    void logOutAndLockScreenWhileLocked()
    {
        ShellFixture fixture;
        WriteLock lock(fixture.db.path());
        answerLogIn(QStringLiteral("pexil"), QStringLiteral("pexil"));
        MAIN_CONTAINER window(fixture.db.path());
        registerScreens(window);
        QVERIFY(window.startUp());
        window.show();
        MessageScript shown;
        // The lock stays held through locking the screen and closing the window.
        lock.hold();
        // The lock screen is unlocked by typing the password and pressing Return.
        ui::setModalDriver([](QDialog& dialog) {
            auto* screen = qobject_cast<FRM_LOCK*>(&dialog);
            QVERIFY(screen);
            QTest::keyClicks(screen->Text1, QStringLiteral("pexil"));
            QTest::keyClick(screen->Text1, Qt::Key_Return);
        });
        window.run(Command::LockApplication);
        // Unlocking shows no message, even with the file locked.
        QVERIFY(shown.shown().isEmpty());
        // Closing still succeeds under the lock.
        QVERIFY(window.close());
        lock.release();
        // After release, the only message collected is the log-out notice.
        QCOMPARE(shown.texts(), QStringList{QStringLiteral("pexil has been sucessfully log-out.")});
        // Reopens the fixture's connection to read the log table.
        db_connection.open(fixture.db.path(), TestDatabase::password());
        // One log row is still left with no log-out time.
        QCOMPARE(
            db_connection
                .scalar(QStringLiteral("SELECT count(*) FROM tblUsersLog WHERE [Log-out] IS NULL"))
                .toInt(),
            1);
    }
};
SHELVANE_TEST(LockedFileTest)

#include "test_locked_file.moc"
