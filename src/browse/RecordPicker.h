#pragma once

#include "data/RecordSet.h"
#include "ui/DataGrid.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// A modal list to choose one row from, with the search, filter and sort dialogs; the choice
// is written into the opening editor's boxes.
class RecordPicker : public QDialog {
    Q_OBJECT
public:
    void reloadRecord();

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

    void reject() override {} // no button answers Esc
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Command1_Click();

    RecordSet m_rs;
};
