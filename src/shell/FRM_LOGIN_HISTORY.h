#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The administrator's keeping of the log-in record: clear all of it, or print one month.
class FRM_LOGIN_HISTORY : public QDialog {
    Q_OBJECT
public:
    explicit FRM_LOGIN_HISTORY(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* Frame2;
    QLabel* Label1;
    QComboBox* Combo1;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* Command2;
    QPushButton* Command1;

    // "march", "MARCH" and "March" are 3; a name that is no month is 0.
    static int month_value(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Option_Click();
    void Command2_Click();
    void clearHistory();
    void printMonth();
};
