/*
 * A scrolling viewer that stacks a report's pages vertically, each drawn at its paper size times
 * m_scale with a Gap around it. relayout turns the zoom mode and the viewport size into a scale
 * and scroll ranges. pageStep then links scroll positions to page numbers in currentPage, showPage
 * and paintEvent, and currentPageChanged is emitted only when the page in view changes.
 */
#include "PageView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace reports {

namespace {
constexpr int Gap = 12; // pixels around and between the pages
constexpr qreal SmallestScale = 0.1;
constexpr qreal LargestScale = 8;
} // namespace

PageView::PageView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("pageView"));
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PageView::setDocument(const ReportDocument* document, const QPageLayout& paper)
{
    m_document = document;
    m_paper = paper;
    relayout();
    viewport()->update();
}

QSizeF PageView::paperPoints() const
{
    return m_paper.fullRect(QPageLayout::Point).size();
}

qreal PageView::pageStep() const
{
    // Rounded so each page starts on a whole pixel: an A4 page, about 841.9 pt tall, takes 842 +
    // 12 = 854 px at scale 1.
    return std::round(paperPoints().height() * m_scale) + Gap;
}

void PageView::setZoom(Zoom zoom)
{
    m_zoom = zoom;
    relayout();
}

void PageView::zoomBy(qreal factor)
{
    // The page is read before the scale changes, because pageStep changes with it; setting Fixed
    // keeps relayout from recomputing the scale.
    const int page = currentPage();
    m_zoom = Zoom::Fixed;
    m_scale = qBound(SmallestScale, m_scale * factor, LargestScale);
    relayout();
    showPage(page);
}

void PageView::relayout()
{
    const QSizeF paper = paperPoints();
    const QSize room = viewport()->size() - QSize(2 * Gap, 2 * Gap);
    if (m_zoom != Zoom::Fixed && paper.width() > 0 && room.width() > 0) {
        // Fits the width first: a 620 px viewport leaves 596 px of room, so an A4 page 595.3 pt
        // wide gets a scale of about 1.001.
        m_scale = room.width() / paper.width();
        if (m_zoom == Zoom::FitPage)
            m_scale = qMin(m_scale, room.height() / paper.height());
        m_scale = qBound(SmallestScale, m_scale, LargestScale);
    }
    const int pages = m_document ? m_document->pageCount() : 0;
    const int contentHeight = int(pages * pageStep()) + Gap;
    const int contentWidth = int(paper.width() * m_scale) + 2 * Gap;
    verticalScrollBar()->setRange(0, qMax(0, contentHeight - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, qMax(0, contentWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    viewport()->update();
}

int PageView::currentPage() const
{
    if (!m_document || m_document->pageCount() == 0)
        return 1;
    // Adding a third of a step makes the next page current once the current one is two thirds
    // scrolled out: with a step of 854, a value of 570 gives page 2 and 569 gives page 1.
    const int page = int((verticalScrollBar()->value() + pageStep() / 3) / pageStep()) + 1;
    return qBound(1, page, m_document->pageCount());
}

void PageView::showPage(int page)
{
    verticalScrollBar()->setValue(int((page - 1) * pageStep()));
    // Called directly because setValue does nothing when the value is unchanged, and the page must
    // still be repainted and reported.
    scrollContentsBy(0, 0);
}

void PageView::resizeEvent(QResizeEvent* event)
{
    // Read before relayout alters the scale, so a fitting zoom keeps the same page in view, while
    // a fixed zoom keeps its scroll value.
    const int page = currentPage();
    QAbstractScrollArea::resizeEvent(event);
    relayout();
    if (m_zoom != Zoom::Fixed)
        showPage(page);
}

void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    const int page = currentPage();
    if (page != m_lastReported) {
        m_lastReported = page;
        emit currentPageChanged(page);
    }
}

void PageView::paintEvent(QPaintEvent* event)
{
    if (!m_document)
        return;
    QPainter painter(viewport());
    const QSizeF paper = paperPoints();
    const QRectF printable = m_paper.paintRect(QPageLayout::Point);
    const qreal pageWidth = std::round(paper.width() * m_scale);
    const qreal pageHeight = std::round(paper.height() * m_scale);
    // The page is centred when it is narrower than the viewport; otherwise it starts one gap in
    // and moves with the horizontal scroll.
    const qreal left =
        qMax<qreal>(Gap, (viewport()->width() - pageWidth) / 2) - horizontalScrollBar()->value();
    const int top = verticalScrollBar()->value();
    const int first = qMax(0, int((top + event->rect().top() - Gap) / pageStep()));
    const int last =
        qMin(m_document->pageCount() - 1, int((top + event->rect().bottom()) / pageStep()));
    for (int page = first; page <= last; ++page) {
        const QRectF sheet(left, Gap + page * pageStep() - top, pageWidth, pageHeight);
        painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 60));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.translate(sheet.left() + printable.left() * m_scale,
                          sheet.top() + printable.top() * m_scale);
        // The document maps points through the device's resolution; the zoom is on top.
        const qreal deviceScale = painter.device()->logicalDpiX() / 72.0;
        // At 96 logical dpi the device scale is 1.333, so at zoom 1 the painter scales by 0.75 and
        // one point becomes one pixel.
        painter.scale(m_scale / deviceScale, m_scale / deviceScale);
        m_document->paint(painter, page);
        painter.restore();
    }
}

} // namespace reports
