/*
 * Turns the rows of a record set into the texts a report layout prints. The constructor resolves,
 * once, the column of each text box that shows a field or a sum and the column of each group
 * level. text(), firstGroupStarting() and the private helpers then only read those indexes and the
 * rows. The record set is held by reference, so it has to stay alive and unchanged while these
 * values are used.
 */
#include "ReportValues.h"

#include "ReportLayout.h"
#include "data/engine/DisplayFormat.h"
#include "data/recordset/RecordSet.h"
#include "ui/Clock.h"

#include <cmath>

namespace reports {

ReportValues::ReportValues(const ReportLayout& layout, const RecordSet& records)
    : m_records(records)
{
    // Only text boxes that show a field or a sum and name a data field get an entry here; any
    // other control has none, so text() finds nothing for it and prints its empty text.
    for (const ReportSection& s : layout.sections())
        for (const ReportControl& c : s.controls())
            if ((c.valueSource() == ValueSource::Field || c.valueSource() == ValueSource::Sum) &&
                c.kind() == ControlKind::TextBox && !c.dataField().isEmpty())
                m_fields[&c] = records.fieldIndex(c.dataField()); // throws for a stranger
    for (const ReportLayout::Group& group : layout.groups())
        m_groupColumns.push_back(records.fieldIndex(group.field));
}

int ReportValues::rows() const
{
    return m_records.recordCount();
}

// Groups are compared by their display text, level by level from the outermost. With groups course
// then level, a row whose course matches the row above but whose level differs gives 1, and a row
// matching on both gives groupLevels().
int ReportValues::firstGroupStarting(int row) const
{
    // The first row begins every group.
    if (row == 0)
        return 0;
    for (int level = 0; level < groupLevels(); ++level)
        if (groupKey(row, level) != groupKey(row - 1, level))
            return level;
    return groupLevels();
}

QString ReportValues::text(const ReportControl& c, int row, int first, int last, int page,
                           int pages) const
{
    if (c.kind() == ControlKind::Label)
        return c.caption();
    QString text;
    switch (c.valueSource()) {
    case ValueSource::Field:
        // A negative row, or a control with no resolved field, leaves the text empty.
        if (row >= 0 && m_fields.count(&c))
            text = fieldText(c, row, m_fields.at(&c));
        break;
    case ValueSource::RowNumber:
        text = QString::number(row + 1);
        break;
    case ValueSource::Count:
        // `last` is exclusive, so first 3 and last 8 count 5 rows.
        text = QString::number(last - first);
        break;
    case ValueSource::Sum:
        if (m_fields.count(&c))
            text = sumText(c, first, last, m_fields.at(&c));
        break;
    case ValueSource::PageNumber:
        // Returned straight away, so the empty text is never used here; `page` counts from 0, so
        // page 0 of 4 gives the pattern "1" and "4".
        return c.valuePattern().arg(page + 1).arg(pages);
    case ValueSource::PrintDate:
        text = DisplayFormat::shortDate(Clock::today());
        break;
    }
    if (text.isEmpty())
        return c.emptyText();
    return c.valuePattern().isEmpty() ? text : c.valuePattern().arg(text);
}

QString ReportValues::fieldText(const ReportControl& c, int row, int field) const
{
    if (m_records.isNull(row, field))
        return {};
    switch (c.valueFormat()) {
    case Format::Money:
        return DisplayFormat::money(m_records.valueAt(row, field).toDouble());
    case Format::Integer:
        // llround rounds halves away from zero: 2.5 prints 3.
        return QString::number(std::llround(m_records.valueAt(row, field).toDouble()));
    case Format::Auto:
        break;
    }
    return m_records.displayText(row, field);
}

QString ReportValues::sumText(const ReportControl& c, int first, int last, int field) const
{
    double sum = 0;
    // Sums over the rows from first up to but not including last, skipping nulls; an empty range
    // sums to 0.
    for (int r = first; r < last; ++r)
        if (!m_records.isNull(r, field))
            sum += m_records.valueAt(r, field).toDouble();
    Format format = c.valueFormat();
    // With no format set, an integer column sums as a grouped integer and any other column sums as
    // money.
    if (format == Format::Auto)
        format = m_records.fieldType(field) == RecordSet::ColumnType::Integer ? Format::Integer
                                                                              : Format::Money;
    return format == Format::Integer ? DisplayFormat::groupedInteger(std::llround(sum))
                                     : DisplayFormat::groupedMoney(sum);
}

QString ReportValues::groupKey(int row, int level) const
{
    return m_records.displayText(row, m_groupColumns[std::size_t(level)]);
}

} // namespace reports
