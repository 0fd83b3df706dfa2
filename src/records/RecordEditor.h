#pragma once

#include "ui/EditorFrame.h"

class QLineEdit;
class QPushButton;
class RecordSet;

// The add-and-modify editor of a list screen's records: Update/Save, Reset and Cancel, and
// what follows a save (the list re-read on the saved row, the confirmation, and in add mode
// the offer to add another).
class RecordEditor : public EditorFrame {
    Q_OBJECT
public:
    bool add_state = true;
    QString Old_ID;

    QPushButton* Command1; // Update / Save
    QPushButton* Command2; // Reset
    QPushButton* Command3; // Cancel

    // Runs the editor's loading for its mode; the opener calls it after setting the members.
    void Form_Load();

protected:
    RecordEditor(RecordSet& list, const QString& keyColumn, QWidget* parent);

    virtual void loadRecord() = 0;                  // fill the boxes when modifying
    virtual bool saveRecord(QString& savedKey) = 0; // checks in order, then the write
    virtual void resetFields() = 0;

    bool warn(const QString& text, QWidget* focus); // shows the warning, focuses, answers false
    // Warns that the key in the box is taken, focuses the box, answers false.
    bool refuseTaken(QLineEdit* box);

private:
    void Command1_Click();
    void Command2_Click();

    RecordSet& m_list;
    QString m_keyColumn;
};
