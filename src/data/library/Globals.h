#pragma once

#include "data/engine/Connection.h"
#include "data/library/LibrarySetup.h"

#include <QDateTime>
#include <QString>

// The logged-in librarian.
struct LibrarianLogin {
    QString UserName; // as typed at log-in
    QString LibrarianID;
    QDateTime LoginTime;
    QDateTime LogoutTime;
    QString Password; // the account's stored Argon2id hash, never the clear password
    bool Admin = false;
    qint64 LogRow = 0; // tblUsersLog.Sort of the row this log-in wrote, completed at log-out
};

// Program-wide values shared by every screen.
extern Connection db_connection;
extern LibrarianLogin current_user;
extern Institution institution;
extern bool terminate_app; // end without a log-out record
