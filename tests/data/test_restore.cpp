/*
 * Tests restoring a library database from a backup file and changing its database password. Desk
 * is the fixture: a temporary folder holding an encrypted library with one book, an owner-only
 * settings file and an open connection. Restores follow two calls. Restore::stage checks the
 * backup and prepares it without touching the library. Restore::replace then closes the given
 * connection, swaps the file in and returns the path of a safety copy of the old library. Password
 * tests go through DatabaseKey and check that the settings' stored and pending passwords agree
 * with the key the file really opens with.
 */
#include "FileContents.h"
#include "SettingsFile.h"
#include "SmallDisk.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/location/Settings.h"
#include "data/safekeeping/Backup.h"
#include "data/safekeeping/DatabaseKey.h"
#include "data/safekeeping/Restore.h"
#include "data/schema/Schema.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// Registers Restore::Check as a Qt meta-type so it can be a QTest data column and be compared with
// QCOMPARE.
Q_DECLARE_METATYPE(Restore::Check)

namespace {

// Each Desk's library and settings file are made with this password. Tests that change the key
// check against it to show the old key stops working.
const QString DeskKey = QStringLiteral("desk-key");
// Owner read and write only, mode 0600, which the tests expect for settings files and safety
// copies.
const QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// Builds an expected list from Latin-1 literals, keeping their order. An empty list gives an empty
// QStringList.
QStringList names(std::initializer_list<const char*> list)
{
    QStringList found;
    for (const char* name : list)
        found << QString::fromLatin1(name);
    return found;
}

// Every BookNo in ascending order, so comparisons do not depend on the order books were inserted
// in.
QStringList books(Connection& connection)
{
    return rowsOf(connection, QStringLiteral("SELECT BookNo FROM tblBooks ORDER BY 1"));
}

// A library file with its settings file, as a desk keeps them, and its own connection.
struct Desk {
    QTemporaryDir dir;
    // Initialised from dir, so it depends on dir being declared first: members are initialised in
    // declaration order.
    QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
    Connection connection;

