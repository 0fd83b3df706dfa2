/*
 * Checks the log-in dialog and the lock screen against a fixture database. It covers which
 * credentials are accepted, the exact error texts, the attempts counter, where focus is left and
 * what is written to the user log. warning and the message constants rebuild the expected texts,
 * CRLF breaks included, so messages are compared whole. Each test builds a ShellFixture and a
 * MessageScript that collects shown messages. It then drives the dialog with clicks and keys and
 * checks current_user, terminate_app and the log rows.
 */
#include "ShellFixture.h"
#include "TestRegistry.h"

#include "data/recordset/RecordSet.h"
#include "shell/FRM_LOCK.h"
#include "shell/FRM_LOGIN.h"
#include "ui/Clock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
const QString crlf = QStringLiteral("\r\n");

// Builds the expected warning. left is the number of attempts remaining after this failure: the
// first wrong name gives 2.
QString warning(const QString& reason, int left)
{
    return reason + crlf + QStringLiteral("Please try again.") + crlf + crlf +
           QStringLiteral("Warning: You only have %1 attempt.").arg(left);
}
const QString badPassword = QStringLiteral("You did NOT enter the Correct Password.");
const QString badName = QStringLiteral("The User Name you entered is not valid.");
// Shown after the fourth counted failure, when no attempts remain.
const QString endMessage = QStringLiteral("You already used all attempt.") + crlf +
                           QStringLiteral("This will terminate the application.");
} // namespace

class LoginTest : public QObject {
    Q_OBJECT
private slots:
    // A fixed time lets LoginTime and the log row's log-in time be compared with Clock::now
    // exactly.
    void init() { Clock::set(QDateTime(QDate(2026, 12, 12), QTime(8, 30, 0))); }
    void cleanup() { Clock::set(std::nullopt); }

