#pragma once

#include "RecordListScreen.h"

// The librarian accounts.
class FRM_LIBRARIAN : public RecordListScreen {
    Q_OBJECT
public:
    explicit FRM_LIBRARIAN(QWidget* parent = nullptr);

    RecordSet& RS_LIBRARIAN;

signals:
    // The logged-in librarian saved his own account under this user name.
    void ownUserNameChanged(const QString& userName);
};
