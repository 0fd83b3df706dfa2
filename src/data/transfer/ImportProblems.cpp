#include "data/transfer/Import.h"

#include "data/safekeeping/StagedFile.h"
#include "data/transfer/CsvWriter.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Import {

int Summary::errors() const
{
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
        break;
    }
    return QStringLiteral("notice");
}

bool saveProblems(const Summary& summary, const QString& path, QString* error)
{
    CsvWriter file(path, CsvWriter::Existing::Kept);
    bool written = file.open();
    if (written) {
        for (const char* heading : {"Line", "Column", "Kind", "Problem"})
            file.cell(QByteArrayView(heading));
        file.endRow();
        for (const Problem& p : summary.problems) {
            file.cell(QByteArrayView(QByteArray::number(p.line)));
            file.cell(p.column);
            file.cell(severityWord(p.severity));
            file.cell(p.message);
            if (!(written = file.endRow()))
                break;
        }
        written = written && file.commit();
    }
    if (!written && error)
        *error = QStringLiteral("The problems were not saved to %1: %2").arg(path, file.error());
    return written;
}

QString problemsPathFor(const QString& input)
{
    const QFileInfo info(input);
    const QString stem = info.dir().filePath(info.completeBaseName());
    QString path = stem + QStringLiteral(".errors.csv");
    // A name taken by anything, a dangling link too, is passed over.
    for (int n = 2; StagedFile::occupant(path) != StagedFile::Occupant::Nothing; ++n)
        path = stem + QStringLiteral(".errors.%1.csv").arg(n);
    return path;
}

QString describe(const Summary& summary)
{
    QString text = QStringLiteral("%1 added, %2 updated, %3 unchanged")
                       .arg(summary.added)
                       .arg(summary.updated)
                       .arg(summary.unchanged);
    if (summary.lookupsCreated > 0)
        text +=
            QStringLiteral("; %1 new categories, courses or levels").arg(summary.lookupsCreated);
    return text;
}

} // namespace Import
