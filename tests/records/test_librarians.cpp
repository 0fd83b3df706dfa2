/*
 * Tests the librarian accounts screen and its add/modify editor against a TestDatabase seeded with
 * desk accounts. It covers the order of the save checks and which box gets focus, zip parsing and
 * limits, argon2id password hashes that stay put when the box is left empty, duplicate IDs
 * compared without case, the last-administrator rule and the own-account rule on delete. It also
 * checks how editing the logged-in account changes current_user, the status bar and the lock
 * screen. Staff builds the rows and the logged-in global user, and clears that user on
 * destruction. modifyAccount positions RS_LIBRARIAN, installs a modal driver that runs the test's
 * action inside the editor, and clicks Modify.
 */
#include "MessageScript.h"
#include "ScreenMessages.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "data/library/Globals.h"
#include "data/library/PasswordHash.h"
#include "records/FRM_LIBRARIAN.h"
#include "records/frm_librarian_ae.h"
#include "shell/FRM_LOCK.h"
#include "shell/MAIN_CONTAINER.h"
#include "shell/MainStatusBar.h"
#include "ui/Modal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace ScreenMessages;

namespace {

// Messages are compared verbatim with what the screens show, so any change in wording must be
// matched here.
const QString zipWarning = QStringLiteral("Please enter a valid zip code.");
const QString onlyAdmin =
    QStringLiteral("You cannot change your user type because you are the only "
                   "ramaining administrator in the system.");
const QString ownRecord =
    QStringLiteral("You cannot delete your own record because you are currently using it.");

// An administrator (ADM-1, logged in), a librarian (LIB-1) and, when asked, a second
// administrator (ADM-2). In name order: ADM-1, ADM-2, LIB-1.
struct Staff {
    // First member, so it is built before the constructor body runs and destroyed only after
    // ~Staff has cleared current_user.
    TestDatabase db;
    explicit Staff(bool secondAdministrator = false)
    {
        db.addDeskAccounts();
        if (secondAdministrator)
            db.addLibrarian(QStringLiteral("ADM-2"), QStringLiteral("rosa"), QStringLiteral("rosa"),
                            true);
        // No WHERE clause, so every account gets these address columns, and an account opened
        // through Modify already has them filled.
        db_connection.execute(QStringLiteral("UPDATE tblLibrarian SET Address = '1 Main St', "
                                             "[City/Town] = 'Capas', [State/Province] = 'Tarlac'"));
        // Reset before filling, so no field from an earlier test survives in the global.
        current_user = {};
        current_user.UserName = QStringLiteral("pexil");
        current_user.LibrarianID = QStringLiteral("ADM-1");
        current_user.Admin = true;
        // Copied from the stored column so the logged-in user's password matches the table
        // exactly.
        current_user.Password =
            column(QStringLiteral("ADM-1"), QStringLiteral("Password")).toString();
    }
    // The next test starts with no logged-in user.
    ~Staff() { current_user = {}; }

