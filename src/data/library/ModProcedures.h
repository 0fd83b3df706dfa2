#pragma once

#include <QString>

class RecordSet;

// Record helpers that return nothing (the ones that touch widgets are in src/ui).
namespace ModProcedures {

// Clears the filter, requeries and moves to the row whose column equals the value; stays on
// the row it stood on before when no row does.
void requery_and_locate(RecordSet& rs, const QString& column, bool quoted,
                        const QString& text_value, qint32 number_value);

} // namespace ModProcedures
