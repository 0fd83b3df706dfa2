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

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followRecordSet();
    void followView(const QModelIndex& current);
    void applyColumnLayout();
    void measureRowsInView();
    void shareRoom();
    int firstVisibleColumn() const;
    int rowsOnScreen() const;
    int roomForColumns() const;

    RecordSetModel* m_model;
    QList<int> m_widths; // pixels; kept when a requery, filter or sort resets the view
    QList<int> m_wanted; // heading or widest cell in view so far; 0 when hidden
    QList<int> m_floors; // the heading's width
    int m_room = 0;      // the width the columns were last shared out over
    bool m_fitted = false;
    bool m_userSized = false; // the librarian has set a width by hand: leave them all alone
    bool m_applying = false;
    bool m_syncing = false;
};
