#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// A CSV file as a spreadsheet or another program writes it: UTF-8 with or without a
// byte-order mark, fields separated by commas or semicolons (whichever the header line
// uses), quoted fields holding separators, quotes and line breaks (RFC 4180). Blank lines
// are skipped; spaces around an unquoted field are not part of it.
struct CsvTable {
    struct Row {
        int line = 0; // where the row starts in the file, counting from 1
        QStringList cells;
        QString unreadable; // a record its reader could not take apart: why, and where
    };
    QStringList header;
    int headerLine = 0;
    QList<Row> rows;
    char separator = ',';                     // ';' where a decimal comma is likely
    QString rowNoun = QStringLiteral("line"); // what `line` counts: "record" for MARC
    // What the kind of file implies for a new row that lacks a field (MARC: one copy), below
    // any value the librarian gives for every row.
    QList<std::pair<QString, QString>> valuesForEveryRow;
};

namespace CsvReader {

struct Result {
    CsvTable table;
    QString error; // empty when the whole file was read
};

// A file to import is read whole into memory.
constexpr qint64 MaxFileBytes = qint64(1) << 30;

// A cell that begins with an apostrophe before =, +, -, @, a tab, a carriage return or another
// apostrophe loses that apostrophe: CsvWriter puts it there.
Result read(const QByteArray& bytes);
// A regular file of up to MaxFileBytes; anything else is refused, naming the file.
Result readFile(const QString& path);

// The bytes of a file to import, CSV or MARC, with readFile's limits and refusals.
struct FileBytes {
    QByteArray bytes;
    QString error; // empty when the whole file was read
};
FileBytes fileBytes(const QString& path);

} // namespace CsvReader
