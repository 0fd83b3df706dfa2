#include "data/recordset/RecordSet.h"

#include "data/recordset/CellText.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

using namespace CellText;

namespace {

bool sortsAsNumber(RecordSet::ColumnType type)
{
    return type == RecordSet::ColumnType::Integer || type == RecordSet::ColumnType::Real ||
           type == RecordSet::ColumnType::Money || type == RecordSet::ColumnType::Bool;
}

// The order key of a text with letters beyond ASCII: accents dropped and case folded, so
// "émile" sorts with "Emile".
std::string sortKeyOf(std::string_view text)
{
    const QString decomposed = fromUtf8(text).normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    return plain.toCaseFolded().toStdString();
}

// Sort keys of texts beyond ASCII, put together a code point at a time from each code point's
// own key, worked out once. A code point that decomposes into marks the decomposition may
// reorder (combining, yet kept) sends its text to sortKeyOf whole.
class BeyondAscii {
public:
    std::string keyOf(std::string_view text)
    {
        std::string key;
        for (std::size_t i = 0; i < text.size();) {
            if (static_cast<unsigned char>(text[i]) < 0x80) {
                key += lower(text[i++]);
                continue;
            }
            char32_t c = 0;
            if (!nextCodePoint(text, i, c))
                return sortKeyOf(text);
            const std::optional<std::string>& part = partOf(c);
            if (!part)
                return sortKeyOf(text);
            key += *part;
        }
        return key;
    }

private:
    const std::optional<std::string>& partOf(char32_t c)
    {
        const auto [it, added] = m_parts.try_emplace(c);
        if (!added)
            return it->second;
        const QString point = QString::fromUcs4(&c, 1);
        for (const QChar d : point.normalized(QString::NormalizationForm_D))
            if (d.combiningClass() != 0 && d.category() != QChar::Mark_NonSpacing)
                return it->second;
        const QByteArray utf8 = point.toUtf8();
        it->second = sortKeyOf({utf8.constData(), std::size_t(utf8.size())});
        return it->second;
    }

    std::unordered_map<char32_t, std::optional<std::string>> m_parts;
};

// Eight bytes with the ASCII capitals among them made small.
std::uint64_t lower8(std::uint64_t x)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    const std::uint64_t low7 = x & (ones * 0x7F);
    const std::uint64_t atLeastA = low7 + ones * (0x80 - 'A');
    const std::uint64_t pastZ = low7 + ones * (0x80 - 'Z' - 1);
    const std::uint64_t capital = atLeastA & ~pastZ & ~x & (ones * 0x80);
    return x | (capital >> 2);
}

// Up to eight bytes of text from at, the rest zero.
std::uint64_t word(std::string_view text, std::size_t at)
{
    std::uint64_t w = 0;
    std::memcpy(&w, text.data() + at, std::min<std::size_t>(8, text.size() - at));
    return w;
}

std::uint64_t foldedHash(std::string_view text)
{
    std::uint64_t h = text.size();
    for (std::size_t at = 0; at < text.size(); at += 8)
        h = (std::rotl(h, 29) ^ lower8(word(text, at))) * 0x9e3779b97f4a7c15ull;
    return h ^ (h >> 32);
}

// The distinct sort keys of a column, each once, their bytes folded side by side in one pool;
// a table open by address on their hash.
class DistinctKeys {
public:
    explicit DistinctKeys(std::size_t expected)
    {
        std::size_t capacity = 1024;
        while (capacity < expected * 2)
            capacity *= 2;
        m_slots.assign(capacity, 0);
        m_start.push_back(0);
    }

    // The key's number, in the order keys were first seen.
    std::uint32_t intern(std::string_view key)
    {
        const std::uint64_t hash = foldedHash(key);
        const std::uint32_t tag = std::uint32_t(hash >> 32);
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = std::size_t(hash) & mask;
        for (;; i = (i + 1) & mask) {
            const std::uint64_t slot = m_slots[i];
            if (slot == 0)
                break;
            const std::uint32_t id = std::uint32_t(slot) - 1;
            if (std::uint32_t(slot >> 32) == tag && sameFolded(this->key(id), key))
                return id;
        }
        const std::uint32_t id = std::uint32_t(m_start.size() - 1);
        for (const char c : key)
            m_pool += lower(c);
        m_start.push_back(std::uint32_t(m_pool.size()));
        m_slots[i] = (std::uint64_t(tag) << 32) | (id + 1);
        if (m_start.size() * 2 > m_slots.size())
            grow();
        return id;
    }

