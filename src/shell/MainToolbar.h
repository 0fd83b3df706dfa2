#pragma once

#include "Command.h"

#include <QToolBar>

#include <functional>

class QToolButton;

// Toolbar1, as the command table lays it out: positions counted from 1 with the separators,
// and drop-down buttons whose main part does nothing and whose arrow opens a menu.
class MainToolbar : public QToolBar {
    Q_OBJECT
public:
    using Run = std::function<void(Command command)>;

    explicit MainToolbar(Run run, QWidget* parent = nullptr);

    QToolButton* button(int position) const;         // null for separators
    QAction* menuItem(int position, int item) const; // a drop-down's item, from 1
    void applyPictures();                            // from the 32x32 image list
    // Enables each button and drop-down item whose command can be used.
    void setAvailable(const std::function<bool(Command)>& available);

private:
    QList<QToolButton*> m_buttons; // by position - 1
};