    // name is pasted into the SQL text as a column name, while id is bound to the ? parameter.
    QVariant column(const QString& id, const QString& name)
    {
        return db_connection.scalar(QStringLiteral("SELECT ") + name +
                                        QStringLiteral(" FROM tblLibrarian WHERE LibrarianID = ?"),
                                    {id});
    }
    int count()
    {
        return db_connection.scalar(QStringLiteral("SELECT count(*) FROM tblLibrarian")).toInt();
    }
};

// ID, name, contact, address, city, state, zip, user name, password.
void fill(frm_librarian_ae& e, const QStringList& v)
{
    // The order matches the nine values listed above; txtCon holds the contact.
    QLineEdit* boxes[] = {e.Text1, e.Text2, e.txtCon, e.Text3, e.Text4,
                          e.Text5, e.Text6, e.Text7,  e.Text8};
    // QStringList::value returns an empty string past the end, so a shorter list clears the
    // remaining boxes.
    for (int i = 0; i < 9; ++i)
        boxes[i]->setText(v.value(i));
}

// A complete account with an empty contact, which saves (see addedAccountAndItsPassword). Its user
// name is always "maria".
QStringList account(const char* id, const char* zip = "4100", const char* password = "Pw-1")
{
    return {QString::fromLatin1(id),    QStringLiteral("Nora Vale"), QString(),
            QStringLiteral("2 Elm St"), QStringLiteral("Tarlac"),    QStringLiteral("Luzon"),
            QString::fromLatin1(zip),   QStringLiteral("maria"),     QString::fromLatin1(password)};
}

// Positions the list on the account and opens the editor on it through Modify.
void modifyAccount(FRM_LIBRARIAN& screen, const QString& id,
                   const std::function<void(frm_librarian_ae&)>& act)
{
    screen.RS_LIBRARIAN.moveFirst();
    screen.RS_LIBRARIAN.find(QStringLiteral("LibrarianID = '") + id + QLatin1Char('\''));
    // A failed QVERIFY returns only from this helper, not from the calling test.
    QVERIFY(!screen.RS_LIBRARIAN.eof());
    // act is captured by reference; that is sound because the driver is cleared below, before the
    // helper returns.
    ui::setModalDriver([&](QDialog& dialog) {
        auto* e = qobject_cast<frm_librarian_ae*>(&dialog);
        // On failure, this returns only from the lambda, and the editor stays open without its
        // action.
        QVERIFY(e);
        act(*e);
    });
    // Command2 opens the editor as a modal, and the driver runs act inside it.
    QTest::mouseClick(screen.Command2, Qt::LeftButton);
    // Cleared so a later modal in the same test does not run this action again.
    ui::setModalDriver({});
}

} // namespace

class LibrarianRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so a driver left behind when a QVERIFY returned early does
    // not reach the next test.
    void cleanup() { ui::setModalDriver({}); }

    // The checks of the save in their order: only the first failing one speaks.
    void addChecks_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The contact has no row here, since an empty contact is accepted on save.
        const char* boxes[] = {"Text1", "Text2", nullptr, "Text3", "Text4",
                               "Text5", "Text6", "Text7", "Text8"};
        for (int i = 0; i < 9; ++i) {
            if (!boxes[i])
                continue;
            QStringList v = account("LIB-9", "000");
            v[i].clear(); // an empty box beats the zip code checked after it
            // Each row is named after the box it empties and expects the required message with
            // focus on that box. For example, row "Text6" empties the zip itself.
            QTest::newRow(boxes[i]) << v << required << QString::fromLatin1(boxes[i]);
        }
        // With every box filled, zip 000 is the only failing check.
        QTest::newRow("zip 000") << account("LIB-9", "000") << zipWarning
                                 << QStringLiteral("Text6");
        // LIB-1 already exists, so saving it again is refused and focus goes back to the ID.
        QTest::newRow("taken ID") << account("LIB-1") << duplicate(QStringLiteral("LIB-1"))
                                  << QStringLiteral("Text1");
        // The lower-case "lib-1" is refused too, so IDs are compared without case; the message
        // quotes the ID as it was typed.
        QTest::newRow("taken ID, other case")
            << account("lib-1") << duplicate(QStringLiteral("lib-1")) << QStringLiteral("Text1");
    }
    void addChecks()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Staff staff;
        FRM_LIBRARIAN screen;
        // The editor is built directly on the screen's record set, without going through Add.
        frm_librarian_ae editor(screen.RS_LIBRARIAN);
        editor.Form_Load();
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        MessageScript shown;
        fill(editor, values);
        QTest::mouseClick(editor.Command1, Qt::LeftButton);
        QCOMPARE(shown.texts(), QStringList{message});
        QCOMPARE(shown.shown().first().icon, ui::Icon::Warning);
        QCOMPARE(editor.focusWidget()->objectName(), focus);
        // Still the two seeded accounts: a failed check saves nothing.
        QCOMPARE(staff.count(), 2);
    }

    // An administrator adds a plain account: zip 012 is the number 12, a user name already in
    // use is fine, and only a hash of the password reaches the table.
    void addedAccountAndItsPassword()
    {
        Staff staff;
        FRM_LIBRARIAN screen;
        MessageScript shown;
        // No is the answer given to the addAnother question that follows a successful add.
        shown.answer(ui::Answer::No);
        // Checks that Add opens the editor in add mode: title, button text, UPDATE_USER unset and
        // Admin unticked.
        ui::setModalDriver([&](QDialog& dialog) {
            auto* e = qobject_cast<frm_librarian_ae*>(&dialog);
            QVERIFY(e);
            QCOMPARE(e->windowTitle(), QStringLiteral("Add New"));
            QCOMPARE(e->Command1->text(), QStringLiteral("Update"));
            QVERIFY(!e->UPDATE_USER);
            QVERIFY(!e->Check1->isChecked());
            fill(*e, account("LIB-2", "012", "Tr0ub4dor"));
            QTest::mouseClick(e->Command1, Qt::LeftButton);
            // After a successful save, the editor is already hidden while the driver is still
            // running.
            QVERIFY(!e->isVisible());
        });
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
        QCOMPARE(shown.texts(), (QStringList{added, addAnother}));
        QCOMPARE(shown.shown().at(1).icon, ui::Icon::Question);

        // The leading zero is lost: 012 is stored as the integer 12.
        QCOMPARE(staff.column(QStringLiteral("LIB-2"), QStringLiteral("ZipCode")).toInt(), 12);
        QCOMPARE(staff.column(QStringLiteral("LIB-2"), QStringLiteral("Admin")).toInt(), 0);
        // Two rows: the new account and the seeded one that already used "maria".
        QCOMPARE(db_connection
                     .scalar(QStringLiteral(
                         "SELECT count(*) FROM tblLibrarian WHERE UserName = 'maria'"))
                     .toInt(),
                 2);
        const QString stored =
            staff.column(QStringLiteral("LIB-2"), QStringLiteral("Password")).toString();
        // The stored value has the argon2id string prefix, not the plain password.
        QVERIFY(stored.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(PasswordHash::verify(stored, QStringLiteral("Tr0ub4dor")));
        // After adding, the record set is positioned on the new account.
        QCOMPARE(screen.RS_LIBRARIAN.value(QStringLiteral("LibrarianID")).toString(),
                 QStringLiteral("LIB-2"));
        QCOMPARE(current_user.LibrarianID, QStringLiteral("ADM-1")); // another's account

        // Opened again: the zip code reads 12, the password box is empty and masked; saved
        // with it empty the password stays, with a new one typed it is replaced.
        shown.clear();
        modifyAccount(screen, QStringLiteral("LIB-2"), [](frm_librarian_ae& e) {
            QCOMPARE(e.windowTitle(), QStringLiteral("Modify Record"));
            QCOMPARE(e.Command1->text(), QStringLiteral("Save"));
            QCOMPARE(e.Text6->text(), QStringLiteral("12"));
            QCOMPARE(e.Text7->text(), QStringLiteral("maria"));
            QVERIFY(e.Text8->text().isEmpty());
            QCOMPARE(e.Text8->echoMode(), QLineEdit::Password);
            QVERIFY(!e.UPDATE_USER);
            QTest::mouseClick(e.Command1, Qt::LeftButton);
        });
        // With the password box left empty, the stored hash is the same string as before.
        QCOMPARE(shown.texts(), QStringList{saved});
        QCOMPARE(staff.column(QStringLiteral("LIB-2"), QStringLiteral("Password")).toString(),
                 stored);

        modifyAccount(screen, QStringLiteral("LIB-2"), [](frm_librarian_ae& e) {
            e.Text8->setText(QStringLiteral("n3w-Secret"));
            QTest::mouseClick(e.Command1, Qt::LeftButton);
        });
        const QString replaced =
            staff.column(QStringLiteral("LIB-2"), QStringLiteral("Password")).toString();
        QVERIFY(replaced.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(PasswordHash::verify(replaced, QStringLiteral("n3w-Secret")));
        QVERIFY(!PasswordHash::verify(replaced, QStringLiteral("Tr0ub4dor")));
        // Every row, the seeded ones included, holds an argon2id hash.
        QCOMPARE(db_connection
                     .scalar(QStringLiteral(
                         "SELECT count(*) FROM tblLibrarian WHERE Password NOT LIKE '$argon2id$%'"))
                     .toInt(),
                 0);
    }

    void modifyChecksAChangedIdOnly_data()
    {
        QTest::addColumn<QString>("newId");
        QTest::addColumn<QString>("message");
        // An ID that was not changed is not reported as a duplicate of itself.
        QTest::newRow("unchanged") << QStringLiteral("LIB-1") << saved;
        QTest::newRow("another account's")
            << QStringLiteral("ADM-1") << duplicate(QStringLiteral("ADM-1"));
        QTest::newRow("a free one") << QStringLiteral("LIB-7") << saved;
        // Keeps the ID, and its data tag makes the test clear the zip box as well.
        QTest::newRow("zip emptied") << QStringLiteral("LIB-1") << required;
    }
    void modifyChecksAChangedIdOnly()
    {
        QFETCH(QString, newId);
        QFETCH(QString, message);
        Staff staff;
        FRM_LIBRARIAN screen;
        MessageScript shown;
        // The data tag alone selects this extra step; the other rows only change the ID.
        const bool emptyZip = QByteArray(QTest::currentDataTag()) == "zip emptied";
        modifyAccount(screen, QStringLiteral("LIB-1"), [&](frm_librarian_ae& e) {
            e.Text1->setText(newId);
            if (emptyZip)
                e.Text6->clear();
            QTest::mouseClick(e.Command1, Qt::LeftButton);
        });
        QCOMPARE(shown.texts(), QStringList{message});
        // Modify never adds a row, whatever the outcome.
        QCOMPARE(staff.count(), 2);
        // Only a successful save moves the record set to the new ID; for example, "a free one"
        // leaves LIB-7 current.
        if (message == saved)
            QCOMPARE(screen.RS_LIBRARIAN.value(QStringLiteral("LibrarianID")).toString(), newId);
    }

    // Unticking Admin on one's own account is refused only to the last administrator; other
    // accounts are changed freely.
    void onlyRemainingAdministrator_data()
    {
        // Whether Staff adds ADM-2 as a second administrator.
        QTest::addColumn<bool>("twoAdministrators");
        // The account opened through Modify.
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("admin"); // Check1 as saved
        // The single message expected after Save.
        QTest::addColumn<QString>("message");
        QTest::newRow("one, own account") << false << QStringLiteral("ADM-1") << false << onlyAdmin;
        QTest::newRow("one, own account kept") << false << QStringLiteral("ADM-1") << true << saved;
        QTest::newRow("one, promotes another") << false << QStringLiteral("LIB-1") << true << saved;
        QTest::newRow("two, own account") << true << QStringLiteral("ADM-1") << false << saved;
        QTest::newRow("two, demotes the other")
            << true << QStringLiteral("ADM-2") << false << saved;
    }
    void onlyRemainingAdministrator()
    {
        QFETCH(bool, twoAdministrators);
        QFETCH(QString, account);
        QFETCH(bool, admin);
        QFETCH(QString, message);
        Staff staff(twoAdministrators);
        FRM_LIBRARIAN screen;
        MessageScript shown;
        modifyAccount(screen, account, [&](frm_librarian_ae& e) {
            // UPDATE_USER is set exactly when the opened account is the logged-in ADM-1.
            QCOMPARE(e.UPDATE_USER, account == QLatin1String("ADM-1"));
            e.Check1->setChecked(admin);
            QTest::mouseClick(e.Command1, Qt::LeftButton);
            // On refusal, focus is put on the Admin box.
            if (message == onlyAdmin)
                QCOMPARE(e.focusWidget(), e.Check1);
        });
        QCOMPARE(shown.texts(), QStringList{message});
        const bool stored = staff.column(account, QStringLiteral("Admin")).toBool();
        // A refusal keeps the stored flag at 1. For example, "one, own account" unticks Check1, is
        // refused, and reads true.
        QCOMPARE(stored, message == saved ? admin : true);
        // Only a saved change to the own account touches current_user.Admin; every other row
        // leaves ADM-1 an administrator.
        QCOMPARE(current_user.Admin,
                 account == QLatin1String("ADM-1") && message == saved ? admin : true);
    }

    // Through the main window as the program wires it: the own account's new user name shows
    // in panel 3 at once, the lock screen wants the new password, and without the Admin flag
    // the administrator-only commands are refused.
    void ownAccountTakesEffectAtOnce()
    {
        Staff staff(true);
        // The window opens the same database file, so it sees the rows Staff wrote.
        MAIN_CONTAINER window(staff.db.path());
        registerScreens(window);
        // Sets panel 3 from current_user, as logging in would, before the name is changed.
        window.StatusBar1()->setUserName(current_user.UserName);
        window.run(Command::Librarian);
        auto* screen = qobject_cast<FRM_LIBRARIAN*>(window.screen(Command::Librarian));
        QVERIFY(screen);
        MessageScript shown;
        // Unticking Admin on the own account is allowed here because Staff(true) added ADM-2, so
        // another administrator remains.
        modifyAccount(*screen, QStringLiteral("ADM-1"), [](frm_librarian_ae& e) {
            QVERIFY(e.UPDATE_USER);
            QVERIFY(e.Text8->text().isEmpty());
            e.Text1->setText(QStringLiteral("ADM-9"));
            e.Text7->setText(QStringLiteral("Boss"));
            e.Text8->setText(QStringLiteral("n3w-pass"));
            e.Check1->setChecked(false);
            QTest::mouseClick(e.Command1, Qt::LeftButton);
        });
        QCOMPARE(shown.texts(), QStringList{saved});
        QCOMPARE(window.StatusBar1()->panel(3)->text(), QStringLiteral("Boss"));
        QCOMPARE(current_user.UserName, QStringLiteral("Boss"));
        QCOMPARE(current_user.LibrarianID, QStringLiteral("ADM-9"));
        QVERIFY(!current_user.Admin);
        // current_user takes the new stored hash rather than the typed password.
        QCOMPARE(current_user.Password,
                 staff.column(QStringLiteral("ADM-9"), QStringLiteral("Password")).toString());
        QCOMPARE(screen->RS_LIBRARIAN.value(QStringLiteral("LibrarianID")).toString(),
                 QStringLiteral("ADM-9"));

        shown.clear();
        int unlocked = 0;
        // The lock screen is shown twice; only one of the two attempts is accepted, and the other
        // yields the single invalid-password message.
        for (const char* typed : {"pexil", "n3w-pass"}) {
            // Installed anew each pass so the lambda sees that pass's typed text.
            ui::setModalDriver([&](QDialog& dialog) {
                auto* lock = qobject_cast<FRM_LOCK*>(&dialog);
                QVERIFY(lock);
                lock->Text1->setText(QString::fromLatin1(typed));
                QTest::keyClick(lock->Text1, Qt::Key_Return);
                // The bool adds 0 or 1.
                unlocked += dialog.result() == QDialog::Accepted;
            });
            window.run(Command::LockApplication);
        }
        QCOMPARE(unlocked, 1);
        QCOMPARE(shown.texts(), QStringList{QStringLiteral("Invalid password. Please try again!")});

        // Another account changed afterwards leaves the logged-in state alone.
        shown.clear();
        // Changing LIB-1's user name leaves current_user and panel 3 as they were.
        modifyAccount(*screen, QStringLiteral("LIB-1"), [](frm_librarian_ae& e) {
            QVERIFY(!e.UPDATE_USER);
            e.Text7->setText(QStringLiteral("mara"));
            QTest::mouseClick(e.Command1, Qt::LeftButton);
        });
        QCOMPARE(current_user.UserName, QStringLiteral("Boss"));
        QCOMPARE(window.StatusBar1()->panel(3)->text(), QStringLiteral("Boss"));

        // current_user.Admin is now false, so this administrator-only command is refused.
        window.run(Command::LoginHistory);
        // saved comes from the LIB-1 change, since the messages were not cleared after it.
        QCOMPARE(shown.texts(), (QStringList{saved, adminOnly}));
    }

    void deleteRefusesTheOwnAccount()
    {
        Staff staff;
        // A log-in row for LIB-1, used to check whether deleting the account keeps its history.
        db_connection.execute(
            QStringLiteral("INSERT INTO tblUsersLog (LibrarianID, [Log-in]) VALUES "
                           "('LIB-1', '2026-12-01 08:00:00')"));
        FRM_LIBRARIAN screen;
        MessageScript shown;
        screen.RS_LIBRARIAN.moveFirst(); // ADM-1, the one logged in
        // Command6 is Delete; on the own account it warns without asking.
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        QCOMPARE(shown.texts(), QStringList{ownRecord});
        QCOMPARE(shown.shown().first().icon, ui::Icon::Warning);
        QCOMPARE(staff.count(), 2);

        // Another's account goes, his log-in history stays.
        shown.clear();
        // Yes answers the delete question.
        shown.answer(ui::Answer::Yes);
        // In name order LIB-1 is last.
        screen.RS_LIBRARIAN.moveLast();
        QTest::mouseClick(screen.Command6, Qt::LeftButton);
        QCOMPARE(shown.texts(), (QStringList{deleteQuestion, deleted}));
        QCOMPARE(staff.count(), 1);
        QCOMPARE(db_connection.scalar(QStringLiteral("SELECT count(*) FROM tblUsersLog")).toInt(),
                 1);
        // With LIB-1 gone, the record set rests on ADM-1, the only account left.
        QCOMPARE(screen.RS_LIBRARIAN.value(QStringLiteral("LibrarianID")).toString(),
                 QStringLiteral("ADM-1"));
    }

    void zipCodeBox()
    {
        Staff staff;
        FRM_LIBRARIAN screen;
        frm_librarian_ae editor(screen.RS_LIBRARIAN);
        editor.Form_Load();
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        MessageScript shown;
        editor.Text6->setFocus();
        // Non-digits are dropped as they are typed: "0a0-0" becomes "000".
        QTest::keyClicks(editor.Text6, QStringLiteral("0a0-0"));
        QCOMPARE(editor.Text6->text(), QStringLiteral("000"));
        editor.Text7->setFocus();
        // Leaving the box with 000 brings focus back with a warning; QTRY_VERIFY waits while the
        // event loop moves the focus.
        QTRY_VERIFY(editor.Text6->hasFocus());
        QCOMPARE(shown.texts(), QStringList{zipWarning});

        shown.clear();
        editor.Text6->selectAll();
        QTest::keyClicks(editor.Text6, QStringLiteral("12345678")); // 7 digits at most
        QCOMPARE(editor.Text6->text(), QStringLiteral("1234567"));
        editor.Text7->setFocus();
        // A valid zip lets focus leave, and no message is shown.
        QVERIFY(editor.Text7->hasFocus());
        QCOMPARE(shown.texts(), QStringList{});

        // Reset empties every box and the Admin box, and starts again at the ID.
        fill(editor, account("LIB-9"));
        editor.Check1->setChecked(true);
        // In the editor, Command2 resets the form.
        QTest::mouseClick(editor.Command2, Qt::LeftButton);
        // Checks every QLineEdit in the editor, not only the nine that fill sets.
        for (QLineEdit* box : editor.findChildren<QLineEdit*>())
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QVERIFY(!editor.Check1->isChecked());
        QCOMPARE(editor.focusWidget(), editor.Text1);
    }
};
SHELVANE_TEST(LibrarianRecordsTest)

#include "test_librarians.moc"
