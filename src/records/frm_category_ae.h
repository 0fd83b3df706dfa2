#pragma once

#include "LookupList.h"

class FRM_CATEGORY;

// Adds a category or changes the one selected on the category list.
class frm_category_ae : public LookupEditor {
    Q_OBJECT
public:
    explicit frm_category_ae(FRM_CATEGORY& list);
};
