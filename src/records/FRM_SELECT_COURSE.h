/*
 * Declares the course picker, a LookupPicker on a caller's index and edit.
 */
#pragma once

#include "LookupPicker.h"

// Picks a borrower's course.
class FRM_SELECT_COURSE : public LookupPicker {
    Q_OBJECT
public:
    FRM_SELECT_COURSE(qint32& Course_Index, QLineEdit* Text3, QWidget* parent = nullptr);
};
