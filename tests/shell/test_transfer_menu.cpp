#include "FileContents.h"
#include "ShellFixture.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "browse/GridScreen.h"
#include "data/location/Settings.h"
#include "data/safekeeping/Backup.h"
#include "records/ImportDialog.h"
#include "shell/MAIN_CONTAINER.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The file a librarian types into a file dialog; false for a dialog that is not one.
bool chooseFile(QDialog& dialog, const QString& path)
{
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (!files)
        return false;
    auto* name = qobject_cast<QLineEdit*>(files->focusWidget());
    if (!name)
        return false;
    name->setText(path);
    static_cast<QDialog*>(files)->accept(); // QFileDialog::accept is protected
    return true;
}

// The main window with the real screens, logged in as `user`.
struct Desk {
    ShellFixture fixture;
    MAIN_CONTAINER window{fixture.db.path()};

    explicit Desk(const QString& user, const QString& password)
    {
        fixture.db.addCategory(QStringLiteral("Science"));
        fixture.db.addCourse(QStringLiteral("ABM"));
        fixture.db.addLevel(QStringLiteral("Grade 9"));
        fixture.db.addLevel(QStringLiteral("Grade 10"));
        fixture.db.addBook(QStringLiteral("B-3"), QStringLiteral("Comets"));
        fixture.db.addBook(QStringLiteral("B-1"), QStringLiteral("Atoms, \"small\""));
        fixture.db.addBook(QStringLiteral("B-2"), QStringLiteral("Bees"));
        fixture.db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        registerScreens(window);
        answerLogIn(user, password);
        if (!window.startUp())
            qFatal("the desk did not start");
        window.show();
    }
    ~Desk() { terminate_app = true; } // no log-out question to answer
};

// Types the new database password twice and presses Enter in the second box.
bool typeNewPassword(QDialog& dialog, const QString& first, const QString& second)
{
    auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("txtNew"));
    auto* again = dialog.findChild<QLineEdit*>(QStringLiteral("txtAgain"));
    if (!typed || !again)
        return false;
    QTest::keyClicks(typed, first);
    QTest::keyClicks(again, second);
    QTest::keyClick(again, Qt::Key_Return);
    return true;
}

QStringList bookNumbers()
{
    return rowsOf(db_connection, QStringLiteral("SELECT BookNo FROM tblBooks ORDER BY 1"));
}

} // namespace

class TransferMenuTest : public QObject {
    Q_OBJECT
private slots:
    // Export writes the list in front as it shows it: its sort, its visible columns.
    void exportFollowsTheScreenInFront()
    {
        Desk desk(QStringLiteral("maria"), QStringLiteral("Secret9"));
        QAction* exportList = desk.window.action(Command::Export);
        QVERIFY(!exportList->isEnabled());
        auto* books = qobject_cast<GridScreen*>(desk.window.openScreen(Command::BookRecords));
        QVERIFY(books);
        books->recordSet().waitLoaded();
        QVERIFY(exportList->isEnabled());
        books->recordSet().setSort(QStringLiteral("BookNo Desc"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("books.csv"));
        MessageScript shown;
        ui::setModalDriver([&](QDialog& dialog) { QVERIFY(chooseFile(dialog, path)); });
        exportList->trigger();
        QCOMPARE(
            shown.texts(),
            QStringList{
                QStringLiteral("3 rows were exported to %1.").arg(QDir::toNativeSeparators(path))});
        QCOMPARE(
            fileContents(path),
            QByteArray("BookNo,ISBN,Author,BookTitle,Category,YearPublished,Price,Qty,"
                       "Barrowed,Available,Held\r\n"
                       "B-3,978-0-00-000000-0,Author,Comets,Science,2001,10,1,0,1,0\r\n"
                       "B-2,978-0-00-000000-0,Author,Bees,Science,2001,10,1,0,1,0\r\n"
                       "B-1,978-0-00-000000-0,Author,\"Atoms, \"\"small\"\"\",Science,2001,10,1,0,"
                       "1,0\r\n"));
        desk.window.mdiArea()->closeAllSubWindows();
        QVERIFY(!exportList->isEnabled());

        // A short list exports its names, as the import reads them back.
        desk.window.openScreen(Command::Course);
        const QString courses = dir.filePath(QStringLiteral("courses.csv"));
        ui::setModalDriver([&](QDialog& dialog) { QVERIFY(chooseFile(dialog, courses)); });
        exportList->trigger();
        QCOMPARE(fileContents(courses), QByteArray("CourseName,CourseDescription\r\nABM,\r\n"));
    }

    // Any librarian may back the library up, while it is open.
    void backupWritesACopyWhereChosen()
    {
        Desk desk(QStringLiteral("maria"), QStringLiteral("Secret9"));
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("friday.mdb"));
        MessageScript shown;
        ui::setModalDriver([&](QDialog& dialog) { QVERIFY(chooseFile(dialog, target)); });
        desk.window.action(Command::Backup)->trigger();
        QCOMPARE(shown.texts(), QStringList{QStringLiteral("The library was backed up to %1.")
                                                .arg(QDir::toNativeSeparators(target))});
        Connection copy;
        copy.open(target, TestDatabase::password());
        QCOMPARE(copy.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(), 3);
    }

