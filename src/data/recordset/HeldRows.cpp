/*
 * Holds the text cells of a record set in a compact form and decides, as rows arrive, which
 * columns to store once per distinct value. Inline cells lie row after row in m_arena. m_rowStart
 * holds each row's start, m_length holds one byte per cell length, and lengths of LongLength or
 * more are kept in m_long, sorted by cell number row × columns + column. Nulls are kept as one bit
 * set per column. A Tally per inline column estimates that column's distinct values. checkpoint,
 * run as m_nextCheck doubles, and settle at the end move columns that would take clearly less room
 * into a Dictionary of one code per row, compacting the arena in place.
 */
#include "data/recordset/HeldRows.h"

#include "data/recordset/RowCells.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// At this many estimated distinct values, a column's tally is dropped and the column stays inline
// for good.
constexpr double MostShared = 50000; // estimated values of a column held once each

// Spreads every input bit across the whole word, so both the top bits used as an index and the
// lower bits used for ranks depend on all of the text.
std::uint64_t mix(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

std::uint64_t hashOf(std::string_view text)
{
    // The length is folded into the seed because the last partial word is padded with zeros;
    // without it, "a" and "a\0" would hash alike.
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ text.size();
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        h = (h ^ word) * 0x9fb21c651e98df25ull;
        h ^= h >> 29;
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, text.data() + i, text.size() - i);
    return mix(h ^ rest);
}

