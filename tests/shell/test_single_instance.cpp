#include "FileContents.h"
#include "TestRegistry.h"

#include "data/engine/Connection.h"
#include "data/location/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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
        if (how != QLatin1String("linked-folder"))
            writeFile(database, "the library");
        if (how == QLatin1String("same")) {
            second = database;
        } else if (how == QLatin1String("symlink")) {
            QVERIFY(QFile::link(database, second));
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
        if (refused) { // says who holds it
            QCOMPARE(next.problem(), QString());
            QVERIFY(next.heldByThisProgram());
            QCOMPARE(next.holderPid(), QCoreApplication::applicationPid());
        }

        // Beside the library's real path, for its owner only.
        QCOMPARE(first.lockPath(),
                 QFileInfo(root.filePath(QStringLiteral("desk"))).canonicalFilePath() +
                     QStringLiteral("/MasterFile.mdb.lock"));
        QCOMPARE(QFileInfo(first.lockPath()).permissions(),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }

    // A second hard link would give the file a second lock: such a library is refused. So is
    // a lock file that someone made a link, which is never followed.
    void libraryThatCannotBeGuardedIsRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("said");
        QTest::newRow("hard link") << QStringLiteral("hardlink") << QStringLiteral("hard links");
        QTest::newRow("planted link") << QStringLiteral("planted") << QStringLiteral("is a link");
    }
    void libraryThatCannotBeGuardedIsRefused()
    {
        QFETCH(QString, how);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("MasterFile.mdb"));
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QString elsewhere = dir.filePath(QStringLiteral("authorized_keys"));
        if (how == QLatin1String("hardlink"))
            QCOMPARE(
                ::link(QFile::encodeName(database).constData(),
                       QFile::encodeName(dir.filePath(QStringLiteral("Other.mdb"))).constData()),
                0);
        else
            QVERIFY(QFile::link(elsewhere, database + QStringLiteral(".lock")));
        SingleInstance guard(database);
        QVERIFY(!guard.tryAcquire());
        QVERIFY2(guard.problem().contains(said), qPrintable(guard.problem()));
        QCOMPARE(guard.refusal(database), guard.problem());
        QVERIFY(!QFileInfo::exists(elsewhere));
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

    // The guard outlives the file: a restore or a replacement puts another file under the
    // name, and the holder still holds it. A holder that ends lets it go.
    void theGuardOutlivesTheFile()
    {
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("MasterFile.mdb"));
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        {
            SingleInstance first(database);
            QVERIFY(first.tryAcquire());
            const QString staged = dir.filePath(QStringLiteral("restored.part"));
            QVERIFY(QFile::copy(database, staged));
            QVERIFY(QFile::remove(database) && QFile::rename(staged, database));
            SingleInstance second(database);
            QVERIFY(!second.tryAcquire());
        }
        SingleInstance after(database);
        QVERIFY(after.tryAcquire());
        QVERIFY(QFileInfo::exists(after.lockPath())); // never deleted, so never raced
    }
};

SHELVANE_TEST(SingleInstanceTest)
#include "test_single_instance.moc"
