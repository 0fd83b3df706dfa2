#pragma once

#include "data/engine/Connection.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class TestServer;

// Each row of a statement's result as one line, its cells joined by `separator`: a snapshot
// of what tables hold that reads the same on either engine.
QStringList rowsOf(Connection& connection, const QString& sql, QChar separator = QLatin1Char(':'));

// How many rows `fromWhere` names: a table or view, with a WHERE clause if it needs one.
int countRows(Connection& connection, const QString& fromWhere, const QVariantList& params = {});

// For a case about what only the encrypted file does (its bytes, its making, its query
// plans), said in `reason`.
#define SKIP_ON_SERVER(reason)                                                                     \
    if (TestDatabase::onServer())                                                                  \
    QSKIP(reason)

// A fresh database with the full schema, opened on db_connection for the life of the object:
// an encrypted file in a temporary folder, or with SHELVANE_TEST_ENGINE=server a database of
// its own on the tests' PostgreSQL cluster.
class TestDatabase {
public:
    static QString password() { return QStringLiteral("test-key"); }

    TestDatabase();
    ~TestDatabase();

    static bool onServer();

    QString path() const { return m_path; } // the file, or the server database's URL
    QString folder() const { return m_dir.path(); }
    Connection& connection();

    // Small fixture builders: each writes one row and returns its key.
    void addCategory(const QString& name);
    void addCourse(const QString& name, const QString& description = {});
    void addLevel(const QString& name);
    void addBook(const QString& bookNo, const QString& title, int category = 1, int qty = 1,
                 const QString& author = QStringLiteral("Author"), double price = 10.0);
    void addStudent(const QString& id, const QString& name, int course = 1, int level = 1);
    qint64 addLoan(const QString& bookNo, const QString& studentId, const QString& borrowed,
                   const QString& due, bool returned = false);
    void addLibrarian(const QString& id, const QString& userName, const QString& password,
                      bool admin);
    // The desk's two accounts: the administrator pexil (ADM-1, password "pexil") and the
    // librarian maria (LIB-1, password "Secret9").
    void addDeskAccounts();
    // One entry in each list a book or a student refers to: category 1 "Fiction", course 1
    // "BSIT" and level 1 "First".
    void addLists();
    // Many rows through one prepared statement, in one transaction: `values` gives the
    // statement's values for row 1 .. count.
    void addRows(const QString& insert, int count,
                 const std::function<QVariantList(int row)>& values);

    // The copies of a book out on loan, as its row counts them.
    int copiesOut(const QString& bookNo);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TestServer> m_server;
    QString m_path;
};
