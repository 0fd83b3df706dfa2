#include "MainToolbar.h"

#include "ui/ImageLists.h"

#include <QMenu>
#include <QToolButton>

const MainToolbar::Slot MainToolbar::slots_[Positions] = {
    {nullptr, {}, false},
    {"Barrowers", ImageLists::Large::Borrowers, false},
    {"Books", ImageLists::Large::Books, true},
    {nullptr, {}, false},
    {"Librarian", ImageLists::Large::Librarian, false},
    {"Log-in History", ImageLists::Large::LoginHistory, false},
    {nullptr, {}, false},
    {"Level", ImageLists::Large::Level, false},
    {"Course", ImageLists::Large::Course, false},
    {"Category", ImageLists::Large::Category, false},
    {"Library Setup", ImageLists::Large::LibrarySetup, false},
    {nullptr, {}, false},
    {"Reports", ImageLists::Large::Reports, true},
    {nullptr, {}, false},
    {"Lock Application", ImageLists::Large::Lock, false},
    {nullptr, {}, false},
    {"About Ostrel Shelvane", ImageLists::Large::About, false},
};

namespace {
const char* const booksItems[] = {"Book Records",   "-", "Barrowed Books", "Due Books",
                                  "Returned Books", "-", "Overdue Books"};
const char* const reportItems[] = {"Quick Inventory Report",
                                   "-",
                                   "Barrower Records",
                                   "Barrowers w/ Fines",
                                   "-",
                                   "Book Records",
                                   "Barrowed Books",
                                   "Due Books",
                                   "Returned Books",
                                   "-",
                                   "Overdue by Course and Level",
                                   "Overdue Notices"};
} // namespace

MainToolbar::MainToolbar(ButtonClick buttonClick, MenuClick menuClick, QWidget* parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar1"));
    setWindowTitle(QStringLiteral("Toolbar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (int position = 1; position <= Positions; ++position) {
        const Slot& slot = slots_[position - 1];
        if (!slot.caption) {
            addSeparator();
            m_buttons.append(nullptr);
            continue;
        }
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Button%1").arg(position));
        button->setText(QString::fromLatin1(slot.caption));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        if (slot.dropDown) {
            auto* menu = new QMenu(button);
            const bool books = position == BooksButton;
            const int count = books ? int(std::size(booksItems)) : int(std::size(reportItems));
            for (int item = 1; item <= count; ++item) {
                const char* text = books ? booksItems[item - 1] : reportItems[item - 1];
                if (QLatin1String(text) == QLatin1String("-")) {
                    menu->addSeparator();
                    continue;
                }
                QAction* action = menu->addAction(QString::fromLatin1(text));
                action->setData(item);
                connect(action, &QAction::triggered, this,
                        [menuClick, position, item] { menuClick(position, item); });
            }
            button->setMenu(menu);
            // The main part does nothing; only the arrow opens the menu.
            button->setPopupMode(QToolButton::MenuButtonPopup);
        } else {
            connect(button, &QToolButton::clicked, this,
                    [buttonClick, position] { buttonClick(position); });
        }
        addWidget(button);
        m_buttons.append(button);
    }
}

QToolButton* MainToolbar::button(int position) const
{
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
    for (int position = 1; position <= Positions; ++position)
        if (QToolButton* b = button(position))
            b->setIcon(ImageLists::i32x32(slots_[position - 1].picture));
}
