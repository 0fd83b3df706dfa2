#pragma once

#include "BrowseDialog.h"

// Moves the caller's list to the next row whose chosen column contains a text.
class FRM_SEARCH : public CriterionDialog {
    Q_OBJECT
public:
    explicit FRM_SEARCH(QWidget* parent = nullptr);

    bool next_mode = false; // a match is current: the next click continues after it
    int saved_position = 0; // the row to go back to when a step finds nothing

    void done(int result) override;

protected:
    void opening() override;
    void apply(const QString& criterion) override;
    void Command1_Click() override;

private:
    void restorePosition();
};
