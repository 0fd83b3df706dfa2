#include "data/recordset/RecordSet.h"

#include "data/recordset/CellText.h"

#include <algorithm>
#include <string>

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

// Byte order with ASCII letters folded; texts here are ASCII or already folded sort keys.
int foldedCompare(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(lower(a[i]));
        const auto y = static_cast<unsigned char>(lower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace

// The rows sorted by the set's sort keys; equal keys keep the statement's order. The first
// key becomes one contiguous entry per row: nulls first, then the value (or the first sixteen
// folded bytes of the text), so most comparisons touch no cell at all.
class RecordSet::Ordering {
public:
    explicit Ordering(const RecordSet& set);
    void sortInto(std::vector<std::uint32_t>& ordered);

private:
    struct Key {
        int column;
        bool descending;
        ColumnType type;
    };
    struct Entry {
        std::uint64_t prefix[2]; // text keys
        double number;           // number keys
        std::uint32_t length;    // bytes of the text key: up to 16, the prefix is the whole text
        std::uint32_t row;
        bool present; // not null
    };

    void makeEntries();
    std::string_view textOf(std::uint32_t row) const;
    int compareLater(const Key& key, std::uint32_t a, std::uint32_t b) const;
    void sortByOneText();
    void sortByKeys();

    const RecordSet& m_set;
    std::vector<Key> m_keys;
    bool m_textual = true; // the first key sorts as text
    std::vector<Entry> m_entries;
    std::vector<std::string> m_foldedText; // sort keys of texts beyond ASCII, by row
};

RecordSet::Ordering::Ordering(const RecordSet& set)
    : m_set(set)
{
    for (const SortKey& k : parseSortOrder(set.m_sort)) {
        const int column = set.fieldIndex(k.column);
        m_keys.push_back({column, k.descending, set.m_types[std::size_t(column)]});
    }
    m_textual = !sortsAsNumber(m_keys.front().type);
    makeEntries();
}

void RecordSet::Ordering::sortInto(std::vector<std::uint32_t>& ordered)
{
    if (m_keys.size() == 1 && m_textual)
        sortByOneText();
    else
        sortByKeys();
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        ordered[i] = m_entries[i].row;
}

void RecordSet::Ordering::makeEntries()
{
    const std::uint32_t rows = std::uint32_t(m_set.m_rowFirstCell.size());
    const int column = m_keys.front().column;
    m_entries.resize(rows);
    for (std::uint32_t r = 0; r < rows; ++r) {
        Entry& e = m_entries[r];
        e.row = r;
        e.present = !m_set.cellNull(int(r), column);
        e.prefix[0] = e.prefix[1] = 0;
        e.number = 0;
        e.length = 0;
        if (!e.present)
            continue;
        std::string_view text = m_set.cellText(int(r), column);
        if (!m_textual) {
            e.number = parseNumber(text).value_or(0);
            continue;
        }
        if (!isAscii(text)) {
            if (m_foldedText.empty())
                m_foldedText.resize(rows);
            m_foldedText[r] = sortKeyOf(text);
            text = m_foldedText[r];
        }
        e.length = std::uint32_t(text.size());
        for (std::size_t half = 0; half < 2; ++half) {
            std::uint64_t p = 0;
            for (std::size_t i = half * 8; i < half * 8 + 8; ++i)
                p = (p << 8) | (i < text.size() ? static_cast<unsigned char>(lower(text[i])) : 0u);
            e.prefix[half] = p;
        }
    }
}

std::string_view RecordSet::Ordering::textOf(std::uint32_t row) const
{
    return (!m_foldedText.empty() && !m_foldedText[row].empty())
               ? std::string_view(m_foldedText[row])
               : m_set.cellText(int(row), m_keys.front().column);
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

// The common case, one text column: few branches, and texts of up to sixteen bytes are told
// apart by their keys alone, without reading the cells.
void RecordSet::Ordering::sortByOneText()
{
    auto compareText = [&](const Entry& a, const Entry& b) {
        if (a.prefix[0] != b.prefix[0])
            return a.prefix[0] < b.prefix[0] ? -1 : 1;
        if (a.prefix[1] != b.prefix[1])
            return a.prefix[1] < b.prefix[1] ? -1 : 1;
        if (a.length <= 16 || b.length <= 16)
            return a.length == b.length ? 0 : (a.length < b.length ? -1 : 1);
        return foldedCompare(textOf(a.row), textOf(b.row));
    };
    const int direction = m_keys.front().descending ? -1 : 1;
    std::sort(m_entries.begin(), m_entries.end(), [&](const Entry& a, const Entry& b) {
        int c = a.present != b.present ? (a.present ? 1 : -1) : a.present ? compareText(a, b) : 0;
        c *= direction;
        return c != 0 ? c < 0 : a.row < b.row;
    });
}

void RecordSet::Ordering::sortByKeys()
{
    const Key& first = m_keys.front();
    std::sort(m_entries.begin(), m_entries.end(), [&](const Entry& a, const Entry& b) {
        int c = 0;
        if (a.present != b.present)
            c = a.present ? 1 : -1;
        else if (!a.present)
            c = 0;
        else if (m_textual)
            c = a.prefix[0] != b.prefix[0]   ? (a.prefix[0] < b.prefix[0] ? -1 : 1)
                : a.prefix[1] != b.prefix[1] ? (a.prefix[1] < b.prefix[1] ? -1 : 1)
                                             : foldedCompare(textOf(a.row), textOf(b.row));
        else
            c = a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
        if (first.descending)
            c = -c;
        for (std::size_t k = 1; c == 0 && k < m_keys.size(); ++k) {
            c = compareLater(m_keys[k], a.row, b.row);
            if (m_keys[k].descending)
                c = -c;
        }
        return c != 0 ? c < 0 : a.row < b.row;
    });
}

void RecordSet::rebuildOrder()
{
    const std::uint32_t rows = std::uint32_t(m_rowFirstCell.size());
    m_ordered.resize(rows);
    for (std::uint32_t r = 0; r < rows; ++r)
        m_ordered[r] = r;
    if (!m_sort.isEmpty())
        Ordering(*this).sortInto(m_ordered);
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
    int position = m_view.empty() ? 0 : 1;
    if (current >= 0) {
        const auto it = std::find(m_view.begin(), m_view.end(), std::uint32_t(current));
        if (it != m_view.end())
            position = int(it - m_view.begin()) + 1;
    }
    m_position = position;
    emit rowsReset();
    emit currentChanged();
}
