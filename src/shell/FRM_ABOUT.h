#pragma once

#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;

// The product's name and purpose, and a way to the system's own information tool.
class FRM_ABOUT : public QDialog {
    Q_OBJECT
public:
    explicit FRM_ABOUT(QWidget* parent = nullptr);

    // The system-information tools looked for on the PATH, best first.
    static const QStringList systemInfoTools;

    // Starts the first system-information tool found, or says there is none.
    void StartSysInfo();

    QLabel* Image1;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* Label2;
    QFrame* descriptionBox;
    QLabel* lblDescription;
    QLabel* lblLicence;
    QFrame* Line1;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
