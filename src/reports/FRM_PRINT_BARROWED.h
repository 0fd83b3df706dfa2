#pragma once

#include "PrintOptionDialog.h"

// Loans of a range of days: lent in it, or returned in it when USE_FOR_RETURN is set.
class FRM_PRINT_BARROWED : public DateRangeDialog {
    Q_OBJECT
public:
    explicit FRM_PRINT_BARROWED(QWidget* parent = nullptr);

    bool USE_FOR_RETURN = false; // set by the opener before every showing

protected:
    void Command1_Click() override;
};
