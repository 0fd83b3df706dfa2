#pragma once

#include "data/engine/Connection.h"

#include "data/engine/DbError.h"
#include "data/recordset/GrowBuffer.h"
#include <QCoreApplication>

#include <cstdint>

// How rows are packed in memory, by the record set and by its background reader alike: every
// cell's UTF-8 text back to back, and the end offset of each cell, whose high bit marks a null.
namespace RowCells {

constexpr std::uint32_t NullBit = 0x80000000u;
constexpr std::uint32_t OffsetMask = 0x7fffffffu;

inline DbError tooLarge()
{
    return DbError(
        DbError::Kind::Database, DbError::TooBigNumber,
        QCoreApplication::translate("RecordSet", "The result is too large to be held in memory."));
}

// Appends one cell of the current row of `row`; false when it is null.
inline bool appendCell(const Statement& row, int column, GrowBuffer<char>& text,
                       GrowBuffer<std::uint32_t>& cellEnd)
{
    std::string_view cell;
    if (!row.text(column, cell)) {
        cellEnd.push_back(std::uint32_t(text.size()) | NullBit);
        return false;
    }
    if (text.size() + cell.size() > OffsetMask)
        throw tooLarge();
    text.append(cell.data(), cell.size());
    cellEnd.push_back(std::uint32_t(text.size()));
    return true;
}

// Appends the current row of `row`. `seen(column)` is told of each column that has a value,
// so a column whose type the statement does not declare can learn it from its first value.
template <typename Seen>
void append(const Statement& row, int columns, GrowBuffer<char>& text,
            GrowBuffer<std::uint32_t>& cellEnd, Seen&& seen)
{
    for (int c = 0; c < columns; ++c)
        if (appendCell(row, c, text, cellEnd))
            seen(c);
}

} // namespace RowCells
