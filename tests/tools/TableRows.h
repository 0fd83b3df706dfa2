#pragma once

#include <QString>
#include <QStringList>

class Connection;

// A table's rows in the order they were written, a row's cells as text ("<null>" for a null)
// joined by " | ": what a file and a server database hold compares equal when it is the same.
QStringList tableRows(Connection& connection, const QString& table);
