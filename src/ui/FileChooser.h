#pragma once

#include <QString>

class QWidget;

namespace ui {

// Where to save: a save dialog opening on the Documents folder with `suggestedName`, the
// extension `suffix` added to a name typed without one. Empty when cancelled.
QString askSaveFile(QWidget* parent, const QString& title, const QString& nameFilter,
                    const QString& suffix, const QString& suggestedName);

} // namespace ui