    // Each attempt is "name/password"; "close" uses the close box, "cancel" the button.
    void attempts_data()
    {
        // messages are the expected texts in order; loggedIn says whether a log row is written.
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("focus"); // where the focus is left, while the dialog is open
        QTest::newRow("right") << QStringList{QStringLiteral("pexil/pexil")} << QStringList{}
                               << true << QString();
        // User names match in any case; passwords, in the rows below, must match exactly.
        QTest::newRow("user name in another case")
            << QStringList{QStringLiteral("PEXIL/pexil")} << QStringList{} << true << QString();
        QTest::newRow("wrong name")
            << QStringList{QStringLiteral("nobody/pexil")} << QStringList{warning(badName, 2)}
            << false << QStringLiteral("Text1");
        QTest::newRow("wrong password")
            << QStringList{QStringLiteral("maria/secret")} << QStringList{warning(badPassword, 2)}
            << false << QStringLiteral("Text2");
        QTest::newRow("password in another case")
            << QStringList{QStringLiteral("maria/SECRET9")} << QStringList{warning(badPassword, 2)}
            << false << QStringLiteral("Text2");
        // Empty fields show no message and cost no attempt; the focus goes to the empty box.
        QTest::newRow("empty name") << QStringList{QStringLiteral("/pexil")} << QStringList{}
                                    << false << QStringLiteral("Text1");
        QTest::newRow("empty password") << QStringList{QStringLiteral("pexil/")} << QStringList{}
                                        << false << QStringLiteral("Text2");
        // Of five tries, the empty pair is refused without a warning. So only three count, leaving
        // 2, 1 and then 0 attempts, before the right password logs in.
        QTest::newRow("three failures then right")
            << QStringList{QStringLiteral("x/y"), QStringLiteral("maria/no"), QStringLiteral("/"),
                           QStringLiteral("x/y"), QStringLiteral("maria/Secret9")}
            << QStringList{warning(badName, 2), warning(badPassword, 1), warning(badName, 0)}
            << true << QString();
        // The fourth counted failure ends the dialog with the final message even though the name
        // is right; the password differs only in case.
        QTest::newRow("four failures")
            << QStringList{QStringLiteral("x/y"), QStringLiteral("maria/no"), QStringLiteral("x/y"),
                           QStringLiteral("pexil/PEXIL")}
            << QStringList{warning(badName, 2), warning(badPassword, 1), warning(badName, 0),
                           endMessage}
            << false << QStringLiteral("closed");
        // cancel clicks Command1; it and the close box both end the application without a message.
        QTest::newRow("cancel") << QStringList{QStringLiteral("cancel")} << QStringList{} << false
                                << QStringLiteral("closed");
        QTest::newRow("close box") << QStringList{QStringLiteral("close")} << QStringList{} << false
                                   << QStringLiteral("closed");
    }
    void attempts()
    {
        QFETCH(QStringList, attempts);
        QFETCH(QStringList, messages);
        QFETCH(bool, loggedIn);
        QFETCH(QString, focus);
        ShellFixture fixture;
        MessageScript shown;
        FRM_LOGIN login;
        login.show();
        // Waits for activation, so the focus checks below see real focus.
        QVERIFY(QTest::qWaitForWindowActive(&login));
        // Label7 shows the attempts left, starting at 3.
        QCOMPARE(login.Label7->text(), QStringLiteral("3"));
        QCOMPARE(login.focusWidget(), login.Text1);
        for (const QString& attempt : attempts) {
            if (attempt == QLatin1String("cancel")) {
                QTest::mouseClick(login.Command1, Qt::LeftButton);
            } else if (attempt == QLatin1String("close")) {
                login.close();
            } else {
                // section splits at the first slash: "x/y" gives name x and password y, and "/"
                // gives two empty strings.
                login.Text1->setText(attempt.section(QLatin1Char('/'), 0, 0));
                login.Text2->setText(attempt.section(QLatin1Char('/'), 1));
                QTest::mouseClick(login.Command2, Qt::LeftButton);
            }
        }
        // Messages must match exactly and in order.
        QCOMPARE(shown.texts(), messages);
        for (const MessageScript::Shown& m : shown.shown()) {
            QCOMPARE(m.icon, ui::Icon::Critical);
            QCOMPARE(m.title, QStringLiteral("Ostrel Shelvane"));
        }
        QCOMPARE(fixture.logRows(), loggedIn ? 1 : 0);
        if (loggedIn) {
            QVERIFY(!login.isVisible());
            QVERIFY(!terminate_app);
            // The user name is kept as typed, so PEXIL stays upper case.
            const QString typed = attempts.last().section(QLatin1Char('/'), 0, 0);
            QCOMPARE(current_user.UserName, typed);
            QCOMPARE(current_user.LoginTime, Clock::now());
            // The stored password is an argon2id hash string, not the typed text.
            QVERIFY(current_user.Password.startsWith(QLatin1String("$argon2id$")));
            RecordSet row(db_connection, QStringLiteral("SELECT * FROM tblUsersLog"));
            QCOMPARE(row.value(QStringLiteral("LibrarianID")).toString(), current_user.LibrarianID);
            QCOMPARE(row.value(QStringLiteral("Log-in")).toDateTime(), Clock::now());
            QVERIFY(row.value(QStringLiteral("Log-out")).isNull());
            // LogRow holds the new log row's Sort value.
            QCOMPARE(current_user.LogRow, row.value(QStringLiteral("Sort")).toLongLong());
        } else if (focus == QLatin1String("closed")) {
            QVERIFY(!login.isVisible());
            // Cancel, the close box and the final failure all end the application with nobody
            // logged in.
            QVERIFY(terminate_app);
            QVERIFY(current_user.LibrarianID.isEmpty());
        } else {
            QVERIFY(login.isVisible());
            QVERIFY(!terminate_app);
            QCOMPARE(login.focusWidget()->objectName(), focus);
            // Each warning used one attempt: one message leaves 2, none leaves 3.
            QCOMPARE(login.Label7->text(), QString::number(3 - int(messages.size())));
        }
    }

