#pragma once

#include "DbError.h"
#include "GrowBuffer.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <cstdint>

// How rows are packed in memory, by the record set and by its background reader alike: every
// cell's UTF-8 text back to back, and the end offset of each cell, whose high bit marks a null.
namespace RowCells {

constexpr std::uint32_t NullBit = 0x80000000u;
constexpr std::uint32_t OffsetMask = 0x7fffffffu;

inline DbError tooLarge()
{
    return DbError(DbError::Kind::Database, SQLITE_TOOBIG,
                   QStringLiteral("The result is too large to be held in memory."));
}

// Appends one cell of the current row of `stmt`; false when it is null.
inline bool appendCell(sqlite3_stmt* stmt, int column, GrowBuffer<char>& text,
                       GrowBuffer<std::uint32_t>& cellEnd)
{
    // A null comes back as no text at all, which saves asking for the type.
    const char* cell = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!cell) {
        cellEnd.push_back(std::uint32_t(text.size()) | NullBit);
        return false;
    }
    const auto size = std::size_t(sqlite3_column_bytes(stmt, column));
    if (text.size() + size > OffsetMask)
        throw tooLarge();
    text.append(cell, size);
    cellEnd.push_back(std::uint32_t(text.size()));
    return true;
}

// Appends the current row of `stmt`. `seen(column)` is told of each column that has a value,
// so a column whose type the statement does not declare can learn it from its first value.
template <typename Seen>
void append(sqlite3_stmt* stmt, int columns, GrowBuffer<char>& text,
            GrowBuffer<std::uint32_t>& cellEnd, Seen&& seen)
{
    for (int c = 0; c < columns; ++c)
        if (appendCell(stmt, c, text, cellEnd))
            seen(c);
}

} // namespace RowCells
