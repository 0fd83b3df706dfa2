#pragma once

#include <QDialog>

class MAIN_CONTAINER;
class QLabel;
class QLineEdit;
class QPushButton;

// The institution's name and address: the one row of tblLibrarySetup. Saving puts the new
// name in the main window's title at once.
class FRM_LIBRARY_SETUP : public QDialog {
    Q_OBJECT
public:
    // The main window, when given, is the parent and gets the new title.
    explicit FRM_LIBRARY_SETUP(MAIN_CONTAINER* mainWindow = nullptr);

    QLabel* Label4;
    QLineEdit* Text1; // Institution Name
    QLabel* Label1;
    QLineEdit* Text2;      // Address
    QPushButton* Command1; // Save Changes
    QPushButton* Command2; // Cancel

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Command1_Click();

    MAIN_CONTAINER* m_main;
};
