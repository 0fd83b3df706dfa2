#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;

// Hides nothing but holds the program until the logged-in librarian's password is typed.
class FRM_LOCK : public QDialog {
    Q_OBJECT
public:
    explicit FRM_LOCK(QWidget* parent = nullptr);

    QFrame* Frame1;
    QLabel* Label3;
    QLineEdit* Text1;

public slots:
    void reject() override; // Esc does not unlock

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Text1_Enter();
    bool m_unlocked = false;
};
