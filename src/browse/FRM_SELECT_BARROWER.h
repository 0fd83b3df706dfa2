#pragma once

#include "RecordPicker.h"

// Chooses the borrower of a new loan.
class FRM_SELECT_BARROWER : public RecordPicker {
    Q_OBJECT
public:
    // The student ID and name go into these two boxes of the borrowing editor.
    FRM_SELECT_BARROWER(QLineEdit* studentId, QLineEdit* studentName, QWidget* parent = nullptr);

    RecordSet& RS_BARROWER_SEL;

protected:
    bool handBack() override;

private:
    QLineEdit* m_studentId;
    QLineEdit* m_studentName;
};
