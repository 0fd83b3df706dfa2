#pragma once

#include "LabelSheet.h"

#include <QDialog>

class QAction;
class QLabel;
class QPrinter;
class QSpinBox;

namespace reports {
class PageView;
}

namespace labels {

// A sheet of labels as it will print, on the template's own paper (never turned, never
// fitted), with the one rule that keeps it scanning: print at 100%. From here to the printer
// or a PDF file.
class LabelPreview : public QDialog {
    Q_OBJECT
public:
    // The sheet must outlive the window; `paper` is the template it was laid out on.
    LabelPreview(const LabelSheet& sheet, const LabelTemplate& paper, QWidget* parent = nullptr);

    const LabelSheet& sheet() const { return m_sheet; }
    reports::PageView* pageView() const { return m_view; }
    int currentPage() const; // 1-based
    void goToPage(int page);

    // Paints the sheet on a printer set to the template's paper, full page and unscaled, as
    // the print dialog left it (its copies and page range).
    void printOn(QPrinter& printer) const;
    // Writes the sheet; throws ReportError when the file cannot be written.
    void savePdf(const QString& path) const;

    QLabel* lblActualSize; // beside the page: print at 100%, no fitting
    QAction* actPrint;
    QAction* actSavePdf;
    QAction* actPrevious;
    QAction* actNext;
    QAction* actZoomIn;
    QAction* actZoomOut;
    QAction* actFitPage;
    QAction* actClose;

private:
    void makeActions();
    QWidget* makeToolbar();
    void refreshPageBox();
    void print();
    void saveAsPdf();

    const LabelSheet& m_sheet;
    reports::PageView* m_view;
    QSpinBox* m_pageBox;
    QLabel* m_pageCount;
};

} // namespace labels
