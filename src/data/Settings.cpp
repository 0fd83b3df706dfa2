#include "Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace Settings {

QString programFolder() { return QCoreApplication::applicationDirPath(); }

QString databasePath() { return programFolder() + QStringLiteral("/MasterFile.mdb"); }

QString settingsPath(const QString& databasePath)
{
    return QFileInfo(databasePath).absolutePath() + QStringLiteral("/ostrel-shelvane.ini");
}

QString databasePassword(const QString& databasePath)
{
    const QByteArray fromEnvironment = qgetenv("OSTREL_DB_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return QString::fromUtf8(fromEnvironment);
    const QSettings settings(settingsPath(databasePath), QSettings::IniFormat);
    return settings.value(QStringLiteral("database/password")).toString();
}

} // namespace Settings
