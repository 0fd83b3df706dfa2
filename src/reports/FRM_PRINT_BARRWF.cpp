/*
 * Passes the two picked days to the fines report request when Command1 is clicked.
 */
#include "FRM_PRINT_BARRWF.h"

#include "ReportRequests.h"

#include <QDateEdit>

FRM_PRINT_BARRWF::FRM_PRINT_BARRWF(QWidget* parent)
    : DateRangeDialog(parent)
{
    setObjectName(QStringLiteral("FRM_PRINT_BARRWF"));
}

void FRM_PRINT_BARRWF::Command1_Click()
{
    ReportRequests::fines(DTPicker1->date(), DTPicker2->date());
}
