/*
 * Tests for making copies of the library file while it is open, through Backup. `copyTo` makes a
 * one-off copy, `keepCopy` makes rotated copies in the backups folder, and `setAsideCopy` adds a
 * copy that `settleCopies` (or `CopySettling` in the background) rotates in only once `readsWhole`
 * accepts it. Each test builds a fresh `TestDatabase`, makes copies into a temporary folder, the
 * backups folder or a tiny disk, then opens them with the test password. It compares rows, header
 * marks, schema, folder contents or error text against the live connection. Most tests skip on a
 * server, whose copies are not made this way.
 */
#include "FileContents.h"
#include "SettingsFile.h"
#include "SmallDisk.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/library/Globals.h"
#include "data/safekeeping/Backup.h"
#include "data/safekeeping/CopySettling.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <unistd.h>

namespace {

// Book numbers and titles of every book, ordered by book number so two files compare equal
// whatever order their rows were written in; each entry reads as "B-1:Atoms".
QStringList catalogue(Connection& connection)
{
    return rowsOf(connection, QStringLiteral("SELECT BookNo, BookTitle FROM tblBooks ORDER BY 1"));
}

} // namespace

// Copies of the library file, made while the library is in use.
class BackupTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the progress callback, the file's permissions, the key, and that header marks and
    // schema come across unchanged.
    void aCopyOpensWithTheKeyAndHoldsEveryRow()
    {
        SKIP_ON_SERVER("a server is backed up by its own tools");
        TestDatabase db;
        db.addCategory(QStringLiteral("Science"));
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Atoms"));
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("copy.mdb"));
        QList<int> reported;
        Backup::copyTo(db.connection(), target, Backup::Existing::Keep,
                       [&](int percent) { reported << percent; });

        // What a progress window shows: rising, and whole only once the copy is in place.
        QVERIFY(!reported.isEmpty());
        // Progress may repeat a value but never go back, and reaches 100 exactly once, as its last
        // report.
        QVERIFY(std::is_sorted(reported.cbegin(), reported.cend()));
        QVERIFY(reported.first() < 100);
        QCOMPARE(reported.last(), 100);
        QCOMPARE(reported.count(100), 1);
        // The folder holds only the finished copy, so no temporary or journal file is left beside
        // it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("copy.mdb")});
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // Every group and other permission bit is cleared, leaving the copy to its owner alone.
        QCOMPARE(QFile::permissions(target) & others, QFile::Permissions());
        Connection copy;
        // A wrong password is refused, so the copy stays encrypted under the library's key.
        QVERIFY_THROWS_EXCEPTION(DbError, copy.open(target, QStringLiteral("wrong")));
        copy.open(target, TestDatabase::password());
        QCOMPARE(catalogue(copy), catalogue(db.connection()));
        // `user_version` and `application_id` live in the file header, so they show whether the
        // header came across.
        for (const QString& mark :
             {QStringLiteral("user_version"), QStringLiteral("application_id")})
            QCOMPARE(copy.scalar(QStringLiteral("PRAGMA ") + mark),
                     db.connection().scalar(QStringLiteral("PRAGMA ") + mark));
        // The same tables, indexes and views by type and name, not just the same book rows.
        QCOMPARE(rowsOf(copy, QStringLiteral("SELECT type, name FROM sqlite_master ORDER BY 2")),
                 rowsOf(db.connection(),
                        QStringLiteral("SELECT type, name FROM sqlite_master ORDER BY 2")));
    }

    // Another desk in the middle of a write: the copy has the file before it, or after.
    void aCopyNeverHoldsHalfAWrite()
    {
        SKIP_ON_SERVER("a server is backed up by its own tools");
        TestDatabase db;
        db.addCategory(QStringLiteral("Science"));
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Atoms"));
        const QStringList before = catalogue(db.connection());
        Connection desk;
        desk.open(db.path(), TestDatabase::password());
        // The second connection holds an open transaction with an insert and an update, neither
        // committed when the first copy is taken.
        desk.begin();
        desk.execute(
            QStringLiteral("INSERT INTO tblBooks (BookNo, BookTitle) VALUES ('B-2', 'Bees')"));
        desk.execute(
            QStringLiteral("UPDATE tblBooks SET BookTitle = 'Atoms 2' WHERE BookNo = 'B-1'"));

        QTemporaryDir dir;
        // Taken while the other desk's write is pending, so it must match `before`; the copy after
        // the commit must hold both changes.
        Backup::copyTo(db.connection(), dir.filePath(QStringLiteral("during.mdb")));
        desk.commit();
        Backup::copyTo(db.connection(), dir.filePath(QStringLiteral("after.mdb")));

        Connection during;
        during.open(dir.filePath(QStringLiteral("during.mdb")), TestDatabase::password());
        QCOMPARE(catalogue(during), before);
        Connection after;
        after.open(dir.filePath(QStringLiteral("after.mdb")), TestDatabase::password());
        QCOMPARE(catalogue(after),
                 (QStringList{QStringLiteral("B-1:Atoms 2"), QStringLiteral("B-2:Bees")}));
    }

    // The copy is the file's pages as they are: the header's marks, the schema and a write
    // that grew the file by many pages all come along whole, or not at all while uncommitted.
    void aCopyTakesTheFileAsCommitted()
    {
        SKIP_ON_SERVER("a server is backed up by its own tools");
        TestDatabase db;
        db.addCategory(QStringLiteral("Science"));
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Atoms"));
        // Three readings a partial copy could get wrong: the header's `user_version`, the book
        // count, and the schema's names joined into one string.
        const auto state = [](Connection& connection) {
            return QStringList{
                connection.scalar(QStringLiteral("PRAGMA user_version")).toString(),
                connection.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toString(),
                rowsOf(connection, QStringLiteral("SELECT name FROM sqlite_master ORDER BY 1"))
                    .join(QLatin1Char(','))};
        };
        const QStringList before = state(db.connection());
        Connection desk;
        desk.open(db.path(), TestDatabase::password());
        desk.begin();
        // Rows 0 to 1999 go through one statement rebound per row inside the open transaction,
        // growing the file by many pages before anything is committed.
        Statement insert(desk,
                         QStringLiteral("INSERT INTO tblBooks (BookNo, BookTitle) VALUES "
                                        "(?, 'A title long enough to fill pages')"),
                         {QStringLiteral("N-0")});
        insert.step();
        for (int row = 1; row < 2000; ++row) {
            insert.rebind({QStringLiteral("N-%1").arg(row)});
            insert.step();
        }
        // The new index and `user_version` put schema and header changes into the same uncommitted
        // write.
        desk.execute(QStringLiteral("CREATE INDEX ixCopyTest ON tblBooks (BookTitle)"));
        desk.execute(QStringLiteral("PRAGMA user_version = 4242"));

        QTemporaryDir dir;
        const QString during = dir.filePath(QStringLiteral("during.mdb"));
        const QString after = dir.filePath(QStringLiteral("after.mdb"));
        Backup::copyTo(db.connection(), during);
        desk.commit();
        const QStringList committed = state(desk);
        // Confirms the commit really changed the state, so the two copies are told apart by their
        // expected values.
        QVERIFY(committed != before);
        Backup::copyTo(db.connection(), after);

        // Each copy must refuse a wrong key, match its expected state and pass the integrity
        // check.
        for (const auto& [path, expected] : {std::pair{during, before}, {after, committed}}) {
            Connection copy;
            QVERIFY_THROWS_EXCEPTION(DbError, copy.open(path, QStringLiteral("wrong")));
            copy.open(path, TestDatabase::password());
            QCOMPARE(state(copy), expected);
            QCOMPARE(Backup::integrity(copy, false), QStringLiteral("ok"));
        }
    }

    // This desk's own write may be partly on disk already (a spilled page cache): no copy is
    // taken from the middle of it, and the write goes on.
    void noCopyIsTakenInsideThisDesksOwnWrite()
    {
        SKIP_ON_SERVER("a server is backed up by its own tools");
        TestDatabase db;
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("copy.mdb"));
        // This connection's own transaction is left open with an insert in it when the copy is
        // asked for.
        db.connection().begin();
        db.connection().execute(
            QStringLiteral("INSERT INTO tblBooks (BookNo, BookTitle) VALUES ('B-1', 'Atoms')"));
        // The copy is refused with an error rather than taken from a half-written file.
        QVERIFY_THROWS_EXCEPTION(DbError, Backup::copyTo(db.connection(), target));
        // The refusal leaves the transaction open, so the commit on the next line still lands the
        // row.
        QVERIFY(db.connection().inTransaction());
        db.connection().commit();
        // Nothing was written to the target folder.
        QVERIFY(QDir(dir.path()).isEmpty());
        QCOMPARE(catalogue(db.connection()), QStringList{QStringLiteral("B-1:Atoms")});
    }

    void aCopyThatCannotBeMadeLeavesNothing()
    {
        TestDatabase db;
        QTemporaryDir dir;
        // The folder `missing` is never created, so the target cannot be written.
        const QString target = dir.filePath(QStringLiteral("missing/copy.mdb"));
        QVERIFY_THROWS_EXCEPTION(DbError, Backup::copyTo(db.connection(), target));
        QVERIFY(!QFile::exists(target));
        // A failed copy leaves no transaction open on the connection.
        QVERIFY(!db.connection().inTransaction());
        // The connection goes on as before.
        QCOMPARE(db.connection().scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(),
                 0);
    }

    // Whatever it is asked, a copy never goes over the library, its journal, its settings or
    // a copy kept in its backups folder, by any name of theirs.
    void theLibrarysOwnFilesAreNeverReplaced_data()
    {
        // `kind` picks how the target is named; `refusal` is a fragment the error must contain.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal"); // empty: the copy is made
        const auto row = [](const char* name, const char* kind, const char* refusal) {
            QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(refusal);
        };
        // Four names for the same library file: its path, a symbolic link, a path through `..`,
        // and a hard link. All four must be refused.
        row("the library", "library", "is the library file itself");
        row("the library through a link", "symlink", "is the library file itself");
        row("the library through ..", "dotdot", "is the library file itself");
        row("a hard link to the library", "hardlink", "is the library file itself");
        row("the journal", "journal", "the library's journal");
        row("the settings file", "settings", "the library's settings file");
        row("a copy in backups", "kept", "a copy kept in the library's backups folder");
        row("a hard link to a copy in backups", "kept-hardlink",
            "a copy kept in the library's backups folder");
        // These two rows are the only ones where the copy must succeed.
        row("a new name in backups", "new-in-backups", "");
        row("another file", "other", "");
    }
    void theLibrarysOwnFilesAreNeverReplaced()
    {
        SKIP_ON_SERVER("a server is backed up by its own tools");
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        TestDatabase db;
        db.addCategory(QStringLiteral("Science"));
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Atoms"));
        const QDir folder(db.folder());
        writeSettings(folder.path(), TestDatabase::password());
        // Keeps a copy in the backups folder at a fixed time, with room for five, so there is a
        // kept copy to aim at.
        const QString kept = Backup::keepCopy(db.connection(), db.path(),
                                              QDateTime(QDate(2026, 12, 13), QTime(8, 30)), 5);
        // The library now differs from the kept copy, so a copy written over it would change its
        // digest.
        db.addBook(QStringLiteral("B-2"), QStringLiteral("Bees")); // the copy differs from here

        // Every kind defaults to `<kind>.mdb` in the library's folder; the branches below either
        // point the target elsewhere or create a file at it.
        QString target = folder.filePath(kind + QStringLiteral(".mdb"));
        if (kind == QLatin1String("library"))
            target = db.path();
        else if (kind == QLatin1String("symlink"))
            QVERIFY(QFile::link(db.path(), target));
        else if (kind == QLatin1String("dotdot"))
            target = folder.filePath(QStringLiteral("backups/../MasterFile.mdb"));
        else if (kind == QLatin1String("hardlink"))
            QCOMPARE(::link(QFile::encodeName(db.path()).constData(),
                            QFile::encodeName(target).constData()),
                     0);
        else if (kind == QLatin1String("journal"))
            writeFile(target = db.path() + QStringLiteral("-journal"), {});
        else if (kind == QLatin1String("settings"))
            target = folder.filePath(QStringLiteral("ostrel-shelvane.ini"));
        else if (kind == QLatin1String("kept"))
            target = kept;
        else if (kind == QLatin1String("kept-hardlink"))
            QCOMPARE(
                ::link(QFile::encodeName(kept).constData(), QFile::encodeName(target).constData()),
                0);
        else if (kind == QLatin1String("new-in-backups"))
            target = QDir(Backup::folderFor(db.path())).filePath(QStringLiteral("mine.mdb"));
        else
            writeFile(target, "the librarian's own");
        // Digests of every file in the library's folder, taken before copying, so a refusal can be
        // shown to change nothing.
        const QMap<QString, QByteArray> before = folderDigests(folder.path());

        // As File > Backup... does once the save dialog has asked about replacing.
        try {
            // `Replace` is what the save dialog passes once the librarian agreed to overwrite, so
            // only the library's own files may stop it.
            Backup::copyTo(db.connection(), target, Backup::Existing::Replace);
            QVERIFY2(refusal.isEmpty(), "a copy went over one of the library's own files");
        } catch (const DbError& error) {
            // The error must name which of the library's files it is and state that it is never
            // replaced.
            QVERIFY2(!refusal.isEmpty() && error.description().contains(refusal) &&
                         error.description().contains(QStringLiteral("never replaces it")),
                     qPrintable(error.description()));
            // A refusal leaves every file in the folder byte for byte as before.
            QCOMPARE(folderDigests(folder.path()), before);
            return;
        }
        // Targets that were allowed hold a full copy that opens with the library's key.
        Connection copy;
        copy.open(target, TestDatabase::password());
        QCOMPARE(catalogue(copy), catalogue(db.connection()));
    }

    // Without being told to replace, an existing file stays, even one that is not the
    // library's.
    void anExistingFileStaysUnlessReplaced()
    {
        SKIP_ON_SERVER("a server is backed up by its own tools");
        TestDatabase db;
        QTemporaryDir dir;
        // A file of the librarian's own, unrelated to the library, sits at the target.
        const QString target = dir.filePath(QStringLiteral("friday.mdb"));
        writeFile(target, "the librarian's own");
        try {
            // Called without an `Existing` choice, `copyTo` refuses an existing file.
            Backup::copyTo(db.connection(), target);
            QFAIL("the file was replaced");
        } catch (const DbError& error) {
            QVERIFY2(error.description().contains(QStringLiteral("exists already")),
                     qPrintable(error.description()));
        }
        // The folder still holds only that one file, with its contents unchanged.
        QCOMPARE(folderDigests(dir.path()).keys(), QStringList{target});
        QCOMPARE(fileContents(target), QByteArray("the librarian's own"));
    }

    // Rotation removes the oldest of its own copies and nothing else: not a copy the
    // librarian keeps there, nor a restore's safety copy.
    void rotationRemovesOnlyItsOwnCopies()
    {
        SKIP_ON_SERVER("a server is backed up by its own tools");
        TestDatabase db;
        // The rotation's copies are named from the library file's base name followed by the date
        // and a six-digit time.
        const QString stem = QFileInfo(db.path()).completeBaseName();
        const QDir folder(Backup::madeFolderFor(db.path()));
        QStringList expected;
        // Seven names that look like rotation copies but are not: a kept copy, two before-restore
        // copies, a replaced copy, a four-digit time, a `.old` extension and a " (1)" suffix.
        // Rotation must leave all of them.
        for (const char* name :
             {"-2024-06-30-end-of-year-KEEP.mdb", "-before-restore-2026-12-13-083000.mdb",
              "-before-restore-2026-12-13-083000-2.mdb", "-replaced-2026-12-13-083000.mdb",
              "-2026-12-13-0830.mdb", "-2026-12-13-083000.mdb.old", "-2026-12-13-083000 (1).mdb"}) {
            expected << stem + QString::fromLatin1(name);
            writeFile(folder.filePath(expected.constLast()), "the librarian's own");
        }
        // Same date pattern but another stem, so it belongs to another library.
        expected << QStringLiteral("Other-2026-12-13-083000.mdb");
        writeFile(folder.filePath(expected.constLast()), "another library's");

        QStringList made;
        // Four copies, at 08:30 through 11:30, with room for two. Only `made[2]` and `made[3]`
        // survive beside the librarian's files.
        for (int hour = 8; hour <= 11; ++hour)
            made << Backup::keepCopy(db.connection(), db.path(),
                                     QDateTime(QDate(2026, 12, 13), QTime(hour, 30)), 2);
        expected << QFileInfo(made[2]).fileName() << QFileInfo(made[3]).fileName();
        expected.sort();
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expected);
        QCOMPARE(QFileInfo(made[3]).fileName(), stem + QStringLiteral("-2026-12-13-113000.mdb"));
        // `automaticCopies` lists only the rotation's own copies, oldest first.
        QCOMPARE(Backup::automaticCopies(db.path()), made.mid(2));
    }

    // The log-out's copy costs its bytes only: every older copy stays until the copy has been
    // read back whole, so a damaged library's copies never push the good ones out.
    void aSetAsideCopyRotatesOnlyOnceItReadsWhole()
    {
        SKIP_ON_SERVER("a server is backed up by its own tools");
        TestDatabase db;
        db.addCategory(QStringLiteral("Science"));
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Atoms"));
        const auto at = [](int hour) { return QDateTime(QDate(2026, 12, 13), QTime(hour, 30)); };
        QStringList made;
        // Two kept copies fill the limit of two.
        for (int hour = 8; hour <= 9; ++hour)
            made << Backup::keepCopy(db.connection(), db.path(), at(hour), 2);
        QList<int> reported;
        // The set-aside copy is added without removing any, so three automatic copies exist until
        // it is settled.
        made << Backup::setAsideCopy(db.connection(), db.path(), at(10),
                                     [&](int percent) { reported << percent; });
        QVERIFY(std::is_sorted(reported.cbegin(), reported.cend()));
        QCOMPARE(reported.count(100), 1);
        QCOMPARE(reported.last(), 100);
        QCOMPARE(Backup::automaticCopies(db.path()), made);
        Connection copy;
        copy.open(made.last(), TestDatabase::password());
        QCOMPARE(catalogue(copy), catalogue(db.connection()));
        // Closed so its bytes can be overwritten on disk.
        copy.close();

        const auto readsWhole = [](const QString& path) {
            return Backup::readsWhole(path, TestDatabase::password().toUtf8());
        };
        // Damaged on its way to the disk: nothing goes.
        QFile file(made.last());
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray whole = file.readAll();
        file.seek(2048);
        file.write(QByteArray(whole.size() - 2048, 'x'));
        file.close();
        // A copy that fails the read-back makes `settleCopies` return false and remove nothing.
        QVERIFY(!Backup::settleCopies(db.path(), 2, readsWhole));
        QCOMPARE(Backup::automaticCopies(db.path()), made);

        // With the original bytes back, the read-back succeeds and the oldest copy goes, leaving
        // two.
        writeFile(made.last(), whole);
        QVERIFY(Backup::settleCopies(db.path(), 2, readsWhole));
        QCOMPARE(Backup::automaticCopies(db.path()), made.mid(1));
        // At the limit already, so the check is not called and settling still reports success.
        QVERIFY(Backup::settleCopies(db.path(), 2, [](const QString&) {
            return false; // not asked: nothing to remove
        }));
    }

    // At start the copy the last log-out set aside is read back in the background; then the
    // oldest goes.
    void theNextStartSettlesTheCopies()
    {
        SKIP_ON_SERVER("a server is backed up by its own tools");
        TestDatabase db;
        // One kept copy with a limit of one, then a set-aside copy. Both exist, since setting
        // aside never rotates.
        const QStringList made{
            Backup::keepCopy(db.connection(), db.path(), QDateTime(QDate(2026, 12, 13), {8, 0}), 1),
            Backup::setAsideCopy(db.connection(), db.path(),
                                 QDateTime(QDate(2026, 12, 13), {9, 0}))};
        QCOMPARE(Backup::automaticCopies(db.path()), made);
        // Reads the set-aside copy back off the event loop with a limit of one and emits `settled`
        // when done. After that only the newer copy remains.
        CopySettling settling(db.connection().access(), 1);
        QSignalSpy settled(&settling, &CopySettling::settled);
        QVERIFY(settled.wait());
        QCOMPARE(Backup::automaticCopies(db.path()), made.mid(1));
    }

    // A copy that runs out of room says so and where, leaves nothing on that disk, and the
    // library goes on.
    void aFullDiskIsToldWithItsFolder()
    {
        SKIP_ON_SERVER("a server is backed up by its own tools");
        TestDatabase db;
        db.addCategory(QStringLiteral("Science"));
        // Five hundred rows with long titles make the file larger than the 16 KiB disk below.
        db.addRows(QStringLiteral("INSERT INTO tblBooks (BookNo, BookTitle) VALUES (?, ?)"), 500,
                   [](int row) {
                       return QVariantList{QStringLiteral("B-%1").arg(row),
                                           QStringLiteral("A title long enough to fill pages")};
                   });
        // A disk of 16 KiB. When it cannot be set up here, the test is skipped with the reason it
        // gives.
        SmallDisk disk(16 * 1024);
        if (!disk.ready())
            QSKIP(qPrintable(disk.why()));
        try {
            Backup::copyTo(db.connection(), disk.filePath(QStringLiteral("copy.mdb")));
            QFAIL("the copy fitted");
        } catch (const DbError& error) {
            // The message must begin by saying the disk is full and naming the disk's path.
            QVERIFY2(error.description().startsWith(
                         QStringLiteral("The disk that holds %1 is full.").arg(disk.path())),
                     qPrintable(error.description()));
        }
        // The failed copy leaves no file on the small disk.
        QCOMPARE(folderDigests(disk.path()), (QMap<QString, QByteArray>()));
        // The library connection has no open transaction and still holds all 500 books.
        QVERIFY(!db.connection().inTransaction());
        QCOMPARE(db.connection().scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(),
                 500);
    }
};
SHELVANE_TEST(BackupTest)

#include "test_backup.moc"
