#include "MAIN_CONTAINER.h"

#include "CommandTable.h"
#include "FRM_LOCK.h"
#include "MainCommands.h"
#include "MainStatusBar.h"
#include "MainToolbar.h"
#include "MdiTiling.h"
#include "data/library/Globals.h"
#include "ui/ExportableList.h"
#include "ui/ImageLists.h"
#include "ui/ListExport.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/RecordScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>

namespace {

// Holds a screen in its child window, so that a window made smaller than the screen (a tile,
// a small desktop) scrolls instead of cutting it off.
class ScreenScroller : public QScrollArea {
public:
    explicit ScreenScroller(QWidget* screen)
    {
        setWidget(screen);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setWindowTitle(screen->windowTitle());
        setWindowIcon(screen->windowIcon());
    }
    QSize sizeHint() const override { return widget()->sizeHint(); }
};

QWidget* screenIn(const QMdiSubWindow* window)
{
    return static_cast<const QScrollArea*>(window->widget())->widget();
}

} // namespace

MAIN_CONTAINER::MAIN_CONTAINER(const LibraryLocation& library, QWidget* parent)
    : QMainWindow(parent)
    , m_mdi(new QMdiArea(this))
    , m_toolbar(new MainToolbar([this](Command command) { run(command); }, this))
    , m_status(new MainStatusBar(this))
    , m_session(library, this, [this] { return closeScreens(); })
{
    setObjectName(QStringLiteral("MAIN_CONTAINER"));
    setWindowTitle(ui::applicationTitle());
    setWindowIcon(ImageLists::i32x32(ImageLists::ProgramPicture));
    m_mdi->setBackground(QColor(128, 128, 128));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->viewport()->installEventFilter(this);
    // The boxes of the child screens would take Ctrl+C, Ctrl+V, Ctrl+A... for editing.
    qApp->installEventFilter(this);
    setCentralWidget(m_mdi);
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    setStatusBar(m_status);
    setContextMenuPolicy(Qt::NoContextMenu); // no toolbar-hiding menu
    m_commands = new MainCommands(
        *this, *m_mdi, *m_toolbar, [this](Command command) { run(command); },
        [this](Command command) { return available(command); });
    updateAvailability();
    // Export follows the screen in front.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MAIN_CONTAINER::updateAvailability);
    connect(&m_session, &LibrarySession::loggedIn, this, &MAIN_CONTAINER::showLoggedIn);
    connect(&m_session, &LibrarySession::checkingChanged, this,
            &MAIN_CONTAINER::updateAvailability);
    connect(&m_session, &LibrarySession::serverReconnecting, this,
            &MAIN_CONTAINER::serverReconnecting);
    resize(1024, 700);
}

MAIN_CONTAINER::~MAIN_CONTAINER()
{
    // The area outlives this window's members and still tells of its windows going.
    m_mdi->disconnect(this);
}

QAction* MAIN_CONTAINER::action(Command command) const
{
    return m_commands->action(command);
}

QMenu* MAIN_CONTAINER::windowsMenu() const
{
    return m_commands->windowsMenu();
}

void MAIN_CONTAINER::setScreen(Command command, ScreenFactory factory)
{
    m_screens[command] = std::move(factory);
    updateAvailability();
}

void MAIN_CONTAINER::setHandler(Command command, Handler handler)
{
    m_handlers[command] = std::move(handler);
    updateAvailability();
}

bool MAIN_CONTAINER::available(Command command) const
{
    if (command == Command::CheckLibrary)
        return !m_session.checking();
    if (command == Command::Export)
        return activeList() != nullptr;
    switch (CommandTable::entry(command).opens) {
    case CommandTable::Opens::Window:
        return true;
    case CommandTable::Opens::Screen:
        return m_screens.count(command) > 0;
    case CommandTable::Opens::Handler:
        return m_handlers.count(command) > 0;
    }
    return false;
}

void MAIN_CONTAINER::updateAvailability()
{
    m_commands->updateAvailability();
}

void MAIN_CONTAINER::Toolbar1_ButtonClick(int position)
{
    if (const std::optional<Command> command = CommandTable::toolbarCommand(position))
        run(*command);
}

void MAIN_CONTAINER::Toolbar1_ButtonMenuClick(int position, int item)
{
    if (const std::optional<Command> command = CommandTable::dropDownCommand(position, item))
        run(*command);
}

bool MAIN_CONTAINER::administratorGuard() const
{
    if (current_user.Admin)
        return true;
    ui::message(ui::Icon::Warning,
                tr("This function is provided for administrator type of user only. "
                   "Please contact your administrator to learn more about this."));
    return false;
}