    void firstAccountWithTheNameCounts()
    {
        ShellFixture fixture;
        // A second account with the same name and a different password.
        fixture.db.addLibrarian(QStringLiteral("LIB-2"), QStringLiteral("maria"),
                                QStringLiteral("Other1"), true);
        MessageScript shown;
        FRM_LOGIN login;
        login.Text1->setText(QStringLiteral("maria"));
        login.Text2->setText(QStringLiteral("Other1"));
        QTest::mouseClick(login.Command2, Qt::LeftButton);
        // That account's password is refused, so only the first account with the name is checked.
        QCOMPARE(shown.texts(), QStringList{warning(badPassword, 2)});
        login.Text2->setText(QStringLiteral("Secret9"));
        QTest::mouseClick(login.Command2, Qt::LeftButton);
        // The first account's password logs in as LIB-1, which isn't an admin.
        QCOMPARE(current_user.LibrarianID, QStringLiteral("LIB-1"));
        QVERIFY(!current_user.Admin);
    }

    void quoteInUserNameIsJustALetter()
    {
        ShellFixture fixture;
        fixture.db.addLibrarian(QStringLiteral("LIB-3"), QStringLiteral("o'neil"),
                                QStringLiteral("pw"), false);
        MessageScript shown;
        FRM_LOGIN login;
        // A quote in the name is matched as an ordinary character, and no error message appears.
        login.Text1->setText(QStringLiteral("o'neil"));
        login.Text2->setText(QStringLiteral("pw"));
        QTest::mouseClick(login.Command2, Qt::LeftButton);
        QVERIFY(shown.shown().isEmpty());
        QCOMPARE(current_user.LibrarianID, QStringLiteral("LIB-3"));
    }

    void lockScreen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("unlocks");
        QTest::newRow("right") << QStringLiteral("Secret9") << true;
        QTest::newRow("wrong") << QStringLiteral("nope") << false;
        QTest::newRow("another case") << QStringLiteral("secret9") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void lockScreen()
    {
        QFETCH(QString, typed);
        QFETCH(bool, unlocks);
        ShellFixture fixture;
        MessageScript shown;
        FRM_LOGIN login;
        login.Text1->setText(QStringLiteral("maria"));
        login.Text2->setText(QStringLiteral("Secret9"));
        // Logs in first, so a current user exists when the lock screen opens.
        QTest::mouseClick(login.Command2, Qt::LeftButton);
        // Row count after log-in; the lock screen must add none.
        const int rows = fixture.logRows();

        FRM_LOCK lock;
        lock.show();
        QVERIFY(QTest::qWaitForWindowActive(&lock));
        // The lock screen is frameless.
        QVERIFY(lock.windowFlags() & Qt::FramelessWindowHint);
        lock.Text1->setText(typed);
        // Return submits the typed password.
        QTest::keyClick(lock.Text1, Qt::Key_Return);
        // Only the exact password hides the screen; the same letters in another case fail.
        QCOMPARE(!lock.isVisible(), unlocks);
        if (!unlocks) {
            QCOMPARE(shown.texts(),
                     QStringList{QStringLiteral("Invalid password. Please try again!")});
            QCOMPARE(shown.shown().first().icon, ui::Icon::Critical);
            // A wrong password leaves the text in place and the focus in the box.
            QCOMPARE(lock.Text1->text(), typed);
            QVERIFY(lock.Text1->hasFocus());
            // Neither Esc nor the window manager's close unlocks it.
            QTest::keyClick(lock.Text1, Qt::Key_Escape);
            lock.close();
            QVERIFY(lock.isVisible());
        }
        // Neither unlocking nor failing adds a log row.
        QCOMPARE(fixture.logRows(), rows);
    }
};
SHELVANE_TEST(LoginTest)

#include "test_login.moc"
