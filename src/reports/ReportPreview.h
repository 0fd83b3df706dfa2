#pragma once

#include "ReportDocument.h"

#include <QDialog>
#include <QPrinter>

class QAction;
class QLabel;
class QSpinBox;
class QToolBar;

namespace reports {

class PageView;
class ReportLayout;

// The window a report is read in: the pages as they will print, page by page or zoomed, and
// from there to the printer or a PDF file.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    // Measures and paginates at once: a layout that cannot be laid out throws before any
    // window. Pages are made as they come into view.
    explicit ReportPreview(const ReportLayout& layout, QWidget* parent = nullptr);

    const ReportLayout& layout() const { return m_layout; }
    // The pages as laid out for the current paper and orientation.
    const ReportDocument& document() const { return m_document; }
    QPrinter& printer() { return m_printer; }
    PageView* pageView() const { return m_view; }

    int currentPage() const; // 1-based
    void goToPage(int page);
    // Writes the report for the current paper; throws ReportError when the file cannot be written.
    void savePdf(const QString& path);

    QAction* actFirst;
    QAction* actPrevious;
    QAction* actNext;
    QAction* actLast;
    QAction* actZoomIn;
    QAction* actZoomOut;
    QAction* actFitWidth;
    QAction* actFitPage;
    QAction* actPortrait;
    QAction* actLandscape;
    QAction* actPrint;
    QAction* actSavePdf;
    QAction* actClose;

private:
    void makeActions();
    void makeToolbar(); // the actions with the page box and count between them
    void connectActions();
    // Lays the report out for the printer's paper; the paper turns to landscape when the
    // columns need it, unless the librarian chose the orientation.
    void layOut(bool mayTurn);
    void chooseOrientation(QPageLayout::Orientation orientation);
    void refreshPageBox();
    void printReport();
    void saveAsPdf();
    QString suggestedFileName() const;

    const ReportLayout& m_layout;
    QPrinter m_printer;
    ReportDocument m_document;
    QToolBar* m_toolbar;
    PageView* m_view;
    QSpinBox* m_pageBox;
    QLabel* m_pageCount;
};

} // namespace reports
