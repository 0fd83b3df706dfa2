#pragma once

#include "LookupList.h"

class FRM_LEVEL;

// Adds a level or changes the one selected on the level list.
class frm_level_ae : public LookupEditor {
    Q_OBJECT
public:
    explicit frm_level_ae(FRM_LEVEL& list);
};
