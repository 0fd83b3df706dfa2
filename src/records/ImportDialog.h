#pragma once

#include "data/transfer/CsvReader.h"
#include "data/transfer/Import.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The mapping step of File > Import...: which list the file fills, the file's first rows,
// for each of its columns the field it fills (matched from its header, changeable), and a
// value for every row for each field no column fills. MARC records have no columns: for them
// it asks only which field holds the book number.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(const QString& path, const CsvTable& file, QWidget* parent = nullptr);

    Import::Target target() const;
    Import::Options options() const;
    bool isMarc() const;
    QString bookNumberField() const;

    QComboBox* cboList;
    QTableWidget* tblPreview; // row 0: a field box per column; then the file's first rows
    QList<QComboBox*> fieldBoxes;
    QLineEdit* txtBookNumberField; // MARC: 001, or a local field's subfield such as 952p
    QGroupBox* grpEveryRow;
    QList<QLineEdit*> everyRowBoxes; // by the list's fields, the key's left out
    QCheckBox* chkCreateLookups;
    QCheckBox* chkSkipInvalid;
    QCheckBox* chkCheckOnly;
    QPushButton* cmdImport;
    QPushButton* cmdCancel;

    static constexpr int PreviewRows = 5;

    void accept() override; // not with a MARC field that names no field

private:
    QTableWidget* makePreview();
    QDialogButtonBox* makeButtons();
    QGroupBox* makeEveryRowBoxes();
    void matchColumns();
    void offerEveryRowBoxes();

    const CsvTable& m_file;
};

// File > Import...: asks for the file, shows the mapping step, runs the import with a
// progress window, and reports. True when rows were written.
namespace ImportFlow {

bool run(QWidget* parent);

} // namespace ImportFlow
