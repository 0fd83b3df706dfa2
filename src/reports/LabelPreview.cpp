/*
 * Shows a built label sheet in a window that pages and zooms through it, and sends it to a printer
 * or a PDF file. The constructor builds the actions and hands the sheet's document and paper to
 * the page view. It also puts a fixed-width note beside the view telling the user to print
 * unscaled. The page spin box and the view are kept in step through refreshPageBox, which every
 * page change ends in. Printing and saving both read the sheet held by reference, so that sheet
 * must stay alive while the window is open.
 */
#include "LabelPreview.h"

#include "PageView.h"
#include "PreviewAction.h"
#include "ReportError.h"
#include "ui/FileChooser.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace labels {

namespace {

// What stands beside the page: the rule that keeps the labels on the labels, and the sheet.
QString actualSizeText(const LabelSheet& sheet, const LabelTemplate& paper)
{
    // The text is rich text: %1 and %2 name and describe the template, and %3 and %4 are
    // plural-aware counts, such as "21 labels on 1 page".
    return LabelPreview::tr("<b>print at 100%, no fitting</b><p>In the print dialog choose the "
                            "actual size (scale 100%) and turn off any \"fit to page\" or "
                            "\"shrink to fit\": labels printed larger or smaller miss the "
                            "sheet's labels.</p><p>Sheet %1: %2.</p><p>%3 on %4.</p>")
        .arg(shownName(paper.name), describe(paper),
             LabelPreview::tr("%n label(s)", nullptr, sheet.labels),
             LabelPreview::tr("%n page(s)", nullptr, sheet.document.pageCount()));
}

} // namespace

LabelPreview::LabelPreview(const LabelSheet& sheet, const LabelTemplate& paper, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , lblActualSize(new QLabel(this))
    , m_sheet(sheet)
    , m_view(new reports::PageView(this))
    , m_pageBox(new QSpinBox(this))
    , m_pageCount(new QLabel(this))
{
    setObjectName(QStringLiteral("LabelPreview"));
    setWindowTitle(sheet.title);
    // The actions must exist before the toolbar and the connections below use them.
    makeActions();
    // The view gets the address of the document inside m_sheet, which refers to the caller's
    // sheet, so the view depends on that sheet living as long as the window.
    m_view->setDocument(&m_sheet.document, m_sheet.paper);
    m_view->setZoom(reports::PageView::Zoom::FitPage);

    lblActualSize->setObjectName(QStringLiteral("lblActualSize"));
    lblActualSize->setText(actualSizeText(sheet, paper));
    lblActualSize->setWordWrap(true);
    lblActualSize->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The fixed width keeps the note from squeezing the page; the view takes all the stretch
    // (factor 1) instead.
    lblActualSize->setFixedWidth(220);
    lblActualSize->setMargin(10);
    auto* page = new QHBoxLayout;
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_view, 1);
    page->addWidget(lblActualSize);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(makeToolbar());
    box->addLayout(page, 1);

    connect(m_view, &reports::PageView::currentPageChanged, this, &LabelPreview::refreshPageBox);
    // This fires only on a committed value, because keyboard tracking is off in makeToolbar;
    // goToPage clamps the value and refreshes the box.
    connect(m_pageBox, &QSpinBox::valueChanged, this, &LabelPreview::goToPage);
    // Previous and Next reuse goToPage's clamping, so stepping past either end stays on the first
    // or last page.
    connect(actPrevious, &QAction::triggered, this, [this] { goToPage(currentPage() - 1); });
    connect(actNext, &QAction::triggered, this, [this] { goToPage(currentPage() + 1); });
    // Zooming in by 1.25 and out by 0.8 undo each other (1.25 × 0.8 = 1).
    connect(actZoomIn, &QAction::triggered, m_view, [this] { m_view->zoomBy(1.25); });
    connect(actZoomOut, &QAction::triggered, m_view, [this] { m_view->zoomBy(0.8); });
    connect(actFitPage, &QAction::triggered, m_view,
            [this] { m_view->setZoom(reports::PageView::Zoom::FitPage); });
    connect(actPrint, &QAction::triggered, this, &LabelPreview::print);
    connect(actSavePdf, &QAction::triggered, this, &LabelPreview::saveAsPdf);
    connect(actClose, &QAction::triggered, this, &QDialog::accept);
    // Sets the box's range and the arrows for the opening page before the window is shown.
    refreshPageBox();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The width is 90% of the available screen area, but no more than 1000 pixels, and the
        // height is 90%: on a 1920×1040 area that gives 1000×936.
        resize(qMin(area.width() * 9 / 10, 1000), area.height() * 9 / 10);
    }
}

