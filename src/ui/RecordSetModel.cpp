/*
 * Shows a RecordSet as a table for a grid view. Columns come from GridColumns whose field names
 * are resolved to the record set's field indexes. Rows are the count the view has been told, held
 * in m_rows. While the set is read, appended rows are announced at most every 250 ms through a
 * single-shot timer. They are announced at once when loading ends or the current row moves past
 * them, and a reset starts the count afresh.
 */
#include "RecordSetModel.h"

#include "data/recordset/RecordSet.h"

namespace {

// Each showing costs the view its geometry, its scroll bar and a repaint of the rows in view;
// blocks come every few milliseconds while a long list is read.
constexpr int ShowEveryMs = 250;

} // namespace

RecordSetModel::RecordSetModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &RecordSetModel::showAppendedRows);
}

void RecordSetModel::setColumns(const QList<GridColumn>& columns)
{
    beginResetModel();
    m_columns = columns;
    resolveFields();
    endResetModel();
}

void RecordSetModel::setRecordSet(RecordSet* rs)
{
    beginResetModel();
    if (m_rs)
        disconnect(m_rs, nullptr, this, nullptr);
    m_rs = rs;
    if (m_rs) {
        connect(m_rs, &RecordSet::rowsReset, this, &RecordSetModel::reset);
        connect(m_rs, &RecordSet::rowsAppended, this, &RecordSetModel::rowsJoined);
        connect(m_rs, &RecordSet::loaded, this, &RecordSetModel::showAppendedRows);
        // Before the grid follows the current row (connected after this), so it finds it.
        connect(m_rs, &RecordSet::currentChanged, this, [this] {
            if (m_rs->absolutePosition() > m_rows)
                showAppendedRows();
        });
    }
    resolveFields();
    m_showTimer.stop();
    // m_rows is what the view has been told. recordCount may grow beyond it until showAppendedRows
    // announces the rest.
    m_rows = m_rs ? m_rs->recordCount() : 0;
    endResetModel();
}

void RecordSetModel::reset()
{
    beginResetModel();
    resolveFields();
    m_showTimer.stop();
    m_rows = m_rs ? m_rs->recordCount() : 0;
    endResetModel();
}

void RecordSetModel::rowsJoined()
{
    // The pending timer will announce every row that arrives meanwhile.
    if (m_showTimer.isActive())
        return;
    // Example: rows last shown 100 ms ago make the timer wait the remaining 150 ms. No earlier
    // showing, or 250 ms gone, shows the rows at once.
    if (!m_sinceShown.isValid() || m_sinceShown.hasExpired(ShowEveryMs))
        showAppendedRows();
    else
        m_showTimer.start(int(ShowEveryMs - m_sinceShown.elapsed()));
}

void RecordSetModel::showAppendedRows()
{
    m_showTimer.stop();
    const int count = m_rs ? m_rs->recordCount() : 0;
    // When the count has not grown past m_rows, nothing is announced.
    if (count <= m_rows)
        return;
    beginInsertRows({}, m_rows, count - 1);
    m_rows = count;
    endInsertRows();
    m_sinceShown.start();
}

void RecordSetModel::resolveFields()
{
    m_fields.clear();
    for (const GridColumn& column : m_columns)
        m_fields.append(m_rs ? m_rs->findField(column.field) : -1);
}

int RecordSetModel::rowCount(const QModelIndex& parent) const
{
    return (parent.isValid() || !m_rs) ? 0 : m_rows;
}

int RecordSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RecordSetModel::data(const QModelIndex& index, int role) const
{
    if (!m_rs || !index.isValid() || index.row() >= m_rows)
        return {};
    // The -1 default also covers a column index beyond m_fields.
    const int field = m_fields.value(index.column(), -1);
    if (field < 0)
        return {};
    if (role == Qt::DisplayRole)
        return m_rs->displayText(index.row(), field);
    if (role == Qt::TextAlignmentRole) {
        switch (m_rs->fieldType(field)) {
        case RecordSet::ColumnType::Integer:
        case RecordSet::ColumnType::Real:
        case RecordSet::ColumnType::Money:
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    return {};
}

QVariant RecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_columns.size() ? QVariant(m_columns[section].heading) : QVariant();
    return {};
}
