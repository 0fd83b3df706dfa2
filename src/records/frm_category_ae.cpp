/*
 * A LookupEditor for the FRM_CATEGORY list; only the object name is set here.
 */
#include "frm_category_ae.h"

#include "FRM_CATEGORY.h"

frm_category_ae::frm_category_ae(FRM_CATEGORY& list)
    : LookupEditor(list)
{
    setObjectName(QStringLiteral("frm_category_ae"));
}
