#include "PreviewAction.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace reports {

QAction* makeAction(QWidget* owner, const char* name, const QString& text, const QString& theme,
                    QStyle::StandardPixmap fallback, const QKeySequence& key)
{
    // Not every style has a picture for every action: then the text alone says it.
    const QIcon icon = fallback == NoPicture
                           ? QIcon::fromTheme(theme)
                           : QIcon::fromTheme(theme, owner->style()->standardIcon(fallback));
    auto* action = new QAction(icon, text, owner);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        // The action's text with its key, as "Print... (Ctrl+P)".
        action->setToolTip(QCoreApplication::translate("PreviewAction", "%1 (%2)")
                               .arg(text, key.toString(QKeySequence::NativeText)));
    }
    owner->addAction(action);
    return action;
}

} // namespace reports
