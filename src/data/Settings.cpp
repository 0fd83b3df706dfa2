/*
 * Locates the database and its settings file beside the program and reads the database password.
 * The environment variable is checked first and the settings file second. Every way the file can
 * fail to give a password ends in a SettingsError that names the file and the key.
 */
#include "Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace Settings {

namespace {
const QString PasswordKey = QStringLiteral("database/password");
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString databasePath()
{
    return programFolder() + QStringLiteral("/MasterFile.mdb");
}

QString settingsPath(const QString& databasePath)
{
    return QFileInfo(databasePath).absolutePath() + QStringLiteral("/ostrel-shelvane.ini");
}

QString databasePassword(const QString& databasePath)
{
    const QByteArray fromEnvironment = qgetenv("OSTREL_DB_PASSWORD");
    // A variable that is set but empty counts as unset, so the file is still read.
    if (!fromEnvironment.isEmpty())
        return QString::fromUtf8(fromEnvironment);
    const QString path = settingsPath(databasePath);
    const QString needsKey =
        QStringLiteral(" It must give the database password under the key %1.").arg(PasswordKey);
    const QFileInfo file(path);
    if (!file.exists())
        throw SettingsError(QStringLiteral("The settings file %1 is missing.").arg(path) +
                            needsKey);
    if (!file.isReadable())
        throw SettingsError(QStringLiteral("The settings file %1 cannot be read.").arg(path) +
                            needsKey);
    const QSettings settings(path, QSettings::IniFormat);
    // A file that exists but yields no keys at all gets its own message, before the key itself is
    // looked up.
    if (settings.allKeys().isEmpty())
        throw SettingsError(QStringLiteral("The settings file %1 is empty.").arg(path) + needsKey);
    const QString password = settings.value(PasswordKey).toString();
    // A key that is present with an empty value is treated the same as one that is absent.
    if (password.isEmpty())
        throw SettingsError(QStringLiteral("The settings file %1 has no value for the key %2.")
                                .arg(path, PasswordKey));
    return password;
}

} // namespace Settings
