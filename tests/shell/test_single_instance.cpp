#include "TestRegistry.h"

#include "data/Connection.h"
#include "data/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    // The second copy reaches the first copy's database through another folder.
    void oneFileOneCopy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same path") << QStringLiteral("same") << true;
        QTest::newRow("symbolic link") << QStringLiteral("symlink") << true;
        QTest::newRow("hard link") << QStringLiteral("hardlink") << true;
        QTest::newRow("linked folder, no file yet") << QStringLiteral("linked-folder") << true;
        QTest::newRow("another file") << QStringLiteral("copy") << false;
    }
    void oneFileOneCopy()
    {
        QFETCH(QString, how);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath(QStringLiteral("desk")) && root.mkpath(QStringLiteral("other")));
        const QString database = root.filePath(QStringLiteral("desk/MasterFile.mdb"));
        QString second = root.filePath(QStringLiteral("other/MasterFile.mdb"));
        if (how != QLatin1String("linked-folder")) {
            QFile file(database);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the library");
        }
        if (how == QLatin1String("same")) {
            second = database;
        } else if (how == QLatin1String("symlink")) {
            QVERIFY(QFile::link(database, second));
        } else if (how == QLatin1String("hardlink")) {
            QCOMPARE(::link(QFile::encodeName(database).constData(),
                            QFile::encodeName(second).constData()),
                     0);
        } else if (how == QLatin1String("copy")) {
            QVERIFY(QFile::copy(database, second));
        } else {
            QVERIFY(QFile::link(root.filePath(QStringLiteral("desk")),
                                root.filePath(QStringLiteral("linked"))));
            second = root.filePath(QStringLiteral("linked/MasterFile.mdb"));
        }

        SingleInstance first(database);
        QVERIFY(first.tryAcquire());
        SingleInstance next(second);
        QCOMPARE(next.tryAcquire(), !refused);

        // Nobody else may write where the lock lives, so nobody else can plant it.
        const QFileInfo folder(QFileInfo(first.lockPath()).absolutePath());
        QCOMPARE(folder.ownerId(), ::geteuid());
        QVERIFY(!(folder.permissions() & (QFile::WriteGroup | QFile::WriteOther)));
    }

    // On a shared server one copy runs per database and account, however the URL spells them;
    // another account or database is another desk's business.
    void oneServerDatabaseOneCopyPerAccount_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same URL") << QStringLiteral("postgresql://ann@db.school:5432/library")
                                  << true;
        QTest::newRow("default port, other options")
            << QStringLiteral("postgresql://ann@db.school/library?sslmode=verify-full") << true;
        QTest::newRow("password in the URL")
            << QStringLiteral("postgresql://ann:secret@db.school:5432/library") << true;
        QTest::newRow("other account")
            << QStringLiteral("postgresql://bob@db.school:5432/library") << false;
        QTest::newRow("other database")
            << QStringLiteral("postgresql://ann@db.school:5432/archive") << false;
        QTest::newRow("other server")
            << QStringLiteral("postgresql://ann@db2.school:5432/library") << false;
        QTest::newRow("other port")
            << QStringLiteral("postgresql://ann@db.school:5433/library") << false;
    }
    void oneServerDatabaseOneCopyPerAccount()
    {
        QFETCH(QString, second);
        QFETCH(bool, refused);
        SingleInstance first = SingleInstance::forServer(
            Connection::serverIdentity(QStringLiteral("postgresql://ann@db.school:5432/library")));
        QVERIFY(first.tryAcquire());
        SingleInstance next = SingleInstance::forServer(Connection::serverIdentity(second));
        QCOMPARE(next.tryAcquire(), !refused);
        QVERIFY(!first.lockPath().contains(QLatin1String("secret")));
    }

    // Without XDG_RUNTIME_DIR the runtime folder is runtime-<user> in the temporary folder,
    // where another account may have put something first (here a plain file); then the lock
    // stays beside the database.
    void aRuntimeFolderPlantedByOthersIsNotUsed()
    {
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("MasterFile.mdb"));
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QString planted = dir.filePath(QStringLiteral("runtime-") +
                                             QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
        QFile plant(planted);
        QVERIFY(plant.open(QIODevice::WriteOnly));
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray temporary = qgetenv("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(dir.path()));
        SingleInstance first(database);
        SingleInstance second(database);
        const auto restore = [](const char* name, const QByteArray& value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        restore("XDG_RUNTIME_DIR", runtime);
        restore("TMPDIR", temporary);
        QCOMPARE(QFileInfo(first.lockPath()).absolutePath(),
                 QFileInfo(dir.path()).canonicalFilePath());
        QVERIFY(first.tryAcquire());
        QVERIFY(!second.tryAcquire());
    }
};

SHELVANE_TEST(SingleInstanceTest)
#include "test_single_instance.moc"
