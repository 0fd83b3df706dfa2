/*
 * Tests the schema that the screens rely on: the tables, saved qry views, counters, keys and list
 * indexes of a new database. Also tests that Schema::upgrade brings older files to
 * Schema::Version. Tests on the shared TestDatabase fixture check what the views return. Tests on
 * LibraryFile, a temporary encrypted file created empty or at an older version, compare schema
 * text, rows, version and file digests before and after an upgrade. Several upgrade tests open a
 * second connection to the same file to hold a transaction, checking how upgrades behave under
 * another desk's lock.
 */
#include "FileContents.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/recordset/RecordSet.h"
#include "data/schema/Schema.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// Defined before the include so the SQLCipher header declares its encryption functions. The test
// itself calls sqlite3_busy_handler on a connection's handle.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace {

// A file on its own connection, made empty or at an older version.
struct LibraryFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
    Connection connection;

    // Version 0 leaves an encrypted file with no tables. Any other number builds the schema as
    // that version made it.
    explicit LibraryFile(int version)
    {
        connection.create(path, TestDatabase::password());
        if (version > 0)
            Schema::createAt(connection, version);
    }

    // Each row is one line of text, in the order asked for.
    QStringList rows(const QString& sql) { return rowsOf(connection, sql, QLatin1Char('|')); }
    // Every object's type, names and CREATE text in a fixed order, so two schemas compare line by
    // line.
    QStringList schema()
    {
        return rows(QStringLiteral(
            "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"));
    }
    QStringList listRows()
    {
        // The columns every version has: later steps add their own.
        return rows(QStringLiteral("SELECT BookNo, ISBN, Author, BookTitle, Category, "
                                   "YearPublished, DateArrived, Price, Qty, Barrowed FROM tblBooks "
                                   "ORDER BY rowid")) +
               rows(QStringLiteral("SELECT * FROM tblStudent ORDER BY rowid"));
    }
    // The schema version kept in the file header, 0 for an empty file.
    int version() { return connection.scalar(QStringLiteral("PRAGMA user_version")).toInt(); }
    // Digest of the file's bytes; the same digest before and after shows the file was not
    // rewritten.
    QByteArray digest() const { return fileDigest(path); }

    // Books with titles out of key order, so an index on titles has work to do.
    void addBooks(int count)
    {
        // A recursive CTE counts 1 to count, and count binds both placeholders. Titles follow (i *
        // 7919) % count: for count 3 they are Title 2, Title 1, Title 0, the reverse of BookNo
        // order.
        connection.execute(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < ?) "
                           "INSERT INTO tblBooks (BookNo, BookTitle, Author, Qty, Price) "
                           "SELECT 'B-' || i, 'Title ' || (i * 7919 % ?), 'Author', 2, 9.5 "
                           "FROM n"),
            {count, count});
    }
};

} // namespace

// What the screens rely on from the tables and saved queries.
class SchemaTest : public QObject {
    Q_OBJECT

    static int count(Connection& c, const QString& sql, const QVariantList& params = {})
    {
        // A null result reads as 0.
        return c.scalar(sql, params).toInt();
    }

private slots:
    // A short busy timeout for this class, so a statement that meets another connection's lock
    // gives up quickly. It is set back to 5000 in cleanupTestCase.
    void initTestCase() { Connection::setBusyTimeout(50); }
    void cleanupTestCase() { Connection::setBusyTimeout(5000); }

    void newBookIsFullyAvailable()
    {
        TestDatabase db;
        db.addCategory(QStringLiteral("Fiction"));
        // Nothing is borrowed, so qryBook must give Available 3 and link the first category, whose
        // Index is 1.
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"), 1, 3);
        RecordSet rs(db.connection(), QStringLiteral("SELECT * FROM qryBook"));
        QCOMPARE(rs.value(QStringLiteral("Barrowed")).toInt(), 0);
        QCOMPARE(rs.value(QStringLiteral("Available")).toInt(), 3);
        QCOMPARE(rs.value(QStringLiteral("Category")).toString(), QStringLiteral("Fiction"));
        QCOMPARE(rs.value(QStringLiteral("BookCat")).toInt(), 1);
        // Every column the book screen reads must be present in the view.
        for (const char* name : {"BookNo", "ISBN", "Author", "BookTitle", "YearPublished", "Price",
                                 "Qty", "DateArrived"})
            QVERIFY2(rs.findField(QString::fromLatin1(name)) >= 0, name);
        QCOMPARE(rs.value(QStringLiteral("DateArrived")).toDate(), QDate(2020, 1, 15));
    }

