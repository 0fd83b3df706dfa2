#pragma once

#include "browse/GridScreen.h"

// The returned loans, newest first.
class FRM_RETURNED_BOOKS : public GridScreen {
    Q_OBJECT
public:
    explicit FRM_RETURNED_BOOKS(QWidget* parent = nullptr);

    RecordSet& RS_RETBOOKS;
};
