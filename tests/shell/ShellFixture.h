#pragma once

#include "MessageScript.h"
#include "TestDatabase.h"

#include "data/library/Globals.h"
#include "ui/Modal.h"

#include <QFile>

// A database with two accounts (an administrator and a librarian), a settings file beside
// it, and the program-wide values as at start.
struct ShellFixture {
    TestDatabase db;

    ShellFixture()
    {
        current_user = {};
        institution = {};
        terminate_app = false;
        db.addLibrarian(QStringLiteral("ADM-1"), QStringLiteral("pexil"), QStringLiteral("pexil"),
                        true);
        db.addLibrarian(QStringLiteral("LIB-1"), QStringLiteral("maria"), QStringLiteral("Secret9"),
                        false);
        QFile ini(db.folder() + QStringLiteral("/ostrel-shelvane.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write("[database]\npassword=" + TestDatabase::password().toUtf8() + "\n");
    }
    ~ShellFixture()
    {
        ui::setModalDriver({});
        current_user = {};
        terminate_app = false;
    }

    int logRows()
    {
        return db_connection.scalar(QStringLiteral("SELECT count(*) FROM tblUsersLog")).toInt();
    }
};
