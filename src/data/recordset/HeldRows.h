#pragma once

#include "data/recordset/GrowBuffer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The cells of a record set, held close to the size of their text. Each row has one offset
// into a buffer of text and a byte per cell for its length (a longer cell's length is kept
// aside). A column that repeats its values (a category, a year, a price, an author in a large
// catalogue) keeps each distinct value once and a small number per row. Which columns repeat
// enough is worked out while rows come in, from an estimate of each column's distinct values.
class HeldRows {
public:
    void reset(int columns); // no rows, every column in line
    void release();          // no rows and no columns, memory given back

    std::size_t rows() const { return m_rowStart.size(); }

    // Appends a row: `cellOf(column, text)` gives each cell, false for a null.
    template <typename CellOf> void appendRow(CellOf&& cellOf)
    {
        const std::size_t row = rows();
        m_rowStart.push_back(std::uint32_t(m_arena.size()));
        std::string_view text;
        for (int c = 0; c < m_columns; ++c)
            put(row, c, cellOf(c, text) ? &text : nullptr, false);
        if (rows() == m_nextCheck)
            checkpoint();
    }
    // Gives row `row` the cells `cellOf` gives; its old text stays unused.
    template <typename CellOf> void replaceRow(std::size_t row, CellOf&& cellOf)
    {
        dropLongCells(row);
        m_rowStart[row] = std::uint32_t(m_arena.size());
        m_rowsInOrder = false;
        std::string_view text;
        for (int c = 0; c < m_columns; ++c)
            put(row, c, cellOf(c, text) ? &text : nullptr, true);
    }
    // Every row is in: the last choice of columns to keep once per value, then the buffers
    // lose their slack and the lookups used only while reading go.
    void settle();

    bool isNull(std::size_t row, int column) const;
    std::string_view text(std::size_t row, int column) const;
    bool isShared(int column) const { return m_places[std::size_t(column)].shared; }
    // A shared column's code of a row (0: null) and how many values it has: a test that
    // depends on the value alone is made once per value.
    std::uint32_t sharedCode(std::size_t row, int column) const
    {
        return m_dictionaries[m_places[std::size_t(column)].slot]->code(row);
    }
    std::uint32_t sharedValues(int column) const
    {
        return m_dictionaries[m_places[std::size_t(column)].slot]->values();
    }

    std::size_t memoryUsed() const;

    // Rows from which a choice is first made, doubled for each later one.
    static constexpr std::size_t FirstCheck = 16384;

private:
    static constexpr std::uint32_t LongRow = 0x80000000u; // a cell of the row has a long length
    static constexpr std::uint32_t OffsetMask = 0x7fffffffu;
    static constexpr std::uint8_t LongLength = 255;

    // The values of one column held once each; code 0 is null, code v the value v.
    struct Dictionary {
        GrowBuffer<char> text;
        GrowBuffer<std::uint32_t> start;  // value v is text[start[v], start[v + 1])
        std::vector<std::uint64_t> index; // hash << 32 | code, 0 free; only while reading
        int width = 1;                    // bytes of a code
        std::uint32_t last = 0;           // the value interned last
        GrowBuffer<std::uint8_t> codes1;
        GrowBuffer<std::uint16_t> codes2;
        GrowBuffer<std::uint32_t> codes4;

        std::uint32_t code(std::size_t row) const
        {
            return width == 1 ? codes1[row] : width == 2 ? codes2[row] : codes4[row];
        }
        std::string_view value(std::uint32_t code) const
        {
            return {text.data() + start[code], start[code + 1] - start[code]};
        }
        std::uint32_t values() const { return std::uint32_t(start.size() - 2); }
        std::uint32_t intern(std::string_view value);
        void setCode(std::size_t row, std::uint32_t code); // appends when row is one past the end
        std::size_t memoryUsed() const;
        void rebuildIndex();
    };
    struct Place {
        bool shared = false;    // in a dictionary
        std::uint16_t slot = 0; // among the columns in line, or the dictionary's number
    };
    // How many distinct values a column in line has, estimated (HyperLogLog), and its bytes.
    struct Tally {
        std::uint64_t bytes = 0;
        std::array<std::uint8_t, 1024> registers{};
        void add(std::string_view text);
        double distinct() const;
    };
    struct LongCell {
        std::uint64_t cell; // row * columns + column
        std::uint32_t length;
    };

    void put(std::size_t row, int column, const std::string_view* text, bool replacing);
    void checkpoint();
    void share(const std::vector<int>& columns);
    std::uint32_t lengthOf(std::size_t row, int slot) const;
    std::string_view longRowText(std::size_t row, int slot) const;
    void dropLongCells(std::size_t row);
    void setNull(std::size_t row, int column, bool null);

    int m_columns = 0;
    int m_inline = 0;                                // columns in line
    std::vector<Place> m_places;                     // by column
    std::vector<int> m_inlineColumn;                 // by slot: the column
    GrowBuffer<char> m_arena;                        // the cells in line, row after row
    GrowBuffer<std::uint32_t> m_rowStart;            // where each row's text starts; LongRow
    GrowBuffer<std::uint8_t> m_length;               // each cell in line, row after row; LongLength
    std::vector<LongCell> m_long;                    // by cell
    std::vector<std::vector<std::uint64_t>> m_nulls; // by column in line: a bit per row
    std::vector<std::unique_ptr<Dictionary>> m_dictionaries;
    std::vector<std::unique_ptr<Tally>> m_tallies; // by column, while reading
    std::size_t m_nextCheck = FirstCheck;
    bool m_rowsInOrder = true; // every row's text after the one before (none replaced)
};

inline bool HeldRows::isNull(std::size_t row, int column) const
{
    const Place p = m_places[std::size_t(column)];
    if (p.shared)
        return m_dictionaries[p.slot]->code(row) == 0;
    const std::vector<std::uint64_t>& bits = m_nulls[std::size_t(column)];
    const std::size_t word = row >> 6;
    return word < bits.size() && ((bits[word] >> (row & 63)) & 1);
}

inline std::string_view HeldRows::text(std::size_t row, int column) const
{
    const Place p = m_places[std::size_t(column)];
    if (p.shared) {
        const Dictionary& d = *m_dictionaries[p.slot];
        return d.value(d.code(row));
    }
    std::uint32_t from = m_rowStart[row];
    if (from & LongRow)
        return longRowText(row, p.slot);
    const std::uint8_t* length = m_length.data() + row * std::size_t(m_inline);
    for (int s = 0; s < p.slot; ++s)
        from += length[s];
    return {m_arena.data() + from, length[p.slot]};
}
