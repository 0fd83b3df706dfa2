#pragma once

#include "browse/GridScreen.h"
#include "ui/Modal.h"

#include <QString>

#include <functional>

// The Delete and Modify steps the book, borrower and librarian screens share.
namespace RecordActions {

// False (after the warning "No record to modify.") when the list has no current row.
bool hasRowToModify(GridScreen& screen);

// Deletes the list's current row by its key: refuses an empty list, asks first, then
// deletes, re-reads the list and keeps the cursor at the same place. `refuse` may stop the
// delete with its own message before the question (it answers true to stop); `remove`
// deletes, re-checking the same rule, and answers false when that refused (with its message).
void deleteCurrent(GridScreen& screen, const QString& keyColumn,
                   const std::function<bool(const QString& key)>& refuse,
                   const std::function<bool(const QString& key)>& remove);

// The warning shown when a record still in use would be deleted.
void refuseInUse();

// deleteCurrent for a row other records may use: refused with that warning before the
// question when `inUse`, and again when `remove` (true: deleted) finds it taken up meanwhile.
void deleteUnlessInUse(GridScreen& screen, const QString& keyColumn,
                       const std::function<bool(const QString& key)>& inUse,
                       const std::function<bool(const QString& key)>& remove);

// Add New (add true) or Modify of a list screen: the editor is set up for its mode, loaded,
// given the current row's lookup boxes (modify only) and shown.
template <typename Editor, typename FillLookups>
void openEditor(GridScreen& screen, bool add, const QString& keyColumn, FillLookups fillLookups)
{
    if (!add && !hasRowToModify(screen))
        return;
    Editor editor(screen.recordSet(), &screen);
    editor.add_state = add;
    if (!add)
        editor.Old_ID = screen.recordSet().value(keyColumn).toString();
    editor.Form_Load();
    if (!add)
        fillLookups(editor, screen.recordSet());
    ui::show_modal(editor);
}

} // namespace RecordActions
