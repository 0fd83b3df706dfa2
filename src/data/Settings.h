#pragma once

#include <QString>

// Where the database lives and the password that opens it. The password is a setting
// (ostrel-shelvane.ini beside the database, key database/password), which the environment
// variable OSTREL_DB_PASSWORD overrides; it is never written in the code.
namespace Settings {

QString programFolder();
QString databasePath(); // MasterFile.mdb in the program's folder
QString settingsPath(const QString& databasePath);
QString databasePassword(const QString& databasePath);

} // namespace Settings
