/*
 * Exercises the stocktake screen from one desk: starting a count, scanning codes, undoing a scan,
 * viewing and exporting the findings, and closing or discarding the count. The Library fixture
 * adds a science book and a second fiction book to the lending library, fixes the clock and sets
 * the global current_user as an administrator or not. Its destructor frees the clock and clears
 * the user again. Scans are typed into whichever widget has the focus and ended with Enter, the
 * way a scanner sends them, and each test checks that the focus returns to the code box. Message
 * boxes are answered through MessageScript, and the save dialog through ui::setModalDriver.
 */
#include "FileContents.h"
#include "LendingLibrary.h"
#include "MessageScript.h"
#include "TestRegistry.h"
#include "UserFolders.h"

#include "circulation/FRM_STOCKTAKE.h"
#include "data/library/Globals.h"
#include "data/library/Stocktake.h"
#include "ui/Clock.h"
#include "ui/Modal.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// The lending library with a second category: Delta (two copies) is fiction too, Atlas
// (one copy) is science. Its librarian is an administrator or not, as the case says.
struct Library : LendingLibrary {
    explicit Library(bool admin)
    {
        Clock::set(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        db.addCategory(QStringLiteral("Science"));
        db.addBook(QStringLiteral("B-4"), QStringLiteral("Atlas"), 2, 1);
        db.addBook(QStringLiteral("B-5"), QStringLiteral("Delta"), 1, 2);
        // Clears the whole user record first, so that no field left by an earlier test carries
        // over.
        current_user = {};
        current_user.LibrarianID = admin ? QStringLiteral("ADM-1") : QStringLiteral("LIB-1");
        current_user.Admin = admin;
    }
    // Undoes the constructor's global changes, so the next test starts without them.
    ~Library()
    {
        Clock::set(std::nullopt);
        current_user = {};
    }
    // Reads Qty from the catalogue, which closing a stocktake can lower.
    static int qty(const QString& bookNo)
    {
        return db_connection
            .scalar(QStringLiteral("SELECT Qty FROM tblBooks WHERE BookNo = ?"), {bookNo})
            .toInt();
    }
    // Counts the scans recorded in the database, which Undo removes from.
    static int scans() { return countRows(db_connection, QStringLiteral("tblStocktakeScan")); }
};

// A scanner's burst: each key to the box with the focus, Enter ending the code.
void scan(FRM_STOCKTAKE& screen, const QString& code)
{
    // Types into whichever widget has the focus, so each test also checks where the focus is.
    QWidget* focus = screen.focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, code);
    QTest::keyClick(focus, Qt::Key_Return);
}

QListWidgetItem* newest(const FRM_STOCKTAKE& screen)
{
    // The newest scan is at the top of the list.
    return screen.lstScans->item(0);
}

bool red(const QListWidgetItem* item)
{
    // Scans that need a librarian's attention are shown in red.
    return item->foreground().color() == QColor(Qt::red);
}

// The file a librarian types into the save dialog.
void chooseFile(QDialog& dialog, const QString& path)
{
    // Types into the dialog's focused box, taken to be the file name box.
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    QVERIFY(files);
    auto* name = qobject_cast<QLineEdit*>(files->focusWidget());
    QVERIFY(name);
    name->setText(path);
    static_cast<QDialog*>(files)->accept(); // QFileDialog::accept is protected
}

QStringList resultLines(const FRM_STOCKTAKE& screen)
{
    // Joins each row's cells with '|', for example "Missing|B-5|Delta|2|1|0": group, number,
    // title, expected, seen and on loan.
    QStringList lines;
    for (int row = 0; row < screen.tblResult->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < screen.tblResult->columnCount(); ++column)
            cells << screen.tblResult->item(row, column)->text();
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

} // namespace

