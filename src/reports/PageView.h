#pragma once

#include "ReportDocument.h"

#include <QAbstractScrollArea>
#include <QPageLayout>

namespace reports {

// The pages of a report one under the other, as on paper. Only the pages in view are made
// and drawn, so a report of thousands of pages opens and scrolls at once.
class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Zoom { FitWidth, FitPage, Fixed };

    explicit PageView(QWidget* parent = nullptr);

    void setDocument(const ReportDocument* document, const QPageLayout& paper);
    int currentPage() const; // 1-based: the page at the top of the view
    void showPage(int page);
    void setZoom(Zoom zoom);
    void zoomBy(qreal factor);
    qreal pixelsPerPoint() const { return m_scale; }

signals:
    void currentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF paperPoints() const;
    qreal pageStep() const; // pixels from one page's top to the next
    void relayout();

    const ReportDocument* m_document = nullptr;
    QPageLayout m_paper;
    Zoom m_zoom = Zoom::FitWidth;
    qreal m_scale = 1;
    int m_lastReported = 0;
};

} // namespace reports
