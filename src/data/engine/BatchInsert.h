#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class Connection;
class Statement;

// Rows going into one table through the connection's own statements: on a server many rows
// to one INSERT, since each statement is a round trip; in a file one row to a statement. The
// statement for a full batch is prepared once and bound anew for each. Table and column names
// are the program's own, written as its statements write them.
class BatchInsert {
public:
    BatchInsert(Connection& connection, const QString& table, const QStringList& columns);
    ~BatchInsert();
    BatchInsert(const BatchInsert&) = delete;
    BatchInsert& operator=(const BatchInsert&) = delete;

    // One row, a value for each column; it is written once its batch is full.
    void add(const QVariantList& row);
    // Writes the rows still held. Rows added after the last finish() are not written.
    void finish();
    qint64 written() const { return m_written; }

private:
    QString sql(int rows) const;

    Connection& m_connection;
    QString m_table;
    QStringList m_columns;
    int m_rowsPerStatement;
    QVariantList m_held;
    std::unique_ptr<Statement> m_full;
    qint64 m_written = 0;
};
