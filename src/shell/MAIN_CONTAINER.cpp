#include "MAIN_CONTAINER.h"

#include "FRM_LOCK.h"
#include "FRM_LOGIN.h"
#include "LibraryCheck.h"
#include "LibrarySafety.h"
#include "MainStatusBar.h"
#include "MainToolbar.h"
#include "MdiTiling.h"
#include "NewLibraryDialog.h"
#include "data/engine/DisplayFormat.h"
#include "data/library/Globals.h"
#include "data/library/LibrarySetup.h"
#include "data/library/UsersLog.h"
#include "data/location/Settings.h"
#include "data/recordset/RecordSet.h"
#include "data/safekeeping/Backup.h"
#include "data/safekeeping/DatabaseKey.h"
#include "data/schema/Schema.h"
#include "ui/Clock.h"
#include "ui/ExportableList.h"
#include "ui/ImageLists.h"
#include "ui/ListExport.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/RecordScreen.h"
#include "ui/UpgradeProgress.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

namespace {

const QString crlf = QStringLiteral("\r\n");

bool isScreenCommand(Command c)
{
    switch (c) {
    case Command::Borrowers:
    case Command::BookRecords:
    case Command::BorrowedBooks:
    case Command::DueBooks:
    case Command::OverdueBooks:
    case Command::CirculationDesk:
    case Command::ReturnedBooks:
    case Command::Librarian:
    case Command::Level:
    case Command::Course:
    case Command::Category:
        return true;
    default:
        return false;
    }
}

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
    , m_library(library)
    , m_mdi(new QMdiArea(this))
    , m_toolbar(new MainToolbar([this](int p) { Toolbar1_ButtonClick(p); },
                                [this](int p, int i) { Toolbar1_ButtonMenuClick(p, i); }, this))
    , m_status(new MainStatusBar(this))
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
    createActions();
    createMenus();
    updateAvailability();
    // Export follows the screen in front.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MAIN_CONTAINER::updateAvailability);
    resize(1024, 700);
}

MAIN_CONTAINER::~MAIN_CONTAINER()
{
    // The area outlives this window's members and still tells of its windows going.
    m_mdi->disconnect(this);
    db_connection.setReconnectWatcher({});
    delete m_check;
    // Also after a start that ended at the log-in: only a crash leaves the mark.
    if (m_session)
        m_session->end();
}

