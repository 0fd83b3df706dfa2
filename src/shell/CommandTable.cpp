/*
 * Holds the main window's fixed tables, all built at compile time: one entry for each command, the
 * menu bar's menus and their lines, the toolbar's two drop-downs and its slots. A static_assert
 * checks that the command values run from 0 with each one in the table exactly once, so entry()
 * always finds its command. The menus, drop-downs and slots refer to commands only by value and
 * look up names, texts and keys through entry(). Toolbar positions and drop-down items are counted
 * from 1, and separators are counted too.
 */
#include "CommandTable.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace CommandTable {

namespace {

using Large = ImageLists::Large;
using enum Users;
using enum Opens;
// An empty key combination, for the entries that have no shortcut.
constexpr QKeyCombination noKey{};
// The entry shows no picture.
constexpr std::optional<Large> noPicture{};
// Combines Ctrl with the key: ctrl(Qt::Key_L) is Ctrl+L.
constexpr QKeyCombination ctrl(Qt::Key key)
{
    return Qt::CTRL | key;
}

// The keys are the ones the keyboard-shortcut window lists.
constexpr Entry table[] = {
    // command, name, text, key, picture, users, opens[, toolbar text]
    {Command::Import, "mnuImport", QT_TRANSLATE_NOOP("CommandTable", "&Import..."), noKey,
     noPicture, Administrators, Handler},
    {Command::Export, "mnuExport", QT_TRANSLATE_NOOP("CommandTable", "E&xport..."), noKey,
     noPicture, Everyone, Window},
    {Command::Backup, "mnuBackup", QT_TRANSLATE_NOOP("CommandTable", "&Backup..."), noKey,
     noPicture, Everyone, Window},
    {Command::Restore, "mnuRestore", QT_TRANSLATE_NOOP("CommandTable", "&Restore..."), noKey,
     noPicture, Administrators, Window},
    {Command::CheckLibrary, "mnuCheck", QT_TRANSLATE_NOOP("CommandTable", "Chec&k Library"), noKey,
     noPicture, Everyone, Window},
    {Command::DatabasePassword, "mnuDatabasePassword",
     QT_TRANSLATE_NOOP("CommandTable", "Database Pass&word..."), noKey, noPicture, Administrators,
     Window},
    {Command::LockApplication, "mnuLP", QT_TRANSLATE_NOOP("CommandTable", "&Lock Application"),
     ctrl(Qt::Key_L), Large::Lock, Everyone, Window},
    {Command::Exit, "mnuExit", QT_TRANSLATE_NOOP("CommandTable", "&Exit"), ctrl(Qt::Key_E),
     noPicture, Everyone, Window},
    {Command::Borrowers, "mnuBarr", QT_TRANSLATE_NOOP("CommandTable", "&Borrowers"),
     ctrl(Qt::Key_B), Large::Borrowers, Everyone, Screen,
     QT_TRANSLATE_NOOP("CommandTable", "Barrowers")},
    {Command::BookRecords, "mnuBBR", QT_TRANSLATE_NOOP("CommandTable", "Book &Records"),
     ctrl(Qt::Key_R), Large::BookRecords, Everyone, Screen},
    {Command::BorrowedBooks, "mnuBBB", QT_TRANSLATE_NOOP("CommandTable", "Borrowed &Books"),
     ctrl(Qt::Key_W), Large::BorrowedBooks, Everyone, Screen,
     QT_TRANSLATE_NOOP("CommandTable", "Barrowed Books")},
    {Command::DueBooks, "mnuBDB", QT_TRANSLATE_NOOP("CommandTable", "&Due Books"), ctrl(Qt::Key_D),
     Large::DueBooks, Everyone, Screen},
    {Command::OverdueBooks, "mnuBOB", QT_TRANSLATE_NOOP("CommandTable", "O&verdue Books"), noKey,
     noPicture, Everyone, Screen},
    {Command::CirculationDesk, "mnuDesk", QT_TRANSLATE_NOOP("CommandTable", "Circulation &Desk"),
     Qt::Key_F8, noPicture, Everyone, Screen},
    {Command::Stocktake, "mnuStocktake", QT_TRANSLATE_NOOP("CommandTable", "S&tocktake"),
     ctrl(Qt::Key_T), noPicture, Everyone, Screen},
    {Command::ReturnedBooks, "mnuBRB", QT_TRANSLATE_NOOP("CommandTable", "&Returned Books"),
     ctrl(Qt::Key_O), Large::ReturnedBooks, Everyone, Screen},
    {Command::Reservations, "mnuReservations", QT_TRANSLATE_NOOP("CommandTable", "Re&servations"),
     Qt::CTRL | Qt::SHIFT | Qt::Key_R, noPicture, Everyone, Screen},
    {Command::BookLabels, "mnuBookLabels", QT_TRANSLATE_NOOP("CommandTable", "Print &Labels..."),
     noKey, noPicture, Everyone, Handler},
    {Command::LibraryCards, "mnuLibraryCards",
     QT_TRANSLATE_NOOP("CommandTable", "Print Library C&ards..."), noKey, noPicture, Everyone,
     Handler},
    {Command::Librarian, "mnuLibr", QT_TRANSLATE_NOOP("CommandTable", "&Librarian"),
     ctrl(Qt::Key_I), Large::Librarian, Administrators, Screen},
    {Command::Level, "mnuLev", QT_TRANSLATE_NOOP("CommandTable", "Le&vel"), ctrl(Qt::Key_V),
     Large::Level, Everyone, Screen},
    {Command::Course, "mnuCour", QT_TRANSLATE_NOOP("CommandTable", "Co&urse"), ctrl(Qt::Key_U),
     Large::Course, Everyone, Screen},
    {Command::Category, "mnuCat", QT_TRANSLATE_NOOP("CommandTable", "&Category"), ctrl(Qt::Key_C),
     Large::Category, Everyone, Screen},
    {Command::LibrarySetup, "mnuLS", QT_TRANSLATE_NOOP("CommandTable", "Library Setup"),
     ctrl(Qt::Key_S), Large::LibrarySetup, Everyone, Handler},
    {Command::TileHorizontally, "mnuTH", QT_TRANSLATE_NOOP("CommandTable", "Ti&le Horizontally"),
     noKey, noPicture, Everyone, Window},
    {Command::TileVertically, "mnuTV", QT_TRANSLATE_NOOP("CommandTable", "&Tile Vertically"), noKey,
     noPicture, Everyone, Window},
    {Command::Cascade, "mnuCas", QT_TRANSLATE_NOOP("CommandTable", "&Cascade"), noKey, noPicture,
     Everyone, Window},
    {Command::ArrangeIcons, "mnuArrI", QT_TRANSLATE_NOOP("CommandTable", "&Arrange Icons"), noKey,
     noPicture, Everyone, Window},
    {Command::About, "mnuAbt", QT_TRANSLATE_NOOP("CommandTable", "About Ostrel Shelvane"),
     ctrl(Qt::Key_A), Large::About, Everyone, Handler},
    // Reached from toolbar buttons, drop-down menus and keys only.
    {Command::LoginHistory, "actLoginHistory", QT_TRANSLATE_NOOP("CommandTable", "Log-in History"),
     ctrl(Qt::Key_H), Large::LoginHistory, Administrators, Handler},
    {Command::KeyboardShortcuts, "actKeyboardShortcuts",
     QT_TRANSLATE_NOOP("CommandTable", "Keyboard Shortcuts"), ctrl(Qt::Key_K), noPicture, Everyone,
     Handler},
    {Command::BarrowerReport, "actBarrowerReport",
     QT_TRANSLATE_NOOP("CommandTable", "Barrower Records"), Qt::Key_F1, noPicture, Everyone,
     Handler},
    {Command::FinesReport, "actFinesReport",
     QT_TRANSLATE_NOOP("CommandTable", "Barrowers w/ Fines"), Qt::Key_F2, noPicture, Everyone,
     Handler},
    {Command::BookReport, "actBookReport", QT_TRANSLATE_NOOP("CommandTable", "Book Records"),
     Qt::Key_F3, noPicture, Everyone, Handler},
    {Command::BarrowedReport, "actBarrowedReport",
     QT_TRANSLATE_NOOP("CommandTable", "Barrowed Books"), Qt::Key_F4, noPicture, Everyone, Handler},
    {Command::DueReport, "actDueReport", QT_TRANSLATE_NOOP("CommandTable", "Due Books"), Qt::Key_F5,
     noPicture, Everyone, Handler},
    {Command::ReturnedReport, "actReturnedReport",
     QT_TRANSLATE_NOOP("CommandTable", "Returned Books"), Qt::Key_F6, noPicture, Everyone, Handler},
    {Command::QuickInventoryReport, "actQuickInventory",
     QT_TRANSLATE_NOOP("CommandTable", "Quick Inventory Report"), Qt::Key_F7, noPicture, Everyone,
     Handler},
    {Command::OverdueReport, "actOverdueReport",
     QT_TRANSLATE_NOOP("CommandTable", "Overdue Books by Course and Level"), Qt::Key_F9, noPicture,
     Everyone, Handler, QT_TRANSLATE_NOOP("CommandTable", "Overdue by Course and Level")},
    {Command::OverdueNotices, "actOverdueNotices",
     QT_TRANSLATE_NOOP("CommandTable", "Overdue Notices"), Qt::Key_F10, noPicture, Everyone,
     Handler},
    {Command::ReservationsReadyReport, "actReservationsReady",
     QT_TRANSLATE_NOOP("CommandTable", "Reservations ready"), noKey, noPicture, Everyone, Handler},
    {Command::ReservationsWaitingReport, "actReservationsWaiting",
     QT_TRANSLATE_NOOP("CommandTable", "Reservations waiting"), noKey, noPicture, Everyone,
     Handler},
};

// The table holds the commands from the first on, each once.
constexpr bool eachCommandOnce()
{
    // The loop bound is the table's size, so with n entries each value from 0 to n-1 has to appear
    // exactly once. Since that uses up all n entries, no entry can hold a value of n or more. For
    // example, a second Export entry in place of some other command makes one count 2 and another
    // 0, and the result is false.
    for (int command = 0; command < int(std::size(table)); ++command) {
        int found = 0;
        for (const Entry& e : table)
            found += int(e.command) == command ? 1 : 0;
        if (found != 1)
            return false;
    }
    return true;
}
// A duplicate or a gap stops the build, which is what lets entry() end in Q_UNREACHABLE.
static_assert(eachCommandOnce());

// A line holding only a command.
constexpr MenuLine item(Command command)
{
    return {command};
}
// A separator line has no command; its name becomes the separator's object name.
constexpr MenuLine separator(const char* name)
{
    return {{}, name};
}
// Keeps a pointer to the menu, so that menu must be declared before the lines that use it, as
// books comes before recordLines.
constexpr MenuLine subMenu(const Menu& menu)
{
    return {{}, nullptr, &menu};
}

// The lines appear in the menu in this order.
constexpr MenuLine fileLines[] = {
    item(Command::Import),    item(Command::Export),          item(Command::Backup),
    item(Command::Restore),   item(Command::CheckLibrary),    item(Command::DatabasePassword),
    separator("sepTransfer"), item(Command::LockApplication), separator("sep1"),
    item(Command::Exit),
};
constexpr MenuLine bookLines[] = {
    item(Command::BookRecords),  separator("sep5"),           item(Command::BorrowedBooks),
    item(Command::DueBooks),     item(Command::OverdueBooks), item(Command::ReturnedBooks),
    item(Command::Reservations), separator("sepLabels"),      item(Command::BookLabels),
};
// Shown inside the Records menu as a submenu with the Books picture.
constexpr Menu books{"mnuBok", QT_TRANSLATE_NOOP("CommandTable", "B&ooks"), Large::Books,
                     bookLines};
constexpr MenuLine recordLines[] = {
    item(Command::CirculationDesk), item(Command::Borrowers),
    item(Command::LibraryCards),    subMenu(books),
    item(Command::Stocktake),       separator("sep2"),
    item(Command::Librarian),       separator("sep4"),
    item(Command::Level),           item(Command::Course),
    item(Command::Category),        item(Command::LibrarySetup),
};
constexpr MenuLine windowLines[] = {
    item(Command::TileHorizontally),
    item(Command::TileVertically),
    item(Command::Cascade),
    item(Command::ArrangeIcons),
};
constexpr MenuLine helpLines[] = {item(Command::About)};
// Menu bar order, left to right. Only Windows sets listsWindows, so the open screens are listed
// after its four lines.
constexpr Menu menus[] = {
    {"mnuF", QT_TRANSLATE_NOOP("CommandTable", "&File"), {}, fileLines},
    {"mnuRec", QT_TRANSLATE_NOOP("CommandTable", "&Records"), {}, recordLines},
    {"mnuWin", QT_TRANSLATE_NOOP("CommandTable", "&Windows"), {}, windowLines, true},
    {"mnuHlp", QT_TRANSLATE_NOOP("CommandTable", "&Help"), {}, helpLines},
};

// An empty optional stands for a separator line in a drop-down, and it takes up an item number
// like any command.
constexpr std::optional<Command> line{}; // a drop-down's separator line
// Separators are counted: item 3 is BorrowedBooks, because item 2 is the line.
constexpr std::optional<Command> bookItems[] = {
    Command::BookRecords,   line, Command::BorrowedBooks, Command::DueBooks,
    Command::ReturnedBooks, line, Command::OverdueBooks,
};
// Counted the same way, item 6 is BookReport: 1 QuickInventoryReport, 2 line, 3 BarrowerReport, 4
// FinesReport, 5 line.
constexpr std::optional<Command> reportItems[] = {
    Command::QuickInventoryReport,
    line,
    Command::BarrowerReport,
    Command::FinesReport,
    line,
    Command::BookReport,
    Command::BarrowedReport,
    Command::DueReport,
    Command::ReturnedReport,
    line,
    Command::OverdueReport,
    Command::OverdueNotices,
    line,
    Command::ReservationsReadyReport,
    Command::ReservationsWaitingReport,
};
// The text is left untranslated here and is read through shown().
constexpr DropDown bookMenu{QT_TRANSLATE_NOOP("CommandTable", "Books"), Large::Books, bookItems};
constexpr DropDown reportMenu{QT_TRANSLATE_NOOP("CommandTable", "Reports"), Large::Reports,
                              reportItems};

// A slot with neither a command nor a drop-down is a separator.
constexpr ToolbarSlot gap{};
// Position 1 is places[0]. Here Borrowers is 2, the Books drop-down 3, the Reports drop-down 13,
// Lock 15 and the last button 17, so aboutPosition is 18.
constexpr ToolbarSlot places[] = {
    gap,
    {Command::Borrowers},
    {{}, &bookMenu},
    gap,
    {Command::Librarian},
    {Command::LoginHistory},
    gap,
    {Command::Level},
    {Command::Course},
    {Command::Category},
    {Command::LibrarySetup},
    gap,
    {{}, &reportMenu},
    gap,
    {Command::LockApplication},
    gap,
    // The last button wears About's caption and picture, and shows the keys.
    {Command::KeyboardShortcuts, nullptr, Command::About},
};

// One past the last button: a position with no button, which runs About when asked for.
constexpr int aboutPosition = int(std::size(places)) + 1;

} // namespace

