#pragma once

#include "LoanEditor.h"
#include "data/library/Circulation.h"

#include <QDate>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class RecordScreen;

// Takes a book back: the return date, the days of delay, the fine and a note; the loan and
// the count of copies out change together.
class frm_barrowed_ret : public LoanEditor {
    Q_OBJECT
public:
    explicit frm_barrowed_ret(QWidget* parent = nullptr);

    void Form_Load(); // reads the loan by IDENTIFIER

    qint64 IDENTIFIER = 0;
    RecordScreen* sFORM = nullptr;
    // Shown when another desk returned or removed the loan while the editor was open.
    QString staleWarning = tr("Cannot return because the selected record has been "
                              "changed since it was last read.Please check it!");

    QLineEdit* Text8;      // Date Borrowed
    QLineEdit* Text5;      // Date Due
    QDateEdit* DTPicker1;  // Date Return
    QLineEdit* Text6;      // Delayed Days
    QLineEdit* Text7;      // Fines
    QToolButton* Command4; // calculator
    QPlainTextEdit* Text9; // Notes

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showDelayedDays();
    void Command1_Click();
    void Command4_Click();
    bool finesHaveOneDot();
    bool fineIsNotBelowOne();

    QDate m_due;
    Circulation::Rules m_rules; // for the fine it suggests
};
