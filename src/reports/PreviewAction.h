#pragma once

#include <QKeySequence>
#include <QString>
#include <QStyle>

class QAction;
class QWidget;

namespace reports {

// For an action whose theme picture, where missing, is better left out than guessed.
constexpr QStyle::StandardPixmap NoPicture = QStyle::SP_CustomBase;

// An action of a preview window, named for tests, with its key in its tool tip; its picture
// from the icon theme, else the style's `fallback`.
QAction* makeAction(QWidget* owner, const char* name, const QString& text, const QString& theme,
                    QStyle::StandardPixmap fallback, const QKeySequence& key);

} // namespace reports
