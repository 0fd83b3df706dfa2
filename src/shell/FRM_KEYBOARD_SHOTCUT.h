#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The fixed list of keys, as text only.
class FRM_KEYBOARD_SHOTCUT : public QDialog {
    Q_OBJECT
public:
    explicit FRM_KEYBOARD_SHOTCUT(QWidget* parent = nullptr);

    // The list, line by line with carriage return and line feed, as the window holds it.
    static QString keyList();

    QLabel* Image1;
    QPlainTextEdit* Text1;
    QPushButton* Command1; // OK

protected:
    void showEvent(QShowEvent* event) override;
};
