/*
 * Builds a fresh library database for each test. When SHELVANE_TEST_ENGINE is "server" it lives on
 * a test server; otherwise it is a file in a temporary folder. Either way it gets the schema and
 * one library setup row. The add methods insert rows with bound parameters, and addLoan also keeps
 * the book's Barrowed count in step, which copiesOut reads back. rowsOf and countRows read any
 * connection.
 */
#include "TestDatabase.h"

#include "data/library/Globals.h"
#include "data/library/PasswordHash.h"
#include "data/schema/Schema.h"

#include "TestServer.h"

bool TestDatabase::onServer()
{
    return qgetenv("SHELVANE_TEST_ENGINE") == "server";
}

TestDatabase::TestDatabase()
{
    // On a server, m_path holds the server's URL and the password comes from the server. Otherwise
    // MasterFile.mdb is created under m_dir with password().
    if (onServer()) {
        m_server = std::make_unique<TestServer>();
        m_path = m_server->url();
        db_connection.openServer(m_path, m_server->password());
    } else {
        m_path = m_dir.filePath(QStringLiteral("MasterFile.mdb"));
        db_connection.create(m_path, password());
    }
    // The schema must exist before the setup row can go into tblLibrarySetup.
    Schema::create(db_connection);
    db_connection.execute(
        QStringLiteral(
            "INSERT INTO tblLibrarySetup (InstitutionName, InstitutionAddress) VALUES (?, ?)"),
        {QStringLiteral("Test School"), QStringLiteral("1 Test Road")});
}

TestDatabase::~TestDatabase()
{
    db_connection.close();
}

Connection& TestDatabase::connection()
{
    return db_connection;
}

// One administrator (ADM-1, pexil) and one librarian without admin rights (LIB-1, maria).
void TestDatabase::addDeskAccounts()
{
    addLibrarian(QStringLiteral("ADM-1"), QStringLiteral("pexil"), QStringLiteral("pexil"), true);
    addLibrarian(QStringLiteral("LIB-1"), QStringLiteral("maria"), QStringLiteral("Secret9"),
                 false);
}

void TestDatabase::addLists()
{
    addCategory(QStringLiteral("Fiction"));
    addCourse(QStringLiteral("BSIT"));
    addLevel(QStringLiteral("First"));
}

void TestDatabase::addCategory(const QString& name)
{
    db_connection.execute(QStringLiteral("INSERT INTO tblCategory (CategoryName) VALUES (?)"),
                          {name});
}

void TestDatabase::addCourse(const QString& name, const QString& description)
{
    // A null description is bound as a null QVariant, so the column holds NULL. An empty but
    // non-null string is stored as empty text.
    db_connection.execute(
        QStringLiteral("INSERT INTO tblCourse (CourseName, CourseDescription) VALUES (?, ?)"),
        {name, description.isNull() ? QVariant() : QVariant(description)});
}

void TestDatabase::addLevel(const QString& name)
{
    db_connection.execute(QStringLiteral("INSERT INTO tblLevel (LevelName) VALUES (?)"), {name});
}

void TestDatabase::addBook(const QString& bookNo, const QString& title, int category, int qty,
                           const QString& author, double price)
{
    // ISBN, year published and arrival date are fixed, so test books differ only in number, title,
    // category, author, price and quantity.
    db_connection.execute(
        QStringLiteral(
            "INSERT INTO tblBooks (BookNo, ISBN, Author, BookTitle, Category, "
            "YearPublished, DateArrived, Price, Qty) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {bookNo, QStringLiteral("978-0-00-000000-0"), author, title, category,
         QStringLiteral("2001"), QStringLiteral("2020-01-15"), price, qty});
}

void TestDatabase::addStudent(const QString& id, const QString& name, int course, int level)
{
    db_connection.execute(
        QStringLiteral("INSERT INTO tblStudent (StudentID, StudentName, Course, Level) "
                       "VALUES (?, ?, ?, ?)"),
        {id, name, course, level});
}

qint64 TestDatabase::addLoan(const QString& bookNo, const QString& studentId,
                             const QString& borrowed, const QString& due, bool returned)
{
    db_connection.execute(
        QStringLiteral("INSERT INTO tblBarrowed (BookNo, StudentID, DateBarrowed, DateDue, "
                       "Returned) VALUES (?, ?, ?, ?, ?)"),
        {bookNo, studentId, borrowed, due, returned});
    // The new loan's row id is returned to the caller as its key.
    const qint64 sort = db_connection.lastInsertRowId();
    // Only a loan still out counts against its book. An open loan of B-3 raises its Barrowed by
    // one; a returned loan leaves it unchanged.
    if (!returned)
        db_connection.execute(
            QStringLiteral("UPDATE tblBooks SET Barrowed = Barrowed + 1 WHERE BookNo = ?"),
            {bookNo});
    return sort;
}

void TestDatabase::addLibrarian(const QString& id, const QString& userName, const QString& password,
                                bool admin)
{
    // The password is stored as PasswordHash::hash of it, the name is "Librarian " plus the id,
    // and ZipCode is always 1000.
    db_connection.execute(
        QStringLiteral("INSERT INTO tblLibrarian (LibrarianID, Name, UserName, Password, Admin, "
                       "ZipCode) VALUES (?, ?, ?, ?, ?, ?)"),
        {id, QString(QStringLiteral("Librarian ") + id), userName, PasswordHash::hash(password),
         admin, 1000});
}

void TestDatabase::addRows(const QString& insert, int count,
                           const std::function<QVariantList(int row)>& values)
{
    // Rows are numbered from 1 to count. The first row's values are bound when the statement is
    // prepared, and each later row rebinds and steps that same statement. All rows commit in one
    // transaction.
    Transaction transaction(connection());
    Statement statement(connection(), insert, values(1));
    statement.step();
    for (int row = 2; row <= count; ++row) {
        statement.rebind(values(row));
        statement.step();
    }
    transaction.commit();
}

int TestDatabase::copiesOut(const QString& bookNo)
{
    return db_connection
        .scalar(QStringLiteral("SELECT Barrowed FROM tblBooks WHERE BookNo = ?"), {bookNo})
        .toInt();
}

// Each result row becomes one line of its cells' text joined by separator. For example, B-1 and
// Alpha with ',' give "B-1,Alpha".
QStringList rowsOf(Connection& connection, const QString& sql, QChar separator)
{
    QStringList lines;
    Statement statement(connection, sql);
    while (statement.step()) {
        QStringList cells;
        for (int c = 0; c < statement.columnCount(); ++c)
            cells << statement.value(c).toString();
        lines << cells.join(separator);
    }
    return lines;
}

// fromWhere follows "SELECT count(*) FROM ", so it names the table plus any WHERE clause, and
// params fill its placeholders.
int countRows(Connection& connection, const QString& fromWhere, const QVariantList& params)
{
    return connection.scalar(QStringLiteral("SELECT count(*) FROM ") + fromWhere, params).toInt();
}
