#include "data/safekeeping/DatabaseKey.h"

#include "data/engine/Connection.h"
#include "data/engine/DbError.h"
#include "data/location/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sqlcipher/sqlite3.h>

#include <array>

namespace DatabaseKey {

namespace {

DbError refusal(const QString& text)
{
    return DbError(DbError::Kind::Database, SQLITE_READONLY, text);
}

// 256 bits from the system's cryptographic source, as hex so the settings format keeps it as is.
QString randomKey()
{
    std::array<quint32, 8> words;
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex());
}

} // namespace

QString forNewFile(const QString& databasePath, const QString& toolFolder, QString* settingsFile)
{
    QString keeper =
        Settings::passwordFromEnvironment() ? QString() : Settings::settingsPath(databasePath);
    QString key;
    if (keeper.isEmpty()) {
        key = Settings::databasePassword(databasePath);
    } else {
        const bool inUserFolders =
            QFileInfo(keeper).absolutePath() != QFileInfo(databasePath).absolutePath();
        const QString toolDatabase = toolFolder + QStringLiteral("/MasterFile.mdb");
        if (QFileInfo::exists(keeper)) {
            // A user's settings file without a key (say, only backup/keep) gets one.
            if (!inUserFolders || Settings::hasDatabasePassword(databasePath))
                key = Settings::databasePassword(databasePath);
        } else if (!inUserFolders && QFileInfo::exists(Settings::settingsPath(toolDatabase))) {
            keeper = Settings::settingsPath(toolDatabase);
            key = Settings::databasePassword(toolDatabase);
        }
        if (key.isEmpty()) {
            key = randomKey();
            Settings::setDatabasePassword(databasePath, key);
        }
    }
    if (settingsFile)
        *settingsFile = keeper;
    return key;
}

void open(Connection& connection, const QString& databasePath)
{
    Connection::requireFile(databasePath); // before the settings: name what is missing first
    const QString pending = Settings::pendingPassword(databasePath);
    if (!pending.isEmpty()) {
        try {
            connection.open(databasePath, pending);
            // The file has its new key; the settings catch up. Should they stay unwritable,
            // the pending value still opens it next time.
            Settings::takePendingPassword(databasePath);
            return;
        } catch (const DbError& error) {
            if (error.number() != SQLITE_NOTADB)
                throw;
        }
        // The change never reached the file.
        Settings::setPendingPassword(databasePath, {});
    }
    connection.open(databasePath, Settings::databasePassword(databasePath));
}

QString whyUnchangeable(const Connection& connection, const QString& databasePath)
{
    if (connection.kind() != Connection::Kind::File)
        return QCoreApplication::translate(
            "DatabaseKey", "A library on a PostgreSQL server has no file password: the "
                           "server's own accounts guard it. Nothing was changed.");
    if (Settings::passwordFromEnvironment())
        return QCoreApplication::translate(
            "DatabaseKey", "The database password comes from the environment variable "
                           "OSTREL_DB_PASSWORD, which this program cannot rewrite. Change it "
                           "where that variable is set, without it. Nothing was changed.");
    if (!Settings::settingsWritable(databasePath))
        return QCoreApplication::translate(
                   "DatabaseKey",
                   "The settings file %1 cannot be written, so it could not keep the "
                   "new password. Nothing was changed.")
            .arg(Settings::settingsPath(databasePath));
    return {};
}

void change(Connection& connection, const QString& databasePath, const QString& password)
{
    if (const QString why = whyUnchangeable(connection, databasePath); !why.isEmpty())
        throw refusal(why);
    if (password.isEmpty())
        throw refusal(QCoreApplication::translate(
            "DatabaseKey", "The new database password is empty. Nothing was changed."));
    // Each step leaves a file that the settings open: with the old password until the file is
    // re-keyed in its one transaction, with the pending one after.
    if (!Settings::setPendingPassword(databasePath, password))
        throw refusal(QCoreApplication::translate(
                          "DatabaseKey", "The settings file %1 could not be written. Nothing was "
                                         "changed.")
                          .arg(Settings::settingsPath(databasePath)));
    try {
        connection.changeKey(password);
    } catch (const DbError&) {
        Settings::setPendingPassword(databasePath, {});
        throw;
    }
    Settings::takePendingPassword(databasePath); // else taken at the next open
}

} // namespace DatabaseKey
