#include "DataGrid.h"

#include "FocusFrame.h"
#include "Twips.h"
#include "data/recordset/RecordSet.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace {

// Narrows the widest columns first, never below their floor, until all of them fit the room;
// where even the floors do not fit, the grid scrolls.
QList<int> fittedWidths(const QList<int>& wanted, const QList<int>& floors, int room)
{
    if (wanted.isEmpty())
        return wanted;
    const auto total = [&](int cap) {
        int sum = 0;
        for (int c = 0; c < wanted.size(); ++c)
            sum += std::max(floors[c], std::min(wanted[c], cap));
        return sum;
    };
    int high = *std::max_element(wanted.begin(), wanted.end());
    if (total(high) <= room)
        return wanted;
    int low = 0;
    while (low < high) { // the widest cap that still fits
        const int cap = (low + high + 1) / 2;
        if (total(cap) <= room)
            low = cap;
        else
            high = cap - 1;
    }
    QList<int> result;
    for (int c = 0; c < wanted.size(); ++c)
        result.append(std::max(floors[c], std::min(wanted[c], low)));
    return result;
}

} // namespace

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent)
    , m_model(new RecordSetModel(this))
{
    setModel(m_model);
    QFont gridFont(QStringLiteral("Arial"));
    gridFont.setPointSizeF(9.75);
    setFont(gridFont);
    horizontalHeader()->setFont(gridFont);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    // Tab and Shift+Tab leave the grid for the screen's next control; the keys that move
    // the current row stay with it.
    setTabKeyNavigation(false);
    setWordWrap(false);
    // A fixed row height keeps a very long list instant to show and scroll.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { followView(current); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnLayout();
        followRecordSet();
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_applying)
            m_userSized = true;
    });
}

void DataGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // An empty list has no row to show the focus on: the frame shows it instead.
    if (hasFocus() && m_model->rowCount() == 0)
        ui::drawFocusFrame(*viewport(), *this, viewport()->rect().adjusted(1, 1, -1, -1));
}

QLabel* DataGrid::captionBar(const QString& caption, QWidget* parent)
{
    auto* bar = new QLabel(caption, parent);
    bar->setAutoFillBackground(true);
    QPalette colours = bar->palette();
    colours.setColor(QPalette::Window, QColor(0, 0, 128));
    colours.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(colours);
    bar->setContentsMargins(6, 3, 6, 3);
    return bar;
}

void DataGrid::setColumns(const QList<GridColumn>& columns)
{
    m_model->setColumns(columns);
    // The design's widths until the grid is first shown and can see its rows.
    m_widths.clear();
    for (const GridColumn& column : columns)
        m_widths.append(twipsToPixels(column.widthTwips));
    m_wanted.clear();
    m_floors.clear();
    m_fitted = false;
    applyColumnLayout();
}

void DataGrid::setRecordSet(RecordSet* rs)
{
    if (RecordSet* old = m_model->recordSet())
        disconnect(old, nullptr, this, nullptr);
    m_model->setRecordSet(rs);
    if (rs)
        connect(rs, &RecordSet::currentChanged, this, &DataGrid::followRecordSet);
    followRecordSet();
}

void DataGrid::applyColumnLayout()
{
    m_applying = true;
    const QList<GridColumn>& columns = m_model->columns();
    for (int c = 0; c < columns.size(); ++c) {
        setColumnHidden(c, !columns[c].visible);
        if (columns[c].visible && m_widths.value(c) > 0)
            setColumnWidth(c, m_widths[c]);
    }
    m_applying = false;
}

// A grid lists records, not cells: Home and End go to the first and last row, as Ctrl+Home
// and Ctrl+End do, and keep the column (the key that Ctrl+Insert copies).
QModelIndex DataGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if ((action != MoveHome && action != MoveEnd) || m_model->rowCount() == 0)
        return QTableView::moveCursor(action, modifiers);
    const int column = currentIndex().isValid() ? currentIndex().column() : firstVisibleColumn();
    return m_model->index(action == MoveHome ? 0 : m_model->rowCount() - 1, column);
}

int DataGrid::firstVisibleColumn() const
{
    int column = 0;
    while (column < m_model->columnCount() && isColumnHidden(column))
        ++column;
    return column;
}

void DataGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    if (m_fitted)
        return;
    m_fitted = true;
    measureRowsInView();
    shareRoom();
}

// A grid made wider (maximised, a larger tile, a place remembered from the last run) measures
// the rows now in view too and gives narrowed columns their room back; a narrower one keeps
// its columns and scrolls.
void DataGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (m_fitted && !m_userSized && roomForColumns() > m_room) {
        measureRowsInView();
        shareRoom();
    }
}

int DataGrid::rowsOnScreen() const
{
    const int rowHeight = verticalHeader()->defaultSectionSize();
    return (maximumViewportSize().height() + rowHeight - 1) / rowHeight;
}

int DataGrid::roomForColumns() const
{
    const int scrollBar =
        m_model->rowCount() > rowsOnScreen() ? verticalScrollBar()->sizeHint().width() : 0;
    return maximumViewportSize().width() - scrollBar;
}

// Each column as wide as its heading and the widest of its cells measured so far, in the
// rows on screen only, never over every row: a list of a hundred thousand books opens as
// fast as one of ten.
void DataGrid::measureRowsInView()
{
    const int first = std::max(0, rowAt(0));
    const int last = std::min(m_model->rowCount(), first + rowsOnScreen());
    const int gridLine = showGrid() ? 1 : 0;
    m_wanted.resize(m_model->columnCount());
    m_floors.resize(m_model->columnCount());
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        m_floors[c] = horizontalHeader()->sectionSizeHint(c);
        int width = std::max(m_wanted[c], m_floors[c]);
        for (int row = first; row < last; ++row)
            width = std::max(width, sizeHintForIndex(m_model->index(row, c)).width() + gridLine);
        m_wanted[c] = width;
    }
}

void DataGrid::shareRoom()
{
    m_room = roomForColumns();
    m_widths = fittedWidths(m_wanted, m_floors, m_room);
    applyColumnLayout();
}

void DataGrid::followRecordSet()
{
    if (m_syncing)
        return;
    m_syncing = true;
    RecordSet* rs = m_model->recordSet();
    const int row = rs ? rs->absolutePosition() - 1 : -1;
    if (row >= 0) {
        const QModelIndex index = m_model->index(row, firstVisibleColumn());
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
    m_syncing = false;
    emit rowChanged();
}

void DataGrid::followView(const QModelIndex& current)
{
    if (m_syncing)
        return;
    RecordSet* rs = m_model->recordSet();
    if (!rs || !current.isValid() || current.row() + 1 == rs->absolutePosition())
        return;
    m_syncing = true;
    rs->setAbsolutePosition(current.row() + 1);
    m_syncing = false;
    emit rowChanged();
}