void MAIN_CONTAINER::createActions()
{
    struct Item {
        Command command;
        const char* name;
        const char* caption;
        QKeyCombination shortcut;
    };
    const QKeyCombination none{};
    const Item items[] = {
        {Command::Import, "mnuImport", "&Import...", none},
        {Command::Export, "mnuExport", "E&xport...", none},
        {Command::Backup, "mnuBackup", "&Backup...", none},
        {Command::Restore, "mnuRestore", "&Restore...", none},
        {Command::CheckLibrary, "mnuCheck", "Chec&k Library", none},
        {Command::DatabasePassword, "mnuDatabasePassword", "Database Pass&word...", none},
        {Command::LockApplication, "mnuLP", "&Lock Application", Qt::CTRL | Qt::Key_L},
        {Command::Exit, "mnuExit", "&Exit", Qt::CTRL | Qt::Key_E},
        {Command::Borrowers, "mnuBarr", "&Borrowers", Qt::CTRL | Qt::Key_B},
        {Command::BookRecords, "mnuBBR", "Book &Records", Qt::CTRL | Qt::Key_R},
        {Command::BorrowedBooks, "mnuBBB", "Borrowed &Books", Qt::CTRL | Qt::Key_W},
        {Command::DueBooks, "mnuBDB", "&Due Books", Qt::CTRL | Qt::Key_D},
        {Command::OverdueBooks, "mnuBOB", "O&verdue Books", none},
        {Command::CirculationDesk, "mnuDesk", "Circulation &Desk", QKeyCombination(Qt::Key_F8)},
        {Command::ReturnedBooks, "mnuBRB", "&Returned Books", Qt::CTRL | Qt::Key_O},
        {Command::Librarian, "mnuLibr", "&Librarian", Qt::CTRL | Qt::Key_I},
        {Command::Level, "mnuLev", "Le&vel", Qt::CTRL | Qt::Key_V},
        {Command::Course, "mnuCour", "Co&urse", Qt::CTRL | Qt::Key_U},
        {Command::Category, "mnuCat", "&Category", Qt::CTRL | Qt::Key_C},
        {Command::LibrarySetup, "mnuLS", "Library Setup", Qt::CTRL | Qt::Key_S},
        {Command::TileHorizontally, "mnuTH", "Ti&le Horizontally", none},
        {Command::TileVertically, "mnuTV", "&Tile Vertically", none},
        {Command::Cascade, "mnuCas", "&Cascade", none},
        {Command::ArrangeIcons, "mnuArrI", "&Arrange Icons", none},
        {Command::About, "mnuAbt", "About Ostrel Shelvane", Qt::CTRL | Qt::Key_A},
        // Reached from toolbar buttons and drop-down menus only.
        // The keys the keyboard-shortcut window lists for them.
        {Command::LoginHistory, "actLoginHistory", "Log-in History", Qt::CTRL | Qt::Key_H},
        {Command::KeyboardShortcuts, "actKeyboardShortcuts", "Keyboard Shortcuts",
         Qt::CTRL | Qt::Key_K},
        {Command::BarrowerReport, "actBarrowerReport", "Barrower Records",
         QKeyCombination(Qt::Key_F1)},
        {Command::FinesReport, "actFinesReport", "Barrowers w/ Fines", QKeyCombination(Qt::Key_F2)},
        {Command::BookReport, "actBookReport", "Book Records", QKeyCombination(Qt::Key_F3)},
        {Command::BarrowedReport, "actBarrowedReport", "Barrowed Books",
         QKeyCombination(Qt::Key_F4)},
        {Command::DueReport, "actDueReport", "Due Books", QKeyCombination(Qt::Key_F5)},
        {Command::ReturnedReport, "actReturnedReport", "Returned Books",
         QKeyCombination(Qt::Key_F6)},
        {Command::QuickInventoryReport, "actQuickInventory", "Quick Inventory Report",
         QKeyCombination(Qt::Key_F7)},
        {Command::OverdueReport, "actOverdueReport", "Overdue Books by Course and Level",
         QKeyCombination(Qt::Key_F9)},
        {Command::OverdueNotices, "actOverdueNotices", "Overdue Notices",
         QKeyCombination(Qt::Key_F10)},
    };
    for (const Item& item : items) {
        auto* action = new QAction(QString::fromLatin1(item.caption), this);
        action->setObjectName(QString::fromLatin1(item.name));
        if (item.shortcut != none) {
            action->setShortcut(QKeySequence(item.shortcut));
            // The main window's shortcuts work while any child screen has the focus.
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action); // so that those without a menu entry answer their keys too
        }
        const Command command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
        m_actions[command] = action;
    }
    const std::pair<Command, ImageLists::Large> pictures[] = {
        {Command::LockApplication, ImageLists::Large::Lock},
        {Command::Borrowers, ImageLists::Large::Borrowers},
        {Command::BookRecords, ImageLists::Large::BookRecords},
        {Command::BorrowedBooks, ImageLists::Large::BorrowedBooks},
        {Command::DueBooks, ImageLists::Large::DueBooks},
        {Command::ReturnedBooks, ImageLists::Large::ReturnedBooks},
        {Command::Librarian, ImageLists::Large::Librarian},
        {Command::Level, ImageLists::Large::Level},
        {Command::Course, ImageLists::Large::Course},
        {Command::Category, ImageLists::Large::Category},
        {Command::LibrarySetup, ImageLists::Large::LibrarySetup},
        {Command::About, ImageLists::Large::About},
        {Command::LoginHistory, ImageLists::Large::LoginHistory}};
    for (const auto& [command, picture] : pictures)
        m_actions[command]->setIcon(ImageLists::i32x32(picture));
}

