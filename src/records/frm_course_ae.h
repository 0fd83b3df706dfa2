#pragma once

#include "LookupList.h"

class FRM_COURSE;

// Adds a course or changes the one selected on the course list.
class frm_course_ae : public LookupEditor {
    Q_OBJECT
public:
    explicit frm_course_ae(FRM_COURSE& list);
};
