#pragma once

#include <QString>

class Connection;
class RecordSet;

// Record helpers that return nothing (the ones that touch widgets are in src/ui).
namespace ModProcedures {

// Clears the filter, requeries and moves to the row whose column equals the value; stays on
// the row it stood on before when no row does.
void requery_and_locate(RecordSet& rs, const QString& column, bool quoted, const QString& text_value,
                        qint32 number_value);

// Deletes the rows of a table whose column equals the value; throws when there is none (another
// desk deleted it since it was read), so a deletion that did nothing is never reported done.
void delete_record(Connection& connection, const QString& table, const QString& column,
                   const QString& text_value, bool numeric, qint32 number_value);

} // namespace ModProcedures
