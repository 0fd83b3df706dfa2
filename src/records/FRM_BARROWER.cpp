/*
 * Builds the borrower list screen from a RecordListConfig handed to the RecordListScreen base:
 * grid titles, the Students list query and columns, StudentID as the row key, an editor opener and
 * a guarded delete. The screen holds no logic of its own beyond this setup.
 */
#include "FRM_BARROWER.h"

#include "browse/GridColumns.h"
#include "data/library/Globals.h"
#include "data/library/Students.h"
#include "frm_barrower_ae.h"

#include <QLineEdit>

#include <QCoreApplication>

namespace {

RecordListConfig screenConfig()
{
    RecordListConfig c;
    c.grid.objectName = QStringLiteral("FRM_BARROWER");
    c.grid.windowTitle = QCoreApplication::translate("FRM_BARROWER", "Borower Records");
    c.grid.title = QCoreApplication::translate("FRM_BARROWER", "Barrower Records");
    c.grid.description = QCoreApplication::translate(
        "FRM_BARROWER", "This form contains all information about the borrowers.");
    c.grid.icon = ImageLists::Large::Borrowers;
    c.grid.recordSetName = QStringLiteral("RS_BARROWER");
    c.grid.gridCaption = QCoreApplication::translate("FRM_BARROWER", "List of Barrowers");
    c.grid.statement = Students::listQuery();
    c.grid.columns = GridColumns::borrowers();
    c.keyColumn = QStringLiteral("StudentID");
    c.openEditor = RecordListScreen::opener<frm_barrower_ae>(
        [](frm_barrower_ae& editor, RecordListScreen& list) {
            // The opened editor shows the selected row's course and level names, read from the
            // list's current record.
            editor.Text3->setText(list.recordSet().value(QStringLiteral("CourseName")).toString());
            editor.Text4->setText(list.recordSet().value(QStringLiteral("LevelName")).toString());
        });
    // Any loan in the borrower's history, returned or not, keeps the borrower.
    RecordListScreen::refuseWhileInUse(
        c, [](const QString& studentId) { return Students::hasLoans(db_connection, studentId); },
        [](const QString& studentId) {
            // Only Outcome::Done counts as deleted; any other outcome returns false.
            return Students::remove(db_connection, studentId) == Students::Outcome::Done;
        });
    return c;
}

} // namespace

FRM_BARROWER::FRM_BARROWER(QWidget* parent)
    : RecordListScreen(screenConfig(), parent)
    , RS_BARROWER(recordSet())
{}
