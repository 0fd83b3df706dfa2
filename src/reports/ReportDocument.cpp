/*
 * Measures and draws report text in points and turns laid-out pages into pictures. fontFor maps
 * each TextStyle to a fixed face. Measure caches per-character widths for each style, and
 * textWidth, lineSpacing, wrapText and fitText build on those cached widths. A ReportDocument
 * fetches each page from its shared PageSource only when asked, and paint scales the page's point
 * rectangles to the painter's resolution. paintPages and writePdf run paint over every page in
 * turn. detached swaps the source for a snapshot that holds every page.
 */
#include "ReportDocument.h"

#include "ReportError.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace reports {

namespace {

// DejaVu comes with every Debian desktop and with the project's own setup; naming it keeps a
// report's measure the same on every machine.
QFont makeFont(bool serif, qreal points, bool bold = false, bool italic = false)
{
    QFont font(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    // The style hint picks a face of the same kind when the named family is not installed.
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    // Unhinted, a text's width grows with the type size alone, as on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// ColumnHeading and Group shades have their own fill colours; every other style shares the default
// fill.
QColor shadeColor(TextStyle style)
{
    switch (style) {
    case TextStyle::ColumnHeading:
        return QColor(0xe2, 0xe6, 0xea);
    case TextStyle::Group:
        return QColor(0xee, 0xf1, 0xf4);
    default:
        return QColor(0xf5, 0xf5, 0xf5);
    }
}

// Address and Footer share one grey, Institution and Title share another colour, and every other
// style is black.
QColor textColor(TextStyle style)
{
    switch (style) {
    case TextStyle::Address:
    case TextStyle::Footer:
        return QColor(0x44, 0x44, 0x44);
    case TextStyle::Institution:
    case TextStyle::Title:
        return QColor(0x1b, 0x2a, 0x41);
    default:
        return Qt::black;
    }
}

} // namespace

QFont fontFor(TextStyle style, qreal scale)
{
    QFont font = [style] {
        switch (style) {
        case TextStyle::Body:
            return makeFont(false, 8.5);
        case TextStyle::Institution:
            return makeFont(true, 16, true);
        case TextStyle::Address:
            return makeFont(false, 9);
        case TextStyle::Title:
            return makeFont(false, 12.5, true);
        case TextStyle::Subtitle:
            return makeFont(false, 9.5, false, true);
        case TextStyle::ColumnHeading:
            return makeFont(false, 8, true);
        case TextStyle::Group:
            return makeFont(false, 9, true);
        case TextStyle::Total:
            return makeFont(false, 8.5, true);
        case TextStyle::Footer:
            return makeFont(false, 7.5);
        case TextStyle::Note:
            return makeFont(false, 10, false, true);
        }
        // Reached only for a value outside the enumerators, such as one cast from an int.
        return makeFont(false, 8.5);
    }();
    // A scale below 1 shrinks the face, e.g. Body at 8.5 pt with scale 0.8 gives 6.8 pt.
    if (scale != 1)
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

namespace {

// Note must stay the last enumerator, because this count sizes the per-style cache in Measure::of.
constexpr int StyleCount = int(TextStyle::Note) + 1;

// Widths measured at 720 dpi, where hinting no longer rounds them noticeably, and kept per
// character: a large report measures every value it prints.
class Measure {
public:
    explicit Measure(TextStyle style)
        : m_metrics(fontFor(style), device())
    {
        for (int c = 0; c < 256; ++c)
            m_latin1[c] = m_metrics.horizontalAdvance(QChar(c)) / 10;
        m_lineSpacing = m_metrics.lineSpacing() / 10;
    }

    // Adds up single-character advances, so kerning between letters is not counted.
    qreal width(QStringView text) const
    {
        qreal sum = 0;
        for (const QChar c : text)
            sum += c.unicode() < 256 ? m_latin1[c.unicode()] : other(c);
        return sum;
    }
    qreal lineSpacing() const { return m_lineSpacing; }
    QString elided(const QString& text, qreal width) const
    {
        // The width is multiplied by 10 to reach the metrics' device units; the result is text, so
        // it needs no converting back.
        return m_metrics.elidedText(text, Qt::ElideRight, width * 10);
    }

    // Builds one Measure per style on first use and keeps it for the life of the program, so each
    // style's table is filled only once.
    static const Measure& of(TextStyle style)
    {
        static std::unique_ptr<Measure> measures[StyleCount];
        std::unique_ptr<Measure>& m = measures[int(style)];
        if (!m)
            m = std::make_unique<Measure>(style);
        return *m;
    }

private:
    static QPaintDevice* device()
    {
        // The image is never drawn on; only its resolution matters, and that sets the scale the
        // metrics measure at.
        static QImage image = [] {
            QImage i(4, 4, QImage::Format_RGB32);
            i.setDotsPerMeterX(28346);
            i.setDotsPerMeterY(28346);
            return i;
        }();
        return &image;
    }
    // A character past Latin-1 is measured on first use and stored; the hash is mutable so that
    // the const width() can fill it.
    qreal other(QChar c) const
    {
        auto it = m_others.find(c);
        if (it == m_others.end())
            it = m_others.insert(c, m_metrics.horizontalAdvance(c) / 10);
        return *it;
    }

    QFontMetricsF m_metrics;
    qreal m_latin1[256];
    qreal m_lineSpacing;
    mutable QHash<QChar, qreal> m_others;
};

} // namespace

qreal textWidth(const QString& text, TextStyle style, qreal scale)
{
    // Cached widths are in unscaled points and are multiplied afterwards, e.g. 40 pt at scale 0.75
    // gives 30 pt.
    return Measure::of(style).width(text) * scale;
}

qreal lineSpacing(TextStyle style, qreal scale)
{
    return Measure::of(style).lineSpacing() * scale;
}

QStringList wrapText(const QString& text, TextStyle style, qreal scale, qreal width)
{
    const Measure& measure = Measure::of(style);
    // Dividing the room by the scale lets unscaled widths be compared with it, e.g. 60 pt at scale
    // 0.75 allows 80 unscaled points.
    const qreal room = width / scale;
    QStringList lines;
    QString line;
    qreal lineWidth = 0;
    const qreal blank = measure.width(u" ");
    // The text is split only at spaces, and runs of spaces collapse; tabs and newlines stay inside
    // words.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qreal w = measure.width(word);
        // A word joins the current line only if the line is not empty and the word fits after a
        // blank. Otherwise the word starts a new line through the character loop below.
        if (!line.isEmpty() && lineWidth + blank + w <= room) {
            line += QLatin1Char(' ') + word;
            lineWidth += blank + w;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        lineWidth = 0;
        // A word longer than the line is broken where it reaches the edge.
        for (const QChar c : word) {
            const qreal cw = measure.width(QStringView(&c, 1));
            // A character is moved to a new line only when the current line is not empty, so one
            // character wider than the room still gets a line to itself and the loop always moves
            // forward.
            if (!line.isEmpty() && lineWidth + cw > room) {
                lines << line;
                line.clear();
                lineWidth = 0;
            }
            line += c;
            lineWidth += cw;
        }
    }
    // Empty or blank text gives one empty line, so callers always get at least one line.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

QString fitText(const QString& text, TextStyle style, qreal width)
{
    // The padding comes off both sides, e.g. a 100 pt column leaves 95 pt for the text; no type
    // scale is applied here.
    return Measure::of(style).elided(text, width - 2 * Padding);
}

const ReportItem* ReportPage::find(const QString& section, const QString& control) const
{
    // Matches names exactly, case included, and returns the first matching item of any kind.
    for (const ReportItem& item : items)
        if (item.section == section && item.control == control)
            return &item;
    return nullptr;
}

QString ReportPage::text(const QString& section, const QString& control) const
{
    const ReportItem* item = find(section, control);
    return item ? item->text : QString();
}

namespace {

// Pages made once and kept, for a document that outlives its rows.
class KeptPages : public PageSource {
public:
    // Makes every page up front, so detaching costs a full run over the source.
    explicit KeptPages(const ReportDocument& from)
    {
        for (int p = 0; p < from.pageCount(); ++p) {
            m_pages.push_back(from.page(p));
            m_rows.push_back(from.rows(p));
        }
    }
    int pageCount() const override { return int(m_pages.size()); }
    ReportPage page(int index) const override { return m_pages.at(std::size_t(index)); }
    // at() throws std::out_of_range for a bad index; ReportDocument::rows forwards the index
    // without checking it.
    std::pair<int, int> rows(int index) const override { return m_rows.at(std::size_t(index)); }

private:
    std::vector<ReportPage> m_pages;
    std::vector<std::pair<int, int>> m_rows;
};

} // namespace

ReportDocument::ReportDocument(const QSizeF& printable, QPageLayout::Orientation orientation,
                               qreal typeScale, std::shared_ptr<const PageSource> source)
    : printable(printable)
    , orientation(orientation)
    , typeScale(typeScale)
    , m_source(std::move(source))
{}

ReportPage ReportDocument::page(int index) const
{
    // An index out of range gives an empty page without calling the source.
    if (index < 0 || index >= pageCount())
        return {};
    return m_source->page(index);
}

ReportDocument ReportDocument::detached() const
{
    ReportDocument copy = *this;
    // A document without a source stays without one; otherwise the copy no longer shares the
    // original's source.
    if (m_source)
        copy.m_source = std::make_shared<KeptPages>(*this);
    return copy;
}

QStringList ReportDocument::texts(const QString& section, const QString& control) const
{
    QStringList result;
    // Makes each page in turn and keeps only Text items, so lines, shades and bars never show up
    // here.
    for (int p = 0; p < pageCount(); ++p)
        for (const ReportItem& item : page(p).items)
            if (item.kind == ReportItem::Kind::Text && item.section == section &&
                item.control == control)
                result.append(item.text);
    return result;
}

QString ReportDocument::plainText(int index) const
{
    QStringList lines;
    // An index out of range gives an empty page and so an empty string.
    for (const ReportItem& item : page(index).items)
        if (item.kind == ReportItem::Kind::Text)
            lines.append(QString(item.section + QLatin1Char('/') + item.control +
                                 QStringLiteral(": ") + item.text));
    return lines.join(QLatin1Char('\n'));
}

void ReportDocument::paint(QPainter& painter, int page) const
{
    if (page < 0 || page >= pageCount())
        return;
    const ReportPage laidOut = this->page(page);
    // Points become device pixels, e.g. at 600 dpi a point is about 8.33 px, so a 100 pt rect is
    // about 833 px; the X resolution scales both axes.
    const qreal scale = painter.device()->logicalDpiX() / 72.0;
    auto toDevice = [scale](const QRectF& r) {
        return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
    };
    // Saving here and restoring at the end keeps the hints, pens and fonts set below from reaching
    // the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const ReportItem& item : laidOut.items) {
        const QRectF rect = toDevice(item.rect);
        switch (item.kind) {
        case ReportItem::Kind::Shade:
            painter.fillRect(rect, shadeColor(item.style));
            break;
        case ReportItem::Kind::Line: {
            // Title and Total rules are 1 pt thick and all other rules 0.5 pt, before scaling.
            const bool strong = item.style == TextStyle::Title || item.style == TextStyle::Total;
            painter.setPen(QPen(QColor(0x33, 0x33, 0x33), (strong ? 1.0 : 0.5) * scale));
            // A rule runs along the top edge of its rect, and the rect's height is ignored.
            painter.drawLine(rect.topLeft(), rect.topRight());
            break;
        }
        case ReportItem::Kind::CutLine:
            painter.setPen(QPen(QColor(0x66, 0x66, 0x66), 0.5 * scale, Qt::DashLine));
            painter.drawLine(rect.topLeft(), rect.topRight());
            break;
        case ReportItem::Kind::Bars: {
            // Whole rectangles, unsmoothed: sharp edges on every printer.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            QList<QRectF> bars;
            bars.reserve(item.bars.size());
            for (const QRectF& bar : item.bars)
                bars.append(toDevice(bar.translated(item.rect.topLeft())));
            painter.drawRects(bars.constData(), int(bars.size()));
            painter.restore();
            break;
        }
        case ReportItem::Kind::Text: {
            painter.setFont(fontFor(item.style, item.scale));
            painter.setPen(textColor(item.style));
            // The text is inset by the padding on the left and right only.
            const QRectF room = rect.adjusted(Padding * scale, 0, -Padding * scale, 0);
            const int flags =
                int(item.alignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip);
            if (item.lines.isEmpty()) {
                painter.drawText(room, flags, item.text);
                break;
            }
            // Wrapped lines stand centred as a block in the row.
            const qreal line = lineSpacing(item.style, item.scale) * scale;
            // Centres the block in the row, e.g. a 30 pt row with two 10 pt lines starts 5 pt
            // below the top (in points, before scaling).
            qreal top = room.top() + (room.height() - line * item.lines.size()) / 2;
            for (const QString& text : item.lines) {
                painter.drawText(QRectF(room.left(), top, room.width(), line), flags, text);
                top += line;
            }
            break;
        }
        }
    }
    painter.restore();
}

void ReportDocument::writePdf(const QString& path, const QPageLayout& layout,
                              const QString& title) const
{
    QPdfWriter writer(path);
    writer.setPageLayout(layout);
    // The writer's resolution becomes the logical dpi that paint scales by.
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Ostrel Shelvane"));
    // A failure either to start or to finish painting is reported as a file that cannot be
    // written.
    if (!paintPages(writer))
        throw ReportError(
            ReportError::CannotWriteNumber,
            QCoreApplication::translate("ReportDocument", "The file %1 cannot be written.")
                .arg(path));
}

// Starts a new page before every page but the first; the result is whatever painter.end() returns
// after the last page.
bool ReportDocument::paintPages(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = 0; page < pageCount(); ++page) {
        if (page > 0)
            device.newPage();
        paint(painter, page);
    }
    return painter.end();
}

QPageLayout defaultPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

} // namespace reports
