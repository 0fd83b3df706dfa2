/*
 * Builds the main window's actions, menu bar and Windows menu from the command table, and keeps
 * their enabled state and the toolbar's in step with a test the caller supplies. All actions are
 * made before any menu is laid out, since menus look them up by command. The Windows menu is
 * rebuilt from its fixed lines plus the open child windows each time it is about to show. The main
 * window's event filter asks isShortcut, so that a child screen's boxes let these keys pass.
 */
#include "MainCommands.h"

#include "MainToolbar.h"
#include "ui/ImageLists.h"
#include "ui/Language.h"
#include "ui/Messages.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

namespace {

// Help ▸ Language: the system's language or one the program speaks, for the next start (the
// screens are made in one language and stay in it).
void addLanguageMenu(QMenu& help)
{
    QMenu* menu = help.addMenu(MainCommands::tr("&Language"));
    menu->setObjectName(QStringLiteral("mnuLanguage"));
    // The group is exclusive, so checking one language unchecks the one before.
    auto* group = new QActionGroup(menu);
    const QString chosen = Language::chosen();
    const auto offer = [&](const QString& code, const QString& text) {
        QAction* item = menu->addAction(text);
        item->setObjectName(QStringLiteral("mnuLanguage_") +
                            (code.isEmpty() ? QStringLiteral("system") : code));
        item->setCheckable(true);
        item->setChecked(code == chosen);
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, menu, [code] {
            // Picking the language already chosen changes nothing and shows no message.
            if (code == Language::chosen())
                return;
            Language::choose(code);
            ui::message(ui::Icon::Information,
                        MainCommands::tr("The program speaks the new language from its next "
                                         "start."));
        });
    };
    // The empty code stands for the system's language; its item is named mnuLanguage_system.
    offer({}, MainCommands::tr("&System Language"));
    menu->addSeparator();
    for (const QString& code : Language::available())
        offer(code, Language::nativeName(code));
}

} // namespace

MainCommands::MainCommands(QMainWindow& window, QMdiArea& area, MainToolbar& toolbar, Run run,
                           Available available)
    : QObject(&window)
    , m_area(area)
    , m_toolbar(toolbar)
    , m_available(std::move(available))
{
    // Actions must exist first: addLines fetches them with at(), which throws for a command that
    // has none.
    createActions(window, run);
    for (const CommandTable::Menu& layout : CommandTable::menuBar()) {
        QMenu* menu = window.menuBar()->addMenu(CommandTable::shown(layout.title));
        menu->setObjectName(QString::fromLatin1(layout.name));
        if (!layout.listsWindows) {
            addLines(menu, layout.lines);
            if (menu->objectName() == QLatin1String("mnuHlp"))
                addLanguageMenu(*menu);
            continue;
        }
        // Only the menu marked as listing windows is kept; its lines are stored so that
        // fillWindowsMenu can rebuild it.
        m_windows = menu;
        m_windowLines = layout.lines;
        connect(menu, &QMenu::aboutToShow, this, &MainCommands::fillWindowsMenu);
        fillWindowsMenu();
    }
}

void MainCommands::createActions(QMainWindow& window, const Run& run)
{
    for (const CommandTable::Entry& entry : CommandTable::entries()) {
        auto* action = new QAction(CommandTable::shown(entry.text), &window);
        action->setObjectName(QString::fromLatin1(entry.name));
        // Only entries with a key get a shortcut and are added to the window; the rest are reached
        // through menus and the toolbar.
        if (entry.key != QKeyCombination()) {
            action->setShortcut(QKeySequence(entry.key));
            // The main window's shortcuts work while any child screen has the focus.
            action->setShortcutContext(Qt::WindowShortcut);
            window.addAction(action); // so that those without a menu entry answer their keys too
        }
        if (entry.picture)
            action->setIcon(ImageLists::i32x32(*entry.picture));
        connect(action, &QAction::triggered, this,
                [run, command = entry.command] { run(command); });
        m_actions[entry.command] = action;
    }
}

// Each line is a command, a named separator or a submenu laid out recursively; a line with neither
// a command nor a separator must carry a submenu.
void MainCommands::addLines(QMenu* menu, std::span<const CommandTable::MenuLine> lines)
{
    for (const CommandTable::MenuLine& line : lines) {
        if (line.command) {
            menu->addAction(action(*line.command));
        } else if (line.separator) {
            menu->addSeparator()->setObjectName(QString::fromLatin1(line.separator));
        } else {
            QMenu* inner = menu->addMenu(CommandTable::shown(line.subMenu->title));
            inner->setObjectName(QString::fromLatin1(line.subMenu->name));
            if (line.subMenu->picture)
                inner->setIcon(ImageLists::i32x32(*line.subMenu->picture));
            addLines(inner, line.subMenu->lines);
        }
    }
}

void MainCommands::fillWindowsMenu()
{
    // clear() deletes the window entries made on the last fill, along with their connections; the
    // command actions belong to the main window and stay.
    m_windows->clear();
    addLines(m_windows, m_windowLines);
    const QList<QMdiSubWindow*> windows = m_area.subWindowList();
    if (!windows.isEmpty())
        m_windows->addSeparator();
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        ++number;
        // Only the first nine entries get a mnemonic: the third window reads "&3 Title", the tenth
        // "10 Title".
        QAction* entry = m_windows->addAction(
            (number < 10 ? QStringLiteral("&%1 ").arg(number) : QStringLiteral("%1 ").arg(number)) +
            window->windowTitle());
        entry->setCheckable(true);
        entry->setChecked(window == m_area.activeSubWindow());
        // The window may close before its entry is picked; the guarded pointer then turns null and
        // the click does nothing.
        connect(entry, &QAction::triggered, this, [this, w = QPointer<QMdiSubWindow>(window)] {
            if (w) {
                w->showNormal();
                m_area.setActiveSubWindow(w);
            }
        });
    }
}

// A command that has nothing to open yet is shown disabled, never a silent no-op.
void MainCommands::updateAvailability()
{
    // The toolbar gets the same test, so a menu entry and its button are enabled together.
    for (const auto& [command, act] : m_actions)
        act->setEnabled(m_available(command));
    m_toolbar.setAvailable(m_available);
}

bool MainCommands::isShortcut(const QKeySequence& pressed) const
{
    // Actions without a key are skipped, so an empty sequence never matches them.
    for (const auto& [command, act] : m_actions)
        if (!act->shortcut().isEmpty() && act->shortcut() == pressed)
            return true;
    return false;
}