// Most shared values are a few bytes: compared in place, without a call.
bool same(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // Long values are compared with memcmp, short ones byte by byte.
    if (a.size() > 16)
        return std::memcmp(a.data(), b.data(), a.size()) == 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace

std::uint32_t HeldRows::Dictionary::intern(std::string_view value)
{
    // Rows in a list's order often repeat the value just before (a title's copies).
    if (last && same(this->value(last), value))
        return last;
    // The index is kept at most half full: it is rebuilt before an insert would pass that. On the
    // first call the index is empty, so that call builds it.
    if ((values() + 1) * 2 > index.size())
        rebuildIndex();
    // Only the upper 32 bits of the hash are kept, beside the code in each index entry, and they
    // also pick the starting slot. An entry of zero means an empty slot, which works because codes
    // start at 1.
    const std::uint64_t hash = hashOf(value) >> 32;
    const std::size_t mask = index.size() - 1;
    std::size_t i = hash & mask;
    // Linear probing. The stored half of the hash is compared before the text, so most mismatches
    // need no text comparison.
    for (; index[i]; i = (i + 1) & mask)
        if ((index[i] >> 32) == hash && same(this->value(std::uint32_t(index[i])), value))
            return last = std::uint32_t(index[i]);
    if (text.size() + value.size() > OffsetMask)
        throw RowCells::tooLarge();
    text.append(value.data(), value.size());
    start.push_back(std::uint32_t(text.size()));
    // A new value's code is the number of values once it has been added, so the first value gets 1
    // and code 0 stays free for null.
    const std::uint32_t code = values();
    index[i] = (hash << 32) | code;
    last = code;
    return code;
}

// An index at most half full, so a probe ends soon.
void HeldRows::Dictionary::rebuildIndex()
{
    // The size is the next power of two at or above twice the value count plus one, and at least
    // 64; for example, 100 values give 256 slots. A power of two lets a probe wrap with one AND.
    std::vector<std::uint64_t> table(
        std::max<std::size_t>(std::bit_ceil(std::size_t(values() + 1) * 2), 64), 0);
    const std::size_t mask = table.size() - 1;
    for (std::uint32_t code = 1; code <= values(); ++code) {
        const std::uint64_t hash = hashOf(value(code)) >> 32;
        std::size_t i = hash & mask;
        while (table[i])
            i = (i + 1) & mask;
        table[i] = (hash << 32) | code;
    }
    index.swap(table);
}

void HeldRows::Dictionary::setCode(std::size_t row, std::uint32_t code)
{
    // Codes take one byte up to 255, two bytes up to 65535 and four beyond that. The first code
    // past the current width copies every existing row into the wider array and frees the narrower
    // ones.
    const int needed = code <= 0xffu ? 1 : code <= 0xffffu ? 2 : 4;
    if (needed > width) { // wider codes for every row
        const std::size_t count = width == 1 ? codes1.size() : codes2.size();
        if (needed == 2)
            for (std::size_t r = 0; r < count; ++r)
                codes2.push_back(codes1[r]);
        else
            for (std::size_t r = 0; r < count; ++r)
                codes4.push_back(width == 1 ? codes1[r] : codes2[r]);
        codes1.release();
        if (needed == 4)
            codes2.release();
        width = needed;
    }
    // Rows must come in order: a row equal to the count appends and a smaller row overwrites, so
    // row may never skip ahead.
    switch (width) {
    case 1:
        if (row == codes1.size())
            codes1.push_back(std::uint8_t(code));
        else
            codes1[row] = std::uint8_t(code);
        break;
    case 2:
        if (row == codes2.size())
            codes2.push_back(std::uint16_t(code));
        else
            codes2[row] = std::uint16_t(code);
        break;
    default:
        if (row == codes4.size())
            codes4.push_back(code);
        else
            codes4[row] = code;
    }
}

std::size_t HeldRows::Dictionary::memoryUsed() const
{
    // Counts capacities, not sizes, in bytes.
    return text.capacity() + start.capacity() * 4 + index.capacity() * 8 + codes1.capacity() +
           codes2.capacity() * 2 + codes4.capacity() * 4;
}

void HeldRows::Tally::add(std::string_view text)
{
    // bytes totals the column's text, for the room estimates in checkpoint.
    bytes += text.size();
    const std::uint64_t h = hashOf(text);
    // The top 10 bits of the hash pick one of 1024 registers. The rank is one more than the
    // leading zeros of the other 54 bits; bit 9 is set as a stop, so the rank is at most 55. Each
    // register keeps its largest rank.
    const std::uint8_t rank = std::uint8_t(std::countl_zero((h << 10) | (1ull << 9)) + 1);
    std::uint8_t& r = registers[h >> 54];
    r = std::max(r, rank);
}

double HeldRows::Tally::distinct() const
{
    constexpr double m = 1024;
    double sum = 0;
    int zeros = 0;
    for (const std::uint8_t r : registers) {
        sum += std::ldexp(1.0, -int(r));
        zeros += r == 0;
    }
    // This is the HyperLogLog estimate, taken from the harmonic mean of the registers. When the
    // estimate is at most 2560 and some register is still 0, linear counting is used instead: 1000
    // empty registers give 1024 × ln(1024/1000), about 24.
    const double estimate = 0.7213 / (1 + 1.079 / m) * m * m / sum;
    if (estimate <= 2.5 * m && zeros > 0)
        return m * std::log(m / zeros);
    return estimate;
}

void HeldRows::reset(int columns)
{
    // Starts over with every column inline, its own index as its slot, and a tally; the null bit
    // sets start empty.
    release();
    m_columns = columns;
    m_inline = columns;
    m_places.resize(std::size_t(columns));
    m_nulls.resize(std::size_t(columns));
    for (int c = 0; c < columns; ++c) {
        m_places[std::size_t(c)] = {false, std::uint16_t(c)};
        m_inlineColumn.push_back(c);
        m_tallies.push_back(std::make_unique<Tally>());
    }
}

void HeldRows::release()
{
    m_columns = m_inline = 0;
    m_places.clear();
    m_inlineColumn.clear();
    m_arena.release();
    m_rowStart.release();
    m_length.release();
    // Swapping with empty vectors frees their memory, which clear would keep.
    std::vector<LongCell>().swap(m_long);
    std::vector<std::vector<std::uint64_t>>().swap(m_nulls);
    m_dictionaries.clear();
    m_tallies.clear();
    m_nextCheck = FirstCheck;
    m_rowsInOrder = true;
}

void HeldRows::put(std::size_t row, int column, const std::string_view* text, bool replacing)
{
    const Place p = m_places[std::size_t(column)];
    // A shared column stores only a code, with 0 for null.
    if (p.shared) {
        Dictionary& d = *m_dictionaries[p.slot];
        d.setCode(row, text ? d.intern(*text) : 0);
        return;
    }
    const std::size_t length = text ? text->size() : 0;
    if (m_arena.size() + length > OffsetMask)
        throw RowCells::tooLarge();
    if (text) {
        m_arena.append(text->data(), length);
        if (!m_tallies.empty() && m_tallies[std::size_t(column)])
            m_tallies[std::size_t(column)]->add(*text);
    }
    const std::uint8_t stored = length < LongLength ? std::uint8_t(length) : LongLength;
    // Replacing overwrites the length byte at the cell's existing place. Otherwise cells must
    // arrive row after row and slot after slot, because each push_back takes the next byte.
    if (replacing)
        m_length[row * std::size_t(m_inline) + p.slot] = stored;
    else
        m_length.push_back(stored);
    if (stored == LongLength) {
        // m_long stays sorted by cell number, which lengthOf and dropLongCells rely on for their
        // binary search. LongRow on the row's start marks that the row has such a cell.
        const LongCell cell{row * std::size_t(m_columns) + std::size_t(column),
                            std::uint32_t(length)};
        const auto at =
            std::lower_bound(m_long.begin(), m_long.end(), cell.cell,
                             [](const LongCell& l, std::uint64_t c) { return l.cell < c; });
        m_long.insert(at, cell);
        m_rowStart[row] |= LongRow;
    }
    // A new non-null cell needs no bit, since bits that are absent read as 0. A null always sets
    // its bit, and a replacement sets or clears it.
    if (text == nullptr || replacing)
        setNull(row, column, text == nullptr);
}

void HeldRows::setNull(std::size_t row, int column, bool null)
{
    std::vector<std::uint64_t>& bits = m_nulls[std::size_t(column)];
    const std::size_t word = row >> 6;
    // A bit set grows only to record a null, so a column with no nulls keeps none. Growth at least
    // doubles the set; row 130, for example, is bit 2 of word 2.
    if (word >= bits.size()) {
        if (!null)
            return;
        bits.resize(std::max(word + 1, bits.size() * 2), 0);
    }
    const std::uint64_t bit = 1ull << (row & 63);
    bits[word] = null ? (bits[word] | bit) : (bits[word] & ~bit);
}

void HeldRows::dropLongCells(std::size_t row)
{
    // A row's cells are the numbers from row × columns up to the next row's first number, which is
    // not included.
    const std::uint64_t first = row * std::size_t(m_columns);
    const auto from =
        std::lower_bound(m_long.begin(), m_long.end(), first,
                         [](const LongCell& l, std::uint64_t c) { return l.cell < c; });
    auto to = from;
    while (to != m_long.end() && to->cell < first + std::uint64_t(m_columns))
        ++to;
    m_long.erase(from, to);
}

std::uint32_t HeldRows::lengthOf(std::size_t row, int slot) const
{
    const std::uint8_t length = m_length[row * std::size_t(m_inline) + std::size_t(slot)];
    // Below LongLength the byte is the length itself; otherwise the cell must have an entry in
    // m_long.
    if (length != LongLength)
        return length;
    const std::uint64_t cell =
        row * std::size_t(m_columns) + std::size_t(m_inlineColumn[std::size_t(slot)]);
    const auto at = std::lower_bound(m_long.begin(), m_long.end(), cell,
                                     [](const LongCell& l, std::uint64_t c) { return l.cell < c; });
    return at->length;
}

std::string_view HeldRows::longRowText(std::size_t row, int slot) const
{
    // A cell's offset is its row's start plus the lengths of the slots before it.
    std::uint32_t from = m_rowStart[row] & OffsetMask;
    for (int s = 0; s < slot; ++s)
        from += lengthOf(row, s);
    return {m_arena.data() + from, lengthOf(row, slot)};
}

// Columns whose values would take clearly less room held once each go into dictionaries.
void HeldRows::checkpoint()
{
    // Doubling the next check spaces checkpoints at ever larger row counts, so the estimates cost
    // little over a long read.
    m_nextCheck *= 2;
    // This is skipped after settle, which clears the tallies, and once rows no longer arrive in
    // order.
    if (m_tallies.empty() || !m_rowsInOrder)
        return;
    const double rows = double(this->rows());
    std::vector<int> chosen;
    for (int c = 0; c < m_columns; ++c) {
        if (m_places[std::size_t(c)].shared || !m_tallies[std::size_t(c)])
            continue;
        const Tally& tally = *m_tallies[std::size_t(c)];
        // The estimate is clamped because it may fall below 1 or above the row count.
        const double distinct = std::clamp(tally.distinct(), 1.0, rows);
        // Beyond two-byte codes the index no longer fits the processor's cache, and each row
        // read would wait for memory: such a column (an author in a large catalogue) stays.
        if (distinct >= MostShared) { // more rows never make fewer values: no need to count on
            m_tallies[std::size_t(c)].reset();
            continue;
        }
        const double width = distinct < 255 ? 1 : 2;
        // The inline cost is the text plus one length byte per row.
        const double inLine = double(tally.bytes) + rows;
        // Each value once with its start and a place in the index, and a code per row.
        const double shared = distinct * (double(tally.bytes) / rows + 4 + 16) + rows * width;
        // A column is chosen only when sharing takes less than three quarters of its inline room.
        // For example, 100000 rows of 10-byte values with 20 distinct values cost 1,100,000 bytes
        // inline against 20 × 30 + 100000 = 100,600 shared.
        if (shared * 4 < inLine * 3)
            chosen.push_back(c);
    }
    if (!chosen.empty())
        share(chosen);
}

// Moves `columns` into dictionaries, rewriting the text in place: each row's remaining cells
// move towards the front, so nothing is held twice.
void HeldRows::share(const std::vector<int>& columns)
{
    // Indexed by inline slot as it was before the move; null where the slot stays inline.
    std::vector<Dictionary*> target(static_cast<std::size_t>(m_inline), nullptr); // by old slot
    for (const int c : columns) {
        auto d = std::make_unique<Dictionary>();
        d->start.push_back(0);
        d->start.push_back(0);
        target[m_places[std::size_t(c)].slot] = d.get();
        m_places[std::size_t(c)] = {true, std::uint16_t(m_dictionaries.size())};
        m_dictionaries.push_back(std::move(d));
    }
    const int oldInline = m_inline;
    std::vector<int> kept;
    for (int s = 0; s < oldInline; ++s)
        if (!target[std::size_t(s)])
            kept.push_back(m_inlineColumn[std::size_t(s)]);

    // The arena is rewritten in place. write never passes read, because each row only loses cells,
    // so memmove never overwrites bytes that are still to be read.
    char* arena = m_arena.data();
    std::uint8_t* lengths = m_length.data();
    std::vector<std::uint32_t> rowLength(static_cast<std::size_t>(oldInline));
    std::vector<std::uint8_t> rowStored(static_cast<std::size_t>(oldInline));
    std::size_t write = 0;
    std::size_t lengthWrite = 0;
    for (std::size_t r = 0; r < rows(); ++r) {
        // The row's lengths are taken at the old stride before any of its bytes or length bytes
        // are moved.
        for (int s = 0; s < oldInline; ++s) {
            rowLength[std::size_t(s)] = lengthOf(r, s);
            rowStored[std::size_t(s)] = lengths[r * std::size_t(oldInline) + std::size_t(s)];
        }
        const std::uint32_t start = m_rowStart[r];
        std::size_t read = start & OffsetMask;
        // The row now starts at write, and its LongRow flag is kept.
        m_rowStart[r] = std::uint32_t(write) | (start & LongRow);
        for (int s = 0; s < oldInline; ++s) {
            const std::size_t length = rowLength[std::size_t(s)];
            if (Dictionary* d = target[std::size_t(s)]) {
                const int column = m_inlineColumn[std::size_t(s)];
                const std::vector<std::uint64_t>& bits = m_nulls[std::size_t(column)];
                // A null cell gets code 0 and adds nothing to the dictionary.
                const bool null = (r >> 6) < bits.size() && ((bits[r >> 6] >> (r & 63)) & 1);
                d->setCode(r, null ? 0 : d->intern({arena + read, length}));
            } else {
                std::memmove(arena + write, arena + read, length);
                write += length;
                // A kept cell keeps its stored length byte, so a long cell's LongLength mark
                // stays. Its m_long entry, which is keyed by column rather than by slot, remains
                // valid.
                lengths[lengthWrite++] = rowStored[std::size_t(s)];
            }
            read += length;
        }
    }
    m_arena.truncate(write);
    m_length.truncate(lengthWrite);

    // The slots change only after the loop, because lengthOf above needs the old m_inline stride
    // and the old slot-to-column map.
    m_inline = int(kept.size());
    m_inlineColumn = kept;
    for (int s = 0; s < m_inline; ++s)
        m_places[std::size_t(kept[std::size_t(s)])] = {false, std::uint16_t(s)};
    for (const int c : columns) {
        // Moved columns drop their null bits, since a null is now code 0, and their tallies.
        std::vector<std::uint64_t>().swap(m_nulls[std::size_t(c)]);
        if (!m_tallies.empty())
            m_tallies[std::size_t(c)].reset();
    }
    // The long-cell entries of moved columns are removed; the cell number modulo the column count
    // gives the column.
    std::erase_if(m_long, [&](const LongCell& l) {
        return m_places[std::size_t(l.cell % std::uint64_t(m_columns))].shared;
    });
}

void HeldRows::settle()
{
    // A last choice of columns is made on the full row count. The tallies are then cleared, so no
    // later checkpoint moves a column.
    if (rows() > 0 && !m_tallies.empty())
        checkpoint();
    m_tallies.clear();
    m_arena.shrink_to_fit();
    m_rowStart.shrink_to_fit();
    m_length.shrink_to_fit();
    for (auto& d : m_dictionaries) {
        // The hash index is freed. intern would rebuild it on its next call, since an empty index
        // counts as full.
        std::vector<std::uint64_t>().swap(d->index);
        d->text.shrink_to_fit();
        d->start.shrink_to_fit();
        d->codes1.shrink_to_fit();
        d->codes2.shrink_to_fit();
        d->codes4.shrink_to_fit();
    }
    for (auto& bits : m_nulls)
        bits.shrink_to_fit();
}

std::size_t HeldRows::memoryUsed() const
{
    // Counts capacities, not sizes, so room reserved by doubling is included; a tally counts as
    // the size of its object.
    std::size_t bytes = m_arena.capacity() + m_rowStart.capacity() * 4 + m_length.capacity() +
                        m_long.capacity() * sizeof(LongCell);
    for (const auto& bits : m_nulls)
        bytes += bits.capacity() * 8;
    for (const auto& d : m_dictionaries)
        bytes += d->memoryUsed();
    for (const auto& t : m_tallies)
        bytes += t ? sizeof(Tally) : 0;
    return bytes;
}
