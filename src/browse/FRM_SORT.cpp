/*
 * Sorts the caller's record set by a field chosen in Combo1. fillList fills the combo from the
 * caller's grid, and the combo takes the focus on opening and each time the dialog becomes active.
 * Command1_Click applies the choice and accepts.
 */
#include "FRM_SORT.h"

#include "data/engine/DbError.h"
#include "data/recordset/RecordSet.h"
#include "ui/ModProceduresWidgets.h"

#include <QComboBox>
#include <QEvent>

FRM_SORT::FRM_SORT(QWidget* parent)
    : BrowseDialog(tr("Sort Records"),
                   tr("Select a field to be sorted bellow and click 'Sort' button. "
                      "Click 'Cancel' if you want to cancel sorting of records"),
                   tr("Sort records by:"), tr("Sort"), parent)
{
    setObjectName(QStringLiteral("FRM_SORT"));
}

void FRM_SORT::changeEvent(QEvent* event)
{
    BrowseDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Combo1->setFocus();
}

void FRM_SORT::fillList()
{
    ModProcedures::fill_sort_list(Combo1, source_dg);
}

void FRM_SORT::opening()
{
    Combo1->setFocus();
}

void FRM_SORT::Command1_Click()
{
    if (Combo1->currentText().isEmpty()) {
        Combo1->setFocus();
        return;
    }
    if (!source_rs)
        return;
    // A DbError from setSort goes to refuseSection and the dialog stays open; only a sort that
    // succeeds accepts it.
    try {
        source_rs->setSort(Combo1->currentText());
    } catch (const DbError&) {
        refuseSection();
        return;
    }
    accept();
}