    void loanMovesFromBorrowedToReturned()
    {
        TestDatabase db;
        db.addLists();
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"));
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        db.connection().execute(
            QStringLiteral("INSERT INTO tblBarrowed (BookNo, StudentID, DateBarrowed, DateDue) "
                           "VALUES ('B-1', 'S-1', '2026-12-01', '2026-12-08')"));
        Connection& c = db.connection();
        // A new loan starts with Returned 0, is listed in qryBarrowed and is absent from
        // qryReturned.
        QCOMPARE(count(c, QStringLiteral("SELECT Returned FROM tblBarrowed")), 0);
        RecordSet out(c, QStringLiteral("SELECT * FROM qryBarrowed"));
        QCOMPARE(out.recordCount(), 1);
        QCOMPARE(out.value(QStringLiteral("BookTitle")).toString(), QStringLiteral("Dune"));
        QCOMPARE(out.value(QStringLiteral("StudentName")).toString(), QStringLiteral("Ana"));
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM qryReturned")), 0);

        // Marking it returned moves it from qryBarrowed to qryReturned. It came back after
        // DateDue, and one row is expected in qryStudentWithFines.
        c.execute(
            QStringLiteral("UPDATE tblBarrowed SET Returned = 1, DateRetured = '2026-12-10'"));
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM qryBarrowed")), 0);
        RecordSet back(c, QStringLiteral("SELECT * FROM qryReturned"));
        QCOMPARE(back.recordCount(), 1);
        QCOMPARE(back.value(QStringLiteral("DateRetured")).toDate(), QDate(2026, 12, 10));
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM qryStudentWithFines")), 1);
    }

    void countersNeverComeBack()
    {
        TestDatabase db;
        Connection& c = db.connection();
        for (const char* table : {"tblCategory", "tblLevel"}) {
            const QString name = QString::fromLatin1(table);
            const QString column = name == QLatin1String("tblCategory")
                                       ? QStringLiteral("CategoryName")
                                       : QStringLiteral("LevelName");
            // Rows 1, 2 and 3 are inserted, 3 is deleted and one more is added. The new row must
            // get 4, so a deleted Index is never given out again.
            for (int i = 0; i < 3; ++i)
                c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES ('x')").arg(name, column));
            c.execute(QStringLiteral("DELETE FROM %1 WHERE [Index] = 3").arg(name));
            c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES ('y')").arg(name, column));
            QCOMPARE(count(c, QStringLiteral("SELECT max([Index]) FROM %1").arg(name)), 4);
        }
    }

    void lookupColumnsStandInOrder()
    {
        TestDatabase db;
        // An empty description is passed and is expected back as null.
        db.addCourse(QStringLiteral("BSIT"), QString());
        RecordSet rs(db.connection(), QStringLiteral("SELECT * FROM tblCourse"));
        // The test reads by position, so the column order is fixed: Index, name, description.
        QCOMPARE(rs.fieldCount(), 3);
        QCOMPARE(rs.fieldName(0), QStringLiteral("Index"));
        QCOMPARE(rs.fieldName(1), QStringLiteral("CourseName"));
        QCOMPARE(rs.fieldName(2), QStringLiteral("CourseDescription"));
        QCOMPARE(rs.value(0).toInt(), 1);
        QCOMPARE(rs.value(1).toString(), QStringLiteral("BSIT"));
        QVERIFY(rs.value(2).isNull());
    }