    // Each key's place in byte order, counted from 1.
    std::vector<std::uint32_t> ranks() const
    {
        struct Entry {
            std::uint64_t prefix[2]; // the first sixteen bytes, big end first
            std::uint32_t id;
        };
        const std::uint32_t keys = std::uint32_t(m_start.size() - 1);
        std::vector<Entry> entries(keys);
        for (std::uint32_t id = 0; id < keys; ++id) {
            const std::string_view k = key(id);
            Entry& e = entries[id];
            e.id = id;
            for (std::size_t half = 0; half < 2; ++half) {
                std::uint64_t p = 0;
                for (std::size_t i = half * 8; i < half * 8 + 8; ++i)
                    p = (p << 8) | (i < k.size() ? static_cast<unsigned char>(k[i]) : 0u);
                e.prefix[half] = p;
            }
        }
        std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            if (a.prefix[0] != b.prefix[0])
                return a.prefix[0] < b.prefix[0];
            if (a.prefix[1] != b.prefix[1])
                return a.prefix[1] < b.prefix[1];
            return key(a.id) < key(b.id);
        });
        std::vector<std::uint32_t> rank(keys);
        for (std::uint32_t i = 0; i < keys; ++i)
            rank[entries[i].id] = i + 1;
        return rank;
    }

private:
    std::string_view key(std::uint32_t id) const
    {
        return std::string_view(m_pool).substr(m_start[id], m_start[id + 1] - m_start[id]);
    }
    static bool sameFolded(std::string_view folded, std::string_view text)
    {
        if (folded.size() != text.size())
            return false;
        for (std::size_t at = 0; at < text.size(); at += 8)
            if (word(folded, at) != lower8(word(text, at)))
                return false;
        return true;
    }
    void grow()
    {
        std::vector<std::uint64_t> old(m_slots.size() * 2, 0);
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (const std::uint64_t slot : old) {
            if (slot == 0)
                continue;
            const std::string_view k = key(std::uint32_t(slot) - 1);
            std::size_t i = std::size_t(foldedHash(k)) & mask;
            while (m_slots[i] != 0)
                i = (i + 1) & mask;
            m_slots[i] = slot;
        }
    }

    std::vector<std::uint64_t> m_slots; // hash's high half, key number + 1; 0 is free
    std::string m_pool;                 // every key's bytes, ASCII letters folded
    std::vector<std::uint32_t> m_start; // where each key starts in the pool, and the end
};

} // namespace

// The rows sorted by the set's sort keys; equal keys keep the statement's order. The first key
// is read once per row: a text becomes its rank among the column's distinct keys, so the sort
// compares numbers, and a sort by one text is a counting sort.
class RecordSet::Ordering {
public:
    explicit Ordering(const RecordSet& set);
    void sortInto(std::vector<std::uint32_t>& ordered) const;

private:
    struct Key {
        int column;
        bool descending;
        ColumnType type;
    };

    void rankTexts();
    void readNumbers();
    int compareFirst(std::uint32_t a, std::uint32_t b) const;
    int compareLater(const Key& key, std::uint32_t a, std::uint32_t b) const;
    void countingSort(std::vector<std::uint32_t>& ordered) const;

    const RecordSet& m_set;
    std::vector<Key> m_keys;
    bool m_textual = true;             // the first key sorts as text
    std::vector<std::uint32_t> m_rank; // 0 for null; a text's rank, or 1 for any number
    std::uint32_t m_ranks = 0;         // the highest rank
    std::vector<double> m_number;      // a number key's values
};

RecordSet::Ordering::Ordering(const RecordSet& set)
    : m_set(set)
{
    for (const SortKey& k : parseSortOrder(set.m_sort)) {
        const int column = set.fieldIndex(k.column);
        m_keys.push_back({column, k.descending, set.m_types[std::size_t(column)]});
    }
    m_textual = !sortsAsNumber(m_keys.front().type);
    if (m_textual)
        rankTexts();
    else
        readNumbers();
}

void RecordSet::Ordering::sortInto(std::vector<std::uint32_t>& ordered) const
{
    if (m_keys.size() == 1 && m_textual) {
        countingSort(ordered);
        return;
    }
    std::sort(ordered.begin(), ordered.end(), [&](std::uint32_t a, std::uint32_t b) {
        int c = compareFirst(a, b);
        if (m_keys.front().descending)
            c = -c;
        for (std::size_t k = 1; c == 0 && k < m_keys.size(); ++k) {
            c = compareLater(m_keys[k], a, b);
            if (m_keys[k].descending)
                c = -c;
        }
        return c != 0 ? c < 0 : a < b;
    });
}

