#pragma once

#include "data/library/Stocktake.h"

#include <QString>

#include <vector>

// A stocktake's findings as CSV, one row a finding under the header BookNo, BookTitle,
// Expected, Seen, OnLoan, Group (the group as Stocktake::groupName writes it).
namespace StocktakeExport {

// Written whole through CsvWriter, replacing a regular file at `path`; false with `error`.
bool write(const std::vector<Stocktake::Row>& rows, const QString& path, QString* error);

} // namespace StocktakeExport
