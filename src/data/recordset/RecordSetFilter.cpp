/*
 * Turns a filter or find criterion into a Matcher and tests the rows' cells against it, to build
 * the filtered view or to move the current row. compile looks up the column and its type, then
 * picks a search of the text (lookFor), a typed comparison (compareWith) or, for a date column, a
 * match on a whole day. matches reads one row's cell and hands the Matcher's comparison an order
 * of -1, 0 or 1. appendMatching walks places of the order, so the view keeps the sort. setFilter,
 * clearFilter and applyFilter rewrite m_view, m_viewAll and m_position; find moves only
 * m_position.
 */
#include "data/recordset/RecordSet.h"

#include "data/engine/DisplayFormat.h"
#include "data/recordset/CellText.h"

#include <algorithm>
#include <string>

using namespace CellText;

namespace {

bool isNumeric(RecordSet::ColumnType type)
{
    return type == RecordSet::ColumnType::Integer || type == RecordSet::ColumnType::Real ||
           type == RecordSet::ColumnType::Money;
}

bool isDate(RecordSet::ColumnType type)
{
    return type == RecordSet::ColumnType::Date || type == RecordSet::ColumnType::DateTime;
}

std::optional<bool> parseBool(const QString& text)
{
    // Spaces and case are ignored, and "-1" counts as true; any other text gives nullopt, which
    // compareWith turns into a type mismatch.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("yes") || t == QLatin1String("true") || t == QLatin1String("1") ||
        t == QLatin1String("-1") || t == QLatin1String("on"))
        return true;
    if (t == QLatin1String("no") || t == QLatin1String("false") || t == QLatin1String("0") ||
        t == QLatin1String("off"))
        return false;
    return std::nullopt;
}

} // namespace

// A criterion turned into a test on one column, checked against the column's type first.
struct RecordSet::Matcher {
    enum class Mode { Contains, Prefix, Suffix, Equal, Compare };
    enum class Domain { Text, Number, Date, Bool };
    int column = 0;
    Criterion::Op op = Criterion::Op::Equal;
    Mode mode = Mode::Equal;
    Domain domain = Domain::Text;
    bool useDisplay = false; // match what the grid shows (money, dates, yes/no)
    std::string needle;      // UTF-8; case-folded for a search in the text
    // Set by lookFor; an ASCII needle can be looked for in the cell's raw bytes before anything is
    // folded.
    bool needleAscii = true;
    bool needleUtf8 = true; // the folded value reads back from its UTF-8 unchanged
    // The same folded value as a QString, for the QString foundIn.
    QString needleFolded;
    // number, date and boolean hold the parsed value for the Number, Date and Bool domains.
    double number = 0;
    QDate date;
    bool boolean = false;

    // A value with a leading or trailing asterisk, looked for in the text.
    void lookFor(const Criterion& criterion, ColumnType type);
    // A value compared with the cell as the column's type reads it; throws when it is not one.
    void compareWith(const Criterion& criterion, ColumnType type);
    // Whether the needle stands in the text, ASCII capitals taken as small.
    bool placedIn(std::string_view text) const;
    bool foundIn(std::string_view cell) const;
    bool foundIn(const QString& folded) const;
    // Whether the cell's order against the value (-1, 0, 1) passes the comparison.
    bool accepts(int order) const;
};

void RecordSet::Matcher::lookFor(const Criterion& criterion, ColumnType type)
{
    // compile calls this only when at least one asterisk is present, so the last branch means a
    // trailing asterisk only. A leading asterisk alone means the text must end with the value.
    mode = criterion.anyPrefix && criterion.anySuffix ? Mode::Contains
           : criterion.anyPrefix                      ? Mode::Suffix
                                                      : Mode::Prefix;
    domain = Domain::Text;
    // Text, Integer and Real columns are searched in their stored text; Money, Date, DateTime and
    // Bool are searched in what the grid shows.
    useDisplay =
        !(type == ColumnType::Text || type == ColumnType::Integer || type == ColumnType::Real);
    needleFolded = criterion.value.toCaseFolded();
    const QByteArray utf8 = needleFolded.toUtf8();
    needle = std::string(utf8.constData(), std::size_t(utf8.size()));
    needleAscii = isAscii(needle);
    // When this is false, foundIn skips the byte-wise fold and folds the cell as a QString.
    needleUtf8 = QString::fromUtf8(utf8) == needleFolded;
}

