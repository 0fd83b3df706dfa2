/*
 * Reads the file's bytes once, then parses them as MARC when their content shows a MARC format,
 * and as CSV otherwise.
 */
#include "data/transfer/ImportFile.h"

namespace ImportFile {

Result read(const QString& path, const MarcRecords::FieldRef& bookNumber)
{
    Result result;
    const CsvReader::FileBytes file = CsvReader::fileBytes(path);
    if (!file.error.isEmpty()) {
        result.read.error = file.error;
        return result;
    }
    // The format is judged from the bytes alone; when none is found, the same bytes go to the CSV
    // reader.
    result.marc = MarcRecords::formatOf(file.bytes);
    result.read = result.marc ? MarcRecords::read(file.bytes, *result.marc, bookNumber)
                              : CsvReader::read(file.bytes);
    return result;
}

} // namespace ImportFile
