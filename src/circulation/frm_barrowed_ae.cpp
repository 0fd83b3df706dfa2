/*
 * Lends a book from a dialog. Two picker rows fill the book number and title and the borrower's ID
 * and name, and two calendars hold the borrowed and due dates. Form_Load puts both calendars at
 * today. Update checks the two codes, asks Loans::lend to write the loan, and turns each refusal
 * into its own message. Only a loan that went through re-reads the borrowed-books screen and
 * offers another entry, which Reset starts from empty boxes.
 */
#include "frm_barrowed_ae.h"

#include "browse/FRM_SELECT_BARROWER.h"
#include "browse/FRM_SELECT_BOOK.h"
#include "data/library/Globals.h"
#include "data/library/Loans.h"
#include "ui/Clock.h"
#include "ui/ImageLists.h"
#include "ui/Messages.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/RecordScreen.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frm_barrowed_ae::frm_barrowed_ae(RecordScreen& borrowedBooks, QWidget* parent)
    : LoanEditor("frm_barrowed_ae", tr("Add New"), ImageLists::Large::BorrowedBooks, parent)
    , m_borrowedBooks(borrowedBooks)
{
    // A code typed or scanned into the box, or the button made beside it, opens the book picker,
    // which is handed Text1 and Text2.
    Text1 = pickerRow(tr("BookNo:"), "Text1", "Command4", Command4,
                      [this](const QString& typed, bool enter) { openBookPicker(typed, enter); });
    Text2 = shownRow(tr("BookTitle:"), "Text2");
    Text3 =
        pickerRow(tr("Student ID:"), "Text3", "Command5", Command5,
                  [this](const QString& typed, bool enter) { openBorrowerPicker(typed, enter); });
    Text4 = shownRow(tr("Student Name:"), "Text4");
    DTPicker1 = dateRow(tr("Date Borrowed:"), "DTPicker1");
    DTPicker2 = dateRow(tr("Date Due:"), "DTPicker2");
    // The two code boxes take at most 50 characters each.
    Text1->setMaxLength(50);
    Text3->setMaxLength(50);
    Command1 = button(tr("Update"), "Command1");
    Command2 = button(tr("Reset"), "Command2");
    Command3 = cancelButton(tr("Cancel"), "Command3");
    // As the default button, Update is what Enter presses.
    Command1->setDefault(true);

    connect(Command1, &QPushButton::clicked, this, &frm_barrowed_ae::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_barrowed_ae::Command2_Click);
}

void frm_barrowed_ae::Form_Load()
{
    DTPicker1->setDate(Clock::today());
    // The due date starts equal to the borrow date until the librarian moves it.
    DTPicker2->setDate(Clock::today());
}

void frm_barrowed_ae::openBookPicker(const QString& typed, bool enter)
{
    FRM_SELECT_BOOK picker(Text1, Text2, this);
    PickerBox::openPicker(picker, typed, enter);
}

void frm_barrowed_ae::openBorrowerPicker(const QString& typed, bool enter)
{
    FRM_SELECT_BARROWER picker(Text3, Text4, this);
    PickerBox::openPicker(picker, typed, enter);
}

void frm_barrowed_ae::Command1_Click()
{
    // Nothing is written unless both codes are filled.
    if (ModFunctions::field_is_empty(Text1) || ModFunctions::field_is_empty(Text3))
        return;
    try {
        // The last copy may have gone to another desk since it was picked.
        std::optional<Reservations::Hold> keptFor;
        // The loan is written from the codes as they stand in the boxes; `keptFor` receives the
        // reservation a copy is held for, if any.
        const Loans::Outcome outcome = Loans::lend(db_connection, Text1->text(), Text3->text(),
                                                   DTPicker1->date(), DTPicker2->date(), &keptFor);
        if (outcome == Loans::Outcome::NoCopyLeft) {
            FRM_SELECT_BOOK::refuseNoCopyLeft(Text2->text());
            return;
        }
        // Held is named with its reader only when one came back; Held without one falls through to
        // the general refusal below.
        if (outcome == Loans::Outcome::Held && keptFor) {
            ui::message(ui::Icon::Warning, Reservations::keptForMessage(*keptFor));
            return;
        }
        if (outcome != Loans::Outcome::Done) {
            ui::message(ui::Icon::Warning, Loans::refusal(outcome));
            return;
        }
    } catch (const DbError& error) {
        // The boxes keep what was typed, so the librarian can try again.
        ModProcedures::show_error(error);
        return;
    }
    // Only a saved loan re-reads the list.
    m_borrowedBooks.reloadRecord();
    // Command2_Click is handed over as the way to clear the form for the next loan.
    offerAnother([this] { Command2_Click(); });
}

void frm_barrowed_ae::Command2_Click()
{
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        box->clear();
    DTPicker1->setDate(Clock::today());
    DTPicker2->setDate(Clock::today());
    // Focus returns to the book code, where the next loan starts.
    Text1->setFocus();
}
