#include "FRM_BARROWER.h"

namespace {

GridScreenConfig screenConfig()
{
    GridScreenConfig c;
    c.objectName = QStringLiteral("FRM_BARROWER");
    c.windowTitle = QStringLiteral("Borower Records");
    c.title = QStringLiteral("Barrower Records");
    c.description = QStringLiteral("This form contains all information about the borrowers.");
    c.icon = 1;
    c.recordSetName = QStringLiteral("RS_BARROWER");
    c.gridCaption = QStringLiteral("List of Barrowers");
    c.statement = QStringLiteral("SELECT * FROM qryStudent ORDER BY StudentName ASC");
    c.columns = {
        {QStringLiteral("StudentID"), QStringLiteral("StudentID"), 2085, true},
        {QStringLiteral("StudentName"), QStringLiteral("StudentName"), 3090, true},
        {QStringLiteral("CourseName"), QStringLiteral("Course"), 2505, true},
        {QStringLiteral("LevelName"), QStringLiteral("Level"), 2505, true},
    };
    c.command1 = QStringLiteral("Add New");
    c.command2 = QStringLiteral("Modify");
    c.command6 = QStringLiteral("Delete");
    c.defaultButton = 1;
    return c;
}

} // namespace

FRM_BARROWER::FRM_BARROWER(QWidget* parent)
    : GridScreen(screenConfig(), parent)
    , RS_BARROWER(recordSet())
{
}