void RecordSet::Matcher::compareWith(const Criterion& criterion, ColumnType type)
{
    const QString& raw = criterion.value;
    // Used only in the error message: the column name, a space, then the value.
    const QString original = criterion.column + QLatin1Char(' ') + raw;
    // Like without an asterisk behaves as equality.
    mode =
        (op == Criterion::Op::Like || op == Criterion::Op::Equal || op == Criterion::Op::NotEqual)
            ? Mode::Equal
            : Mode::Compare;
    // A date column always parses the value as a date, whatever form it was written in; a value
    // written as a date fails on any other column.
    if (criterion.form == Criterion::ValueForm::Date || isDate(type)) {
        if (!isDate(type))
            throw DbError::typeMismatch(original);
        domain = Domain::Date;
        date = DisplayFormat::parseUserDate(raw);
        if (!date.isValid())
            throw DbError::typeMismatch(original);
        return;
    }
    if (isNumeric(type)) {
        const QByteArray utf8 = raw.toUtf8();
        const auto value = parseNumber({utf8.constData(), std::size_t(utf8.size())});
        if (!value)
            throw DbError::typeMismatch(original);
        domain = Domain::Number;
        number = *value;
        return;
    }
    if (type == ColumnType::Bool) {
        const auto value = parseBool(raw);
        if (!value)
            throw DbError::typeMismatch(original);
        domain = Domain::Bool;
        boolean = *value;
        return;
    }
    // On a text column the value is kept as typed, without folding; matches compares it with
    // foldCompare.
    domain = Domain::Text;
    const QByteArray utf8 = raw.toUtf8();
    needle = std::string(utf8.constData(), std::size_t(utf8.size()));
}

bool RecordSet::Matcher::placedIn(std::string_view text) const
{
    // This also keeps text.size() - needle.size() from wrapping below zero in the suffix case.
    if (text.size() < needle.size())
        return false;
    const auto at = [&](std::size_t from) {
        // Only the cell's bytes are lowered; the needle was folded already in lookFor.
        for (std::size_t i = 0; i < needle.size(); ++i)
            if (lower(text[from + i]) != needle[i])
                return false;
        return true;
    };
    switch (mode) {
    case Mode::Contains:
        // An empty needle matches at place 0, so it matches every cell.
        for (std::size_t from = 0; from + needle.size() <= text.size(); ++from)
            if (at(from))
                return true;
        return false;
    case Mode::Prefix:
        return at(0);
    // Only Suffix reaches here: Equal and Compare never call placedIn.
    default:
        return at(text.size() - needle.size());
    }
}

// Folding keeps ASCII in ASCII, and only a few letters beyond it fold into it (KELVIN SIGN,
// LONG S): an ASCII needle found among the cell's own bytes is found, and a cell beyond ASCII
// is folded a code point at a time only when that fails. QString is left what is not UTF-8.
bool RecordSet::Matcher::foundIn(std::string_view cell) const
{
    if (needleAscii && placedIn(cell))
        return true;
    // An all-ASCII cell that missed above cannot match after folding either, since folding keeps
    // ASCII in ASCII.
    if (isAscii(cell))
        return false;
    // One buffer is reused between calls on the same thread, so each cell does not allocate a
    // fresh string.
    thread_local std::string folded;
    if (needleUtf8 && foldUtf8(cell, folded))
        return placedIn(folded);
    return foundIn(fromUtf8(cell).toCaseFolded());
}

