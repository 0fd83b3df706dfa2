/*
 * Measures each column of a report's detail section at full type size, then fits the columns to a
 * page width. The constructor finds the columns and widens each from its headings, its grand
 * totals and every row's value. scaleFor then picks a type scale at which the columns' narrowest
 * widths fit, and fit lays them out at a given scale, setting each column's x and width. span and
 * columnOf read those positions, so they mean something only once fit has run.
 */
#include "ColumnPlan.h"

#include "ReportLayout.h"
#include "ReportValues.h"

namespace reports {

namespace {

// Each try in scaleFor shrinks the type by this much of full size.
constexpr qreal ScaleStep = 0.05;
// Running text is wrapped, but not into a column narrower than this (points at full size).
constexpr qreal NarrowestText = 60;
// Text is measured at full size. Smaller type is not an exact scaling of it (each size rounds
// its glyphs' advances), so a shrunk column keeps this much more room than the scaling gives.
constexpr qreal RoundingRoom = 0.01;

qreal scaled(qreal width, qreal scale)
{
    return scale < 1 ? width * scale * (1 + RoundingRoom) : width;
}

} // namespace

// The room a column takes when its values stay on one line: the wider of heading and values,
// scaled, plus Padding on both sides.
qreal ColumnPlan::Column::natural(qreal scale) const
{
    return scaled(qMax(heading, widest), scale) + 2 * Padding;
}

// A wrapping column may shrink to the wider of its scaled heading with padding and NarrowestText
// at that scale, because only its values wrap. A column that does not wrap always needs its
// natural width.
qreal ColumnPlan::Column::narrowest(qreal scale) const
{
    return wraps ? qMax(scaled(heading, scale) + 2 * Padding, NarrowestText * scale)
                 : natural(scale);
}

ColumnPlan::ColumnPlan(const ReportLayout& layout, const ReportValues& values)
{
    // Only the detail section's text boxes that name a column to align from make columns. They are
    // kept in the section's order, which fit uses as their left-to-right order.
    const ReportSection* detail = layout.findSection(ReportLayout::Detail);
    for (const ReportControl& c : detail->controls())
        if (c.kind() == ControlKind::TextBox && !c.alignedFrom().isEmpty())
            m_columns.push_back({&c, c.columnFit() == Fit::Wrap});
    // Any control aligned to exactly one column can widen that column: a label by its caption, a
    // sum by its grand total. The column's own detail box is skipped here because its values are
    // measured row by row below.
    for (const ReportSection& s : layout.sections())
        for (const ReportControl& c : s.controls()) {
            Column* column = single(c);
            if (!column || &c == column->box)
                continue;
            // Column headings, in the page heading or in a group's own heading.
            if (c.kind() == ControlKind::Label)
                column->heading = qMax(column->heading, textWidth(c.caption(), c.textStyle()));
            else if (c.valueSource() == ValueSource::Sum)
                // The grand total is the widest sum of the non-negative amounts listed.
                column->widest =
                    qMax(column->widest,
                         textWidth(values.text(c, -1, 0, values.rows(), 0, 1), TextStyle::Total));
        }
    // Each row's value is measured in body type at full size, and the widest is kept alongside any
    // grand total measured above.
    for (int row = 0; row < values.rows(); ++row)
        for (Column& column : m_columns)
            column.widest =
                qMax(column.widest,
                     textWidth(values.text(*column.box, row, row, row + 1, 0, 1), TextStyle::Body));
}

std::optional<qreal> ColumnPlan::scaleFor(qreal width) const
{
    // The tries step down from 1 by ScaleStep. With SmallestScale about 0.824, they are 1, 0.95,
    // 0.90 and 0.85.
    for (qreal scale = 1; scale > SmallestScale - 1e-9; scale -= ScaleStep) {
        qreal needed = 0;
        for (const Column& c : m_columns)
            needed += c.narrowest(qMax(scale, SmallestScale));
        // The small tolerance keeps a sum that equals the width from failing on rounding.
        if (needed <= width + 1e-6)
            return qMax(scale, SmallestScale);
    }
    // Nothing: even the last scale tried needs more than the width.
    return std::nullopt;
}

// Worked case: width 500, kept columns needing 200, wrapping columns with narrowest 150 and
// natural 250. forText is 300 and share is (300 − 150) / (250 − 150) = 1.5, clamped to 1. The
// wrapped columns take their natural widths, used is 450, and the 50 spare is spread over every
// column.
void ColumnPlan::fit(qreal width, qreal scale)
{
    qreal kept = 0, narrowest = 0, natural = 0;
    for (const Column& c : m_columns) {
        if (c.wraps) {
            narrowest += c.narrowest(scale);
            natural += c.natural(scale);
        } else {
            kept += c.natural(scale);
        }
    }
    // Wrapped columns never go below their narrowest, even when the kept ones leave less room;
    // share is then 0.
    const qreal forText = qMax(width - kept, narrowest);
    // share runs from 0 to 1: how far each wrapped column grows from its narrowest toward its
    // natural width. When no wrapped column can grow, it is 1.
    const qreal share =
        natural > narrowest ? qMin(1.0, (forText - narrowest) / (natural - narrowest)) : 1.0;
    qreal used = 0;
    for (Column& c : m_columns) {
        c.width = c.wraps ? c.narrowest(scale) + (c.natural(scale) - c.narrowest(scale)) * share
                          : c.natural(scale);
        used += c.width;
    }
    // Spare room goes out in proportion to width: a column of 100 in a used 400 takes a quarter of
    // it.
    const qreal spare = width - used;
    qreal x = 0;
    for (Column& c : m_columns) {
        if (spare > 0 && used > 0)
            c.width += spare * c.width / used;
        // Columns are laid edge to edge from 0 in their stored order.
        c.x = x;
        x += c.width;
    }
}

// Returns the From column's left edge and the width that reaches the To column's right edge, with
// names matched ignoring case. Nothing is returned if either name is not a column.
std::optional<std::pair<qreal, qreal>> ColumnPlan::span(const ReportControl& c) const
{
    const Column* from = find(c.alignedFrom());
    const Column* to = find(c.alignedTo());
    if (!from || !to)
        return std::nullopt;
    return std::make_pair(from->x, to->x + to->width - from->x);
}

// Matches by address, so only the very detail box that made the column finds it.
const ColumnPlan::Column* ColumnPlan::columnOf(const ReportControl& box) const
{
    for (const Column& c : m_columns)
        if (c.box == &box)
            return &c;
    return nullptr;
}

const ColumnPlan::Column* ColumnPlan::find(const QString& box) const
{
    for (const Column& c : m_columns)
        if (c.box->name().compare(box, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Only a control aligned from and to the same column counts, so a control spanning several columns
// widens none of them. The const_cast lets the constructor widen a column that the const lookup
// found.
ColumnPlan::Column* ColumnPlan::single(const ReportControl& c)
{
    if (c.alignedFrom().isEmpty() ||
        c.alignedFrom().compare(c.alignedTo(), Qt::CaseInsensitive) != 0)
        return nullptr;
    return const_cast<Column*>(find(c.alignedFrom()));
}

} // namespace reports
