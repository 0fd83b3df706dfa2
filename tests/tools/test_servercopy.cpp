/*
 * Tests ServerCopy, which moves a library file's tables into an empty server database, both by
 * calling ServerCopy::copy directly and by running the tool with --copy-from. LibraryFile builds a
 * file at a chosen schema version and fills it with rows picked to break a careless copy, and
 * ServerDatabase opens a fresh TestServer database. The checks compare rows table by table with
 * tableRows, read the server's next counter values, and take a digest of the file before and after
 * to show the copy left it unchanged. A failing copy must throw DbError and leave the server's
 * tables as they were.
 */
#include "FileContents.h"
#include "SettingsFile.h"
#include "TableRows.h"
#include "TestRegistry.h"
#include "TestServer.h"
#include "ToolRun.h"

#include "ServerCopy.h"
#include "data/library/NewDatabase.h"

#include "data/engine/Connection.h"
#include "data/engine/Dialect.h"
#include "data/schema/Schema.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Every test file is created with this key, and the program run writes it beside the file.
const QString FileKey = QStringLiteral("copy-test-key");

// A null QVariant that stands for NULL in the rows below.
const QVariant Null;

// Rows with what a copy could spoil: quotes, text beyond ASCII, a null in every column that
// takes one, leap days, cents, the largest counter the server keeps, keys given out of order,
// and counters above the highest key left (the rows with the last numbers deleted).
const std::pair<const char*, QVariantList> awkwardRows[] = {
    {"INSERT INTO tblLibrarySetup (InstitutionName, InstitutionAddress) VALUES (?, ?)",
     {QStringLiteral("St. Agnes' \"Upper\" School — Ñuñoa"), Null}},
    {"INSERT INTO tblLibrarian (LibrarianID, Name, ContactNo, Address, [City/Town], "
     "[State/Province], ZipCode, UserName, Password, Admin) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
     {QStringLiteral("ADMIN-001"), QStringLiteral("Zoë O'Brien"), QStringLiteral("+63 (2) 555"),
      QStringLiteral("12 Quay; Road\nUnit 3"), QStringLiteral("Saint-Étienne"),
      QStringLiteral("Ō-shima 大島"), 1000, QStringLiteral("zoe"),
      QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"), 1}},
    {"INSERT INTO tblLibrarian (LibrarianID, Admin) VALUES (?, ?)", {QStringLiteral("desk-2"), 0}},
    {"INSERT INTO tblUsersLog (Sort, LibrarianID, [Log-in], [Log-out]) VALUES (?, ?, ?, ?)",
     {5, QStringLiteral("ADMIN-001"), QStringLiteral("2024-02-29 07:59:59"),
      QStringLiteral("2024-02-29 17:00:00")}},
    {"INSERT INTO tblUsersLog (Sort, LibrarianID, [Log-in], [Log-out]) VALUES (?, ?, ?, ?)",
     {2147483647, Null, Null, Null}},
    {"INSERT INTO tblCategory ([Index], CategoryName) VALUES (?, ?)",
     {7, QStringLiteral("Ciencias y Tecnología 科学")}},
    {"INSERT INTO tblCategory (CategoryName) VALUES (?)", {Null}},
    {"INSERT INTO tblCategory ([Index], CategoryName) VALUES (?, ?)",
     {20, QStringLiteral("deleted")}},
    {"DELETE FROM tblCategory WHERE [Index] = ?", {20}},
    {"INSERT INTO tblCourse ([Index], CourseName, CourseDescription) VALUES (?, ?, ?)",
     {4, QStringLiteral("STEM"), QStringLiteral("It's \"quoted\"; -- not SQL ?")}},
    {"INSERT INTO tblCourse ([Index], CourseName, CourseDescription) VALUES (?, ?, ?)",
     {3, Null, Null}},
    {"INSERT INTO tblLevel (LevelName) VALUES (?)", {QStringLiteral("Grade 7")}},
    {"INSERT INTO tblLevel (LevelName) VALUES (?)", {Null}},
    {"INSERT INTO tblBooks (BookNo, ISBN, Author, BookTitle, Category, YearPublished, "
     "DateArrived, Price, Qty, Barrowed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
     {QStringLiteral("BK-0000001"), QStringLiteral("978-0-00-000000-2"),
      QStringLiteral("Ó Súilleabháin, Pádraig"), QStringLiteral("Café ☕ & 'Crème' [2nd ed.]"), 7,
      QStringLiteral("2019"), QStringLiteral("2024-02-29"), 12.95, 3, 1}},
    {"INSERT INTO tblBooks (BookNo, ISBN, Author, BookTitle, Category, YearPublished, "
     "DateArrived, Price, Qty, Barrowed) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
     {QStringLiteral("bk-2"), QStringLiteral(""), QStringLiteral("  spaced  "),
      QStringLiteral("\\backslash\\ and %percent_"), 8, QStringLiteral("99"),
      QStringLiteral("1999-12-31"), 1234567.89, 2147483647, 0}},
    {"INSERT INTO tblBooks (BookNo, Price) VALUES (?, ?)", {QStringLiteral("BK-3"), 0.01}},
    {"INSERT INTO tblBooks (BookNo) VALUES (?)", {QStringLiteral("BK-4")}},
    {"INSERT INTO tblStudent (StudentID, StudentName, Course, Level) VALUES (?, ?, ?, ?)",
     {QStringLiteral("2024-00001"), QStringLiteral("Nuñez, José A."), 4, 1}},
    {"INSERT INTO tblStudent (StudentID) VALUES (?)", {QStringLiteral("s-2")}},
    {"INSERT INTO tblBarrowed (Sort, BookNo, StudentID, DateBarrowed, DateDue, DateRetured, "
     "DelayedDays, Fines, Notes, Returned) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
     {9, QStringLiteral("BK-0000001"), QStringLiteral("2024-00001"), QStringLiteral("2024-01-01"),
      QStringLiteral("2024-01-08"), QStringLiteral("2024-01-20"), 12, 25.5,
      QStringLiteral("Spine 'repaired'\nwith tape"), 1}},
    {"INSERT INTO tblBarrowed (Sort, BookNo, StudentID, DateBarrowed, DateDue, Returned) "
     "VALUES (?, ?, ?, ?, ?, ?)",
     {2, QStringLiteral("bk-2"), QStringLiteral("s-2"), QStringLiteral("2024-03-01"),
      QStringLiteral("2024-03-08"), 0}},
    {"INSERT INTO tblBarrowed (Returned) VALUES (?)", {1}},
    {"INSERT INTO tblBarrowed (Sort) VALUES (?)", {15}},
    {"DELETE FROM tblBarrowed WHERE Sort = ?", {15}},
};

// A stocktake's rows, in the tables version 5 added.
const std::pair<const char*, QVariantList> stocktakeRows[] = {
    {"INSERT INTO tblStocktake (StocktakeID, Name, State, Started, StartedBy, Closed, AllBooks, "
     "RecordedMissing) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
     {3, QStringLiteral("Año 2026"), QStringLiteral("closed"),
      QStringLiteral("2026-06-30 16:00:00"), QStringLiteral("ADMIN-001"),
      QStringLiteral("2026-07-02 12:30:00"), 0, 1}},
    {"INSERT INTO tblStocktakeCategory (StocktakeID, Category) VALUES (?, ?)", {3, 7}},
    {"INSERT INTO tblStocktakeBook (StocktakeID, BookNo, Qty, InScope, QtyBefore, QtyAfter) "
     "VALUES (?, ?, ?, ?, ?, ?)",
     {3, QStringLiteral("bk-2"), 2, 1, 2, 1}},
    {"INSERT INTO tblStocktakeScan (ScanID, StocktakeID, Code, Desk, Scanned) VALUES "
     "(?, ?, ?, ?, ?)",
     {41, 3, QStringLiteral(" not-a-book"), QStringLiteral("desk 1"),
      QStringLiteral("2026-06-30 16:05:00")}},
};

// A reservation waiting and one done, in the table version 7 added.
const std::pair<const char*, QVariantList> reservationRows[] = {
    {"INSERT INTO tblReservation (ReservationID, BookNo, StudentID, Reserved, State, "
     "ReadyUntil, Ended) VALUES (?, ?, ?, ?, ?, ?, ?)",
     {7, QStringLiteral("bk-2"), QStringLiteral("s-2"), QStringLiteral("2026-06-30 16:00:00"),
      QStringLiteral("done"), QStringLiteral("2026-07-05"), QStringLiteral("2026-07-01 09:00:00")}},
    {"INSERT INTO tblReservation (ReservationID, BookNo, StudentID, Reserved) VALUES (?, ?, ?, ?)",
     {8, QStringLiteral("BK-3"), QStringLiteral("2024-00001"),
      QStringLiteral("2026-07-01 10:00:00")}},
};

// The key the server gives a table's next row after the copy: past the file's counter.
const std::pair<const char*, int> nextKeys[] = {
    {"tblCategory", 21}, {"tblCourse", 5}, {"tblLevel", 3}, {"tblBarrowed", 16}};

// A library file with the awkward rows, at a version of its tables.
struct LibraryFile {
    // dir is declared before path, so it exists when path is built from it. It keeps the file for
    // as long as the object lives.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("MasterFile.mdb"));
    Connection connection;

    // Creates the file, builds the tables of the given version, then inserts the rows that version
    // has tables for.
    explicit LibraryFile(int version = Schema::Version)
    {
        connection.create(path, FileKey);
        Schema::createAt(connection, version);
        for (const auto& [sql, values] : awkwardRows)
            connection.execute(QString::fromUtf8(sql), values);
        // Reservations need version 7 and stocktakes version 5. A version-1 file gets only the
        // awkward rows.
        if (version >= 7)
            for (const auto& [sql, values] : reservationRows)
                connection.execute(QString::fromLatin1(sql), values);
        if (version >= 5)
            for (const auto& [sql, values] : stocktakeRows)
                connection.execute(QString::fromUtf8(sql), values);
    }
};

struct ServerDatabase {
    TestServer server;
    Connection connection;

    // Each ServerDatabase gets a fresh database and holds an open connection to it.
    ServerDatabase() { connection.openServer(server.url(), server.password()); }
};

} // namespace

class ServerCopyTest : public QObject {
    Q_OBJECT
private slots:
    void copiesEveryRowKeyAndCounter()
    {
        LibraryFile file;
        // The digest is taken while the file is open, and compared after closing to prove the copy
        // only read it.
        const QByteArray before = fileDigest(file.path);
        ServerDatabase target;

        // copy returns each table it copied with its name and row count.
        const QList<ServerCopy::Table> copied =
            ServerCopy::copy(file.connection, target.connection);
        QStringList names;
        for (const ServerCopy::Table& table : copied) {
            names << table.name;
            const QStringList rows = tableRows(file.connection, table.name);
            // Every copied table has rows in the file, so an empty table on the server cannot pass
            // by matching an empty one in the file.
            QVERIFY2(!rows.isEmpty(), qPrintable(table.name));
            // The reported count must be the number of rows actually in the file.
            QCOMPARE(table.rows, qint64(rows.size()));
            QCOMPARE(tableRows(target.connection, table.name), rows);
        }
        // Every table of the file's, a table added to the schema too.
        QStringList tables;
        // Lists the file's own tables, leaving out SQLite's internal ones, to show the copy
        // covered every table the file has.
        Statement inFile(file.connection,
                         QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                        "name NOT LIKE 'sqlite%' ORDER BY name"));
        while (inFile.step())
            tables << inFile.value(0).toString();
        names.sort();
        QCOMPARE(names, tables);
        // The server is marked with the current schema version.
        QCOMPARE(Schema::storedVersion(target.connection), Schema::Version);
        // Each default row shows where the server's counter stands. tblCategory got 7, then 8 by
        // itself, then 20, which was deleted; the next key is 21, following the file's counter and
        // not the highest key left (8). tblBarrowed likewise got 9, 2, 10 and the deleted 15, so
        // the next key is 16.
        for (const auto& [table, key] : nextKeys) {
            target.connection.execute(
                QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QLatin1String(table)));
            QCOMPARE(Dialect::lastInsertedKey(target.connection), qint64(key));
        }
        // Closing first, so the digest compares the finished file with the one taken before.
        file.connection.close();
        QCOMPARE(fileDigest(file.path), before);
    }

    void aFailureLeavesTheServerDatabaseAsItWas_data()
    {
        QTest::addColumn<QString>("fileChange");   // a statement run on the file first
        QTest::addColumn<QString>("serverChange"); // a statement run on the server first
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("said");
        // SQLite stores the text 'many' in an integer column, but the server refuses it, and the
        // error names the table.
        QTest::newRow("a value the server refuses")
            << QStringLiteral("UPDATE tblBooks SET Qty = 'many' WHERE BookNo = 'BK-3'") << QString()
            << Schema::Version << QStringLiteral("tblBooks: ");
        // 2147483648 is one past 2147483647, the largest counter the server keeps, so the row
        // cannot be copied.
        QTest::newRow("a key beyond the server's counter")
            << QStringLiteral("UPDATE tblBarrowed SET Sort = 2147483648 WHERE Sort = 9")
            << QString() << Schema::Version << QStringLiteral("tblBarrowed: ");
        // A table already on the server makes the copy refuse before writing anything.
        QTest::newRow("a table of that name on the server")
            << QString() << QStringLiteral("CREATE TABLE tblStudent (note text)") << Schema::Version
            << QStringLiteral("already exists");
        // A version-1 file is refused, with a message telling the librarian to open it in the
        // program first.
        QTest::newRow("a file of an older version")
            << QString() << QString() << 1 << QStringLiteral("Open it once with the program");
    }
    void aFailureLeavesTheServerDatabaseAsItWas()
    {
        QFETCH(QString, fileChange);
        QFETCH(QString, serverChange);
        QFETCH(int, version);
        QFETCH(QString, said);
        LibraryFile file(version);
        if (!fileChange.isEmpty())
            file.connection.execute(fileChange);
        ServerDatabase target;
        if (!serverChange.isEmpty())
            target.connection.execute(serverChange);
        // The server's tables are recorded after any change the row makes, so the comparison below
        // covers only the copy.
        const QStringList tablesBefore = NewDatabase::existingTables(target.connection);
        const QByteArray before = fileDigest(file.path);

        // The copy must throw. QFAIL marks any run that returns normally.
        try {
            ServerCopy::copy(file.connection, target.connection);
            QFAIL("the copy went through");
        } catch (const DbError& error) {
            QVERIFY2(error.description().contains(said), qPrintable(error.description()));
        }
        // The failed copy left no transaction open on the server connection.
        QVERIFY(!target.connection.inTransaction());
        // No table was added or removed, so nothing from a partial copy remains.
        QCOMPARE(NewDatabase::existingTables(target.connection), tablesBefore);
        // The copy does not upgrade the file, even when its version is old.
        QCOMPARE(Schema::storedVersion(file.connection), version);
        file.connection.close();
        QCOMPARE(fileDigest(file.path), before);
    }

    // As a librarian runs it: the file's password beside the file, the server's beside the
    // tool, neither shown.
    void copiesThroughTheProgram()
    {
        LibraryFile file;
        // Closed so the tool can open the file itself.
        file.connection.close();
        writeSettings(file.dir.path(), FileKey);
        ServerDatabase target;
        // The server's password and URL go in the settings beside the tool, and the file's key
        // beside the file.
        const ToolRun::PlacedTool tool(target.server.password(), target.server.url());

        // No variable is given, so both passwords have to come from the settings files.
        const ToolRun::Result run =
            ToolRun::runTool({QStringLiteral("--database"), target.server.url(),
                              QStringLiteral("--copy-from"), file.path},
                             {}, {tool.program(), {}});
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
        // The summary lists each table with its row count, and tblBooks has the four awkward book
        // rows.
        QVERIFY2(run.output.contains(QLatin1String("tblBooks 4,")), qPrintable(run.output));
        QVERIFY(!run.output.contains(target.server.password()));
        QVERIFY(!run.output.contains(FileKey));
        QCOMPARE(target.connection.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(),
                 4);

        // A second copy into the same database is refused and changes nothing there.
        const ToolRun::Result again =
            ToolRun::runTool({QStringLiteral("--database"), target.server.url(),
                              QStringLiteral("--copy-from"), file.path},
                             {}, {tool.program(), {}});
        // The repeat run must end with an error, not hang.
        QVERIFY(again.finished);
        QVERIFY(again.exitCode != 0);
        QVERIFY2(again.output.contains(QLatin1String("already holds tables")),
                 qPrintable(again.output));
        // The refused copy added no rows: the count is still the four from the first copy.
        QCOMPARE(target.connection.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(),
                 4);
    }
};

SHELVANE_TEST(ServerCopyTest)
#include "test_servercopy.moc"
