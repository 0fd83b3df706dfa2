/*
 * Writes chosen columns of a RecordSet to a CSV file through CsvWriter, and maps the command
 * line's list words to a query and the columns it exports. write opens the writer, puts a header
 * row of field names first, then emits each row in the record set's order. It checks progress
 * every RowsBetweenReports rows and commits only after the last row, so any early return skips the
 * commit. listNamed and listWords name the same seven words.
 */
#include "data/transfer/CsvExport.h"

#include "data/library/Books.h"
#include "data/library/Loans.h"
#include "data/library/Lookups.h"
#include "data/library/Students.h"
#include "data/recordset/RecordSet.h"
#include "data/transfer/CsvWriter.h"

namespace CsvExport {

namespace {

// Progress is asked at rows 0, 4096, 8192 and so on, so a 10000-row list reports at 0, 4096 and
// 8192 before the final (total, total) call.
constexpr int RowsBetweenReports = 4096;

} // namespace

Outcome write(const RecordSet& rows, const QList<int>& fields, const QString& path,
              const std::function<bool(int done, int total)>& progress, QString* error)
{
    CsvWriter file(path, CsvWriter::Existing::Replaced);
    // Every failure path returns through here, so `error`, when given, takes the writer's own
    // reason.
    const auto failed = [&] {
        if (error)
            *error = file.error();
        return Outcome::Failed;
    };
    if (!file.open())
        return failed();
    for (const int field : fields)
        file.cell(rows.fieldName(field));
    file.endRow();
    const int total = rows.recordCount();
    for (int row = 0; row < total; ++row) {
        // The check comes before the row is written, so a Cancel stops without writing that row
        // and without reaching commit.
        if (progress && row % RowsBetweenReports == 0 && !progress(row, total))
            return Outcome::Cancelled;
        for (const int field : fields)
            file.cell(rows.rawText(row, field));
        // A failed row ends the export at once, before commit.
        if (!file.endRow())
            return failed();
    }
    if (!file.commit())
        return failed();
    // The final report comes only after commit succeeds, so a listener sees done equal total only
    // for a written file.
    if (progress)
        progress(total, total);
    return Outcome::Written;
}

std::optional<List> listNamed(const QString& word)
{
    const auto names = [](std::initializer_list<const char*> columns) {
        QStringList list;
        for (const char* column : columns)
            list << QString::fromLatin1(column);
        return list;
    };
    // A lookup list exports its name column and, only when the table has one, its description
    // column.
    const auto lookup = [](Lookups::Kind kind) {
        const Lookups::Table& t = Lookups::table(kind);
        QStringList columns{t.nameColumn};
        if (!t.descriptionColumn.isEmpty())
            columns << t.descriptionColumn;
        return List{{Lookups::listQuery(kind), {}}, columns};
    };
    if (word == QLatin1String("books"))
        return List{{Books::listQuery(), {}},
                    names({"BookNo", "ISBN", "Author", "BookTitle", "Category", "YearPublished",
                           "DateArrived", "Price", "Qty", "Barrowed", "Available"})};
    if (word == QLatin1String("students"))
        return List{{Students::listQuery(), {}},
                    names({"StudentID", "StudentName", "CourseName", "LevelName"})};
    // Loans and returned lists share these ten columns; the returned list appends four more.
    const QStringList loanColumns =
        names({"Sort", "BookNo", "BookTitle", "Author", "StudentID", "StudentName", "CourseName",
               "LevelName", "DateBarrowed", "DateDue"});
    if (word == QLatin1String("loans"))
        return List{{Loans::outList(), {}}, loanColumns};
    if (word == QLatin1String("returned"))
        return List{{Loans::returnedList(), {}},
                    loanColumns + names({"DateRetured", "DelayedDays", "Fines", "Notes"})};
    if (word == QLatin1String("categories"))
        return lookup(Lookups::Kind::Category);
    if (word == QLatin1String("courses"))
        return lookup(Lookups::Kind::Course);
    if (word == QLatin1String("levels"))
        return lookup(Lookups::Kind::Level);
    // Words are matched exactly, so "Books" or an unknown word gives nullopt.
    return std::nullopt;
}

QStringList listWords()
{
    // The same seven words listNamed tests, in the order it tests them.
    return {QStringLiteral("books"),    QStringLiteral("students"),   QStringLiteral("loans"),
            QStringLiteral("returned"), QStringLiteral("categories"), QStringLiteral("courses"),
            QStringLiteral("levels")};
}

} // namespace CsvExport
