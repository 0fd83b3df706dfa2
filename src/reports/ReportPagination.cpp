#include "ReportPagination.h"

#include "ColumnPlan.h"
#include "ReportLayout.h"
#include "ReportValues.h"

#include <optional>

namespace reports {

namespace {

// A last page never holds the totals alone: at least this many rows go with them.
constexpr int RowsWithTotals = 3;

// One band laid on a page: which section, for which rows, where and how tall.
struct Band {
    const ReportSection* section;
    int row;   // the row a detail or group band prints, -1 for others
    int first; // the rows a count or sum covers
    int last;
    qreal y;
    qreal height;
};

// The report as laid out: the bands of every page. A page's texts are made when it is asked for.
class LaidOutReport : public PageSource {
public:
    LaidOutReport(const ReportLayout& layout, ReportValues values, const QSizeF& printable,
                  qreal scale, ColumnPlan columns)
        : m_values(std::move(values))
        , m_columns(std::move(columns))
        , m_width(printable.width())
        , m_scale(scale)
        , m_heading(layout.findSection(ReportLayout::Heading))
        , m_detail(layout.findSection(ReportLayout::Detail))
        , m_reportFooter(layout.findSection(ReportLayout::ReportFooter))
        , m_pageFooter(layout.findSection(ReportLayout::PageFooter))
    {
        for (int level = 1; level <= int(layout.groups().size()); ++level) {
            const ReportLayout::Group& group = layout.groups()[std::size_t(level - 1)];
            m_groups.push_back({layout.findSection(ReportLayout::groupHeader(level)),
                                layout.findSection(ReportLayout::groupFooter(level)),
                                group.keepTogether});
        }
        m_bottom = printable.height() - height(m_pageFooter);
        paginate();
    }

    int pageCount() const override { return int(m_pages.size()); }

    std::pair<int, int> rows(int index) const override
    {
        int first = -1, end = -1;
        for (const Band& band : m_pages.at(std::size_t(index)))
            if (band.section == m_detail) {
                if (first < 0)
                    first = band.row;
                end = band.row + 1;
            }
        return first < 0 ? std::make_pair(0, 0) : std::make_pair(first, end);
    }

    ReportPage page(int index) const override
    {
        ReportPage page;
        for (const Band& band : m_pages.at(std::size_t(index))) {
            if (!band.section) {
                page.items.push_back(noDataNote(band.y));
                continue;
            }
            if (band.section == m_detail && band.row % 2 == 1) {
                ReportItem shade;
                shade.kind = ReportItem::Kind::Shade;
                shade.section = ReportLayout::Detail;
                shade.rect = QRectF(0, band.y, m_width, band.height);
                shade.row = band.row;
                page.items.push_back(shade);
            }
            place(page, band, index);
        }
        return page;
    }

private:
    static qreal height(const ReportSection* s) { return s ? s->height() : 0; }

    qreal rowHeight(int row) const
    {
        int lines = 1;
        for (const ReportControl& c : m_detail->controls()) {
            const ColumnPlan::Column* column = m_columns.columnOf(c);
            if (column && column->wraps)
                lines = qMax(lines, int(wrapped(c, *column, row).size()));
        }
        return m_detail->height() * m_scale + (lines - 1) * lineSpacing(TextStyle::Body, m_scale);
    }

    QStringList wrapped(const ReportControl& c, const ColumnPlan::Column& column, int row) const
    {
        return wrapText(m_values.text(c, row, row, row + 1, 0, 1), TextStyle::Body, m_scale,
                        column.width - 2 * Padding);
    }

    // Whether a group of the level (0 the outermost) begins or ends at the row.
    bool groupStarts(int row, int level) const { return m_starting[std::size_t(row)] <= level; }
    bool groupEnds(int row, int level) const { return groupStarts(row + 1, level); }

    // The height of every row; notes where groups begin on the way.
    std::vector<qreal> measureRows()
    {
        const int rows = m_values.rows();
        std::vector<qreal> heights(static_cast<std::size_t>(rows));
        m_starting.resize(std::size_t(rows) + 1, 0); // after the last row every group has ended
        for (int row = 0; row < rows; ++row) {
            heights[std::size_t(row)] = rowHeight(row);
            m_starting[std::size_t(row)] = m_values.firstGroupStarting(row);
        }
        return heights;
    }

