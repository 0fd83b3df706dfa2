#pragma once

#include "MessageScript.h"
#include "SettingsFile.h"
#include "TestDatabase.h"

#include "data/library/Globals.h"
#include "shell/FRM_LOGIN.h"
#include "ui/Modal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A database with two accounts (an administrator and a librarian), a settings file beside
// it, and the program-wide values as at start.
struct ShellFixture {
    TestDatabase db;

    ShellFixture()
    {
        current_user = {};
        institution = {};
        terminate_app = false;
        db.addDeskAccounts();
        writeSettings(db.folder(), TestDatabase::password());
    }
    ~ShellFixture()
    {
        ui::setModalDriver({});
        current_user = {};
        terminate_app = false;
    }

    int logRows() { return countRows(db_connection, QStringLiteral("tblUsersLog")); }

    // Every row of every table, table by table: "nothing changed" is this staying the same.
    QStringList everyRow()
    {
        QStringList rows;
        for (const QString& table :
             rowsOf(db_connection, QStringLiteral("SELECT name FROM sqlite_master "
                                                  "WHERE type = 'table' ORDER BY name")))
            rows << table
                 << rowsOf(db_connection,
                           QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        return rows;
    }
};

// Types the name and password into the log-in dialog and presses OK; false for a dialog that
// is not the log-in.
inline bool logIn(QDialog& dialog, const QString& name, const QString& password)
{
    auto* login = qobject_cast<FRM_LOGIN*>(&dialog);
    if (!login)
        return false;
    login->Text1->setText(name);
    login->Text2->setText(password);
    QTest::mouseClick(login->Command2, Qt::LeftButton);
    return true;
}

// Every dialog shown from now on is to be the log-in, and is answered with this name and
// password.
inline void answerLogIn(const QString& name, const QString& password)
{
    ui::setModalDriver(
        [name, password](QDialog& dialog) { QVERIFY(logIn(dialog, name, password)); });
}
