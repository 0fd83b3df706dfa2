#pragma once

#include "ui/EditorFrame.h"
#include "ui/ImageLists.h"

class QLineEdit;
class QPushButton;

// What lending, returning and reserving a book have in common: the instructions, the book and the
// borrower in the first four boxes, and Update and Cancel. Each editor makes these boxes and
// buttons itself, where its layout wants them.
class LoanEditor : public EditorFrame {
    Q_OBJECT
public:
    QLineEdit* Text1;      // BookNo
    QLineEdit* Text2;      // BookTitle
    QLineEdit* Text3;      // Student ID
    QLineEdit* Text4;      // Student Name
    QPushButton* Command1; // Update
    QPushButton* Command3; // Cancel

protected:
    LoanEditor(const char* name, const QString& title, ImageLists::Large picture, QWidget* parent);
};
