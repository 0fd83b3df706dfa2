#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The log-in: three failures are tolerated, the fourth ends the program.
class FRM_LOGIN : public QDialog {
    Q_OBJECT
public:
    explicit FRM_LOGIN(QWidget* parent = nullptr);

    void record_login();

    QLabel* Image1;
    QLabel* Label3;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QPushButton* Command1; // Cancel
    QPushButton* Command2; // OK
    QLabel* Label4;
    QLabel* Label7;
    QLabel* Label5;

    QString attempts_left;

public slots:
    void reject() override; // the close box and Esc end the program like Cancel

protected:
    void showEvent(QShowEvent* event) override;

private:
    void layOut();
    void Command1_Click();
    void Command2_Click();
    void failedAttempt(const QString& reason, QLineEdit* retry);
    void check_attempts();

    bool m_loggedIn = false;
};
