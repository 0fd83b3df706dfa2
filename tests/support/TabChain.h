#pragma once

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QWidget>

// The widgets the Tab key visits in a shown dialog, by their object names, once round from
// where the focus is. Read from the focus chain, so that no leave-the-box check runs.
inline QStringList tabChain(QDialog& dialog)
{
    QStringList names;
    QWidget* start = QApplication::focusWidget();
    QWidget* current = start;
    for (int i = 0; i < 400 && current; ++i) {
        const bool stop = (current->focusPolicy() & Qt::TabFocus) && current->isVisible() &&
                          current->isEnabled() && current->window() == &dialog &&
                          !current->focusProxy() &&
                          !current->objectName().startsWith(QLatin1String("qt_"));
        if (stop)
            names << current->objectName();
        current = current->nextInFocusChain();
        if (current == start)
            break;
    }
    return names;
}

// True when the widgets named stand in reading order in the dialog: row by row from the
// top, left to right within a row.
inline bool inReadingOrder(QDialog& dialog, const QStringList& names)
{
    QPoint last(-1, -1);
    for (const QString& name : names) {
        auto* w = dialog.findChild<QWidget*>(name);
        if (!w)
            return false;
        const QPoint at = w->mapTo(&dialog, QPoint(0, w->height() / 2));
        const bool sameRow = qAbs(at.y() - last.y()) < w->height() / 2 + 1;
        if (!(at.y() > last.y() && !sameRow) && !(sameRow && at.x() > last.x()))
            return false;
        last = at;
    }
    return true;
}
