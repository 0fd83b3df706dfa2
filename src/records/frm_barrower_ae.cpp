/*
 * The borrower editor: ID, name, course and level, where course and level are chosen through
 * pickers. The values saved for course and level are Course_Index and Level_Index, not the picker
 * boxes' text. loadRecord reads the student named by Old_ID into the boxes and indexes. saveRecord
 * requires all four boxes and an ID that is free, then adds or modifies through Students.
 */
#include "frm_barrower_ae.h"

#include "FRM_SELECT_COURSE.h"
#include "FRM_SELECT_LEVEL.h"
#include "data/library/Globals.h"
#include "data/library/Students.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"

#include <QLineEdit>

frm_barrower_ae::frm_barrower_ae(RecordSet& RS_BARROWER, QWidget* parent)
    : RecordEditor(RS_BARROWER, QStringLiteral("StudentID"), parent)
{
    setObjectName(QStringLiteral("frm_barrower_ae"));
    Text1 = textRow(tr("Student ID:"), "Text1", 50, {.label = "Label3"});
    Text2 = textRow(tr("Student Name:"), "Text2", 100, {.label = "Label1"});
    Text3 = pickerRow(tr("Course:"), "Text3", "Command4", Command4,
                      [this](const QString& typed, bool enter) { openCoursePicker(typed, enter); },
                      {.label = "Label4"});
    Text4 = pickerRow(tr("Level:"), "Text4", "Command5", Command5,
                      [this](const QString& typed, bool enter) { openLevelPicker(typed, enter); },
                      {.label = "Label5"});
}

void frm_barrower_ae::openCoursePicker(const QString& typed, bool enter)
{
    FRM_SELECT_COURSE picker(Course_Index, Text3, this);
    PickerBox::openPicker(picker, typed, enter);
}

void frm_barrower_ae::openLevelPicker(const QString& typed, bool enter)
{
    FRM_SELECT_LEVEL picker(Level_Index, Text4, this);
    PickerBox::openPicker(picker, typed, enter);
}

void frm_barrower_ae::loadRecord()
{
    if (add_state)
        return;
    try {
        const std::optional<Student> student = Students::load(db_connection, Old_ID);
        if (!student)
            return;
        // An empty column leaves its box or number as it was.
        if (!student->studentId.isNull())
            Text1->setText(student->studentId);
        if (!student->name.isNull())
            Text2->setText(student->name);
        // value_or keeps the index at its current value when the column is empty (0 on a fresh
        // editor), matching how the boxes above are treated.
        Course_Index = student->course.value_or(Course_Index);
        Level_Index = student->level.value_or(Level_Index);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

bool frm_barrower_ae::saveRecord(QString& savedKey)
{
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        if (ModFunctions::field_is_empty(box))
            return false;
    // The ID is checked only when it would be a new key: always in add mode, and in modify mode
    // only when changed. Otherwise the record's own unchanged ID would count as taken.
    if ((add_state || Text1->text() != Old_ID) && Students::exists(db_connection, Text1->text()))
        return refuseTaken(Text1);
    const Student student{Text1->text(), Text2->text(), Course_Index, Level_Index};
    const Students::Outcome outcome = add_state ? Students::add(db_connection, student)
                                                : Students::modify(db_connection, Old_ID, student);
    if (outcome == Students::Outcome::IdTaken) // by another desk since the check above
        return refuseTaken(Text1);
    // The key returned here is the one the list is re-read on, so after a change of ID the cursor
    // lands on the new ID.
    savedKey = Text1->text();
    return true;
}

void frm_barrower_ae::resetFields()
{
    // Course_Index and Level_Index keep their values; only the text in the boxes is cleared.
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        box->clear();
    Text1->setFocus();
}
