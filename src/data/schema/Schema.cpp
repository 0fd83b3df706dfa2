#include "data/schema/Schema.h"

#include <QCoreApplication>

#include "data/engine/Connection.h"
#include "data/schema/ServerSchema.h"

#include <iterator>
#include <span>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace Schema {

namespace {

// The first library file, made from nothing.
// Text columns compare without regard to case, as librarians expect of names and keys.
// Counters are AUTOINCREMENT so a deleted number never comes back.
const char* const version1[] = {
    R"(CREATE TABLE tblCategory (
        [Index] INTEGER PRIMARY KEY AUTOINCREMENT,
        CategoryName VARCHAR(255) COLLATE NOCASE))",
    R"(CREATE TABLE tblCourse (
        [Index] INTEGER PRIMARY KEY AUTOINCREMENT,
        CourseName VARCHAR(255) COLLATE NOCASE,
        CourseDescription VARCHAR(255) COLLATE NOCASE))",
    R"(CREATE TABLE tblLevel (
        [Index] INTEGER PRIMARY KEY AUTOINCREMENT,
        LevelName VARCHAR(255) COLLATE NOCASE))",
    R"(CREATE TABLE tblBooks (
        BookNo VARCHAR(50) COLLATE NOCASE NOT NULL PRIMARY KEY,
        ISBN VARCHAR(50) COLLATE NOCASE,
        Author VARCHAR(100) COLLATE NOCASE,
        BookTitle VARCHAR(255) COLLATE NOCASE,
        Category INTEGER,
        YearPublished CHAR(4),
        DateArrived DATE,
        Price CURRENCY,
        Qty INTEGER,
        Barrowed INTEGER NOT NULL DEFAULT 0))",
    R"(CREATE TABLE tblStudent (
        StudentID VARCHAR(50) COLLATE NOCASE NOT NULL PRIMARY KEY,
        StudentName VARCHAR(100) COLLATE NOCASE,
        Course INTEGER,
        Level INTEGER))",
    R"(CREATE TABLE tblLibrarian (
        LibrarianID VARCHAR(50) COLLATE NOCASE NOT NULL PRIMARY KEY,
        Name VARCHAR(100) COLLATE NOCASE,
        ContactNo VARCHAR(50) COLLATE NOCASE,
        Address VARCHAR(255) COLLATE NOCASE,
        [City/Town] VARCHAR(255) COLLATE NOCASE,
        [State/Province] VARCHAR(255) COLLATE NOCASE,
        ZipCode INTEGER,
        UserName VARCHAR(50) COLLATE NOCASE,
        Password VARCHAR(255),
        Admin BOOLEAN NOT NULL DEFAULT 0))",
    // A loan follows a changed student ID, and a student with loans cannot be deleted. The
    // book number follows through a trigger instead (below): a deleted book leaves its
    // returned loans in place, which a foreign key could only refuse, delete or blank.
    R"(CREATE TABLE tblBarrowed (
        Sort INTEGER PRIMARY KEY AUTOINCREMENT,
        BookNo VARCHAR(50) COLLATE NOCASE,
        StudentID VARCHAR(50) COLLATE NOCASE
            REFERENCES tblStudent (StudentID) ON UPDATE CASCADE,
        DateBarrowed DATE,
        DateDue DATE,
        DateRetured DATE,
        DelayedDays INTEGER,
        Fines CURRENCY,
        Notes TEXT,
        Returned BOOLEAN NOT NULL DEFAULT 0))",
    R"(CREATE TABLE tblUsersLog (
        Sort INTEGER PRIMARY KEY AUTOINCREMENT,
        LibrarianID VARCHAR(50) COLLATE NOCASE,
        [Log-in] DATETIME,
        [Log-out] DATETIME))",
    R"(CREATE TABLE tblLibrarySetup (
        InstitutionName TEXT,
        InstitutionAddress TEXT))",

    R"(CREATE TRIGGER trgBookNoFollows AFTER UPDATE OF BookNo ON tblBooks
        WHEN OLD.BookNo <> NEW.BookNo
        BEGIN
            UPDATE tblBarrowed SET BookNo = NEW.BookNo WHERE BookNo = OLD.BookNo;
        END)",

    R"(CREATE VIEW qryUsersLog AS
        SELECT u.Sort, u.LibrarianID, l.Name, l.UserName, u.[Log-in], u.[Log-out],
               CAST(strftime('%m', u.[Log-in]) AS INTEGER) AS Month,
               CAST(strftime('%Y', u.[Log-in]) AS INTEGER) AS Year
        FROM tblUsersLog u LEFT JOIN tblLibrarian l ON l.LibrarianID = u.LibrarianID)",
};

