#pragma once

#include <QDialog>

class DataGrid;
class DbError;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordSet;

// The frame the search, filter and sort dialogs share: a picture beside the instructions, a
// list of the caller's visible columns that takes no typing, and the action and Cancel buttons.
// The caller sets source_rs and source_dg before each show; the list is filled as it opens.
class BrowseDialog : public QDialog {
    Q_OBJECT
public:
    RecordSet* source_rs = nullptr;
    DataGrid* source_dg = nullptr;

    QLabel* Image1;
    QLabel* Label2;
    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* Command1;
    QPushButton* Command2;

    void done(int result) override;

protected:
    BrowseDialog(const QString& title, const QString& instructions, const QString& listLabel,
                 const QString& action, QWidget* parent);

    void showEvent(QShowEvent* event) override;

    virtual void fillList() = 0; // Combo1 from source_dg
    virtual void opening() {}    // the rest of the state each opening starts from
    virtual void Command1_Click() = 0;

    // The chosen column is no field of the record set: warn and let the user choose again.
    void refuseSection();

    QGridLayout* m_fields; // label and box rows; the list sits in row 1
};

// Search and filter: a text to look for in the chosen column, and the retries with the bare
// value and the date form when the record set refuses the text form for the column's type.
class CriterionDialog : public BrowseDialog {
    Q_OBJECT
public:
    QLabel* Label3;
    QLineEdit* Text1;

    void search_change_data_type1();
    void search_change_data_type2();

protected:
    // `textLabel` stands before the text box, `action` is the button's caption.
    CriterionDialog(const QString& title, const QString& instructions, const QString& textLabel,
                    const QString& action, QWidget* parent);

    void opening() override;
    void fillList() override;

    // Find from the current row (search) or set the filter (filter).
    virtual void apply(const QString& criterion) = 0;
    // apply() with the text form; a type refusal falls back to search_change_data_type1.
    void applyText();
    // Stops the click: false when the text or the column has not been given yet.
    bool inputGiven();
    void reportFailure(const DbError& error);

private:
    // The text box's first text; a click with it still there has no text to look for.
    static QString placeholder();
};