void RecordSet::Ordering::rankTexts()
{
    const std::uint32_t rows = std::uint32_t(m_set.m_held.rows());
    const int column = m_keys.front().column;
    constexpr std::uint32_t null = ~0u;
    DistinctKeys keys(rows / 8);
    BeyondAscii beyondAscii;
    std::unordered_map<std::string_view, std::uint32_t> seen; // texts beyond ASCII met so far
    m_rank.resize(rows);
    for (std::uint32_t r = 0; r < rows; ++r) {
        if (m_set.cellNull(int(r), column)) {
            m_rank[r] = null;
            continue;
        }
        const std::string_view text = m_set.cellText(int(r), column);
        if (isAscii(text)) {
            m_rank[r] = keys.intern(text);
            continue;
        }
        const auto [it, added] = seen.try_emplace(text, 0);
        if (added)
            it->second = keys.intern(beyondAscii.keyOf(text));
        m_rank[r] = it->second;
    }
    const std::vector<std::uint32_t> rank = keys.ranks();
    m_ranks = std::uint32_t(rank.size());
    for (std::uint32_t& r : m_rank)
        r = r == null ? 0 : rank[r];
}

void RecordSet::Ordering::readNumbers()
{
    const std::uint32_t rows = std::uint32_t(m_set.m_held.rows());
    const int column = m_keys.front().column;
    m_rank.resize(rows);
    m_number.resize(rows);
    m_ranks = 1;
    for (std::uint32_t r = 0; r < rows; ++r) {
        const bool present = !m_set.cellNull(int(r), column);
        m_rank[r] = present ? 1 : 0;
        m_number[r] = present ? parseNumber(m_set.cellText(int(r), column)).value_or(0) : 0;
    }
}

// Ascending, nulls first.
int RecordSet::Ordering::compareFirst(std::uint32_t a, std::uint32_t b) const
{
    if (m_rank[a] != m_rank[b])
        return m_rank[a] < m_rank[b] ? -1 : 1;
    if (m_textual || m_rank[a] == 0)
        return 0;
    return m_number[a] < m_number[b] ? -1 : (m_number[a] > m_number[b] ? 1 : 0);
}

int RecordSet::Ordering::compareLater(const Key& key, std::uint32_t a, std::uint32_t b) const
{
    const bool na = m_set.cellNull(int(a), key.column);
    const bool nb = m_set.cellNull(int(b), key.column);
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    if (sortsAsNumber(key.type)) {
        const double x = parseNumber(m_set.cellText(int(a), key.column)).value_or(0);
        const double y = parseNumber(m_set.cellText(int(b), key.column)).value_or(0);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return foldCompare(m_set.cellText(int(a), key.column), m_set.cellText(int(b), key.column));
}

// Rows by rank, each rank's rows in the statement's order; descending turns the ranks round.
void RecordSet::Ordering::countingSort(std::vector<std::uint32_t>& ordered) const
{
    const bool descending = m_keys.front().descending;
    const auto bucket = [&](std::uint32_t row) {
        return descending ? m_ranks - m_rank[row] : m_rank[row];
    };
    std::vector<std::uint32_t> start(std::size_t(m_ranks) + 2, 0);
    for (std::uint32_t r = 0; r < m_rank.size(); ++r)
        ++start[bucket(r) + 1];
    for (std::size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    for (std::uint32_t r = 0; r < m_rank.size(); ++r)
        ordered[start[bucket(r)]++] = r;
}

void RecordSet::rebuildOrder()
{
    if (m_sort.isEmpty()) {
        std::vector<std::uint32_t>().swap(m_ordered); // the statement's order needs no list
    } else {
        const std::uint32_t rows = std::uint32_t(m_held.rows());
        m_ordered.resize(rows);
        for (std::uint32_t r = 0; r < rows; ++r)
            m_ordered[r] = r;
        Ordering(*this).sortInto(m_ordered);
    }
    applyFilter();
}

void RecordSet::setSort(const QString& order)
{
    // Check the order before anything changes; an empty order is the statement's own.
    if (!order.trimmed().isEmpty())
        for (const SortKey& key : parseSortOrder(order))
            fieldIndex(key.column);
    m_sort = order.trimmed();
    reorderKeepingCurrent();
}

void RecordSet::reorderKeepingCurrent()
{
    const int current = (bof() || eof()) ? -1 : baseRow(m_position - 1);
    rebuildOrder();
    int position = recordCount() == 0 ? 0 : 1;
    if (current >= 0)
        if (const int found = positionOf(current))
            position = found;
    m_position = position;
    emit rowsReset();
    emit currentChanged();
}
