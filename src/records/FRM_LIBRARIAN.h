#pragma once

#include "browse/GridScreen.h"

// The librarian accounts.
class FRM_LIBRARIAN : public GridScreen {
    Q_OBJECT
public:
    explicit FRM_LIBRARIAN(QWidget* parent = nullptr);

    RecordSet& RS_LIBRARIAN;

signals:
    // The logged-in librarian saved his own account under this user name.
    void ownUserNameChanged(const QString& userName);

private:
    void addNew();
    void modify();
    void deleteLibrarian();
};