    // Writes the settings and restricts them to the owner, then creates the file with the same
    // key, builds the current schema and adds B-1. Every test starts from that one known row.
    Desk()
    {
        writeSettings(dir.path(), DeskKey);
        QFile::setPermissions(Settings::settingsPath(path), OwnerOnly);
        connection.create(path, DeskKey);
        Schema::create(connection);
        addBook(QStringLiteral("B-1"));
    }
    // The title is derived from the number, e.g. B-2 gets "Title B-2".
    void addBook(const QString& bookNo)
    {
        connection.execute(QStringLiteral("INSERT INTO tblBooks (BookNo, BookTitle) VALUES (?, ?)"),
                           {QVariant(bookNo), QVariant(QStringLiteral("Title ") + bookNo)});
    }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Copies the open library into the Desk's folder and returns the copy's path. Books added
    // afterwards are not in the copy, which is how the tests tell backup and library apart.
    QString backup(const char* name)
    {
        Backup::copyTo(connection, file(name));
        return file(name);
    }
    // Returns what follows "key=" on the first matching line of the settings file, e.g. key "a" on
    // line "a=b" gives "b". An unreadable file, or no such line, gives an empty string.
    QString setting(const QString& key) const
    {
        QFile ini(Settings::settingsPath(path));
        if (!ini.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& line : ini.readAll().split('\n'))
            if (line.startsWith(QByteArray(key.toUtf8() + '=')))
                return QString::fromUtf8(line.mid(key.size() + 1));
        return {};
    }
    // Sorted names of the folder's files, hidden ones included. Two snapshots compared show
    // whether anything was added or left behind.
    QStringList files() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

// The file opens with `password`; a wrong one fails as a wrong key does.
bool opensWith(const QString& path, const QString& password)
{
    // Any DbError counts as not opening, so a wrong key and a damaged file both give false.
    try {
        Connection c;
        c.open(path, password);
        // Reading pages through quick_check shows the key really works, and the result must be
        // exactly "ok".
        return c.scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
    } catch (const DbError&) {
        return false;
    }
}

} // namespace

// Putting a backup back in the library's place, and a new database password.
class RestoreTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Every test here works on a database file, so the whole class is skipped against a
        // server.
        if (TestDatabase::onServer())
            QSKIP("a server database is restored and keyed by its own tools");
    }

    // Every check a backup can fail, each leaving the library as it was and no file behind.
    void aRefusedBackupChangesNothing_data()
    {
        // Each row gives how to build a bad backup, the password typed for it, the check that must
        // refuse it, and a fragment of the refusal message. A "%1" in the fragment becomes the
        // backup path.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("password"); // typed for the backup
        QTest::addColumn<Restore::Check>("check");
        QTest::addColumn<QString>("message");
        using C = Restore::Check;
        const auto row = [](const char* name, const char* kind, const char* password, C check,
                            const char* message) {
            QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(password)
                                << check << QString::fromLatin1(message);
        };
        row("missing", "missing", "", C::Readable, "%1 cannot be read.");
        row("the library itself", "itself", "", C::Readable, "is the library");
        row("cut part way through a page", "cut", "", C::Whole,
            "is not whole: it ends part way through a page");
        // An empty fragment is contained in any message. These rows therefore test only the check
        // and that the message starts with the backup path.
        row("cut at a page's end", "cut-at-page", "", C::Whole, "");
        row("a damaged page", "damaged", "", C::Whole, "");
        row("an unencrypted database", "plain", "", C::Library, "is an unencrypted database");
        row("another program's file", "foreign", "", C::Library,
            "is not a library file of Ostrel Shelvane.");
        // other-key files use a key unlike the desk's. With nothing typed only the desk's key is
        // tried; with a wrong password typed the message must say neither opens it.
        row("another password, none typed", "other-key", "", C::Password,
            "does not open with the database password.");
        row("another password, a wrong one typed", "other-key", "wrong", C::Password,
            "opens with neither");
        row("a newer program's", "newer", "", C::Version, "newer version");
    }
    void aRefusedBackupChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, password);
        QFETCH(Restore::Check, check);
        QFETCH(QString, message);
        Desk desk;
        QString backup = desk.file("backup.mdb");
        // The library's own path is passed as the backup and must be refused before anything is
        // copied over it.
        if (kind == QLatin1String("itself")) {
            backup = desk.path;
        } else if (kind == QLatin1String("cut") || kind == QLatin1String("cut-at-page")) {
            desk.backup("backup.mdb");
            QFile file(backup);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // "cut" keeps half the size plus 100 bytes, e.g. 40960 becomes 20580, which is not a
            // multiple of 1024 and so ends inside a page. "cut-at-page" drops the last 2048 bytes
            // and keeps whole 1024-byte pages, so only a deeper check finds it.
            QVERIFY(file.resize(kind == QLatin1String("cut") ? file.size() / 2 + 100
                                                             : file.size() - 2 * 1024));
        } else if (kind == QLatin1String("damaged")) {
            desk.backup("backup.mdb");
            // Root page of idxBooksList, read from the library. The backup is a copy, so the same
            // page holds that index there.
            const int page = desk.connection
                                 .scalar(QStringLiteral("SELECT rootpage FROM sqlite_master "
                                                        "WHERE name = 'idxBooksList'"))
                                 .toInt();
            QFile file(backup);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Pages are numbered from 1, so page p starts at (p - 1) * 1024. For p = 5 the 64
            // bytes go in at offset 4196, inside the index page, and the file's length is
            // unchanged.
            file.seek(qint64(page - 1) * 1024 + 100);
            file.write(QByteArray(64, '\x5a'));
        } else if (kind == QLatin1String("plain")) {
            // The header of an unencrypted SQLite file followed by zeros, 4096 bytes in all.
            writeFile(backup, QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0'));
        } else if (kind == QLatin1String("foreign") || kind == QLatin1String("other-key") ||
                   kind == QLatin1String("newer")) {
            Connection other;
            // Only other-key gets a different key. foreign and newer share the desk's key so they
            // are refused by their own check, not the password.
            other.create(backup,
                         kind == QLatin1String("other-key") ? QStringLiteral("old-key") : DeskKey);
            if (kind == QLatin1String("foreign")) {
                // A same-named table with its own version and application id, instead of the real
                // schema.
                other.execute(QStringLiteral("CREATE TABLE tblBooks (BookNo TEXT)"));
                other.execute(QStringLiteral("PRAGMA user_version = 3"));
                other.execute(QStringLiteral("PRAGMA application_id = 42"));
            } else {
                Schema::create(other);
            }
            if (kind == QLatin1String("newer"))
                other.execute(QStringLiteral("PRAGMA user_version = %1").arg(Schema::Version + 1));
        }
        // Snapshots taken before the attempt. Both must match afterwards, showing stage neither
        // changed the library nor left a staged file beside it.
        const QByteArray before = fileDigest(desk.path);
        const QStringList files = desk.files();
        try {
            // An empty password means none was typed for the backup.
            Restore::stage(backup, desk.path, DeskKey, password);
            QFAIL("the backup should have been refused");
        } catch (const Restore::Refused& refused) {
            QCOMPARE(refused.check, check);
            // replace edits message in place, filling the fragment with the backup path before the
            // contains check.
            QVERIFY2(refused.message.contains(message.replace(QLatin1String("%1"), backup)),
                     qPrintable(refused.message));
            QVERIFY2(refused.message.startsWith(backup), qPrintable(refused.message));
        }
        QCOMPARE(fileDigest(desk.path), before);
        QCOMPARE(desk.files(), files);
        // The connection that stayed open must still see exactly the original book.
        QCOMPARE(books(desk.connection), QStringList{QStringLiteral("B-1")});
    }

    void aRestoreKeepsTheLibraryAsItWas()
    {
        Desk desk;
        // Mode 0640 (0600 plus group read), so the test can see the restored file keeps the
        // library's mode.
        QFile::setPermissions(desk.path, OwnerOnly | QFile::ReadGroup);
        const QString backup = desk.backup("backup.mdb");
        // Added after the backup, so the library and the backup each have a book that identifies
        // them.
        desk.addBook(QStringLiteral("B-2"));

        // stage alone must leave the open library untouched.
        Restore::Staged staged = Restore::stage(backup, desk.path, DeskKey);
        QCOMPARE(books(desk.connection), names({"B-1", "B-2"})); // nothing yet
        // replace is given the open connection and must close it before swapping files.
        const QString safety = Restore::replace(desk.connection, desk.path, staged);
        QVERIFY(!desk.connection.isOpen());

        Connection restored;
        restored.open(desk.path, DeskKey);
        QCOMPARE(books(restored), QStringList{QStringLiteral("B-1")});
        // The restored file keeps 0640, and the safety copy in the backup folder is owner-only.
        QCOMPARE(fileMode(desk.path), mode_t(0640));
        QCOMPARE(QFileInfo(safety).absolutePath(), Backup::folderFor(desk.path));
        QCOMPARE(fileMode(safety), mode_t(0600));
        Connection before;
        before.open(safety, DeskKey);
        QCOMPARE(books(before), names({"B-1", "B-2"}));
        // Nothing beside the library but what was there, and no journal.
        QCOMPARE(desk.files(), names({"MasterFile.mdb", "backup.mdb", "ostrel-shelvane.ini"}));
    }

    // Two restores in the same second, and a name another restore took meanwhile: each keeps
    // the library as it was under a name of its own, and no safety copy is replaced.
    void everyRestoreKeepsASafetyCopyOfItsOwn()
    {
        Desk desk;
        const QString backup = desk.backup("backup.mdb");
        // A fixed time passed to replace gives every safety copy the same stem, so name collisions
        // are certain and the numbering can be checked.
        const QDateTime when(QDate(2026, 12, 13), QTime(11, 30, 5));
        const QString stem = Backup::folderFor(desk.path) +
                             QStringLiteral("/MasterFile-before-restore-2026-12-13-113005");
        // replace leaves the connection closed, so each round reopens it. Each round then adds a
        // book that only that round's safety copy holds.
        const auto restoreAfterAdding = [&](const char* bookNo) {
            if (!desk.connection.isOpen())
                desk.connection.open(desk.path, DeskKey);
            desk.addBook(QString::fromLatin1(bookNo));
            Restore::Staged staged = Restore::stage(backup, desk.path, DeskKey);
            return Restore::replace(desk.connection, desk.path, staged, when);
        };
        QCOMPARE(restoreAfterAdding("B-2"), stem + QStringLiteral(".mdb"));
        // The plain name is taken, so the second restore uses -2 rather than overwriting.
        QCOMPARE(restoreAfterAdding("B-3"), stem + QStringLiteral("-2.mdb"));
        // An unrelated file already sits at -3. The next restore must skip it, use -4 and leave
        // the file's contents alone.
        writeFile(stem + QStringLiteral("-3.mdb"), "another restore's, a moment ago");
        QCOMPARE(restoreAfterAdding("B-4"), stem + QStringLiteral("-4.mdb"));

        Connection first;
        first.open(stem + QStringLiteral(".mdb"), DeskKey);
        QCOMPARE(books(first), names({"B-1", "B-2"}));
        Connection second;
        second.open(stem + QStringLiteral("-2.mdb"), DeskKey);
        QCOMPARE(books(second), names({"B-1", "B-3"}));
        QCOMPARE(fileContents(stem + QStringLiteral("-3.mdb")),
                 QByteArray("another restore's, a moment ago"));
        Connection fourth;
        fourth.open(stem + QStringLiteral("-4.mdb"), DeskKey);
        QCOMPARE(books(fourth), names({"B-1", "B-4"}));
        QCOMPARE(fileMode(stem + QStringLiteral("-4.mdb")), mode_t(0600));
        // Three safety copies plus the file at -3 make 4, so any leftover temporary file would
        // raise the count.
        QCOMPARE(QDir(Backup::folderFor(desk.path)).entryList(QDir::Files | QDir::Hidden).size(),
                 4); // no temporary file left behind
    }

    // A restore that runs out of room on the library's disk says so and where, and leaves the
    // library as it was: for the backup's copy beside it, or for the safety copy.
    void aFullDiskIsToldWithItsFolder_data()
    {
        QTest::addColumn<bool>("roomForTheBackup");
        QTest::newRow("no room for the backup") << false;
        QTest::newRow("no room for the safety copy") << true;
    }
    void aFullDiskIsToldWithItsFolder()
    {
        QFETCH(bool, roomForTheBackup);
        Desk desk;
        // 299 books with long numbers make the file span enough pages for the disk sizes below to
        // matter.
        for (int n = 2; n <= 300; ++n)
            desk.addBook(QStringLiteral("B-%1 with a number long enough to fill pages").arg(n));
        const QString backup = desk.backup("backup.mdb");
        // Closed before the file is measured and copied.
        desk.connection.close();
        // Rounds a size up to whole 4096-byte blocks, e.g. (10000 + 4095) / 4096 * 4096 = 12288.
        const auto pages = [](const QString& path) {
            return (QFileInfo(path).size() + 4095) / 4096 * 4096;
        };
        // Room for the library, the backup only in the second row, and 8192 spare bytes. Without
        // the backup's share staging cannot copy the backup beside the library; with it staging
        // fits but the safety copy does not.
        SmallDisk disk(pages(desk.path) + (roomForTheBackup ? pages(backup) : 0) + 8192);
        if (!disk.ready())
            QSKIP(qPrintable(disk.why()));
        const QString library = disk.filePath(QStringLiteral("MasterFile.mdb"));
        QVERIFY(QFile::copy(desk.path, library));
        const QByteArray before = fileDigest(library);
        // The error must name the folder that filled: the disk's own folder for the staged copy,
        // the backup folder for the safety copy.
        const QString folder = roomForTheBackup ? Backup::folderFor(library) : disk.path();

        Connection connection;
        connection.open(library, DeskKey);
        try {
            Restore::Staged staged = Restore::stage(backup, library, DeskKey);
            // Reaching this line in the no-room row means staging fitted, which fails that row.
            QVERIFY2(roomForTheBackup, "the backup fitted beside the library");
            Restore::replace(connection, library, staged);
            QFAIL("the safety copy fitted");
        } catch (const DbError& error) {
            // The message must start with the full-disk sentence for that folder and also say
            // nothing was changed.
            QVERIFY2(error.description().startsWith(
                         QStringLiteral("The disk that holds %1 is full.").arg(folder)) &&
                         error.description().contains(QStringLiteral("nothing was")),
                     qPrintable(error.description()));
        } catch (const Restore::Refused& refused) {
            // A refusal means a check failed instead of the disk filling, which neither row
            // expects.
            QFAIL(qPrintable(refused.message));
        }
        connection.close();
        QCOMPARE(fileDigest(library), before);
        // Only the library is left on the disk and the backup folder is empty, so neither failure
        // leaves a partial file.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("MasterFile.mdb")});
        QCOMPARE(QDir(Backup::folderFor(library)).entryList(QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // A backup made before the password changed opens with the one it was made with, and
    // is put back under the current one.
    void anOldPasswordBackupTakesTheCurrentKey()
    {
        Desk desk;
        const QString backup = desk.backup("backup.mdb");
        // The library and its settings move to new-key; the backup keeps the old key.
        DatabaseKey::change(desk.connection, desk.path, QStringLiteral("new-key"));
        // The current key is passed for the library, and the old one as the password typed for the
        // backup.
        Restore::Staged staged =
            Restore::stage(backup, desk.path, QStringLiteral("new-key"), DeskKey);
        Restore::replace(desk.connection, desk.path, staged);
        QVERIFY(opensWith(desk.path, QStringLiteral("new-key")));
        QVERIFY(!opensWith(desk.path, DeskKey));
        QVERIFY(opensWith(backup, DeskKey)); // the backup itself stays as it was
    }

    // A backup of an older program is brought up to date; a missing library is simply
    // replaced, with no safety copy.
    void anOlderBackupReplacesAMissingLibrary()
    {
        Desk desk;
        // A version 2 file built in its own scope, so its connection is closed before staging
        // reads it.
        const QString backup = desk.file("old.mdb");
        {
            Connection old;
            old.create(backup, DeskKey);
            Schema::createAt(old, 2);
            old.execute(QStringLiteral("INSERT INTO tblBooks (BookNo) VALUES ('OLD-1')"));
        }
        desk.connection.close();
        // With the library gone there is nothing to keep, and replace returns an empty path.
        QVERIFY(QFile::remove(desk.path));
        Restore::Staged staged = Restore::stage(backup, desk.path, DeskKey);
        QCOMPARE(Restore::replace(desk.connection, desk.path, staged), QString());
        Connection restored;
        restored.open(desk.path, DeskKey);
        // The old backup is brought to the current version and application id, with its row
        // intact.
        QCOMPARE(Schema::storedVersion(restored), Schema::Version);
        QCOMPARE(restored.scalar(QStringLiteral("PRAGMA application_id")).toInt(),
                 Schema::ApplicationId);
        QCOMPARE(books(restored), QStringList{QStringLiteral("OLD-1")});
    }

    void aNewPasswordOpensTheFileAndNothingElse()
    {
        Desk desk;
        // A comma and a space in the password check that the settings keep it as one value.
        DatabaseKey::change(desk.connection, desk.path, QStringLiteral("new, key"));
        desk.addBook(QStringLiteral("B-2")); // the connection goes on with the new key
        desk.connection.close();
        QVERIFY(!opensWith(desk.path, DeskKey));
        QVERIFY(opensWith(desk.path, QStringLiteral("new, key")));
        // Settings hold the new password, no pending one, and stay owner-only.
        QCOMPARE(Settings::databasePassword(desk.path), QStringLiteral("new, key"));
        QCOMPARE(Settings::pendingPassword(desk.path), QString());
        QCOMPARE(fileMode(Settings::settingsPath(desk.path)), mode_t(0600));
        Connection reopened;
        // DatabaseKey::open takes the password from the settings. Reading both books shows the
        // settings and the file agree.
        DatabaseKey::open(reopened, desk.path);
        QCOMPARE(books(reopened), names({"B-1", "B-2"}));
    }

    // A crash between the steps of a change leaves a pending password: taken when it opens
    // the file, dropped when the change never reached it.
    void aPendingPasswordIsTakenOnlyWhenItOpens_data()
    {
        QTest::addColumn<bool>("fileChanged");
        QTest::newRow("crash before the file changed") << false;
        QTest::newRow("crash after the file changed") << true;
    }
    void aPendingPasswordIsTakenOnlyWhenItOpens()
    {
        QFETCH(bool, fileChanged);
        Desk desk;
        // Records new-key as pending, as a change does before it touches the file.
        QVERIFY(Settings::setPendingPassword(desk.path, QStringLiteral("new-key")));
        // Only the after-the-file-changed row rekeys the file.
        if (fileChanged)
            desk.connection.changeKey(QStringLiteral("new-key"));
        desk.connection.close();
        Connection reopened;
        // open must keep whichever password actually opens the file and clear the pending one.
        DatabaseKey::open(reopened, desk.path);
        QCOMPARE(books(reopened), QStringList{QStringLiteral("B-1")});
        QCOMPARE(Settings::databasePassword(desk.path),
                 fileChanged ? QStringLiteral("new-key") : DeskKey);
        QCOMPARE(Settings::pendingPassword(desk.path), QString());
    }

    void aPasswordItCannotKeepIsRefused()
    {
        Desk desk;
        // With the password coming from this environment variable, a change is expected to be
        // refused and the reason to name the variable.
        qputenv("OSTREL_DB_PASSWORD", DeskKey.toUtf8());
        {
            // Unsets the variable at the end of the block even if a check inside fails, so later
            // tests never see it.
            const auto unset = qScopeGuard([] { qunsetenv("OSTREL_DB_PASSWORD"); });
            QVERIFY_THROWS_EXCEPTION(
                DbError, DatabaseKey::change(desk.connection, desk.path, QStringLiteral("x")));
            QVERIFY(DatabaseKey::whyUnchangeable(desk.connection, desk.path)
                        .contains(QLatin1String("OSTREL_DB_PASSWORD")));
        }
        QVERIFY(opensWith(desk.path, DeskKey));
        QCOMPARE(Settings::pendingPassword(desk.path), QString());
        // root can write a read-only file, so the unwritable-settings case cannot be set up for
        // root.
        if (geteuid() == 0)
            QSKIP("root may write any file, so an unwritable settings file cannot be made");
        // A read-only settings file could not save a new password, so change must refuse before
        // rekeying.
        QFile::setPermissions(Settings::settingsPath(desk.path), QFile::ReadOwner);
        QVERIFY(DatabaseKey::whyUnchangeable(desk.connection, desk.path)
                    .contains(QLatin1String("cannot be written")));
        QVERIFY_THROWS_EXCEPTION(
            DbError, DatabaseKey::change(desk.connection, desk.path, QStringLiteral("x")));
        // The refused change left the file on the old key.
        QVERIFY(opensWith(desk.path, DeskKey));
    }
};
SHELVANE_TEST(RestoreTest)

#include "test_restore.moc"
