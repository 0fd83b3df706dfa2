#pragma once

#include "data/safekeeping/StagedFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Every CSV file the program writes (exports, lists of problems) goes through here: RFC 4180,
// UTF-8, CRLF, built under a temporary name beside the target (owner-only: the lists hold
// borrowers' names and IDs) and put under its name only when whole. A symbolic link at the
// target is never written through, dangling or not.
//
// A cell a spreadsheet would run as a formula (beginning with =, +, -, @, a tab or a carriage
// return) is written after an apostrophe, so it shows as text; so is a cell that begins with
// an apostrophe followed by one of those or by another apostrophe. CsvReader drops that one
// apostrophe again, so every cell reads back exactly as it was written.
class CsvWriter {
public:
    enum class Existing { Kept, Replaced }; // what becomes of a regular file at the target

    CsvWriter(const QString& path, Existing existing);
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;
    ~CsvWriter();

    // False, with error(), when the target may not be written (see refusal()) or the
    // temporary file cannot be made.
    bool open();
    void cell(QByteArrayView text);
    void cell(const QString& text) { cell(QByteArrayView(text.toUtf8())); }
    // Ends the row; false when the file could not take what was written so far.
    bool endRow();
    // The last rows written, synced and put under the target's name. Without commit() the
    // target is left as it was.
    bool commit();
    QString error() const { return m_error; }

    // Why `path` may not be written, as a sentence naming it; empty when it may.
    static QString refusal(const QString& path, Existing existing);

    // One cell appended to a line, guarded and quoted as it needs.
    static void appendCell(QByteArray& line, QByteArrayView text);
    // A cell as read from a file: the guarding apostrophe dropped.
    static void unguard(QString& cell);

private:
    bool flush();

    QString m_path;
    Existing m_existing;
    StagedFile m_staged;
    int m_fd = -1;
    QByteArray m_buffer;
    int m_cellsInRow = 0;
    qsizetype m_rowStart = 0;
    QString m_error;
};
