#include "ReportLayout.h"

#include "ReportPreview.h"
#include "data/DisplayFormat.h"
#include "data/RecordSet.h"
#include "ui/Clock.h"
#include "ui/Modal.h"

#include <QApplication>

#include <cmath>
#include <map>

namespace reports {

const QString ReportLayout::Heading = QStringLiteral("Section2");
const QString ReportLayout::Detail = QStringLiteral("Section1");
const QString ReportLayout::GroupHeader = QStringLiteral("GroupHeader1");
const QString ReportLayout::GroupFooter = QStringLiteral("GroupFooter1");
const QString ReportLayout::ReportFooter = QStringLiteral("ReportFooter");
const QString ReportLayout::PageFooter = QStringLiteral("PageFooter");

QString nothingToList() {
    return QStringLiteral("There is nothing to list.");
}

ReportControl& ReportControl::place(int left, int width, qreal top, qreal height) {
    m_left = left;
    m_width = width;
    m_top = top;
    m_height = height;
    return *this;
}

ReportControl& ReportControl::style(TextStyle style, Qt::Alignment alignment) {
    m_style = style;
    m_alignment = alignment;
    return *this;
}

ReportControl& ReportControl::source(ValueSource source, Format format) {
    m_source = source;
    m_format = format;
    return *this;
}

ReportControl& ReportControl::format(Format format) {
    m_format = format;
    return *this;
}

ReportControl& ReportControl::pattern(const QString& pattern) {
    m_pattern = pattern;
    return *this;
}

ReportControl& ReportControl::whenEmpty(const QString& text) {
    m_emptyText = text;
    return *this;
}

const ReportControl* ReportSection::findControl(const QString& name) const {
    for (const ReportControl& c : m_controls)
        if (c.name().compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

ReportControl& ReportSection::control(const QString& name) {
    if (const ReportControl* c = findControl(name))
        return const_cast<ReportControl&>(*c);
    throw ReportError(ReportError::UnknownItemNumber,
                      QStringLiteral("The section ") + m_name +
                          QStringLiteral(" has no control named '") + name + QStringLiteral("'."));
}

ReportControl& ReportSection::addLabel(const QString& name, const QString& caption) {
    ReportControl& c = m_controls.emplace_back(ControlKind::Label, name);
    c.setCaption(caption);
    return c;
}

ReportControl& ReportSection::addTextBox(const QString& name, const QString& field) {
    ReportControl& c = m_controls.emplace_back(ControlKind::TextBox, name);
    c.setDataField(field);
    return c;
}

ReportControl& ReportSection::addLine(const QString& name, qreal top) {
    return m_controls.emplace_back(ControlKind::Line, name).place(0, 1000, top, 0);
}

ReportControl& ReportSection::addShade(const QString& name, qreal top, qreal height) {
    return m_controls.emplace_back(ControlKind::Shade, name).place(0, 1000, top, height);
}

ReportLayout::ReportLayout(const QString& name)
    : m_name(name) {
    // Every layout has a heading and a row band; the layout gives them their heights.
    addSection(Heading, 0);
    addSection(Detail, 0);
}

ReportSection& ReportLayout::addSection(const QString& name, qreal height) {
    return m_sections.emplace_back(name, height);
}

const ReportSection* ReportLayout::findSection(const QString& name) const {
    for (const ReportSection& s : m_sections)
        if (s.name().compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

ReportSection& ReportLayout::section(const QString& name) {
    if (const ReportSection* s = findSection(name))
        return const_cast<ReportSection&>(*s);
    throw ReportError(ReportError::UnknownItemNumber,
                      QStringLiteral("The report ") + m_name +
                          QStringLiteral(" has no section named '") + name + QStringLiteral("'."));
}

namespace {

// Lays the bands on pages, one after another, starting a page where the next band would
// reach the page footer.
class Pager {
public:
    Pager(const ReportLayout& layout, const RecordSet& records, const QSizeF& printable)
        : m_records(records)
        , m_width(printable.width())
        , m_heading(layout.findSection(ReportLayout::Heading))
        , m_detail(layout.findSection(ReportLayout::Detail))
        , m_groupHeader(layout.findSection(ReportLayout::GroupHeader))
        , m_groupFooter(layout.findSection(ReportLayout::GroupFooter))
        , m_reportFooter(layout.findSection(ReportLayout::ReportFooter))
        , m_pageFooter(layout.findSection(ReportLayout::PageFooter)) {
        m_document.printable = printable;
        m_bottom = printable.height() - height(m_pageFooter);
        for (const ReportSection* s :
             {m_heading, m_detail, m_groupHeader, m_groupFooter, m_reportFooter, m_pageFooter})
            if (s)
                for (const ReportControl& c : s->controls())
                    if ((c.valueSource() == ValueSource::Field ||
                         c.valueSource() == ValueSource::Sum) &&
                        c.kind() == ControlKind::TextBox && !c.dataField().isEmpty())
                        m_fields[&c] = records.fieldIndex(c.dataField()); // throws for a stranger
        if (!layout.groupField().isEmpty() && (m_groupHeader || m_groupFooter))
            m_groupColumn = records.fieldIndex(layout.groupField());
    }

    ReportDocument run() {
        const int rows = m_records.recordCount();
        newPage(-1);
        if (rows == 0) {
            ReportItem note;
            note.section = ReportLayout::Detail;
            note.control = QStringLiteral("NoData");
            note.rect = QRectF(0, m_y + 24, m_width, 24);
            note.text = nothingToList();
            note.style = TextStyle::Note;
            note.alignment = Qt::AlignHCenter;
            page().items.push_back(note);
        }
        int groupFirst = 0;
        for (int row = 0; row < rows; ++row) {
            const bool groupStarts =
                m_groupColumn >= 0 && (row == 0 || groupKey(row) != groupKey(row - 1));
            if (groupStarts) {
                groupFirst = row;
                m_groupRow = row;
                if (m_groupHeader) {
                    // A group heading never stands alone at the foot of a page.
                    if (m_y + height(m_groupHeader) + height(m_detail) > m_bottom)
                        newPage(-1);
                    place(*m_groupHeader, row, row, row + 1);
                }
            }
            if (m_y + height(m_detail) > m_bottom)
                newPage(row);
            if (row % 2 == 1) {
                ReportItem shade;
                shade.kind = ReportItem::Kind::Shade;
                shade.section = ReportLayout::Detail;
                shade.rect = QRectF(0, m_y, m_width, height(m_detail));
                shade.row = row;
                page().items.push_back(shade);
            }
            place(*m_detail, row, row, row + 1);
            const bool groupEnds =
                m_groupColumn >= 0 && (row + 1 == rows || groupKey(row + 1) != groupKey(row));
            if (groupEnds && m_groupFooter) {
                if (m_y + height(m_groupFooter) > m_bottom)
                    newPage(-1);
                place(*m_groupFooter, row, groupFirst, row + 1);
            }
        }
        if (rows > 0 && m_reportFooter) {
            if (m_y + height(m_reportFooter) > m_bottom)
                newPage(-1);
            place(*m_reportFooter, -1, 0, rows);
        }
        if (m_pageFooter) {
            const int pages = m_document.pageCount();
            for (int p = 0; p < pages; ++p) {
                m_page = p;
                m_y = m_bottom;
                place(*m_pageFooter, -1, 0, rows, pages);
            }
        }
        return std::move(m_document);
    }

private:
    static qreal height(const ReportSection* s) { return s ? s->height() : 0; }
    ReportPage& page() { return m_document.pages[std::size_t(m_page)]; }

    QString groupKey(int row) const { return m_records.displayText(row, m_groupColumn); }

    // continuing: the row about to be printed when a group runs on from the last page.
    void newPage(int continuing) {
        m_document.pages.emplace_back();
        m_page = m_document.pageCount() - 1;
        m_y = 0;
        if (m_heading)
            place(*m_heading, -1, 0, 0);
        if (continuing >= 0 && m_groupHeader && m_groupRow >= 0 && continuing != m_groupRow)
            place(*m_groupHeader, continuing, continuing, continuing + 1);
    }

    void place(const ReportSection& section, int row, int first, int last, int pages = 0) {
        for (const ReportControl& c : section.controls()) {
            ReportItem item;
            item.section = section.name();
            item.control = c.name();
            item.rect = QRectF(c.left() * m_width / 1000.0, m_y + c.top(),
                               c.width() * m_width / 1000.0, c.height());
            item.style = c.textStyle();
            item.alignment = c.alignment();
            item.row = row;
            switch (c.kind()) {
            case ControlKind::Line:
                item.kind = ReportItem::Kind::Line;
                break;
            case ControlKind::Shade:
                item.kind = ReportItem::Kind::Shade;
                break;
            case ControlKind::Label:
                item.text = c.caption();
                break;
            case ControlKind::TextBox:
                item.text = value(c, row, first, last, pages);
                break;
            }
            if (item.kind == ReportItem::Kind::Text) {
                if (item.text.isEmpty())
                    continue;
                item.text = fitText(item.text, item.style, item.rect.width());
            }
            page().items.push_back(item);
        }
        m_y += section.height();
    }

    QString value(const ReportControl& c, int row, int first, int last, int pages) const {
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
            return c.valuePattern().arg(m_page + 1).arg(pages);
        case ValueSource::PrintDate:
            text = DisplayFormat::shortDate(Clock::today());
            break;
        }
        if (text.isEmpty())
            return c.emptyText();
        return c.valuePattern().isEmpty() ? text : c.valuePattern().arg(text);
    }

    QString fieldText(const ReportControl& c, int row, int field) const {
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

    QString sumText(const ReportControl& c, int first, int last, int field) const {
        double sum = 0;
        for (int r = first; r < last; ++r)
            if (!m_records.isNull(r, field))
                sum += m_records.valueAt(r, field).toDouble();
        Format format = c.valueFormat();
        if (format == Format::Auto)
            format = m_records.fieldType(field) == RecordSet::ColumnType::Integer ? Format::Integer
                                                                                  : Format::Money;
        return format == Format::Integer ? QString::number(std::llround(sum))
                                         : DisplayFormat::money(sum);
    }

    const RecordSet& m_records;
    qreal m_width;
    const ReportSection* m_heading;
    const ReportSection* m_detail;
    const ReportSection* m_groupHeader;
    const ReportSection* m_groupFooter;
    const ReportSection* m_reportFooter;
    const ReportSection* m_pageFooter;
    std::map<const ReportControl*, int> m_fields;
    int m_groupColumn = -1;
    int m_groupRow = -1; // first row of the group being printed
    ReportDocument m_document;
    int m_page = 0;
    qreal m_y = 0;
    qreal m_bottom = 0;
};

} // namespace

ReportDocument ReportLayout::paginate(const QSizeF& printable) const {
    if (!m_records || !m_records->isOpen())
        throw ReportError(ReportError::NoDataSourceNumber,
                          QStringLiteral("The report ") + m_name +
                              QStringLiteral(" has no open record source."));
    return Pager(*this, *m_records, printable).run();
}

void ReportLayout::show() {
    // The preview lays the pages out as it is made, so a bad binding fails here, before any
    // window appears.
    ReportPreview preview(*this, QApplication::activeWindow());
    ui::show_modal(preview);
}

} // namespace reports
