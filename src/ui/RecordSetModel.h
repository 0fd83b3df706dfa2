#pragma once

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>

#include "data/recordset/RecordSet.h"

// One column of a grid: the field it shows, its heading, its width in twips, and whether
// it is shown at all.
struct GridColumn {
    QString field;
    QString heading;
    int widthTwips = 0;
    bool visible = true;
};

// Shows a record set's rows (after its filter and sort) in the given columns. Rows that join
// while the set is read in the background are shown a few times a second rather than block by
// block; the last of them as soon as the reading ends, or when the current row is among them.
class RecordSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordSetModel(QObject* parent = nullptr);

    void setColumns(const QList<GridColumn>& columns);
    const QList<GridColumn>& columns() const { return m_columns; }
    void setRecordSet(RecordSet* rs);
    RecordSet* recordSet() const { return m_rs; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Shows every row the set holds now.
    void showAppendedRows();

private:
    void resolveFields();
    void reset();
    void rowsJoined();

    QPointer<RecordSet> m_rs;
    QList<GridColumn> m_columns;
    QList<int> m_fields; // field index of each column, -1 when the set has no such field
    int m_rows = 0;      // the set's rows the view has been told of
    QTimer m_showTimer;
    QElapsedTimer m_sinceShown;
};
