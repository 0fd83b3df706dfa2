#include "ShellFixture.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "browse/GridScreen.h"
#include "data/Backup.h"
#include "records/ImportDialog.h"
#include "shell/FRM_LOGIN.h"
#include "shell/MAIN_CONTAINER.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

void write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
        ui::setModalDriver([user, password](QDialog& dialog) {
            auto* login = qobject_cast<FRM_LOGIN*>(&dialog);
            QVERIFY(login);
            login->Text1->setText(user);
            login->Text2->setText(password);
            QTest::mouseClick(login->Command2, Qt::LeftButton);
        });
        if (!window.startUp())
            qFatal("the desk did not start");
        window.show();
    }
    ~Desk() { terminate_app = true; } // no log-out question to answer
};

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
            contents(path),
            QByteArray("BookNo,ISBN,Author,BookTitle,Category,YearPublished,Price,Qty,"
                       "Barrowed,Available\r\n"
                       "B-3,978-0-00-000000-0,Author,Comets,Science,2001,10,1,0,1\r\n"
                       "B-2,978-0-00-000000-0,Author,Bees,Science,2001,10,1,0,1\r\n"
                       "B-1,978-0-00-000000-0,Author,\"Atoms, \"\"small\"\"\",Science,2001,10,1,0,"
                       "1\r\n"));
        desk.window.mdiArea()->closeAllSubWindows();
        QVERIFY(!exportList->isEnabled());

        // A short list exports its names, as the import reads them back.
        desk.window.openScreen(Command::Course);
        const QString courses = dir.filePath(QStringLiteral("courses.csv"));
        ui::setModalDriver([&](QDialog& dialog) { QVERIFY(chooseFile(dialog, courses)); });
        exportList->trigger();
        QCOMPARE(contents(courses), QByteArray("CourseName,CourseDescription\r\nABM,\r\n"));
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
        write(path, "ID number;Student Name;Course;Level;Adviser\n"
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

    // A refused file changes nothing; its problems can be kept beside it.
    void aRefusedImportOffersTheProblemsAsAFile()
    {
        Desk desk(QStringLiteral("pexil"), QStringLiteral("pexil"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("books.csv"));
        write(path, "BookNo,Qty\nB-1,2\nB-2,lots\n");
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
        QVERIFY(contents(problems).startsWith("Line,Column,Kind,Problem\r\n3,Qty,error,"));
        QCOMPARE(db_connection.scalar(QStringLiteral("SELECT Qty FROM tblBooks WHERE BookNo = "
                                                     "'B-1'")),
                 QVariant(1));
    }
};
SHELVANE_TEST(TransferMenuTest)

#include "test_transfer_menu.moc"
