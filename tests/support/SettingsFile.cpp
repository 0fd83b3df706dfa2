/*
 * Writes a desk's settings as INI: a [database] section with the password, and a url line only
 * when a server URL is given.
 */
#include "SettingsFile.h"

#include <QFile>

#include <stdexcept>

void writeSettings(const QString& folder, const QString& password, const QString& serverUrl)
{
    QFile file(folder + QStringLiteral("/ostrel-shelvane.ini"));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write a settings file");
    file.write("[database]\npassword=" + password.toUtf8() + '\n');
    if (!serverUrl.isEmpty())
        file.write("url=" + serverUrl.toUtf8() + '\n');
}