// What both engines run as written, after their own tables: the indexes and the saved queries.
const char* const shared1[] = {
    "CREATE INDEX idxBooksTitle ON tblBooks (BookTitle)",
    "CREATE INDEX idxBooksCategory ON tblBooks (Category)",
    "CREATE INDEX idxStudentName ON tblStudent (StudentName)",
    "CREATE INDEX idxStudentCourse ON tblStudent (Course)",
    "CREATE INDEX idxStudentLevel ON tblStudent (Level)",
    "CREATE INDEX idxBarrowedBook ON tblBarrowed (BookNo)",
    "CREATE INDEX idxBarrowedStudent ON tblBarrowed (StudentID)",
    "CREATE INDEX idxBarrowedDue ON tblBarrowed (Returned, DateDue)",
    "CREATE INDEX idxUsersLogLogin ON tblUsersLog ([Log-in])",

    R"(CREATE VIEW qryBook AS
        SELECT b.BookNo, b.ISBN, b.Author, b.BookTitle, c.CategoryName AS Category,
               b.YearPublished, b.Price, b.Qty, b.Barrowed, b.Qty - b.Barrowed AS Available,
               b.DateArrived, b.Category AS BookCat
        FROM tblBooks b LEFT JOIN tblCategory c ON c.[Index] = b.Category)",
    R"(CREATE VIEW qryStudent AS
        SELECT s.StudentID, s.StudentName, co.CourseName, lv.LevelName,
               s.Course, s.Level, co.CourseDescription
        FROM tblStudent s
        LEFT JOIN tblCourse co ON co.[Index] = s.Course
        LEFT JOIN tblLevel lv ON lv.[Index] = s.Level)",
    R"(CREATE VIEW qryBarrowed AS
        SELECT br.Sort, br.BookNo, b.BookTitle, br.StudentID, s.StudentName,
               br.DateBarrowed, br.DateDue, b.Author, co.CourseName, lv.LevelName
        FROM tblBarrowed br
        LEFT JOIN tblBooks b ON b.BookNo = br.BookNo
        LEFT JOIN tblStudent s ON s.StudentID = br.StudentID
        LEFT JOIN tblCourse co ON co.[Index] = s.Course
        LEFT JOIN tblLevel lv ON lv.[Index] = s.Level
        WHERE br.Returned = 0)",
    R"(CREATE VIEW qryReturned AS
        SELECT br.Sort, br.BookNo, b.BookTitle, br.StudentID, s.StudentName,
               br.DateBarrowed, br.DateDue, br.DateRetured, br.DelayedDays, br.Fines,
               br.Notes, b.Author, co.CourseName, lv.LevelName
        FROM tblBarrowed br
        LEFT JOIN tblBooks b ON b.BookNo = br.BookNo
        LEFT JOIN tblStudent s ON s.StudentID = br.StudentID
        LEFT JOIN tblCourse co ON co.[Index] = s.Course
        LEFT JOIN tblLevel lv ON lv.[Index] = s.Level
        WHERE br.Returned <> 0)",
    // One row per returned loan, so the report can pick loans by their return date.
    R"(CREATE VIEW qryStudentWithFines AS
        SELECT br.Sort, br.StudentID, s.StudentName, co.CourseName, lv.LevelName,
               br.BookNo, b.BookTitle, br.DateBarrowed, br.DateDue, br.DateRetured,
               br.DelayedDays, br.Fines AS TotalFines, br.Notes
        FROM tblBarrowed br
        LEFT JOIN tblStudent s ON s.StudentID = br.StudentID
        LEFT JOIN tblCourse co ON co.[Index] = s.Course
        LEFT JOIN tblLevel lv ON lv.[Index] = s.Level
        LEFT JOIN tblBooks b ON b.BookNo = br.BookNo
        WHERE br.Returned <> 0)",
    // Books without a category come first on either engine: a server sorts nulls last.
    R"(CREATE VIEW qryLibraryInventory AS
        SELECT c.CategoryName, b.BookNo, b.BookTitle, b.Author, b.ISBN, b.YearPublished,
               b.Qty, b.Barrowed, b.Qty - b.Barrowed AS Available, b.Price,
               b.Qty * b.Price AS TotalValue
        FROM tblBooks b LEFT JOIN tblCategory c ON c.[Index] = b.Category
        ORDER BY c.CategoryName IS NOT NULL, c.CategoryName, b.BookTitle)",
    R"(CREATE VIEW qryAdminCount AS
        SELECT LibrarianID, Name FROM tblLibrarian WHERE Admin <> 0)",
};

