#pragma once

#include "browse/GridScreen.h"

// The borrowers: every student with course and level.
class FRM_BARROWER : public GridScreen {
    Q_OBJECT
public:
    explicit FRM_BARROWER(QWidget* parent = nullptr);

    RecordSet& RS_BARROWER;

private:
    void addNew();
    void modify();
    void deleteBorrower();
};