bool RecordSet::Matcher::foundIn(const QString& folded) const
{
    switch (mode) {
    case Mode::Contains:
        return folded.contains(needleFolded);
    case Mode::Prefix:
        return folded.startsWith(needleFolded);
    default:
        return folded.endsWith(needleFolded);
    }
}

bool RecordSet::Matcher::accepts(int order) const
{
    switch (op) {
    case Criterion::Op::Equal:
    case Criterion::Op::Like:
        return order == 0;
    case Criterion::Op::NotEqual:
        return order != 0;
    case Criterion::Op::Less:
        return order < 0;
    case Criterion::Op::LessEqual:
        return order <= 0;
    case Criterion::Op::Greater:
        return order > 0;
    case Criterion::Op::GreaterEqual:
        return order >= 0;
    }
    // Reached only for an op value outside the cases above.
    return false;
}

RecordSet::Matcher RecordSet::compile(const Criterion& criterion) const
{
    Matcher m;
    // fieldIndex throws UnknownColumn for a name the set lacks, before anything else is read.
    m.column = fieldIndex(criterion.column);
    m.op = criterion.op;
    const ColumnType type = m_types[std::size_t(m.column)];
    // Only Like with an asterisk is a text search. Every other operator, and every date-form
    // value, goes to compareWith.
    const bool wildcard = criterion.op == Criterion::Op::Like &&
                          (criterion.anyPrefix || criterion.anySuffix) &&
                          criterion.form != Criterion::ValueForm::Date;
    if (!wildcard) {
        m.compareWith(criterion, type);
        return m;
    }
    // A whole date typed into a search of a date column means that calendar day, in any of
    // the forms a librarian may type it; anything else ("Dec") is looked for in the text shown.
    const QDate day = isDate(type) ? DisplayFormat::parseUserDate(criterion.value) : QDate();
    // When the value does not parse as a date, lookFor makes this a search of the displayed date,
    // because useDisplay is set for date types.
    if (day.isValid()) {
        m.mode = Matcher::Mode::Equal;
        m.domain = Matcher::Domain::Date;
        m.date = day;
        return m;
    }
    m.lookFor(criterion, type);
    return m;
}

bool RecordSet::matches(const Matcher& m, int base) const
{
    // A null cell fails every test, NotEqual included.
    if (cellNull(base, m.column))
        return false;
    const std::string_view cell = cellText(base, m.column);

    int order = 0; // the cell compared with the value
    switch (m.domain) {
    case Matcher::Domain::Text:
        if (m.mode == Matcher::Mode::Compare || m.mode == Matcher::Mode::Equal) {
            order = foldCompare(cell, m.needle);
            break;
        }
        // Text, Integer and Real search the stored text; other types search their folded display
        // text.
        if (!m.useDisplay)
            return m.foundIn(cell);
        return m.foundIn(cellDisplay(base, m.column).toCaseFolded());
    case Matcher::Domain::Number: {
        const auto v = parseNumber(cell);
        // A cell that does not read as a number fails every comparison, NotEqual included.
        if (!v)
            return false;
        order = *v < m.number ? -1 : (*v > m.number ? 1 : 0);
        break;
    }
    case Matcher::Domain::Date: {
        const QDate d = DisplayFormat::dateFromStorage(fromUtf8(cell));
        if (!d.isValid())
            return false;
        order = d < m.date ? -1 : (d > m.date ? 1 : 0);
        break;
    }
    case Matcher::Domain::Bool: {
        const auto v = parseNumber(cell);
        if (!v)
            return false;
        // Equality operators give 0 when the truth values agree and 1 otherwise. Ordering
        // operators put false before true: cell "5" against "> no" gives true > false, so order 1
        // and the cell passes.
        order = (*v != 0) == m.boolean ? 0 : 1;
        if (m.op != Criterion::Op::Equal && m.op != Criterion::Op::NotEqual &&
            m.op != Criterion::Op::Like)
            order = (*v != 0) < m.boolean ? -1 : ((*v != 0) > m.boolean ? 1 : 0);
        break;
    }
    }
    return m.accepts(order);
}

