#pragma once

#include "browse/GridScreen.h"

// Every reservation, newest first: the waiting ones with their place in the book's queue, the
// ready ones with the last day their copy is kept.
class FRM_RESERVATIONS : public GridScreen {
    Q_OBJECT
public:
    explicit FRM_RESERVATIONS(QWidget* parent = nullptr);

    RecordSet& RS_RESERVATIONS;

private:
    void addNew();
    void cancelReservation();
};
