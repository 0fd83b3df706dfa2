#pragma once

#include "browse/GridScreen.h"

// The loans not yet returned, newest first.
class FRM_BARROWED : public GridScreen {
    Q_OBJECT
public:
    explicit FRM_BARROWED(QWidget* parent = nullptr);

    RecordSet& RS_Barrowed;

private:
    void addNew();
};
