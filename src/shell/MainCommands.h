#pragma once

#include "Command.h"
#include "CommandTable.h"

#include <QObject>

#include <functional>
#include <map>

class MainToolbar;
class QAction;
class QMainWindow;
class QMdiArea;
class QMenu;

// The main window's commands as the command table lays them out: an action with its key for
// each, the menu bar, the Windows menu with the open screens, and which commands can be used
// on the menus and the toolbar.
class MainCommands : public QObject {
    Q_OBJECT
public:
    using Run = std::function<void(Command command)>;
    using Available = std::function<bool(Command command)>;

    // The actions belong to the window, which answers their keys from any child screen.
    MainCommands(QMainWindow& window, QMdiArea& area, MainToolbar& toolbar, Run run,
                 Available available);

    QAction* action(Command command) const { return m_actions.at(command); }
    QMenu* windowsMenu() const { return m_windows; }
    void fillWindowsMenu(); // its commands, then the open screens
    void updateAvailability();
    bool isShortcut(const QKeySequence& pressed) const; // the key of a command

private:
    void createActions(QMainWindow& window, const Run& run);
    void addLines(QMenu* menu, std::span<const CommandTable::MenuLine> lines);

    QMdiArea& m_area;
    MainToolbar& m_toolbar;
    Available m_available;
    std::map<Command, QAction*> m_actions;
    QMenu* m_windows = nullptr;
    std::span<const CommandTable::MenuLine> m_windowLines; // the Windows menu's commands
};
