#include "frm_barrowed_ae.h"

#include "EditorLayout.h"
#include "browse/FRM_SELECT_BARROWER.h"
#include "browse/FRM_SELECT_BOOK.h"
#include "data/Globals.h"
#include "data/Loans.h"
#include "ui/Clock.h"
#include "ui/ImageLists.h"
#include "ui/Messages.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"
#include "ui/PickerBox.h"
#include "ui/RecordScreen.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

frm_barrowed_ae::frm_barrowed_ae(RecordScreen& borrowedBooks, QWidget* parent)
    : QDialog(parent)
    , m_borrowedBooks(borrowedBooks)
{
    setObjectName(QStringLiteral("frm_barrowed_ae"));
    setWindowTitle(QStringLiteral("Add New"));
    EditorLayout form(
        this, QStringLiteral("Fill all the fields bellow and click 'Update' button to be able to "
                             "Add a records.Click 'Reset'  to clear all fields and 'Cancel'  if "
                             "you want to cancel"));
    Image1 = form.image();
    Label2 = form.instructions();
    Image1->setPixmap(ImageLists::i32x32(ImageLists::Large::BorrowedBooks).pixmap(32, 32));
    Text1 = form.lockedRow(0, "BookNo:", "Text1", EditorLayout::Cream, &Command4, "Command4");
    Text2 = form.lockedRow(0, "BookTitle:", "Text2", EditorLayout::Grey);
    Text3 = form.lockedRow(0, "Student ID:", "Text3", EditorLayout::Cream, &Command5, "Command5");
    Text4 = form.lockedRow(0, "Student Name:", "Text4", EditorLayout::Grey);
    DTPicker1 = form.dateRow(0, "Date Borrowed:", "DTPicker1");
    DTPicker2 = form.dateRow(0, "Date Due:", "DTPicker2");
    Text1->setMaxLength(50);
    Text3->setMaxLength(50);
    Command1 = form.button("Update", "Command1");
    Command2 = form.button("Reset", "Command2");
    Command3 = form.button("Cancel", "Command3");
    Command1->setDefault(true);
    // Typed or scanned into a locked box, a code is the picker's search.
    new PickerBox(Text1,
                  [this](const QString& typed, bool enter) { openBookPicker(typed, enter); });
    new PickerBox(Text3,
                  [this](const QString& typed, bool enter) { openBorrowerPicker(typed, enter); });
    // Tab moves between what the user acts on: a key in a locked box opens its picker.
    for (QToolButton* browse : {Command4, Command5})
        browse->setFocusPolicy(Qt::ClickFocus);

    connect(Command4, &QToolButton::clicked, this, [this] { openBookPicker({}, false); });
    connect(Command5, &QToolButton::clicked, this, [this] { openBorrowerPicker({}, false); });
    connect(Command1, &QPushButton::clicked, this, &frm_barrowed_ae::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_barrowed_ae::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
}

void frm_barrowed_ae::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ModProcedures::center_dialog(this);
}

void frm_barrowed_ae::Form_Load()
{
    DTPicker1->setDate(Clock::today());
    DTPicker2->setDate(Clock::today());
}

void frm_barrowed_ae::openBookPicker(const QString& typed, bool enter)
{
    FRM_SELECT_BOOK picker(Text1, Text2, this);
    if (!picker.chooseTyped(typed, enter))
        ui::show_modal(picker);
}

void frm_barrowed_ae::openBorrowerPicker(const QString& typed, bool enter)
{
    FRM_SELECT_BARROWER picker(Text3, Text4, this);
    if (!picker.chooseTyped(typed, enter))
        ui::show_modal(picker);
}

void frm_barrowed_ae::Command1_Click()
{
    if (ModFunctions::field_is_empty(Text1) || ModFunctions::field_is_empty(Text3))
        return;
    try {
        // The last copy may have gone to another desk since it was picked.
        if (Loans::lend(db_connection, Text1->text(), Text3->text(), DTPicker1->date(),
                        DTPicker2->date()) == Loans::Outcome::NoCopyLeft) {
            FRM_SELECT_BOOK::refuseNoCopyLeft(Text2->text());
            return;
        }
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return;
    }
    m_borrowedBooks.reloadRecord();
    ui::message(ui::Icon::Information, QStringLiteral("New record has been successfully added."));
    if (ui::message(ui::Icon::Question, QStringLiteral("Do you want to add a new record?"),
                    ui::applicationTitle(), ui::Buttons::YesNo) == ui::Answer::Yes)
        Command2_Click();
    else
        accept();
}

void frm_barrowed_ae::Command2_Click()
{
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        box->clear();
    DTPicker1->setDate(Clock::today());
    DTPicker2->setDate(Clock::today());
    Text1->setFocus();
}
