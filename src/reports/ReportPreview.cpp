/*
 * Lays the report out for the printer's paper, hands the resulting document to a PageView and
 * drives that view from a toolbar of actions. The constructor's order matters: layOut runs first,
 * so makeActions can check the orientation the layout chose and the view receives a filled
 * document, and the toolbar and connections are made only once the actions, view and page box
 * exist. m_document is the one copy of the pages. Choosing an orientation or printing replaces it,
 * after which the view is given it again. refreshPageBox keeps the page box, the count label and
 * the four navigation actions in step with the view after every move.
 */
#include "ReportPreview.h"

#include "PageView.h"
#include "PreviewAction.h"
#include "ReportError.h"
#include "ReportLayout.h"
#include "data/engine/DbError.h"
#include "ui/FileChooser.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace reports {

// The window flags make the dialog a top-level window with its own minimise, maximise and close
// buttons.
ReportPreview::ReportPreview(const ReportLayout& layout, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_layout(layout)
    , m_printer(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("ReportPreview"));
    // The margins are set before the first layout because they shrink the paint rectangle that
    // pagination measures the columns against.
    m_printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    m_printer.setDocName(layout.caption());
    // mayTurn is true only here, so the first layout may turn a portrait paper to landscape.
    // layOut then sets the printer to that orientation, so the page layout handed to the view
    // below already matches it.
    layOut(true); // throws for a layout that cannot be laid out

    // This title is also the view's accessible name, the base of the suggested PDF file name and
    // the title written into the PDF.
    setWindowTitle(layout.caption().isEmpty() ? layout.name() : layout.caption());
    makeActions();
    m_view = new PageView(this);
    // The view keeps a pointer to m_document. Re-layouts assign into that same member, so the
    // pointer stays valid for the dialog's life.
    m_view->setDocument(&m_document, m_printer.pageLayout());
    m_view->setAccessibleName(windowTitle()); // the pages are the report itself
    makeToolbar();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_toolbar);
    box->addWidget(m_view, 1);

    connectActions();
    // Sets the box's maximum and the count label before the window is first shown.
    refreshPageBox();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The window takes 90% of the available height and 90% of the width, but no more than 1000
        // pixels wide. On a 1920×1040 area that gives 1000×936.
        resize(qMin(area.width() * 9 / 10, 1000), area.height() * 9 / 10);
    }
}

void ReportPreview::makeActions()
{
    actFirst = makeAction(this, "actFirst", tr("First Page"), QStringLiteral("go-first"),
                          QStyle::SP_MediaSkipBackward, QKeySequence(Qt::CTRL | Qt::Key_Home));
    actPrevious =
        makeAction(this, "actPrevious", tr("Previous Page"), QStringLiteral("go-previous"),
                   QStyle::SP_ArrowBack, QKeySequence(Qt::Key_PageUp));
    actNext = makeAction(this, "actNext", tr("Next Page"), QStringLiteral("go-next"),
                         QStyle::SP_ArrowForward, QKeySequence(Qt::Key_PageDown));
    actLast = makeAction(this, "actLast", tr("Last Page"), QStringLiteral("go-last"),
                         QStyle::SP_MediaSkipForward, QKeySequence(Qt::CTRL | Qt::Key_End));
    actZoomIn = makeAction(this, "actZoomIn", tr("Zoom In"), QStringLiteral("zoom-in"), NoPicture,
                           QKeySequence::ZoomIn);
    actZoomOut = makeAction(this, "actZoomOut", tr("Zoom Out"), QStringLiteral("zoom-out"),
                            NoPicture, QKeySequence::ZoomOut);
    actFitWidth = makeAction(this, "actFitWidth", tr("Fit Width"), QStringLiteral("zoom-fit-width"),
                             NoPicture, {});
    actFitPage = makeAction(this, "actFitPage", tr("Whole Page"), QStringLiteral("zoom-fit-best"),
                            NoPicture, {});
    actPortrait = makeAction(this, "actPortrait", tr("Portrait"),
                             QStringLiteral("object-rotate-left"), NoPicture, {});
    actLandscape = makeAction(this, "actLandscape", tr("Landscape"),
                              QStringLiteral("object-rotate-right"), NoPicture, {});
    actPrint = makeAction(this, "actPrint", tr("Print..."), QStringLiteral("document-print"),
                          NoPicture, QKeySequence::Print);
    actSavePdf =
        makeAction(this, "actSavePdf", tr("Save as PDF..."), QStringLiteral("document-save-as"),
                   QStyle::SP_DialogSaveButton, QKeySequence::Save);
    actClose = makeAction(this, "actClose", tr("Close"), QStringLiteral("window-close"),
                          QStyle::SP_DialogCloseButton, {});
    // The two orientation actions are checkable so the toolbar shows the current orientation as a
    // pressed button.
    actPortrait->setCheckable(true);
    actLandscape->setCheckable(true);
    // These are read from the laid-out document, which is why layOut must run before makeActions.
    actPortrait->setChecked(m_document.orientation == QPageLayout::Portrait);
    actLandscape->setChecked(m_document.orientation == QPageLayout::Landscape);
}