void LabelPreview::makeActions()
{
    using reports::makeAction;
    using reports::NoPicture;
    actPrint = makeAction(this, "actPrint", tr("Print..."), QStringLiteral("document-print"),
                          NoPicture, QKeySequence::Print);
    actSavePdf =
        makeAction(this, "actSavePdf", tr("Save as PDF..."), QStringLiteral("document-save-as"),
                   QStyle::SP_DialogSaveButton, QKeySequence::Save);
    actPrevious =
        makeAction(this, "actPrevious", tr("Previous Page"), QStringLiteral("go-previous"),
                   QStyle::SP_ArrowBack, QKeySequence(Qt::Key_PageUp));
    actNext = makeAction(this, "actNext", tr("Next Page"), QStringLiteral("go-next"),
                         QStyle::SP_ArrowForward, QKeySequence(Qt::Key_PageDown));
    actZoomIn = makeAction(this, "actZoomIn", tr("Zoom In"), QStringLiteral("zoom-in"), NoPicture,
                           QKeySequence::ZoomIn);
    actZoomOut = makeAction(this, "actZoomOut", tr("Zoom Out"), QStringLiteral("zoom-out"),
                            NoPicture, QKeySequence::ZoomOut);
    actFitPage = makeAction(this, "actFitPage", tr("Whole Page"), QStringLiteral("zoom-fit-best"),
                            NoPicture, {});
    actClose = makeAction(this, "actClose", tr("Close"), QStringLiteral("window-close"),
                          QStyle::SP_DialogCloseButton, {});
}

QWidget* LabelPreview::makeToolbar()
{
    m_pageBox->setObjectName(QStringLiteral("pageBox"));
    // With tracking on, every typed digit would emit valueChanged and jump pages mid-entry; now
    // only Enter or leaving the box does.
    m_pageBox->setKeyboardTracking(false);
    m_pageBox->setMinimum(1);
    m_pageCount->setObjectName(QStringLiteral("pageCount"));
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar->addAction(actPrint);
    toolbar->addAction(actSavePdf);
    toolbar->addSeparator();
    toolbar->addAction(actPrevious);
    toolbar->addWidget(m_pageBox);
    toolbar->addWidget(m_pageCount);
    toolbar->addAction(actNext);
    toolbar->addSeparator();
    toolbar->addAction(actZoomOut);
    toolbar->addAction(actZoomIn);
    toolbar->addAction(actFitPage);
    toolbar->addSeparator();
    toolbar->addAction(actClose);
    return toolbar;
}

int LabelPreview::currentPage() const
{
    return m_view->currentPage();
}

void LabelPreview::goToPage(int page)
{
    // Clamps to 1..page count, with a count of 0 treated as 1 so the bounds never cross; for
    // example, page 7 of 5 shows page 5.
    m_view->showPage(qBound(1, page, qMax(1, m_sheet.document.pageCount())));
    refreshPageBox();
}

void LabelPreview::refreshPageBox()
{
    const int pages = qMax(1, m_sheet.document.pageCount());
    const int current = qBound(1, m_view->currentPage(), pages);
    // Setting the box's value would otherwise emit valueChanged and call goToPage again from
    // inside the refresh.
    const QSignalBlocker quiet(m_pageBox);
    m_pageBox->setMaximum(pages);
    m_pageBox->setValue(current);
    m_pageCount->setText(tr(" of %1 ").arg(pages));
    // The arrows are disabled at the ends; with a single page both are off.
    actPrevious->setEnabled(current > 1);
    actNext->setEnabled(current < pages);
}

void LabelPreview::printOn(QPrinter& printer) const
{
    // The print dialog may have offered another paper: the sheet's own is put back.
    printer.setPageLayout(m_sheet.paper);
    printer.setFullPage(true); // after the layout, which would bring back the margins
    const int pages = m_sheet.document.pageCount();
    // The print is treated as a range only when the dialog asked for one with a real start page; a
    // fromPage of 0 means the whole document.
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int first = range ? qMin(printer.fromPage(), pages) : 1;
    // The range ends are clamped to the sheet: on 5 pages, 3 to 9 prints pages 3 to 5, and 7 to 9
    // prints only page 5.
    const int last = range ? qBound(first, printer.toPage(), pages) : pages;
    QPainter painter(&printer);
    for (int page = first; page <= last; ++page) {
        // Each page after the first needs a new sheet of paper; calling newPage before the first
        // page would leave a blank one.
        if (page > first)
            printer.newPage();
        // Document pages are 0-based, while the printer's range is 1-based.
        m_sheet.document.paint(painter, page - 1);
    }
}

void LabelPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    // The sheet's paper and full-page mode are set before the dialog so that it opens offering
    // them; printOn sets them again afterwards.
    printer.setPageLayout(m_sheet.paper);
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, this);
    // The dialog's page range is limited to the sheet's pages, with a minimum of 1.
    dialog.setMinMax(1, qMax(1, m_sheet.document.pageCount()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    // Cancelling the dialog prints nothing.
    if (ui::show_modal(dialog) != QDialog::Accepted)
        return;
    printOn(printer);
}

void LabelPreview::savePdf(const QString& path) const
{
    writePdf(m_sheet, path);
}

void LabelPreview::saveAsPdf()
{
    QString name = windowTitle();
    // Spaces become underscores in the suggested file name, so "Book labels" gives
    // "Book_labels.pdf".
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString path = ui::askSaveFile(this, tr("Save as PDF"), tr("PDF files (*.pdf)"),
                                         QStringLiteral("pdf"), name + QStringLiteral(".pdf"));
    // An empty path means the user closed the file chooser without choosing a file.
    if (path.isEmpty())
        return;
    try {
        savePdf(path);
    } catch (const reports::ReportError& e) {
        // A write failure is shown as an error message, and the preview stays open.
        ModProcedures::show_error(e.number(), e.description());
    }
}

} // namespace labels
