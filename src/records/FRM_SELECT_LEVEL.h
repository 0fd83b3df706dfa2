/*
 * Declares the level picker, a LookupPicker on a caller's index and edit.
 */
#pragma once

#include "LookupPicker.h"

// Picks a borrower's level.
class FRM_SELECT_LEVEL : public LookupPicker {
    Q_OBJECT
public:
    FRM_SELECT_LEVEL(qint32& Level_Index, QLineEdit* Text4, QWidget* parent = nullptr);
};
