#pragma once

#include "BrowseDialog.h"

// Restricts the caller's list to the rows whose chosen column contains a text.
class FRM_FILTER : public CriterionDialog {
    Q_OBJECT
public:
    explicit FRM_FILTER(QWidget* parent = nullptr);

protected:
    void apply(const QString& criterion) override;
    void Command1_Click() override;
};
