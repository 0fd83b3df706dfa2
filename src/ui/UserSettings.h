#pragma once

#include <QSettings>

// The user's own settings (~/.config/ostrel-shelvane/ostrel-shelvane.conf): where the screens
// stand and how large they are. Never the settings file beside the database, which holds its
// password.
class UserSettings : public QSettings {
public:
    UserSettings()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope,
                    QStringLiteral("ostrel-shelvane"), QStringLiteral("ostrel-shelvane"))
    {}
};