    void paginate()
    {
        const int rows = m_values.rows();
        const std::vector<qreal> heights = measureRows();
        newPage(-1);
        if (rows == 0)
            m_pages.back().push_back({nullptr, -1, 0, 0, m_y + 24, 24});
        const int levels = int(m_groups.size());
        int rowsOnPage = 0;
        for (int row = 0; row < rows; ++row) {
            const int starting = m_starting[std::size_t(row)];
            for (int level = starting; level < levels; ++level)
                m_groups[std::size_t(level)].firstRow = row;
            if (row == rows - RowsWithTotals && rowsOnPage > 0 && m_reportFooter &&
                m_y + tailHeight(row, heights) > m_bottom)
                rowsOnPage = newPage(row);
            // A group's totals never stand alone at the top of a page: its last row goes
            // with them.
            const qreal rowAndTotals = heights[std::size_t(row)] + groupFooters(row);
            if (starting < levels) {
                // A group kept together goes whole to a new page when that holds it; group
                // headings never stand alone at the foot of a page.
                const int kept = outermostKeptTogether(starting);
                qreal headings = 0, whole = 0;
                for (int level = starting; level < levels; ++level) {
                    if (level == kept)
                        whole = headings + groupHeight(row, kept, heights);
                    headings += height(m_groups[std::size_t(level)].header);
                }
                if ((whole > 0 && m_y > m_contentTop && m_y + whole > m_bottom &&
                     whole <= m_bottom - m_contentTop) ||
                    m_y + headings + rowAndTotals > m_bottom)
                    rowsOnPage = newPage(row);
                for (int level = starting; level < levels; ++level)
                    if (const ReportSection* header = m_groups[std::size_t(level)].header)
                        add(header, row, row, row + 1, height(header));
            }
            if (m_y + rowAndTotals > m_bottom)
                rowsOnPage = newPage(row);
            add(m_detail, row, row, row + 1, heights[std::size_t(row)]);
            ++rowsOnPage;
            for (int level = levels - 1; level >= 0; --level) {
                const GroupBands& group = m_groups[std::size_t(level)];
                if (!group.footer || !groupEnds(row, level))
                    continue;
                if (m_y + height(group.footer) > m_bottom) // a row taller than a page
                    rowsOnPage = newPage(-1);
                add(group.footer, row, group.firstRow, row + 1, height(group.footer));
            }
        }
        if (rows > 0 && m_reportFooter) {
            if (m_y + height(m_reportFooter) > m_bottom)
                newPage(-1);
            add(m_reportFooter, -1, 0, rows, height(m_reportFooter));
        }
        if (m_pageFooter)
            for (std::vector<Band>& page : m_pages)
                page.push_back({m_pageFooter, -1, 0, rows, m_bottom, height(m_pageFooter)});
    }

    // The bands a row prints besides itself: the headings of the groups it begins from
    // `level` inward, and the footers of those it ends.
    qreal groupBands(int row, int level) const
    {
        qreal total = 0;
        for (int l = level; l < int(m_groups.size()); ++l) {
            if (groupStarts(row, l))
                total += height(m_groups[std::size_t(l)].header);
            if (groupEnds(row, l))
                total += height(m_groups[std::size_t(l)].footer);
        }
        return total;
    }

    // The footers of the groups that end at the row.
    qreal groupFooters(int row) const
    {
        qreal total = 0;
        for (int level = 0; level < int(m_groups.size()); ++level)
            if (groupEnds(row, level))
                total += height(m_groups[std::size_t(level)].footer);
        return total;
    }

    // What the rows from `row` to the end take with their group bands and the totals.
    qreal tailHeight(int row, const std::vector<qreal>& heights) const
    {
        qreal total = height(m_reportFooter);
        for (int r = row; r < m_values.rows(); ++r)
            total += heights[std::size_t(r)] + groupBands(r, 0);
        return total;
    }

    // What the group at `level` that begins at `row` takes, with the groups inside it.
    qreal groupHeight(int row, int level, const std::vector<qreal>& heights) const
    {
        qreal total = 0;
        for (int r = row; r < m_values.rows(); ++r) {
            total += heights[std::size_t(r)] + groupBands(r, level);
            if (groupEnds(r, level))
                break;
        }
        return total;
    }

    // The outermost group from `level` inward that is kept together; the number of levels
    // when none is.
    int outermostKeptTogether(int level) const
    {
        while (level < int(m_groups.size()) && !m_groups[std::size_t(level)].keepTogether)
            ++level;
        return level;
    }

