#pragma once

#include "ui/RecordSetModel.h"

// The grid columns shared by a list screen and the picker that shows the same list.
namespace GridColumns {

QList<GridColumn> books();
QList<GridColumn> borrowers();
QList<GridColumn> loans();

} // namespace GridColumns
