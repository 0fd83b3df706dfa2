/*
 * Builds a Level LookupPicker on the caller's index and line edit.
 */
#include "FRM_SELECT_LEVEL.h"

FRM_SELECT_LEVEL::FRM_SELECT_LEVEL(qint32& Level_Index, QLineEdit* Text4, QWidget* parent)
    : LookupPicker(Lookups::Kind::Level, Level_Index, Text4, parent)
{}
