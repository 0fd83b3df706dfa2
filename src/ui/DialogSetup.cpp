/*
 * Small helpers shared by dialogs: a fixed window frame, and naming objects from pairs.
 */
#include "DialogSetup.h"

#include <QDialog>

namespace ui {

void setFixedDialogFrame(QDialog& dialog)
{
    // CustomizeWindowHint makes only the listed title-bar hints apply, so no other buttons appear.
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
}

void setObjectNames(std::initializer_list<std::pair<QObject*, const char*>> names)
{
    for (const auto& [object, name] : names)
        object->setObjectName(QString::fromLatin1(name));
}

} // namespace ui
