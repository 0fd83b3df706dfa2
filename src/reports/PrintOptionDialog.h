#pragma once

#include <QDialog>

class QDateEdit;
class QGridLayout;
class QLabel;
class QPushButton;

// The frame the report option dialogs share: "Print Option", the options above a rule, and
// Preview (which leaves the dialog open for the next preview) and Cancel below it.
class PrintOptionDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* Command1;
    QPushButton* Command2;

protected:
    explicit PrintOptionDialog(QWidget* parent);

    QGridLayout* options() const { return m_options; }
    void showEvent(QShowEvent* event) override;

    virtual void opening() = 0; // the state every opening starts from
    virtual void Command1_Click() = 0;

private:
    QGridLayout* m_options;
};

// A range of days, both ends included.
class DateRangeDialog : public PrintOptionDialog {
    Q_OBJECT
public:
    QLabel* Label8;
    QDateEdit* DTPicker1;
    QLabel* Label1;
    QDateEdit* DTPicker2;

protected:
    explicit DateRangeDialog(QWidget* parent);
    void opening() override;
};
