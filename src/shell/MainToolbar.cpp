/*
 * Builds the toolbar's buttons from the command table, then later gives them pictures and enabled
 * states. Positions count every table slot from 1, separators included. m_buttons keeps a null for
 * each separator, so position minus one indexes it. applyPictures and setAvailable walk the same
 * table with the same count to find each button. Drop-down items carry their own item number as
 * data, so menuItem can find them.
 */
#include "MainToolbar.h"

#include "CommandTable.h"
#include "ui/ImageLists.h"

#include <QMenu>
#include <QToolButton>

namespace {

QMenu* dropDownMenu(const CommandTable::DropDown& dropDown, const MainToolbar::Run& run,
                    QToolButton* button)
{
    auto* menu = new QMenu(button);
    // Items are numbered like positions, separators included: for items A, separator, B, item B is
    // number 3.
    int item = 0;
    for (const std::optional<Command>& command : dropDown.items) {
        ++item;
        if (!command) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(CommandTable::toolbarText(*command));
        action->setData(item);
        QObject::connect(action, &QAction::triggered, button, [run, c = *command] { run(c); });
    }
    return menu;
}

} // namespace

MainToolbar::MainToolbar(Run run, QWidget* parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar1"));
    setWindowTitle(tr("Toolbar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    int position = 0;
    for (const CommandTable::ToolbarSlot& slot : CommandTable::toolbar()) {
        ++position;
        // A slot with neither a command nor a drop-down is a separator.
        if (!slot.command && !slot.dropDown) {
            addSeparator();
            m_buttons.append(nullptr);
            continue;
        }
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Button%1").arg(position));
        // A drop-down button shows its drop-down's text; a plain one shows the toolbar text of
        // slot.shown().
        button->setText(slot.dropDown ? CommandTable::shown(slot.dropDown->text)
                                      : CommandTable::toolbarText(slot.shown()));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        if (slot.dropDown) {
            button->setMenu(dropDownMenu(*slot.dropDown, run, button));
            // The main part does nothing; only the arrow opens the menu.
            button->setPopupMode(QToolButton::MenuButtonPopup);
        } else {
            connect(button, &QToolButton::clicked, this, [run, c = *slot.command] { run(c); });
        }
        addWidget(button);
        m_buttons.append(button);
    }
}

QToolButton* MainToolbar::button(int position) const
{
    // Separators and positions outside the list give null.
    return m_buttons.value(position - 1);
}

QAction* MainToolbar::menuItem(int position, int item) const
{
    QToolButton* b = button(position);
    if (!b || !b->menu())
        return nullptr;
    for (QAction* action : b->menu()->actions())
        if (action->data().toInt() == item)
            return action;
    return nullptr;
}

void MainToolbar::applyPictures()
{
    int position = 0;
    for (const CommandTable::ToolbarSlot& slot : CommandTable::toolbar()) {
        // Separator positions have no button and are skipped, but they still advance the count.
        QToolButton* b = button(++position);
        if (!b)
            continue;
        const std::optional<ImageLists::Large> picture =
            slot.dropDown ? slot.dropDown->picture : CommandTable::entry(slot.shown()).picture;
        if (picture)
            b->setIcon(ImageLists::i32x32(*picture));
    }
}

void MainToolbar::setAvailable(const std::function<bool(Command)>& available)
{
    int position = 0;
    for (const CommandTable::ToolbarSlot& slot : CommandTable::toolbar()) {
        ++position;
        // A button's state is set only when its slot names a command; drop-down items are switched
        // one by one, and separator items are skipped but still counted.
        if (slot.command)
            button(position)->setEnabled(available(*slot.command));
        if (!slot.dropDown)
            continue;
        int item = 0;
        for (const std::optional<Command>& command : slot.dropDown->items) {
            ++item;
            if (command)
                menuItem(position, item)->setEnabled(available(*command));
        }
    }
}
