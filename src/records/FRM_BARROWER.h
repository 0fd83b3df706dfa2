#pragma once

#include "RecordListScreen.h"

// The borrowers: students with their course and level.
class FRM_BARROWER : public RecordListScreen {
    Q_OBJECT
public:
    explicit FRM_BARROWER(QWidget* parent = nullptr);

    RecordSet& RS_BARROWER;
};
