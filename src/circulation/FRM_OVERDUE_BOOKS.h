#pragma once

#include "browse/GridScreen.h"

// Every loan out past its due day as of the day the screen opened, the longest overdue first,
// with the days late and the fine the library's rules suggest.
class FRM_OVERDUE_BOOKS : public GridScreen {
    Q_OBJECT
public:
    explicit FRM_OVERDUE_BOOKS(QWidget* parent = nullptr);

    RecordSet& RS_OVERDUEBOOKS;
};
