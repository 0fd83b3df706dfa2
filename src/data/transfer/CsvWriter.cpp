/*
 * Writes CSV rows into a staged temporary file beside the target and, on commit, syncs it and puts
 * it under the target's name. open() checks the target with refusal(), has StagedFile create the
 * temporary file and opens it without following links. cell() and endRow() build rows in a memory
 * buffer, and endRow() writes the buffer out once it reaches FlushBytes. commit() writes the rest,
 * fsyncs, closes, places the file and syncs the folder; appendCell() and unguard() add and drop
 * the formula-guarding apostrophe by one shared rule, so they must change together.
 */
#include "data/transfer/CsvWriter.h"

#include "data/safekeeping/FileSync.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Buffer size that triggers a write (1 MiB); open() reserves an eighth more so the row that
// crosses this mark usually fits without the buffer growing.
constexpr qsizetype FlushBytes = 1 << 20;

// What a spreadsheet takes for the start of a formula.
constexpr bool startsFormula(char16_t c)
{
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// Also an apostrophe before such a start, or before another apostrophe, so that dropping one
// on reading never changes a cell that had none put before it.
bool needsGuard(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    if (startsFormula(char16_t(text[0])))
        return true;
    // Example: "'=1" is guarded and written "''=1", and unguard() drops one apostrophe to give
    // back "'=1"; "'a" is written as it is and unguard() leaves it alone because a letter follows
    // the apostrophe.
    return text[0] == '\'' && text.size() > 1 &&
           (startsFormula(char16_t(text[1])) || text[1] == '\'');
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Separators, quotes and line breaks need quotes; so do spaces and tabs at either end, which a
// reader drops from an unquoted cell. A guarded cell begins with its apostrophe.
bool needsQuotes(QByteArrayView text, bool guarded)
{
    // Built once, indexed by the byte taken as unsigned so that UTF-8 bytes above 127 land in
    // 128–255 rather than at negative indexes.
    static constexpr auto special = [] {
        std::array<bool, 256> table{};
        for (const unsigned char c : {',', ';', '"', '\n', '\r'})
            table[c] = true;
        return table;
    }();
    if (text.isEmpty())
        return false;
    // When guarded, the apostrophe is written first, so a leading blank is no longer at the cell's
    // edge; a trailing blank always is. Example: " x" unguarded and "x " both get quotes.
    if ((!guarded && isBlank(text.front())) || isBlank(text.back()))
        return true;
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return special[static_cast<unsigned char>(c)]; });
}

