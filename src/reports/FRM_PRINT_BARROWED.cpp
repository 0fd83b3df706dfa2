/*
 * Requests the loans report for the two chosen days, by return day when USE_FOR_RETURN is set.
 */
#include "FRM_PRINT_BARROWED.h"

#include "ReportRequests.h"

#include <QDateEdit>

FRM_PRINT_BARROWED::FRM_PRINT_BARROWED(QWidget* parent)
    : DateRangeDialog(parent)
{
    setObjectName(QStringLiteral("FRM_PRINT_BARROWED"));
}

void FRM_PRINT_BARROWED::Command1_Click()
{
    ReportRequests::loans(DTPicker1->date(), DTPicker2->date(), USE_FOR_RETURN);
}
