#include "TestRegistry.h"

#include "NewDatabase.h"

#include "data/Connection.h"
#include "data/PasswordHash.h"
#include "data/Schema.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Key = QStringLiteral("newdb-test-key");

// Every cell of every table, as "table.column=value", for looking for text that must not be there.
QStringList allCells(Connection& connection)
{
    QStringList cells;
    Statement tables(
        connection,
        QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    while (tables.step()) {
        const QString table = tables.value(0).toString();
        Statement rows(connection, QStringLiteral("SELECT * FROM [%1]").arg(table));
        while (rows.step())
            for (int c = 0; c < rows.columnCount(); ++c)
                cells << table + QLatin1Char('.') +
                             QString::fromUtf8(sqlite3_column_name(rows.handle(), c)) +
                             QLatin1Char('=') + rows.value(c).toString();
    }
    return cells;
}

} // namespace

class NewDatabaseTest : public QObject {
    Q_OBJECT
private slots:
    void writesSetupAndAdministrator_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("defaults") << QString() << QString();
        QTest::newRow("chosen") << QStringLiteral("desk") << QStringLiteral("Quill-7731");
    }
    void writesSetupAndAdministrator()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        NewDatabase::Options options;
        options.institution = QStringLiteral("Harbour View School");
        options.address = QStringLiteral("3 Quay Road");
        if (!user.isEmpty()) {
            options.adminUser = user;
            options.adminPassword = password;
        }
        QTemporaryDir dir;
        Connection c;
        c.create(dir.filePath(QStringLiteral("MasterFile.mdb")), Key);
        NewDatabase::initialize(c, options);

        QCOMPARE(c.scalar(QStringLiteral("PRAGMA user_version")).toInt(), Schema::Version);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM tblLibrarySetup")).toInt(), 1);
        QCOMPARE(c.scalar(QStringLiteral("SELECT InstitutionName || '|' || InstitutionAddress "
                                         "FROM tblLibrarySetup"))
                     .toString(),
                 QStringLiteral("Harbour View School|3 Quay Road"));

        Statement admin(c, QStringLiteral("SELECT LibrarianID, Name, UserName, Password, Admin, "
                                          "ZipCode FROM tblLibrarian"));
        QVERIFY(admin.step());
        QCOMPARE(admin.value(0).toString(), options.adminId);
        QCOMPARE(admin.value(1).toString(), QStringLiteral("Administrator"));
        QCOMPARE(admin.value(2).toString(), options.adminUser);
        const QString stored = admin.value(3).toString();
        QVERIFY(stored.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(PasswordHash::verify(stored, options.adminPassword));
        QVERIFY(!PasswordHash::verify(stored, options.adminPassword + QLatin1Char('x')));
        QCOMPARE(admin.value(4).toInt(), 1);
        QVERIFY(admin.value(5).toInt() >= 1);
        QVERIFY(!admin.step());
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM qryAdminCount")).toInt(), 1);

        // The default user name is the default password, so that one column may hold it.
        const QString userCell = QStringLiteral("tblLibrarian.UserName=") + options.adminUser;
        for (const QString& cell : allCells(c))
            if (cell != userCell)
                QVERIFY2(!cell.contains(options.adminPassword), qPrintable(cell));
    }

    void fileIsEncrypted()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
        {
            Connection c;
            c.create(path, Key);
            NewDatabase::initialize(c, {});
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.contains("SQLite format 3"));
        QVERIFY(!bytes.contains("Administrator"));
        QVERIFY(!bytes.contains("tblLibrarian"));

        Connection c;
        QVERIFY_THROWS_EXCEPTION(DbError, c.open(path, QStringLiteral("not-the-key")));
        QVERIFY(!c.isOpen());
        c.open(path, Key);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM tblLibrarian")).toInt(), 1);
    }

    void removeFileTakesTheJournalAlong()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
        for (const QString& name : QStringList{path, path + QStringLiteral("-journal")}) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("left over");
        }
        QVERIFY(NewDatabase::removeFile(path));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        QVERIFY(NewDatabase::removeFile(path)); // nothing there is fine too
    }
};

SHELVANE_TEST(NewDatabaseTest)
#include "test_newdatabase.moc"
