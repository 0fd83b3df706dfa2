#pragma once

#include <QString>

class Connection;

// What the data layer's statements write differently for the encrypted file and for a
// PostgreSQL server. The rest is common ground: values are bound to `?` and names are
// bracketed (the server engine rewrites both into its own form), and text compares without
// the case of ASCII letters through the columns' own collation, not in statements.
namespace Dialect {

// A table or column name as the engine quotes it: [City/Town]. Names are the program's own.
QString name(const QString& name);
// The day part of a date or date-time expression, for comparisons by day.
QString dayOf(const QString& expression);
// The whole days from the date `expression` to the day bound at the one `?` it adds.
QString daysUntilBound(const Connection& connection, const QString& expression);
// The larger and the smaller of two numeric expressions.
QString larger(const Connection& connection, const QString& a, const QString& b);
QString smaller(const Connection& connection, const QString& a, const QString& b);
// A column that orders a table's rows as they were written, for the tables whose first row
// is the one that counts (the library's setup row, the first of two equal user names).
QString writeOrder(const Connection& connection);
// The key of the row the connection's last INSERT wrote.
qint64 lastInsertedKey(Connection& connection);

} // namespace Dialect
