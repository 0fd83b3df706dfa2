#pragma once

#include <QString>

class RecordSet;

// Record helpers that return a value (the ones that show messages are in src/ui).
namespace ModFunctions {

qint32 count_table_records(const QString& table_or_query);
bool record_exists(const QString& table_or_query, const QString& column, const QString& value,
                   bool numeric);
// Requeries (landing on the first row) and finds the row whose column equals the value.
bool requery_and_find(RecordSet& rs, const QString& column, const QString& value);
int count_dots(const QString& text);

} // namespace ModFunctions
