/*
 * Reserves a book from a dialog laid out like the lending one but without dates. Picker rows fill
 * the book number and title and the borrower's ID and name, and the book picker is opened for the
 * Reserve purpose. Update checks both codes and asks Reservations::reserve to record the
 * reservation at the current time. Any outcome but Done is shown with its refusal text, which is
 * given the book title. Only a reservation that went through re-reads the reservations screen and
 * offers another, started by clearing the four boxes.
 */
#include "frm_reservation_ae.h"

#include "browse/FRM_SELECT_BARROWER.h"
#include "browse/FRM_SELECT_BOOK.h"
#include "data/engine/DbError.h"
#include "data/library/Globals.h"
#include "data/library/Reservations.h"
#include "ui/Clock.h"
#include "ui/ImageLists.h"
#include "ui/Messages.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/RecordScreen.h"

#include <QLineEdit>
#include <QPushButton>

frm_reservation_ae::frm_reservation_ae(RecordScreen& reservations, QWidget* parent)
    : LoanEditor("frm_reservation_ae", tr("Add New"), ImageLists::Large::Books, parent)
    , m_reservations(reservations)
{
    Text1 = pickerRow(tr("BookNo:"), "Text1", "Command4", Command4,
                      [this](const QString& typed, bool enter) { openBookPicker(typed, enter); });
    Text2 = shownRow(tr("BookTitle:"), "Text2");
    Text3 =
        pickerRow(tr("Student ID:"), "Text3", "Command5", Command5,
                  [this](const QString& typed, bool enter) { openBorrowerPicker(typed, enter); });
    Text4 = shownRow(tr("Student Name:"), "Text4");
    // The two code boxes take at most 50 characters each.
    Text1->setMaxLength(50);
    Text3->setMaxLength(50);
    Command1 = button(tr("Update"), "Command1");
    Command2 = button(tr("Reset"), "Command2");
    Command3 = cancelButton(tr("Cancel"), "Command3");
    Command1->setDefault(true);

    connect(Command1, &QPushButton::clicked, this, &frm_reservation_ae::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_reservation_ae::Command2_Click);
}

void frm_reservation_ae::openBookPicker(const QString& typed, bool enter)
{
    // Unlike the lending editor, this picker is told it serves a reservation.
    FRM_SELECT_BOOK picker(Text1, Text2, this, FRM_SELECT_BOOK::Purpose::Reserve);
    PickerBox::openPicker(picker, typed, enter);
}

void frm_reservation_ae::openBorrowerPicker(const QString& typed, bool enter)
{
    FRM_SELECT_BARROWER picker(Text3, Text4, this);
    PickerBox::openPicker(picker, typed, enter);
}

void frm_reservation_ae::Command1_Click()
{
    // Nothing is written unless both codes are filled.
    if (ModFunctions::field_is_empty(Text1) || ModFunctions::field_is_empty(Text3))
        return;
    try {
        // A copy may have come back, or the borrower reserved it at another desk, since the
        // pickers were read.
        const Reservations::Outcome outcome =
            Reservations::reserve(db_connection, Text1->text(), Text3->text(), Clock::now());
        if (outcome != Reservations::Outcome::Done) {
            // The refusal text names the book by the title shown in Text2.
            ui::message(ui::Icon::Warning, Reservations::refusal(outcome, Text2->text()));
            return;
        }
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return;
    }
    // Only a reservation made re-reads the list.
    m_reservations.reloadRecord();
    offerAnother([this] { Command2_Click(); });
}

void frm_reservation_ae::Command2_Click()
{
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        box->clear();
    // With no dates to reset, clearing the four boxes is the whole reset; focus returns to the
    // book code.
    Text1->setFocus();
}
