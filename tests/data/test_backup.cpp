#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/Backup.h"
#include "data/Globals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList catalogue(Connection& connection)
{
    return rowsOf(connection, QStringLiteral("SELECT BookNo, BookTitle FROM tblBooks ORDER BY 1"));
}

} // namespace

// Copies of the library file, made while the library is in use.
class BackupTest : public QObject {
    Q_OBJECT
private slots:
    void aCopyOpensWithTheKeyAndHoldsEveryRow()
    {
        SKIP_ON_SERVER("a server is backed up by its own tools");
        TestDatabase db;
        db.addCategory(QStringLiteral("Science"));
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Atoms"));
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("copy.mdb"));
        Backup::copyTo(db.connection(), target);

        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("copy.mdb")});
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(target) & others, QFile::Permissions());
        Connection copy;
        QVERIFY_THROWS_EXCEPTION(DbError, copy.open(target, QStringLiteral("wrong")));
        copy.open(target, TestDatabase::password());
        QCOMPARE(catalogue(copy), catalogue(db.connection()));
        for (const QString& mark :
             {QStringLiteral("user_version"), QStringLiteral("application_id")})
            QCOMPARE(copy.scalar(QStringLiteral("PRAGMA ") + mark),
                     db.connection().scalar(QStringLiteral("PRAGMA ") + mark));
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
        desk.begin();
        desk.execute(
            QStringLiteral("INSERT INTO tblBooks (BookNo, BookTitle) VALUES ('B-2', 'Bees')"));
        desk.execute(
            QStringLiteral("UPDATE tblBooks SET BookTitle = 'Atoms 2' WHERE BookNo = 'B-1'"));

        QTemporaryDir dir;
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

    void aCopyThatCannotBeMadeLeavesNothing()
    {
        TestDatabase db;
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("missing/copy.mdb"));
        QVERIFY_THROWS_EXCEPTION(DbError, Backup::copyTo(db.connection(), target));
        QVERIFY(!QFile::exists(target));
        QVERIFY(!db.connection().inTransaction());
        // The connection goes on as before.
        QCOMPARE(db.connection().scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(),
                 0);
    }

    void automaticCopiesKeepTheNewest()
    {
        SKIP_ON_SERVER("a server is backed up by its own tools");
        TestDatabase db;
        QStringList made;
        for (int hour = 8; hour <= 11; ++hour)
            made << Backup::keepCopy(db.connection(), db.path(),
                                     QDateTime(QDate(2026, 12, 13), QTime(hour, 30)), 2);
        const QDir folder(Backup::folderFor(db.path()));
        QCOMPARE(folder.entryList(QDir::Files),
                 (QStringList{QFileInfo(made[2]).fileName(), QFileInfo(made[3]).fileName()}));
        QCOMPARE(QFileInfo(made[3]).fileName(), QFileInfo(db.path()).completeBaseName() +
                                                    QStringLiteral("-2026-12-13-113000.mdb"));
    }
};
SHELVANE_TEST(BackupTest)

#include "test_backup.moc"