void MAIN_CONTAINER::run(Command command)
{
    if (terminate_app)
        return; // the program is ending; nobody is logged in
    const CommandTable::Entry& entry = CommandTable::entry(command);
    if (entry.users == CommandTable::Users::Administrators && !administratorGuard())
        return;
    switch (command) {
    case Command::Export:
        if (ExportableList* list = activeList())
            ListExport::run(*list, this);
        return;
    case Command::Backup:
        m_session.backUp();
        return;
    case Command::Restore:
        if (!m_session.restore()) {
            terminate_app = true;
            close();
        }
        return;
    case Command::CheckLibrary:
        m_session.check(true);
        return;
    case Command::DatabasePassword:
        m_session.changePassword();
        return;
    case Command::LockApplication:
        lockApplication();
        return;
    case Command::Exit:
        close();
        return;
    case Command::TileHorizontally:
        MdiTiling::tileHorizontally(m_mdi);
        return;
    case Command::TileVertically:
        MdiTiling::tileVertically(m_mdi);
        return;
    case Command::Cascade:
        MdiTiling::cascade(m_mdi);
        return;
    case Command::ArrangeIcons:
        MdiTiling::arrangeIcons(m_mdi);
        return;
    default:
        break;
    }
    if (entry.opens == CommandTable::Opens::Screen) {
        openScreen(command);
    } else if (const auto it = m_handlers.find(command); it != m_handlers.end()) {
        it->second();
    }
}

bool MAIN_CONTAINER::closeScreens()
{
    m_mdi->closeAllSubWindows();
    return m_mdi->subWindowList().isEmpty(); // else a screen refused to close
}

ExportableList* MAIN_CONTAINER::activeList() const
{
    // Asked also while a window is being made or closed, when it may hold no screen.
    const QMdiSubWindow* window = m_mdi->activeSubWindow();
    const auto* holder = window ? qobject_cast<const QScrollArea*>(window->widget()) : nullptr;
    return holder ? dynamic_cast<ExportableList*>(holder->widget()) : nullptr;
}

// A server that went away is waited for with the hourglass; once it is back, the open lists
// are read again, after the librarian has read why what they did was not done.
void MAIN_CONTAINER::serverReconnecting(Connection::Reconnect stage)
{
    if (stage == Connection::Reconnect::Trying) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        statusBar()->showMessage(tr("Connecting to the library's server again..."));
        return;
    }
    QApplication::restoreOverrideCursor();
    statusBar()->clearMessage();
    if (stage == Connection::Reconnect::Back)
        reloadWhenIdle();
}

void MAIN_CONTAINER::reloadWhenIdle()
{
    QTimer::singleShot(QApplication::activeModalWidget() ? 200 : 0, this, [this] {
        if (QApplication::activeModalWidget())
            reloadWhenIdle(); // not under a message or an editor still on screen
        else
            reloadScreens();
    });
}

void MAIN_CONTAINER::reloadScreens()
{
    for (const QMdiSubWindow* window : m_mdi->subWindowList())
        if (auto* screen = dynamic_cast<RecordScreen*>(screenIn(window)))
            screen->reloadRecord();
}

QWidget* MAIN_CONTAINER::screen(Command command) const
{
    const auto it = m_open.find(command);
    if (it == m_open.end() || !it->second || !m_mdi->subWindowList().contains(it->second))
        return nullptr;
    return screenIn(it->second);
}

QWidget* MAIN_CONTAINER::openScreen(Command command)
{
    QPointer<QMdiSubWindow>& window = m_open[command];
    // A screen that was just closed may not be deleted yet; it counts as gone.
    if (!window || !m_mdi->subWindowList().contains(window)) {
        const auto factory = m_screens.find(command);
        if (factory == m_screens.end())
            return nullptr;
        QWidget* content = factory->second();
        if (!content)
            return nullptr;
        window = m_mdi->addSubWindow(new ScreenScroller(content));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowIcon(content->windowIcon());
        // Ctrl+W is Borrowed Books; a child window closes with Ctrl+F4.
        for (QAction* item : window->systemMenu()->actions())
            if (item->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
                item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
        window->show(); // a screen goes where it was left at its first show
    }
    // A minimised screen comes back; a maximised one stays so.
    if (window->isMinimized())
        window->showNormal();
    m_mdi->setActiveSubWindow(window);
    screenIn(window)->setFocus();
    return screenIn(window);
}

void MAIN_CONTAINER::lockApplication()
{
    FRM_LOCK lock(this);
    ui::show_modal(lock);
}

bool MAIN_CONTAINER::startUp()
{
    if (!m_session.open())
        return false;
    m_toolbar->applyPictures();
    m_session.begin();
    return m_session.logIn();
}

void MAIN_CONTAINER::showLoggedIn()
{
    m_status->setUserName(current_user.UserName);
    m_status->setLoginTime(current_user.LoginTime);
    refreshTitle();
}

void MAIN_CONTAINER::refreshTitle()
{
    setWindowTitle(ui::applicationTitle() + QStringLiteral(" - ") + institution.InstitutionName);
}

bool MAIN_CONTAINER::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && terminate_app)
        QTimer::singleShot(0, this, &QWidget::close);
    return QMainWindow::event(event);
}

void MAIN_CONTAINER::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    if (!closeScreens()) {
        event->ignore(); // a screen refused to close
        return;
    }
    m_closed = true;
    m_session.end();
    event->accept();
}

bool MAIN_CONTAINER::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // A box inside a child screen does not keep the main window's keys for itself; copy
        // and paste stay on its context menu and on Ctrl+Insert and Shift+Insert.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && m_mdi->isAncestorOf(widget) &&
            m_commands->isShortcut(
                QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (watched == m_mdi->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            m_commands->fillWindowsMenu();
            windowsMenu()->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
