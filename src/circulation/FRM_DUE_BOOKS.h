#pragma once

#include "browse/GridScreen.h"

// The loans due on the day the screen opened, newest first.
class FRM_DUE_BOOKS : public GridScreen {
    Q_OBJECT
public:
    explicit FRM_DUE_BOOKS(QWidget* parent = nullptr);

    RecordSet& RS_DUEBOOKS;
};
