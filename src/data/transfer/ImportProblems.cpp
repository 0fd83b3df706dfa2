/*
 * Turns an import's Summary into what a person reads: a count of errors, a sentence of totals, and
 * two CSV files, one listing every problem and one holding the refused rows with their errors
 * beside them. Both files go through CsvWriter with existing files kept, and are written only if
 * every row ends well and the commit succeeds. problemsPathFor and refusedPathFor choose a free
 * name beside the input for them. saveRefused matches Problem.line against the line each CsvTable
 * row records, and takes refusedRows as indexes into file.rows.
 */
#include "data/transfer/Import.h"

#include "data/safekeeping/StagedFile.h"
#include "data/transfer/CsvWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace Import {

int Summary::errors() const
{
    // Only errors are counted; warnings and notices never make Summary::stopped true.
    return int(std::count_if(problems.cbegin(), problems.cend(),
                             [](const Problem& p) { return p.severity == Severity::Error; }));
}

Summary unreadable(const QString& error)
{
    Summary summary;
    summary.problems.append({0, {}, Severity::Error, error});
    return summary;
}

QString severityWord(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return QStringLiteral("error");
    case Severity::Warning:
        return QStringLiteral("warning");
    case Severity::Notice:
        // Notice breaks out to the return below, so any value the switch does not name also reads
        // "notice".
        break;
    }
    return QStringLiteral("notice");
}

bool saveProblems(const Summary& summary, const QString& path, QString* error,
                  const QString& rowNoun)
{
    CsvWriter file(path, CsvWriter::Existing::Kept);
    bool written = file.open();
    if (written) {
        // The first letter is raised for the heading: "line" gives "Line", "record" gives
        // "Record".
        file.cell(rowNoun.left(1).toUpper() + rowNoun.mid(1));
        for (const char* heading : {"Column", "Kind", "Problem"})
            file.cell(QByteArrayView(heading));
        file.endRow();
        for (const Problem& p : summary.problems) {
            file.cell(QByteArrayView(QByteArray::number(p.line)));
            file.cell(p.column);
            file.cell(severityWord(p.severity));
            file.cell(p.message);
            // The first row that fails to end stops the loop, and the commit below is then
            // skipped.
            if (!(written = file.endRow()))
                break;
        }
        written = written && file.commit();
    }
    // The message is built only when the caller passed somewhere to put it; file.error() supplies
    // the reason.
    if (!written && error)
        *error = QCoreApplication::translate("Import", "The problems were not saved to %1: %2")
                     .arg(path, file.error());
    return written;
}

namespace {

// Beside `input`, its name with `suffix` (.errors.csv), else .errors.2.csv and so on: the first
// name that nothing, not even a dangling link, takes.
QString besideInput(const QString& input, const QString& kind)
{
    // completeBaseName drops only the last suffix, so "books.csv" gives "books.errors.csv", and
    // when that is taken, "books.errors.2.csv", then ".3", and so on.
    const QFileInfo info(input);
    const QString stem = info.dir().filePath(info.completeBaseName()) + QLatin1Char('.') + kind;
    QString path = stem + QStringLiteral(".csv");
    for (int n = 2; StagedFile::occupant(path) != StagedFile::Occupant::Nothing; ++n)
        path = stem + QStringLiteral(".%1.csv").arg(n);
    return path;
}

} // namespace

QString problemsPathFor(const QString& input)
{
    return besideInput(input, QStringLiteral("errors"));
}

QString refusedPathFor(const QString& input)
{
    return besideInput(input, QStringLiteral("refused"));
}

bool saveRefused(const CsvTable& file, const Summary& summary, const QString& path, QString* error)
{
    // Only row errors are gathered, keyed by the file's line; a problem tied to a cell reads
    // "Price: message", one of the whole row reads as its message alone.
    QHash<int, QStringList> problemsOfLine;
    for (const Problem& p : summary.problems)
        if (p.severity == Severity::Error && p.line > 0)
            problemsOfLine[p.line]
                << (p.column.isEmpty() ? p.message : p.column + QStringLiteral(": ") + p.message);
    CsvWriter out(path, CsvWriter::Existing::Kept);
    bool written = out.open();
    if (written) {
        for (const QString& name : file.header)
            out.cell(name);
        out.cell(QByteArrayView("Problems"));
        written = out.endRow();
        // Checked before each row so writing stops at the first failure.
        for (const int r : summary.refusedRows) {
            if (!written)
                break;
            const CsvTable::Row& row = file.rows[r];
            // Each row is written to the header's width: a missing cell comes out empty, and a
            // cell past the last header column is dropped.
            for (qsizetype c = 0; c < file.header.size(); ++c)
                out.cell(row.cells.value(c));
            // Several errors of one row share the Problems cell, joined by "; ".
            out.cell(problemsOfLine.value(row.line).join(QStringLiteral("; ")));
            written = out.endRow();
        }
        written = written && out.commit();
    }
    if (!written && error)
        *error = QCoreApplication::translate("Import", "The refused rows were not saved to %1: %2")
                     .arg(path, out.error());
    return written;
}

QString describe(const Summary& summary)
{
    // Each variant whole, so a translator sees the sentence.
    const bool refused = summary.refused > 0;
    const bool created = summary.lookupsCreated > 0;
    const QString text =
        refused && created
            ? QCoreApplication::translate("Import",
                                          "%1 added, %2 updated, %3 unchanged, %4 refused; %5 "
                                          "new categories, courses or levels")
        : refused ? QCoreApplication::translate("Import",
                                                "%1 added, %2 updated, %3 unchanged, %4 refused")
        : created
            ? QCoreApplication::translate("Import", "%1 added, %2 updated, %3 unchanged; %4 new "
                                                    "categories, courses or levels")
            : QCoreApplication::translate("Import", "%1 added, %2 updated, %3 unchanged");
    // The numbers are listed in the same order as the markers of the chosen sentence. With 3
    // added, 12 updated, 40 unchanged, none refused and 2 lookups, %4 takes 2: "3 added, 12
    // updated, 40 unchanged; 2 new categories, courses or levels".
    QStringList numbers{QString::number(summary.added), QString::number(summary.updated),
                        QString::number(summary.unchanged)};
    if (refused)
        numbers << QString::number(summary.refused);
    if (created)
        numbers << QString::number(summary.lookupsCreated);
    QString result = text;
    // Each arg fills the lowest marker left; the numbers hold no %, so one substitution is never
    // read as a later marker.
    for (const QString& n : numbers)
        result = result.arg(n);
    return result;
}

} // namespace Import
