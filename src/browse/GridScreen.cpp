/*
 * Builds a list screen from a GridScreenConfig. The constructor sets up the record set's reader
 * plan and field types, lays out the header, grid, buttons and navigator, wires them, and opens
 * the statement last through load(). The grid, the RecordNavigator and the search, filter and sort
 * dialogs all work on the one record set m_rs. While m_rs reads in the background, showLoading
 * keeps the bar stepping and disables Search, Filter, Sort and Last; rowsReset and loaded call it
 * again. The screen's own actions come later through setAction.
 */
#include "GridScreen.h"

#include "FRM_FILTER.h"
#include "FRM_SEARCH.h"
#include "FRM_SORT.h"
#include "GridRecords.h"
#include "OpenBrowseDialog.h"
#include "RecordNavigator.h"
#include "ui/ImageLists.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"
#include "ui/PictureButton.h"
#include "ui/ScreenHeader.h"
#include "ui/ScreenPlacement.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The number of steps the progress bar shows before it starts again from empty.
constexpr int LoadSteps = 8;

QIcon standardIcon(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

} // namespace

GridScreen::GridScreen(const GridScreenConfig& config, QWidget* parent)
    : QWidget(parent)
    , Header(new ScreenHeader(config.icon, 40, config.title, config.description, this))
    , Caption(DataGrid::captionBar(config.gridCaption, this))
    , DataGrid1(new DataGrid(this))
    , Frame1(new RecordNavigator(m_rs, this))
    , LoadProgress(new QProgressBar(this))
    , m_config(config)
    , m_loadStep(new QTimer(this))
{
    setObjectName(config.objectName);
    setWindowTitle(config.windowTitle);
    setWindowIcon(ImageLists::i32x32(config.icon));
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    LoadProgress->setObjectName(QStringLiteral("LoadProgress"));
    m_rs.setObjectName(config.recordSetName);
    // Only a config with a plan changes how the set reads its rows.
    if (config.readerPlan)
        m_rs.setReaderPlan(*config.readerPlan);
    // These are set before load() opens the statement, which the constructor calls last.
    for (const auto& [field, type] : config.fieldTypes)
        m_rs.setFieldType(field, type);

    DataGrid1->setAccessibleName(config.gridCaption); // read out by the bar above it
    DataGrid1->setColumns(config.columns);
    setFocusProxy(DataGrid1); // work starts in the list: the arrows move it at once

    // No total is known before the last row: the bar only shows that reading goes on, the
    // counter how far it has come. It moves a step four times a second: the style's busy bar
    // repainted sixty times a second, beside a reading that wants the processor.
    LoadProgress->setRange(0, LoadSteps);
    LoadProgress->setTextVisible(false);
    m_loadStep->setInterval(250);
    // Each step computes (value + 1) % 9, so the bar fills in eight steps of 250 ms, two seconds
    // in all, and wraps from 8 to 0 on the ninth.
    connect(m_loadStep, &QTimer::timeout, LoadProgress,
            [this] { LoadProgress->setValue((LoadProgress->value() + 1) % (LoadSteps + 1)); });
    LoadProgress->setMaximumWidth(120);
    LoadProgress->setToolTip(tr("Reading the list..."));
    LoadProgress->hide();
    // This must run before the connects below, which need Command3 to Command8 to exist.
    layOut(makeActionButtons());

    connect(Command3, &QToolButton::clicked, this, &GridScreen::openSearch);
    connect(Command4, &QToolButton::clicked, this, &GridScreen::openFilter);
    connect(Command5, &QToolButton::clicked, this, &GridScreen::openSort);
    connect(Command7, &QToolButton::clicked, this, &GridScreen::reloadRecord);
    connect(Command8, &QToolButton::clicked, this, &GridScreen::closeScreen);
    connect(DataGrid1, &DataGrid::rowChanged, Frame1, &RecordNavigator::fill_rec_track_info);
    // The counter grows as the grid is told of more rows, not at every block read.
    connect(DataGrid1->model(), &QAbstractItemModel::rowsInserted, Frame1,
            &RecordNavigator::fill_rec_track_info);
    connect(&m_rs, &RecordSet::rowsReset, this, &GridScreen::showLoading);
    connect(&m_rs, &RecordSet::loaded, this, &GridScreen::showLoading);
    // This is switched on before load() opens the set, and failures are reported only while this
    // screen lives.
    GridRecords::readInBackground(m_rs, this);
    // Both Enter keys are scoped to the screen and its children, so Enter pressed in the grid
    // still reaches pressDefault.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        new QShortcut(QKeySequence(key), this, this, &GridScreen::pressDefault,
                      Qt::WidgetWithChildrenShortcut);

    load();
}