// The book and student lists read in title and name order. With only the title in an index,
// each row came from wherever its page lay, one scattered read per row on a large catalogue;
// an index holding every column the lists show serves them in order from the index alone.
// It also answers every lookup by title or name, so the single-column indexes go.
const char* const version2[] = {
    "CREATE INDEX idxBooksList ON tblBooks (BookTitle, BookNo, ISBN, Author, Category, "
    "YearPublished, Price, Qty, Barrowed, DateArrived)",
    "DROP INDEX idxBooksTitle",
    "CREATE INDEX idxStudentList ON tblStudent (StudentName, StudentID, Course, Level)",
    "DROP INDEX idxStudentName",
    // The loans still out, newest first, without passing every returned one.
    "CREATE INDEX idxBarrowedOpen ON tblBarrowed (Returned, Sort)",
};

// Marks the file as this program's, so a restore can tell a library from any other database.
// A server database is known by its schema table instead.
const char* const version3[] = {
    "PRAGMA application_id = 1330861139",
};
static_assert(ApplicationId == 1330861139);

// The lending rules of the desk, in the setup row: the loan period, fines for days late and
// the limits on borrowing. A cap or a limit left empty (null) is none.
const char* const version4[] = {
    "ALTER TABLE tblLibrarySetup ADD COLUMN LoanDays INTEGER NOT NULL DEFAULT 7",
    "ALTER TABLE tblLibrarySetup ADD COLUMN FinePerDay CURRENCY NOT NULL DEFAULT 0",
    "ALTER TABLE tblLibrarySetup ADD COLUMN GraceDays INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE tblLibrarySetup ADD COLUMN FineCap CURRENCY",
    "ALTER TABLE tblLibrarySetup ADD COLUMN MaxLoans INTEGER",
    "ALTER TABLE tblLibrarySetup ADD COLUMN OverdueBlocks BOOLEAN NOT NULL DEFAULT 0",
};

// A stocktake: one count of the shelves, kept in the library so several desks scan into it and
// it outlives a crash. Its books are every book at its start, each with its Qty then and
// whether it is counted (InScope); a book not among them was added later. QtyBefore and
// QtyAfter keep what recording the missing copies at the close changed. A scan is one row,
// so desks scanning at once never lose or double a count.
const char* const version5[] = {
    R"(CREATE TABLE tblStocktake (
        StocktakeID INTEGER PRIMARY KEY AUTOINCREMENT,
        Name VARCHAR(255) COLLATE NOCASE NOT NULL,
        State VARCHAR(10) NOT NULL DEFAULT 'open',
        Started DATETIME NOT NULL,
        StartedBy VARCHAR(50) COLLATE NOCASE,
        Closed DATETIME,
        AllBooks BOOLEAN NOT NULL DEFAULT 1,
        RecordedMissing BOOLEAN NOT NULL DEFAULT 0))",
    R"(CREATE TABLE tblStocktakeCategory (
        StocktakeID INTEGER NOT NULL REFERENCES tblStocktake (StocktakeID) ON DELETE CASCADE,
        Category INTEGER NOT NULL,
        PRIMARY KEY (StocktakeID, Category)))",
    R"(CREATE TABLE tblStocktakeBook (
        StocktakeID INTEGER NOT NULL REFERENCES tblStocktake (StocktakeID) ON DELETE CASCADE,
        BookNo VARCHAR(50) COLLATE NOCASE NOT NULL,
        Qty INTEGER NOT NULL,
        InScope BOOLEAN NOT NULL,
        QtyBefore INTEGER,
        QtyAfter INTEGER,
        PRIMARY KEY (StocktakeID, BookNo)))",
    R"(CREATE TABLE tblStocktakeScan (
        ScanID INTEGER PRIMARY KEY AUTOINCREMENT,
        StocktakeID INTEGER NOT NULL REFERENCES tblStocktake (StocktakeID) ON DELETE CASCADE,
        Code VARCHAR(50) COLLATE NOCASE NOT NULL,
        Desk VARCHAR(100) NOT NULL,
        Scanned DATETIME NOT NULL))",
};

