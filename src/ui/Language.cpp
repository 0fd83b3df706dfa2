#include "Language.h"

#include "UserSettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace Language {

namespace {

const QString settingKey = QStringLiteral("language/chosen");
const QString resources = QStringLiteral(":/i18n");

// A translator that lives as long as the application that holds it.
bool load(QCoreApplication& application, const QString& file)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(file, resources)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

struct Spoken {
    const char* code;
    const char* name; // in the language itself, as the menu offers it
};
constexpr Spoken spoken[] = {{"en", "English"}, {"es", "Español"}, {"de", "Deutsch"}};

} // namespace

QStringList available()
{
    QStringList codes;
    for (const Spoken& language : spoken)
        codes << QString::fromLatin1(language.code);
    return codes;
}

QString nativeName(const QString& code)
{
    for (const Spoken& language : spoken)
        if (code == QLatin1String(language.code))
            return QString::fromUtf8(language.name);
    return code;
}

QString chosen()
{
    const QString code = UserSettings().value(settingKey).toString();
    return available().contains(code) ? code : QString();
}

void choose(const QString& code)
{
    UserSettings settings;
    if (code.isEmpty())
        settings.remove(settingKey);
    else
        settings.setValue(settingKey, code);
}

QString install(QCoreApplication& application, const QString& code)
{
    QString language = code;
    if (language.isEmpty()) {
        language = chosen();
        // A language chosen over the system's brings its own date forms.
        if (!language.isEmpty() && language != QLocale::system().name().section(u'_', 0, 0))
            QLocale::setDefault(QLocale(language));
    }
    if (language.isEmpty()) {
        // The first of the user's languages that the program speaks.
        for (const QString& name : QLocale::system().uiLanguages()) {
            const QString candidate = QLocale(name).name().section(u'_', 0, 0);
            if (available().contains(candidate)) {
                language = candidate;
                break;
            }
        }
    }
    if (language.isEmpty())
        language = QStringLiteral("en");
    for (QTranslator* earlier : application.findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
        delete earlier;
    // English holds only the plural forms; a translator installed later is asked first.
    load(application, QStringLiteral("ostrel-shelvane_en"));
    if (language != QLatin1String("en")) {
        load(application, QStringLiteral("qtbase_") + language);
        load(application, QStringLiteral("ostrel-shelvane_") + language);
    }
    return language;
}

} // namespace Language
