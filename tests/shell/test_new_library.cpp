/*
 * Tests the first start on a machine with no library yet: the window is built from
 * LibraryLocation::find with an empty program folder, and a modal driver answers the new-library
 * offer and then the log-in form. UserFolders gives the per-user database and settings paths that
 * the tests check, startAfresh clears the shared globals, and cleanup removes the driver and
 * closes the connection.
 */
#include "MessageScript.h"
#include "TestRegistry.h"
#include "UserFolders.h"

#include "data/library/Globals.h"
#include "data/location/Settings.h"
#include "shell/FRM_LOGIN.h"
#include "shell/MAIN_CONTAINER.h"
#include "shell/NewLibraryDialog.h"
#include "ui/Modal.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The user flags appear along with the owner flags because the test user owns the files, so a file
// only its owner can read and write reports all four.
const auto OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                       QFileDevice::WriteUser;

// Resets the globals that start-up reads and sets, so values left by earlier tests do not change
// the outcome.
void startAfresh()
{
    db_connection.close();
    current_user = {};
    institution = {};
    terminate_app = false;
}

} // namespace

// The first start of an installed program: no library in the user's folders yet.
class NewLibraryTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // The drivers capture the test's locals by reference, so they must be removed before those
        // locals are destroyed.
        ui::setModalDriver({});
        db_connection.close();
        terminate_app = false;
    }

    // Typed by keys into the offer; the passwords must agree before anything is made, and
    // the new administrator then logs in.
    void makesTheLibraryTheLibrarianDescribes()
    {
        const UserFolders user;
        const QTemporaryDir programFolder; // holds no library: not a portable folder
        startAfresh();
        MessageScript shown;
        int offers = 0;
        // Handles both dialogs in turn: the new-library offer first, then the log-in form for the
        // administrator it made.
        ui::setModalDriver([&](QDialog& dialog) {
            if (auto* offer = qobject_cast<NewLibraryDialog*>(&dialog)) {
                ++offers;
                QTest::keyClicks(offer->txtInstitution, QStringLiteral("Hill School"));
                QTest::keyClicks(offer->txtUser, QStringLiteral("head"));
                QTest::keyClicks(offer->txtPassword, QStringLiteral("Secret9"));
                // The confirmation differs, so pressing Return must keep the offer open, make no
                // database and clear the confirmation box.
                QTest::keyClicks(offer->txtAgain, QStringLiteral("Secret8"));
                QTest::keyClick(offer->txtAgain, Qt::Key_Return);
                QVERIFY(offer->isVisible());
                QVERIFY(!QFile::exists(user.database()));
                QVERIFY(offer->txtAgain->text().isEmpty());
                QTest::keyClicks(offer->txtAgain, QStringLiteral("Secret9"));
                QTest::keyClick(offer->txtAgain, Qt::Key_Return);
                return;
            }
            auto* login = qobject_cast<FRM_LOGIN*>(&dialog);
            QVERIFY(login);
            login->Text1->setText(QStringLiteral("head"));
            login->Text2->setText(QStringLiteral("Secret9"));
            QTest::mouseClick(login->Command2, Qt::LeftButton);
        });
        // No database is named and the program folder holds none, so the library is looked for in
        // the user's folders.
        MAIN_CONTAINER window(LibraryLocation::find({}, programFolder.path()));
        QVERIFY(window.startUp());
        QCOMPARE(offers, 1);
        QCOMPARE(shown.texts(), QStringList{QStringLiteral(
                                    "The two passwords differ: type the password once more.")});
        QCOMPARE(window.windowTitle(), QStringLiteral("Ostrel Shelvane - Hill School"));
        QCOMPARE(current_user.UserName, QStringLiteral("head"));
        QVERIFY(current_user.Admin);
        QCOMPARE(db_connection.path(), user.database());
        // Both the new database and its settings file must be readable and writable only by their
        // owner.
        QCOMPARE(QFile::permissions(user.database()), OwnerOnly);
        QCOMPARE(QFile::permissions(user.settings()), OwnerOnly);
        // The database password stored in the settings is 64 characters long, so it is not the
        // administrator's password that was typed.
        QCOMPARE(Settings::databasePassword(user.database()).size(), 64);
    }

    void decliningTheOfferEndsTheProgram()
    {
        const UserFolders user;
        const QTemporaryDir programFolder;
        startAfresh();
        MessageScript shown;
        ui::setModalDriver([&](QDialog& dialog) {
            auto* offer = qobject_cast<NewLibraryDialog*>(&dialog);
            QVERIFY(offer);
            QTest::keyClicks(offer->txtInstitution, QStringLiteral("Hill School"));
            // Escape in the offer declines it, so start-up fails, terminate_app is set and no file
            // is made.
            QTest::keyClick(offer->txtInstitution, Qt::Key_Escape);
        });
        MAIN_CONTAINER window(LibraryLocation::find({}, programFolder.path()));
        QVERIFY(!window.startUp());
        QVERIFY(terminate_app);
        QVERIFY(shown.texts().isEmpty());
        QVERIFY(!QFile::exists(user.database()));
        QVERIFY(!QFile::exists(user.settings()));
    }

    // Named with --database, a missing file is an error that says where it looked, even at
    // the place where the user's own library would be made.
    void aMissingFileThatWasNamedIsReported()
    {
        const UserFolders user;
        startAfresh();
        MessageScript shown;
        bool dialogShown = false;
        ui::setModalDriver([&](QDialog&) { dialogShown = true; });
        // The user's own database path is named explicitly, so no offer appears; a single critical
        // message names that path, and nothing is created there.
        MAIN_CONTAINER window(LibraryLocation::find(user.database()));
        QVERIFY(!window.startUp());
        QVERIFY(!dialogShown);
        QCOMPARE(shown.shown().size(), 1);
        QCOMPARE(shown.shown().first().icon, ui::Icon::Critical);
        QVERIFY2(shown.texts().first().contains(
                     QStringLiteral("There is no database file at %1.").arg(user.database())),
                 qPrintable(shown.texts().first()));
        QVERIFY(!QFile::exists(user.database()));
    }
};

SHELVANE_TEST(NewLibraryTest)
#include "test_new_library.moc"
