#pragma once

#include "Command.h"
#include "LibrarySession.h"
#include "data/engine/Connection.h"
#include "data/location/LibraryLocation.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>

class ExportableList;
class MainCommands;
class MainStatusBar;
class MainToolbar;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

// The main window: the child screens, the menus, the toolbar and the status bar, with the
// library's session from the start to the log-out when it closes.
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

    void getInstitution() { LibrarySession::readInstitution(); }
    void record_logout() { m_session.logOut(); }
    void open_login_history() { run(Command::LoginHistory); }
    // What the toolbar's positions and drop-down items run, counted from 1.
    void Toolbar1_ButtonClick(int position);
    void Toolbar1_ButtonMenuClick(int position, int item);
    void refreshTitle(); // "Ostrel Shelvane - " and the institution's name
    // Every open list reads its rows again (after an import).
    void reloadScreens();
    bool checking() const { return m_session.checking(); } // a check of the library runs

    QAction* action(Command command) const;
    QMdiArea* mdiArea() const { return m_mdi; }
    MainStatusBar* StatusBar1() const { return m_status; }
    MainToolbar* Toolbar1() const { return m_toolbar; }
    QMenu* windowsMenu() const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLoggedIn(); // the librarian on the status bar, the institution in the title
    void serverReconnecting(Connection::Reconnect stage);
    void reloadWhenIdle();
    void updateAvailability();
    bool available(Command command) const;
    ExportableList* activeList() const; // the screen in front, when it has a list to export
    bool administratorGuard() const;
    void lockApplication();
    bool closeScreens();

    QMdiArea* m_mdi;
    MainToolbar* m_toolbar;
    MainStatusBar* m_status;
    LibrarySession m_session;
    MainCommands* m_commands = nullptr;
    std::map<Command, ScreenFactory> m_screens;
    std::map<Command, Handler> m_handlers;
    std::map<Command, QPointer<QMdiSubWindow>> m_open;
    bool m_closed = false;
};
