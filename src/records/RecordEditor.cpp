/*
 * Shared base of the record editors. The constructor builds the Update, Reset and Cancel buttons
 * and connects Update and Reset. Form_Load chooses the icon and captions from add_state and then
 * calls the subclass's loadRecord. Command1_Click runs saveRecord and re-reads the list on the
 * saved key. The opener must set add_state and Old_ID before calling Form_Load, because the
 * captions and loadRecord both depend on them. The warn and refuseTaken helpers both return false,
 * so saveRecord can return their result directly.
 */
#include "RecordEditor.h"

#include "data/library/ModProcedures.h"
#include "data/recordset/RecordSet.h"
#include "ui/ImageLists.h"
#include "ui/Messages.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

RecordEditor::RecordEditor(RecordSet& list, const QString& keyColumn, QWidget* parent)
    : EditorFrame(tr("Fill all the fields bellow and click 'Update' or 'Save' button to be "
                     "able to Add or Save changes in records.Click 'Reset'  to clear all "
                     "fields and 'Cancel'  if you want to cancel"),
                  parent)
    , Command1(button(tr("Update"), "Command1"))
    , Command2(button(tr("Reset"), "Command2"))
    , Command3(cancelButton(tr("Cancel"), "Command3"))
    , m_list(list)
    , m_keyColumn(keyColumn)
{
    setWindowTitle(tr("Add New"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &RecordEditor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &RecordEditor::Command2_Click);
}

void RecordEditor::Form_Load()
{
    Image1->setPixmap(
        ImageLists::i32x32(add_state ? ImageLists::Large::Add : ImageLists::Large::Modify)
            .pixmap(32, 32));
    if (!add_state) {
        setWindowTitle(tr("Modify Record"));
        Command1->setText(tr("Save"));
    }
    loadRecord();
}

bool RecordEditor::warn(const QString& text, QWidget* focus)
{
    ui::message(ui::Icon::Warning, text);
    if (focus)
        focus->setFocus();
    return false;
}

bool RecordEditor::refuseTaken(QLineEdit* box)
{
    ModFunctions::warn_duplicate(box->text(), box);
    return false;
}

// A false from saveRecord means a check has already shown its message, so the editor stays open
// and unchanged. A DbError is shown, and the list is not re-read.
void RecordEditor::Command1_Click()
{
    QString key;
    try {
        if (!saveRecord(key))
            return;
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return;
    }
    // A failed re-read is only reported, because the record is already saved by this point, so the
    // add or modify follow-up still runs.
    try {
        ModProcedures::requery_and_locate(m_list, m_keyColumn, true, key, 0);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    // Add mode keeps the editor open and offers another record, clearing the boxes through
    // Command2_Click. Modify mode confirms and closes.
    if (add_state) {
        offerAnother([this] { Command2_Click(); });
    } else {
        ui::message(ui::Icon::Information, tr("Changes in record has been successfully saved."));
        accept();
    }
}

void RecordEditor::Command2_Click()
{
    resetFields();
}
