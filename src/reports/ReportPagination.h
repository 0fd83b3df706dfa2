#pragma once

#include "ReportDocument.h"

#include <QPageLayout>

class RecordSet;

namespace reports {

class ReportLayout;

// Measures the layout's columns from the rows and lays the rows on pages of this paper; a
// portrait paper turns to landscape when the columns need it and `mayTurn` allows it. Throws
// DbError for a field the rows do not have.
ReportDocument layOutPages(const ReportLayout& layout, const RecordSet& records,
                           const QPageLayout& paper, bool mayTurn);

} // namespace reports
