#pragma once

#include "data/transfer/CsvReader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class Connection;

// Rows of a CSV file brought into the library: books, students or one of the three short
// lists. A row whose key (BookNo, StudentID, the entry's name) is new is added; a row whose
// key exists updates the fields the file carries, an empty cell leaving its field as it was.
// Nothing is deleted. Every row is checked as the editors check it, and nothing is written
// unless every row passes: all of it happens in one transaction.
namespace Import {

enum class Target { Books, Students, Categories, Courses, Levels };

// By the word the command line uses: books, students, categories, courses, levels.
std::optional<Target> targetNamed(const QString& word);
QString targetWord(Target target);

// A field a file may fill, named in a header by the table's field name or by how a screen
// heads it.
struct Field {
    QString name;    // BookNo
    QString heading; // "Book No"
};
QList<Field> fields(Target target);

enum class Severity { Error, Warning, Notice };
struct Problem {
    int line = 0;   // in the file; 0 for the file as a whole
    QString column; // as the header names it; empty when the problem is the row's
    Severity severity = Severity::Error;
    QString message;
};

// Which field each of the file's columns fills: a field's name, or empty for a column that
// is left out.
struct ColumnMatch {
    QStringList fields;
    QList<Problem> problems;
};
// Matches the header's names, any case, with or without spaces; unknown names are warnings,
// or errors when strict; the columns the program counts itself are left out with a notice.
ColumnMatch matchColumns(Target target, const QStringList& header, bool strict = false);

struct Options {
    bool dryRun = false;        // check everything, write nothing
    bool strict = false;        // an unknown column is an error
    bool createLookups = false; // a category, course or level named but missing is added
    // The fields the columns fill, as chosen by the librarian; empty: matched by the header.
    QStringList columnFields;
    // Import the rows that pass and hand back the rest, rather than nothing at all.
    bool skipInvalid = false;
    // A value, by field name, for each new row that lacks one (an empty cell or no column);
    // read as a cell would be.
    QList<std::pair<QString, QString>> valuesForEveryRow;
    // Told as rows go; false from it cancels, and nothing is written.
    std::function<bool(int done, int total)> progress;
};

struct Summary {
    int added = 0;
    int updated = 0;
    int unchanged = 0;
    int lookupsCreated = 0;
    int refused = 0;
    QList<int> refusedRows; // indexes into the file's rows, when rows were skipped
    QList<Problem> problems;
    bool cancelled = false;
    bool written = false; // the changes were committed
    int errors() const;
    // Errors kept everything out; with rows skipped, the good ones went in.
    bool stopped() const { return errors() > 0 && refused == 0; }
};

// The whole run on a file read already. Throws DbError only for a failure of the engine; a
// row the engine refuses is reported as that row's error.
Summary run(Connection& connection, Target target, const CsvTable& file, const Options& options);

// The file's own failure (not found, not text, empty) as a summary of one error.
Summary unreadable(const QString& error);

// The problems as a CSV file for a spreadsheet: line (or record), column, kind, message. Never
// replaces a file nor writes through a link: false, with a sentence saying why, when something is
// at `path` or it cannot be written.
bool saveProblems(const Summary& summary, const QString& path, QString* error,
                  const QString& rowNoun = QStringLiteral("line"));
// Where the problems of `input` go by default: beside it, its name with .errors.csv, the
// first such name that nothing (not even a dangling link) takes.
QString problemsPathFor(const QString& input);

// The refused rows for a spreadsheet, to be mended and imported again: the file's header and
// cells with a last column, Problems. Written as saveProblems writes.
bool saveRefused(const CsvTable& file, const Summary& summary, const QString& path, QString* error);
// Beside `input`: its name with .refused.csv, numbered as the problems' file is.
QString refusedPathFor(const QString& input);

// "3 added, 12 updated, 40 unchanged" and the lookups made.
QString describe(const Summary& summary);
QString severityWord(Severity severity);

} // namespace Import
