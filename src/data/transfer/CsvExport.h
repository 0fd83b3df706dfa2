#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "data/engine/Query.h"

#include <functional>
#include <optional>

class RecordSet;

// A list written out as CSV (through CsvWriter) for a spreadsheet or for the import to read
// back: a header of the field names, then the rows as the list holds them, in its current
// order. Cells keep the form the database stores, so dates are ISO and numbers plain
// decimals in every locale.
namespace CsvExport {

enum class Outcome { Written, Cancelled, Failed };

// Writes `fields` of every row of `rows` to `path`, through a temporary file that takes the
// name only when complete: a failure or Cancel leaves whatever was at `path` as it was. A
// regular file there is replaced; a symbolic link or anything else is refused.
// progress(done, total) is told as rows go; false from it cancels. `error` gets the reason
// of a failure.
Outcome write(const RecordSet& rows, const QList<int>& fields, const QString& path,
              const std::function<bool(int done, int total)>& progress = {},
              QString* error = nullptr);

// A whole list as the command line exports it: what the list screen shows, in its order,
// with every column the import reads back (and the counted ones a reader may want).
struct List {
    Query query;
    QStringList columns;
};
// By the word the command line uses: books, students, loans, returned, categories, courses,
// levels.
std::optional<List> listNamed(const QString& word);
QStringList listWords();

} // namespace CsvExport
