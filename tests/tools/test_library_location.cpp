#include "SettingsFile.h"
#include "TestRegistry.h"
#include "ToolRun.h"
#include "UserFolders.h"

#include "data/location/LibraryLocation.h"
#include "data/location/Settings.h"
#include "data/safekeeping/DatabaseKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Url = QStringLiteral("postgresql://desk@db.school/library");

QFileDevice::Permissions ownerOnly()
{
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
           QFileDevice::WriteUser;
}

bool isRandomKey(const QString& key)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(key).hasMatch();
}

} // namespace

// One rule for which library the program and the tools open, and where its key is kept.
class LibraryLocationTest : public QObject {
    Q_OBJECT
private slots:
    void findsTheLibraryByOneRule_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("programFolderHolds"); // "file", "url" or nothing
        QTest::addColumn<bool>("userSettingsNameServer");
        QTest::addColumn<QString>("database"); // <program>, <user> or <given>
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("settings"); // <program>, <user> or <given>
        QTest::addColumn<bool>("offerNew");
        QTest::newRow("a URL given")
            << Url << QStringLiteral("file") << false << QStringLiteral("<program>") << Url
            << QStringLiteral("<program>") << false;
        QTest::newRow("a file given")
            << QStringLiteral("given/Branch.mdb") << QStringLiteral("url") << false
            << QStringLiteral("<given>") << QString() << QStringLiteral("<given>") << false;
        QTest::newRow("portable file")
            << QString() << QStringLiteral("file") << true << QStringLiteral("<program>")
            << QString() << QStringLiteral("<program>") << false;
        QTest::newRow("portable server")
            << QString() << QStringLiteral("url") << false << QStringLiteral("<program>") << Url
            << QStringLiteral("<program>") << false;
        QTest::newRow("user's folders")
            << QString() << QString() << false << QStringLiteral("<user>") << QString()
            << QStringLiteral("<user>") << true;
        QTest::newRow("user's server") << QString() << QString() << true << QStringLiteral("<user>")
                                       << Url << QStringLiteral("<user>") << false;
    }
    void findsTheLibraryByOneRule()
    {
        QFETCH(QString, given);
        QFETCH(QString, programFolderHolds);
        QFETCH(bool, userSettingsNameServer);
        QFETCH(QString, database);
        QFETCH(QString, server);
        QFETCH(QString, settings);
        QFETCH(bool, offerNew);
        const UserFolders user;
        QTemporaryDir program;
        const QString programDatabase = program.filePath(QStringLiteral("MasterFile.mdb"));
        // Only the portable rows find the ini the build folder keeps beside the program.
        writeSettings(program.path(), QStringLiteral("shipped"),
                      programFolderHolds == QLatin1String("url") ? Url : QString());
        if (programFolderHolds == QLatin1String("file"))
            QVERIFY(QFile(programDatabase).open(QIODevice::WriteOnly));
        if (userSettingsNameServer) {
            QVERIFY(QDir().mkpath(QFileInfo(user.settings()).absolutePath()));
            QSettings(user.settings(), QSettings::IniFormat)
                .setValue(QStringLiteral("database/url"), Url);
        }
        const QString givenPath = QFileInfo(given).absoluteFilePath();
        const auto expand = [&](const QString& where, const QString& name) -> QString {
            if (where == QLatin1String("<program>"))
                return program.filePath(name);
            if (where == QLatin1String("<given>"))
                return QFileInfo(givenPath).absolutePath() + QLatin1Char('/') + name;
            return name == QLatin1String("MasterFile.mdb") ? user.database() : user.settings();
        };

        const LibraryLocation found = LibraryLocation::find(given, program.path());
        QCOMPARE(found.databasePath, database == QLatin1String("<given>")
                                         ? givenPath
                                         : expand(database, QStringLiteral("MasterFile.mdb")));
        QCOMPARE(found.serverUrl, server);
        QCOMPARE(found.offerNew, offerNew);
        QCOMPARE(Settings::settingsPath(found.databasePath),
                 expand(settings, QStringLiteral("ostrel-shelvane.ini")));
    }

    // A new file's key: the environment's, an existing one, the tool's beside a file named
    // elsewhere, or a new random one in a settings file for the owner only.
    void aNewFileGetsItsKey()
    {
        const UserFolders user;
        QTemporaryDir tool;
        writeSettings(tool.path(), QStringLiteral("shipped"));

        // The user's folders never take the shipped key.
        QString keptIn;
        const QString first = DatabaseKey::forNewFile(user.database(), tool.path(), &keptIn);
        QVERIFY2(isRandomKey(first), qPrintable(first));
        QCOMPARE(keptIn, user.settings());
        QCOMPARE(QFile::permissions(user.settings()), ownerOnly());
        QCOMPARE(Settings::databasePassword(user.database()), first);
        // Made again (the file was lost), the library keeps the key its backups have.
        QCOMPARE(DatabaseKey::forNewFile(user.database(), tool.path()), first);

        // A settings file of the user's that gives no key yet gets one; its other keys stay.
        QVERIFY(QFile::remove(user.settings()));
        QSettings(user.settings(), QSettings::IniFormat).setValue(QStringLiteral("backup/keep"), 3);
        const QString second = DatabaseKey::forNewFile(user.database(), tool.path());
        QVERIFY(isRandomKey(second) && second != first);
        QCOMPARE(Settings::backupsKept(user.database()), 3);

        // A file named elsewhere with no settings file beside it takes the tool's.
        QTemporaryDir elsewhere;
        const QString named = elsewhere.filePath(QStringLiteral("MasterFile.mdb"));
        QCOMPARE(DatabaseKey::forNewFile(named, tool.path(), &keptIn), QStringLiteral("shipped"));
        QCOMPARE(keptIn, tool.filePath(QStringLiteral("ostrel-shelvane.ini")));
        QVERIFY(!QFile::exists(elsewhere.filePath(QStringLiteral("ostrel-shelvane.ini"))));
        // ...and with none beside the tool either (an installed tool), a key of its own.
        QTemporaryDir bareTool;
        const QString own = DatabaseKey::forNewFile(named, bareTool.path(), &keptIn);
        QVERIFY(isRandomKey(own));
        QCOMPARE(keptIn, elsewhere.filePath(QStringLiteral("ostrel-shelvane.ini")));
        QCOMPARE(QFile::permissions(keptIn), ownerOnly());

        // The environment's password is used as it is and written nowhere.
        const UserFolders other;
        qputenv("OSTREL_DB_PASSWORD", "from-the-environment");
        const QString fromVariable =
            DatabaseKey::forNewFile(other.database(), tool.path(), &keptIn);
        qunsetenv("OSTREL_DB_PASSWORD");
        QCOMPARE(fromVariable, QStringLiteral("from-the-environment"));
        QVERIFY(keptIn.isEmpty());
        QVERIFY(!QFile::exists(other.settings()));
    }
};

SHELVANE_TEST(LibraryLocationTest)
#include "test_library_location.moc"
