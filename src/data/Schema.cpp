#include "Schema.h"

#include "Connection.h"

namespace Schema {

namespace {

// Text columns compare without regard to case, as librarians expect of names and keys.
// Counters are AUTOINCREMENT so a deleted number never comes back.
const char* const statements[] = {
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
    R"(CREATE VIEW qryLibraryInventory AS
        SELECT c.CategoryName, b.BookNo, b.BookTitle, b.Author, b.ISBN, b.YearPublished,
               b.Qty, b.Barrowed, b.Qty - b.Barrowed AS Available, b.Price,
               b.Qty * b.Price AS TotalValue
        FROM tblBooks b LEFT JOIN tblCategory c ON c.[Index] = b.Category
        ORDER BY c.CategoryName, b.BookTitle)",
    R"(CREATE VIEW qryAdminCount AS
        SELECT LibrarianID, Name FROM tblLibrarian WHERE Admin <> 0)",
    R"(CREATE VIEW qryUsersLog AS
        SELECT u.Sort, u.LibrarianID, l.Name, l.UserName, u.[Log-in], u.[Log-out],
               CAST(strftime('%m', u.[Log-in]) AS INTEGER) AS Month,
               CAST(strftime('%Y', u.[Log-in]) AS INTEGER) AS Year
        FROM tblUsersLog u LEFT JOIN tblLibrarian l ON l.LibrarianID = u.LibrarianID)",
};

} // namespace

// qryBook lists each book with its category name and Available = Qty - Barrowed; for example, Qty
// 5 with 2 borrowed gives 3. Loans split on Returned: qryBarrowed keeps the rows where it is 0,
// while qryReturned and qryStudentWithFines keep the rest. Every view uses LEFT JOIN, so a loan
// whose book or student row is missing still appears, with nulls in the joined columns.
// idxBarrowedDue puts Returned ahead of DateDue, so a search on both together can use it.
void create(Connection& connection)
{
    // The list is meant for an empty database: a table that already exists makes its CREATE TABLE
    // fail, and create ends before commit. The first AUTOINCREMENT table also makes SQLite create
    // its sqlite_sequence table, inside this same transaction.
    Transaction transaction(connection);
    // Run in array order, one statement per call. An index or trigger placed ahead of its table
    // would fail, because its table would not exist yet.
    for (const char* sql : statements)
        connection.execute(QString::fromUtf8(sql));
    connection.execute(QStringLiteral("PRAGMA user_version = %1").arg(Version));
    // Reached only when every statement and the version update ran without error.
    transaction.commit();
}

} // namespace Schema
