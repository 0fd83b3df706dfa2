#pragma once

#include "data/safekeeping/Restore.h"

#include <QString>

#include <optional>

class QWidget;

// The File menu's care of the library file: copies, putting a backup back, and a new
// database password. All of them work on db_connection.
namespace LibrarySafety {

// File > Backup...: a copy where the librarian chooses.
void backUp(QWidget* parent, const QString& databasePath);
// The copy kept beside the library after a session that wrote; a failure is told.
void keepAutomaticCopy(const QString& databasePath);

// File > Restore..., up to the point of no return: the backup chosen, checked (its own
// password asked for when the library's does not open it) and the replacement confirmed.
// Empty when cancelled or refused, which has been told.
std::optional<Restore::Staged> chooseBackup(QWidget* parent, const QString& databasePath);

// File > Database Password...: the new password typed twice, then the file re-keyed and its
// settings rewritten. Every refusal and the outcome are told.
void changePassword(QWidget* parent, const QString& databasePath);

} // namespace LibrarySafety
