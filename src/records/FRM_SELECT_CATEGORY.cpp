/*
 * Builds a Category LookupPicker on the caller's index and line edit.
 */
#include "FRM_SELECT_CATEGORY.h"

FRM_SELECT_CATEGORY::FRM_SELECT_CATEGORY(qint32& Cat_Index, QLineEdit* Text5, QWidget* parent)
    : LookupPicker(Lookups::Kind::Category, Cat_Index, Text5, parent)
{}
