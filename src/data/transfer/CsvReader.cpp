/*
 * Turns CSV bytes into a CsvTable with libcsv, and loads files to import with size and type
 * checks. read strips a byte-order mark and rejects blank or non-UTF-8 input. It then picks the
 * separator from the header line and feeds libcsv one line at a time, so it knows which file line
 * each record began on. Collector receives libcsv's field and record callbacks, taking the first
 * record as the header and each later one as a row. fileBytes opens the path without blocking,
 * refuses anything but a regular file and caps the read at MaxFileBytes; readFile passes its bytes
 * to read.
 */
#include "data/transfer/CsvReader.h"

#include "data/transfer/CsvWriter.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csv.h>

namespace CsvReader {

namespace {

// The header line decides the separator: the one of the two it holds more of outside quotes.
char separatorOf(QByteArrayView bytes)
{
    // Example: the header a;b;"c,d" counts two semicolons and no commas, since the comma is in
    // quotes, giving ';'. A tie, as in a one-column header with neither, gives ','.
    int commas = 0;
    int semicolons = 0;
    bool quoted = false;
    for (const char c : bytes) {
        // A doubled quote toggles twice and leaves the state as it was, so escaped quotes need no
        // case of their own.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

bool isUtf8Text(QByteArrayView bytes)
{
    // NUL bytes are refused as well as invalid sequences; a check for valid UTF-8 alone would let
    // them through.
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
        // Each cell is unguarded as it arrives, so header names and row cells alike lose the guard
        // apostrophe.
        QString cell = QString::fromUtf8(text, qsizetype(size));
        CsvWriter::unguard(cell);
        cells.append(std::move(cell));
    }
    void record()
    {
        // The first record becomes the header whatever it holds; every later one becomes a row
        // with an empty `unreadable`.
        if (!headerDone) {
            table.header = cells;
            table.headerLine = recordLine;
            headerDone = true;
        } else {
            table.rows.append({recordLine, std::move(cells), {}});
        }
        // The list is assigned fresh after the move, and recordLine goes back to 0 so the next
        // non-blank line sets it.
        cells = QStringList();
        cells.reserve(table.header.size());
        recordLine = 0;
    }
};

void onField(void* text, size_t size, void* data)
{
    // A null pointer is passed on with size 0, so the field still becomes an empty cell.
    static_cast<Collector*>(data)->field(static_cast<const char*>(text), text ? size : 0);
}

void onRecord(int, void* data)
{
    // The int argument, the character that ended the record, is not used.
    static_cast<Collector*>(data)->record();
}

bool isBlank(QByteArrayView line)
{
    return line.trimmed().isEmpty();
}

QString brokenAt(int line)
{
    return QCoreApplication::translate(
               "CsvReader", "Line %1 cannot be read: a quote is out of place or never closed. A "
                            "field that holds a quote must be written in quotes, with the quote "
                            "doubled (\"\").")
        .arg(line);
}

QString tooLarge()
{
    return QCoreApplication::translate(
               "CsvReader", "it is larger than %1 GiB, the most a file to import may hold.")
        .arg(MaxFileBytes >> 30);
}

} // namespace

Result read(const QByteArray& bytes)
{
    Result result;
    QByteArrayView text(bytes);
    // The byte-order mark is skipped so it does not become part of the first header name.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    // Checked after the mark is stripped, so a file holding only the mark and blank lines counts
    // as empty.
    if (isBlank(text)) {
        result.error = QCoreApplication::translate("CsvReader", "The file is empty.");
        return result;
    }
    if (!isUtf8Text(text)) {
        result.error = QCoreApplication::translate(
            "CsvReader", "The file is not text in UTF-8. Save it from the "
                         "spreadsheet as \"CSV UTF-8\" and try again.");
        return result;
    }

    csv_parser parser;
    // The strict modes make a stray or unclosed quote an error rather than text; CSV_APPEND_NULL
    // ends each field with a NUL.
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    Collector collector;
    collector.table.separator = separatorOf(text);
    csv_set_delim(&parser, static_cast<unsigned char>(collector.table.separator));
    // One line per csv_parse call lets the loop count lines. A quoted field spanning lines keeps
    // recordLine at the line it began on, because it is set only while 0.
    int line = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        const QByteArrayView piece = text.sliced(start, end - start);
        ++line;
        if (collector.recordLine == 0 && !isBlank(piece))
            collector.recordLine = line;
        // csv_parse returns how many bytes it took; fewer than the piece means strict mode met a
        // quote error.
        if (csv_parse(&parser, piece.data(), size_t(piece.size()), onField, onRecord, &collector) !=
            size_t(piece.size())) {
            result.error = brokenAt(collector.recordLine ? collector.recordLine : line);
            csv_free(&parser);
            return result;
        }
        start = end;
    }
    // Saved before csv_fini, which may finish the last record and so reset recordLine through
    // record().
    const int broken = collector.recordLine;
    if (csv_fini(&parser, onField, onRecord, &collector) != 0) {
        result.error = brokenAt(broken ? broken : line);
        csv_free(&parser);
        return result;
    }
    csv_free(&parser);
    result.table = std::move(collector.table);
    return result;
}

FileBytes fileBytes(const QString& path)
{
    FileBytes result;
    const auto refuse = [&](const QString& why) {
        result.error =
            QCoreApplication::translate("CsvReader", "%1 cannot be read: %2").arg(path, why);
        // Any bytes gathered so far are dropped, so a refused result holds no partial content.
        result.bytes.clear();
        return result;
    };
    // Opened without waiting, so a pipe with no writer cannot hold the import; only a
    // regular file goes on to be read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    QFile file;
    // With AutoCloseHandle every later return closes the descriptor through the QFile.
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return refuse(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(status.st_mode))
        return refuse(QCoreApplication::translate(
            "CsvReader", "it is a folder, a device or a pipe, not a file. Import "
                         "takes a CSV or MARC file."));
    // Checked from fstat before reading, so an oversized file is refused without being loaded.
    if (status.st_size > MaxFileBytes)
        return refuse(tooLarge());
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Read to the end or past the limit: the file may have grown since.
    result.bytes.reserve(qsizetype(status.st_size));
    for (;;) {
        // Read in chunks of 1 MiB.
        const QByteArray chunk = file.read(qint64(1) << 20);
        if (file.error() != QFileDevice::NoError)
            return refuse(file.errorString());
        // The size is tested before appending, so the buffer can pass the limit by at most one
        // chunk before the loop stops and the check below refuses it.
        if (chunk.isEmpty() || result.bytes.size() > MaxFileBytes)
            break;
        result.bytes += chunk;
    }
    if (result.bytes.size() > MaxFileBytes)
        return refuse(tooLarge());
    return result;
}

Result readFile(const QString& path)
{
    FileBytes file = fileBytes(path);
    // A refusal becomes a Result with an empty table; read is never given refused bytes.
    if (!file.error.isEmpty()) {
        Result result;
        result.error = std::move(file.error);
        return result;
    }
    return read(file.bytes);
}

} // namespace CsvReader
