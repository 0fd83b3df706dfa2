#pragma once

#include "RecordPicker.h"

// Chooses the book of a new loan, where a book with no copy left is refused, or of a new
// reservation, where only the books with no copy on the shelf are offered.
class FRM_SELECT_BOOK : public RecordPicker {
    Q_OBJECT
public:
    enum class Purpose { Lend, Reserve };

    // The book number and title go into these two boxes of the editor.
    FRM_SELECT_BOOK(QLineEdit* bookNo, QLineEdit* bookTitle, QWidget* parent = nullptr,
                    Purpose purpose = Purpose::Lend);

    RecordSet& RS_BOOK_SEL;

    // The refusal of a book whose copies are all out.
    static void refuseNoCopyLeft(const QString& title);

protected:
    bool handBack() override;
    void refuseCode(const QString& code) override;

private:
    // A reservation waits for a copy: a book with one on the shelf is lent instead. True when
    // the book was refused.
    bool refusedOnShelf(const QString& bookNo);

    QLineEdit* m_bookNo;
    QLineEdit* m_bookTitle;
    Purpose m_purpose;
};