// Only one stocktake is open at a time, whichever desk starts it. A scan counts its code and
// finds its desk's last scan through an index, however many books the library holds. The
// result reads a stocktake's books in book-number order from an index alone.
const char* const shared5[] = {
    "CREATE UNIQUE INDEX idxStocktakeOneOpen ON tblStocktake (State) WHERE State = 'open'",
    "CREATE INDEX idxStocktakeBookCount ON tblStocktakeBook (StocktakeID, BookNo, Qty, InScope)",
    "CREATE INDEX idxStocktakeScanCode ON tblStocktakeScan (StocktakeID, Code)",
    "CREATE INDEX idxStocktakeScanDesk ON tblStocktakeScan (StocktakeID, Desk, ScanID)",
};

// A book's new number takes its stocktake rows along, as it takes its loans: its frozen Qty and
// its scans stay its own. A stocktake that already holds the new number (a book of that number
// deleted since its start) keeps both rows apart.
const char* const version6[] = {
    "DROP TRIGGER trgBookNoFollows",
    R"(CREATE TRIGGER trgBookNoFollows AFTER UPDATE OF BookNo ON tblBooks
        WHEN OLD.BookNo <> NEW.BookNo
        BEGIN
            UPDATE tblBarrowed SET BookNo = NEW.BookNo WHERE BookNo = OLD.BookNo;
            UPDATE tblStocktakeBook SET BookNo = NEW.BookNo
                WHERE BookNo = OLD.BookNo
                  AND NOT EXISTS (SELECT 1 FROM tblStocktakeBook t
                                  WHERE t.StocktakeID = tblStocktakeBook.StocktakeID
                                    AND t.BookNo = NEW.BookNo);
            UPDATE tblStocktakeScan SET Code = NEW.BookNo WHERE Code = OLD.BookNo;
        END)",
};

// Reservations: a borrower waits for a book whose copies are all out. A copy that comes back
// is held for the first reader (tblBooks.Held, kept by the lending rules as Barrowed is) until
// ReadyUntil. A reservation follows its book's and its borrower's changed keys and goes with
// them; the lending rules refuse to delete either while one waits or is ready. The setup row
// gains how many a borrower may have and how long a copy is kept.
const char* const version7[] = {
    R"(CREATE TABLE tblReservation (
        ReservationID INTEGER PRIMARY KEY AUTOINCREMENT,
        BookNo VARCHAR(50) COLLATE NOCASE NOT NULL
            REFERENCES tblBooks (BookNo) ON UPDATE CASCADE ON DELETE CASCADE,
        StudentID VARCHAR(50) COLLATE NOCASE NOT NULL
            REFERENCES tblStudent (StudentID) ON UPDATE CASCADE ON DELETE CASCADE,
        Reserved DATETIME NOT NULL,
        State VARCHAR(10) NOT NULL DEFAULT 'waiting',
        ReadyUntil DATE,
        Ended DATETIME))",
};

