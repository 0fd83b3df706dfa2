/*
 * Writes stocktake findings as CSV through one CsvWriter: a fixed header row, then one row per
 * finding with its counts as decimal text and its group by name.
 */
#include "data/transfer/StocktakeExport.h"

#include "data/transfer/CsvWriter.h"

namespace StocktakeExport {

bool write(const std::vector<Stocktake::Row>& rows, const QString& path, QString* error)
{
    CsvWriter csv(path, CsvWriter::Existing::Replaced);
    bool written = csv.open();
    if (written) {
        for (const char* column : {"BookNo", "BookTitle", "Expected", "Seen", "OnLoan", "Group"})
            csv.cell(QByteArrayView(column));
        written = csv.endRow();
        for (const Stocktake::Row& row : rows) {
            csv.cell(row.bookNo);
            csv.cell(row.title);
            csv.cell(QString::number(row.expected));
            csv.cell(QString::number(row.seen));
            csv.cell(QString::number(row.onLoan));
            csv.cell(Stocktake::groupName(row.group));
            // Once any row fails, written stays false, so commit is never reached.
            written = written && csv.endRow();
        }
        written = written && csv.commit();
    }
    // A null error pointer still gets false, just no text.
    if (!written && error)
        *error = csv.error();
    return written;
}

} // namespace StocktakeExport
