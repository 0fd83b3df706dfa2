#pragma once

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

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
QFont fontFor(TextStyle style);
// The text cut with an ellipsis where it would run past a column of this width (points).
QString fitText(const QString& text, TextStyle style, qreal width);

// One thing drawn on a page. Positions are in points from the top left of the printable area,
// so what a report says can be checked without pixels.
struct ReportItem {
    enum class Kind { Text, Line, Shade };
    Kind kind = Kind::Text;
    QString section;
    QString control;
    QRectF rect;
    QString text;
    TextStyle style = TextStyle::Body;
    Qt::Alignment alignment = Qt::AlignLeft;
    int row = -1; // the source row a detail or group item belongs to
};

struct ReportPage {
    std::vector<ReportItem> items;

    // The text of a control on this page, empty when it is not there.
    QString text(const QString& section, const QString& control) const;
    const ReportItem* find(const QString& section, const QString& control) const;
};

// The laid-out pages of one report.
class ReportDocument {
public:
    QSizeF printable;
    std::vector<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
    // Every text of a control, page after page, in the order printed.
    QStringList texts(const QString& section, const QString& control) const;
    // All texts of a page joined by line, for a quick look in a failing test.
    QString plainText(int page) const;

    // Draws one page; the painter's origin is the top left of the printable area.
    void paint(QPainter& painter, int page) const;
    // Writes every page to a PDF file; throws ReportError when the file cannot be written.
    void writePdf(const QString& path, const QPageLayout& layout, const QString& title) const;
};

// The paper the preview starts on: A4 with 15 mm margins.
QPageLayout defaultPageLayout();

} // namespace reports
