#include "DataGrid.h"

#include "Twips.h"
#include "data/RecordSet.h"

#include <QHeaderView>
#include <QLabel>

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
    const QList<GridColumn>& columns = m_model->columns();
    for (int c = 0; c < columns.size(); ++c) {
        setColumnHidden(c, !columns[c].visible);
        if (columns[c].visible && columns[c].widthTwips > 0)
            setColumnWidth(c, twipsToPixels(columns[c].widthTwips));
    }
}

void DataGrid::followRecordSet()
{
    if (m_syncing)
        return;
    m_syncing = true;
    RecordSet* rs = m_model->recordSet();
    const int row = rs ? rs->absolutePosition() - 1 : -1;
    if (row >= 0) {
        int column = 0;
        while (column < m_model->columnCount() && isColumnHidden(column))
            ++column;
        const QModelIndex index = m_model->index(row, column);
        selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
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
