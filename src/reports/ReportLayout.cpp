#include "ReportLayout.h"

#include "ReportPreview.h"
#include "data/engine/DisplayFormat.h"
#include "data/recordset/RecordSet.h"
#include "ui/Clock.h"
#include "ui/Modal.h"

#include <QApplication>

#include <cmath>
#include <map>
#include <optional>

namespace reports {

const QString ReportLayout::Heading = QStringLiteral("Section2");
const QString ReportLayout::Detail = QStringLiteral("Section1");
const QString ReportLayout::GroupHeader = ReportLayout::groupHeader(1);
const QString ReportLayout::GroupFooter = ReportLayout::groupFooter(1);
const QString ReportLayout::ReportFooter = QStringLiteral("ReportFooter");
const QString ReportLayout::PageFooter = QStringLiteral("PageFooter");

QString ReportLayout::groupHeader(int level)
{
    return QStringLiteral("GroupHeader") + QString::number(level);
}

QString ReportLayout::groupFooter(int level)
{
    return QStringLiteral("GroupFooter") + QString::number(level);
}

QString nothingToList()
{
    return QStringLiteral("There is nothing to list.");
}

ReportControl& ReportControl::place(int left, int width, qreal top, qreal height)
{
    m_left = left;
    m_width = width;
    m_top = top;
    m_height = height;
    return *this;
}

ReportControl& ReportControl::style(TextStyle style, Qt::Alignment alignment)
{
    m_style = style;
    m_alignment = alignment;
    return *this;
}

ReportControl& ReportControl::source(ValueSource source, Format format)
{
    m_source = source;
    m_format = format;
    return *this;
}

ReportControl& ReportControl::format(Format format)
{
    m_format = format;
    return *this;
}

ReportControl& ReportControl::pattern(const QString& pattern)
{
    m_pattern = pattern;
    return *this;
}

ReportControl& ReportControl::whenEmpty(const QString& text)
{
    m_emptyText = text;
    return *this;
}

ReportControl& ReportControl::alignTo(const QString& fromBox, const QString& toBox)
{
    m_alignedFrom = fromBox;
    m_alignedTo = toBox;
    return *this;
}

ReportControl& ReportControl::fit(Fit fit)
{
    m_fit = fit;
    return *this;
}

const ReportControl* ReportSection::findControl(const QString& name) const
{
    for (const ReportControl& c : m_controls)
        if (c.name().compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

ReportControl& ReportSection::control(const QString& name)
{
    if (const ReportControl* c = findControl(name))
        return const_cast<ReportControl&>(*c);
    throw ReportError(ReportError::UnknownItemNumber,
                      QStringLiteral("The section ") + m_name +
                          QStringLiteral(" has no control named '") + name + QStringLiteral("'."));
}

ReportControl& ReportSection::addLabel(const QString& name, const QString& caption)
{
    ReportControl& c = m_controls.emplace_back(ControlKind::Label, name);
    c.setCaption(caption);
    return c;
}

ReportControl& ReportSection::addTextBox(const QString& name, const QString& field)
{
    ReportControl& c = m_controls.emplace_back(ControlKind::TextBox, name);
    c.setDataField(field);
    return c;
}

ReportControl& ReportSection::addLine(const QString& name, qreal top)
{
    return m_controls.emplace_back(ControlKind::Line, name).place(0, 1000, top, 0);
}

ReportControl& ReportSection::addCutLine(const QString& name, qreal top)
{
    return m_controls.emplace_back(ControlKind::CutLine, name).place(0, 1000, top, 0);
}

ReportControl& ReportSection::addShade(const QString& name, qreal top, qreal height)
{
    return m_controls.emplace_back(ControlKind::Shade, name).place(0, 1000, top, height);
}

ReportLayout::ReportLayout(const QString& name)
    : m_name(name)
{
    // Every layout has a heading and a row band; the layout gives them their heights.
    addSection(Heading, 0);
    addSection(Detail, 0);
}

ReportSection& ReportLayout::addSection(const QString& name, qreal height)
{
    return m_sections.emplace_back(name, height);
}

int ReportLayout::addGroup(const Group& group)
{
    m_groups.push_back(group);
    return int(m_groups.size());
}

const ReportSection* ReportLayout::findSection(const QString& name) const
{
    for (const ReportSection& s : m_sections)
        if (s.name().compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

ReportSection& ReportLayout::section(const QString& name)
{
    if (const ReportSection* s = findSection(name))
        return const_cast<ReportSection&>(*s);
    throw ReportError(ReportError::UnknownItemNumber,
                      QStringLiteral("The report ") + m_name +
                          QStringLiteral(" has no section named '") + name + QStringLiteral("'."));
}

namespace {

// The smallest type a shrunk report prints its columns in: about 7 points for the body.
constexpr qreal SmallestScale = 7.0 / 8.5;
constexpr qreal ScaleStep = 0.05;
// Running text is wrapped, but not into a column narrower than this (points at full size).
constexpr qreal NarrowestText = 60;
// A last page never holds the totals alone: at least this many rows go with them.
constexpr int RowsWithTotals = 3;

// The texts a layout prints from the rows: the same for measuring and for making pages.
class Values {
public:
    Values(const ReportLayout& layout, const RecordSet& records)
        : m_records(records)
    {
        for (const ReportSection& s : layout.sections())
            for (const ReportControl& c : s.controls())
                if ((c.valueSource() == ValueSource::Field ||
                     c.valueSource() == ValueSource::Sum) &&
                    c.kind() == ControlKind::TextBox && !c.dataField().isEmpty())
                    m_fields[&c] = records.fieldIndex(c.dataField()); // throws for a stranger
        for (const ReportLayout::Group& group : layout.groups())
            m_groupColumns.push_back(records.fieldIndex(group.field));
    }

    int rows() const { return m_records.recordCount(); }
    int groupLevels() const { return int(m_groupColumns.size()); }
    // The outermost group level (0 the outermost) that begins at the row: there and inside it
    // groups begin; groupLevels() when none does.
    int firstGroupStarting(int row) const
    {
        if (row == 0)
            return 0;
        for (int level = 0; level < groupLevels(); ++level)
            if (groupKey(row, level) != groupKey(row - 1, level))
                return level;
        return groupLevels();
    }

    // The text of a label or text box; `first` and `last` bound the rows a count or sum covers.
    QString text(const ReportControl& c, int row, int first, int last, int page, int pages) const
    {
        if (c.kind() == ControlKind::Label)
            return c.caption();
        QString text;
        switch (c.valueSource()) {
        case ValueSource::Field:
            if (row >= 0 && m_fields.count(&c))
                text = fieldText(c, row, m_fields.at(&c));
            break;
        case ValueSource::RowNumber:
            text = QString::number(row + 1);
            break;
        case ValueSource::Count:
            text = QString::number(last - first);
            break;
        case ValueSource::Sum:
            if (m_fields.count(&c))
                text = sumText(c, first, last, m_fields.at(&c));
            break;
        case ValueSource::PageNumber:
            return c.valuePattern().arg(page + 1).arg(pages);
        case ValueSource::PrintDate:
            text = DisplayFormat::shortDate(Clock::today());
            break;
        }
        if (text.isEmpty())
            return c.emptyText();
        return c.valuePattern().isEmpty() ? text : c.valuePattern().arg(text);
    }

private:
    QString fieldText(const ReportControl& c, int row, int field) const
    {
        if (m_records.isNull(row, field))
            return {};
        switch (c.valueFormat()) {
        case Format::Money:
            return DisplayFormat::money(m_records.valueAt(row, field).toDouble());
        case Format::Integer:
            return QString::number(std::llround(m_records.valueAt(row, field).toDouble()));
        case Format::Auto:
            break;
        }
        return m_records.displayText(row, field);
    }

    QString sumText(const ReportControl& c, int first, int last, int field) const
    {
        double sum = 0;
        for (int r = first; r < last; ++r)
            if (!m_records.isNull(r, field))
                sum += m_records.valueAt(r, field).toDouble();
        Format format = c.valueFormat();
        if (format == Format::Auto)
            format = m_records.fieldType(field) == RecordSet::ColumnType::Integer ? Format::Integer
                                                                                  : Format::Money;
        return format == Format::Integer ? DisplayFormat::groupedInteger(std::llround(sum))
                                         : DisplayFormat::groupedMoney(sum);
    }

    QString groupKey(int row, int level) const
    {
        return m_records.displayText(row, m_groupColumns[std::size_t(level)]);
    }

    const RecordSet& m_records;
    std::map<const ReportControl*, int> m_fields;
    std::vector<int> m_groupColumns; // by level, the outermost first
};

// One detail text box that makes a column, with its heading and what it must hold.
struct Column {
    const ReportControl* box = nullptr;
    bool wraps = false;
    qreal heading = 0; // width of the heading at full size
    qreal widest = 0;  // of the values and totals at full size
    qreal x = 0;       // where the fitting put it
    qreal width = 0;

    qreal natural(qreal scale) const { return qMax(heading, widest) * scale + 2 * Padding; }
    qreal narrowest(qreal scale) const
    {
        return wraps ? qMax(heading * scale + 2 * Padding, NarrowestText * scale) : natural(scale);
    }
};

// The columns measured from the rows and fitted to a page width.
class ColumnPlan {
public:
    ColumnPlan(const ReportLayout& layout, const Values& values)
    {
        const ReportSection* detail = layout.findSection(ReportLayout::Detail);
        for (const ReportControl& c : detail->controls())
            if (c.kind() == ControlKind::TextBox && !c.alignedFrom().isEmpty())
                m_columns.push_back({&c, c.columnFit() == Fit::Wrap});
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
                        qMax(column->widest, textWidth(values.text(c, -1, 0, values.rows(), 0, 1),
                                                       TextStyle::Total));
            }
        for (int row = 0; row < values.rows(); ++row)
            for (Column& column : m_columns)
                column.widest =
                    qMax(column.widest, textWidth(values.text(*column.box, row, row, row + 1, 0, 1),
                                                  TextStyle::Body));
    }

    // The largest type, down to the smallest, in which the columns fit this width.
    std::optional<qreal> scaleFor(qreal width) const
    {
        for (qreal scale = 1; scale > SmallestScale - 1e-9; scale -= ScaleStep) {
            qreal needed = 0;
            for (const Column& c : m_columns)
                needed += c.narrowest(qMax(scale, SmallestScale));
            if (needed <= width + 1e-6)
                return qMax(scale, SmallestScale);
        }
        return std::nullopt;
    }

    // Kept columns get what they need; wrapped ones share the rest, in proportion to what
    // they would need on one line; room to spare widens every column alike.
    void fit(qreal width, qreal scale)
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
        const qreal forText = qMax(width - kept, narrowest);
        const qreal share =
            natural > narrowest ? qMin(1.0, (forText - narrowest) / (natural - narrowest)) : 1.0;
        qreal used = 0;
        for (Column& c : m_columns) {
            c.width = c.wraps ? c.narrowest(scale) + (c.natural(scale) - c.narrowest(scale)) * share
                              : c.natural(scale);
            used += c.width;
        }
        const qreal spare = width - used;
        qreal x = 0;
        for (Column& c : m_columns) {
            if (spare > 0 && used > 0)
                c.width += spare * c.width / used;
            c.x = x;
            x += c.width;
        }
    }

    bool empty() const { return m_columns.empty(); }
    // The span of the columns a control is aligned to; nothing for a control placed on its own.
    std::optional<std::pair<qreal, qreal>> span(const ReportControl& c) const
    {
        const Column* from = find(c.alignedFrom());
        const Column* to = find(c.alignedTo());
        if (!from || !to)
            return std::nullopt;
        return std::make_pair(from->x, to->x + to->width - from->x);
    }
    const Column* columnOf(const ReportControl& box) const
    {
        for (const Column& c : m_columns)
            if (c.box == &box)
                return &c;
        return nullptr;
    }

private:
    const Column* find(const QString& box) const
    {
        for (const Column& c : m_columns)
            if (c.box->name().compare(box, Qt::CaseInsensitive) == 0)
                return &c;
        return nullptr;
    }
    Column* single(const ReportControl& c)
    {
        if (c.alignedFrom().isEmpty() ||
            c.alignedFrom().compare(c.alignedTo(), Qt::CaseInsensitive) != 0)
            return nullptr;
        return const_cast<Column*>(find(c.alignedFrom()));
    }

    std::vector<Column> m_columns;
};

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
    LaidOutReport(const ReportLayout& layout, Values values, const QSizeF& printable, qreal scale,
                  ColumnPlan columns)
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
            const Column* column = m_columns.columnOf(c);
            if (column && column->wraps)
                lines = qMax(lines, int(wrapped(c, *column, row).size()));
        }
        return m_detail->height() * m_scale + (lines - 1) * lineSpacing(TextStyle::Body, m_scale);
    }

    QStringList wrapped(const ReportControl& c, const Column& column, int row) const
    {
        return wrapText(m_values.text(c, row, row, row + 1, 0, 1), TextStyle::Body, m_scale,
                        column.width - 2 * Padding);
    }

    // Whether a group of the level (0 the outermost) begins or ends at the row.
    bool groupStarts(int row, int level) const { return m_starting[std::size_t(row)] <= level; }
    bool groupEnds(int row, int level) const { return groupStarts(row + 1, level); }

    void paginate()
    {
        const int rows = m_values.rows();
        std::vector<qreal> heights(static_cast<std::size_t>(rows));
        m_starting.resize(std::size_t(rows) + 1, 0); // after the last row every group has ended
        for (int row = 0; row < rows; ++row) {
            heights[std::size_t(row)] = rowHeight(row);
            m_starting[std::size_t(row)] = m_values.firstGroupStarting(row);
        }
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
                    const Column* column = m_columns.columnOf(c);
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

    Values m_values;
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

ReportDocument ReportLayout::paginate(const QPageLayout& paper, bool mayTurn) const
{
    if (!m_records || !m_records->isOpen())
        throw ReportError(ReportError::NoDataSourceNumber,
                          QStringLiteral("The report ") + m_name +
                              QStringLiteral(" has no open record source."));
    Values values(*this, *m_records);
    ColumnPlan columns(*this, values);
    QPageLayout chosen = paper;
    std::optional<qreal> scale = columns.scaleFor(chosen.paintRect(QPageLayout::Point).width());
    if (!scale && mayTurn && paper.orientation() == QPageLayout::Portrait) {
        chosen.setOrientation(QPageLayout::Landscape);
        scale = columns.scaleFor(chosen.paintRect(QPageLayout::Point).width());
    }
    const QSizeF printable = chosen.paintRect(QPageLayout::Point).size();
    const qreal typeScale = scale.value_or(SmallestScale);
    columns.fit(printable.width(), typeScale);
    return ReportDocument(printable, chosen.orientation(), typeScale,
                          std::make_shared<LaidOutReport>(*this, std::move(values), printable,
                                                          typeScale, std::move(columns)));
}

void ReportLayout::show()
{
    // The preview lays the pages out as it is made, so a bad binding fails here, before any
    // window appears.
    ReportPreview preview(*this, QApplication::activeWindow());
    ui::show_modal(preview);
}

} // namespace reports
