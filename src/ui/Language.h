#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language the program speaks: the system's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) unless
// the user chose one under Help ▸ Language. Qt's own texts (Yes, No, the file dialogs) follow.
namespace Language {

// The languages the program ships, as codes ("en", "es", "de").
QStringList available();
// Each language's name in that language ("Español"), for the menu that offers it.
QString nativeName(const QString& code);

// The user's choice, empty for the system's language.
QString chosen();
// Kept in the user's settings; takes effect at the next start.
void choose(const QString& code);

// Loads the program's and Qt's translations into the application: for the code given, else
// the user's choice (whose date forms then replace the system's), else the system's language.
// Replaces the translations loaded before. Returns the code of the language in use.
QString install(QCoreApplication& application, const QString& code = {});

} // namespace Language
