#pragma once

#include "data/transfer/CsvReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

#include <optional>

// MARC 21 bibliographic records, as a library catalogue or a union catalogue hands them out,
// read with YAZ into the rows the book import takes: BookNo, ISBN, Author, BookTitle,
// YearPublished. Each record is one row; its `line` is the record's number in the file.
//
// Records in MARC-8 (leader position 09 blank) come out as UTF-8 with composed accents.
// A damaged record becomes a row of empty cells whose `unreadable` says what is wrong and
// where it starts (the byte from the file's start in ISO 2709, the line in MARCXML); reading
// goes on with the next record wherever one can be found.
namespace MarcRecords {

enum class Format {
    Iso2709, // .mrc, .dat: leader, directory, fields
    MarcXml, // a collection or record in the MARC 21 slim namespace, or in none
};

// What the bytes hold, told by their content whatever the file is named; nothing for bytes
// that are not MARC (a CSV file).
std::optional<Format> formatOf(QByteArrayView bytes);

// Where a record holds the book number: a control field (001) or a data field's subfield
// (952p: field 952, subfield p). The first occurrence is taken.
struct FieldRef {
    QString tag = QStringLiteral("001");
    QChar subfield; // none for a control field

    // "001", "952p"; nothing, with a sentence saying why, for text that names no such field.
    static std::optional<FieldRef> named(const QString& text, QString* why = nullptr);
};

// Every record of `bytes`; the result's error only when the file holds no record at all (or,
// for MARCXML, is not well-formed XML).
CsvReader::Result read(const QByteArray& bytes, Format format, const FieldRef& bookNumber = {});

} // namespace MarcRecords
