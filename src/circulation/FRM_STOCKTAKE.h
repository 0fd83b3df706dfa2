#pragma once

#include "data/library/Stocktake.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

// The yearly count of the shelves at one desk. With none open an administrator starts one
// (a name, and all books or chosen categories); with one open the scan line takes book
// numbers typed or scanned, Enter counting each copy, and anything unusual is said in red
// with a beep, for a librarian who looks at the shelf. The result groups the findings.
class FRM_STOCKTAKE : public QWidget {
    Q_OBJECT
public:
    explicit FRM_STOCKTAKE(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The desk this running program scans at: each run its own, so Undo takes back only
    // what was scanned here.
    static QString deskId();

    // No stocktake open.
    QLabel* lblNoneOpen;
    QGroupBox* grpStart; // administrators only
    QLineEdit* txtName;
    QRadioButton* optAllBooks;
    QRadioButton* optCategories;
    QListWidget* lstCategories; // checkable
    QPushButton* cmdStart;
    // A stocktake open.
    QGroupBox* grpScan;
    QLineEdit* txtCode;    // the scanner's line
    QLabel* lblTitle;      // the book last scanned
    QLabel* lblSeen;       // "3 of 3 seen"
    QListWidget* lstScans; // newest on top; the unusual ones in red
    QPushButton* cmdUndo;
    QPushButton* cmdClose;   // administrators only
    QPushButton* cmdDiscard; // administrators only
    // The findings of the open stocktake, else of the last one closed.
    QPushButton* cmdResult;
    QGroupBox* grpResult;
    QLabel* lblCounts;
    QTableWidget* tblResult;
    QPushButton* cmdExport;
    QPushButton* cmdPrint;

signals:
    // The findings shown, to print; the main window ties it to the report.
    void printRequested(const Stocktake::Info& stocktake, const std::vector<Stocktake::Row>& rows);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showState(); // the part for no stocktake or for the open one
    void start();
    void takeCode();
    void undoLast();
    void showResult();
    void exportResult();
    void closeStocktake();
    void discardStocktake();
    void change(const std::function<Stocktake::Outcome()>& operation);
    void log(const QString& line, bool unusual);
    void backToScan();
    void watchForStart();

    QTimer* m_watch; // while none is open: one started at another desk shows here too

    std::optional<Stocktake::Info> m_open;
    std::optional<Stocktake::Info> m_shownResult;
    std::vector<Stocktake::Row> m_result;
};