// A borrower reserves a book once at a time; a book's queue and a borrower's reservations are
// read through an index. The book list shows the held copies after the available ones, and
// its index holds the new column, so the list is still read from the index alone.
const char* const shared7[] = {
    "ALTER TABLE tblLibrarySetup ADD COLUMN MaxReservations INTEGER NOT NULL DEFAULT 3",
    "ALTER TABLE tblLibrarySetup ADD COLUMN HoldDays INTEGER NOT NULL DEFAULT 5",
    "ALTER TABLE tblBooks ADD COLUMN Held INTEGER NOT NULL DEFAULT 0",
    "CREATE UNIQUE INDEX idxReservationLive ON tblReservation (BookNo, StudentID) "
    "WHERE State IN ('waiting', 'ready')",
    "CREATE INDEX idxReservationQueue ON tblReservation (BookNo, State, ReservationID)",
    "CREATE INDEX idxReservationStudent ON tblReservation (StudentID, State)",
    "DROP INDEX idxBooksList",
    "CREATE INDEX idxBooksList ON tblBooks (BookTitle, BookNo, ISBN, Author, Category, "
    "YearPublished, Price, Qty, Barrowed, Held, DateArrived)",
    "DROP VIEW qryBook",
    R"(CREATE VIEW qryBook AS
        SELECT b.BookNo, b.ISBN, b.Author, b.BookTitle, c.CategoryName AS Category,
               b.YearPublished, b.Price, b.Qty, b.Barrowed, b.Qty - b.Barrowed AS Available,
               b.Held, b.DateArrived, b.Category AS BookCat
        FROM tblBooks b LEFT JOIN tblCategory c ON c.[Index] = b.Category)",
};

// A borrower's loans out (the desk's card) and a book's (a return) are found by the borrower or
// the book and the loan's state together: with only the borrower or the book in an index, the
// engine walked every loan out instead.
const char* const shared8[] = {
    "CREATE INDEX idxBarrowedStudentOpen ON tblBarrowed (StudentID, Returned, Sort)",
    "CREATE INDEX idxBarrowedBookOpen ON tblBarrowed (BookNo, Returned, Sort)",
    "DROP INDEX idxBarrowedStudent",
    "DROP INDEX idxBarrowedBook",
};

// steps[N - 1] takes a file from version N - 1 to N: its own statements, then those both
// engines share. A schema change is one more entry here (and in ServerSchema).
struct Step {
    std::span<const char* const> file;
    std::span<const char* const> shared;
};
const Step steps[] = {{version1, shared1}, {{}, version2}, {version3, {}},      {version4, {}},
                      {version5, shared5}, {version6, {}}, {version7, shared7}, {{}, shared8}};
static_assert(std::size(steps) == Version);

bool onServer(Connection& connection)
{
    return connection.kind() == Connection::Kind::Server;
}

// A server keeps its version in a table of its own; a file in its header.
const QString serverVersionTable = QStringLiteral("shelvane_schema");

// How many engine instructions pass between two progress calls: often enough to keep a
// window painting, rare enough to cost nothing next to the work.
constexpr int instructionsPerCall = 10000;

// The server-wide lock a schema step holds; any number no other program of the database uses.
constexpr qint64 UpgradeLock = 0x5348454c56414e45; // "SHELVANE"

void run(Connection& connection, int version)
{
    for (const char* sql :
         onServer(connection) ? ServerSchema::step(version) : steps[version - 1].file)
        connection.execute(QString::fromUtf8(sql));
    for (const char* sql : steps[version - 1].shared)
        connection.execute(QString::fromUtf8(sql));
}

void setVersion(Connection& connection, int version)
{
    if (!onServer(connection)) {
        connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
        return;
    }
    connection.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + serverVersionTable +
                       QStringLiteral(" (version integer NOT NULL)"));
    connection.execute(QStringLiteral("DELETE FROM ") + serverVersionTable);
    connection.execute(QStringLiteral("INSERT INTO ") + serverVersionTable +
                           QStringLiteral(" (version) VALUES (?)"),
                       {version});
}

bool markedAsOurs(Connection& connection, int version)
{
    if (onServer(connection))
        return true;
    const int mark = connection.scalar(QStringLiteral("PRAGMA application_id")).toInt();
    constexpr int FirstMarked = 3;
    return mark == ApplicationId || (mark == 0 && version < FirstMarked);
}

} // namespace