    // continuing: the row about to be printed, whose groups that began on an earlier page
    // repeat their headings here.
    int newPage(int continuing)
    {
        m_pages.emplace_back();
        m_y = 0;
        if (m_heading)
            add(m_heading, -1, 0, 0, height(m_heading));
        if (continuing >= 0)
            for (const GroupBands& group : m_groups)
                if (group.header && group.firstRow >= 0 && group.firstRow != continuing)
                    add(group.header, continuing, continuing, continuing + 1, height(group.header));
        m_contentTop = m_y;
        return 0;
    }

    void add(const ReportSection* section, int row, int first, int last, qreal bandHeight)
    {
        m_pages.back().push_back({section, row, first, last, m_y, bandHeight});
        m_y += bandHeight;
    }

    ReportItem noDataNote(qreal y) const
    {
        ReportItem note;
        note.section = ReportLayout::Detail;
        note.control = QStringLiteral("NoData");
        note.rect = QRectF(0, y, m_width, 24);
        note.text = nothingToList();
        note.style = TextStyle::Note;
        note.alignment = Qt::AlignHCenter;
        return note;
    }

    void place(ReportPage& page, const Band& band, int pageIndex) const
    {
        for (const ReportControl& c : band.section->controls()) {
            ReportItem item;
            item.section = band.section->name();
            item.control = c.name();
            item.style = c.textStyle();
            item.alignment = c.alignment();
            item.row = band.row;
            const auto span = m_columns.span(c);
            const qreal top = band.section == m_detail ? 0 : c.top();
            const qreal tall = band.section == m_detail ? band.height : c.height();
            item.rect = span ? QRectF(span->first, band.y + top, span->second, tall)
                             : QRectF(c.left() * m_width / 1000.0, band.y + top,
                                      c.width() * m_width / 1000.0, tall);
            switch (c.kind()) {
            case ControlKind::Line:
                item.kind = ReportItem::Kind::Line;
                break;
            case ControlKind::CutLine:
                item.kind = ReportItem::Kind::CutLine;
                break;
            case ControlKind::Shade:
                item.kind = ReportItem::Kind::Shade;
                break;
            case ControlKind::Label:
            case ControlKind::TextBox:
                item.text =
                    m_values.text(c, band.row, band.first, band.last, pageIndex, pageCount());
                break;
            }
            if (item.kind == ReportItem::Kind::Text) {
                if (item.text.isEmpty())
                    continue;
                if (span) {
                    // Column texts are never cut: they were measured, or they wrap.
                    item.scale = m_scale;
                    const ColumnPlan::Column* column = m_columns.columnOf(c);
                    if (column && column->wraps) {
                        const QStringList lines = wrapped(c, *column, band.row);
                        if (lines.size() > 1)
                            item.lines = lines;
                    }
                } else {
                    item.text = fitText(item.text, item.style, item.rect.width());
                }
            }
            page.items.push_back(item);
        }
    }

    ReportValues m_values;
    ColumnPlan m_columns;
    qreal m_width;
    qreal m_scale;
    const ReportSection* m_heading;
    const ReportSection* m_detail;
    const ReportSection* m_reportFooter;
    const ReportSection* m_pageFooter;
    struct GroupBands {
        const ReportSection* header;
        const ReportSection* footer;
        bool keepTogether;
        int firstRow = -1; // of the group being printed at this level
    };
    std::vector<GroupBands> m_groups; // by level, the outermost first
    std::vector<int> m_starting;      // by row, the outermost group level that begins there
    std::vector<std::vector<Band>> m_pages;
    qreal m_y = 0;
    qreal m_contentTop = 0; // below the heading and the repeated group headings
    qreal m_bottom = 0;
};

} // namespace

ReportDocument layOutPages(const ReportLayout& layout, const RecordSet& records,
                           const QPageLayout& paper, bool mayTurn)
{
    ReportValues values(layout, records);
    ColumnPlan columns(layout, values);
    QPageLayout chosen = paper;
    std::optional<qreal> scale = columns.scaleFor(chosen.paintRect(QPageLayout::Point).width());
    if (!scale && mayTurn && paper.orientation() == QPageLayout::Portrait) {
        chosen.setOrientation(QPageLayout::Landscape);
        scale = columns.scaleFor(chosen.paintRect(QPageLayout::Point).width());
    }
    const QSizeF printable = chosen.paintRect(QPageLayout::Point).size();
    const qreal typeScale = scale.value_or(ColumnPlan::SmallestScale);
    columns.fit(printable.width(), typeScale);
    return ReportDocument(printable, chosen.orientation(), typeScale,
                          std::make_shared<LaidOutReport>(layout, std::move(values), printable,
                                                          typeScale, std::move(columns)));
}

} // namespace reports
