#pragma once

#include <QString>

// Pieces of SQL and criterion text built by the program. Values are never pasted into SQL;
// these only quote names, and values inside criteria the record set parses itself.
namespace SqlText {

// [Name], for table, query and column names (a name holding ] is refused).
QString identifier(const QString& name);
// 'value' with any single quote doubled, for a record-set criterion.
QString quoted(const QString& value);

} // namespace SqlText
