#pragma once

#include <QString>
#include <QVariantList>

class DataGrid;
class QObject;
class RecordSet;

// What a list screen and a picker do alike with the record set under their grid.
namespace GridRecords {

// A long list shows its first rows at once and reads the rest in the background; a failure
// there is reported while `context` lives. Before the set is opened.
void readInBackground(RecordSet& records, QObject* context);
// Opens the statement in the grid's keyset form and hands the rows to the grid; a failure is
// reported and leaves the grid empty.
void open(RecordSet& records, const QString& statement, const QVariantList& params, DataGrid* grid);
// Reads the rows anew, without the filter; a failure is reported.
void reload(RecordSet& records);

} // namespace GridRecords
