#pragma once

#include "RecordSetModel.h"

#include <QTableView>

class QLabel;

// A grid bound to a record set both ways: the set's current row is the grid's current row.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    // The dark bar with the list's caption that stands above a grid.
    static QLabel* captionBar(const QString& caption, QWidget* parent);

    void setColumns(const QList<GridColumn>& columns);
    const QList<GridColumn>& columns() const { return m_model->columns(); }
    void setRecordSet(RecordSet* rs);
    RecordSet* recordSet() const { return m_model->recordSet(); }
    RecordSetModel* recordSetModel() const { return m_model; }

signals:
    void rowChanged(); // the current row moved, from either side

private:
    void followRecordSet();
    void followView(const QModelIndex& current);
    void applyColumnLayout();

    RecordSetModel* m_model;
    bool m_syncing = false;
};
