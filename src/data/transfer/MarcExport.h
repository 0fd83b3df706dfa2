#pragma once

#include "data/transfer/CsvExport.h"
#include "data/transfer/MarcRecords.h"

#include <QString>

#include <functional>
#include <optional>

class RecordSet;

// The book catalogue as MARC 21 for another library's system, built and written by YAZ: one
// record per book in UTF-8, with 001 the book number, 020 $a the ISBN, 100 $a the author,
// 245 $a the title and 264 $c the year (fields with nothing to hold are left out). Values go
// as stored, with no ISBD punctuation (leader 18 says so), so MarcRecords reads them back
// unchanged; a control character, which MARC cannot carry, becomes a space.
namespace MarcExport {

// .mrc and .dat ask for ISO 2709, .xml for MARCXML (a collection in the MARC 21 slim
// namespace); another name for none.
std::optional<MarcRecords::Format> formatForName(const QString& path);

// Every row of `rows`, the books list (CsvExport::listNamed("books")), in its order, written
// as CsvExport::write writes: whole or not at all, owner-only, a link at `path` refused.
CsvExport::Outcome write(const RecordSet& rows, const QString& path, MarcRecords::Format format,
                         const std::function<bool(int done, int total)>& progress = {},
                         QString* error = nullptr);

} // namespace MarcExport
