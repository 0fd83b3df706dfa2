/*
 * Fills the main window's command table. Each Command gets either a screen factory (setScreen),
 * which builds a list screen when called, or a handler (setHandler), which runs a modal dialog or
 * a report request. registerScreens runs the four register functions in turn. The label handlers
 * look up the open Borrowers and BookRecords list screens through window.screen only when they
 * run. Every factory and handler that captures the window does so by reference, so the window must
 * stay alive for as long as any of them can be called.
 */
#include "ScreenCatalog.h"

#include "circulation/FRM_BARROWED.h"
#include "circulation/FRM_CIRCULATION_DESK.h"
#include "circulation/FRM_DUE_BOOKS.h"
#include "circulation/FRM_OVERDUE_BOOKS.h"
#include "circulation/FRM_RESERVATIONS.h"
#include "circulation/FRM_RETURNED_BOOKS.h"
#include "circulation/FRM_STOCKTAKE.h"
#include "records/FRM_BARROWER.h"
#include "records/FRM_BOOKS.h"
#include "records/FRM_CATEGORY.h"
#include "records/FRM_COURSE.h"
#include "records/FRM_LEVEL.h"
#include "records/FRM_LIBRARIAN.h"
#include "records/ImportDialog.h"
#include "records/RecordListScreen.h"
#include "reports/FRM_PRINT_BARROWED.h"
#include "reports/FRM_PRINT_BARRWF.h"
#include "reports/FRM_PRINT_BOOK.h"
#include "reports/LabelDialog.h"
#include "reports/ReportRequests.h"
#include "shell/FRM_ABOUT.h"
#include "shell/FRM_KEYBOARD_SHOTCUT.h"
#include "shell/FRM_LIBRARY_SETUP.h"
#include "shell/FRM_LOGIN_HISTORY.h"
#include "shell/MAIN_CONTAINER.h"
#include "shell/MainStatusBar.h"
#include "ui/Modal.h"

