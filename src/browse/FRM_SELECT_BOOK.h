#pragma once

#include "RecordPicker.h"

// Chooses the book of a new loan; a book with no copy left is refused.
class FRM_SELECT_BOOK : public RecordPicker {
    Q_OBJECT
public:
    // The book number and title go into these two boxes of the borrowing editor.
    FRM_SELECT_BOOK(QLineEdit* bookNo, QLineEdit* bookTitle, QWidget* parent = nullptr);

    RecordSet& RS_BOOK_SEL;

    // The refusal of a book whose copies are all out.
    static void refuseNoCopyLeft(const QString& title);

protected:
    bool handBack() override;

private:
    QLineEdit* m_bookNo;
    QLineEdit* m_bookTitle;
};