// The stocktake at one desk, by keys and a scanner: started, counted, undone and closed.
class StocktakeScreenTest : public QObject {
    Q_OBJECT
private slots:
    void anAdministratorStartsCountsAndClosesWithTheMissingRecorded()
    {
        Library library(true);
        MessageScript messages;
        FRM_STOCKTAKE screen;
        screen.show();
        screen.setFocus();
        // With no stocktake open, an administrator sees the form that starts one, and the scanning
        // part stays hidden.
        QVERIFY(screen.grpStart->isVisibleTo(&screen));
        QVERIFY(!screen.grpScan->isVisibleTo(&screen));
        QCOMPARE(screen.lstCategories->count(), 2);

        // Fiction only: a name, the category checked, Enter in the name.
        screen.optCategories->setChecked(true);
        screen.lstCategories->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(screen.lstCategories->item(0)->text(), QStringLiteral("Fiction"));
        screen.txtName->setFocus();
        // Enter in the name box starts the stocktake, which is recorded as started by ADM-1, the
        // current user.
        scan(screen, QStringLiteral("Year end"));
        const std::optional<Stocktake::Info> open = Stocktake::open(db_connection);
        QVERIFY(open);
        QCOMPARE(open->name, QStringLiteral("Year end"));
        QCOMPARE(open->categories, QStringList{QStringLiteral("Fiction")});
        QCOMPARE(open->startedBy, QStringLiteral("ADM-1"));
        QVERIFY(screen.grpScan->isVisibleTo(&screen));
        QCOMPARE(screen.focusWidget(), screen.txtCode);

        // Gamma has three copies, one of them on loan to Ana.
        const struct {
            const char* code;
            const char* seen;
            const char* line;
            bool unusual;
        } scans[] = {
            {"B-3", "1 of 3 seen", "B-3 \"Gamma\": 1 of 3 seen.", false},
            {"B-3", "2 of 3 seen",
             "B-3 \"Gamma\": 2 of 3 seen. The same number as the scan before: one copy scanned "
             "twice?",
             true},
            {"B-1", "1 of 2 seen", "B-1 \"Alpha\": 1 of 2 seen.", false},
            {"B-3", "3 of 3 seen",
             "B-3 \"Gamma\": 3 of 3 seen. More seen than are on the shelf, with 1 on loan: a "
             "loan never returned?",
             true},
            {"B-1", "2 of 2 seen", "B-1 \"Alpha\": 2 of 2 seen.", false},
            {"X-9", "1 of 0 seen", "X-9 is not in the catalogue (scanned once).", true},
            {"B-1", "3 of 2 seen",
             "B-1 \"Alpha\": 3 of 2 seen. More copies seen than the book has.", true},
            {"B-5", "1 of 2 seen", "B-5 \"Delta\": 1 of 2 seen.", false},
            {"B-4", "1 of 1 seen",
             "B-4 \"Atlas\": 1 of 1 seen. Out of scope: this stocktake does not count it.", true},
        };
        for (const auto& s : scans) {
            scan(screen, QLatin1String(s.code));
            QCOMPARE(newest(screen)->text(), QString::fromUtf8(s.line));
            QCOMPARE(red(newest(screen)), s.unusual);
            QCOMPARE(screen.lblSeen->text(), QLatin1String(s.seen));
            QCOMPARE(screen.focusWidget(), screen.txtCode);
            QVERIFY(screen.txtCode->text().isEmpty());
        }
        // Every scan is listed and recorded, including the unknown code and the one outside the
        // count. The title label shows the last book scanned.
        QCOMPARE(screen.lstScans->count(), int(std::size(scans)));
        QCOMPARE(screen.lblTitle->text(), QStringLiteral("Atlas"));
        QCOMPARE(Library::scans(), 9);

        // Undo takes back this desk's last scan.
        screen.cmdUndo->click();
        // Undo takes back the Atlas scan, which leaves eight recorded scans.
        QCOMPARE(newest(screen)->text(), QStringLiteral("Took back the last scan of B-4."));
        QCOMPARE(Library::scans(), 8);
        QCOMPARE(screen.focusWidget(), screen.txtCode);

        screen.cmdResult->click();
        QVERIFY(screen.grpResult->isVisibleTo(&screen));
        // The findings: Delta is missing a copy (2 expected, 1 seen). Gamma's extra sighting is
        // explained by its copy on loan. Alpha was seen more often than it has copies. X-9 is not
        // in the catalogue. Atlas does not appear, because its scan was undone and it was outside
        // the count anyway.
        QCOMPARE(resultLines(screen),
                 (QStringList{QStringLiteral("Missing|B-5|Delta|2|1|0"),
                              QStringLiteral("Seen on loan|B-3|Gamma|3|3|1"),
                              QStringLiteral("More seen than the book has|B-1|Alpha|2|3|0"),
                              QStringLiteral("Not in the catalogue|X-9||0|1|0")}));
        QCOMPARE(screen.focusWidget(), screen.txtCode);

        // The findings as CSV, where the librarian says.
        UserFolders folders;
        const QString csv = library.db.folder() + QStringLiteral("/stocktake.csv");
        // The driver fills in the save dialog and is cleared straight after, so no later dialog is
        // driven by it.
        ui::setModalDriver([&](QDialog& dialog) { chooseFile(dialog, csv); });
        screen.cmdExport->click();
        ui::setModalDriver({});
        // Written with CRLF line ends, the group given as a lower-case key, and an empty title for
        // the unknown code.
        QCOMPARE(fileContents(csv), QByteArray("BookNo,BookTitle,Expected,Seen,OnLoan,Group\r\n"
                                               "B-5,Delta,2,1,0,missing\r\n"
                                               "B-3,Gamma,3,3,1,seen-on-loan\r\n"
                                               "B-1,Alpha,2,3,0,too-many\r\n"
                                               "X-9,,0,1,0,unknown\r\n"));
        QCOMPARE(messages.texts().last(), QStringLiteral("Wrote 4 findings to %1.").arg(csv));

        // Cancel keeps it open; Yes closes it and lowers Delta's Qty by its missing copy.
        messages.answer(ui::Answer::Cancel);
        screen.cmdClose->click();
        QVERIFY(Stocktake::open(db_connection));
        // Yes closes the count. Delta's Qty drops from 2 to 1 for its missing copy, while Alpha's
        // stays at 2 even though it was seen three times.
        messages.answer(ui::Answer::Yes);
        screen.cmdClose->click();
        // The close question offers Yes, No and Cancel, with No as the default.
        QCOMPARE(messages.shown().last().buttons, ui::Buttons::YesNoCancelDefaultNo);
        QVERIFY(!messages.unexpected());
        QVERIFY(!Stocktake::open(db_connection));
        QCOMPARE(Library::qty(QStringLiteral("B-5")), 1);
        QCOMPARE(Library::qty(QStringLiteral("B-1")), 2);
        QVERIFY(screen.grpStart->isVisibleTo(&screen));
        QVERIFY(screen.lblCounts->text().startsWith(QStringLiteral("\"Year end\" (closed).")));
    }

