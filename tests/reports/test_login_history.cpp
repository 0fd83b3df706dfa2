/*
 * Tests the log-in history dialog: its opening state and input limits, clearing all history after
 * a Yes/No question, the order of checks before a monthly report, that report's rows, and
 * month_value. LogBook seeds four log-ins in a fresh TestDatabase. viewPrint drives the View
 * option the way a user would. init pins the clock to a fixed day so the default year is known,
 * and cleanup clears the clock, the modal driver and current_user so one test cannot leak into the
 * next. PreviewCatcher records reports and MessageScript records messages, so nothing waits on a
 * window.
 */
#include "MessageScript.h"
#include "PreviewCatcher.h"
#include "ScreenMessages.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "data/engine/DisplayFormat.h"
#include "data/library/Globals.h"
#include "shell/FRM_LOGIN_HISTORY.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/Clock.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using ScreenMessages::required;

namespace {

// Messages are compared as whole texts, so these strings must match the dialog's exactly.
const QString invalidEntry = QStringLiteral("Invalid entry. Please check it.");
const QString question = QStringLiteral("Are you sure you want to clear all log-in history?");
const QString cleared = QStringLiteral("All log-in history has been successfully cleared.");

// Two librarians and their log-ins: March 2026 twice, April 2026, and one from the year 207.
struct LogBook {
    TestDatabase db;
    LogBook()
    {
        db.addDeskAccounts();
        log(QStringLiteral("LIB-1"), QStringLiteral("2026-03-02 08:00:00"),
            QStringLiteral("2026-03-02 17:00:00"));
        // An empty log-out is stored as NULL, not as an empty string, like a session that never
        // logged out.
        log(QStringLiteral("ADM-1"), QStringLiteral("2026-04-01 09:00:00"), {});
        log(QStringLiteral("ADM-1"), QStringLiteral("2026-03-30 07:30:00"),
            QStringLiteral("2026-03-30 12:00:00"));
        // A log-in in year 0207 lets the tests tell a four-digit year from a three-digit one.
        log(QStringLiteral("LIB-1"), QStringLiteral("0207-03-05 10:00:00"), {});
    }
    void log(const QString& id, const QString& in, const QString& out)
    {
        db_connection.execute(
            QStringLiteral(
                "INSERT INTO tblUsersLog (LibrarianID, [Log-in], [Log-out]) VALUES (?, ?, ?)"),
            {id, in, out.isEmpty() ? QVariant() : QVariant(out)});
    }
    int rows()
    {
        // Counts every row, so clearing is checked against the four seeded ones.
        return db_connection.scalar(QStringLiteral("SELECT count(*) FROM tblUsersLog")).toInt();
    }
};

void viewPrint(FRM_LOGIN_HISTORY& dialog, const QString& month, const QString& year)
{
    QTest::mouseClick(dialog.Option2, Qt::LeftButton);
    // findText gives -1 for a name not in the list, an empty one included, so no month stays
    // selected.
    dialog.Combo1->setCurrentIndex(dialog.Combo1->findText(month));
    dialog.Text1->setText(year);
    // Command2 is clicked with no script for what follows; callers install a catcher or message
    // script beforehand.
    QTest::mouseClick(dialog.Command2, Qt::LeftButton);
}

} // namespace

class LoginHistoryTest : public QObject {
    Q_OBJECT
private slots:
    // Fixing the clock makes the year box's default predictable.
    void init() { Clock::set(QDateTime(QDate(2026, 12, 12), QTime(10, 0))); }
    void cleanup()
    {
        Clock::set(std::nullopt);
        ui::setModalDriver({});
        current_user = {};
    }

    void opensOnClearWithTheMonthsAndThisYear()
    {
        LogBook book;
        FRM_LOGIN_HISTORY dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Log-in History"));
        QVERIFY(dialog.Option1->isChecked());
        QVERIFY(dialog.Frame2->isHidden());
        QCOMPARE(dialog.Combo1->count(), 12);
        QCOMPARE(dialog.Combo1->itemText(0), QStringLiteral("January"));
        QCOMPARE(dialog.Combo1->itemText(11), QStringLiteral("December"));
        // No month is selected at first, so one must be picked before a report.
        QCOMPARE(dialog.Combo1->currentIndex(), -1);
        QCOMPARE(dialog.Text1->text(), QStringLiteral("2026"));
        QTest::mouseClick(dialog.Option2, Qt::LeftButton);
        QVERIFY(dialog.Frame2->isVisible());
        QTest::mouseClick(dialog.Option1, Qt::LeftButton);
        QVERIFY(dialog.Frame2->isHidden());

        // A month is picked, never typed; the year takes four digits at most.
        QTest::mouseClick(dialog.Option2, Qt::LeftButton);
        dialog.Combo1->setFocus();
        // Typed letters are expected to leave the month unselected.
        QTest::keyClicks(dialog.Combo1, QStringLiteral("Ma"));
        QCOMPARE(dialog.Combo1->currentIndex(), -1);
        dialog.Text1->clear();
        // Non-digits are dropped and only four digits kept: from "2a0x0-57", the digits 2, 0, 0, 5
        // and 7 give "2005".
        QTest::keyClicks(dialog.Text1, QStringLiteral("2a0x0-57"));
        QCOMPARE(dialog.Text1->text(), QStringLiteral("2005"));
    }

