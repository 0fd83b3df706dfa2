/*
 * Writes every row of a record set as a MARC record through one reused YAZ handle. The encoded
 * bytes gather in a YAZ buffer, which is flushed to a staged file each time it reaches 1 MiB and
 * once more at the end. The staged file is opened before any record is built and is put under its
 * name only by commit, after an fsync and a close. Any failure or cancellation returns before
 * commit.
 */
#include "data/transfer/MarcExport.h"

#include "data/recordset/RecordSet.h"
#include "data/safekeeping/FileSync.h"
#include "data/safekeeping/StagedFile.h"
#include "data/transfer/CsvWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <yaz/marcdisp.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace MarcExport {

namespace {

// Progress is asked at rows 0, 4096, 8192 and so on, and told total of total once all is written.
constexpr int RowsBetweenReports = 4096;
// The check comes after each record is encoded, so the buffer may pass 1,048,576 bytes by up to
// one record before it is written.
constexpr size_t FlushBytes = 1 << 20;

// A new record ('n') of language material ('a'), a monograph ('m'), in UTF-8 ('a'), of
// minimal level ('7') with no ISBD punctuation ('n'); YAZ puts in the lengths.
constexpr char Leader[] = "00000nam a2200000"
                          "7n 4500";
// The two pieces join into 24 characters; the second starts at position 17, so its first two
// characters are positions 17 and 18.
static_assert(sizeof(Leader) == 24 + 1);

// Reads errno, so it must be called straight after the failing call, before anything else can
// change it.
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Bytes put under their name only when all are written and synced, never through a link.
class StagedBytes {
public:
    explicit StagedBytes(const QString& path)
        : m_path(path)
        , m_staged(path)
    {}
    ~StagedBytes()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StagedBytes(const StagedBytes&) = delete;
    StagedBytes& operator=(const StagedBytes&) = delete;