// The entries come back in table order, the order in which the actions are made.
std::span<const Entry> entries()
{
    return table;
}

// A linear search over the table; the static_assert guarantees a hit for each value from 0 to the
// table size minus 1.
const Entry& entry(Command command)
{
    for (const Entry& e : table)
        if (e.command == command)
            return e;
    Q_UNREACHABLE(); // every command is in the table (checked above)
}

// The context has to match the one given to QT_TRANSLATE_NOOP in the tables. When no translation
// is found, Qt returns the English text unchanged.
QString shown(const char* text)
{
    return QCoreApplication::translate("CommandTable", text);
}

// Borrowers has its own toolbar text, so it shows "Barrowers". BookRecords has none, so "Book
// &Records" is translated and then loses its '&', giving "Book Records". Removing the '&' after
// translation also drops a translated mnemonic.
QString toolbarText(Command command)
{
    const Entry& e = entry(command);
    return e.toolbarText ? shown(e.toolbarText) : shown(e.text).remove(QLatin1Char('&'));
}

std::span<const Menu> menuBar()
{
    return menus;
}

std::span<const ToolbarSlot> toolbar()
{
    return places;
}

// Position 18 lies outside the slots, so it is checked before the range test. Separators such as
// position 1 and drop-down slots such as position 3 hold no command, so they return nothing.
std::optional<Command> toolbarCommand(int position)
{
    if (position == aboutPosition)
        return Command::About;
    if (position < 1 || position > int(std::size(places)))
        return std::nullopt;
    return places[position - 1].command;
}

// dropDownCommand(13, 6) gives BookReport. (13, 2) gives nothing because item 2 is a separator,
// and (2, 1) gives nothing because the Borrowers slot has no drop-down.
std::optional<Command> dropDownCommand(int position, int item)
{
    if (position < 1 || position > int(std::size(places)))
        return std::nullopt;
    const DropDown* dropDown = places[position - 1].dropDown;
    if (!dropDown || item < 1 || item > int(dropDown->items.size()))
        return std::nullopt;
    return dropDown->items[item - 1];
}

} // namespace CommandTable
