/*
 * Writes a RecordSet to CSV and names the lists that can be exported. write builds lines in a
 * buffer, quoting only the fields that need it, and writes that buffer to a QSaveFile about every
 * 1 MiB. It commits only at the end, so the target is replaced whole or left as it was; progress
 * is asked every 4096 rows and can cancel. listNamed maps each word of listWords to a query and
 * the columns to write.
 */
#include "CsvExport.h"

#include "Books.h"
#include "Loans.h"
#include "Lookups.h"
#include "RecordSet.h"
#include "Students.h"

#include <QSaveFile>

#include <algorithm>
#include <array>

namespace CsvExport {

namespace {

constexpr int RowsBetweenReports = 4096;
constexpr qsizetype FlushBytes = 1 << 20;

bool needsQuotes(QByteArrayView text)
{
    // Built at compile time: comma, quote, CR and LF force quotes; spaces alone do not.
    static constexpr auto special = [] {
        std::array<bool, 256> table{};
        for (const unsigned char c : {',', '"', '\n', '\r'})
            table[c] = true;
        return table;
    }();
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return special[static_cast<unsigned char>(c)]; });
}

} // namespace

void appendField(QByteArray& line, QByteArrayView text)
{
    if (!needsQuotes(text)) {
        line.append(text);
        return;
    }
    // Quotes inside are doubled: a"b is written as "a""b".
    line.append('"');
    for (const char c : text) {
        if (c == '"')
            line.append('"');
        line.append(c);
    }
    line.append('"');
}

Outcome write(const RecordSet& rows, const QList<int>& fields, const QString& path,
              const std::function<bool(int done, int total)>& progress, QString* error)
{
    QSaveFile file(path);
    // The error text is read before cancelWriting discards the temporary file; `path` itself is
    // untouched.
    const auto failed = [&] {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return Outcome::Failed;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    QByteArray text;
    // An eighth more room lets the line that crosses the limit fit before the buffer is written.
    text.reserve(FlushBytes + FlushBytes / 8);
    const auto endLine = [&] {
        text.append("\r\n");
        // Lines end in CRLF, and the buffer goes to the file only once it holds 1 MiB.
        if (text.size() < FlushBytes)
            return true;
        const bool written = file.write(text) == text.size();
        text.clear();
        return written;
    };
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text.append(',');
        appendField(text, rows.fieldName(fields[i]).toUtf8());
    }
    endLine();
    const int total = rows.recordCount();
    for (int row = 0; row < total; ++row) {
        // Asked at rows 0, 4096, 8192 and so on; a false answer cancels and sets no error text.
        if (progress && row % RowsBetweenReports == 0 && !progress(row, total)) {
            file.cancelWriting();
            return Outcome::Cancelled;
        }
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                text.append(',');
            appendField(text, rows.rawText(row, fields[i]));
        }
        if (!endLine())
            return failed();
    }
    // The rest of the buffer is written before commit; a failure here also leaves `path` as it
    // was.
    if (file.write(text) != text.size() || !file.commit())
        return failed();
    // Only after the commit, so its answer no longer matters.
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
    const auto lookup = [](Lookups::Kind kind) {
        const Lookups::Table& t = Lookups::table(kind);
        QStringList columns{t.nameColumn};
        // Category and Level have no description column, so only their name is written.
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
    // An unknown word gives no list; listWords holds exactly the words accepted above.
    return std::nullopt;
}

QStringList listWords()
{
    return {QStringLiteral("books"),    QStringLiteral("students"),   QStringLiteral("loans"),
            QStringLiteral("returned"), QStringLiteral("categories"), QStringLiteral("courses"),
            QStringLiteral("levels")};
}

} // namespace CsvExport
