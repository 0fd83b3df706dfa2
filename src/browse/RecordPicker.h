#pragma once

#include "data/recordset/RecordSet.h"
#include "ui/DataGrid.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TypeAhead;

// A modal list to choose one row from, with the search, filter and sort dialogs; the choice
// is written into the opening editor's boxes.
class RecordPicker : public QDialog {
    Q_OBJECT
public:
    void reloadRecord();

    // A code typed into the editor's box: the list moves to the first row whose key, or else
    // whose name, begins with it, without regard to case. With `enter` the record whose key
    // is the whole code is chosen at once. True when a record was chosen; otherwise the
    // picker is to be shown, on the nearest row, to go on from there.
    bool chooseTyped(const QString& typed, bool enter);

    QLabel* Caption;
    DataGrid* DataGrid1;
    QPushButton* Command1; // Select
    QPushButton* Command2; // Search
    QPushButton* Command3; // Filter
    QPushButton* Command4; // Sort
    QPushButton* Command5; // Reload
    QPushButton* Command6; // Cancel

protected:
    RecordPicker(const QString& title, const QString& gridCaption, const QString& statement,
                 const QList<GridColumn>& columns, QWidget* parent);

    RecordSet& recordSet() { return m_rs; }
    // Writes the current row into the editor; false keeps the picker open.
    virtual bool handBack() = 0;

    // The columns typing looks in, and the refusal for a code that names no record ("%1").
    void setTypeAhead(const QString& keyColumn, const QString& nameColumn, const QString& noMatch);
    // Refuses a code that names no row of the list. A list that leaves some records out says
    // why a code names one of those.
    virtual void refuseCode(const QString& code);

    void reject() override {} // no button answers Esc
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layOut();
    void Command1_Click();
    bool moveTo(const QString& criterion); // from the first row; stays put when none matches
    void moveToTyped(const QString& typed);
    bool chooseCode(const QString& code); // moves to the record; false after the refusal

    RecordSet m_rs;
    QString m_keyColumn;
    QString m_nameColumn;
    QString m_noMatch;
    TypeAhead* m_typeAhead;
};
