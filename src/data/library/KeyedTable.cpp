/*
 * Builds each table's SQL for reading, testing and deleting one row by its key. The table and key
 * column names are pasted into the text, while the key value is always bound.
 */
#include "data/library/KeyedTable.h"

#include "data/engine/Connection.h"
#include "data/library/Rows.h"

KeyedTable::KeyedTable(QString table, QString keyColumn)
    : m_table(std::move(table))
    , m_keyColumn(std::move(keyColumn))
{}

QString KeyedTable::whereKey() const
{
    return QStringLiteral(" WHERE ") + m_keyColumn + QStringLiteral(" = ?");
}

bool KeyedTable::exists(Connection& connection, const QVariant& key) const
{
    return Rows::exists(connection, m_table + whereKey(), {key});
}

bool KeyedTable::remove(Connection& connection, const QVariant& key,
                        const std::function<bool()>& keeps) const
{
    Transaction transaction(connection);
    if (keeps())
        return false;
    // Zero rows deleted means another desk removed the row first.
    if (connection.execute(QStringLiteral("DELETE FROM ") + m_table + whereKey(), {key}) == 0)
        throw DbError::rowGone();
    transaction.commit();
    return true;
}
