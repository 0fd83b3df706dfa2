#pragma once

#include "ui/ImageLists.h"
#include <QToolBar>

#include <functional>

class QToolButton;

// Toolbar1: seventeen positions (separators count), two of them drop-down buttons whose
// main part does nothing and whose arrow opens a menu.
class MainToolbar : public QToolBar {
    Q_OBJECT
public:
    static constexpr int Positions = 17;
    static constexpr int BooksButton = 3;
    static constexpr int ReportsButton = 13;

    using ButtonClick = std::function<void(int position)>;
    using MenuClick = std::function<void(int position, int item)>;

    MainToolbar(ButtonClick buttonClick, MenuClick menuClick, QWidget* parent = nullptr);

    QToolButton* button(int position) const;         // null for separators
    QAction* menuItem(int position, int item) const; // a drop-down's item, from 1
    void applyPictures();                            // from the 32x32 image list

private:
    struct Slot {
        const char* caption; // null: a separator
        ImageLists::Large picture;
        bool dropDown;
    };
    static const Slot slots_[Positions];
    QList<QToolButton*> m_buttons; // by position - 1
};
