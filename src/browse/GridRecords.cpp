/*
 * Opens, reloads and streams the record set under a grid over db_connection. Each DbError is
 * turned into a shown message and does not reach the caller.
 */
#include "GridRecords.h"

#include "data/engine/DbError.h"
#include "data/library/Globals.h"
#include "data/recordset/RecordSet.h"
#include "ui/DataGrid.h"
#include "ui/ModProceduresWidgets.h"

namespace GridRecords {

void readInBackground(RecordSet& records, QObject* context)
{
    QObject::connect(&records, &RecordSet::readFailed, context,
                     [](const DbError& error) { ModProcedures::show_error(error); });
    records.setReadsInBackground(true);
}

void open(RecordSet& records, const QString& statement, const QVariantList& params, DataGrid* grid)
{
    try {
        records.open(db_connection, statement, params, RecordSet::Kind::Grid);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    // This runs after a failure too, so the grid is bound to the set either way.
    grid->setRecordSet(&records);
}

void reload(RecordSet& records)
{
    try {
        records.clearFilter();
        records.requery();
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

} // namespace GridRecords