    // A log-out after a session that wrote keeps a copy beside the library; one that only
    // read does not.
    void aSessionThatWroteLeavesACopyAtLogOut_data()
    {
        QTest::addColumn<bool>("writes");
        QTest::newRow("wrote") << true;
        QTest::newRow("only read") << false;
    }
    void aSessionThatWroteLeavesACopyAtLogOut()
    {
        QFETCH(bool, writes);
        Desk desk(QStringLiteral("maria"), QStringLiteral("Secret9"));
        if (writes)
            db_connection.execute(
                QStringLiteral("UPDATE tblBooks SET Qty = 2 WHERE BookNo = 'B-1'"));
        const QString folder = Backup::folderFor(desk.fixture.db.path());
        MessageScript shown;
        desk.window.close();
        QCOMPARE(shown.shown().size(), 1); // the log-out, and no failure
        const QStringList copies = QDir(folder).entryList(QDir::Files);
        QCOMPARE(copies.size(), writes ? 1 : 0);
        if (writes) {
            Connection copy;
            copy.open(QDir(folder).filePath(copies.constFirst()), TestDatabase::password());
            QCOMPARE(copy.scalar(QStringLiteral("SELECT Qty FROM tblBooks WHERE BookNo = 'B-1'")),
                     QVariant(2));
        }
    }

    // A backup goes back in the library's place after every check, the screens closed and
    // the librarian logged in again; a file that fails a check changes nothing.
    void restorePutsABackupBack()
    {
        Desk desk(QStringLiteral("pexil"), QStringLiteral("pexil"));
        QTemporaryDir dir;
        const QString backup = dir.filePath(QStringLiteral("monday.mdb"));
        Backup::copyTo(db_connection, backup);
        desk.fixture.db.addBook(QStringLiteral("B-9"), QStringLiteral("Written after"));
        desk.window.openScreen(Command::BookRecords);

        const QString cut = dir.filePath(QStringLiteral("cut.mdb"));
        QVERIFY(QFile::copy(backup, cut));
        QVERIFY(QFile::resize(cut, QFileInfo(cut).size() - 100));
        MessageScript shown;
        ui::setModalDriver([&](QDialog& dialog) { QVERIFY(chooseFile(dialog, cut)); });
        desk.window.action(Command::Restore)->trigger();
        QCOMPARE(shown.shown().size(), 1);
        QVERIFY2(shown.texts().constFirst().contains(QStringLiteral("is not whole")) &&
                     shown.texts().constFirst().endsWith(QStringLiteral("Nothing was changed.")),
                 qPrintable(shown.texts().constFirst()));
        QVERIFY(bookNumbers().contains(QStringLiteral("B-9")));

        shown.clear();
        shown.answer(ui::Answer::Yes);
        bool loggedIn = false;
        ui::setModalDriver([&](QDialog& dialog) {
            if (!chooseFile(dialog, backup))
                QVERIFY(loggedIn = logIn(dialog, QStringLiteral("pexil"), QStringLiteral("pexil")));
        });
        desk.window.action(Command::Restore)->trigger();
        QVERIFY(loggedIn);
        QVERIFY(desk.window.mdiArea()->subWindowList().isEmpty());
        QCOMPARE(bookNumbers(), (QStringList{QStringLiteral("B-1"), QStringLiteral("B-2"),
                                             QStringLiteral("B-3")}));
        QCOMPARE(shown.shown().size(), 2); // the question, then the outcome
        QVERIFY2(shown.texts().constLast().startsWith(QStringLiteral("The library was restored.")),
                 qPrintable(shown.texts().constLast()));
        const QStringList safety = QDir(Backup::folderFor(desk.fixture.db.path()))
                                       .entryList({QStringLiteral("*before-restore*")});
        QCOMPARE(safety.size(), 1);
        QVERIFY(desk.window.isVisible());
        QCOMPARE(current_user.UserName, QStringLiteral("pexil"));
    }