    // Order matters: a non-empty answer from CsvWriter::refusal stops before anything is created,
    // then the staged file is created and opened without O_CREAT, so it must already exist, and
    // O_NOFOLLOW makes a link in its place fail the open.
    bool open()
    {
        m_error = CsvWriter::refusal(m_path, CsvWriter::Existing::Replaced);
        if (!m_error.isEmpty())
            return false;
        if (!m_staged.create()) {
            m_error = m_staged.error();
            return false;
        }
        m_fd = ::open(QFile::encodeName(m_staged.path()).constData(),
                      O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
        if (m_fd < 0)
            m_error = systemError();
        return m_fd >= 0;
    }
    // Loops over short writes and retries a write interrupted by a signal; a zero or negative
    // result ends the write with errno's message.
    bool write(const char* bytes, size_t size)
    {
        while (size > 0) {
            const ssize_t written = ::write(m_fd, bytes, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                m_error = systemError();
                return false;
            }
            bytes += written;
            size -= size_t(written);
        }
        return true;
    }
    // fsync comes before close so the bytes are on disk before the file is placed; when both fail,
    // the fsync message is kept. m_fd is set to -1 so the destructor does not close it again.
    bool commit()
    {
        const bool synced = ::fsync(m_fd) == 0;
        if (!synced)
            m_error = systemError();
        const bool closed = ::close(m_fd) == 0;
        m_fd = -1;
        if (synced && !closed)
            m_error = systemError();
        if (!synced || !closed)
            return false;
        if (m_staged.place(true) != StagedFile::Placement::Placed) {
            m_error = m_staged.error();
            return false;
        }
        // The directory holding the file is passed to FileSync::syncToDisk once the file is
        // placed; its result is not checked.
        FileSync::syncToDisk(QFileInfo(m_path).absolutePath());
        return true;
    }
    QString error() const { return m_error; }

private:
    QString m_path;
    StagedFile m_staged;
    int m_fd = -1;
    QString m_error;
};

// As stored, but with a space for each control character: MARC's own separators are among
// them, and XML takes none.
QByteArray marcText(QByteArrayView stored)
{
    // Works byte by byte on UTF-8: bytes of a multibyte character are 0x80 or above as unsigned,
    // so only single-byte controls such as tab, 0x1D, 0x1E and 0x1F become spaces.
    QByteArray text = stored.toByteArray();
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return text;
}

void addSubfield(yaz_marc_t marc, const char* tag, const char* indicators, char code,
                 const QByteArray& text)
{
    yaz_marc_add_datafield(marc, tag, indicators, 2);
    // The subfield data is its code followed by the text: code 'a' and "Dune" give "aDune".
    const QByteArray data = code + text;
    yaz_marc_add_subfield(marc, data.constData(), size_t(data.size()));
}

// The fields of the books list a record carries.
struct Columns {
    int bookNo, isbn, author, title, year;
    explicit Columns(const RecordSet& rows)
        : bookNo(rows.fieldIndex(QStringLiteral("BookNo")))
        , isbn(rows.fieldIndex(QStringLiteral("ISBN")))
        , author(rows.fieldIndex(QStringLiteral("Author")))
        , title(rows.fieldIndex(QStringLiteral("BookTitle")))
        , year(rows.fieldIndex(QStringLiteral("YearPublished")))
    {}
};

void buildRecord(yaz_marc_t marc, const RecordSet& rows, const Columns& columns, int row)
{
    // The one handle serves every row, so the previous record's fields are cleared before the
    // leader is set again.
    yaz_marc_reset(marc);
    int indicatorLength = 0, identifierLength = 0, baseAddress = 0, lengthOfLength = 0,
        lengthOfStart = 0, lengthOfImplementation = 0;
    yaz_marc_set_leader(marc, Leader, &indicatorLength, &identifierLength, &baseAddress,
                        &lengthOfLength, &lengthOfStart, &lengthOfImplementation);
    const QByteArray bookNo = marcText(rows.rawText(row, columns.bookNo));
    // Control field 001 is always added, even with an empty book number, and so is 245 with an
    // empty title.
    yaz_marc_add_controlfield(marc, "001", bookNo.constData(), size_t(bookNo.size()));
    if (const QByteArray isbn = marcText(rows.rawText(row, columns.isbn)); !isbn.isEmpty())
        addSubfield(marc, "020", "  ", 'a', isbn);
    const QByteArray author = marcText(rows.rawText(row, columns.author));
    if (!author.isEmpty())
        addSubfield(marc, "100", "1 ", 'a', author);
    // First indicator: whether a 1XX field gives the main entry.
    addSubfield(marc, "245", author.isEmpty() ? "00" : "10", 'a',
                marcText(rows.rawText(row, columns.title)));
    if (const QByteArray year = marcText(rows.rawText(row, columns.year)); !year.isEmpty())
        addSubfield(marc, "264", " 1", 'c', year);
}

} // namespace

std::optional<MarcRecords::Format> formatForName(const QString& path)
{
    // The suffix is lowercased, so "Books.MRC" asks for ISO 2709.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mrc") || suffix == QLatin1String("dat"))
        return MarcRecords::Format::Iso2709;
    if (suffix == QLatin1String("xml"))
        return MarcRecords::Format::MarcXml;
    return std::nullopt;
}

CsvExport::Outcome write(const RecordSet& rows, const QString& path, MarcRecords::Format format,
                         const std::function<bool(int done, int total)>& progress, QString* error)
{
    StagedBytes file(path);
    const auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return CsvExport::Outcome::Failed;
    };
    if (!file.open())
        return failed(file.error());
    const Columns columns(rows);
    // Both YAZ objects are released on every return, including a cancellation or failure inside
    // the loop.
    const std::unique_ptr<yaz_marc_t_, decltype(&yaz_marc_destroy)> marc(yaz_marc_create(),
                                                                         &yaz_marc_destroy);
    const std::unique_ptr<wrbuf, decltype(&wrbuf_destroy)> out(wrbuf_alloc(), &wrbuf_destroy);
    const bool xml = format == MarcRecords::Format::MarcXml;
    yaz_marc_xml(marc.get(), xml ? YAZ_MARC_MARCXML : YAZ_MARC_ISO2709);
    if (xml) {
        // Records then go inside one collection element, which yaz_marc_write_trailer closes after
        // the last row.
        yaz_marc_enable_collection(marc.get());
        wrbuf_puts(out.get(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    }
    // The buffer is rewound whether or not the write succeeded; a failed write ends the export in
    // any case.
    const auto flush = [&] {
        const bool written = file.write(wrbuf_buf(out.get()), wrbuf_len(out.get()));
        wrbuf_rewind(out.get());
        return written;
    };
    const int total = rows.recordCount();
    for (int row = 0; row < total; ++row) {
        // A cancel returns before commit, so nothing is placed under path, even when it comes at
        // row 0.
        if (progress && row % RowsBetweenReports == 0 && !progress(row, total))
            return CsvExport::Outcome::Cancelled;
        buildRecord(marc.get(), rows, columns, row);
        if (yaz_marc_write_mode(marc.get(), out.get()) != 0)
            return failed(QCoreApplication::translate("MarcExport",
                                                      "book %1 cannot be written as a MARC record.")
                              .arg(QString::fromUtf8(rows.rawText(row, columns.bookNo))));
        if (wrbuf_len(out.get()) >= FlushBytes && !flush())
            return failed(file.error());
    }
    if (xml)
        yaz_marc_write_trailer(marc.get(), out.get());
    // The last flush also carries the XML trailer; when it fails, commit is not attempted.
    if (!flush() || !file.commit())
        return failed(file.error());
    if (progress)
        progress(total, total);
    return CsvExport::Outcome::Written;
}

} // namespace MarcExport
