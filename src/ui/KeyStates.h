#pragma once

#include <QObject>

// The lock keys' states for the status bar. On X11 the keyboard's indicators are read;
// elsewhere the states are kept from the key presses the program sees. Insert has no
// indicator anywhere, so its state is always kept from key presses (overwrite starts off).
class KeyStates : public QObject {
    Q_OBJECT
public:
    explicit KeyStates(QObject* parent = nullptr);

    bool insert() const { return m_insert; }
    bool numLock() const { return m_num; }
    bool capsLock() const { return m_caps; }
    bool scrollLock() const { return m_scroll; }

    void refresh(); // re-reads the indicators where the platform can tell them

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool readIndicators(); // false when the platform cannot tell

    bool m_insert = false;
    bool m_num = false;
    bool m_caps = false;
    bool m_scroll = false;
};
