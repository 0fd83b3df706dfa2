#pragma once

#include "data/library/Circulation.h"

#include <QWidget>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

// The fast path of the lending desk: one line takes scanned or typed codes. A student ID
// opens that borrower's turn; each book number then lends the book, or returns it when the
// borrower holds it. With no turn open a book number returns its loan. Esc ends what is open,
// and nothing needs the mouse.
class FRM_CIRCULATION_DESK : public QWidget {
    Q_OBJECT
public:
    explicit FRM_CIRCULATION_DESK(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    QLineEdit* txtCode;      // the scanner's line
    QGroupBox* grpBorrower;  // the borrower whose turn it is
    QLabel* lblBorrower;     // name and ID
    QLabel* lblClass;        // course and level
    QLabel* lblStatus;       // loans out, overdue, the last fines
    QListWidget* lstLoans;   // the borrower's loans out
    QLabel* lblReservations; // the borrower's reservations and their places
    QGroupBox* grpReturn;    // a return waiting for its fine
    QLabel* lblReturn;
    QLineEdit* txtFine;
    QGroupBox* grpHolders; // several copies out: which borrower returns one
    QListWidget* lstHolders;
    QListWidget* lstLog; // one line per book lent, returned or refused

    // The borrower whose turn is open; empty when none.
    const std::optional<Circulation::Borrower>& borrower() const { return m_borrower; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Step { Scan, Fine, Holder };

    void takeCode();
    void startTurn(Circulation::Borrower borrower);
    void endTurn();
    void rereadBorrower();
    void showBorrower();
    void lend(const QString& bookNo, const QString& title);
    void offerReservation(const QString& bookNo, const QString& title);
    void returnBook(const QString& bookNo, const QString& title);
    void askFine(const Circulation::LoanOut& loan);
    void confirmReturn();
    void leaveOut();
    void chooseHolder();
    void backToScan();
    void log(const QString& line, bool refused = false);

    Step m_step = Step::Scan;
    std::optional<Circulation::Borrower> m_borrower;
    // As read at the card, or at the scan of a return with no turn open: what the desk shows
    // by them. Each lend reads them again inside its own write.
    Circulation::Rules m_rules;
    Circulation::LoanOut m_returning;
    QList<Circulation::LoanOut> m_holders;
    int m_logWidth = 0; // the log's widest line
};
