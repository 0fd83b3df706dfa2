#pragma once

#include <QString>

#include <functional>

class QFileDevice;

// Files that must survive a power cut whole: written under a temporary name, synced, then
// given their name in one step.
namespace FileSync {

// Why a step failed: the system's error number and its text.
struct Error {
    int number = 0;
    QString text;
    // The disk, or the owner's share of it, has no room left.
    bool noRoom() const;
    bool taken() const; // a file has the name already
};

// What happens to a file that already has the name a new one takes.
enum class Existing { Keep, Replace };

bool syncToDisk(const QString& path); // a file's bytes, or a folder's names
// rename(2) that fails with EEXIST instead of replacing a file at `to`. 0, or the error number.
int renameWithoutReplacing(const QByteArray& from, const QByteArray& to);
// Syncs `staged`, renames it to `target` and syncs the folder. With Existing::Keep a file at
// `target` (even one that appeared a moment ago) stays, and it fails with taken(). False, with
// the reason, when any step fails; `target` is then as it was.
bool putInPlace(const QString& staged, const QString& target, Existing existing, Error* error);

// `bytes` written to `to`, which is open for writing. False, with the reason, on failure.
bool writeAll(QFileDevice& to, const QByteArray& bytes, Error* error);
// Every byte of the file `from` written to `to`, which is open for writing. False, with the
// reason, on the first failure.
bool copyBytes(const QString& from, QFileDevice& to, Error* error);
// A copy of `from`, owner-only, whole or not there, under the first of nameFor(1),
// nameFor(2), ... that no file has, never over one. Returns that name; empty, with the reason,
// when it cannot be made.
QString copyToFreeName(const QString& from, const std::function<QString(int)>& nameFor,
                       Error* error);

} // namespace FileSync
