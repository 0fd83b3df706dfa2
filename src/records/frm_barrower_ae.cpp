#include "frm_barrower_ae.h"

#include "FRM_SELECT_COURSE.h"
#include "FRM_SELECT_LEVEL.h"
#include "data/Globals.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"

#include <QLineEdit>

frm_barrower_ae::frm_barrower_ae(RecordSet& RS_BARROWER, QWidget* parent)
    : RecordEditor(RS_BARROWER, QStringLiteral("StudentID"), parent)
{
    setObjectName(QStringLiteral("frm_barrower_ae"));
    Text1 = addTextRow("Label3", QStringLiteral("Student ID:"), "Text1", 50);
    Text2 = addTextRow("Label1", QStringLiteral("Student Name:"), "Text2", 100);
    Text3 = addPickerRow("Label4", QStringLiteral("Course:"), "Text3", "Command4", Command4,
                         [this](const QString& typed, bool enter) { openCoursePicker(typed, enter); });
    Text4 = addPickerRow("Label5", QStringLiteral("Level:"), "Text4", "Command5", Command5,
                         [this](const QString& typed, bool enter) { openLevelPicker(typed, enter); });
}

void frm_barrower_ae::openCoursePicker(const QString& typed, bool enter)
{
    FRM_SELECT_COURSE picker(Course_Index, Text3, this);
    if (!picker.chooseTyped(typed, enter))
        ui::show_modal(picker);
}

void frm_barrower_ae::openLevelPicker(const QString& typed, bool enter)
{
    FRM_SELECT_LEVEL picker(Level_Index, Text4, this);
    if (!picker.chooseTyped(typed, enter))
        ui::show_modal(picker);
}

void frm_barrower_ae::loadRecord()
{
    try {
        if (add_state) {
            rs_barrower_ae.open(db_connection, QStringLiteral("SELECT * FROM tblStudent WHERE 0 = 1"),
                                {}, RecordSet::Kind::Edit);
            return;
        }
        rs_barrower_ae.open(db_connection, QStringLiteral("SELECT * FROM tblStudent WHERE StudentID = ?"),
                            {Old_ID}, RecordSet::Kind::Edit);
        if (rs_barrower_ae.eof())
            return;
        // An empty column leaves its box or number as it was.
        if (const QVariant v = rs_barrower_ae.value(QStringLiteral("StudentID")); !v.isNull())
            Text1->setText(v.toString());
        if (const QVariant v = rs_barrower_ae.value(QStringLiteral("StudentName")); !v.isNull())
            Text2->setText(v.toString());
        if (const QVariant v = rs_barrower_ae.value(QStringLiteral("Course")); !v.isNull())
            Course_Index = v.toInt();
        if (const QVariant v = rs_barrower_ae.value(QStringLiteral("Level")); !v.isNull())
            Level_Index = v.toInt();
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

bool frm_barrower_ae::saveRecord(QString& savedKey)
{
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        if (ModFunctions::field_is_empty(box))
            return false;
    if ((add_state || Text1->text() != Old_ID) &&
        isDuplicateKey(QStringLiteral("tblStudent"), QStringLiteral("StudentID"), Text1))
        return false;
    if (add_state)
        rs_barrower_ae.addNew();
    rs_barrower_ae.setValue(QStringLiteral("StudentID"), Text1->text());
    rs_barrower_ae.setValue(QStringLiteral("StudentName"), Text2->text());
    rs_barrower_ae.setValue(QStringLiteral("Course"), Course_Index);
    rs_barrower_ae.setValue(QStringLiteral("Level"), Level_Index);
    try {
        rs_barrower_ae.update();
    } catch (...) {
        rs_barrower_ae.cancelUpdate();
        throw;
    }
    savedKey = Text1->text();
    return true;
}

void frm_barrower_ae::resetFields()
{
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        box->clear();
    Text1->setFocus();
}
