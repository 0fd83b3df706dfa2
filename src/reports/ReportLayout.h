#pragma once

#include "ReportDocument.h"
#include "ReportError.h"

#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <deque>
#include <vector>

class RecordSet;

namespace reports {

enum class ControlKind {
    Label,   // fixed text: its caption
    TextBox, // a value of the rows: a field, a running number, a count or a sum
    Line,    // a rule across the control's width, at its top
    CutLine, // a dashed rule to cut the page along (between slips)
    Shade,   // a filled band behind other controls
};

enum class ValueSource { Field, RowNumber, Count, Sum, PageNumber, PrintDate };

// How a text box writes its value; Auto takes the record set's own display form (dates in the
// short form with a four-digit year, currency columns with two decimals).
enum class Format { Auto, Money, Integer };

// How a column meets a page too narrow for it: keys, dates, numbers and money keep their
// width; running text (titles, names) wraps onto more lines.
enum class Fit { Keep, Wrap };

class ReportControl {
public:
    ReportControl(ControlKind kind, const QString& name)
        : m_kind(kind)
        , m_name(name)
    {}

    ControlKind kind() const { return m_kind; }
    QString name() const { return m_name; }

    // What a request changes: a label's text and a text box's field.
    void setCaption(const QString& caption) { m_caption = caption; }
    QString caption() const { return m_caption; }
    void setDataField(const QString& field) { m_dataField = field; }
    QString dataField() const { return m_dataField; }

    // Left and width in thousandths of the printable width, so a layout fits any paper;
    // top and height in points within the section.
    ReportControl& place(int left, int width, qreal top, qreal height);
    ReportControl& style(TextStyle style, Qt::Alignment alignment = Qt::AlignLeft);
    ReportControl& source(ValueSource source, Format format = Format::Auto);
    ReportControl& format(Format format);
    // Text boxes: "%1" stands for the value (and "%2" for the page count on page numbers).
    ReportControl& pattern(const QString& pattern);
    ReportControl& whenEmpty(const QString& text);
    // Sits over the columns of the detail text boxes named, from the first to the last, wherever
    // the measured columns put them; left and width then no longer count.
    ReportControl& alignTo(const QString& fromBox, const QString& toBox);
    // Detail text boxes that are columns: how the column gives way to a narrow page.
    ReportControl& fit(Fit fit);

    int left() const { return m_left; }
    int width() const { return m_width; }
    qreal top() const { return m_top; }
    qreal height() const { return m_height; }
    TextStyle textStyle() const { return m_style; }
    Qt::Alignment alignment() const { return m_alignment; }
    ValueSource valueSource() const { return m_source; }
    Format valueFormat() const { return m_format; }
    QString valuePattern() const { return m_pattern; }
    QString emptyText() const { return m_emptyText; }
    QString alignedFrom() const { return m_alignedFrom; }
    QString alignedTo() const { return m_alignedTo; }
    Fit columnFit() const { return m_fit; }

private:
    ControlKind m_kind;
    QString m_name;
    QString m_caption;
    QString m_dataField;
    int m_left = 0;
    int m_width = 1000;
    qreal m_top = 0;
    qreal m_height = 0;
    TextStyle m_style = TextStyle::Body;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    ValueSource m_source = ValueSource::Field;
    Format m_format = Format::Auto;
    QString m_pattern;
    QString m_emptyText;
    QString m_alignedFrom;
    QString m_alignedTo;
    Fit m_fit = Fit::Keep;
};

// A band of the layout. Controls keep their addresses, so a request may hold on to one.
class ReportSection {
public:
    ReportSection(const QString& name, qreal height)
        : m_name(name)
        , m_height(height)
    {}

    QString name() const { return m_name; }
    qreal height() const { return m_height; }
    void setHeight(qreal height) { m_height = height; }

    ReportControl& control(const QString& name); // throws ReportError for a name it lacks
    const ReportControl* findControl(const QString& name) const;
    const std::deque<ReportControl>& controls() const { return m_controls; }

    ReportControl& addLabel(const QString& name, const QString& caption);
    ReportControl& addTextBox(const QString& name, const QString& field);
    ReportControl& addLine(const QString& name, qreal top);
    ReportControl& addCutLine(const QString& name, qreal top);
    ReportControl& addShade(const QString& name, qreal top, qreal height);

private:
    QString m_name;
    qreal m_height;
    std::deque<ReportControl> m_controls;
};

// A layout: named bands and the record set they are laid out over. Section2 is the heading
// printed at the top of every page, Section1 the band printed once for each row. Optional
// bands: GroupHeader1 and GroupFooter1 around the rows of a group (GroupHeader2 and
// GroupFooter2 around those of a group inside it, and so on), ReportFooter after the last row,
// PageFooter at the foot of every page.
class ReportLayout {
public:
    static const QString Heading;     // "Section2"
    static const QString Detail;      // "Section1"
    static const QString GroupHeader; // "GroupHeader1", the outermost group's
    static const QString GroupFooter; // "GroupFooter1"
    static const QString ReportFooter;
    static const QString PageFooter;
    // The bands of the group at `level`, 1 the outermost.
    static QString groupHeader(int level);
    static QString groupFooter(int level);

    struct Group {
        QString field;
        bool keepTogether = false; // starts a new page rather than split, when it fits on one
    };

    explicit ReportLayout(const QString& name);
    virtual ~ReportLayout() = default;
    ReportLayout(const ReportLayout&) = delete;
    ReportLayout& operator=(const ReportLayout&) = delete;

    QString name() const { return m_name; }

    // The request's side: any order before the show.
    void setDataSource(RecordSet* records) { m_records = records; }
    RecordSet* dataSource() const { return m_records; }
    void setCaption(const QString& caption) { m_caption = caption; }
    QString caption() const { return m_caption; }
    ReportSection& section(const QString& name); // throws ReportError for a name it lacks
    const ReportSection* findSection(const QString& name) const;
    const std::deque<ReportSection>& sections() const { return m_sections; }

    // Rows with the same value in the field, and in the fields of the groups added before it
    // (consecutive in the record set's order), form a group inside those; returns its level.
    int addGroup(const Group& group);
    const std::vector<Group>& groups() const { return m_groups; }

    // Measures the columns from the rows and lays the rows on pages of this paper. When the
    // columns do not fit even with wrapped text and the smallest type, a portrait paper is
    // turned to landscape, unless `mayTurn` is false. Throws ReportError without a source and
    // DbError for a field the source does not have. The document reads the rows and this
    // layout again when a page is asked for.
    ReportDocument paginate(const QPageLayout& paper, bool mayTurn = true) const;

    // Shows the preview modally; returns when the user has closed it.
    void show();

protected:
    ReportSection& addSection(const QString& name, qreal height);

private:
    QString m_name;
    QString m_caption;
    std::vector<Group> m_groups;
    RecordSet* m_records = nullptr;
    std::deque<ReportSection> m_sections;
};

// What the preview says when the source has no rows.
QString nothingToList();

} // namespace reports
