#include "FRM_BARROWER.h"

#include "browse/GridColumns.h"

#include "RecordActions.h"
#include "data/Globals.h"
#include "data/Students.h"
#include "frm_barrower_ae.h"

#include <QLineEdit>

namespace {

GridScreenConfig screenConfig()
{
    GridScreenConfig c;
    c.objectName = QStringLiteral("FRM_BARROWER");
    c.windowTitle = QStringLiteral("Borower Records");
    c.title = QStringLiteral("Barrower Records");
    c.description = QStringLiteral("This form contains all information about the borrowers.");
    c.icon = ImageLists::Large::Borrowers;
    c.recordSetName = QStringLiteral("RS_BARROWER");
    c.gridCaption = QStringLiteral("List of Barrowers");
    c.statement = Students::listQuery();
    c.columns = GridColumns::borrowers();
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
    setAction(Command1, [this] { addNew(); });
    setAction(Command2, [this] { modify(); });
    setAction(Command6, [this] { deleteBorrower(); });
}

void FRM_BARROWER::addNew()
{
    RecordActions::openEditor<frm_barrower_ae>(*this, true, QStringLiteral("StudentID"),
                                               [](frm_barrower_ae&, RecordSet&) {});
}

void FRM_BARROWER::modify()
{
    RecordActions::openEditor<frm_barrower_ae>(
        *this, false, QStringLiteral("StudentID"), [](frm_barrower_ae& editor, RecordSet& row) {
            editor.Text3->setText(row.value(QStringLiteral("CourseName")).toString());
            editor.Text4->setText(row.value(QStringLiteral("LevelName")).toString());
        });
}

void FRM_BARROWER::deleteBorrower()
{
    // Any loan in the borrower's history, returned or not, keeps the borrower.
    RecordActions::deleteUnlessInUse(
        *this, QStringLiteral("StudentID"),
        [](const QString& studentId) { return Students::hasLoans(db_connection, studentId); },
        [](const QString& studentId) {
            return Students::remove(db_connection, studentId) == Students::Outcome::Done;
        });
}
