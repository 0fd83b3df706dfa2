#pragma once

#include "data/library/Circulation.h"

#include "ui/EditorFrame.h"

#include <QDate>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class RecordScreen;

// Takes a book back: the return date, the days of delay, the fine and a note; the loan and
// the count of copies out change together.
class frm_barrowed_ret : public EditorFrame {
    Q_OBJECT
public:
    explicit frm_barrowed_ret(QWidget* parent = nullptr);

    void Form_Load(); // reads the loan by IDENTIFIER

    qint64 IDENTIFIER = 0;
    RecordScreen* sFORM = nullptr;
    // Shown when another desk returned or removed the loan while the editor was open.
    QString staleWarning = QStringLiteral("Cannot return because the selected record has been "
                                          "changed since it was last read.Please check it!");

    QLineEdit* Text1;      // BookNo
    QLineEdit* Text2;      // BookTitle
    QLineEdit* Text3;      // Student ID
    QLineEdit* Text4;      // Student Name
    QLineEdit* Text8;      // Date Borrowed
    QLineEdit* Text5;      // Date Due
    QDateEdit* DTPicker1;  // Date Return
    QLineEdit* Text6;      // Delayed Days
    QLineEdit* Text7;      // Fines
    QToolButton* Command4; // calculator
    QPlainTextEdit* Text9; // Notes
    QPushButton* Command1; // Update
    QPushButton* Command3; // Cancel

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
