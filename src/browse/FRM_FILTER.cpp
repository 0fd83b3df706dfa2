/*
 * The filter dialog. A click sets the caller's record-set filter from the criterion and then
 * closes with accept. A DbError thrown out of applyText is reported, and the dialog stays open.
 */
#include "FRM_FILTER.h"

#include "data/engine/DbError.h"
#include "data/recordset/RecordSet.h"

FRM_FILTER::FRM_FILTER(QWidget* parent)
    : CriterionDialog(tr("Filter Records"),
                      tr("Enter a text which you want to filter and select a field where to "
                         "locate it. Click 'Cancel' if you want to cancel filtering of records"),
                      tr("Look for:"), tr("Filter"), parent)
{
    setObjectName(QStringLiteral("FRM_FILTER"));
}

void FRM_FILTER::apply(const QString& criterion)
{
    // source_rs is non-null here because Command1_Click only calls this after inputGiven returned
    // true.
    source_rs->setFilter(criterion);
}

void FRM_FILTER::Command1_Click()
{
    if (!inputGiven())
        return;
    try {
        applyText();
    } catch (const DbError& error) {
        reportFailure(error);
        return;
    }
    accept();
}
