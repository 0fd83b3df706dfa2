/*
 * Two record helpers. One requeries a record set and moves to the row that matches a value,
 * falling back to the position it held before. The other deletes the matching rows through a bound
 * parameter and throws when nothing was deleted.
 */
#include "ModProcedures.h"

#include "Connection.h"
#include "DbError.h"
#include "RecordSet.h"
#include "SqlText.h"

namespace ModProcedures {

void requery_and_locate(RecordSet& rs, const QString& column, bool quoted, const QString& text_value,
                        qint32 number_value)
{
    // Read before clearFilter and requery move the cursor, so the old position can still be
    // restored later.
    const int remembered = rs.absolutePosition();
    rs.clearFilter();
    rs.requery();
    const QString criterion = column + (quoted ? QStringLiteral(" = ") + SqlText::quoted(text_value)
                                               : QStringLiteral(" = ") + QString::number(number_value));
    // A long list is read in the background; the row is looked for once every row is in.
    rs.afterLoad(&rs, [&rs, criterion, remembered] {
        rs.moveFirst();
        rs.find(criterion);
        // eof after find means no row matched. The remembered position is used only if it still
        // lies in 1..recordCount: a remembered 7 in a list that is now 5 rows long is dropped, and
        // the set stays at its end.
        if (rs.eof() && remembered >= 1 && remembered <= rs.recordCount())
            rs.setAbsolutePosition(remembered);
    });
}

void delete_record(Connection& connection, const QString& table, const QString& column,
                   const QString& text_value, bool numeric, qint32 number_value)
{
    // The count that execute returns is compared with zero, so a value that matches no row is
    // thrown as rowGone.
    if (connection.execute(QStringLiteral("DELETE FROM ") + SqlText::identifier(table) +
                               QStringLiteral(" WHERE ") + SqlText::identifier(column) +
                               QStringLiteral(" = ?"),
                           {numeric ? QVariant(number_value) : QVariant(text_value)}) == 0)
        throw DbError::rowGone();
}

} // namespace ModProcedures
