#pragma once

#include "Command.h"
#include "LibraryCheck.h"
#include "data/engine/Connection.h"
#include "data/engine/DbError.h"
#include "data/location/LibraryLocation.h"
#include "data/location/SingleInstance.h"
#include "data/safekeeping/SessionMark.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>

class ExportableList;
class MainStatusBar;
class MainToolbar;
class QMdiArea;
class QMdiSubWindow;
class QKeyEvent;
class QMenu;

// The main window: start-up, the menus, the toolbar and the status bar, the child screens,
// and the log-out when it closes.
class MAIN_CONTAINER : public QMainWindow {
    Q_OBJECT
public:
    using ScreenFactory = std::function<QWidget*()>;
    using Handler = std::function<void()>;

    explicit MAIN_CONTAINER(const LibraryLocation& library, QWidget* parent = nullptr);
    // The library in a folder of its own: the file there, or the server its settings name.
    explicit MAIN_CONTAINER(const QString& databasePath, QWidget* parent = nullptr)
        : MAIN_CONTAINER(LibraryLocation::inFolderOf(databasePath), parent)
    {}
    ~MAIN_CONTAINER() override;

    // What the commands open; a command with nothing to open stays disabled.
    void setScreen(Command command, ScreenFactory factory);
    void setHandler(Command command, Handler handler);

    // Refuses a second copy, opens the database (offering to make the user's own library
    // when there is none yet), logs in, fills the status bar and title. False when the
    // program must end at once.
    bool startUp();

    void run(Command command);
    QWidget* openScreen(Command command);   // brought forward when already open
    QWidget* screen(Command command) const; // the open screen, or null

    void getInstitution();
    void record_logout();
    void open_login_history() { run(Command::LoginHistory); }
    void open_keyboard_shortcuts() { run(Command::KeyboardShortcuts); }
    void Toolbar1_ButtonClick(int position);
    void Toolbar1_ButtonMenuClick(int position, int item);
    void refreshTitle(); // "Ostrel Shelvane - " and the institution's name
    // Every open list reads its rows again (after an import).
    void reloadScreens();
    bool checking() const { return m_check != nullptr; } // a check of the library runs

    QAction* action(Command command) const { return m_actions.at(command); }
    QMdiArea* mdiArea() const { return m_mdi; }
    MainStatusBar* StatusBar1() const { return m_status; }
    MainToolbar* Toolbar1() const { return m_toolbar; }
    QMenu* windowsMenu() const { return m_mnuWin; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void serverReconnecting(Connection::Reconnect stage);
    void reloadWhenIdle();
    void createActions();
    void createMenus();
    void fillWindowsMenu();
    void updateAvailability();
    bool available(Command command) const;
    ExportableList* activeList() const; // the screen in front, when it has a list to export
    bool administratorGuard() const;
    void lockApplication();
    bool logIn(); // false when nobody logged in
    bool closeScreens();
    void restoreLibrary();
    void changeDatabasePassword();
    // Reads the library's pages in the background; `asked` tells a whole file too.
    void checkLibrary(bool asked);
    static void showStartUpError(const DbError& error);
    bool isMenuShortcut(const QKeyEvent& key) const;
    static Command toolbarCommand(int position, bool* found);
    static Command menuItemCommand(int position, int item, bool* found);

    LibraryLocation m_library;
    std::optional<SingleInstance> m_instance; // taken at start-up, once the database is known
    std::optional<SessionMark> m_session;     // while this copy has the file open
    QPointer<LibraryCheck> m_check;
    QMdiArea* m_mdi;
    MainToolbar* m_toolbar;
    MainStatusBar* m_status;
    QMenu* m_mnuWin = nullptr;
    std::map<Command, QAction*> m_actions;
    std::map<Command, ScreenFactory> m_screens;
    std::map<Command, Handler> m_handlers;
    std::map<Command, QPointer<QMdiSubWindow>> m_open;
    bool m_closed = false;
    qint64 m_changesAtLogIn = 0; // rows written by this desk before the session began
};