void MAIN_CONTAINER::createMenus()
{
    auto menu = [this](const char* name, const char* caption) {
        QMenu* m = menuBar()->addMenu(QString::fromLatin1(caption));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    auto separator = [](QMenu* m, const char* name) {
        m->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    QMenu* file = menu("mnuF", "&File");
    file->addAction(action(Command::Import));
    file->addAction(action(Command::Export));
    file->addAction(action(Command::Backup));
    file->addAction(action(Command::Restore));
    file->addAction(action(Command::CheckLibrary));
    file->addAction(action(Command::DatabasePassword));
    separator(file, "sepTransfer");
    file->addAction(action(Command::LockApplication));
    separator(file, "sep1");
    file->addAction(action(Command::Exit));

    QMenu* records = menu("mnuRec", "&Records");
    records->addAction(action(Command::CirculationDesk));
    records->addAction(action(Command::Borrowers));
    QMenu* books = records->addMenu(QStringLiteral("B&ooks"));
    books->setObjectName(QStringLiteral("mnuBok"));
    books->setIcon(ImageLists::i32x32(ImageLists::Large::Books));
    books->addAction(action(Command::BookRecords));
    separator(books, "sep5");
    books->addAction(action(Command::BorrowedBooks));
    books->addAction(action(Command::DueBooks));
    books->addAction(action(Command::OverdueBooks));
    books->addAction(action(Command::ReturnedBooks));
    separator(records, "sep2");
    records->addAction(action(Command::Librarian));
    separator(records, "sep4");
    records->addAction(action(Command::Level));
    records->addAction(action(Command::Course));
    records->addAction(action(Command::Category));
    records->addAction(action(Command::LibrarySetup));

    m_mnuWin = menu("mnuWin", "&Windows");
    connect(m_mnuWin, &QMenu::aboutToShow, this, &MAIN_CONTAINER::fillWindowsMenu);
    fillWindowsMenu();

    QMenu* help = menu("mnuHlp", "&Help");
    help->addAction(action(Command::About));
}

void MAIN_CONTAINER::fillWindowsMenu()
{
    m_mnuWin->clear();
    m_mnuWin->addAction(action(Command::TileHorizontally));
    m_mnuWin->addAction(action(Command::TileVertically));
    m_mnuWin->addAction(action(Command::Cascade));
    m_mnuWin->addAction(action(Command::ArrangeIcons));
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
    if (!windows.isEmpty())
        m_mnuWin->addSeparator();
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        ++number;
        QAction* entry = m_mnuWin->addAction(
            (number < 10 ? QStringLiteral("&%1 ").arg(number) : QStringLiteral("%1 ").arg(number)) +
            window->windowTitle());
        entry->setCheckable(true);
        entry->setChecked(window == m_mdi->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, w = QPointer<QMdiSubWindow>(window)] {
            if (w) {
                w->showNormal();
                m_mdi->setActiveSubWindow(w);
            }
        });
    }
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
    switch (command) {
    case Command::LockApplication:
    case Command::Exit:
    case Command::TileHorizontally:
    case Command::TileVertically:
    case Command::Cascade:
    case Command::ArrangeIcons:
    case Command::Backup:
    case Command::Restore:
    case Command::DatabasePassword:
        return true;
    case Command::CheckLibrary:
        return !m_check;
    case Command::Export:
        return activeList() != nullptr;
    default:
        return isScreenCommand(command) ? m_screens.count(command) > 0
                                        : m_handlers.count(command) > 0;
    }
}

// A command that has nothing to open yet is shown disabled, never a silent no-op.
void MAIN_CONTAINER::updateAvailability()
{
    for (const auto& [command, act] : m_actions)
        act->setEnabled(available(command));
    for (int position = 1; position <= MainToolbar::Positions; ++position) {
        QToolButton* button = m_toolbar->button(position);
        if (!button)
            continue;
        bool found = false;
        const Command command = toolbarCommand(position, &found);
        if (found)
            button->setEnabled(available(command));
        for (int item = 1; item <= 12; ++item) {
            QAction* entry = m_toolbar->menuItem(position, item);
            bool known = false;
            const Command target = menuItemCommand(position, item, &known);
            if (entry && known)
                entry->setEnabled(available(target));
        }
    }
}

