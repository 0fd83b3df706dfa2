#pragma once

#include "Command.h"
#include "ui/ImageLists.h"

#include <QKeyCombination>
#include <QString>

#include <optional>
#include <span>

// Every command of the main window, once: its action's name, text, key and picture, who may
// use it and what it opens; and where the menu bar, the toolbar and its drop-downs put it.
// A new screen is its Command, one entry here, its places on the menus or the toolbar, and
// its factory in the screen catalogue. The texts are kept in English and translated where
// they are shown, through shown().
namespace CommandTable {

enum class Users { Everyone, Administrators };

enum class Opens {
    Screen,  // a child screen in the main window, made by the factory set for the command
    Handler, // a dialog or report, started by the handler set for the command
    Window,  // the main window's own work: files, windows, lock, exit
};

struct Entry {
    Command command;
    const char* name; // the action's object name
    const char* text; // the action's text, as the menus show it
    QKeyCombination key;
    std::optional<ImageLists::Large> picture;
    Users users;
    Opens opens;
    // On the toolbar and in its drop-downs; null: the text without its '&'.
    const char* toolbarText = nullptr;
};

// In the order the actions are made.
std::span<const Entry> entries();
const Entry& entry(Command command);
// A text of the tables below as the librarian reads it, in the program's language.
QString shown(const char* text);
QString toolbarText(Command command); // translated

struct Menu;

// A line of a menu: a command, a separator with its object name, or a menu within the menu.
struct MenuLine {
    std::optional<Command> command;
    const char* separator = nullptr;
    const Menu* subMenu = nullptr;
};

struct Menu {
    const char* name;
    const char* title;
    std::optional<ImageLists::Large> picture;
    std::span<const MenuLine> lines;
    bool listsWindows = false; // the open screens follow its lines, listed anew as it opens
};

std::span<const Menu> menuBar();

// A toolbar button whose main part does nothing and whose arrow opens these items, counted
// from 1 with the separator lines (none).
struct DropDown {
    const char* text;
    ImageLists::Large picture;
    std::span<const std::optional<Command>> items;
};

// A place on the toolbar: a separator, a command's button or a drop-down.
struct ToolbarSlot {
    std::optional<Command> command;
    const DropDown* dropDown = nullptr;
    std::optional<Command> face = {}; // whose text and picture the button shows, when not its own

    Command shown() const { return face.value_or(*command); }
};

// Position 1 first.
std::span<const ToolbarSlot> toolbar();
// What a toolbar position or a drop-down item runs; none for separators and drop-down buttons.
std::optional<Command> toolbarCommand(int position);
std::optional<Command> dropDownCommand(int position, int item);

} // namespace CommandTable
