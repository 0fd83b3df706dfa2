#pragma once

#include <QDialog>

class QLineEdit;

// Asked at start when the user's own library does not exist yet: the institution and the first
// administrator, who then adds the other librarians. Create keeps the dialog up, with the box
// to mend in focus, until every entry is usable.
class NewLibraryDialog : public QDialog {
    Q_OBJECT
public:
    NewLibraryDialog(const QString& databasePath, QWidget* parent = nullptr);

    // Makes the library at databasePath from what was typed: its key (a new random one
    // unless its settings give one), the setup row and the administrator. False, with the
    // reason told, when it could not be made.
    bool create();

    void accept() override;

    QLineEdit* txtInstitution;
    QLineEdit* txtAddress;
    QLineEdit* txtUser;
    QLineEdit* txtPassword;
    QLineEdit* txtAgain;

private:
    QString m_databasePath;
};