QHBoxLayout* GridScreen::makeActionButtons()
{
    // An empty caption means the screen has no such action and the pointer stays null; the loops
    // below skip null buttons.
    if (!m_config.command1.isEmpty())
        Command1 = pictureButton(QStringLiteral("Command1"), m_config.command1,
                                 ImageLists::i32x32(ImageLists::Large::Add), this);
    if (!m_config.command2.isEmpty())
        Command2 = pictureButton(QStringLiteral("Command2"), m_config.command2,
                                 ImageLists::i32x32(m_config.command2Picture), this);
    Command3 = pictureButton(QStringLiteral("Command3"), tr("Search"),
                             standardIcon(QStyle::SP_FileDialogContentsView), this);
    Command4 = pictureButton(QStringLiteral("Command4"), tr("Filter"),
                             standardIcon(QStyle::SP_FileDialogListView), this);
    Command5 = pictureButton(QStringLiteral("Command5"), tr("Sort"),
                             standardIcon(QStyle::SP_ArrowDown), this);
    Command6 = pictureButton(QStringLiteral("Command6"), m_config.command6,
                             standardIcon(QStyle::SP_TrashIcon), this); // Delete, Remove, Cancel
    Command7 = pictureButton(QStringLiteral("Command7"), tr("Reload"),
                             standardIcon(QStyle::SP_BrowserReload), this);
    Command8 = pictureButton(QStringLiteral("Command8"), tr("Close"),
                             standardIcon(QStyle::SP_DialogCloseButton), this);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    // Each button sits in a holder with its caption label under it, so the row takes the holder,
    // not the button itself.
    for (QToolButton* b :
         {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8})
        if (b)
            buttons->addWidget(b->parentWidget());
    for (QToolButton* b : {Command1, Command2, Command6})
        if (b)
            b->setEnabled(false); // until the screen's own action is attached
    return buttons;
}

// Below a double line: icon and texts, the picture buttons, the navigation bar.
void GridScreen::layOut(QHBoxLayout* buttons)
{
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Header, 1);
    bottom->addLayout(buttons);
    auto* lines = new QFrame(this);
    lines->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    lines->setLineWidth(1);
    lines->setMidLineWidth(1);
    // A spacing of zero keeps the caption bar against the grid; the gaps around the double line
    // are added by hand.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);
    layout->addWidget(Caption);
    layout->addWidget(DataGrid1, 1);
    layout->addSpacing(6);
    layout->addWidget(lines);
    layout->addSpacing(6);
    layout->addLayout(bottom);
    auto* navRow = new QHBoxLayout;
    navRow->addStretch();
    navRow->addWidget(LoadProgress);
    navRow->addWidget(Frame1);
    layout->addSpacing(4);
    layout->addLayout(navRow);
}

QToolButton* GridScreen::pictureButton(const QString& name, const QString& caption,
                                       const QIcon& icon, QWidget* parent)
{
    // The picture is the button; its word is a small label under it.
    auto* holder = new QWidget(parent);
    auto* button = new PictureButton(holder);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    button->setFixedSize(48, 44);
    button->setToolTip(caption);
    button->setAccessibleName(caption);
    auto* label = new QLabel(caption, holder);
    label->setObjectName(name + QStringLiteral("Caption"));
    label->setAlignment(Qt::AlignCenter);
    QFont small = label->font();
    // The caption is set at nine tenths of the label's normal size, for example 9 points from 10.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    label->setFont(small);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addWidget(label);
    // The button is returned rather than its holder; makeActionButtons reaches the holder through
    // parentWidget().
    return button;
}

