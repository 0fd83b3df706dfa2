#pragma once

#include "data/library/Reservations.h"

#include <QList>
#include <QString>

class GridScreen;

// The Return, Remove and Delete actions of the loan screens. Each first makes sure the
// listed loan is still what the list says (another screen may have returned or removed it).
namespace LoanActions {

// The actions of a list of loans that are out (its Command2 and Command6). Return opens the
// return editor on the current loan; `staleWarning` is the screen's own text. Remove takes an
// open loan back out as if it had never been made; the copy is on the shelf again.
void offerReturnAndRemove(GridScreen& screen, const QString& staleWarning);
// Deletes a returned loan for good.
void deleteReturnedLoan(GridScreen& screen);
// Tells the librarian, with a sound and a message that Enter confirms, of each copy that a
// return has put aside for a reader.
void announceHolds(const QList<Reservations::Hold>& holds);

} // namespace LoanActions
