#pragma once

#include "RecordEditor.h"
#include "data/recordset/RecordSet.h"

class QCheckBox;

// Adds a librarian account or changes one. Passwords are kept only as hashes: a stored one is
// never shown, and in modify mode an empty password box keeps it.
class frm_librarian_ae : public RecordEditor {
    Q_OBJECT
public:
    explicit frm_librarian_ae(RecordSet& RS_LIBRARIAN, QWidget* parent = nullptr);

    bool UPDATE_USER = false; // the account being modified is the logged-in librarian's own

    QLineEdit* Text1;  // Librarian ID
    QLineEdit* Text2;  // Name
    QLineEdit* txtCon; // Contact No
    QLineEdit* Text3;  // Address
    QLineEdit* Text4;  // City/Town
    QLineEdit* Text5;  // State/Province
    QLineEdit* Text6;  // Zip Code
    QLineEdit* Text7;  // User Name
    QLineEdit* Text8;  // Password
    QCheckBox* Check1; // Admin

signals:
    // The own account was saved: the user name the status bar shows from now on.
    void ownUserNameChanged(const QString& userName);

protected:
    void loadRecord() override;
    bool saveRecord(QString& savedKey) override;
    void resetFields() override;

private:
    bool zipIsValid();
};
