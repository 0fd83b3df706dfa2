/*
 * Checks how child screens are placed in the main window, with an administrator logged in. Each
 * listed screen's size and maximised state must survive across three runs on one test database. A
 * place remembered outside the work area must be pulled back inside it. Tiling and cascading must
 * lay windows out with no overlap and no hidden title bar. Two standalone dialogs must keep their
 * text columns aligned and stay centred. Run opens screens through the program's own command path
 * and reads back the active subwindow. cleanup wipes the remembered placements and the global user
 * after every test.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "data/library/Globals.h"
#include "shell/FRM_KEYBOARD_SHOTCUT.h"
#include "shell/FRM_LOGIN_HISTORY.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/ScreenPlacement.h"
#include "ui/UserSettings.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace {

// Pairs a command with the object name its screen widget must carry; the table serves both as data
// rows and as the ordered list of commands the tile and cascade tests open.
struct Screen {
    Command command;
    const char* name;
};
// Ten entries, so "every screen" in the data rows means std::size(screens), 10; the tile and
// cascade tests open the first N in this order.
const Screen screens[] = {{Command::BookRecords, "FRM_BOOKS"},
                          {Command::Borrowers, "FRM_BARROWER"},
                          {Command::Librarian, "FRM_LIBRARIAN"},
                          {Command::BorrowedBooks, "FRM_BARROWED"},
                          {Command::DueBooks, "FRM_DUE_BOOKS"},
                          {Command::OverdueBooks, "FRM_OVERDUE_BOOKS"},
                          {Command::ReturnedBooks, "FRM_RETURNED_BOOKS"},
                          {Command::Level, "FRM_LEVEL"},
                          {Command::Course, "FRM_COURSE"},
                          {Command::Category, "FRM_CATEGORY"}};

// One run of the program on the library: the main window as it is wired, shown, with an
// administrator logged in.
struct Run {
    MAIN_CONTAINER window;
    explicit Run(const TestDatabase& db)
        : window(db.path())
    {
        // current_user is a global; it is set before the screens are registered and the window
        // shown, and cleanup resets it to its default after each test.
        current_user.Admin = true;
        registerScreens(window);
        // A fixed size gives every run the same work area, so a geometry saved in one run fits the
        // next one unchanged.
        window.resize(1000, 700);
        window.show();
    }
    // Returns the active subwindow, so it depends on openScreen leaving the screen it opened as
    // the active one.
    QMdiSubWindow* open(Command command)
    {
        window.openScreen(command);
        return window.mdiArea()->activeSubWindow();
    }
    // The viewport rect starts at 0,0, the same coordinates that QMdiSubWindow::geometry uses, so
    // the two can be compared directly.
    QRect area() const { return window.mdiArea()->viewport()->rect(); }
};

// The part of a child window above its screen: the title bar and the frame's top.
QRect titleBar(const QMdiSubWindow* window)
{
    // Height is the screen widget's y offset inside the subwindow, i.e. everything above it; for a
    // subwindow at (40,30), 500 wide, with its widget at y 26, this gives the rect (40,30) 500x26
    // in area coordinates.
    return QRect(window->pos(), QSize(window->width(), window->widget()->y()));
}

} // namespace

class ScreenLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and data row; removing the "screens" group stops a placement
    // saved in one row from being restored in the next.
    void cleanup()
    {
        UserSettings().remove(QStringLiteral("screens"));
        current_user = {};
    }

    // Every list screen can be made smaller, larger or maximised, and the next run opens it
    // as it was left.
    void screensComeBackAsTheyWereLeft_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("name");
        for (const Screen& s : screens)
            QTest::newRow(s.name) << s.command << QString::fromLatin1(s.name);
    }
    void screensComeBackAsTheyWereLeft()
    {
        QFETCH(Command, command);
        QFETCH(QString, name);
        // Set in the first run; the second run must reproduce it exactly, and the third must
        // return to it from maximised.
        const QRect left(23, 17, 560, 330);
        TestDatabase db;
        {
            Run run(db);
            QMdiSubWindow* window = run.open(command);
            QCOMPARE(run.window.screen(command)->objectName(), name);
            QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
            // The exact geometry is read back first, so a later mismatch points at the saving and
            // restoring rather than at setGeometry.
            window->setGeometry(left);
            QCOMPARE(window->geometry(), left);
            window->close();
        }
        {
            Run run(db);
            QMdiSubWindow* window = run.open(command);
            QCOMPARE(window->geometry(), left);
            // Maximised then closed: the third run must open maximised, yet showNormal must still
            // give back the first run's geometry, so the normal place is kept alongside the
            // maximised state.
            window->showMaximized();
            window->close();
        }
        Run run(db);
        QMdiSubWindow* window = run.open(command);
        QVERIFY(window->isMaximized());
        // A maximised subwindow fills the whole viewport.
        QCOMPARE(window->geometry().size(), run.area().size());
        window->showNormal();
        QCOMPARE(window->geometry(), left);
    }

    // A place remembered on a larger desktop is brought back inside the main window.
    void placeOutsideTheAreaIsBroughtBack_data()
    {
        QTest::addColumn<QRect>("remembered");
        // The "larger than the area" row cannot fit 4000x3000, so it expects the window to be
        // shrunk to exactly the area; the other two rows keep 500x300 and are only moved.
        QTest::addColumn<QSize>("size"); // as it opens; empty: the area's size
        QTest::newRow("right of and below the area")
            << QRect(3000, 2000, 500, 300) << QSize(500, 300);
        QTest::newRow("left of and above the area")
            << QRect(-900, -700, 500, 300) << QSize(500, 300);
        QTest::newRow("larger than the area") << QRect(-10, 5, 4000, 3000) << QSize();
    }
    void placeOutsideTheAreaIsBroughtBack()
    {
        QFETCH(QRect, remembered);
        QFETCH(QSize, size);
        // Written straight into the FRM_BOOKS group's geometry key before the window exists, as if
        // it had been saved on a larger desktop.
        UserSettings().setValue(ScreenPlacement::group(QStringLiteral("FRM_BOOKS")) +
                                    QStringLiteral("/geometry"),
                                remembered);
        TestDatabase db;
        Run run(db);
        QMdiSubWindow* window = run.open(Command::BookRecords);
        QVERIFY(run.area().contains(window->geometry()));
        QCOMPARE(window->size(), size.isEmpty() ? run.area().size() : size);
    }

    // Tiles share the area without overlap or gap; a screen larger than its tile scrolls.
    void tilesShareTheAreaWithoutOverlap_data()
    {
        QTest::addColumn<bool>("horizontally");
        QTest::addColumn<int>("open");
        // Four rows: each direction with 2 screens and with all 10.
        for (const bool horizontally : {true, false}) {
            for (const int open : {2, int(std::size(screens))})
                QTest::addRow("%s, %d screens", horizontally ? "horizontally" : "vertically", open)
                    << horizontally << open;
        }
    }
    void tilesShareTheAreaWithoutOverlap()
    {
        QFETCH(bool, horizontally);
        QFETCH(int, open);
        TestDatabase db;
        Run run(db);
        for (int i = 0; i < open; ++i)
            run.open(screens[i].command);
        run.window.action(horizontally ? Command::TileHorizontally : Command::TileVertically)
            ->trigger();

        const QRect area = run.area();
        const QList<QMdiSubWindow*> windows = run.window.mdiArea()->subWindowList();
        QCOMPARE(windows.size(), open);
        int covered = 0;
        for (QMdiSubWindow* window : windows) {
            const QRect tile = window->geometry();
            QVERIFY(area.contains(tile));
            // Horizontal tiling gives every tile the full width, stacking the tiles as rows;
            // vertical tiling gives every tile the full height, as columns.
            QCOMPARE(horizontally ? tile.width() : tile.height(),
                     horizontally ? area.width() : area.height());
            // Containment, no pairwise overlap and summed area equal to the area's together mean
            // no gap; e.g. tiles 1000x300 and 1000x350 in a 1000x650 area sum to 650000.
            covered += tile.width() * tile.height();
            for (QMdiSubWindow* other : windows)
                QVERIFY(other == window || !other->geometry().intersects(tile));
            // The whole screen stays within reach: never squeezed below its least size, and
            // the scroll bars make up what the tile lacks.
            auto* scroller = qobject_cast<QScrollArea*>(window->widget());
            QVERIFY(scroller);
            const QWidget* screen = scroller->widget();
            QVERIFY(screen->width() >= screen->minimumSizeHint().width());
            QVERIFY(screen->height() >= screen->minimumSizeHint().height());
            // The scroll range equals the screen's overflow beyond the viewport, so a screen kept
            // at its least size that is cut by the tile can still be scrolled fully into view.
            QCOMPARE(scroller->horizontalScrollBar()->maximum(),
                     screen->width() - scroller->viewport()->width());
            QCOMPARE(scroller->verticalScrollBar()->maximum(),
                     screen->height() - scroller->viewport()->height());
        }
        QCOMPARE(covered, area.width() * area.height());
    }

    // Cascade: no window covers the title bar of one behind it, and all stay in the area.
    void cascadeKeepsEveryTitleBarInView_data()
    {
        QTest::addColumn<int>("open");
        QTest::newRow("three screens") << 3;
        QTest::newRow("every screen") << int(std::size(screens));
    }
    void cascadeKeepsEveryTitleBarInView()
    {
        QFETCH(int, open);
        TestDatabase db;
        Run run(db);
        for (int i = 0; i < open; ++i)
            run.open(screens[i].command);
        run.window.action(Command::Cascade)->trigger();
        const QList<QMdiSubWindow*> windows =
            run.window.mdiArea()->subWindowList(QMdiArea::StackingOrder); // the front one last
        QCOMPARE(windows.size(), open);
        for (int i = 0; i < open; ++i) {
            QVERIFY(run.area().contains(windows[i]->geometry()));
            // A zero-height rect intersects nothing, so without this check the overlap test below
            // could pass vacuously.
            QVERIFY(titleBar(windows[i]).height() > 0);
            for (int front = i + 1; front < open; ++front)
                QVERIFY2(!windows[front]->geometry().intersects(titleBar(windows[i])),
                         qPrintable(windows[i]->windowTitle()));
        }
    }

    // The keys in one column and the commands in another, whole lines in view.
    void keyboardShortcutsInTwoColumns()
    {
        FRM_KEYBOARD_SHOTCUT window;
        window.show();
        auto* layout =
            qobject_cast<QPlainTextDocumentLayout*>(window.Text1->document()->documentLayout());
        QVERIFY(layout);
        QList<qreal> keys, commands;
        // Each line of the list is one text block; blank blocks carry no key and are skipped.
        for (QTextBlock b = window.Text1->document()->begin(); b.isValid(); b = b.next()) {
            const QString text = b.text();
            if (text.isEmpty())
                continue;
            // Lays out a block that may not have been painted yet, so lineAt(0) returns a valid
            // line with real x positions.
            layout->ensureBlockLayout(b);
            const QTextLine line = b.layout()->lineAt(0);
            // The command column starts at the first non-space after the first space; for "Ctrl+A"
            // followed by spaces, index 6 is the first space and the loop stops on the command's
            // first letter.
            int command = int(text.indexOf(QLatin1Char(' ')));
            while (text[command] == QLatin1Char(' '))
                ++command;
            // cursorToX gives pixel positions, so alignment is judged as it looks in the widget's
            // font, not by counting padding characters, which varies from line to line.
            keys << line.cursorToX(0);
            commands << line.cursorToX(command);
        }
        // The 27 lines of the shortcut list, as held by FRM_KEYBOARD_SHOTCUT.
        QCOMPARE(commands.size(), 27);
        for (int i = 1; i < commands.size(); ++i) {
            QCOMPARE(keys[i], keys[0]);
            // Half a pixel of tolerance absorbs sub-pixel rounding in the measured x positions.
            QVERIFY2(qAbs(commands[i] - commands[0]) < 0.5,
                     qPrintable(QStringLiteral("line %1: %2 against %3")
                                    .arg(i + 1)
                                    .arg(commands[i])
                                    .arg(commands[0])));
        }
        // No horizontal scroll range means every line fits across the box whole.
        QCOMPARE(window.Text1->horizontalScrollBar()->maximum(), 0);
    }

    // Choosing View/Print shows the month and year: the dialog grows about its middle.
    void loginHistoryStaysCentred()
    {
        FRM_LOGIN_HISTORY dialog;
        dialog.show();
        // The dialog must sit centred in the available geometry of its own screen.
        const QPoint middle = dialog.screen()->availableGeometry().center();
        const auto offCentre = [&] {
            // Manhattan length, so a one-pixel rounding on either axis still passes.
            return (dialog.frameGeometry().center() - middle).manhattanLength();
        };
        QVERIFY(offCentre() <= 1);
        const int small = dialog.height();
        // Option2 makes the dialog taller; staying centred means it also moves up by half the
        // growth, e.g. 20 px for 40 px taller.
        QTest::mouseClick(dialog.Option2, Qt::LeftButton);
        QVERIFY(dialog.height() > small);
        QVERIFY2(offCentre() <= 1, qPrintable(QString::number(offCentre())));
        // Option1 must return the dialog to the exact first height, again centred.
        QTest::mouseClick(dialog.Option1, Qt::LeftButton);
        QCOMPARE(dialog.height(), small);
        QVERIFY(offCentre() <= 1);
    }
};
SHELVANE_TEST(ScreenLayoutTest)

#include "test_screen_layout.moc"
