#include "RecordSetModel.h"

#include "data/recordset/RecordSet.h"

RecordSetModel::RecordSetModel(QObject* parent)
    : QAbstractTableModel(parent)
{}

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
        connect(m_rs, &RecordSet::rowsAboutToBeAppended, this,
                [this](int first, int last) { beginInsertRows({}, first, last); });
        connect(m_rs, &RecordSet::rowsAppended, this, &RecordSetModel::endInsertRows);
    }
    resolveFields();
    endResetModel();
}

void RecordSetModel::reset()
{
    beginResetModel();
    resolveFields();
    endResetModel();
}

void RecordSetModel::resolveFields()
{
    m_fields.clear();
    for (const GridColumn& column : m_columns)
        m_fields.append(m_rs ? m_rs->findField(column.field) : -1);
}

int RecordSetModel::rowCount(const QModelIndex& parent) const
{
    return (parent.isValid() || !m_rs) ? 0 : m_rs->recordCount();
}

int RecordSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RecordSetModel::data(const QModelIndex& index, int role) const
{
    if (!m_rs || !index.isValid() || index.row() >= m_rs->recordCount())
        return {};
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
