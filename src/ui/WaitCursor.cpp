/*
 * Each instance pushes one override cursor and pops it when destroyed.
 */
#include "WaitCursor.h"

#include <QApplication>

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}