QString systemError()
{
    // Reads errno as it stands, so it must be called straight after the failing system call.
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

CsvWriter::CsvWriter(const QString& path, Existing existing)
    : m_path(path)
    , m_existing(existing)
    , m_staged(path)
{}

CsvWriter::~CsvWriter()
{
    // commit() sets m_fd to -1 after closing, so the descriptor is closed once, here only when
    // commit() did not run or stopped before closing.
    if (m_fd >= 0)
        ::close(m_fd);
}

QString CsvWriter::refusal(const QString& path, Existing existing)
{
    // A regular file is refused only under Kept; under Replaced the switch falls through to the
    // empty answer and place() is later told it may replace it.
    switch (StagedFile::occupant(path)) {
    case StagedFile::Occupant::Nothing:
        break;
    case StagedFile::Occupant::RegularFile:
        if (existing == Existing::Kept)
            return QCoreApplication::translate(
                "CsvWriter", "a file of that name exists already, and it is left as it is.");
        break;
    case StagedFile::Occupant::Link:
        return QCoreApplication::translate(
            "CsvWriter", "it is a symbolic link, and no file is written through one.");
    case StagedFile::Occupant::Other:
        return QCoreApplication::translate("CsvWriter",
                                           "it is a folder, a device or a pipe, not a file.");
    }
    return {};
}

bool CsvWriter::open()
{
    // Checked before staging; commit() checks again through place(), since a file may appear at
    // the target meanwhile.
    m_error = refusal(m_path, m_existing);
    if (!m_error.isEmpty())
        return false;
    if (!m_staged.create()) {
        m_error = m_staged.error();
        return false;
    }
    m_fd =
        ::open(QFile::encodeName(m_staged.path()).constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (m_fd < 0) {
        m_error = systemError();
        return false;
    }
    m_buffer.reserve(FlushBytes + FlushBytes / 8);
    return true;
}

void CsvWriter::cell(QByteArrayView text)
{
    // The first cell of a row records where the row starts in the buffer, so endRow() can tell
    // whether the row wrote any bytes.
    if (m_cellsInRow++ > 0)
        m_buffer.append(',');
    else
        m_rowStart = m_buffer.size();
    appendCell(m_buffer, text);
}

bool CsvWriter::endRow()
{
    // A lone empty cell would be a blank line, which readers skip.
    if (m_cellsInRow == 1 && m_buffer.size() == m_rowStart)
        m_buffer.append("\"\"");
    m_buffer.append("\r\n");
    m_cellsInRow = 0;
    // A false return comes only from a row that set off a flush; smaller rows just stay in the
    // buffer.
    return m_buffer.size() < FlushBytes || flush();
}

bool CsvWriter::flush()
{
    qsizetype done = 0;
    while (done < m_buffer.size()) {
        const ssize_t written =
            ::write(m_fd, m_buffer.constData() + done, size_t(m_buffer.size() - done));
        // A write interrupted by a signal is retried; a partial write continues from where it
        // stopped. On failure the buffer is kept and m_error says why.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_error = systemError();
            return false;
        }
        done += written;
    }
    m_buffer.clear();
    return true;
}

bool CsvWriter::commit()
{
    // m_fd is negative when open() failed or commit() already ran, so a second commit() returns
    // false and leaves the earlier error.
    if (m_fd < 0 || !flush())
        return false;
    // Synced before it takes the name, so a power cut leaves the old file or the whole new one.
    const bool synced = ::fsync(m_fd) == 0;
    if (!synced)
        m_error = systemError();
    // Closed even when the sync failed so the descriptor is not kept; the sync's error wins, and a
    // close error is reported only after a good sync.
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!synced)
        return false;
    if (!closed) {
        m_error = systemError();
        return false;
    }
    switch (m_staged.place(m_existing == Existing::Replaced)) {
    case StagedFile::Placement::Placed:
        // The folder is synced so that the new name itself also survives a power cut; its result
        // is not checked.
        FileSync::syncToDisk(QFileInfo(m_path).absolutePath());
        return true;
    case StagedFile::Placement::TargetTaken:
        // A file turned up at the target after open(): the answer describes what stands there now,
        // or, when that finds nothing to object to, gives the staged file's own error.
        m_error = refusal(m_path, Existing::Kept);
        if (m_error.isEmpty())
            m_error = m_staged.error();
        return false;
    case StagedFile::Placement::Failed:
        break;
    }
    m_error = m_staged.error();
    return false;
}

void CsvWriter::appendCell(QByteArray& line, QByteArrayView text)
{
    const bool guarded = needsGuard(text);
    if (!needsQuotes(text, guarded)) {
        if (guarded)
            line.append('\'');
        line.append(text);
        return;
    }
    // Quoted form: the apostrophe goes inside the quotes and each quote is doubled. Example: =a"b
    // becomes "'=a""b".
    line.append('"');
    if (guarded)
        line.append('\'');
    for (const char c : text) {
        if (c == '"')
            line.append('"');
        line.append(c);
    }
    line.append('"');
}

void CsvWriter::unguard(QString& cell)
{
    // The same rule as needsGuard() applied to decoded text; a cell of a lone apostrophe is never
    // guarded and so is left as it is.
    if (cell.size() > 1 && cell[0] == QLatin1Char('\'') &&
        (startsFormula(cell[1].unicode()) || cell[1] == QLatin1Char('\'')))
        cell.remove(0, 1);
}