Command MAIN_CONTAINER::toolbarCommand(int position, bool* found)
{
    *found = true;
    switch (position) {
    case 2:
        return Command::Borrowers;
    case 5:
        return Command::Librarian;
    case 6:
        return Command::LoginHistory;
    case 8:
        return Command::Level;
    case 9:
        return Command::Course;
    case 10:
        return Command::Category;
    case 11:
        return Command::LibrarySetup;
    case 15:
        return Command::LockApplication;
    case 17:
        return Command::KeyboardShortcuts;
    case 18:
        return Command::About;
    default:
        *found = false;
        return Command::Exit;
    }
}

Command MAIN_CONTAINER::menuItemCommand(int position, int item, bool* found)
{
    *found = true;
    if (position == MainToolbar::BooksButton) {
        switch (item) {
        case 1:
            return Command::BookRecords;
        case 3:
            return Command::BorrowedBooks;
        case 4:
            return Command::DueBooks;
        case 5:
            return Command::ReturnedBooks;
        case 7:
            return Command::OverdueBooks;
        }
    } else if (position == MainToolbar::ReportsButton) {
        switch (item) {
        case 1:
            return Command::QuickInventoryReport;
        case 3:
            return Command::BarrowerReport;
        case 4:
            return Command::FinesReport;
        case 6:
            return Command::BookReport;
        case 7:
            return Command::BarrowedReport;
        case 8:
            return Command::DueReport;
        case 9:
            return Command::ReturnedReport;
        case 11:
            return Command::OverdueReport;
        case 12:
            return Command::OverdueNotices;
        }
    }
    *found = false;
    return Command::Exit;
}

void MAIN_CONTAINER::Toolbar1_ButtonClick(int position)
{
    bool found = false;
    const Command command = toolbarCommand(position, &found);
    if (found)
        run(command);
}

void MAIN_CONTAINER::Toolbar1_ButtonMenuClick(int position, int item)
{
    bool found = false;
    const Command command = menuItemCommand(position, item, &found);
    if (found)
        run(command);
}

bool MAIN_CONTAINER::administratorGuard() const
{
    if (current_user.Admin)
        return true;
    ui::message(ui::Icon::Warning,
                QStringLiteral("This function is provided for administrator type of user only. "
                               "Please contact your administrator to learn more about this."));
    return false;
}

