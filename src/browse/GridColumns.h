#pragma once

#include "ui/RecordSetModel.h"

// The grid columns shared by a list screen and the picker that shows the same list.
namespace GridColumns {

QList<GridColumn> books();
QList<GridColumn> borrowers();
QList<GridColumn> loans();
// Reservations, with the place in the queue and the last day a held copy is kept.
QList<GridColumn> reservations();
// Loans past their due day, with the borrower's class, the days late and the fine.
QList<GridColumn> overdueLoans();

} // namespace GridColumns
