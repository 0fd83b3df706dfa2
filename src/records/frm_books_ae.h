#pragma once

#include "RecordEditor.h"
#include "data/recordset/RecordSet.h"

// Adds a book or changes one.
class frm_books_ae : public RecordEditor {
    Q_OBJECT
public:
    explicit frm_books_ae(RecordSet& rs_book, QWidget* parent = nullptr);

    qint32 Cat_Index = 0;

    QLineEdit* Text1; // Book No
    QLineEdit* Text2; // ISBN
    QLineEdit* Text3; // Author
    QLineEdit* Text4; // Book Title
    QLineEdit* Text5; // Category (from the picker)
    QToolButton* Command4 = nullptr;
    QLineEdit* Text6; // Year Published
    QDateEdit* DTPicker1;
    QLineEdit* Text7; // Price
    QLineEdit* Text8; // Qty

protected:
    void loadRecord() override;
    bool saveRecord(QString& savedKey) override;
    void resetFields() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openCategoryPicker(const QString& typed, bool enter);
    bool yearIsValid();
    bool priceIsValid();
    bool quantityIsValid();
};
