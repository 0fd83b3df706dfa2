#pragma once

#include "LookupList.h"

// The categories books are filed under.
class FRM_CATEGORY : public LookupList {
    Q_OBJECT
public:
    explicit FRM_CATEGORY(QWidget* parent = nullptr);

    RecordSet& rs_category;

protected:
    std::unique_ptr<LookupEditor> createEditor() override;
};
