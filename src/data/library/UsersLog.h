#pragma once

#include "data/engine/Query.h"

#include <QDateTime>
#include <QString>

class Connection;

// The log-in history: a row per log-in, completed at its log-out.
namespace UsersLog {

// Writes the log-in row and answers its key, by which the log-out completes it.
qint64 logIn(Connection& connection, const QString& librarianId, const QDateTime& at);
// Completes the row written at this log-in; a cleared history leaves nothing to complete.
void logOut(Connection& connection, qint64 row, const QDateTime& at);
void clear(Connection& connection);

// A month's log-ins, oldest first.
Query month(int month, int year);

} // namespace UsersLog
