#pragma once

#include "LoanEditor.h"

class QPushButton;
class QToolButton;
class RecordScreen;

// Reserves a book for a borrower: the book (one with no copy on the shelf) and the borrower
// come from the pickers; the borrower joins the end of the book's queue.
class frm_reservation_ae : public LoanEditor {
    Q_OBJECT
public:
    // `reservations` is re-read after each reservation made.
    explicit frm_reservation_ae(RecordScreen& reservations, QWidget* parent = nullptr);

    QToolButton* Command4; // beside Text1
    QToolButton* Command5; // beside Text3
    QPushButton* Command2; // Reset

private:
    void Command1_Click();
    void Command2_Click();
    // `typed`: a code typed or scanned into the box; with `enter` the record it names is taken.
    void openBookPicker(const QString& typed, bool enter);
    void openBorrowerPicker(const QString& typed, bool enter);

    RecordScreen& m_reservations;
};