    void restoreAndPasswordAreForAdministratorsOnly()
    {
        Desk desk(QStringLiteral("maria"), QStringLiteral("Secret9"));
        for (const Command command : {Command::Restore, Command::DatabasePassword}) {
            MessageScript shown;
            bool dialogShown = false;
            ui::setModalDriver([&](QDialog&) { dialogShown = true; });
            desk.window.action(command)->trigger();
            QVERIFY(!dialogShown);
            QCOMPARE(shown.texts().size(), 1);
            QVERIFY(shown.texts().constFirst().contains(QStringLiteral("administrator")));
        }
    }

    // The new password opens the file at the next start, through the rewritten settings; a
    // backup from before is put back with the password it was made with.
    void aNewDatabasePasswordHoldsForTheNextStart()
    {
        ShellFixture fixture;
        fixture.db.addCategory(QStringLiteral("Science"));
        fixture.db.addBook(QStringLiteral("B-1"), QStringLiteral("Atoms"));
        const QString path = fixture.db.path();
        QTemporaryDir dir;
        const QString backup = dir.filePath(QStringLiteral("before.mdb"));
        Backup::copyTo(db_connection, backup);
        db_connection.close();
        MessageScript shown;
        {
            MAIN_CONTAINER window(path);
            registerScreens(window);
            ui::setModalDriver([](QDialog& dialog) {
                QVERIFY(logIn(dialog, QStringLiteral("pexil"), QStringLiteral("pexil")));
            });
            QVERIFY(window.startUp());
            ui::setModalDriver([](QDialog& dialog) {
                QVERIFY(typeNewPassword(dialog, QStringLiteral("fresh"), QStringLiteral("frsh")));
            });
            window.action(Command::DatabasePassword)->trigger();
            QCOMPARE(shown.texts(),
                     QStringList{QStringLiteral("The two passwords differ. Nothing was changed.")});
            QCOMPARE(Settings::databasePassword(path), TestDatabase::password());

            shown.clear();
            ui::setModalDriver([](QDialog& dialog) {
                QVERIFY(typeNewPassword(dialog, QStringLiteral("fresh"), QStringLiteral("fresh")));
            });
            window.action(Command::DatabasePassword)->trigger();
            QCOMPARE(shown.texts().size(), 1);
            QVERIFY2(shown.texts().constFirst().contains(QStringLiteral("keep the old password")),
                     qPrintable(shown.texts().constFirst()));
            QCOMPARE(Settings::databasePassword(path), QStringLiteral("fresh"));
            fixture.db.addBook(QStringLiteral("B-9"), QStringLiteral("Under the new key"));
            window.close();
        }
        Connection old;
        QVERIFY_THROWS_EXCEPTION(DbError, old.open(path, TestDatabase::password()));

        // The program started again on the same files; then the backup from before.
        MAIN_CONTAINER next(path);
        registerScreens(next);
        shown.clear();
        shown.answer(ui::Answer::Yes);
        bool asked = false;
        ui::setModalDriver([&](QDialog& dialog) {
            if (logIn(dialog, QStringLiteral("pexil"), QStringLiteral("pexil")) ||
                chooseFile(dialog, backup))
                return;
            auto* password = qobject_cast<QInputDialog*>(&dialog);
            QVERIFY(password);
            asked = true;
            password->setTextValue(TestDatabase::password());
            password->accept();
        });
        QVERIFY(next.startUp());
        QVERIFY(bookNumbers().contains(QStringLiteral("B-9")));
        next.action(Command::Restore)->trigger();
        QVERIFY(asked);
        QCOMPARE(bookNumbers(), QStringList{QStringLiteral("B-1")});
        terminate_app = true;
        next.close();
        Connection restored;
        restored.open(path, QStringLiteral("fresh"));
    }

