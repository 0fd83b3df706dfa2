#pragma once

#include <QString>

#include <functional>

class GridScreen;

// The Delete and Modify steps the book, borrower and librarian screens share.
namespace RecordActions {

// False (after the warning "No record to modify.") when the list has no current row.
bool hasRowToModify(GridScreen& screen);

// Deletes the list's current row by its key: refuses an empty list, asks first, then
// deletes, re-reads the list and keeps the cursor at the same place. `refuse` may stop the
// delete with its own message before the question (it answers true to stop).
void deleteCurrent(GridScreen& screen, const QString& table, const QString& keyColumn,
                   const std::function<bool(const QString& key)>& refuse = {});

// The warning shown when a record still in use would be deleted.
void refuseInUse();

} // namespace RecordActions
