/*
 * Installs a filter that selects a box's whole text on each focus-in, once at once and once after
 * pending events.
 */
#include "SelectOnFocus.h"

#include "ModProceduresWidgets.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class SelectOnFocusFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the cursor.
            QPointer<QWidget> box = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, box, [box] {
                if (box && box->hasFocus())
                    ModProcedures::highlight_text(box);
            });
            ModProcedures::highlight_text(static_cast<QWidget*>(watched));
        }
        // False lets the box handle its focus-in as usual.
        return false;
    }
};

} // namespace

void selectAllOnFocus(QWidget* box)
{
    box->installEventFilter(new SelectOnFocusFilter(box));
}