int readableVersion(Connection& connection)
{
    const int version = storedVersion(connection);
    // Every library file records its version, so one without is some other database (or an
    // empty file) and gets no tables. Files from version 3 on carry this program's mark too;
    // an older one has none, and another program's mark is never ours.
    if (version < 1 || !markedAsOurs(connection, version))
        throw DbError(DbError::Kind::Database, SQLITE_NOTADB,
                      onServer(connection)
                          ? QCoreApplication::translate(
                                "Schema", "The server database %1 holds no library of Ostrel "
                                          "Shelvane. Make one there with ostrel-shelvane-newdb "
                                          "--database and the same URL.")
                                .arg(connection.path())
                          : QCoreApplication::translate(
                                "Schema", "%1 is not a library file of Ostrel Shelvane. Open the "
                                          "library's own file, or make a new one with "
                                          "ostrel-shelvane-newdb.")
                                .arg(connection.path()));
    if (version > Version)
        throw DbError(DbError::Kind::Database, SQLITE_CANTOPEN,
                      QCoreApplication::translate(
                          "Schema", "This library file was saved by a newer version of Ostrel "
                                    "Shelvane (file version %1; this program reads up to "
                                    "version %2). Install the newer program to open it.")
                          .arg(version)
                          .arg(Version));
    return version;
}

namespace {

// A server database folds the case of keys as a file does, ASCII letters only, when its
// character type is C: the case-blind text type folds by the database's character type.
void requireAsciiFolding(Connection& connection)
{
    const QString ctype =
        connection
            .scalar(QStringLiteral(
                "SELECT datctype FROM pg_database WHERE datname = current_database()"))
            .toString();
    if (ctype == QLatin1String("C") || ctype == QLatin1String("POSIX"))
        return;
    throw DbError(DbError::Kind::Database, SQLITE_CANTOPEN,
                  QCoreApplication::translate(
                      "Schema", "The server database uses the character type %1, which folds "
                                "more letters than a library file does. Make the database "
                                "with the character type C, for example: createdb "
                                "--locale=C --encoding=UTF8 --template=template0 NAME")
                      .arg(ctype));
}

// Calls back while the engine works, for as long as it lives.
class ProgressHandler {
public:
    ProgressHandler(Connection& connection, std::function<void()> tick)
        : m_db(connection.handle())
        , m_tick(std::move(tick))
    {
        if (m_db) // the file's engine only; a server's step is reported when it starts
            sqlite3_progress_handler(m_db, instructionsPerCall, &call, this);
    }
    ~ProgressHandler()
    {
        if (m_db)
            sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    }
    ProgressHandler(const ProgressHandler&) = delete;
    ProgressHandler& operator=(const ProgressHandler&) = delete;

private:
    static int call(void* self)
    {
        static_cast<ProgressHandler*>(self)->m_tick();
        return 0; // go on
    }

    sqlite3* m_db;
    std::function<void()> m_tick;
};

} // namespace

std::span<const char* const> sharedStep(int version)
{
    return steps[version - 1].shared;
}

int storedVersion(Connection& connection)
{
    if (!onServer(connection))
        return connection.scalar(QStringLiteral("PRAGMA user_version")).toInt();
    if (!connection
             .scalar(QStringLiteral("SELECT to_regclass(?) IS NOT NULL"), {serverVersionTable})
             .toBool())
        return 0;
    return connection.scalar(QStringLiteral("SELECT max(version) FROM ") + serverVersionTable)
        .toInt();
}

void create(Connection& connection)
{
    createAt(connection, Version);
}

void createAt(Connection& connection, int version)
{
    Q_ASSERT(version >= 1 && version <= Version);
    if (onServer(connection))
        requireAsciiFolding(connection);
    Transaction transaction(connection);
    for (int step = 1; step <= version; ++step)
        run(connection, step);
    setVersion(connection, version);
    transaction.commit();
}

void upgrade(Connection& connection, const Progress& progress)
{
    const int from = readableVersion(connection);
    const int steps = Version - from;
    const Progress report = progress ? progress : [](int, int) {};
    for (int version = from + 1; version <= Version; ++version) {
        Transaction transaction(connection);
        // Two desks never change a server's tables at once: the second waits here, then
        // finds the step done. (A file's write lock does the same.)
        if (onServer(connection))
            connection.execute(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {UpgradeLock});
        // Another desk may have taken the file this far while this one waited for the lock.
        if (readableVersion(connection) >= version)
            continue;
        const int step = version - from;
        report(step, steps);
        ProgressHandler handler(connection, [&] { report(step, steps); });
        run(connection, version);
        setVersion(connection, version);
        transaction.commit();
    }
}

} // namespace Schema
