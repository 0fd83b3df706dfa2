#pragma once

#include <QDialog>
#include <QHash>

#include "ui/PickerBox.h"

#include <functional>

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class RecordSet;

// The frame of the add-and-modify editors: header picture and instructions, labelled boxes,
// Update/Save, Reset and Cancel, and what follows a save (the list re-read on the saved
// row, the confirmation, and in add mode the offer to add another).
class RecordEditor : public QDialog {
    Q_OBJECT
public:
    bool add_state = true;
    QString Old_ID;

    QLabel* Image1;
    QLabel* Label2;
    QPushButton* Command1; // Update / Save
    QPushButton* Command2; // Reset
    QPushButton* Command3; // Cancel

    // Runs the editor's loading for its mode; the opener calls it after setting the members.
    void Form_Load();

protected:
    RecordEditor(RecordSet& list, const QString& keyColumn, QWidget* parent);

    QLineEdit* addTextRow(const char* label, const QString& caption, const char* box, int maxLength,
                          bool selectOnFocus = true);
    QCheckBox* addCheckRow(const QString& caption, const char* box);
    QDateEdit* addDateRow(const char* label, const QString& caption, const char* box);
    // A locked box whose value comes from a picker: what is typed in it is the picker's search
    // (see PickerBox); its browse button opens the picker as it is.
    QLineEdit* addPickerRow(const char* label, const QString& caption, const char* box,
                            const char* button, QToolButton*& browse, PickerBox::Open openPicker);

    virtual void loadRecord() = 0;                  // fill the boxes when modifying
    virtual bool saveRecord(QString& savedKey) = 0; // checks in order, then the write
    virtual void resetFields() = 0;

    // Leave-the-box rules: called when the focus moves from the box to another box; a false
    // answer keeps the focus in the box.
    void validateOnLeave(QLineEdit* box, std::function<bool()> accept);

    bool warn(const QString& text, QWidget* focus); // shows the warning, focuses, answers false
    // Warns that the key in the box is taken, focuses the box, answers false.
    bool refuseTaken(QLineEdit* box);

private:
    void Command1_Click();
    void Command2_Click();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    RecordSet& m_list;
    QString m_keyColumn;
    QGridLayout* m_rows;
    int m_rowCount = 0;
    bool m_validating = false;
    QHash<QLineEdit*, std::function<bool()>> m_leaveRules;
};