void GridScreen::setAction(QToolButton* button, std::function<void()> action)
{
    button->setEnabled(true);
    // Each call adds one more connection, so a button given two actions runs both on a click.
    connect(button, &QToolButton::clicked, this, std::move(action));
}

void GridScreen::offerCommand(QAction* command)
{
    DataGrid1->addAction(command);
    // The grid's context menu then lists every action offered, in the order they were added.
    DataGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void GridScreen::load()
{
    // Opens the set and binds it to the grid, then refreshes the counter and the loading state;
    // reloadRecord comes back here when the set never opened.
    GridRecords::open(m_rs, m_config.statement, m_config.parameters, DataGrid1);
    Frame1->fill_rec_track_info();
    showLoading();
}

// What needs every row (search, filter, sort, the last row) waits until all are read.
void GridScreen::showLoading()
{
    // A timer that is already running is left alone, so a repeated rowsReset does not restart the
    // bar at zero.
    const bool loading = m_rs.isLoading();
    LoadProgress->setVisible(loading);
    if (loading && !m_loadStep->isActive()) {
        LoadProgress->setValue(0);
        m_loadStep->start();
    } else if (!loading) {
        m_loadStep->stop();
    }
    // Frame1->Command14 is Last, which needs every row as well.
    for (QToolButton* button : {Command3, Command4, Command5, Frame1->Command14})
        button->setEnabled(!loading);
    if (loading)
        DataGrid1->viewport()->setCursor(Qt::BusyCursor);
    else
        DataGrid1->viewport()->unsetCursor();
    Frame1->fill_rec_track_info();
}

void GridScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ScreenPlacement::place(this, ModProcedures::center_on_screen);
}

void GridScreen::reloadRecord()
{
    if (!m_rs.isOpen()) { // its first read failed (a server that went away): read it anew
        load();
        return;
    }
    // An open set is read again with its filter cleared.
    GridRecords::reload(m_rs);
}

void GridScreen::reloadAt(int position)
{
    try {
        // A DbError is shown and the screen stays as it was.
        m_rs.requeryAt(position);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

void GridScreen::openSearch()
{
    openBrowseDialog<FRM_SEARCH>(m_rs, DataGrid1, this);
}
void GridScreen::openFilter()
{
    openBrowseDialog<FRM_FILTER>(m_rs, DataGrid1, this);
}
void GridScreen::openSort()
{
    openBrowseDialog<FRM_SORT>(m_rs, DataGrid1, this);
}

void GridScreen::closeScreen()
{
    screenWindow(this)->close();
}

// Enter anywhere on the screen presses its default button; on a button it presses that one.
void GridScreen::pressDefault()
{
    if (auto* focused = qobject_cast<QToolButton*>(focusWidget())) {
        focused->click();
        return;
    }
    // A defaultButton of 1 or 2 picks Command1 or Command2, and any other value picks Search. A
    // screen without that button, or whose action is not yet set, ignores Enter.
    QToolButton* target = m_config.defaultButton == 1   ? Command1
                          : m_config.defaultButton == 2 ? Command2
                                                        : Command3;
    if (target && target->isEnabled())
        target->click();
}

QList<int> GridScreen::exportedFields() const
{
    QList<int> fields;
    // Indexes follow m_config.columns, the list the grid was given. Example: BookNo shown and
    // DateArrived hidden gives BookNo's field index alone; a column the user hid in the grid is
    // also left out.
    for (qsizetype c = 0; c < m_config.columns.size(); ++c)
        if (m_config.columns[c].visible && !DataGrid1->isColumnHidden(int(c)))
            fields << m_rs.fieldIndex(m_config.columns[c].field);
    return fields;
}
