#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A CSV file as a spreadsheet or another program writes it: UTF-8 with or without a
// byte-order mark, fields separated by commas or semicolons (whichever the header line
// uses), quoted fields holding separators, quotes and line breaks (RFC 4180). Blank lines
// are skipped; spaces around an unquoted field are not part of it.
struct CsvTable {
    struct Row {
        int line = 0; // where the row starts in the file, counting from 1
        QStringList cells;
    };
    QStringList header;
    int headerLine = 0;
    QList<Row> rows;
};

namespace CsvReader {

struct Result {
    CsvTable table;
    QString error; // empty when the whole file was read
};

Result read(const QByteArray& bytes);
Result readFile(const QString& path);

} // namespace CsvReader
