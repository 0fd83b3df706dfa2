#pragma once

#include "ui/EditorFrame.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;
class RecordScreen;

// Lends a book: the book and the borrower come from the pickers, the dates from the
// calendars; the loan and the count of copies out are written together.
class frm_barrowed_ae : public EditorFrame {
    Q_OBJECT
public:
    // `borrowedBooks` is re-read after each saved loan.
    explicit frm_barrowed_ae(RecordScreen& borrowedBooks, QWidget* parent = nullptr);

    void Form_Load(); // today in both calendars

    QLineEdit* Text1; // BookNo
    QToolButton* Command4;
    QLineEdit* Text2; // BookTitle
    QLineEdit* Text3; // Student ID
    QToolButton* Command5;
    QLineEdit* Text4;      // Student Name
    QDateEdit* DTPicker1;  // Date Borrowed
    QDateEdit* DTPicker2;  // Date Due
    QPushButton* Command1; // Update
    QPushButton* Command2; // Reset
    QPushButton* Command3; // Cancel

private:
    void Command1_Click();
    void Command2_Click();
    // `typed`: a code typed or scanned into the box; with `enter` the record it names is taken.
    void openBookPicker(const QString& typed, bool enter);
    void openBorrowerPicker(const QString& typed, bool enter);

    RecordScreen& m_borrowedBooks;
};