    void clearAsksFirst_data()
    {
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("rowsLeft");
        // Yes shows the question and the confirmation and removes all four rows; No shows only the
        // question and keeps them.
        QTest::newRow("yes") << ui::Answer::Yes << QStringList{question, cleared} << 0;
        QTest::newRow("no") << ui::Answer::No << QStringList{question} << 4;
    }
    void clearAsksFirst()
    {
        QFETCH(ui::Answer, answer);
        QFETCH(QStringList, messages);
        QFETCH(int, rowsLeft);
        LogBook book;
        // Opened the way the toolbar opens it, by an administrator.
        MAIN_CONTAINER window(book.db.path());
        // Screens are registered so open_login_history can find the dialog, and current_user.Admin
        // is set as the toolbar requires.
        registerScreens(window);
        current_user.Admin = true;
        MessageScript shown;
        shown.answer(answer);
        bool stayedOpen = false;
        // The driver runs while the dialog is shown modally: it clicks Clear and records whether
        // the dialog is still open afterwards.
        ui::setModalDriver([&](QDialog& d) {
            auto& dialog = dynamic_cast<FRM_LOGIN_HISTORY&>(d);
            QTest::mouseClick(dialog.Command2, Qt::LeftButton);
            stayedOpen = dialog.isVisible();
        });
        window.open_login_history();
        QVERIFY(stayedOpen);
        QCOMPARE(shown.texts(), messages);
        QCOMPARE(shown.shown().at(0).icon, ui::Icon::Critical);
        QCOMPARE(shown.shown().at(0).buttons, ui::Buttons::YesNoDefaultNo);
        QCOMPARE(shown.shown().at(0).title, ui::applicationTitle());
        if (messages.size() > 1)
            QCOMPARE(shown.shown().at(1).icon, ui::Icon::Information);
        QCOMPARE(book.rows(), rowsLeft);
    }

    // The year's length is checked before anything is required, then the month, then the year.
    void viewChecksInOrder_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // With both boxes empty, the year's length is complained of first and focus goes to the
        // year.
        QTest::newRow("empty year, empty month")
            << QString() << QString() << invalidEntry << QStringLiteral("Text1");
        QTest::newRow("short year") << QStringLiteral("March") << QStringLiteral("207")
                                    << invalidEntry << QStringLiteral("Text1");
        // A valid year with no month gives the required message and moves focus to the month list.
        QTest::newRow("no month") << QString() << QStringLiteral("2026") << required
                                  << QStringLiteral("Combo1");
    }
    void viewChecksInOrder()
    {
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        LogBook book;
        FRM_LOGIN_HISTORY dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The catcher is installed after the dialog is shown, so only what View shows is captured;
        // nothing should be previewed here.
        PreviewCatcher catcher;
        MessageScript shown;
        viewPrint(dialog, month, year);
        QCOMPARE(shown.texts(), QStringList{message});
        QCOMPARE(shown.shown().at(0).icon, ui::Icon::Warning);
        QCOMPARE(shown.shown().at(0).title, ui::applicationTitle());
        QCOMPARE(dialog.focusWidget()->objectName(), focus);
        QVERIFY(catcher.shown.isEmpty());
    }

    void viewPrintsOneMonth_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("logins");
        QTest::newRow("March 2026, in log-in order")
            << QStringLiteral("March") << QStringLiteral("2026")
            << QStringList{QStringLiteral("2026-03-02 08:00:00"),
                           QStringLiteral("2026-03-30 07:30:00")};
        // "0207" matches the log-in stored with year 0207, so the leading zero is kept when the
        // month is looked up.
        QTest::newRow("year 0207 is 207") << QStringLiteral("March") << QStringLiteral("0207")
                                          << QStringList{QStringLiteral("0207-03-05 10:00:00")};
        QTest::newRow("a month with no log-ins")
            << QStringLiteral("May") << QStringLiteral("2026") << QStringList{};
    }
    void viewPrintsOneMonth()
    {
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QStringList, logins);
        LogBook book;
        FRM_LOGIN_HISTORY dialog;
        dialog.show();
        PreviewCatcher catcher;
        MessageScript shown;
        viewPrint(dialog, month, year);
        QVERIFY(shown.shown().isEmpty());
        QVERIFY(dialog.isVisible());
        QCOMPARE(catcher.shown.size(), 1);
        const ShownReport& r = catcher.shown[0];
        QCOMPARE(r.layout, QStringLiteral("RPT_LOGIN_HISTORY"));
        QCOMPARE(r.caption, QStringLiteral("Log-in History"));
        QStringList expected;
        for (const QString& login : logins)
            expected << DisplayFormat::shortDateTime(DisplayFormat::dateTimeFromStorage(login));
        QCOMPARE(r.column(QStringLiteral("txtLogin")), expected);
        // A month with no log-ins still gives a page, carrying the NoData text.
        if (logins.isEmpty())
            QCOMPARE(r.document.page(0).text(QStringLiteral("Section1"), QStringLiteral("NoData")),
                     reports::nothingToList());
    }

    void monthValue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("as listed") << QStringLiteral("January") << 1;
        QTest::newRow("lower case") << QStringLiteral("march") << 3;
        QTest::newRow("upper case") << QStringLiteral("DECEMBER") << 12;
        QTest::newRow("mixed") << QStringLiteral("sEPTEMBER") << 9;
        QTest::newRow("no month") << QStringLiteral("Smarch") << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    // Full month names match in any case; a near miss or an empty name gives 0.
    void monthValue()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(FRM_LOGIN_HISTORY::month_value(name), number);
    }
};

SHELVANE_TEST(LoginHistoryTest)

#include "test_login_history.moc"
