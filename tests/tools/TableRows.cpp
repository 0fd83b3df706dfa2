/*
 * Reads a whole table through one statement, ordered by Dialect's write-order clause for the
 * connected engine, and turns each row into one line of text cells.
 */
#include "TableRows.h"

#include "data/engine/Connection.h"
#include "data/engine/Dialect.h"

QStringList tableRows(Connection& connection, const QString& table)
{
    QStringList rows;
    Statement statement(connection, QStringLiteral("SELECT * FROM ") + table +
                                        QStringLiteral(" ORDER BY ") +
                                        Dialect::writeOrder(connection));
    while (statement.step()) {
        QStringList cells;
        for (int c = 0; c < statement.columnCount(); ++c) {
            const QVariant value = statement.value(c);
            // A null gets its own marker, so it is told apart from an empty string.
            cells << (value.isNull() ? QStringLiteral("<null>") : value.toString());
        }
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}
