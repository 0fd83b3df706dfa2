/*
 * Builds a Course LookupPicker on the caller's index and line edit.
 */
#include "FRM_SELECT_COURSE.h"

FRM_SELECT_COURSE::FRM_SELECT_COURSE(qint32& Course_Index, QLineEdit* Text3, QWidget* parent)
    : LookupPicker(Lookups::Kind::Course, Course_Index, Text3, parent)
{}
