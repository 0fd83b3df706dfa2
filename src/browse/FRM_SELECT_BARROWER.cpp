/*
 * A RecordPicker over the student list query with the borrower grid columns. setTypeAhead names
 * StudentID and StudentName as the columns for a typed code, with the message for a code not
 * found. handBack copies the current row's StudentID and StudentName into the two editor boxes and
 * returns true.
 */
#include "FRM_SELECT_BARROWER.h"

#include "GridColumns.h"
#include "data/library/Students.h"

#include <QLineEdit>

FRM_SELECT_BARROWER::FRM_SELECT_BARROWER(QLineEdit* studentId, QLineEdit* studentName,
                                         QWidget* parent)
    : RecordPicker(tr("Select a Barrower"), tr("List of Barrowers"), Students::listQuery(),
                   GridColumns::borrowers(), parent)
    , RS_BARROWER_SEL(recordSet())
    , m_studentId(studentId)
    , m_studentName(studentName)
{
    setObjectName(QStringLiteral("FRM_SELECT_BARROWER"));
    RS_BARROWER_SEL.setObjectName(QStringLiteral("RS_BARROWER_SEL"));
    setTypeAhead(QStringLiteral("StudentID"), QStringLiteral("StudentName"),
                 tr("There is no barrower with the Student ID '%1'."));
}

bool FRM_SELECT_BARROWER::handBack()
{
    m_studentId->setText(RS_BARROWER_SEL.value(QStringLiteral("StudentID")).toString());
    m_studentName->setText(RS_BARROWER_SEL.value(QStringLiteral("StudentName")).toString());
    return true;
}
