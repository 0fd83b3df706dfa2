#pragma once

#include <QString>

// The settings file a desk keeps beside its library (ostrel-shelvane.ini in `folder`): the
// file's key, or with serverUrl the server and its password. Throws std::runtime_error when
// the file cannot be written.
void writeSettings(const QString& folder, const QString& password, const QString& serverUrl = {});