    void changedKeysCarryTheirLoans()
    {
        TestDatabase db;
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"));
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2026-12-01"),
                   QStringLiteral("2026-12-08"));
        Connection& c = db.connection();
        // Renaming both keys must carry through to the loan, as qryBarrowed shows.
        c.execute(QStringLiteral("UPDATE tblBooks SET BookNo = 'B-9' WHERE BookNo = 'B-1'"));
        c.execute(
            QStringLiteral("UPDATE tblStudent SET StudentID = 'S-9' WHERE StudentID = 'S-1'"));
        RecordSet rs(c, QStringLiteral("SELECT * FROM qryBarrowed"));
        QCOMPARE(rs.value(QStringLiteral("BookNo")).toString(), QStringLiteral("B-9"));
        QCOMPARE(rs.value(QStringLiteral("StudentID")).toString(), QStringLiteral("S-9"));
        QCOMPARE(rs.value(QStringLiteral("BookTitle")).toString(), QStringLiteral("Dune"));
        // A student with a loan cannot vanish from under it.
        QVERIFY_THROWS_EXCEPTION(DbError, c.execute(QStringLiteral("DELETE FROM tblStudent")));
    }

    void deletedBookLeavesItsReturnedLoans()
    {
        TestDatabase db;
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"));
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2026-11-01"),
                   QStringLiteral("2026-11-08"), true);
        // The loan was already returned; it must survive the deletion of its book and stay in
        // qryReturned.
        db.connection().execute(QStringLiteral("DELETE FROM tblBooks WHERE BookNo = 'B-1'"));
        QCOMPARE(count(db.connection(),
                       QStringLiteral("SELECT count(*) FROM tblBarrowed WHERE BookNo = 'B-1'")),
                 1);
        QCOMPARE(count(db.connection(), QStringLiteral("SELECT count(*) FROM qryReturned")), 1);
    }

    void adminCountListsOneRowPerAdministrator()
    {
        TestDatabase db;
        db.addLibrarian(QStringLiteral("L-1"), QStringLiteral("ann"), QStringLiteral("pw"), true);
        db.addLibrarian(QStringLiteral("L-2"), QStringLiteral("bob"), QStringLiteral("pw"), false);
        // Only librarians added with true are listed, one row each, so a third such librarian
        // makes 2.
        QCOMPARE(count(db.connection(), QStringLiteral("SELECT count(*) FROM qryAdminCount")), 1);
        db.addLibrarian(QStringLiteral("L-3"), QStringLiteral("cy"), QStringLiteral("pw"), true);
        QCOMPARE(count(db.connection(), QStringLiteral("SELECT count(*) FROM qryAdminCount")), 2);
    }

    void usersLogHasMonthYearAndSort()
    {
        TestDatabase db;
        Connection& c = db.connection();
        // Two log-ins in different months and years. Filtering on the month and year of the second
        // leaves only that one.
        c.execute(QStringLiteral("INSERT INTO tblUsersLog (LibrarianID, [Log-in]) VALUES "
                                 "('L-1', '2026-03-05 08:00:00'), ('L-1', '2025-11-30 17:45:10')"));
        RecordSet rs(c,
                     QStringLiteral("SELECT * FROM qryUsersLog WHERE Month = ? AND Year = ? "
                                    "ORDER BY Sort ASC"),
                     {11, 2025});
        QCOMPARE(rs.recordCount(), 1);
        // The view must also give that row Sort 2, return Log-in as a date-time, and leave Log-out
        // null.
        QCOMPARE(rs.value(QStringLiteral("Sort")).toInt(), 2);
        QCOMPARE(rs.value(QStringLiteral("Log-in")).toDateTime(),
                 QDateTime(QDate(2025, 11, 30), QTime(17, 45, 10)));
        QVERIFY(rs.value(QStringLiteral("Log-out")).isNull());
    }

    void versionIsRecorded()
    {
        TestDatabase db;
        // A server records versions in shelvane_schema, a file in its user_version header field.
        QCOMPARE(
            count(db.connection(), TestDatabase::onServer()
                                       ? QStringLiteral("SELECT max(version) FROM shelvane_schema")
                                       : QStringLiteral("PRAGMA user_version")),
            Schema::Version);
    }

    void upgradeAddsTheListIndexesAndKeepsTheRows()
    {
        // A version 1 file with three books and two students, one with a null Course. listRows
        // captures them before the upgrade.
        LibraryFile file(1);
        file.addBooks(3);
        file.connection.execute(
            QStringLiteral("INSERT INTO tblStudent (StudentID, StudentName, Course, Level) VALUES "
                           "('S-1', 'Ana', 1, 2), ('S-2', 'Ben', NULL, 1)"));
        const QStringList rows = file.listRows();

        // Runs every step from version 1 to the current one.
        Schema::upgrade(file.connection);
        QCOMPARE(file.version(), Schema::Version);
        const QStringList indexes = file.rows(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"));
        QVERIFY(indexes.contains(QStringLiteral("idxBooksList")));
        QVERIFY(indexes.contains(QStringLiteral("idxStudentList")));
        // The list indexes replace the title and name indexes, which must be gone.
        QVERIFY(!indexes.contains(QStringLiteral("idxBooksTitle")));
        QVERIFY(!indexes.contains(QStringLiteral("idxStudentName")));
        // The rows must match exactly, so no step dropped, changed or reordered them.
        QCOMPARE(file.listRows(), rows);
        QVERIFY(file.connection.scalar(QStringLiteral("PRAGMA integrity_check")).toString() ==
                QLatin1String("ok"));

        // Up to date, the file is only read: another desk's write lock does not stand in
        // the way.
        const QStringList schema = file.schema();
        Connection other;
        other.open(file.path, TestDatabase::password());
        // other holds an open transaction on the file. With the short busy timeout, an upgrade
        // that tried to write would fail here.
        other.begin();
        Schema::upgrade(file.connection);
        other.rollback();
        // Unchanged schema text shows the second upgrade wrote nothing.
        QCOMPARE(file.schema(), schema);
    }

    // The lending rules (and the reservation rules after them) join the setup row with their
    // defaults; the row keeps its values, and
    // a second upgrade finds nothing to do.
    void theRulesStepKeepsTheSetupRow()
    {
        LibraryFile file(3);
        // A setup row from version 3 must keep its two values while later steps add their own
        // columns.
        file.connection.execute(QStringLiteral(
            "INSERT INTO tblLibrarySetup (InstitutionName, InstitutionAddress) VALUES ('A', 'B')"));
        file.addBooks(3);
        const QStringList rows = file.listRows();
        Schema::upgrade(file.connection);
        // The fields after A and B are the defaults the steps fill in; two of them are empty.
        QCOMPARE(file.rows(QStringLiteral("SELECT * FROM tblLibrarySetup")),
                 QStringList{QStringLiteral("A|B|7|0|0|||0|3|5")});
        QCOMPARE(file.listRows(), rows);
        const QByteArray upgraded = file.digest();
        // Upgrading a current file again must leave its bytes unchanged.
        Schema::upgrade(file.connection);
        QCOMPARE(file.digest(), upgraded);
    }

    void newAndUpgradedFilesAreAlike()
    {
        LibraryFile made(0);
        Schema::create(made.connection);
        // Reads the application id header field.
        const auto mark = [](LibraryFile& file) {
            return file.connection.scalar(QStringLiteral("PRAGMA application_id")).toInt();
        };
        QCOMPARE(mark(made), Schema::ApplicationId);
        // Each older version gets its own file. Versions below 3 carry no application id (0), and
        // every upgraded file must match a new one in schema, version and mark.
        for (int version = 1; version < Schema::Version; ++version) {
            LibraryFile upgraded(version);
            QCOMPARE(mark(upgraded), version < 3 ? 0 : Schema::ApplicationId);
            Schema::upgrade(upgraded.connection);
            QCOMPARE(upgraded.schema(), made.schema());
            QCOMPARE(upgraded.version(), made.version());
            QCOMPARE(mark(upgraded), Schema::ApplicationId);
        }
    }

    // A desk that waited for the lock while another desk upgraded finds the work done.
    void upgradeByAnotherDeskIsNotRepeated()
    {
        LibraryFile file(1);
        Connection other;
        other.open(file.path, TestDatabase::password());
        other.begin();
        // Shared with the busy handler through its data pointer: the connection holding the lock,
        // how many times the handler ran, and whether the other desk's upgrade threw.
        struct Wait {
            Connection& other;
            int calls = 0;
            bool failed = false;
        } wait{other};
        // Runs when file.connection meets the lock other holds. The first call releases that lock,
        // lets other do the whole upgrade and returns 1 to retry. Any later call returns 0 to give
        // up, which the calls check would catch.
        sqlite3_busy_handler(
            file.connection.handle(),
            [](void* data, int) {
                auto& wait = *static_cast<Wait*>(data);
                // calls is 0 only on the first call and 1 after it.
                if (wait.calls++ > 0)
                    return 0;
                // Rolling back first frees the lock so other's upgrade can take it. A DbError is
                // recorded instead of being thrown through the C callback.
                try {
                    wait.other.rollback();
                    Schema::upgrade(wait.other);
                } catch (const DbError&) {
                    wait.failed = true;
                }
                return 1;
            },
            &wait);
        // After the retry this upgrade must find the version already current and redo nothing.
        Schema::upgrade(file.connection);
        QCOMPARE(wait.calls, 1);
        QVERIFY(!wait.failed);
        QCOMPARE(file.version(), Schema::Version);
    }

    void fileItCannotUseIsLeftAsItIs_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("mark");
        QTest::addColumn<QString>("message");
        // The test replaces <path> with the file's path before comparing.
        const QString foreign = QStringLiteral("<path> is not a library file of Ostrel Shelvane.");
        QTest::newRow("newer program")
            << Schema::Version + 1 << Schema::ApplicationId
            << QStringLiteral("This library file was saved by a newer version of Ostrel Shelvane "
                              "(file version %1; this program reads up to version %2). Install "
                              "the newer program to open it.")
                   .arg(Schema::Version + 1)
                   .arg(Schema::Version);
        // Version 0 keeps the file empty, with no tables and no mark.
        QTest::newRow("empty file") << 0 << 0 << foreign;
        QTest::newRow("another program's mark") << Schema::Version << 0x12345678 << foreign;
        QTest::newRow("another program's mark, old version") << 2 << 0x12345678 << foreign;
        // A current version with no application id, or a foreign id at any version, counts as not
        // a library file.
        QTest::newRow("no mark at a marked version") << Schema::Version << 0 << foreign;
    }
    void fileItCannotUseIsLeftAsItIs()
    {
        QFETCH(int, version);
        QFETCH(int, mark);
        QFETCH(QString, message);
        LibraryFile file(0);
        // Builds the current schema, then overwrites its version and mark with the row's values.
        if (version > 0) {
            Schema::create(file.connection);
            file.connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
            file.connection.execute(QStringLiteral("PRAGMA application_id = %1").arg(mark));
        }
        message.replace(QLatin1String("<path>"), file.path);
        // Schema, version and digest are taken so the refusal can be shown to leave the file
        // exactly as it was.
        const QStringList schema = file.schema();
        const QByteArray before = file.digest();
        try {
            Schema::upgrade(file.connection);
            QFAIL("the file should have been refused");
        } catch (const DbError& error) {
            // The error must begin with the row's expected text.
            QVERIFY2(error.description().startsWith(message), qPrintable(error.description()));
        }
        QCOMPARE(file.schema(), schema);
        QCOMPARE(file.version(), version);
        QCOMPARE(file.digest(), before);
    }

    void progressIsToldWhileAStepRuns()
    {
        LibraryFile file(1);
        // 50000 books make the steps long enough for progress to be reported more than five times.
        file.addBooks(50000);
        QList<std::pair<int, int>> calls;
        // Each call records the step running and the total number of steps.
        Schema::upgrade(file.connection, [&](int step, int steps) { calls.append({step, steps}); });
        QVERIFY2(calls.size() > 5, qPrintable(QString::number(calls.size())));
        // Upgrading from version 1 runs one step per later version, numbered 1 to Version - 1. If
        // Version were 5, calls would go from step 1 to step 4.
        const int steps = Schema::Version - 1;
        QVERIFY(std::all_of(calls.cbegin(), calls.cend(),
                            [&](const std::pair<int, int>& call) { return call.second == steps; }));
        QCOMPARE(calls.first().first, 1);
        QCOMPARE(calls.last().first, steps);
        // The engine no longer calls back once the upgrade is over.
        calls.clear();
        // Reads every title, which would call back if the progress callback were still installed.
        file.connection.scalar(QStringLiteral("SELECT sum(length(BookTitle)) FROM tblBooks"));
        QVERIFY(calls.isEmpty());
    }

    // The list screens' statements read rows in order from the index alone; a view column
    // the index does not hold would send each row back to the table.
    void listsReadFromTheirIndex_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("index");
        QTest::newRow("books") << QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC")
                               << QStringLiteral("USING COVERING INDEX idxBooksList");
        QTest::newRow("students") << QStringLiteral(
                                         "SELECT * FROM qryStudent ORDER BY StudentName ASC")
                                  << QStringLiteral("USING COVERING INDEX idxStudentList");
        QTest::newRow("loans out") << QStringLiteral("SELECT * FROM qryBarrowed ORDER BY Sort DESC")
                                   << QStringLiteral("USING INDEX idxBarrowedOpen (Returned=?)");
    }
    void listsReadFromTheirIndex()
    {
        QFETCH(QString, sql);
        QFETCH(QString, index);
        SKIP_ON_SERVER("The file engine's query plans.");
        TestDatabase db;
        QStringList steps;
        Statement explain(db.connection(), QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        // Column 3 of each EXPLAIN QUERY PLAN row is the step's text.
        while (explain.step())
            steps << explain.value(3).toString();
        const QString plan = steps.join(QLatin1Char('\n'));
        QVERIFY2(plan.contains(index), qPrintable(plan));
        QVERIFY2(!plan.contains(QLatin1String("TEMP B-TREE")), qPrintable(plan)); // no sort
    }

    void keysAreUniqueWithoutRegardToCase()
    {
        TestDatabase db;
        // b-1 and then B-1: keys that differ only in letter case collide, so the second insert
        // throws.
        db.addBook(QStringLiteral("b-1"), QStringLiteral("Dune"));
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 db.addBook(QStringLiteral("B-1"), QStringLiteral("Emma")));
    }
};
SHELVANE_TEST(SchemaTest)

#include "test_schema.moc"
