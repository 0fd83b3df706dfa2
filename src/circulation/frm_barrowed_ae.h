#pragma once

#include "LoanEditor.h"

class QDateEdit;
class QPushButton;
class QToolButton;
class RecordScreen;

// Lends a book: the book and the borrower come from the pickers, the dates from the
// calendars; the loan and the count of copies out are written together.
class frm_barrowed_ae : public LoanEditor {
    Q_OBJECT
public:
    // `borrowedBooks` is re-read after each saved loan.
    explicit frm_barrowed_ae(RecordScreen& borrowedBooks, QWidget* parent = nullptr);

    void Form_Load(); // today in both calendars

    QToolButton* Command4; // beside Text1
    QToolButton* Command5; // beside Text3
    QDateEdit* DTPicker1;  // Date Borrowed
    QDateEdit* DTPicker2;  // Date Due
    QPushButton* Command2; // Reset

private:
    void Command1_Click();
    void Command2_Click();
    // `typed`: a code typed or scanned into the box; with `enter` the record it names is taken.
    void openBookPicker(const QString& typed, bool enter);
    void openBorrowerPicker(const QString& typed, bool enter);

    RecordScreen& m_borrowedBooks;
};
