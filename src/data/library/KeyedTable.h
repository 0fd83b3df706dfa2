#pragma once

#include "data/recordset/RecordSet.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <type_traits>

class Connection;

// A table whose rows the desk names by one key column: a book by its BookNo, a borrower by
// StudentID, an account by LibrarianID, a loan by Sort, a list entry by its Index. Each is read
// and removed one row at a time in the same way.
class KeyedTable {
public:
    // `keyColumn` as the engine spells it.
    KeyedTable(QString table, QString keyColumn);

    bool exists(Connection& connection, const QVariant& key) const;

    // The row keyed `key`, made into a record by `read`; nothing when there is none.
    template <typename Read>
    auto load(Connection& connection, const QVariant& key, Read read) const
        -> std::optional<std::invoke_result_t<Read, const RecordSet&>>
    {
        const RecordSet row(connection, QStringLiteral("SELECT * FROM ") + m_table + whereKey(),
                            {key});
        if (row.eof())
            return std::nullopt;
        return read(row);
    }

    // Deletes the row keyed `key` in a transaction of its own. `keeps` is asked inside it, so
    // that no other desk can change its answer before the delete: when it holds, nothing is
    // changed and the answer is false. A row that is gone already throws DbError.
    bool remove(Connection& connection, const QVariant& key,
                const std::function<bool()>& keeps) const;

private:
    QString whereKey() const;

    QString m_table;
    QString m_keyColumn;
};
