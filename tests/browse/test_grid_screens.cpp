/*
 * Tests the grid list screens and the record pickers: how each screen opens from its menu, the
 * record counter and its buttons, where the keyboard focus goes, the due list's day, long lists
 * read in the background, codes typed into pickers, and remembered window placement. Each test
 * builds its own TestDatabase and screens; init fixes the clock, and cleanup undoes the clock, the
 * modal driver and terminate_app so no test sees another's setting.
 */
#include "MessageScript.h"
#include "ShownText.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "browse/FRM_SEARCH.h"
#include "browse/FRM_SELECT_BARROWER.h"
#include "browse/FRM_SELECT_BOOK.h"
#include "browse/RecordNavigator.h"
#include "circulation/FRM_DUE_BOOKS.h"
#include "data/library/Globals.h"
#include "data/library/Reservations.h"
#include "records/FRM_BOOKS.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/Clock.h"
#include "ui/Modal.h"
#include "ui/ScreenPlacement.h"
#include "ui/UserSettings.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Books numbered B-1 .. B-n with titles in the same order.
void addBooks(TestDatabase& db, int n)
{
    // Book i gets 10.5 + i as its last argument, so B-1 has 11.5, which
    // gridRowChangeKeepsTheCounter expects shown as 11.50.
    for (int i = 1; i <= n; ++i)
        db.addBook(QStringLiteral("B-%1").arg(i), QStringLiteral("Title %1").arg(i), 1, 2,
                   QStringLiteral("Author %1").arg(i), 10.5 + i);
}

// The counter as the user reads it: the position box and the total label joined, such as "3 of 5".
QString counter(GridScreen& s)
{
    return s.Frame1->txtcount->text() + QStringLiteral(" of ") + s.Frame1->lblmax->text();
}

// The index runs over every column the grid holds, hidden ones too, and is -1 when no column shows
// that field.
int columnOf(const DataGrid* grid, const QString& field)
{
    for (int c = 0; c < grid->columns().size(); ++c)
        if (grid->columns()[c].field == field)
            return c;
    return -1;
}

// Any name other than FRM_SELECT_BOOK gives the borrower picker.
std::unique_ptr<RecordPicker> makePicker(const QString& name, QLineEdit* key, QLineEdit* text)
{
    if (name == QLatin1String("FRM_SELECT_BOOK"))
        return std::make_unique<FRM_SELECT_BOOK>(key, text);
    return std::make_unique<FRM_SELECT_BARROWER>(key, text);
}

} // namespace

class GridScreensTest : public QObject {
    Q_OBJECT
private slots:
    // A fixed clock makes due dates and the clock's day come out the same on each run.
    void init() { Clock::set(QDateTime(QDate(2026, 12, 12), QTime(10, 0))); }
    void cleanup()
    {
        Clock::set(std::nullopt);
        ui::setModalDriver({});
        // Set to true by tests that open MAIN_CONTAINER, so it is cleared for the next test.
        terminate_app = false;
    }

