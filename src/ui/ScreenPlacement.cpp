#include "ScreenPlacement.h"

#include "ModProceduresWidgets.h"
#include "UserSettings.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QScreen>

#include <algorithm>

namespace {

const QString geometryKey = QStringLiteral("geometry");
const QString maximizedKey = QStringLiteral("maximized");

// A place remembered on a larger desktop, or before the main window was made smaller, is
// moved back into the area, and made smaller when it would not fit.
QRect keptInside(QRect rect, const QRect& area)
{
    rect.setSize(rect.size().boundedTo(area.size()));
    rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() - rect.width() + 1));
    rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() - rect.height() + 1));
    return rect;
}

} // namespace

QWidget* screenWindow(QWidget* screen)
{
    for (QWidget* w = screen; w && !w->isWindow(); w = w->parentWidget())
        if (auto* child = qobject_cast<QMdiSubWindow*>(w))
            return child;
    return screen->window();
}

void ScreenPlacement::place(QWidget* screen, const std::function<void(QWidget*)>& firstTime,
                            Maximised maximised)
{
    QWidget* window = screenWindow(screen);
    if (window->findChild<ScreenPlacement*>(QString(), Qt::FindDirectChildrenOnly))
        return; // placed at its first show already
    auto* placement = new ScreenPlacement(window, screen->objectName());
    if (placement->restore(maximised))
        return;
    firstTime(screen);
    placement->m_normal = placement->m_window->geometry();
}

void ScreenPlacement::placeDesk(QWidget* screen)
{
    place(
        screen,
        [](QWidget* desk) {
            QWidget* window = screenWindow(desk);
            window->resize(window->sizeHint());
            ModProcedures::center_on_screen(desk);
        },
        Maximised::Never);
}

QString ScreenPlacement::group(const QString& screenName)
{
    return QStringLiteral("screens/") + screenName;
}

ScreenPlacement::ScreenPlacement(QWidget* window, const QString& screenName)
    : QObject(window)
    , m_window(window)
    , m_group(group(screenName))
{
    window->installEventFilter(this);
}

QRect ScreenPlacement::visibleArea() const
{
    if (!m_window->isWindow())
        return m_window->parentWidget()->rect(); // the main window's area for child windows
    return m_window->screen()->availableGeometry();
}

bool ScreenPlacement::restore(Maximised maximised)
{
    UserSettings settings;
    settings.beginGroup(m_group);
    const QRect saved = settings.value(geometryKey).toRect();
    if (!saved.isValid())
        return false;
    m_window->setGeometry(keptInside(saved, visibleArea()));
    m_normal = m_window->geometry();
    if (maximised == Maximised::AsLeft && settings.value(maximizedKey).toBool())
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
    return true;
}

void ScreenPlacement::save() const
{
    UserSettings settings;
    settings.beginGroup(m_group);
    settings.setValue(geometryKey, m_normal);
    settings.setValue(maximizedKey, m_window->isMaximized());
}

bool ScreenPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // The state changes before the geometry does, so a maximised or minimised
            // window never overwrites the size it goes back to.
            if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
                m_normal = m_window->geometry();
            break;
        case QEvent::Hide: // closed, by any way
            save();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