void ReportPreview::makeToolbar()
{
    m_pageBox = new QSpinBox(this);
    m_pageBox->setObjectName(QStringLiteral("pageBox"));
    m_pageBox->setAccessibleName(tr("Page"));
    // With keyboard tracking off, typing a page number moves the view only when the entry is
    // committed, not on each digit.
    m_pageBox->setKeyboardTracking(false);
    m_pageBox->setMinimum(1);
    m_pageCount = new QLabel(this);
    m_pageCount->setObjectName(QStringLiteral("pageCount"));
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolbar->addAction(actPrint);
    m_toolbar->addAction(actSavePdf);
    m_toolbar->addSeparator();
    m_toolbar->addAction(actFirst);
    m_toolbar->addAction(actPrevious);
    m_toolbar->addWidget(m_pageBox);
    m_toolbar->addWidget(m_pageCount);
    m_toolbar->addAction(actNext);
    m_toolbar->addAction(actLast);
    m_toolbar->addSeparator();
    m_toolbar->addAction(actZoomOut);
    m_toolbar->addAction(actZoomIn);
    m_toolbar->addAction(actFitWidth);
    m_toolbar->addAction(actFitPage);
    m_toolbar->addSeparator();
    m_toolbar->addAction(actPortrait);
    m_toolbar->addAction(actLandscape);
    m_toolbar->addSeparator();
    m_toolbar->addAction(actClose);
    // The navigation buttons show only their icons, unlike the rest of the toolbar.
    // widgetForAction is checked for null before the cast.
    for (QAction* a : {actFirst, actPrevious, actNext, actLast})
        if (QWidget* button = m_toolbar->widgetForAction(a))
            qobject_cast<QToolButton*>(button)->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void ReportPreview::connectActions()
{
    connect(m_view, &PageView::currentPageChanged, this, &ReportPreview::refreshPageBox);
    // refreshPageBox blocks this box's signals while it sets the value, so updating the box never
    // calls goToPage again.
    connect(m_pageBox, &QSpinBox::valueChanged, this, &ReportPreview::goToPage);
    connect(actFirst, &QAction::triggered, this, [this] { goToPage(1); });
    connect(actPrevious, &QAction::triggered, this, [this] { goToPage(currentPage() - 1); });
    connect(actNext, &QAction::triggered, this, [this] { goToPage(currentPage() + 1); });
    connect(actLast, &QAction::triggered, this, [this] { goToPage(m_document.pageCount()); });
    // 1.25 and 0.8 are reciprocals, so zooming in once and out once returns to the same zoom.
    connect(actZoomIn, &QAction::triggered, m_view, [this] { m_view->zoomBy(1.25); });
    connect(actZoomOut, &QAction::triggered, m_view, [this] { m_view->zoomBy(0.8); });
    connect(actFitWidth, &QAction::triggered, m_view,
            [this] { m_view->setZoom(PageView::Zoom::FitWidth); });
    connect(actFitPage, &QAction::triggered, m_view,
            [this] { m_view->setZoom(PageView::Zoom::FitPage); });
    connect(actPortrait, &QAction::triggered, this,
            [this] { chooseOrientation(QPageLayout::Portrait); });
    connect(actLandscape, &QAction::triggered, this,
            [this] { chooseOrientation(QPageLayout::Landscape); });
    connect(actPrint, &QAction::triggered, this, &ReportPreview::printReport);
    connect(actSavePdf, &QAction::triggered, this, &ReportPreview::saveAsPdf);
    connect(actClose, &QAction::triggered, this, &QDialog::accept);
}

void ReportPreview::layOut(bool mayTurn)
{
    // Whatever orientation pagination settles on is pushed back to the printer, so later
    // pageLayout() calls for the view, printing and PDF all match the pages.
    m_document = m_layout.paginate(m_printer.pageLayout(), mayTurn);
    m_printer.setPageOrientation(m_document.orientation);
}

void ReportPreview::chooseOrientation(QPageLayout::Orientation orientation)
{
    // The page is read before the re-layout. goToPage clamps it afterwards, because the new layout
    // may have fewer pages.
    const int page = currentPage();
    m_printer.setPageOrientation(orientation);
    // If pagination throws, the assignment in layOut never happens, so m_document keeps the
    // previous pages.
    try {
        layOut(false);
    } catch (const DbError& e) {
        ModProcedures::show_error(e);
    } catch (const ReportError& e) {
        ModProcedures::show_error(e.number(), e.description());
    }
    // The checks come from the document, not from the argument. Clicking an already checked action
    // unchecks it, so this puts the check back on the orientation actually laid out.
    actPortrait->setChecked(m_document.orientation == QPageLayout::Portrait);
    actLandscape->setChecked(m_document.orientation == QPageLayout::Landscape);
    m_view->setDocument(&m_document, m_printer.pageLayout());
    goToPage(page);
}

int ReportPreview::currentPage() const
{
    return m_view->currentPage();
}

void ReportPreview::goToPage(int page)
{
    // The requested page is clamped to the range 1 to the page count, and the upper bound is at
    // least 1. For example, page 9 of 7 shows page 7, and a document with no pages still shows
    // page 1.
    page = qBound(1, page, qMax(1, m_document.pageCount()));
    m_view->showPage(page);
    refreshPageBox();
}

void ReportPreview::refreshPageBox()
{
    const int pages = qMax(1, m_document.pageCount());
    const int current = qBound(1, m_view->currentPage(), pages);
    // Blocks valueChanged so setValue does not call goToPage back.
    const QSignalBlocker quiet(m_pageBox);
    m_pageBox->setMaximum(pages);
    m_pageBox->setValue(current);
    m_pageCount->setText(tr(" of %1 ").arg(pages));
    // First and Previous are disabled on page 1, and Next and Last on the final page. With a
    // single page all four are disabled.
    actFirst->setEnabled(current > 1);
    actPrevious->setEnabled(current > 1);
    actNext->setEnabled(current < pages);
    actLast->setEnabled(current < pages);
}

void ReportPreview::printReport()
{
    QPrintDialog dialog(&m_printer, this);
    if (ui::show_modal(dialog) != QDialog::Accepted)
        return;
    try {
        // mayTurn is false here so the orientation kept is the one now on the printer, which the
        // dialog may have set.
        layOut(false); // the dialog may have changed the paper
        QPainter painter(&m_printer);
        // Document pages are 0-based. Opening the QPainter begins the first printed page, so
        // newPage is called only before each page after the first.
        for (int page = 0; page < m_document.pageCount(); ++page) {
            if (page > 0)
                m_printer.newPage();
            m_document.paint(painter, page);
        }
    } catch (const DbError& e) {
        ModProcedures::show_error(e);
    } catch (const ReportError& e) {
        ModProcedures::show_error(e.number(), e.description());
    }
    // The view is reset whether or not printing succeeded, since layOut may already have replaced
    // m_document.
    m_view->setDocument(&m_document, m_printer.pageLayout());
    refreshPageBox();
}

QString ReportPreview::suggestedFileName() const
{
    QString name = windowTitle();
    // Every character other than a letter, digit, space or hyphen becomes an underscore. For
    // example, "Fines: A/B" gives "Fines_ A_B.pdf".
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    return QString(name + QStringLiteral(".pdf"));
}

void ReportPreview::savePdf(const QString& path)
{
    m_document.writePdf(path, m_printer.pageLayout(), windowTitle());
}

void ReportPreview::saveAsPdf()
{
    const QString path = ui::askSaveFile(this, tr("Save as PDF"), tr("PDF files (*.pdf)"),
                                         QStringLiteral("pdf"), suggestedFileName());
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // Only ReportError is caught here, which is what savePdf is declared to throw when the file
    // cannot be written.
    try {
        savePdf(path);
    } catch (const ReportError& e) {
        ModProcedures::show_error(e.number(), e.description());
    }
}

} // namespace reports
