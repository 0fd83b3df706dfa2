#pragma once

#include "data/recordset/RecordSet.h"
#include "ui/DataGrid.h"
#include "ui/ExportableList.h"
#include "ui/ImageLists.h"
#include "ui/RecordScreen.h"

#include <QWidget>

#include <functional>

class QAction;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QTimer;
class QToolButton;
class RecordNavigator;
class ScreenHeader;

// How one list screen differs from the others: its texts, its list, its columns and which
// action buttons it carries.
struct GridScreenConfig {
    QString objectName; // FRM_BOOKS
    QString windowTitle;
    QString title;                                     // Label9
    QString description;                               // Label11
    ImageLists::Large icon = ImageLists::Large::Books; // header and window picture
    QString recordSetName;
    QString gridCaption;
    QString statement;
    QVariantList parameters;
    std::optional<RowReader::Plan> readerPlan; // the same rows, quicker for a long list
    // Computed columns whose type no table declares (an amount of money).
    std::vector<std::pair<QString, RecordSet::ColumnType>> fieldTypes;
    QList<GridColumn> columns;
    QString command1; // action captions; empty: the button is absent
    QString command2;
    QString command6;
    // Command1 shows adding and Command6 taking away; Command2 changes a record, or for a list
    // of loans takes the book back.
    ImageLists::Large command2Picture = ImageLists::Large::Modify;
    int defaultButton = 1; // 1, 2 or 3
};

// The frame shared by the six list screens: a grid bound to the screen's record set, the
// record counter with its navigation buttons, Search, Filter, Sort, Reload and Close.
class GridScreen : public QWidget, public RecordScreen, public ExportableList {
    Q_OBJECT
public:
    explicit GridScreen(const GridScreenConfig& config, QWidget* parent = nullptr);

    void reloadRecord() override;
    // After a row left the list: reads it again and moves to the row now at `position`.
    void reloadAt(int position);

    RecordSet& recordSet() { return m_rs; }
    const GridScreenConfig& config() const { return m_config; }

    RecordSet& exportedRows() override { return m_rs; }
    QList<int> exportedFields() const override;
    QString exportName() const override { return m_config.windowTitle; }

    // The action of Command1, Command2 or Command6; without one the button stays disabled.
    void setAction(QToolButton* button, std::function<void()> action);
    // A command of the main window that works on this list, offered on the list's context menu.
    void offerCommand(QAction* command);

    // The design's size: wide enough for most of the columns. The screen can be made smaller
    // (its window then scrolls) or larger.
    QSize sizeHint() const override { return {980, 540}; }

    ScreenHeader* Header; // picture, title (Label9) and description (Label11)
    QLabel* Caption;
    DataGrid* DataGrid1;
    QToolButton* Command1 = nullptr; // the screen's first action (command1), if it has one
    QToolButton* Command2 = nullptr; // its second (command2), if it has one
    QToolButton* Command3;           // Search
    QToolButton* Command4;           // Filter
    QToolButton* Command5;           // Sort
    QToolButton* Command6;           // its last action (command6)
    QToolButton* Command7;           // Reload
    QToolButton* Command8;           // Close
    RecordNavigator* Frame1;
    QProgressBar* LoadProgress; // while the rest of a long list is read

protected:
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* makeActionButtons(); // Command1 to Command8, those the screen has
    void layOut(QHBoxLayout* buttons);
    void load();
    void showLoading();
    void openSearch();
    void openFilter();
    void openSort();
    void closeScreen();
    void pressDefault();
    QToolButton* pictureButton(const QString& name, const QString& caption, const QIcon& icon,
                               QWidget* row);

    GridScreenConfig m_config;
    RecordSet m_rs;
    QTimer* m_loadStep; // moves the bar while reading goes on
};
