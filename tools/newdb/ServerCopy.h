#pragma once

#include <QList>
#include <QString>

class Connection;

// A library file copied into an empty database on a PostgreSQL server: the tables made there
// at the current version, then every row of the nine tables with its keys, each counter set
// past the numbers the file has given, all in one transaction that commits only when every
// table holds as many rows on the server as in the file. The file is only read. One of an
// older version is refused rather than brought up to date here: the program does that when
// it opens the file, and the copy never changes its source.
namespace ServerCopy {

struct Table {
    QString name;
    qint64 rows = 0;
};

// Throws DbError, leaving the server database as it was.
QList<Table> copy(Connection& file, Connection& server);

} // namespace ServerCopy