    // After a run that did not end cleanly the file is read in the background; a damaged one
    // is told with the newest good automatic copy and how to put it back.
    void aDamagedFileIsToldAfterAnUncleanEnd()
    {
        ShellFixture fixture;
        fixture.db.addCategory(QStringLiteral("Science"));
        fixture.db.addBook(QStringLiteral("B-1"), QStringLiteral("Atoms"));
        const QString path = fixture.db.path();
        const QString copy = Backup::keepCopy(db_connection, path, QDateTime::currentDateTime(), 5);
        const int page = db_connection
                             .scalar(QStringLiteral(
                                 "SELECT rootpage FROM sqlite_master WHERE name = 'idxBooksList'"))
                             .toInt();
        db_connection.close();
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.seek(qint64(page - 1) * 1024 + 100);
            file.write(QByteArray(64, '\x5a'));
        }
        QFile(path + QStringLiteral(".in-use")).open(QIODevice::WriteOnly); // left by a crash

        {
            MAIN_CONTAINER window(path);
            registerScreens(window);
            MessageScript shown;
            ui::setModalDriver([](QDialog& dialog) {
                QVERIFY(logIn(dialog, QStringLiteral("maria"), QStringLiteral("Secret9")));
            });
            QVERIFY(window.startUp());
            QTRY_VERIFY(!window.checking());
            QCOMPARE(shown.shown().size(), 1);
            const QString told = shown.texts().constFirst();
            QVERIFY2(told.contains(QStringLiteral(" is damaged: ")) &&
                         told.contains(QDir::toNativeSeparators(copy)) &&
                         told.contains(QStringLiteral("File > Restore...")),
                     qPrintable(told));
            terminate_app = true;
        }
        QVERIFY(!QFile::exists(path + QStringLiteral(".in-use")));
    }

    // On request, and told when whole too; a run that ended cleanly is not checked at start.
    void checkLibraryOnRequest()
    {
        Desk desk(QStringLiteral("maria"), QStringLiteral("Secret9"));
        QVERIFY(!desk.window.checking());
        MessageScript shown;
        desk.window.action(Command::CheckLibrary)->trigger();
        QVERIFY(!desk.window.action(Command::CheckLibrary)->isEnabled());
        QTRY_VERIFY(!desk.window.checking());
        QCOMPARE(shown.texts(),
                 QStringList{QStringLiteral("The library file %1 is whole.")
                                 .arg(QDir::toNativeSeparators(desk.fixture.db.path()))});
        QVERIFY(desk.window.action(Command::CheckLibrary)->isEnabled());
    }

    void importIsForAdministratorsOnly()
    {
        Desk desk(QStringLiteral("maria"), QStringLiteral("Secret9"));
        MessageScript shown;
        bool dialogShown = false;
        ui::setModalDriver([&](QDialog&) { dialogShown = true; });
        desk.window.action(Command::Import)->trigger();
        QVERIFY(!dialogShown);
        QCOMPARE(shown.shown().size(), 1);
        QVERIFY(shown.texts().constFirst().startsWith(QStringLiteral("This function is provided "
                                                                     "for administrator")));
    }

    // The mapping step offers what the header matched; the librarian may change it. The open
    // lists show the imported rows.
    void importMapsColumnsAndReloadsTheLists()
    {
        Desk desk(QStringLiteral("pexil"), QStringLiteral("pexil"));
        auto* borrowers = qobject_cast<GridScreen*>(desk.window.openScreen(Command::Borrowers));
        QVERIFY(borrowers);
        borrowers->recordSet().waitLoaded();
        QCOMPARE(borrowers->recordSet().recordCount(), 1);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("class list.csv"));
        writeFile(path, "ID number;Student Name;Course;Level;Adviser\n"
                        "S-7;Ben;ABM;Grade 10;Ms. Cruz\nS-1;;;Grade 10;Ms. Cruz\n");
        QStringList offered;
        MessageScript shown;
        ui::setModalDriver([&](QDialog& dialog) {
            if (chooseFile(dialog, path))
                return;
            auto* mapping = qobject_cast<ImportDialog*>(&dialog);
            QVERIFY(mapping);
            QCOMPARE(mapping->cboList->currentText(), QStringLiteral("Borrowers"));
            for (const QComboBox* box : mapping->fieldBoxes)
                offered << box->currentText();
            // "ID number" is the school's name for the student ID.
            mapping->fieldBoxes[0]->setCurrentIndex(
                mapping->fieldBoxes[0]->findData(QStringLiteral("StudentID")));
            QTest::mouseClick(mapping->cmdImport, Qt::LeftButton);
        });
        desk.window.action(Command::Import)->trigger();
        QCOMPARE(offered, (QStringList{QStringLiteral("(leave out)"),
                                       QStringLiteral("Student Name"), QStringLiteral("Course"),
                                       QStringLiteral("Level"), QStringLiteral("(leave out)")}));
        QCOMPARE(shown.texts(), QStringList{QStringLiteral("Borrowers imported: 1 added, 1 "
                                                           "updated, 0 unchanged.")});
        borrowers->recordSet().waitLoaded();
        QCOMPARE(borrowers->recordSet().recordCount(), 2);
    }

    // A catalogue without categories, prices or copies: the librarian gives one value for
    // every row where no column fills the field, and takes the good rows, handing back the rest.
    void importGivesValuesForEveryRowAndHandsBackRefusedRows()
    {
        Desk desk(QStringLiteral("pexil"), QStringLiteral("pexil"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("catalogue.csv"));
        writeFile(path, "BookNo,Title,Year\nX-1,One,2008.0\nX-2,Two,-500\n");
        QStringList offered;
        MessageScript shown;
        ui::setModalDriver([&](QDialog& dialog) {
            if (chooseFile(dialog, path))
                return;
            auto* mapping = qobject_cast<ImportDialog*>(&dialog);
            QVERIFY(mapping);
            for (QLineEdit* box : mapping->everyRowBoxes)
                if (!box->isHidden())
                    offered << box->property("field").toString();
            mapping->findChild<QLineEdit*>(QStringLiteral("txtEveryCategory"))
                ->setText(QStringLiteral("science"));
            mapping->findChild<QLineEdit*>(QStringLiteral("txtEveryPrice"))
                ->setText(QStringLiteral("1"));
            mapping->findChild<QLineEdit*>(QStringLiteral("txtEveryQty"))
                ->setText(QStringLiteral("2"));
            mapping->chkSkipInvalid->setChecked(true);
            QTest::mouseClick(mapping->cmdImport, Qt::LeftButton);
        });
        desk.window.action(Command::Import)->trigger();
        QCOMPARE(offered, (QStringList{QStringLiteral("ISBN"), QStringLiteral("Author"),
                                       QStringLiteral("Category"), QStringLiteral("DateArrived"),
                                       QStringLiteral("Price"), QStringLiteral("Qty")}));
        const QString refused = dir.filePath(QStringLiteral("catalogue.refused.csv"));
        QCOMPARE(shown.texts(),
                 QStringList{QStringLiteral("Books imported: 1 added, 0 updated, 0 unchanged, 1 "
                                            "refused.\n\nThe refused rows are in %1; mend them "
                                            "there and import that file again.\n\nLine 3: Year: "
                                            "\"-500\" is not a valid year (must be four digits ex. "
                                            "2004).")
                                 .arg(QDir::toNativeSeparators(refused))});
        QVERIFY(fileContents(refused).startsWith("BookNo,Title,Year,Problems\r\nX-2,Two,'-500,"));
        QCOMPARE(rowsOf(db_connection, QStringLiteral("SELECT BookNo, YearPublished, Category, "
                                                      "Price, Qty FROM tblBooks WHERE BookNo "
                                                      "LIKE 'X%'")),
                 QStringList{QStringLiteral("X-1:2008:1:1:2")});
    }

    // A supplier's MARC records: no columns to match, only where the book number is and the
    // values MARC has no field for. A field that names nothing keeps the dialog open.
    void importTakesMarcRecords()
    {
        Desk desk(QStringLiteral("pexil"), QStringLiteral("pexil"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("order.xml"));
        writeFile(path, "<collection xmlns=\"http://www.loc.gov/MARC21/slim\"><record>"
                        "<leader>00000nam a2200000 a 4500</leader>"
                        "<controlfield tag=\"001\">ocm77 </controlfield>"
                        "<datafield tag=\"245\" ind1=\"1\" ind2=\"0\"><subfield code=\"a\">Cien "
                        "a\xC3\xB1os de soledad /</subfield></datafield>"
                        "<datafield tag=\"264\" ind1=\" \" ind2=\"1\"><subfield code=\"c\">"
                        "c1967.</subfield></datafield>"
                        "<datafield tag=\"952\" ind1=\" \" ind2=\" \"><subfield code=\"p\">"
                        "LOC-9</subfield></datafield></record></collection>");
        QStringList offered;
        MessageScript shown;
        ui::setModalDriver([&](QDialog& dialog) {
            if (chooseFile(dialog, path))
                return;
            auto* mapping = qobject_cast<ImportDialog*>(&dialog);
            QVERIFY(mapping);
            QVERIFY(mapping->isMarc());
            QVERIFY(mapping->cboList->isHidden() && mapping->tblPreview->isHidden());
            QVERIFY(!mapping->txtBookNumberField->isHidden());
            for (QLineEdit* box : mapping->everyRowBoxes)
                if (!box->isHidden())
                    offered << box->property("field").toString();
            mapping->findChild<QLineEdit*>(QStringLiteral("txtEveryCategory"))
                ->setText(QStringLiteral("Science"));
            mapping->findChild<QLineEdit*>(QStringLiteral("txtEveryPrice"))
                ->setText(QStringLiteral("1"));
            mapping->txtBookNumberField->setText(QStringLiteral("952"));
            QTest::mouseClick(mapping->cmdImport, Qt::LeftButton);
            QVERIFY(mapping->isVisible());
            QCOMPARE(QApplication::focusWidget(), mapping->txtBookNumberField);
            mapping->txtBookNumberField->setText(QStringLiteral("952p"));
            QTest::mouseClick(mapping->cmdImport, Qt::LeftButton);
        });
        desk.window.action(Command::Import)->trigger();
        QCOMPARE(offered, (QStringList{QStringLiteral("Category"), QStringLiteral("DateArrived"),
                                       QStringLiteral("Price"), QStringLiteral("Qty")}));
        QCOMPARE(shown.texts().size(), 2);
        QVERIFY2(shown.texts()[0].contains(QStringLiteral("952")), qPrintable(shown.texts()[0]));
        QCOMPARE(shown.texts()[1],
                 QStringLiteral("Books imported: 1 added, 0 updated, 0 unchanged."));
        QCOMPARE(rowsOf(db_connection, QStringLiteral("SELECT BookNo, BookTitle, YearPublished, "
                                                      "Qty FROM tblBooks WHERE BookNo = 'LOC-9'")),
                 QStringList{QStringLiteral("LOC-9:Cien a\u00f1os de soledad:1967:1")});
    }

    // A refused file changes nothing; its problems can be kept beside it.
    void aRefusedImportOffersTheProblemsAsAFile()
    {
        Desk desk(QStringLiteral("pexil"), QStringLiteral("pexil"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("books.csv"));
        writeFile(path, "BookNo,Qty\nB-1,2\nB-2,lots\n");
        MessageScript shown;
        shown.answer(ui::Answer::Yes);
        ui::setModalDriver([&](QDialog& dialog) {
            if (chooseFile(dialog, path))
                return;
            auto* mapping = qobject_cast<ImportDialog*>(&dialog);
            QVERIFY(mapping);
            QCOMPARE(mapping->cboList->currentText(), QStringLiteral("Books"));
            // Enter from a column's field box runs the import, the dialog's default.
            mapping->fieldBoxes[1]->setFocus();
            QTest::keyClick(mapping->fieldBoxes[1], Qt::Key_Return);
        });
        desk.window.action(Command::Import)->trigger();
        const QString problems = dir.filePath(QStringLiteral("books.errors.csv"));
        QCOMPARE(shown.texts(),
                 (QStringList{QStringLiteral("1 error(s) were found; nothing was changed.\n\n"
                                             "Line 3: Qty: \"lots\" is not a valid quantity: a "
                                             "whole number not less than 1.\n\nSave the list of "
                                             "problems next to the file?"),
                              QStringLiteral("The problems are listed in %1.")
                                  .arg(QDir::toNativeSeparators(problems))}));
        QVERIFY(fileContents(problems).startsWith("Line,Column,Kind,Problem\r\n3,Qty,error,"));
        QCOMPARE(db_connection.scalar(QStringLiteral("SELECT Qty FROM tblBooks WHERE BookNo = "
                                                     "'B-1'")),
                 QVariant(1));
    }
};
SHELVANE_TEST(TransferMenuTest)

#include "test_transfer_menu.moc"
