#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

namespace reports {

class ReportControl;
class ReportLayout;
class ReportValues;

// The columns of a report measured from its rows and fitted to a page width.
class ColumnPlan {
public:
    // The smallest type a shrunk report prints its columns in: about 7 points for the body.
    static constexpr qreal SmallestScale = 7.0 / 8.5;

    // One detail text box that makes a column, with its heading and what it must hold.
    struct Column {
        const ReportControl* box = nullptr;
        bool wraps = false;
        qreal heading = 0; // width of the heading at full size
        qreal widest = 0;  // of the values and totals at full size
        qreal x = 0;       // where the fitting put it
        qreal width = 0;

        qreal natural(qreal scale) const;
        qreal narrowest(qreal scale) const;
    };

    ColumnPlan(const ReportLayout& layout, const ReportValues& values);

    // The largest type, down to the smallest, in which the columns fit this width.
    std::optional<qreal> scaleFor(qreal width) const;
    // Kept columns get what they need; wrapped ones share the rest, in proportion to what
    // they would need on one line; room to spare widens every column alike.
    void fit(qreal width, qreal scale);

    // The span of the columns a control is aligned to; nothing for a control placed on its own.
    std::optional<std::pair<qreal, qreal>> span(const ReportControl& c) const;
    const Column* columnOf(const ReportControl& box) const;

private:
    const Column* find(const QString& box) const;
    Column* single(const ReportControl& c);

    std::vector<Column> m_columns;
};

} // namespace reports
