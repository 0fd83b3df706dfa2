#pragma once

#include "data/recordset/RecordSet.h"
#include "ui/DataGrid.h"
#include "ui/Modal.h"

// Hands a list's record set and grid to the search, filter or sort dialog and shows it.
template <typename Dialog> void openBrowseDialog(RecordSet& rs, DataGrid* grid, QWidget* parent)
{
    Dialog dialog(parent);
    dialog.source_rs = &rs;
    dialog.source_dg = grid;
    ui::show_modal(dialog);
}