void MAIN_CONTAINER::run(Command command)
{
    if (terminate_app)
        return; // the program is ending; nobody is logged in
    if ((command == Command::Librarian || command == Command::LoginHistory ||
         command == Command::Import || command == Command::Restore ||
         command == Command::DatabasePassword) &&
        !administratorGuard())
        return;
    switch (command) {
    case Command::Export:
        if (ExportableList* list = activeList())
            ListExport::run(*list, this);
        return;
    case Command::Backup:
        LibrarySafety::backUp(this, m_library.databasePath);
        return;
    case Command::Restore:
        restoreLibrary();
        return;
    case Command::CheckLibrary:
        checkLibrary(true);
        return;
    case Command::DatabasePassword:
        changeDatabasePassword();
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
    if (isScreenCommand(command)) {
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

// A backup in the file's place: every screen closed, the session ended, and the librarian
// logs in again to the restored library.
void MAIN_CONTAINER::restoreLibrary()
{
    if (db_connection.kind() != Connection::Kind::File) {
        ui::message(ui::Icon::Information,
                    QStringLiteral("A library on a PostgreSQL server is restored with the "
                                   "server's own tools (pg_restore); nothing was changed."),
                    QStringLiteral("Restore"));
        return;
    }
    if (!closeScreens())
        return;
    std::optional<Restore::Staged> staged =
        LibrarySafety::chooseBackup(this, m_library.databasePath);
    if (!staged)
        return;
    delete m_check; // it reads the file about to go
    QString safety;
    try {
        WaitCursor wait;
        if (current_user.LogRow > 0)
            UsersLog::logOut(db_connection, current_user.LogRow, Clock::now());
        safety = Restore::replace(db_connection, m_library.databasePath, *staged);
        DatabaseKey::open(db_connection, m_library.databasePath);
    } catch (const DbError& error) {
        if (db_connection.isOpen()) {
            ui::message(ui::Icon::Warning, error.description(), QStringLiteral("Restore"));
            return;
        }
        // Put in place, but it would not open again: nothing more can be done here.
        showStartUpError(error);
        terminate_app = true;
        close();
        return;
    }
    ui::message(ui::Icon::Information,
                QStringLiteral("The library was restored. The library as it was is kept in %1. "
                               "Log in again.")
                    .arg(QDir::toNativeSeparators(safety)),
                QStringLiteral("Restore"));
    current_user = {};
    if (!logIn()) {
        terminate_app = true;
        close();
    }
}

void MAIN_CONTAINER::changeDatabasePassword()
{
    // A list that reads in the background holds the old password.
    if (db_connection.kind() == Connection::Kind::File && !closeScreens())
        return;
    LibrarySafety::changePassword(this, m_library.databasePath);
}

void MAIN_CONTAINER::checkLibrary(bool asked)
{
    if (db_connection.kind() != Connection::Kind::File) {
        if (asked)
            ui::message(ui::Icon::Information,
                        QStringLiteral("A library on a PostgreSQL server is checked by the "
                                       "server itself; nothing was read."));
        return;
    }
    if (m_check)
        return;
    m_check = new LibraryCheck(db_connection.access(), !asked, this);
    connect(m_check, &LibraryCheck::finished, this,
            [this, asked, check = m_check.data()](const QString& verdict, const QString& goodCopy) {
                if (m_check != check)
                    return; // stopped already, its verdict told while it was going
                m_check->deleteLater();
                m_check = nullptr;
                updateAvailability();
                if (verdict != QLatin1String("ok"))
                    ui::message(ui::Icon::Critical,
                                Backup::describeDamage(m_library.databasePath, verdict, goodCopy));
                else if (asked)
                    ui::message(ui::Icon::Information,
                                QStringLiteral("The library file %1 is whole.")
                                    .arg(QDir::toNativeSeparators(m_library.databasePath)));
            });
    updateAvailability();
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
        statusBar()->showMessage(QStringLiteral("Connecting to the library's server again..."));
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

void MAIN_CONTAINER::showStartUpError(const DbError& error)
{
    ui::message(ui::Icon::Critical, error.description() + crlf + crlf +
                                        QStringLiteral("Error Number: ") +
                                        QString::number(error.number()));
}

bool MAIN_CONTAINER::startUp()
{
    try {
        // The user's first library is guarded before it is made, in the folder it will have.
        if (m_library.offerNew)
            QDir().mkpath(QFileInfo(m_library.databasePath).absolutePath());
        m_instance = SingleInstance::forLibrary(m_library);
        if (!m_instance->tryAcquire()) {
            if (!m_instance->problem().isEmpty())
                ui::message(ui::Icon::Critical, m_instance->problem());
            else if (m_instance->heldByThisProgram() || m_instance->holderName().isEmpty())
                ui::message(ui::Icon::Information,
                            QStringLiteral("You already run the library system application."));
            else
                ui::message(ui::Icon::Information,
                            QStringLiteral("The library %1 is in use by %2 (process %3). Start "
                                           "the program again when it has finished.")
                                .arg(m_library.target(), m_instance->holderName())
                                .arg(m_instance->holderPid()));
            terminate_app = true;
            return false;
        }
        if (m_library.offerNew && !QFileInfo::exists(m_library.databasePath)) {
            NewLibraryDialog offer(m_library.databasePath);
            if (ui::show_modal(offer) != QDialog::Accepted || !offer.create()) {
                terminate_app = true; // declined, or told why not
                return false;
            }
        }
        if (m_library.isServer()) {
            db_connection.openServer(m_library.serverUrl,
                                     Settings::serverPassword(m_library.databasePath));
            db_connection.setReconnectWatcher(
                [this](Connection::Reconnect stage) { serverReconnecting(stage); });
        } else
            DatabaseKey::open(db_connection, m_library.databasePath);
        // No parent: this window is not shown yet.
        UpgradeProgress progress;
        Schema::upgrade(db_connection, progress.callback());
    } catch (const SettingsError& error) {
        ui::message(ui::Icon::Critical, error.message());
        return false;
    } catch (const DbError& error) {
        showStartUpError(error);
        return false;
    }
    m_toolbar->applyPictures();
    if (db_connection.kind() == Connection::Kind::File) {
        Backup::removeLeftovers(m_library.databasePath);
        // After a run that did not end cleanly the file may hold a damaged page.
        if (m_session.emplace(m_library.databasePath).begin())
            checkLibrary(false);
    }
    return logIn();
}

bool MAIN_CONTAINER::logIn()
{
    try {
        FRM_LOGIN login(this);
        ui::show_modal(login);
    } catch (const DbError& error) {
        showStartUpError(error); // the librarian accounts cannot be read
        return false;
    }
    if (terminate_app)
        return false; // nobody logged in: end now, never show a usable window
    m_status->setUserName(current_user.UserName);
    m_status->setLoginTime(current_user.LoginTime);
    getInstitution();
    refreshTitle();
    m_changesAtLogIn = db_connection.totalChanges();
    return true;
}

void MAIN_CONTAINER::getInstitution()
{
    // The title is no reason to stop the program: every failure here is ignored.
    try {
        const std::optional<Institution> setup = LibrarySetup::load(db_connection);
        if (!setup)
            return;
        if (!setup->InstitutionName.isNull())
            institution.InstitutionName = setup->InstitutionName;
        if (!setup->InstitutionAddress.isNull())
            institution.InstitutionAddress = setup->InstitutionAddress;
    } catch (const DbError&) {
    }
}

void MAIN_CONTAINER::refreshTitle()
{
    setWindowTitle(ui::applicationTitle() + QStringLiteral(" - ") + institution.InstitutionName);
}

void MAIN_CONTAINER::record_logout()
{
    current_user.LogoutTime = Clock::now();
    // The row written at this log-in, by its key: a changed own ID or a clock that ticked
    // below the second cannot lose it. A cleared history leaves nothing to complete.
    try {
        if (current_user.LogRow > 0)
            UsersLog::logOut(db_connection, current_user.LogRow, current_user.LogoutTime);
    } catch (const DbError&) {
    }
    ui::message(ui::Icon::Information,
                current_user.UserName + QStringLiteral(" has been sucessfully log-out."),
                QStringLiteral("Log-out Time: ") +
                    DisplayFormat::shortDateTime(current_user.LogoutTime));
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
    m_mdi->closeAllSubWindows();
    if (!m_mdi->subWindowList().isEmpty()) {
        event->ignore(); // a screen refused to close
        return;
    }
    m_closed = true;
    if (!terminate_app && db_connection.isOpen()) {
        const bool wrote = db_connection.totalChanges() > m_changesAtLogIn;
        record_logout();
        if (wrote)
            LibrarySafety::keepAutomaticCopy(m_library.databasePath);
    }
    delete m_check;
    db_connection.close();
    event->accept();
}

bool MAIN_CONTAINER::isMenuShortcut(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (const auto& [command, act] : m_actions)
        if (!act->shortcut().isEmpty() && act->shortcut() == pressed)
            return true;
    return false;
}

bool MAIN_CONTAINER::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // A box inside a child screen does not keep the main window's keys for itself; copy
        // and paste stay on its context menu and on Ctrl+Insert and Shift+Insert.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && m_mdi->isAncestorOf(widget) &&
            isMenuShortcut(*static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (watched == m_mdi->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            fillWindowsMenu();
            m_mnuWin->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
