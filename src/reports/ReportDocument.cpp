#include "ReportDocument.h"

#include "ReportLayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace reports {

namespace {

QFont makeFont(bool serif, qreal points, bool bold = false, bool italic = false) {
    QFont font;
    // Metric-compatible print faces first; DejaVu is on every Debian desktop.
    font.setFamilies(
        serif ? QStringList{QStringLiteral("Nimbus Roman"), QStringLiteral("Liberation Serif"),
                            QStringLiteral("DejaVu Serif")}
              : QStringList{QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("DejaVu Sans")});
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QColor shadeColor(TextStyle style) {
    switch (style) {
    case TextStyle::ColumnHeading:
        return QColor(0xe2, 0xe6, 0xea);
    case TextStyle::Group:
        return QColor(0xee, 0xf1, 0xf4);
    default:
        return QColor(0xf5, 0xf5, 0xf5);
    }
}

QColor textColor(TextStyle style) {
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

// Room left between a column's edge and its text, in points.
constexpr qreal Padding = 2.5;

} // namespace

QFont fontFor(TextStyle style) {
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
    return makeFont(false, 8.5);
}

QString fitText(const QString& text, TextStyle style, qreal width) {
    // Measured at 720 dpi, where hinting no longer rounds the widths noticeably.
    static QImage device = [] {
        QImage image(4, 4, QImage::Format_RGB32);
        image.setDotsPerMeterX(28346);
        image.setDotsPerMeterY(28346);
        return image;
    }();
    const QFontMetricsF metrics(fontFor(style), &device);
    const qreal room = (width - 2 * Padding) * 10;
    return metrics.elidedText(text, Qt::ElideRight, room);
}

const ReportItem* ReportPage::find(const QString& section, const QString& control) const {
    for (const ReportItem& item : items)
        if (item.section == section && item.control == control)
            return &item;
    return nullptr;
}

QString ReportPage::text(const QString& section, const QString& control) const {
    const ReportItem* item = find(section, control);
    return item ? item->text : QString();
}

QStringList ReportDocument::texts(const QString& section, const QString& control) const {
    QStringList result;
    for (const ReportPage& page : pages)
        for (const ReportItem& item : page.items)
            if (item.kind == ReportItem::Kind::Text && item.section == section &&
                item.control == control)
                result.append(item.text);
    return result;
}

QString ReportDocument::plainText(int page) const {
    QStringList lines;
    for (const ReportItem& item : pages.at(std::size_t(page)).items)
        if (item.kind == ReportItem::Kind::Text)
            lines.append(QString(item.section + QLatin1Char('/') + item.control +
                                 QStringLiteral(": ") + item.text));
    return lines.join(QLatin1Char('\n'));
}

void ReportDocument::paint(QPainter& painter, int page) const {
    if (page < 0 || page >= pageCount())
        return;
    const qreal scale = painter.device()->logicalDpiX() / 72.0;
    auto toDevice = [scale](const QRectF& r) {
        return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const ReportItem& item : pages[std::size_t(page)].items) {
        const QRectF rect = toDevice(item.rect);
        switch (item.kind) {
        case ReportItem::Kind::Shade:
            painter.fillRect(rect, shadeColor(item.style));
            break;
        case ReportItem::Kind::Line: {
            const bool strong = item.style == TextStyle::Title || item.style == TextStyle::Total;
            painter.setPen(QPen(QColor(0x33, 0x33, 0x33), (strong ? 1.0 : 0.5) * scale));
            painter.drawLine(rect.topLeft(), rect.topRight());
            break;
        }
        case ReportItem::Kind::Text:
            painter.setFont(fontFor(item.style));
            painter.setPen(textColor(item.style));
            painter.drawText(rect.adjusted(Padding * scale, 0, -Padding * scale, 0),
                             int(item.alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                             item.text);
            break;
        }
    }
    painter.restore();
}

void ReportDocument::writePdf(const QString& path, const QPageLayout& layout,
                              const QString& title) const {
    QPdfWriter writer(path);
    writer.setPageLayout(layout);
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Ostrel Shelvane"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(ReportError::CannotWriteNumber,
                          QStringLiteral("The file ") + path +
                              QStringLiteral(" cannot be written."));
    for (int page = 0; page < pageCount(); ++page) {
        if (page > 0)
            writer.newPage();
        paint(painter, page);
    }
    painter.end();
}

QPageLayout defaultPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

} // namespace reports
