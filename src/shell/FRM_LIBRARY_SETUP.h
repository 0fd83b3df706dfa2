#pragma once

#include "data/library/Circulation.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The institution's name and address: the one row of tblLibrarySetup. Saving tells the new
// name at once, for the main window's title. The lending rules beside them are shown to every
// librarian and changed by administrators only.
class FRM_LIBRARY_SETUP : public QDialog {
    Q_OBJECT
public:
    explicit FRM_LIBRARY_SETUP(QWidget* parent = nullptr);

    QLabel* Label4;
    QLineEdit* Text1; // Institution Name
    QLabel* Label1;
    QLineEdit* Text2;    // Address
    QGroupBox* grpRules; // the lending rules
    QSpinBox* spnLoanDays;
    QDoubleSpinBox* spnFinePerDay;
    QSpinBox* spnGraceDays;
    QLineEdit* txtFineCap;  // empty: no cap
    QLineEdit* txtMaxLoans; // empty: no limit
    QCheckBox* chkOverdueBlocks;
    QLineEdit* txtMaxReservations;
    QLineEdit* txtHoldDays; // days a returned copy is kept for the reader
    QPushButton* Command1;  // Save Changes
    QPushButton* Command2;  // Cancel

signals:
    void institutionNameChanged(const QString& name); // saved

protected:
    void showEvent(QShowEvent* event) override;

private:
    void layOutRules(); // the lending rules' boxes, which only an administrator changes
    void Form_Load();
    void Command1_Click();
    // The rules as typed; empty, with the box focused and the librarian told, when one is not
    // a valid value.
    std::optional<Circulation::Rules> typedRules();

    bool m_rulesRead = false; // an unread part is never written back
};
