#pragma once

#include "LookupPicker.h"

// Picks the category of a book.
class FRM_SELECT_CATEGORY : public LookupPicker {
    Q_OBJECT
public:
    FRM_SELECT_CATEGORY(qint32& Cat_Index, QLineEdit* Text5, QWidget* parent = nullptr);
};
