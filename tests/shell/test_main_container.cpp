/*
 * Drives the main library window with Qt Test through start-up, log-in, log-out, its menus,
 * toolbar, keyboard shortcuts and MDI sub windows. Most tests build a ShellFixture, often close
 * the shared db_connection so that startUp must open it again, capture message boxes with a
 * MessageScript, and answer dialogs through ui::setModalDriver before calling startUp on a
 * MAIN_CONTAINER. Commands are given counting factories through setScreen or counting handlers
 * through setHandler, so each test can check which command ran without opening real screens. The
 * globals db_connection, terminate_app, institution and the Clock override are shared by all
 * tests, so their order of setting and clearing matters.
 */
#include "FileContents.h"
#include "ScreenMessages.h"
#include "ShellFixture.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "data/location/Settings.h"
#include "data/location/SingleInstance.h"
#include "data/recordset/RecordSet.h"
#include "shell/FRM_LOGIN.h"
#include "shell/MAIN_CONTAINER.h"
#include "shell/MainStatusBar.h"
#include "shell/MainToolbar.h"
#include "ui/Clock.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using ScreenMessages::adminOnly;

// Each private slot is a Qt Test case; a slot with the _data suffix feeds rows to the slot of the
// same name.
class MainContainerTest : public QObject {
    Q_OBJECT
private slots:
    // Pins the clock before every case, so the log-in time, the status bar clock and the log-out
    // title can be compared with fixed values.
    void init() { Clock::set(QDateTime(QDate(2026, 12, 12), QTime(9, 15, 30))); }
    // Passing nullopt clears the override, so the pinned time does not outlive the test.
    void cleanup() { Clock::set(std::nullopt); }

