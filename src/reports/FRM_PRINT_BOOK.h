#pragma once

#include "PrintOptionDialog.h"

class QButtonGroup;
class QRadioButton;

// Books by title range: nine ranges of first letters, or every book.
class FRM_PRINT_BOOK : public PrintOptionDialog {
    Q_OBJECT
public:
    explicit FRM_PRINT_BOOK(QWidget* parent = nullptr);

    QLabel* Label8;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QRadioButton* Option7;
    QRadioButton* Option8;
    QRadioButton* Option9;
    QLabel* Label1;
    QRadioButton* Option10;

    int selectedOption() const; // 1 to 10
    // The statement of the last Preview, kept while the dialog is open.
    QString statement() const { return m_statement; }

protected:
    void opening() override;
    void Command1_Click() override;
    void hideEvent(QHideEvent* event) override;

private:
    QButtonGroup* m_group;
    QString m_statement;
};
