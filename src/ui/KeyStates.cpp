#include "KeyStates.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {
// Reads the keyboard's lock indicators from the X server; false where there is none.
bool readX11Indicators(bool& caps, bool& num, bool& scroll);
} // namespace

KeyStates::KeyStates(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
    readIndicators();
}

bool KeyStates::readIndicators()
{
    return readX11Indicators(m_caps, m_num, m_scroll);
}

void KeyStates::refresh()
{
    const bool num = m_num, caps = m_caps, scroll = m_scroll;
    if (readIndicators() && (num != m_num || caps != m_caps || scroll != m_scroll))
        emit changed();
}

bool KeyStates::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key nobody takes travels up to the parents; count it at its first receiver only.
        QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget()
                                                     : QApplication::activeWindow();
        if (!key->isAutoRepeat() && watched == first) {
            const bool known = readIndicators();
            switch (key->key()) {
            case Qt::Key_Insert:
                m_insert = !m_insert;
                break;
            case Qt::Key_CapsLock:
                if (!known)
                    m_caps = !m_caps;
                break;
            case Qt::Key_NumLock:
                if (!known)
                    m_num = !m_num;
                break;
            case Qt::Key_ScrollLock:
                if (!known)
                    m_scroll = !m_scroll;
                break;
            default:
                break;
            }
            emit changed();
        }
    }
    return QObject::eventFilter(watched, event);
}

// Last in the file: the X11 headers define names (KeyPress, None, Bool) that clash with Qt's.
#include <X11/XKBlib.h>

namespace {
bool readX11Indicators(bool& caps, bool& num, bool& scroll)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    auto indicator = [display](const char* name) {
        const Atom atom = XInternAtom(display, name, True);
        Bool on = False;
        if (atom != None)
            XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr);
        return on == True;
    };
    caps = indicator("Caps Lock");
    num = indicator("Num Lock");
    scroll = indicator("Scroll Lock");
    return true;
}
} // namespace
