#pragma once

#include "LookupList.h"

// The levels students belong to.
class FRM_LEVEL : public LookupList {
    Q_OBJECT
public:
    explicit FRM_LEVEL(QWidget* parent = nullptr);

    RecordSet& rs_level;

protected:
    std::unique_ptr<LookupEditor> createEditor() override;
};