    // Another librarian scans and undoes, but neither starts nor closes nor discards.
    void aLibrarianOnlyScans()
    {
        Library library(false);
        MessageScript messages;
        FRM_STOCKTAKE screen;
        screen.show();
        // A librarian without administrator rights is never shown the start form, only a notice.
        QVERIFY(!screen.grpStart->isVisibleTo(&screen));
        QCOMPARE(screen.lblNoneOpen->text(),
                 QStringLiteral("No stocktake is open. Only an administrator can start one."));
        // Started at another desk: the open screen notices at its next look.
        QCOMPARE(Stocktake::start(db_connection, QStringLiteral("Year end"), {},
                                  QStringLiteral("ADM-1"), Clock::now()),
                 Stocktake::Outcome::Done);
        // Fires the watch timer's timeout directly, rather than waiting for its interval, so the
        // screen checks for an open stocktake now.
        QMetaObject::invokeMethod(screen.findChild<QTimer*>(QStringLiteral("tmrWatch")), "timeout");
        QVERIFY(screen.grpScan->isVisibleTo(&screen));
        screen.setFocus();
        // Close and Discard stay hidden for this user.
        QVERIFY(!screen.cmdClose->isVisibleTo(&screen));
        QVERIFY(!screen.cmdDiscard->isVisibleTo(&screen));
        scan(screen, QStringLiteral("B-2"));
        QCOMPARE(screen.lblSeen->text(), QStringLiteral("1 of 1 seen"));
        screen.cmdUndo->click();
        QCOMPARE(Library::scans(), 0);
        // A second Undo has nothing left to take back and says so in red.
        screen.cmdUndo->click();
        QCOMPARE(newest(screen)->text(), QStringLiteral("This desk has no scan to take back."));
        QVERIFY(red(newest(screen)));

        // click() still works on a hidden button, so these calls show the handlers themselves do
        // nothing for this user: no message appears and the stocktake stays open.
        screen.cmdClose->click();
        screen.cmdDiscard->click();
        QVERIFY(Stocktake::open(db_connection));
        QVERIFY(messages.shown().isEmpty());
    }

    // Discarding asks first, No being the default; nothing of the books changes.
    void anAdministratorDiscards()
    {
        Library library(true);
        MessageScript messages;
        // Started before the screen is built, so the screen opens straight into scanning.
        QCOMPARE(Stocktake::start(db_connection, QStringLiteral("Trial"), {},
                                  QStringLiteral("ADM-1"), Clock::now()),
                 Stocktake::Outcome::Done);
        FRM_STOCKTAKE screen;
        messages.answer(ui::Answer::No);
        screen.cmdDiscard->click();
        // The discard question offers Yes and No, with No as the default, and No leaves the
        // stocktake open.
        QCOMPARE(messages.shown().last().buttons, ui::Buttons::YesNoDefaultNo);
        QVERIFY(Stocktake::open(db_connection));
        messages.answer(ui::Answer::Yes);
        screen.cmdDiscard->click();
        QVERIFY(!Stocktake::open(db_connection));
        QVERIFY(screen.grpStart->isVisibleTo(&screen));
        // Discarding leaves Delta's Qty at 2, even though none of its copies were scanned.
        QCOMPARE(Library::qty(QStringLiteral("B-5")), 2);
    }
};
SHELVANE_TEST(StocktakeScreenTest)

#include "test_stocktake_screen.moc"