namespace {

// A dialog of its own over the main window, as modal.
template <typename Dialog> MAIN_CONTAINER::Handler modal(MAIN_CONTAINER& window)
{
    // Each call builds a new dialog on the stack with the window as parent, so it is destroyed
    // when the modal run ends and every opening starts from its constructor.
    return [&window] {
        Dialog dialog(&window);
        ui::show_modal(dialog);
    };
}

// One dialog serves both borrowed and returned reports: USE_FOR_RETURN is set before showing,
// false for BarrowedReport and true for ReturnedReport.
MAIN_CONTAINER::Handler borrowedReport(MAIN_CONTAINER& window, bool returned)
{
    return [&window, returned] {
        FRM_PRINT_BARROWED dialog(&window);
        dialog.USE_FOR_RETURN = returned;
        ui::show_modal(dialog);
    };
}

// What the open list of `list` offers the labels: its current row, named by `nameColumn`,
// and the rows it shows.
OfferedRows offeredBy(const MAIN_CONTAINER& window, Command list, const QString& nameColumn)
{
    OfferedRows offered;
    // window.screen(list) can yield nothing, or a screen that is not a RecordListScreen; either
    // way the cast gives null, and the default OfferedRows comes back with listOpen still false.
    auto* screen = qobject_cast<RecordListScreen*>(window.screen(list));
    if (!screen)
        return offered;
    offered.listOpen = true;
    offered.currentKey = screen->currentKey();
    // Example: key "B-12" with "Algebra" in nameColumn gives "Algebra (B-12)". An empty key leaves
    // currentName empty, and the record set is not read.
    if (!offered.currentKey.isEmpty())
        offered.currentName = screen->recordSet().value(nameColumn).toString() +
                              QStringLiteral(" (") + offered.currentKey + QLatin1Char(')');
    offered.shownKeys = screen->shownKeys();
    return offered;
}

// A list screen that offers a command of the main window on its context menu.
template <typename Screen>
MAIN_CONTAINER::ScreenFactory offering(MAIN_CONTAINER& window, Command command)
{
    return [&window, command] {
        // A new screen is made on each call. It is handed the window's own action for `command`:
        // Borrowers offers LibraryCards and BookRecords offers BookLabels.
        auto* screen = new Screen;
        screen->offerCommand(window.action(command));
        return screen;
    };
}

void registerListScreens(MAIN_CONTAINER& window)
{
    window.setScreen(Command::Borrowers, offering<FRM_BARROWER>(window, Command::LibraryCards));
    window.setScreen(Command::BookRecords, offering<FRM_BOOKS>(window, Command::BookLabels));
    window.setScreen(Command::BorrowedBooks, [] { return new FRM_BARROWED; });
    window.setScreen(Command::DueBooks, [] { return new FRM_DUE_BOOKS; });
    window.setScreen(Command::OverdueBooks, [] { return new FRM_OVERDUE_BOOKS; });
    window.setScreen(Command::CirculationDesk, [] { return new FRM_CIRCULATION_DESK; });
    // The print signal is connected to a free function with no receiver object, so the connection
    // lasts as long as the screen does.
    window.setScreen(Command::Stocktake, [] {
        auto* screen = new FRM_STOCKTAKE;
        QObject::connect(screen, &FRM_STOCKTAKE::printRequested, &ReportRequests::stocktake);
        return screen;
    });
    window.setScreen(Command::ReturnedBooks, [] { return new FRM_RETURNED_BOOKS; });
    window.setScreen(Command::Reservations, [] { return new FRM_RESERVATIONS; });
    // The status bar's user name follows a rename the librarian screen reports through
    // ownUserNameChanged.
    window.setScreen(Command::Librarian, [&window] {
        auto* screen = new FRM_LIBRARIAN;
        QObject::connect(screen, &FRM_LIBRARIAN::ownUserNameChanged, window.StatusBar1(),
                         &MainStatusBar::setUserName);
        return screen;
    });
    window.setScreen(Command::Category, [] { return new FRM_CATEGORY; });
    window.setScreen(Command::Course, [] { return new FRM_COURSE; });
    window.setScreen(Command::Level, [] { return new FRM_LEVEL; });
}

void registerDialogs(MAIN_CONTAINER& window)
{
    // Screens are reloaded only when ImportFlow::run returns true; on false they are left as they
    // were.
    window.setHandler(Command::Import, [&window] {
        if (ImportFlow::run(&window))
            window.reloadScreens();
    });
    // The connection makes a new institution name retitle the window while the dialog is still
    // open. The connection ends with the dialog when the handler returns.
    window.setHandler(Command::LibrarySetup, [&window] {
        FRM_LIBRARY_SETUP dialog(&window);
        QObject::connect(&dialog, &FRM_LIBRARY_SETUP::institutionNameChanged, &window,
                         &MAIN_CONTAINER::refreshTitle);
        ui::show_modal(dialog);
    });
    window.setHandler(Command::About, modal<FRM_ABOUT>(window));
    window.setHandler(Command::KeyboardShortcuts, modal<FRM_KEYBOARD_SHOTCUT>(window));
    window.setHandler(Command::LoginHistory, modal<FRM_LOGIN_HISTORY>(window));
}

void registerLabels(MAIN_CONTAINER& window)
{
    // The dialog gets what the list screen offers at the moment of the click. With the list closed
    // it gets an OfferedRows whose listOpen is false.
    window.setHandler(Command::BookLabels, [&window] {
        BookLabelDialog dialog(offeredBy(window, Command::BookRecords, QStringLiteral("BookTitle")),
                               &window);
        ui::show_modal(dialog);
    });
    window.setHandler(Command::LibraryCards, [&window] {
        LibraryCardDialog dialog(
            offeredBy(window, Command::Borrowers, QStringLiteral("StudentName")), &window);
        ui::show_modal(dialog);
    });
}

void registerReports(MAIN_CONTAINER& window)
{
    window.setHandler(Command::QuickInventoryReport, [] { ReportRequests::quickInventory(); });
    window.setHandler(Command::BarrowerReport, [] { ReportRequests::barrowers(); });
    window.setHandler(Command::FinesReport, modal<FRM_PRINT_BARRWF>(window));
    window.setHandler(Command::BookReport, modal<FRM_PRINT_BOOK>(window));
    window.setHandler(Command::BarrowedReport, borrowedReport(window, false));
    window.setHandler(Command::DueReport, [] { ReportRequests::dueBooks(); });
    window.setHandler(Command::OverdueReport, [] { ReportRequests::overdueByCourseAndLevel(); });
    window.setHandler(Command::OverdueNotices, [] { ReportRequests::overdueNotices(); });
    window.setHandler(Command::ReservationsReadyReport,
                      [] { ReportRequests::reservationsReady(); });
    window.setHandler(Command::ReservationsWaitingReport,
                      [] { ReportRequests::reservationsWaiting(); });
    window.setHandler(Command::ReturnedReport, borrowedReport(window, true));
}

} // namespace

void registerScreens(MAIN_CONTAINER& window)
{
    registerListScreens(window);
    registerDialogs(window);
    registerReports(window);
    registerLabels(window);
}
