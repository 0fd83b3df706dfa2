#include "frm_level_ae.h"

#include "FRM_LEVEL.h"

// A LookupEditor for the FRM_LEVEL list; only the object name is set here.
frm_level_ae::frm_level_ae(FRM_LEVEL& list)
    : LookupEditor(list)
{
    setObjectName(QStringLiteral("frm_level_ae"));
}
