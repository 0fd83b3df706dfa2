/*
 * Tests how a new library file is made and placed. NewDatabase::initialize fills a freshly
 * created, keyed Connection with the schema, one setup row and one administrator whose password is
 * kept only as an argon2id hash, and the raw file is checked to show neither the SQLite header nor
 * table names. StagedFile is tested on its own: a temporary file beside the target, made for the
 * owner only and removed with its journal unless placed, and a place() that overwrites an existing
 * target only when told to. removeFile is checked to take the "-journal" file along with the
 * database.
 */
#include "FileContents.h"
#include "TestRegistry.h"

#include "data/library/NewDatabase.h"
#include "data/safekeeping/StagedFile.h"

#include "data/engine/Connection.h"
#include "data/library/PasswordHash.h"
#include "data/schema/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Every file here is created with this key; fileIsEncrypted opens with it only after a wrong key
// has been refused.
const QString Key = QStringLiteral("newdb-test-key");

// Every cell of every table, as "table.column=value", for looking for text that must not be there.
QStringList allCells(Connection& connection)
{
    QStringList cells;
    // Only the schema's own tables are listed; SQLite's internal tables, named "sqlite_…", are
    // left out.
    Statement tables(
        connection,
        QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    while (tables.step()) {
        const QString table = tables.value(0).toString();
        // The name is bracket-quoted, so a table name that is not a plain identifier still reads.
        Statement rows(connection, QStringLiteral("SELECT * FROM [%1]").arg(table));
        while (rows.step())
            for (int c = 0; c < rows.columnCount(); ++c)
                cells << table + QLatin1Char('.') + rows.columnName(c) + QLatin1Char('=') +
                             rows.value(c).toString();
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
        // With no user named, Options keeps its own defaults, so this row tests initialize's
        // defaults for user name and password.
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
        // The stored ID must equal the one options holds once initialize has run.
        QCOMPARE(admin.value(0).toString(), options.adminId);
        QCOMPARE(admin.value(1).toString(), QStringLiteral("Administrator"));
        QCOMPARE(admin.value(2).toString(), options.adminUser);
        const QString stored = admin.value(3).toString();
        QVERIFY(stored.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(PasswordHash::verify(stored, options.adminPassword));
        // A password with one extra character must fail, so verify cannot be passing any input.
        QVERIFY(!PasswordHash::verify(stored, options.adminPassword + QLatin1Char('x')));
        QCOMPARE(admin.value(4).toInt(), 1);
        QVERIFY(admin.value(5).toInt() >= 1);
        // Only one librarian row may exist in a new library.
        QVERIFY(!admin.step());
        // The qryAdminCount view must see the administrator too, not just the table.
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM qryAdminCount")).toInt(), 1);

        // The default user name is the default password, so that one column may hold it.
        const QString userCell = QStringLiteral("tblLibrarian.UserName=") + options.adminUser;
        // In the "chosen" row this scans every cell for "Quill-7731"; only the user name cell is
        // skipped.
        for (const QString& cell : allCells(c))
            if (cell != userCell)
                QVERIFY2(!cell.contains(options.adminPassword), qPrintable(cell));
    }

    void fileIsEncrypted()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
        {
            // The inner scope closes the connection before the raw bytes are read.
            Connection c;
            c.create(path, Key);
            NewDatabase::initialize(c, {});
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A plain SQLite file begins with this header; its absence, with no row or table name in
        // clear, shows the pages are encrypted.
        QVERIFY(!bytes.contains("SQLite format 3"));
        QVERIFY(!bytes.contains("Administrator"));
        QVERIFY(!bytes.contains("tblLibrarian"));

        Connection c;
        // A wrong key must throw DbError and leave the connection closed, and the same object must
        // then open with the right key.
        QVERIFY_THROWS_EXCEPTION(DbError, c.open(path, QStringLiteral("not-the-key")));
        QVERIFY(!c.isOpen());
        c.open(path, Key);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM tblLibrarian")).toInt(), 1);
    }

    void removeFileTakesTheJournalAlong()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
        // Both the database and its journal are left with stray content, as after a failed run.
        for (const QString& name : QStringList{path, path + QStringLiteral("-journal")})
            writeFile(name, "left over");
        QVERIFY(NewDatabase::removeFile(path));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        // Removing what is already gone still counts as success.
        QVERIFY(NewDatabase::removeFile(path)); // nothing there is fine too
    }

    void stagedFileIsForTheOwnerOnlyAndGoesUnlessPlaced()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("MasterFile.mdb"));
        QString temporary;
        {
            // With the umask at 0, the 0600 checked below can only come from StagedFile itself;
            // the old umask is restored at once so later code sees the usual one.
            const mode_t previous = ::umask(0);
            StagedFile staged(target);
            const bool created = staged.create();
            ::umask(previous);
            QVERIFY2(created, qPrintable(staged.error()));
            temporary = staged.path();
            QCOMPARE(QFileInfo(temporary).absolutePath(), QFileInfo(target).absolutePath());
            // The temporary is hidden by its leading dot and named after the target.
            QVERIFY(QFileInfo(temporary).fileName().startsWith(QLatin1String(".MasterFile.mdb.")));
            struct stat status {};
            QCOMPARE(::stat(QFile::encodeName(temporary).constData(), &status), 0);
            QCOMPARE(status.st_mode & 07777, mode_t(0600));
            // A journal beside the temporary checks that cleanup takes it as well.
            QFile journal(temporary + QStringLiteral("-journal"));
            QVERIFY(journal.open(QIODevice::WriteOnly));
        }
        // Once the unplaced StagedFile is destroyed, no file remains, hidden ones included.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void placingReplacesOnlyWhenAsked_data()
    {
        // A null QByteArray means no target is written; an empty but non-null one would still
        // write an empty file.
        QTest::addColumn<QByteArray>("before"); // null: no file at the target
        QTest::addColumn<bool>("replace");
        QTest::addColumn<StagedFile::Placement>("placement");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("free target")
            << QByteArray() << false << StagedFile::Placement::Placed << QByteArray("new");
        QTest::newRow("file appeared meanwhile")
            << QByteArray("theirs") << false << StagedFile::Placement::TargetTaken
            << QByteArray("theirs");
        QTest::newRow("replace asked for")
            << QByteArray("old") << true << StagedFile::Placement::Placed << QByteArray("new");
    }
    void placingReplacesOnlyWhenAsked()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, replace);
        QFETCH(StagedFile::Placement, placement);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("MasterFile.mdb"));
        const QString journal = target + QStringLiteral("-journal");
        {
            StagedFile staged(target);
            QVERIFY(staged.create());
            writeFile(staged.path(), "new");
            // The target and its journal turn up after the check at the start of a run.
            if (!before.isNull())
                for (const QString& path : {target, journal})
                    writeFile(path, before);
            // Without replace, a target that appeared meanwhile gives TargetTaken and keeps its
            // own contents; with replace, "old" becomes "new".
            QCOMPARE(staged.place(replace), placement);
        }
        QCOMPARE(fileContents(target), after);
        // A replaced file's journal would be replayed into the new one; another's file stays whole.
        QCOMPARE(QFile::exists(journal), placement == StagedFile::Placement::TargetTaken);
        // Either way the staged temporary is gone: only the target remains, plus its journal when
        // the target was left alone.
        QStringList expected{QStringLiteral("MasterFile.mdb")};
        if (QFile::exists(journal))
            expected << QStringLiteral("MasterFile.mdb-journal");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expected);
    }
};

SHELVANE_TEST(NewDatabaseTest)
#include "test_newdatabase.moc"
