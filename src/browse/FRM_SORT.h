#pragma once

#include "BrowseDialog.h"

// Orders the caller's list by one visible column, ascending or descending.
class FRM_SORT : public BrowseDialog {
    Q_OBJECT
public:
    explicit FRM_SORT(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void fillList() override;
    void opening() override;
    void Command1_Click() override;
};