    void eachScreenOpensFromItsMenu_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("statement");
        // Visible columns are written as field=heading, hidden ones by field alone; an empty
        // action means the screen has no such button.
        QTest::addColumn<QStringList>("visible"); // field=heading
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("actions"); // Command1, Command2, Command6 ("" = absent)
        QTest::newRow("books") << Command::BookRecords << QStringLiteral("FRM_BOOKS")
                               << QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC")
                               << QStringList{QStringLiteral("BookNo=BookNo"),
                                              QStringLiteral("ISBN=ISBN"),
                                              QStringLiteral("Author=Author"),
                                              QStringLiteral("BookTitle=BookTitle"),
                                              QStringLiteral("Category=Category"),
                                              QStringLiteral("YearPublished=YearPublished"),
                                              QStringLiteral("Price=Price"),
                                              QStringLiteral("Qty=Qty"),
                                              QStringLiteral("Barrowed=Barrowed"),
                                              QStringLiteral("Available=Available"),
                                              QStringLiteral("Held=Held")}
                               << QStringList{QStringLiteral("DateArrived"),
                                              QStringLiteral("BookCat")}
                               << QStringList{QStringLiteral("Add New"), QStringLiteral("Modify"),
                                              QStringLiteral("Delete")};
        // Headings may differ from fields: CourseName is shown as Course and LevelName as Level.
        QTest::newRow("borrowers")
            << Command::Borrowers << QStringLiteral("FRM_BARROWER")
            << QStringLiteral("SELECT * FROM qryStudent ORDER BY StudentName ASC")
            << QStringList{QStringLiteral("StudentID=StudentID"),
                           QStringLiteral("StudentName=StudentName"),
                           QStringLiteral("CourseName=Course"), QStringLiteral("LevelName=Level")}
            << QStringList{}
            << QStringList{QStringLiteral("Add New"), QStringLiteral("Modify"),
                           QStringLiteral("Delete")};
        // ContactNo, Password and Admin are in the grid's columns but hidden.
        QTest::newRow("librarians")
            << Command::Librarian << QStringLiteral("FRM_LIBRARIAN")
            << QStringLiteral("SELECT * FROM tblLibrarian ORDER BY Name ASC")
            << QStringList{QStringLiteral("LibrarianID=LibrarianID"),
                           QStringLiteral("Name=Name"),
                           QStringLiteral("Address=Address"),
                           QStringLiteral("City/Town=City/Town"),
                           QStringLiteral("State/Province=State/Province"),
                           QStringLiteral("ZipCode=ZipCode"),
                           QStringLiteral("UserName=UserName")}
            << QStringList{QStringLiteral("ContactNo"), QStringLiteral("Password"),
                           QStringLiteral("Admin")}
            << QStringList{QStringLiteral("Add New"), QStringLiteral("Modify"),
                           QStringLiteral("Delete")};
        // The three loan screens share these columns and differ only in their statements and
        // buttons.
        const QStringList loanColumns{QStringLiteral("BookNo=BookNo"),
                                      QStringLiteral("BookTitle=BookTitle"),
                                      QStringLiteral("StudentID=StudentID"),
                                      QStringLiteral("StudentName=StudentName"),
                                      QStringLiteral("DateBarrowed=DateBarrowed"),
                                      QStringLiteral("DateDue=DateDue")};
        QTest::newRow("borrowed") << Command::BorrowedBooks << QStringLiteral("FRM_BARROWED")
                                  << QStringLiteral("SELECT * FROM qryBarrowed ORDER BY Sort DESC")
                                  << loanColumns << QStringList{}
                                  << QStringList{QStringLiteral("Add New"),
                                                 QStringLiteral("Return"),
                                                 QStringLiteral("Remove")};
        // The due list's statement takes the day as a parameter, and it has no Add New button.
        QTest::newRow("due")
            << Command::DueBooks << QStringLiteral("FRM_DUE_BOOKS")
            << QStringLiteral("SELECT * FROM qryBarrowed WHERE DateDue = ? ORDER BY Sort DESC")
            << loanColumns << QStringList{}
            << QStringList{QString(), QStringLiteral("Return"), QStringLiteral("Remove")};
        QTest::newRow("returned") << Command::ReturnedBooks << QStringLiteral("FRM_RETURNED_BOOKS")
                                  << QStringLiteral("SELECT * FROM qryReturned ORDER BY Sort DESC")
                                  << loanColumns << QStringList{}
                                  << QStringList{QString(), QString(), QStringLiteral("Delete")};
        // The expected statement comes from Reservations::listQuery itself, so this row follows
        // that query; ReadyUntil is headed with a space.
        QTest::newRow("reservations") << Command::Reservations << QStringLiteral("FRM_RESERVATIONS")
                                      << Reservations::listQuery(Clock::today()).sql
                                      << QStringList{QStringLiteral("BookNo=BookNo"),
                                                     QStringLiteral("BookTitle=BookTitle"),
                                                     QStringLiteral("StudentID=StudentID"),
                                                     QStringLiteral("StudentName=StudentName"),
                                                     QStringLiteral("Since=Since"),
                                                     QStringLiteral("Place=Place"),
                                                     QStringLiteral("State=State"),
                                                     QStringLiteral("ReadyUntil=Ready Until")}
                                      << QStringList{QStringLiteral("ReservationID")}
                                      << QStringList{QStringLiteral("Add New"), QString(),
                                                     QStringLiteral("Cancel Reservation")};
    }
    void eachScreenOpensFromItsMenu()
    {
        QFETCH(Command, command);
        QFETCH(QString, name);
        QFETCH(QString, statement);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, actions);
        TestDatabase db;
        MAIN_CONTAINER window(db.path());
        registerScreens(window);
        // current_user is made an administrator before the screen opens and is reset at the end of
        // the test.
        current_user.Admin = true;
        window.action(command)->trigger();
        // The cast fails, and the test stops, when the command opened no screen or one that is not
        // a GridScreen.
        auto* screen = qobject_cast<GridScreen*>(window.screen(command));
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), name);
        QCOMPARE(screen->recordSet().statement(), statement);
        QStringList shown, notShown;
        const QList<GridColumn>& columns = screen->DataGrid1->columns();
        // Hidden columns give only their field; shown ones give field=heading, and their pixel
        // width must equal the twips divided by 15 with integer division, so 1500 twips must
        // become 100 pixels.
        for (int c = 0; c < columns.size(); ++c) {
            if (screen->DataGrid1->isColumnHidden(c)) {
                notShown << columns[c].field;
            } else {
                shown << columns[c].field + QLatin1Char('=') +
                             screen->DataGrid1->model()->headerData(c, Qt::Horizontal).toString();
                QCOMPARE(screen->DataGrid1->columnWidth(c), columns[c].widthTwips / 15);
            }
        }
        QCOMPARE(shown, visible);
        QCOMPARE(notShown, hidden);
        // Command1, Command2 and Command6 are checked by their tooltips; an empty expected action
        // requires a null button.
        QToolButton* buttons[] = {screen->Command1, screen->Command2, screen->Command6};
        for (int i = 0; i < 3; ++i) {
            if (actions[i].isEmpty())
                QVERIFY(!buttons[i]);
            else
                QCOMPARE(buttons[i]->toolTip(), actions[i]);
        }
        // The database holds no rows here, so the counter reads 0 of 0.
        QCOMPARE(counter(*screen), QStringLiteral("0 of 0"));
        // Triggering the same command a second time must leave one child window.
        window.action(command)->trigger(); // brought forward, not opened twice
        QCOMPARE(window.mdiArea()->subWindowList().size(), 1);
        current_user = {};
    }

    void counterAndNavigation_data()
    {
        QTest::addColumn<int>("books");
        QTest::addColumn<QString>(
            "steps"); // space-separated: first prev next last type:X filter reload
        // The counter string and the 1-based position expected after the steps have run.
        QTest::addColumn<QString>("expected"); // the counter as shown
        QTest::addColumn<int>("position");
        // On an empty list typing 1 leaves the box at 1 and the total at 0, and the position stays
        // 0.
        QTest::newRow("empty list")
            << 0 << QStringLiteral("first prev next last type:1") << QStringLiteral("1 of 0") << 0;
        QTest::newRow("one row") << 1 << QStringLiteral("next last prev first")
                                 << QStringLiteral("1 of 1") << 1;
        QTest::newRow("typed 3 of 5")
            << 5 << QStringLiteral("type:3") << QStringLiteral("3 of 5") << 3;
        // A typed 0 or 9 is left in the box as typed, but the row stays where next put it, at 2.
        QTest::newRow("typed 0") << 5 << QStringLiteral("next type:0") << QStringLiteral("0 of 5")
                                 << 2;
        QTest::newRow("typed too big")
            << 5 << QStringLiteral("next type:9") << QStringLiteral("9 of 5") << 2;
        // Letters, dash and dot are refused, so the box keeps 1.
        QTest::newRow("letters and signs refused")
            << 5 << QStringLiteral("type:a-.x") << QStringLiteral("1 of 5") << 1;
        QTest::newRow("next stops at the last")
            << 3 << QStringLiteral("next next next next") << QStringLiteral("3 of 3") << 3;
        QTest::newRow("previous stops at the first")
            << 3 << QStringLiteral("last prev prev prev prev") << QStringLiteral("1 of 3") << 1;
        // The filter BookNo like *-1* keeps B-1 and B-10 of ten books, so three nexts stop at 2 of
        // 2.
        QTest::newRow("after a filter")
            << 10 << QStringLiteral("filter next next next") << QStringLiteral("2 of 2") << 2;
        // Command7 reloads: the filter goes, all ten rows come back, and the first is current.
        QTest::newRow("reload after a filter")
            << 10 << QStringLiteral("filter next reload") << QStringLiteral("1 of 10") << 1;
    }
    void counterAndNavigation()
    {
        QFETCH(int, books);
        QFETCH(QString, steps);
        QFETCH(QString, expected);
        QFETCH(int, position);
        TestDatabase db;
        addBooks(db, books);
        FRM_BOOKS screen;
        screen.show();
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("first"))
                QTest::mouseClick(screen.Frame1->Command11, Qt::LeftButton);
            else if (step == QLatin1String("prev"))
                QTest::mouseClick(screen.Frame1->Command12, Qt::LeftButton);
            else if (step == QLatin1String("next"))
                QTest::mouseClick(screen.Frame1->Command13, Qt::LeftButton);
            else if (step == QLatin1String("last"))
                QTest::mouseClick(screen.Frame1->Command14, Qt::LeftButton);
            else if (step == QLatin1String("filter"))
                screen.rs_book.setFilter(QStringLiteral("BookNo like *-1*")); // B-1 and B-10
            else if (step == QLatin1String("reload"))
                QTest::mouseClick(screen.Command7, Qt::LeftButton);
            else if (step.startsWith(QLatin1String("type:"))) {
                // Selecting first makes the typed digits replace the counter's text instead of
                // adding to it; Return then asks for the move.
                screen.Frame1->txtcount->selectAll();
                QTest::keyClicks(screen.Frame1->txtcount, step.mid(5));
                QTest::keyClick(screen.Frame1->txtcount, Qt::Key_Return);
            }
        }
        // The counter, the record set's position and the grid's current row (0-based, hence +1)
        // must all agree.
        QCOMPARE(counter(screen), expected);
        QCOMPARE(screen.rs_book.absolutePosition(), position);
        QCOMPARE(screen.DataGrid1->currentIndex().row() + 1, position);
    }

    void gridRowChangeKeepsTheCounter()
    {
        TestDatabase db;
        addBooks(db, 5);
        FRM_BOOKS screen;
        screen.show();
        screen.DataGrid1->setFocus();
        // Two Down keys in the grid move from row 1 to row 3, and the counter follows.
        QTest::keyClick(screen.DataGrid1, Qt::Key_Down);
        QTest::keyClick(screen.DataGrid1, Qt::Key_Down);
        QCOMPARE(counter(screen), QStringLiteral("3 of 5"));
        // A move made on the record set in code must move the grid to row index 4 and the counter
        // to 5 of 5.
        screen.rs_book.moveLast(); // moved by code: the grid tells the counter
        QCOMPARE(counter(screen), QStringLiteral("5 of 5"));
        QCOMPARE(screen.DataGrid1->currentIndex().row(), 4);
        // Column 6 of the first row must show the price 11.5 with two decimals.
        const QModelIndex price = screen.DataGrid1->model()->index(0, 6);
        QCOMPARE(screen.DataGrid1->model()->data(price).toString(), QStringLiteral("11.50"));
    }

    // A screen opens with the focus in its list, on the current row's key; the keys that move
    // rows move them at once, keeping the column, and Tab leaves the list without moving it.
    void theListTakesTheKeysFromTheStart()
    {
        TestDatabase db;
        addBooks(db, 5);
        MAIN_CONTAINER window(db.path());
        registerScreens(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.action(Command::BookRecords)->trigger();
        auto* screen = qobject_cast<GridScreen*>(window.screen(Command::BookRecords));
        DataGrid* grid = screen->DataGrid1;
        // At opening the focus must already be in the grid, without a click.
        QCOMPARE(QApplication::focusWidget(), grid);
        const int key = columnOf(grid, QStringLiteral("BookNo"));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            // Each key is pressed and then followed by the counter it must give; with five rows,
            // PageDown from the first is expected to reach the last.
            const char* counter;
        } steps[] = {{Qt::Key_Down, Qt::NoModifier, "2 of 5"},
                     {Qt::Key_End, Qt::NoModifier, "5 of 5"},
                     {Qt::Key_Up, Qt::NoModifier, "4 of 5"},
                     {Qt::Key_Home, Qt::NoModifier, "1 of 5"},
                     {Qt::Key_End, Qt::ControlModifier, "5 of 5"},
                     {Qt::Key_Home, Qt::ControlModifier, "1 of 5"},
                     {Qt::Key_PageDown, Qt::NoModifier, "5 of 5"}};
        for (const auto& step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
            QCOMPARE(counter(*screen), QString::fromLatin1(step.counter));
            // Every move must keep the current column on BookNo.
            QCOMPARE(grid->currentIndex().column(), key);
        }
        // Tab must leave the grid for another widget of the same screen, and Backtab must come
        // back without moving the row.
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != grid);
        QVERIFY(screen->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(counter(*screen), QStringLiteral("5 of 5"));
        terminate_app = true;
    }

    // Closing the front screen, or choosing a screen in the Windows menu, brings one forward
    // with the focus in its list.
    void theScreenThatComesForwardTakesTheFocus()
    {
        TestDatabase db;
        addBooks(db, 5);
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        MAIN_CONTAINER window(db.path());
        registerScreens(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.action(Command::BookRecords)->trigger();
        auto* books = qobject_cast<GridScreen*>(window.screen(Command::BookRecords));
        // The books screen is left on row 2 before the borrowers screen opens over it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        window.action(Command::Borrowers)->trigger();
        auto* borrowers = qobject_cast<GridScreen*>(window.screen(Command::Borrowers));
        QCOMPARE(QApplication::focusWidget(), borrowers->DataGrid1);
        // Ctrl+F4 closes the front child window; QTRY retries until the borrowers screen is gone.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        QTRY_VERIFY(!window.screen(Command::Borrowers));
        // The books screen comes forward with the focus in its grid and its row kept, so one more
        // Down gives 3 of 5.
        QCOMPARE(QApplication::focusWidget(), books->DataGrid1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(counter(*books), QStringLiteral("3 of 5"));

        window.action(Command::Borrowers)->trigger();
        // aboutToShow is emitted by hand so the Windows menu builds its entries before one is
        // chosen by the books screen's title.
        window.windowsMenu()->aboutToShow();
        for (QAction* entry : window.windowsMenu()->actions())
            if (entry->text().endsWith(books->windowTitle()))
                entry->trigger();
        QCOMPARE(QApplication::focusWidget(), books->DataGrid1);
        terminate_app = true;
    }

    void dueListKeepsItsDay()
    {
        TestDatabase db;
        addBooks(db, 3);
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        // Two loans fall due on the clock's day and one on the next; the third loan, made with the
        // extra true argument, must not be listed, so the counter reads 1 of 1.
        db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2026-12-01"),
                   QStringLiteral("2026-12-12"));
        db.addLoan(QStringLiteral("B-2"), QStringLiteral("S-1"), QStringLiteral("2026-12-01"),
                   QStringLiteral("2026-12-13"));
        db.addLoan(QStringLiteral("B-3"), QStringLiteral("S-1"), QStringLiteral("2026-12-01"),
                   QStringLiteral("2026-12-12"), true);
        FRM_DUE_BOOKS screen;
        QCOMPARE(counter(screen), QStringLiteral("1 of 1"));
        QCOMPARE(screen.RS_DUEBOOKS.value(QStringLiteral("BookNo")).toString(),
                 QStringLiteral("B-1"));
        // The clock moves to just after midnight of the next day; reloading must still show B-1,
        // so the list keeps the day it opened with.
        Clock::set(QDateTime(QDate(2026, 12, 13), QTime(0, 5)));
        screen.reloadRecord();
        QCOMPARE(screen.RS_DUEBOOKS.value(QStringLiteral("BookNo")).toString(),
                 QStringLiteral("B-1"));
    }

    void enterPressesTheDefaultButton()
    {
        TestDatabase db;
        addBooks(db, 2);
        MAIN_CONTAINER window(db.path());
        registerScreens(window);
        window.show();
        window.action(Command::ReturnedBooks)->trigger();
        auto* screen = qobject_cast<GridScreen*>(window.screen(Command::ReturnedBooks));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        bool searchOpened = false;
        // The driver only records whether the dialog handed to it is an FRM_SEARCH.
        ui::setModalDriver(
            [&](QDialog& dialog) { searchOpened = qobject_cast<FRM_SEARCH*>(&dialog); });
        screen->DataGrid1->setFocus();
        // Return in the grid with nothing typed must reach the screen's default button, which
        // opens the search dialog.
        QTest::keyClick(screen->DataGrid1, Qt::Key_Return);
        QVERIFY(searchOpened);
        terminate_app = true;
    }

    // The refusal of a book depends on Available: the picker shows it whole, in view, however
    // long the titles and authors before it are.
    void bookPickerShowsAvailableInView()
    {
        TestDatabase db;
        const QString longTitle = QStringLiteral("The Complete and Unabridged Chronicles of the "
                                                 "Northern Lighthouse Keepers, Volume %1");
        // The numbers are padded to four digits, BK-0001 to BK-0004, and the titles and authors
        // are long enough to push later columns out of view.
        for (int i = 1; i <= 4; ++i)
            db.addBook(QStringLiteral("BK-%1").arg(i, 4, 10, QLatin1Char('0')), longTitle.arg(i), 1,
                       i, QStringLiteral("Maximiliana Wolkenstein-Oberhausen %1").arg(i));
        QLineEdit bookNo, title;
        FRM_SELECT_BOOK picker(&bookNo, &title);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const DataGrid* grid = picker.DataGrid1;
        const int available = columnOf(grid, QStringLiteral("Available"));
        // Available must end inside the viewport and be at least as wide as its heading asks.
        QVERIFY(grid->columnViewportPosition(available) + grid->columnWidth(available) <=
                grid->viewport()->width());
        QVERIFY(grid->columnWidth(available) >=
                grid->horizontalHeader()->sectionSizeHint(available));
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            for (const QString& field : {QStringLiteral("BookNo"), QStringLiteral("Available")}) {
                const QModelIndex cell = grid->model()->index(row, columnOf(grid, field));
                // The text drawn in each cell must equal the model's text, so no BookNo or
                // Available value is shortened.
                QCOMPARE(shownText(*grid, cell), grid->model()->data(cell).toString());
            }
        }
    }

    // A list longer than the first slice fills in while the window answers: the counter
    // grows, a bar shows that reading goes on, and what needs every row waits for them.
    void aLongListFillsInWhileTheScreenAnswers()
    {
        TestDatabase db;
        addBooks(db, 30);
        // Only 5 of the 30 rows are read at first; the guard puts the default back even when a
        // failed check returns early.
        RecordSet::setFirstSliceRows(5);
        const auto restore =
            qScopeGuard([] { RecordSet::setFirstSliceRows(RecordSet::DefaultFirstSliceRows); });
        FRM_BOOKS screen;
        screen.show();
        // Before the rest arrive, the counter counts the first slice and the progress bar is
        // visible.
        QCOMPARE(counter(screen), QStringLiteral("1 of 5"));
        QVERIFY(screen.LoadProgress->isVisible());
        // Buttons that need every row (Command3, Command4, Command5 and Last) stay disabled while
        // reading goes on; Add New does not wait.
        for (QToolButton* waits :
             {screen.Command3, screen.Command4, screen.Command5, screen.Frame1->Command14})
            QVERIFY2(!waits->isEnabled(), qPrintable(waits->objectName()));
        QVERIFY(screen.Command1->isEnabled()); // Add New needs no rows
        // QTRY lets the event loop run until all 30 rows are in and the bar is hidden.
        QTRY_COMPARE(counter(screen), QStringLiteral("1 of 30"));
        QTRY_VERIFY(!screen.LoadProgress->isVisible());
        for (QToolButton* waits :
             {screen.Command3, screen.Command4, screen.Command5, screen.Frame1->Command14})
            QVERIFY(waits->isEnabled());
        QTest::mouseClick(screen.Frame1->Command14, Qt::LeftButton);
        QCOMPARE(counter(screen), QStringLiteral("30 of 30"));

        // Close while reading: the window goes at once, and the reader with it.
        MAIN_CONTAINER window(db.path());
        registerScreens(window);
        window.show();
        window.action(Command::BookRecords)->trigger();
        QPointer<QWidget> open = window.screen(Command::BookRecords);
        QVERIFY(open);
        // Command8 is clicked while the screen is still reading; the QPointer turns null once the
        // window is deleted.
        QTest::mouseClick(qobject_cast<GridScreen*>(open.data())->Command8, Qt::LeftButton);
        QTRY_VERIFY(!open);
        // A short wait runs the events that are still queued after the window has gone.
        QTest::qWait(50);
        terminate_app = true;
    }

    // A picker opens before its long list is in; a typed code still finds a late record.
    void aPickerFindsATypedCodeBeforeItsListIsIn()
    {
        TestDatabase db;
        addBooks(db, 30);
        RecordSet::setFirstSliceRows(5);
        const auto restore =
            qScopeGuard([] { RecordSet::setFirstSliceRows(RecordSet::DefaultFirstSliceRows); });
        QLineEdit bookNo, title;
        FRM_SELECT_BOOK picker(&bookNo, &title);
        // The picker has just been built and is still reading, so Command2 is disabled.
        QVERIFY(picker.RS_BOOK_SEL.isLoading());
        QVERIFY(!picker.Command2->isEnabled());
        // B-30 lies beyond the first slice of 5, yet the typed code must find it, fill the book
        // box and enable Command2.
        QVERIFY(picker.chooseTyped(QStringLiteral("B-30"), true));
        QCOMPARE(bookNo.text(), QStringLiteral("B-30"));
        QVERIFY(picker.Command2->isEnabled());
    }

    // A row clicked after typing is the choice: Enter takes it, not the typed text.
    void aClickForgetsWhatWasTyped()
    {
        TestDatabase db;
        addBooks(db, 5);
        QLineEdit bookNo, title;
        FRM_SELECT_BOOK picker(&bookNo, &title);
        picker.show();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        QCOMPARE(QApplication::focusWidget(), picker.DataGrid1);
        MessageScript shown;
        // The typed "b-" is then overruled by a click on the third row's BookNo cell.
        QTest::keyClicks(picker.DataGrid1, QStringLiteral("b-"));
        DataGrid* grid = picker.DataGrid1;
        QTest::mouseClick(
            grid->viewport(), Qt::LeftButton, {},
            grid->visualRect(grid->model()->index(2, columnOf(grid, QStringLiteral("BookNo"))))
                .center());
        // Return must choose the clicked row, B-3, and no message may be shown; on failure the
        // messages are printed joined by bars.
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(bookNo.text(), QStringLiteral("B-3"));
        QVERIFY2(shown.texts().isEmpty(), qPrintable(shown.texts().join(QLatin1Char('|'))));
    }

    // A picker can be resized and maximised, and opens the next time as it was left.
    void pickersRememberTheirSizeAndPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("book") << QStringLiteral("FRM_SELECT_BOOK");
        QTest::newRow("borrower") << QStringLiteral("FRM_SELECT_BARROWER");
    }
    void pickersRememberTheirSizeAndPlace()
    {
        QFETCH(QString, name);
        TestDatabase db;
        // Removing the saved group first makes the first picker open with no remembered place.
        UserSettings().remove(ScreenPlacement::group(name));
        QLineEdit key, text;
        const QRect left(40, 30, 640, 360);
        {
            const auto picker = makePicker(name, &key, &text);
            picker->show();
            QCOMPARE(picker->objectName(), name);
            QVERIFY(picker->windowFlags() & Qt::WindowMaximizeButtonHint);
            // The picker must allow maximising and a minimum smaller than the rectangle set next.
            QVERIFY(picker->minimumWidth() < left.width() &&
                    picker->minimumHeight() < left.height());
            // ScreenPlacement saves on the window's Hide, so this geometry is what the next picker
            // restores.
            picker->setGeometry(left);
            QTest::mouseClick(picker->Command6, Qt::LeftButton);
        }
        {
            const auto picker = makePicker(name, &key, &text);
            picker->show();
            QCOMPARE(picker->geometry(), left);
            // Left maximised, the picker stores the maximised flag and keeps the normal geometry
            // it had before.
            picker->showMaximized();
            QTest::mouseClick(picker->Command6, Qt::LeftButton);
        }
        const auto picker = makePicker(name, &key, &text);
        picker->show();
        // The third picker opens maximised; showNormal must give back the rectangle from the first
        // run, and QTRY waits for the state change to settle.
        QVERIFY(picker->isMaximized());
        picker->showNormal();
        QTRY_COMPARE(picker->geometry(), left);
    }
};
SHELVANE_TEST(GridScreensTest)

#include "test_grid_screens.moc"
