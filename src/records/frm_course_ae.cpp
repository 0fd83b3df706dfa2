/*
 * A LookupEditor for the FRM_COURSE list; only the object name is set here.
 */
#include "frm_course_ae.h"

#include "FRM_COURSE.h"

frm_course_ae::frm_course_ae(FRM_COURSE& list)
    : LookupEditor(list)
{
    setObjectName(QStringLiteral("frm_course_ae"));
}
