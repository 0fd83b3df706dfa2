#include "data/engine/BatchInsert.h"

#include "data/engine/Connection.h"

#include <algorithm>

namespace {

// A server runs each statement as a round trip, so many rows share one, within a size at
// which the trip no longer counts (its limit is 65,535 values). The file's engine keeps a
// statement journal for a statement of many rows, each page it touches encrypted once more:
// there one row to a statement is fastest.
int rowsPerStatement(const Connection& connection, qsizetype columns)
{
    constexpr int ServerValues = 10000;
    if (connection.kind() == Connection::Kind::File)
        return 1;
    return std::max(1, ServerValues / int(columns));
}

} // namespace

BatchInsert::BatchInsert(Connection& connection, const QString& table, const QStringList& columns)
    : m_connection(connection)
    , m_table(table)
    , m_columns(columns)
    , m_rowsPerStatement(rowsPerStatement(connection, columns.size()))
{
    m_held.reserve(qsizetype(m_rowsPerStatement) * columns.size());
}

BatchInsert::~BatchInsert() = default;

QString BatchInsert::sql(int rows) const
{
    const QString marks = QStringLiteral("(?") +
                          QStringLiteral(", ?").repeated(m_columns.size() - 1) + QLatin1Char(')');
    QStringList values(rows, marks);
    return QStringLiteral("INSERT INTO ") + m_table + QStringLiteral(" (") +
           m_columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ") +
           values.join(QStringLiteral(", "));
}

void BatchInsert::add(const QVariantList& row)
{
    Q_ASSERT(row.size() == m_columns.size());
    m_held += row;
    if (m_held.size() < qsizetype(m_rowsPerStatement) * m_columns.size())
        return;
    if (m_full)
        m_full->rebind(m_held);
    else
        m_full = std::make_unique<Statement>(m_connection, sql(m_rowsPerStatement), m_held);
    m_full->step();
    m_written += m_rowsPerStatement;
    m_held.clear();
}

void BatchInsert::finish()
{
    if (m_held.isEmpty())
        return;
    const int rows = int(m_held.size() / m_columns.size());
    Statement(m_connection, sql(rows), m_held).step();
    m_written += rows;
    m_held.clear();
}
