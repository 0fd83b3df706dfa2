#pragma once

#include "LabelSheet.h"
#include "data/library/LabelRows.h"

class QWidget;

// The label requests: each reads the rows chosen, builds the sheet, tells the librarian of
// any label left out and shows the sheet's preview modally. A choice with no rows is said so
// and shows nothing; a failure to read is reported with show_error. Both answer whether a
// preview was shown.
namespace LabelRequests {

bool bookLabels(const LabelRows::BookChoice& choice, const labels::SheetOptions& options,
                QWidget* parent);
bool libraryCards(const LabelRows::CardChoice& choice, const labels::SheetOptions& options,
                  QWidget* parent);

} // namespace LabelRequests
