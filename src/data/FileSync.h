#pragma once

#include <QString>

class QIODevice;

// Files that must survive a power cut whole: written under a temporary name, synced, then
// given their name in one step.
namespace FileSync {

bool syncToDisk(const QString& path); // a file's bytes, or a folder's names
// Syncs `staged`, renames it to `target` (replacing any file there) and syncs the folder.
// False, with the reason, when any step fails; `target` is then as it was.
bool putInPlace(const QString& staged, const QString& target, QString* error);

// Every byte of the file `from` written to `to`, which is open for writing. False, with the
// reason, on the first failure.
bool copyBytes(const QString& from, QIODevice& to, QString* error);
// A copy of `from` at `target`, owner-only, which holds the whole file or is not there.
bool copyFile(const QString& from, const QString& target, QString* error);

} // namespace FileSync