void RecordSet::appendMatching(const Matcher& matcher, std::size_t from, std::size_t to,
                               std::vector<std::uint32_t>& view) const
{
    // A column that holds each value once is judged once per value: the verdict has one slot per
    // code from 0 to sharedValues, and -1 marks a code not yet tried. So a column with 12 distinct
    // values calls matches at most 13 times, however many rows it has.
    if (m_held.isShared(matcher.column)) { // each value is tried once
        std::vector<std::int8_t> verdict(std::size_t(m_held.sharedValues(matcher.column)) + 1, -1);
        for (std::size_t place = from; place < to; ++place) {
            // orderedRow maps a place in the order to a held row, so matching rows join the view
            // in the current sort order.
            const std::uint32_t base = orderedRow(place);
            std::int8_t& v = verdict[m_held.sharedCode(base, matcher.column)];
            if (v < 0)
                v = matches(matcher, int(base)) ? 1 : 0;
            if (v)
                view.push_back(base);
        }
        return;
    }
    for (std::size_t place = from; place < to; ++place)
        if (const std::uint32_t base = orderedRow(place); matches(matcher, int(base)))
            view.push_back(base);
}

void RecordSet::appendPassing(std::size_t from, std::size_t to,
                              std::vector<std::uint32_t>& view) const
{
    // m_filter is parsed and compiled again on each call.
    appendMatching(compile(Criterion::parse(m_filter)), from, to, view);
}

void RecordSet::find(const QString& criterion)
{
    const Matcher m = compile(Criterion::parse(criterion));
    // The search starts at the current row itself; from before the first row it starts at row 1.
    // When no row matches, row ends at recordCount() + 1, which is past the last row.
    int row = std::max(m_position, 1);
    for (; row <= recordCount(); ++row)
        if (matches(m, baseRow(row - 1)))
            break;
    setPosition(row);
}

void RecordSet::setFilter(const QString& criterion)
{
    std::vector<std::uint32_t> view;
    // Parsing and compiling come before any member changes, so a bad criterion throws and leaves
    // the old filter, view and position as they were.
    appendMatching(compile(Criterion::parse(criterion)), 0, m_held.rows(), view);
    m_view = std::move(view);
    m_viewAll = false;
    m_filter = criterion;
    m_position = m_view.empty() ? 0 : 1;
    emit rowsReset();
    emit currentChanged();
}

void RecordSet::clearFilter()
{
    m_filter.clear();
    applyFilter();
    // Once the filter is cleared, the view is the full order again, so the first row is current
    // unless there are no rows.
    m_position = recordCount() == 0 ? 0 : 1;
    emit rowsReset();
    emit currentChanged();
}

void RecordSet::applyFilter()
{
    // Every held row is counted here, including rows read since the grid was last told.
    m_viewRows = m_held.rows();
    if (m_filter.isEmpty()) {
        m_viewAll = true;
        // Swapping with an empty vector frees the view's memory; clear() alone would keep its
        // capacity.
        std::vector<std::uint32_t>().swap(m_view);
        return;
    }
    std::vector<std::uint32_t> view;
    appendMatching(compile(Criterion::parse(m_filter)), 0, m_held.rows(), view);
    m_view = std::move(view);
    m_viewAll = false;
}

int RecordSet::positionOf(int base) const
{
    // With no sort and no filter, row n of the view is held row n - 1. Otherwise the list is
    // searched from its start, and the result is 0 when the row is filtered out.
    if (m_viewAll && m_ordered.empty())
        return base + 1;
    const std::vector<std::uint32_t>& rows = m_viewAll ? m_ordered : m_view;
    const auto it = std::find(rows.begin(), rows.end(), std::uint32_t(base));
    return it == rows.end() ? 0 : int(it - rows.begin()) + 1;
}
