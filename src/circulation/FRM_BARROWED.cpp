#include "FRM_BARROWED.h"

namespace {

GridScreenConfig screenConfig()
{
    GridScreenConfig c;
    c.objectName = QStringLiteral("FRM_BARROWED");
    c.windowTitle = QStringLiteral("Barrowed Books");
    c.title = QStringLiteral("Barrowed Books");
    c.description = QStringLiteral("This form contains all information about the borrowed books.");
    c.icon = 16;
    c.recordSetName = QStringLiteral("RS_Barrowed");
    c.gridCaption = QStringLiteral("List of Barrowed Books");
    c.statement = QStringLiteral("SELECT * FROM qryBarrowed ORDER BY Sort DESC");
    c.columns = {
        {QStringLiteral("BookNo"), QStringLiteral("BookNo"), 1785, true},
        {QStringLiteral("BookTitle"), QStringLiteral("BookTitle"), 3000, true},
        {QStringLiteral("StudentID"), QStringLiteral("StudentID"), 1785, true},
        {QStringLiteral("StudentName"), QStringLiteral("StudentName"), 3000, true},
        {QStringLiteral("DateBarrowed"), QStringLiteral("DateBarrowed"), 1590, true},
        {QStringLiteral("DateDue"), QStringLiteral("DateDue"), 1590, true},
    };
    c.command1 = QStringLiteral("Add New");
    c.command2 = QStringLiteral("Return");
    c.command6 = QStringLiteral("Remove");
    c.defaultButton = 1;
    return c;
}

} // namespace

FRM_BARROWED::FRM_BARROWED(QWidget* parent)
    : GridScreen(screenConfig(), parent)
    , RS_Barrowed(recordSet())
{
}
