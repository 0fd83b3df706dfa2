#pragma once

#include "PrintOptionDialog.h"

// The fines of the loans returned in a range of days.
class FRM_PRINT_BARRWF : public DateRangeDialog {
    Q_OBJECT
public:
    explicit FRM_PRINT_BARRWF(QWidget* parent = nullptr);

protected:
    void Command1_Click() override;
};