    // Each row breaks one thing needed to open the database and lists fragments that the single
    // error message must contain.
    void databaseThatWillNotOpenEndsTheProgram_data()
    {
        QTest::addColumn<bool>("missing"); // the database file is not there
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("settings");  // null: the fixture's; "<none>": no file
        QTest::addColumn<QStringList>("expected"); // <db> and <ini> stand for the paths
        // Shared by the three settings rows: each expected message names the settings file and the
        // key, then gives its own reason.
        const QStringList settingsProblem{QStringLiteral("The settings file <ini> "),
                                          QStringLiteral("database/password")};
        // The password comes from the environment variable and is wrong; a null settings value
        // keeps the fixture's settings file untouched.
        QTest::newRow("wrong password")
            << false << QByteArray("wrong") << QByteArray()
            << QStringList{QStringLiteral("not a database"), QStringLiteral("Error Number: ")};
        // The password is right, but the path points into a folder that does not exist, so the
        // message must name that path.
        QTest::newRow("missing file")
            << true << TestDatabase::password().toUtf8() << QByteArray()
            << QStringList{QStringLiteral("There is no database file at <db>."),
                           QStringLiteral("Error Number: ")};
        // An empty variable leaves the environment alone, so the password can only come from the
        // settings file, which this row deletes.
        QTest::newRow("no settings file")
            << false << QByteArray() << QByteArray("<none>")
            << settingsProblem + QStringList{QStringLiteral("is missing")};
        // QByteArray("") is empty but not null, so it takes the writing branch and leaves a
        // zero-length file, unlike the null default.
        QTest::newRow("empty settings file")
            << false << QByteArray() << QByteArray("")
            << settingsProblem + QStringList{QStringLiteral("is empty")};
        QTest::newRow("empty key")
            << false << QByteArray() << QByteArray("[database]\npassword=\n")
            << settingsProblem + QStringList{QStringLiteral("has no value for the key")};
    }
    void databaseThatWillNotOpenEndsTheProgram()
    {
        QFETCH(bool, missing);
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, expected);
        ShellFixture fixture;
        // Closed here so that startUp has to open the database itself; the end of the test checks
        // that it stays closed after the failure.
        db_connection.close();
        QString path = fixture.db.path();
        if (missing)
            path = fixture.db.folder() + QStringLiteral("/gone/MasterFile.mdb");
        // The settings path is derived from the path being opened, so in the missing-file row it
        // lies inside the folder that does not exist.
        const QString ini = Settings::settingsPath(path);
        if (settings == "<none>") {
            // QFile::remove returns false when there is nothing to remove, so this also checks
            // that the fixture wrote a settings file.
            QVERIFY(QFile::remove(ini));
        } else if (!settings.isNull()) {
            QFile file(ini);
            // Truncate makes sure the row's content fully replaces the fixture's longer file
            // instead of overwriting only its start.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(settings);
        }
        if (!variable.isEmpty())
            qputenv("OSTREL_DB_PASSWORD", variable);
        // The digest is taken before start-up, so the last check can show that the failed opening
        // left the database file byte for byte unchanged.
        const QByteArray before = fileDigest(fixture.db.path());
        MessageScript shown;
        bool loginShown = false;
        // Any dialog sets the flag; a database that cannot be opened must end the program before
        // the log-in form is offered.
        ui::setModalDriver([&](QDialog&) { loginShown = true; });
        {
            // The inner scope destroys the window before the checks, so anything its destructor
            // does has already happened when they run.
            MAIN_CONTAINER window(path);
            QVERIFY(!window.startUp());
        }
        // Removed before the checks, so a failing check cannot leave the password in the
        // environment for later tests.
        qunsetenv("OSTREL_DB_PASSWORD");
        QCOMPARE(shown.shown().size(), 1);
        QCOMPARE(shown.shown().first().icon, ui::Icon::Critical);
        // The part is taken by value so the placeholder substitution does not change the expected
        // list of the next row.
        for (QString part : expected) {
            part.replace(QLatin1String("<db>"), path).replace(QLatin1String("<ini>"), ini);
            QVERIFY2(shown.texts().first().contains(part), qPrintable(shown.texts().first()));
        }
        QVERIFY(!loginShown);
        QVERIFY(!db_connection.isOpen());
        // The failed opening must not create the folder of the missing path as a side effect.
        QVERIFY(!QFile::exists(fixture.db.folder() + QStringLiteral("/gone")));
        QCOMPARE(fileDigest(fixture.db.path()), before);
    }

    // A server the settings name that cannot be reached: its own message, and no log-in.
    void unreachableServerShowsItsMessage()
    {
        ShellFixture fixture;
        db_connection.close();
        // The settings name a PostgreSQL server on port 1 of the local machine; the connect
        // timeout bounds the wait if the connection hangs rather than being refused.
        writeSettings(fixture.db.folder(), TestDatabase::password(),
                      QStringLiteral("postgresql://desk@127.0.0.1:1/library?connect_timeout=5"));
        MessageScript shown;
        MAIN_CONTAINER window(fixture.db.path());
        QVERIFY(!window.startUp());
        QCOMPARE(shown.texts().size(), 1);
        // The message must name the host and say that the connection was refused, not just report
        // a generic database failure.
        QVERIFY2(shown.texts().first().contains(QLatin1String("127.0.0.1")) &&
                     shown.texts().first().contains(QLatin1String("refused")),
                 qPrintable(shown.texts().first()));
        QCOMPARE(shown.shown().first().icon, ui::Icon::Critical);
        QVERIFY(!db_connection.isOpen());
    }

    void secondCopyIsRefused()
    {
        ShellFixture fixture;
        db_connection.close();
        // The instance lock for this database is taken before the window starts, so the window's
        // start-up finds it held.
        SingleInstance first(fixture.db.path());
        QVERIFY(first.tryAcquire());
        MessageScript shown;
        MAIN_CONTAINER window(fixture.db.path());
        QVERIFY(!window.startUp());
        QCOMPARE(shown.texts(),
                 QStringList{QStringLiteral("You already run the library system application.")});
        // A second copy is reported as information, not as an error, and still sets terminate_app.
        QCOMPARE(shown.shown().first().icon, ui::Icon::Information);
        QVERIFY(terminate_app);
        QVERIFY(!db_connection.isOpen());
        // The refused window must not have released or taken over the lock: a new attempt still
        // fails while the first holder lives.
        SingleInstance third(fixture.db.path());
        QVERIFY(!third.tryAcquire()); // the first copy still holds it
    }

    // A tool that holds the library is named, with its process, so the librarian knows what
    // to wait for.
    void aToolThatHoldsTheLibraryIsNamed()
    {
        ShellFixture fixture;
        db_connection.close();
        const QString program = QCoreApplication::applicationName();
        // The application name is changed only while the lock is taken, so the lock records the
        // other program's name; it is restored before the check, so a failure cannot leave it
        // changed.
        QCoreApplication::setApplicationName(QStringLiteral("ostrel-shelvane-admin"));
        SingleInstance tool(fixture.db.path());
        const bool held = tool.tryAcquire();
        QCoreApplication::setApplicationName(program);
        QVERIFY(held);
        MessageScript shown;
        MAIN_CONTAINER window(fixture.db.path());
        QVERIFY(!window.startUp());
        // The lock was taken in this same process, so the expected process number is the test's
        // own.
        QCOMPARE(shown.texts(),
                 QStringList{QStringLiteral("The library %1 is in use by ostrel-shelvane-admin "
                                            "(process %2). Start the program again when it has "
                                            "finished.")
                                 .arg(fixture.db.path())
                                 .arg(QCoreApplication::applicationPid())});
        QVERIFY(terminate_app);
    }

    void logInRunAndLogOut()
    {
        ShellFixture fixture;
        MessageScript shown;
        // The log-in form is answered with an administrator that the fixture's database accepts.
        answerLogIn(QStringLiteral("Pexil"), QStringLiteral("pexil"));
        MAIN_CONTAINER window(fixture.db.path());
        QVERIFY(window.startUp());
        // The title and the institution address are loaded from the database during start-up.
        QCOMPARE(window.windowTitle(), QStringLiteral("Ostrel Shelvane - Test School"));
        QCOMPARE(institution.InstitutionAddress, QStringLiteral("1 Test Road"));
        // Status bar panels are addressed by index: 2 holds the caption, 3 the user name, 6 the
        // pinned time and 13 the scroll-lock indicator.
        QCOMPARE(window.StatusBar1()->panel(3)->text(), QStringLiteral("Pexil"));
        QVERIFY(window.StatusBar1()->panel(6)->text().contains(QLatin1String("09:15:30")));
        QCOMPARE(window.StatusBar1()->panel(2)->text(), QStringLiteral("User Name:"));
        QCOMPARE(window.StatusBar1()->panel(13)->text(), QStringLiteral("SCRL"));

        // The clock is moved on before closing, so the log-in and log-out columns of the log row
        // hold different times and cannot be confused.
        Clock::set(QDateTime(QDate(2026, 12, 12), QTime(11, 0, 5)));
        window.show();
        // Closing logs out: the connection is closed and a single information box reports the
        // log-out, with the new time in its title.
        QVERIFY(window.close());
        QVERIFY(!db_connection.isOpen());
        QCOMPARE(shown.shown().size(), 1);
        QCOMPARE(shown.texts().first(), QStringLiteral("Pexil has been sucessfully log-out."));
        QCOMPARE(shown.shown().first().icon, ui::Icon::Information);
        QVERIFY(shown.shown().first().title.startsWith(QLatin1String("Log-out Time: ")));
        QVERIFY(shown.shown().first().title.contains(QLatin1String("11:00:05")));

        // Reopened only to read the log table, since closing the window closed the connection.
        db_connection.open(fixture.db.path(), TestDatabase::password());
        RecordSet row(db_connection, QStringLiteral("SELECT * FROM tblUsersLog"));
        // One session writes exactly one row, which the log-out completes instead of adding a
        // second.
        QCOMPARE(row.recordCount(), 1);
        QCOMPARE(row.value(QStringLiteral("Log-in")).toDateTime(),
                 QDateTime(QDate(2026, 12, 12), QTime(9, 15, 30)));
        QCOMPARE(row.value(QStringLiteral("Log-out")).toDateTime(),
                 QDateTime(QDate(2026, 12, 12), QTime(11, 0, 5)));
    }

    // Each row changes the database between log-in and log-out and gives how many completed log
    // rows must remain.
    void logOutFindsItsRow_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("completedRows");
        // The librarian's own ID changes while logged in; the log-out must still find and complete
        // the session's row.
        QTest::newRow("own ID changed")
            << QStringLiteral(
                   "UPDATE tblLibrarian SET LibrarianID = 'ADM-9' WHERE LibrarianID = 'ADM-1'")
            << 1;
        // The whole history is deleted; there is no row to complete, yet the log-out must still
        // report success.
        QTest::newRow("history cleared") << QStringLiteral("DELETE FROM tblUsersLog") << 0;
    }
    void logOutFindsItsRow()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, completedRows);
        ShellFixture fixture;
        MessageScript shown;
        answerLogIn(QStringLiteral("pexil"), QStringLiteral("pexil"));
        MAIN_CONTAINER window(fixture.db.path());
        QVERIFY(window.startUp());
        // Runs on the window's own open connection, as another screen would while the session is
        // active.
        db_connection.execute(meanwhile);
        // Called directly instead of closing the window, so the connection stays open for the
        // count query below.
        window.record_logout();
        QCOMPARE(shown.texts(), QStringList{QStringLiteral("pexil has been sucessfully log-out.")});
        QCOMPARE(db_connection
                     .scalar(QStringLiteral(
                         "SELECT count(*) FROM tblUsersLog WHERE [Log-out] IS NOT NULL"))
                     .toInt(),
                 completedRows);
        // The fixture's own count must agree, so no row was added by the log-out.
        QCOMPARE(fixture.logRows(), completedRows);
    }

    // However the log-in ends without a librarian, the program ends at once: it must not
    // wait for a window manager to activate the main window.
    void failedLogInEndsTheProgramWithoutActivation_data()
    {
        // Each attempt is a user and a password joined by a slash; an empty list means the form is
        // cancelled.
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<int>("messages");
        QTest::newRow("cancel") << QStringList{} << 0;
        // Four rejected attempts end the log-in, each with its own message, hence four messages.
        QTest::newRow("four failures")
            << QStringList{QStringLiteral("x/y"), QStringLiteral("pexil/no"), QStringLiteral("x/y"),
                           QStringLiteral("maria/secret9")}
            << 4;
    }
    void failedLogInEndsTheProgramWithoutActivation()
    {
        QFETCH(QStringList, attempts);
        QFETCH(int, messages);
        ShellFixture fixture;
        MessageScript shown;
        // Drives the log-in form: with no attempts it clicks Command1, otherwise it types each
        // pair and clicks Command2; either way the form must be hidden afterwards.
        ui::setModalDriver([&](QDialog& dialog) {
            auto* login = qobject_cast<FRM_LOGIN*>(&dialog);
            QVERIFY(login);
            if (attempts.isEmpty())
                QTest::mouseClick(login->Command1, Qt::LeftButton);
            for (const QString& attempt : attempts) {
                // section(…, 0, 0) takes the text before the first slash and section(…, 1)
                // everything after it, so a password may itself contain slashes.
                login->Text1->setText(attempt.section(QLatin1Char('/'), 0, 0));
                login->Text2->setText(attempt.section(QLatin1Char('/'), 1));
                QTest::mouseClick(login->Command2, Qt::LeftButton);
            }
            QVERIFY(!login->isVisible());
        });
        MAIN_CONTAINER window(fixture.db.path());
        int opened = 0;
        // Counts calls to the screen factory, so the test can show that no command opens anything
        // after a failed log-in.
        window.setScreen(Command::BookRecords, [&] {
            ++opened;
            return new QWidget;
        });
        QVERIFY(!window.startUp());
        QVERIFY(terminate_app);
        // The window was never shown, so the program can end without waiting for it to be
        // activated.
        QVERIFY(!window.isVisible());
        QCOMPARE(int(shown.shown().size()), messages);
        // Both the direct call and the menu action must do nothing once start-up has failed;
        // neither calls the factory nor writes a log row.
        window.run(Command::BookRecords);
        window.action(Command::BookRecords)->trigger();
        QCOMPARE(opened, 0);
        QCOMPARE(fixture.logRows(), 0);
    }

    void administratorGuard_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("admin");
        QTest::newRow("administrator")
            << QStringLiteral("pexil") << QStringLiteral("pexil") << true;
        QTest::newRow("librarian") << QStringLiteral("maria") << QStringLiteral("Secret9") << false;
    }
    void administratorGuard()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, admin);
        ShellFixture fixture;
        answerLogIn(user, password);
        MAIN_CONTAINER window(fixture.db.path());
        int librarianOpened = 0, historyOpened = 0, setupOpened = 0;
        // Counting factories and handlers are installed before startUp, so every way of reaching a
        // command uses them.
        window.setScreen(Command::Librarian, [&] {
            ++librarianOpened;
            return new QWidget;
        });
        window.setHandler(Command::LoginHistory, [&] { ++historyOpened; });
        window.setHandler(Command::LibrarySetup, [&] { ++setupOpened; });
        QVERIFY(window.startUp());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Created after start-up, so only the messages caused by the commands below are captured.
        MessageScript shown;

        window.action(Command::Librarian)->trigger(); // menu
        // Closing the sub windows between attempts makes each attempt call the factory again
        // instead of bringing back the screen already open.
        window.mdiArea()->closeAllSubWindows();
        QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier); // Ctrl+I
        window.mdiArea()->closeAllSubWindows();
        QTest::mouseClick(window.Toolbar1()->button(5), Qt::LeftButton); // Librarian button
        window.mdiArea()->closeAllSubWindows();
        QTest::mouseClick(window.Toolbar1()->button(6), Qt::LeftButton);  // Log-in History
        QTest::mouseClick(window.Toolbar1()->button(11), Qt::LeftButton); // Library Setup

        QCOMPARE(librarianOpened, admin ? 3 : 0);
        QCOMPARE(historyOpened, admin ? 1 : 0);
        // Library Setup is not guarded: it runs once for both kinds of user.
        QCOMPARE(setupOpened, 1);
        // A librarian gets one warning per refused command: three Librarian attempts and Log-in
        // History make four.
        QCOMPARE(shown.texts(), admin ? QStringList{} : QStringList(4, adminOnly));
        for (const MessageScript::Shown& m : shown.shown())
            QCOMPARE(m.icon, ui::Icon::Warning);
        terminate_app = true; // no log-out message to answer
    }

    // Every key of the menus and of the shortcut list works while the focus is in a box of
    // a child screen: the record counter of a grid screen, the search box of a lookup list.
    void menuKeysWorkFromEveryChildBox_data()
    {
        // Each row names the host screen holding the focus, the key as a combined int and the
        // command it must run.
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("command");
        const struct {
            Qt::Key key;
            Command command;
        } keys[] = {
            {Qt::Key_B, Command::Borrowers},
            {Qt::Key_R, Command::BookRecords},
            {Qt::Key_W, Command::BorrowedBooks},
            {Qt::Key_D, Command::DueBooks},
            {Qt::Key_O, Command::ReturnedBooks},
            {Qt::Key_I, Command::Librarian},
            {Qt::Key_V, Command::Level},
            {Qt::Key_U, Command::Course},
            {Qt::Key_C, Command::Category},
            {Qt::Key_S, Command::LibrarySetup},
            {Qt::Key_A, Command::About},
            {Qt::Key_H, Command::LoginHistory},
            {Qt::Key_K, Command::KeyboardShortcuts},
            {Qt::Key_L, Command::LockApplication},
            {Qt::Key_E, Command::Exit},
            {Qt::Key_F1, Command::BarrowerReport},
            {Qt::Key_F2, Command::FinesReport},
            {Qt::Key_F3, Command::BookReport},
            {Qt::Key_F4, Command::BarrowedReport},
            {Qt::Key_F5, Command::DueReport},
            {Qt::Key_F6, Command::ReturnedReport},
            {Qt::Key_F7, Command::QuickInventoryReport},
        };
        // Every key is tried from both hosts, so 22 keys make 44 rows.
        for (const QString& host : {QStringLiteral("grid screen"), QStringLiteral("lookup list")})
            for (const auto& k : keys) {
                // Relies on Qt::Key_F1 to Qt::Key_F7 being consecutive enum values; function keys
                // are sent without Ctrl.
                const bool function = k.key >= Qt::Key_F1 && k.key <= Qt::Key_F7;
                // toCombined packs key and modifiers into one int so they fit the int column;
                // fromCombined unpacks them in the test.
                const int key = (function ? QKeyCombination(k.key) : (Qt::ControlModifier | k.key))
                                    .toCombined();
                // Names a row after the host and the readable key sequence, such as "grid screen,
                // Ctrl+B".
                QTest::addRow("%s, %s", qPrintable(host), qPrintable(QKeySequence(key).toString()))
                    << host << key << int(k.command);
            }
    }
    void menuKeysWorkFromEveryChildBox()
    {
        QFETCH(QString, host);
        QFETCH(int, key);
        QFETCH(int, command);
        ShellFixture fixture;
        fixture.db.addCategory(QStringLiteral("Fiction"));
        answerLogIn(QStringLiteral("pexil"), QStringLiteral("pexil"));
        MAIN_CONTAINER window(fixture.db.path());
        // Real screens are registered first; the loop below then replaces all commands but the
        // host's and the arrangement ones with counting versions.
        registerScreens(window);
        QList<Command> ran;
        // Everything but the two hosts only counts; the hosts are real screens.
        const Command hostCommand =
            host == QLatin1String("grid screen") ? Command::BookRecords : Command::Category;
        // Walks the commands from Borrowers to ReturnedReport by value, so it depends on the order
        // of the Command enum.
        for (int c = int(Command::Borrowers); c <= int(Command::ReturnedReport); ++c) {
            const auto other = Command(c);
            if (other == hostCommand ||
                (other >= Command::TileHorizontally && other <= Command::ArrangeIcons))
                continue;
            // These nine commands open screens, so they get a factory that records the command;
            // the others get a handler that does the same.
            if (other == Command::Borrowers || other == Command::BookRecords ||
                other == Command::BorrowedBooks || other == Command::DueBooks ||
                other == Command::ReturnedBooks || other == Command::Librarian ||
                other == Command::Level || other == Command::Course || other == Command::Category)
                window.setScreen(other, [&ran, other] {
                    ran << other;
                    return new QWidget;
                });
            else
                window.setHandler(other, [&ran, other] { ran << other; });
        }
        QVERIFY(window.startUp());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The host is opened as a real screen, and its box is looked up by object name: txtcount
        // on the grid screen, Text1 on the lookup list.
        QWidget* screen = window.openScreen(hostCommand);
        QVERIFY(screen);
        QLineEdit* box = host == QLatin1String("grid screen")
                             ? screen->findChild<QLineEdit*>(QStringLiteral("txtcount"))
                             : screen->findChild<QLineEdit*>(QStringLiteral("Text1"));
        QVERIFY(box);
        box->setFocus();
        QVERIFY(box->hasFocus());
        // The box's text is kept so the test can show that the key press typed nothing into it.
        const QString typed = box->text();

        // The message capture and the dialog driver start after the host is open, so they see only
        // what the key press causes.
        MessageScript shown;
        bool locked = false;
        ui::setModalDriver(
            [&](QDialog& dialog) { locked = dialog.objectName() == QLatin1String("FRM_LOCK"); });
        const auto pressed = QKeyCombination::fromCombined(key);
        QTest::keyClick(box, pressed.key(), pressed.keyboardModifiers());
        const auto expected = Command(command);
        // Exit hides the main window, so nothing else is checked.
        if (expected == Command::Exit) {
            QVERIFY(!window.isVisible());
            return;
        }
        if (expected == Command::LockApplication)
            QVERIFY(locked);
        else if (expected == hostCommand)
            QCOMPARE(window.screen(hostCommand), screen);
        else
            QCOMPARE(ran, QList<Command>{expected});
        if (box && expected != Command::Librarian && expected != Command::LoginHistory)
            QCOMPARE(box->text(), typed); // the key went to the command, not into the box
        terminate_app = true;             // no log-out message to answer
    }

    void commandsWithNothingToOpenAreDisabled()
    {
        ShellFixture fixture;
        MAIN_CONTAINER window(fixture.db.path());
        // No start-up is needed: a command without a screen or handler is disabled in its menu
        // action, its toolbar button and its toolbar drop-down item.
        QVERIFY(!window.action(Command::BookRecords)->isEnabled());
        QVERIFY(!window.Toolbar1()->button(2)->isEnabled());
        QVERIFY(!window.Toolbar1()->menuItem(3, 1)->isEnabled());
        QVERIFY(!window.Toolbar1()->button(17)->isEnabled());
        // Locking is enabled even with nothing registered.
        QVERIFY(window.action(Command::LockApplication)->isEnabled());
        QVERIFY(window.Toolbar1()->button(15)->isEnabled());
        // Registering a screen enables its menu action and its toolbar item at once.
        window.setScreen(Command::BookRecords, [] { return new QWidget; });
        QVERIFY(window.action(Command::BookRecords)->isEnabled());
        QVERIFY(window.Toolbar1()->menuItem(3, 1)->isEnabled());
    }

    void screensOpenOnceAndComeBackRestored()
    {
        ShellFixture fixture;
        MAIN_CONTAINER window(fixture.db.path());
        int made = 0;
        window.setScreen(Command::BookRecords, [&] {
            ++made;
            auto* w = new QWidget;
            w->setWindowTitle(QStringLiteral("Book Records"));
            return w;
        });
        window.show();
        window.action(Command::BookRecords)->trigger();
        QMdiSubWindow* sub = window.mdiArea()->subWindowList().value(0);
        QVERIFY(sub);
        // Minimised so the test can show that opening the command again restores the screen
        // instead of making another.
        sub->showMinimized();
        // Button 3 is a menu-button popup; clicking its main part runs no command, only its
        // drop-down items do.
        QTest::mouseClick(window.Toolbar1()->button(3), Qt::LeftButton); // main part: nothing
        window.Toolbar1()->menuItem(3, 1)->trigger();                    // Books > Book Records
        // The factory ran once, there is still one sub window, and it is restored and active.
        QCOMPARE(made, 1);
        QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
        QVERIFY(!sub->isMinimized());
        QCOMPARE(window.mdiArea()->activeSubWindow(), sub);

        // aboutToShow is emitted by hand so the Windows menu builds its list of open windows
        // without being shown.
        window.windowsMenu()->aboutToShow();
        QStringList entries;
        for (QAction* a : window.windowsMenu()->actions())
            entries << a->text();
        QVERIFY(entries.contains(QStringLiteral("&1 Book Records")));
        terminate_app = true;
    }

    void toolbarDispatchesByPosition()
    {
        ShellFixture fixture;
        MAIN_CONTAINER window(fixture.db.path());
        QList<Command> ran;
        for (Command c : {Command::KeyboardShortcuts, Command::About, Command::DueReport,
                          Command::QuickInventoryReport})
            window.setHandler(c, [&ran, c] { ran << c; });
        QTest::mouseClick(window.Toolbar1()->button(17), Qt::LeftButton);
        // Clicks and direct calls by position reach the same dispatch; the separators at button 1
        // and at item 2 of button 13 run nothing, so only four commands are recorded, in the order
        // of the calls.
        window.Toolbar1_ButtonClick(18);
        window.Toolbar1_ButtonClick(1); // a separator: nothing
        window.Toolbar1()->menuItem(13, 8)->trigger();
        window.Toolbar1_ButtonMenuClick(13, 1);
        window.Toolbar1_ButtonMenuClick(13, 2); // a separator line: nothing
        QCOMPARE(ran, (QList<Command>{Command::KeyboardShortcuts, Command::About,
                                      Command::DueReport, Command::QuickInventoryReport}));
        QCOMPARE(window.Toolbar1()->button(17)->text(), QStringLiteral("About Ostrel Shelvane"));
        QCOMPARE(window.Toolbar1()->button(3)->popupMode(), QToolButton::MenuButtonPopup);
    }

    void windowsArrangeAndTheEmptyAreaPopsUpTheWindowsMenu()
    {
        ShellFixture fixture;
        MAIN_CONTAINER window(fixture.db.path());
        // A fixed size gives the MDI viewport a known area for the tiling checks.
        window.resize(1000, 700);
        window.show();
        for (Command c : {Command::Level, Command::Course})
            window.setScreen(c, [] { return new QWidget; });
        window.openScreen(Command::Level);
        window.openScreen(Command::Course);
        // Measured after the window is shown and both screens are open.
        const QRect area = window.mdiArea()->viewport()->rect();

        window.action(Command::TileHorizontally)->trigger();
        QList<QMdiSubWindow*> subs = window.mdiArea()->subWindowList();
        QCOMPARE(subs.size(), 2);
        for (QMdiSubWindow* sub : subs) {
            QCOMPARE(sub->width(), area.width());
            // One pixel of slack allows for odd heights: a viewport 601 high gives heights of 300
            // and 301.
            QVERIFY(qAbs(sub->height() - area.height() / 2) <= 1);
        }
        // One window at the top and one at half height make the y values add up to half the
        // height: 0 + 300 for a viewport 600 high.
        QCOMPARE(subs[0]->y() + subs[1]->y(), area.height() / 2); // one above the other

        window.action(Command::TileVertically)->trigger();
        for (QMdiSubWindow* sub : subs) {
            QCOMPARE(sub->height(), area.height());
            QVERIFY(qAbs(sub->width() - area.width() / 2) <= 1);
        }

        // A right click on an empty part of the MDI area pops up the Windows menu.
        QTest::mouseClick(window.mdiArea()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        // The popup may become visible only after events are processed, so QTRY_VERIFY polls
        // instead of checking once.
        QTRY_VERIFY(window.windowsMenu()->isVisible());
        window.windowsMenu()->hide();
        terminate_app = true;
    }

    void menusInOrder()
    {
        ShellFixture fixture;
        MAIN_CONTAINER window(fixture.db.path());
        QStringList top;
        for (QAction* a : window.menuBar()->actions())
            top << a->text();
        // The order of the top-level menus is part of the layout being tested.
        QCOMPARE(top, (QStringList{QStringLiteral("&File"), QStringLiteral("&Records"),
                                   QStringLiteral("&Windows"), QStringLiteral("&Help")}));
        auto* records = window.menuBar()->findChild<QMenu*>(QStringLiteral("mnuRec"));
        QStringList items;
        // Each item is written as text, a bar and its shortcut, with "-" for a separator, so one
        // comparison checks order, accelerators and key bindings; an empty part after the bar
        // means no shortcut.
        for (QAction* a : records->actions())
            items << (a->isSeparator() ? QStringLiteral("-")
                                       : a->text() + QLatin1Char('|') + a->shortcut().toString());
        QCOMPARE(items,
                 (QStringList{
                     QStringLiteral("Circulation &Desk|F8"), QStringLiteral("&Borrowers|Ctrl+B"),
                     QStringLiteral("Print Library C&ards...|"), QStringLiteral("B&ooks|"),
                     QStringLiteral("S&tocktake|Ctrl+T"), QStringLiteral("-"),
                     QStringLiteral("&Librarian|Ctrl+I"), QStringLiteral("-"),
                     QStringLiteral("Le&vel|Ctrl+V"), QStringLiteral("Co&urse|Ctrl+U"),
                     QStringLiteral("&Category|Ctrl+C"), QStringLiteral("Library Setup|Ctrl+S")}));
        items.clear();
        // The Books submenu is found by its object name inside the Records menu and checked in the
        // same way.
        for (QAction* a : records->findChild<QMenu*>(QStringLiteral("mnuBok"))->actions())
            items << (a->isSeparator() ? QStringLiteral("-")
                                       : a->text() + QLatin1Char('|') + a->shortcut().toString());
        QCOMPARE(items, (QStringList{QStringLiteral("Book &Records|Ctrl+R"), QStringLiteral("-"),
                                     QStringLiteral("Borrowed &Books|Ctrl+W"),
                                     QStringLiteral("&Due Books|Ctrl+D"),
                                     QStringLiteral("O&verdue Books|"),
                                     QStringLiteral("&Returned Books|Ctrl+O"),
                                     QStringLiteral("Re&servations|Ctrl+Shift+R"),
                                     QStringLiteral("-"), QStringLiteral("Print &Labels...|")}));
    }
};
SHELVANE_TEST(MainContainerTest)

#include "test_main_container.moc"
