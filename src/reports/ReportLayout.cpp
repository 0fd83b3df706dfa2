/*
 * Describes a report layout: named sections kept in a deque, each holding named controls in a
 * deque. The controls are set up through chained setters that return the control itself. Sections
 * and controls are found by name without regard to case. The throwing lookups serve requests and
 * raise ReportError for a name the layout lacks. paginate checks for an open record set and hands
 * the layout to layOutPages, and show builds a preview and runs it modally.
 */
#include "ReportLayout.h"

#include "ReportPagination.h"
#include "ReportPreview.h"
#include "data/recordset/RecordSet.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QCoreApplication>

namespace reports {

namespace {

// The item with the name, whatever its case; nullptr when there is none.
template <typename Items>
auto findNamed(Items& items, const QString& name) -> decltype(&*items.begin())
{
    // Returns the first match, so when two items share a name the earlier one always wins. It
    // works on const and non-const containers alike.
    for (auto& item : items)
        if (item.name().compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

// A request names sections and controls by hand: a name the layout lacks is the engine's error.
// `missing` says so, with the owner's name as %1 and the name asked for as %2.
template <typename Item>
Item& namedOrThrow(std::deque<Item>& items, const QString& name, const QString& owner,
                   const QString& missing)
{
    if (Item* item = findNamed(items, name))
        return *item;
    // The message gets the owner's name as %1 and the name asked for as %2.
    throw ReportError(ReportError::UnknownItemNumber, missing.arg(owner, name));
}

} // namespace

const QString ReportLayout::Heading = QStringLiteral("Section2");
const QString ReportLayout::Detail = QStringLiteral("Section1");
// Built from the same function as the deeper levels, so level 1 names cannot drift from the
// others.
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
    return QCoreApplication::translate("ReportLayout", "There is nothing to list.");
}

// Returns the control so that calls chain, as in addTextBox(...).place(...).style(...).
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

// Setting a source also resets the format to Auto unless one is passed, so format() must come
// after source().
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
    return findNamed(m_controls, name);
}

ReportControl& ReportSection::control(const QString& name)
{
    return namedOrThrow(
        m_controls, name, m_name,
        QCoreApplication::translate("ReportLayout", "The section %1 has no control named '%2'."));
}

ReportControl& ReportSection::addLabel(const QString& name, const QString& caption)
{
    // A deque keeps earlier controls where they are when one is added, so references handed out
    // before stay valid.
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
    // A rule spans the full width (0 to 1000 thousandths) and has no height.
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
    // Names are not checked for duplicates; a lookup finds the first section added under a name.
    return m_sections.emplace_back(name, height);
}

int ReportLayout::addGroup(const Group& group)
{
    m_groups.push_back(group);
    // The level is the count after the push, so the first group is level 1, matching
    // groupHeader(1).
    return int(m_groups.size());
}

const ReportSection* ReportLayout::findSection(const QString& name) const
{
    return findNamed(m_sections, name);
}

ReportSection& ReportLayout::section(const QString& name)
{
    return namedOrThrow(
        m_sections, name, m_name,
        QCoreApplication::translate("ReportLayout", "The report %1 has no section named '%2'."));
}

ReportDocument ReportLayout::paginate(const QPageLayout& paper, bool mayTurn) const
{
    // A missing or closed record set fails before any row is read or any layout work starts.
    if (!m_records || !m_records->isOpen())
        throw ReportError(
            ReportError::NoDataSourceNumber,
            QCoreApplication::translate("ReportLayout", "The report %1 has no open record source.")
                .arg(m_name));
    return layOutPages(*this, *m_records, paper, mayTurn);
}

void ReportLayout::show()
{
    // The preview lays the pages out as it is made, so a bad binding fails here, before any
    // window appears.
    ReportPreview preview(*this, QApplication::activeWindow());
    ui::show_modal(preview);
}

} // namespace reports
