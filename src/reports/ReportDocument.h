#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace reports {

// The looks a layout gives its texts; the fonts live in one place so all reports match.
enum class TextStyle {
    Body,
    Institution,
    Address,
    Title,
    Subtitle,
    ColumnHeading,
    Group,
    Total,
    Footer,
    Note,
};
// The report's own faces, named so that a report prints the same on every machine. `scale`
// shrinks the column texts of a report too wide for its paper.
QFont fontFor(TextStyle style, qreal scale = 1);
// Width in points of a single line of text, as printed.
qreal textWidth(const QString& text, TextStyle style, qreal scale = 1);
// Height in points of one printed line.
qreal lineSpacing(TextStyle style, qreal scale = 1);
// The text broken at blanks into lines no wider than `width` (a word too long for a line is
// broken inside); never cut.
QStringList wrapText(const QString& text, TextStyle style, qreal scale, qreal width);
// The text cut with an ellipsis where it would run past a space of this width (points);
// only for titles that are no data.
QString fitText(const QString& text, TextStyle style, qreal width);

// Room left between a column's edge and its text, in points.
constexpr qreal Padding = 2.5;

// One thing drawn on a page. Positions are in points from the top left of the printable area,
// so what a report says can be checked without pixels.
struct ReportItem {
    enum class Kind { Text, Line, CutLine, Shade, Bars };
    Kind kind = Kind::Text;
    QString section;
    QString control;
    QRectF rect;
    QString text;      // the whole value, never cut
    QStringList lines; // the text as wrapped onto several lines; empty when it takes one
    TextStyle style = TextStyle::Body;
    qreal scale = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
    int row = -1;       // the source row a detail or group item belongs to
    QList<QRectF> bars; // Bars: filled black, in points from the rect's top left
};

struct ReportPage {
    std::vector<ReportItem> items;

    // The text of a control on this page, empty when it is not there.
    QString text(const QString& section, const QString& control) const;
    const ReportItem* find(const QString& section, const QString& control) const;
};

// Where a document's pages come from: laid out from the rows when asked for, or kept.
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual int pageCount() const = 0;
    virtual ReportPage page(int index) const = 0;
    // The source rows a page prints, [first, end); empty for a page of totals only.
    virtual std::pair<int, int> rows(int index) const = 0;
};

// The laid-out pages of one report. Measuring and paginating happen once; a page's texts
// are made only when the page is shown, printed or saved.
class ReportDocument {
public:
    ReportDocument() = default;
    ReportDocument(const QSizeF& printable, QPageLayout::Orientation orientation, qreal typeScale,
                   std::shared_ptr<const PageSource> source);

    QSizeF printable;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    qreal typeScale = 1; // below 1 when the columns were shrunk to fit the paper

    int pageCount() const { return m_source ? m_source->pageCount() : 0; }
    ReportPage page(int index) const;
    std::pair<int, int> rows(int index) const { return m_source->rows(index); }
    // Every text of a control, page after page, in the order printed.
    QStringList texts(const QString& section, const QString& control) const;
    // All texts of a page joined by line, for a quick look in a failing test.
    QString plainText(int page) const;
    // A copy with every page made, that no longer needs the rows it was laid out from.
    ReportDocument detached() const;

    // Draws one page; the painter's origin is the top left of the printable area.
    void paint(QPainter& painter, int page) const;
    // Draws every page onto a device whose page layout is set; false when it cannot be drawn on.
    bool paintPages(QPagedPaintDevice& device) const;
    // Writes every page to a PDF file; throws ReportError when the file cannot be written.
    void writePdf(const QString& path, const QPageLayout& layout, const QString& title) const;

private:
    std::shared_ptr<const PageSource> m_source;
};

// The paper the preview starts on: A4 with 15 mm margins.
QPageLayout defaultPageLayout();

} // namespace reports
