#pragma once

#include "browse/GridScreen.h"

// The librarian accounts.
class FRM_LIBRARIAN : public GridScreen {
    Q_OBJECT
public:
    explicit FRM_LIBRARIAN(QWidget* parent = nullptr);

    RecordSet& RS_LIBRARIAN;
};
