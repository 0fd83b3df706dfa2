/*
 * Small helpers over the global db_connection, quoting table and column names through SqlText.
 */
#include "ModFunctions.h"

#include "Globals.h"
#include "RecordSet.h"
#include "SqlText.h"

namespace ModFunctions {

qint32 count_table_records(const QString& table_or_query)
{
    // Counts by loading every row through a Lookup RecordSet.
    const RecordSet rs(db_connection,
                       QStringLiteral("SELECT * FROM ") + SqlText::identifier(table_or_query), {},
                       RecordSet::Kind::Lookup);
    return rs.recordCount();
}

bool record_exists(const QString& table_or_query, const QString& column, const QString& value,
                   bool numeric)
{
    QVariant bound = value;
    if (numeric) {
        bool ok = false;
        // Text such as " 42 " binds as 42; "12a" throws a type mismatch naming the column and
        // value.
        const qlonglong number = value.trimmed().toLongLong(&ok);
        if (!ok)
            throw DbError::typeMismatch(column + QStringLiteral(" = ") + value);
        bound = number;
    }
    const QVariant found = db_connection.scalar(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + SqlText::identifier(table_or_query) +
            QStringLiteral(" WHERE ") + SqlText::identifier(column) + QStringLiteral(" = ?)"),
        {bound});
    // EXISTS gives 1 or 0.
    return found.toInt() != 0;
}

bool requery_and_find(RecordSet& rs, const QString& column, const QString& value)
{
    rs.requery();
    // Searches the reloaded rows; true when a row with the value was found.
    rs.find(column + QStringLiteral(" = ") + SqlText::quoted(value));
    return !rs.eof();
}

// For example "a.b.c" gives 2.
int count_dots(const QString& text) { return int(text.count(QLatin1Char('.'))); }

} // namespace ModFunctions
