/*
 * Finds where the database and its settings file live, and reads and writes the settings file's
 * password, pending password, server URL and backup count. An environment password overrides the
 * file's password for every read of it. Each write goes through rewrite: the file is first made
 * owner-only, then written by QSettings, then checked again. A pending password is stored under
 * its own key, and takePendingPassword later promotes it to the real one.
 */
#include "data/location/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace Settings {

namespace {
const QString PasswordKey = QStringLiteral("database/password");
const QString UrlKey = QStringLiteral("database/url");
const QString PendingKey = QStringLiteral("database/pending-password");
const QString DatabaseName = QStringLiteral("MasterFile.mdb");
const QString SettingsName = QStringLiteral("ostrel-shelvane.ini");

QString ownFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + QStringLiteral("/ostrel-shelvane");
}

QString environmentPassword()
{
    return QString::fromUtf8(qgetenv("OSTREL_DB_PASSWORD"));
}

// The value as written: the settings format reads an unquoted comma as a list separator,
// which a password or a URL's options may hold.
QString setting(const QString& databasePath, const QString& key)
{
    // A fresh QSettings is built on each read, so a value always comes from the file as it is now.
    const QVariant value = QSettings(settingsPath(databasePath), QSettings::IniFormat).value(key);
    // For example, a value of a,b reads back as a list of two parts, and joining them gives a,b
    // again.
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                    : value.toString();
}
// The file holds the library's key: owner-only before anything goes in, made so when
// missing. The settings format gives its new file the old one's mode. A link planted there is
// refused, never followed.
bool makeOwnerOnly(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // O_CREAT makes a missing file mode 0600, and fchmod tightens a file that already exists.
    // O_NOFOLLOW fails on a symbolic link. O_NONBLOCK keeps the open from waiting if the path is a
    // FIFO.
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW,
               S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    const bool done = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return done;
}

// Written through a file beside it that takes the name when whole (the settings format's
// own way), so a crash leaves the old file or the new one.
bool rewrite(const QString& databasePath, const std::function<void(QSettings&)>& change)
{
    const QString path = settingsPath(databasePath);
    // Run before the write, so the key never lands in a file others can read.
    if (!makeOwnerOnly(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    change(settings);
    settings.sync();
    // Run again after sync, because sync swaps in a newly written file.
    return settings.status() == QSettings::NoError && makeOwnerOnly(path);
}
} // namespace

bool passwordFromEnvironment()
{
    return !environmentPassword().isEmpty();
}

QString pendingPassword(const QString& databasePath)
{
    // An environment password overrides both stored keys, so nothing pending is reported in that
    // case.
    return passwordFromEnvironment() ? QString() : setting(databasePath, PendingKey);
}

bool settingsWritable(const QString& databasePath)
{
    const QFileInfo file(settingsPath(databasePath));
    // The folder must be writable too, because rewrite replaces the file with one written beside
    // it.
    return file.isFile() && file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
}

bool setPendingPassword(const QString& databasePath, const QString& password)
{
    return rewrite(databasePath, [&](QSettings& settings) {
        if (password.isEmpty())
            settings.remove(PendingKey);
        else
            settings.setValue(PendingKey, password);
    });
}

bool takePendingPassword(const QString& databasePath)
{
    const QString pending = setting(databasePath, PendingKey);
    // With nothing pending this is a success and the file is left untouched.
    if (pending.isEmpty())
        return true;
    // Both keys change in one rewrite, so a crash leaves either the old pair or the new pair.
    return rewrite(databasePath, [&](QSettings& settings) {
        settings.setValue(PasswordKey, pending);
        settings.remove(PendingKey);
    });
}

bool hasDatabasePassword(const QString& databasePath)
{
    return !setting(databasePath, PasswordKey).isEmpty();
}

void setDatabasePassword(const QString& databasePath, const QString& password)
{
    const QString path = settingsPath(databasePath);
    // The settings folder, for example the user's config folder, may not exist yet for a new
    // library.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) ||
        !rewrite(databasePath,
                 [&](QSettings& settings) { settings.setValue(PasswordKey, password); }))
        throw SettingsError(
            QCoreApplication::translate(
                "Settings", "The settings file %1 could not be written, so no database password "
                            "could be kept for a new library.")
                .arg(path));
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString userDataFolder()
{
    return ownFolder(QStandardPaths::GenericDataLocation);
}

QString userConfigFolder()
{
    return ownFolder(QStandardPaths::GenericConfigLocation);
}

QString databasePath(const QString& programFolder)
{
    const QString portable = programFolder + QLatin1Char('/') + DatabaseName;
    // The program folder wins when it holds the database file, or when its settings name a server.
    if (QFileInfo::exists(portable) || !serverUrl(portable).isEmpty())
        return portable;
    return userDataFolder() + QLatin1Char('/') + DatabaseName;
}

QString settingsPath(const QString& databasePath)
{
    const QString folder = QFileInfo(databasePath).absolutePath();
    // The data folder may be backed up or shared where the key must not go with it.
    if (folder == QDir::cleanPath(userDataFolder()))
        return userConfigFolder() + QLatin1Char('/') + SettingsName;
    return folder + QLatin1Char('/') + SettingsName;
}

bool isServerUrl(const QString& text)
{
    return text.startsWith(QLatin1String("postgresql://")) ||
           text.startsWith(QLatin1String("postgres://"));
}

QString databasePassword(const QString& databasePath)
{
    const QString fromEnvironment = environmentPassword();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString path = settingsPath(databasePath);
    const QFileInfo file(path);
    // The checks run from missing, to unreadable, to empty, to no value, so each failure gets its
    // own message.
    if (!file.exists())
        throw SettingsError(QCoreApplication::translate("Settings",
                                                        "The settings file %1 is missing. It must "
                                                        "give the database password under the "
                                                        "key %2.")
                                .arg(path, PasswordKey));
    if (!file.isReadable())
        throw SettingsError(QCoreApplication::translate("Settings",
                                                        "The settings file %1 cannot be read. It "
                                                        "must give the database password under "
                                                        "the key %2.")
                                .arg(path, PasswordKey));
    if (QSettings(path, QSettings::IniFormat).allKeys().isEmpty())
        throw SettingsError(QCoreApplication::translate("Settings",
                                                        "The settings file %1 is empty. It must "
                                                        "give the database password under the "
                                                        "key %2.")
                                .arg(path, PasswordKey));
    const QString password = setting(databasePath, PasswordKey);
    if (password.isEmpty())
        throw SettingsError(QCoreApplication::translate(
                                "Settings", "The settings file %1 has no value for the key %2.")
                                .arg(path, PasswordKey));
    return password;
}

QString serverUrl(const QString& databasePath)
{
    return setting(databasePath, UrlKey).trimmed();
}

QString serverPassword(const QString& databasePath)
{
    const QString fromEnvironment = environmentPassword();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // Without database/url the password beside it is a file's key, not for any server.
    return serverUrl(databasePath).isEmpty() ? QString() : setting(databasePath, PasswordKey);
}

int backupsKept(const QString& databasePath)
{
    constexpr int Default = 10;
    bool ok = false;
    const int kept = setting(databasePath, QStringLiteral("backup/keep")).toInt(&ok);
    // A missing, non-numeric or below-one value gives the default. For example, 0 and abc both
    // give 10, while 3 gives 3.
    return ok && kept >= 1 ? kept : Default;
}

} // namespace Settings
