/*
 * Turns CSV bytes into a header and numbered rows with libcsv in strict mode. read strips a
 * byte-order mark, rejects empty or non-UTF-8 input and picks the separator from the header line.
 * It then feeds the text one line at a time, so an error can name the line where the broken record
 * began. Collector gathers the fields and records libcsv reports, and the first record becomes the
 * header.
 */
#include "CsvReader.h"

#include <QFile>

#include <csv.h>

namespace CsvReader {

namespace {

// The header line decides the separator: the one of the two it holds more of outside quotes.
char separatorOf(QByteArrayView bytes)
{
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (const char c : bytes) {
        // A doubled quote inside a quoted field toggles twice and so changes nothing.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    // A tie, as in the header a;b,c, picks the comma.
    return semicolons > commas ? ';' : ',';
}

bool isUtf8Text(QByteArrayView bytes)
{
    // Any NUL byte rejects the file, though UTF-8 allows it.
    return !bytes.contains('\0') && bytes.isValidUtf8();
}

// What libcsv hands over, gathered into rows.
struct Collector {
    CsvTable table;
    QStringList cells;
    int recordLine = 0; // the line the record being read began on; 0 between records
    bool headerDone = false;
    // Cells of the row being read are kept for the error message of a broken one.
    void field(const char* text, size_t size)
    {
        cells.append(QString::fromUtf8(text, qsizetype(size)));
    }
    void record()
    {
        if (!headerDone) {
            table.header = cells;
            table.headerLine = recordLine;
            headerDone = true;
        } else {
            table.rows.append({recordLine, std::move(cells)});
        }
        // The row branch moved cells away, so it is made fresh for the next record.
        cells = QStringList();
        cells.reserve(table.header.size());
        recordLine = 0;
    }
};

void onField(void* text, size_t size, void* data)
{
    // A null pointer is read as an empty field.
    static_cast<Collector*>(data)->field(static_cast<const char*>(text), text ? size : 0);
}

void onRecord(int, void* data)
{
    static_cast<Collector*>(data)->record();
}

bool isBlank(QByteArrayView line)
{
    return line.trimmed().isEmpty();
}

QString brokenAt(int line)
{
    return QStringLiteral("Line %1 cannot be read: a quote is out of place or never closed. A "
                          "field that holds a quote must be written in quotes, with the quote "
                          "doubled (\"\").")
        .arg(line);
}

} // namespace

Result read(const QByteArray& bytes)
{
    Result result;
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    if (isBlank(text)) {
        result.error = QStringLiteral("The file is empty.");
        return result;
    }
    if (!isUtf8Text(text)) {
        result.error = QStringLiteral("The file is not text in UTF-8. Save it from the "
                                      "spreadsheet as \"CSV UTF-8\" and try again.");
        return result;
    }

    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    csv_set_delim(&parser, static_cast<unsigned char>(separatorOf(text)));
    Collector collector;
    int line = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        const QByteArrayView piece = text.sliced(start, end - start);
        ++line;
        // The first non-blank line after a record ends is where the next record begins.
        if (collector.recordLine == 0 && !isBlank(piece))
            collector.recordLine = line;
        // In strict mode libcsv stops at a misplaced quote and takes fewer bytes than it was
        // given.
        if (csv_parse(&parser, piece.data(), size_t(piece.size()), onField, onRecord, &collector) !=
            size_t(piece.size())) {
            result.error = brokenAt(collector.recordLine ? collector.recordLine : line);
            csv_free(&parser);
            return result;
        }
        start = end;
    }
    // Taken before csv_fini, whose last record resets recordLine to 0.
    const int broken = collector.recordLine;
    // csv_fini ends a last record with no line break; with CSV_STRICT_FINI it fails on a quote
    // never closed, reported at the line where that record began, not at the file's end.
    if (csv_fini(&parser, onField, onRecord, &collector) != 0) {
        result.error = brokenAt(broken ? broken : line);
        csv_free(&parser);
        return result;
    }
    csv_free(&parser);
    result.table = std::move(collector.table);
    return result;
}

Result readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Result result;
        result.error = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return result;
    }
    return read(file.readAll());
}

} // namespace CsvReader
