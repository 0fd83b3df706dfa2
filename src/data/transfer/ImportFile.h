#pragma once

#include "data/transfer/CsvReader.h"
#include "data/transfer/MarcRecords.h"

#include <QString>

#include <optional>

// A file to import, read as what its content shows, whatever its name: MARC 21 (ISO 2709 or
// MARCXML) or else CSV. Both come back as the table the import takes.
namespace ImportFile {

struct Result {
    CsvReader::Result read;
    std::optional<MarcRecords::Format> marc; // nothing for a CSV file
};

// A regular file of up to CsvReader::MaxFileBytes, refused as CsvReader::readFile refuses.
// `bookNumber` says where MARC records hold the book number.
Result read(const QString& path, const MarcRecords::FieldRef& bookNumber = {});

} // namespace ImportFile
