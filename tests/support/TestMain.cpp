#include "TestRegistry.h"

#include "data/library/PasswordHash.h"
#include "ui/Language.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <exception>
#include <unistd.h>

namespace TestRegistry {
std::vector<Factory>& factories()
{
    static std::vector<Factory> list;
    return list;
}
} // namespace TestRegistry

namespace {

// An exception that escapes a test would end in abort(), whose handler in the test library
// can spin until the run's timeout: report it and end at once.
[[noreturn]] void endOnEscapedException()
{
    const char* what = "unknown exception";
    try {
        if (const std::exception_ptr escaped = std::current_exception())
            std::rethrow_exception(escaped);
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    std::fprintf(stderr, "FAIL: an exception escaped the test: %s\n", what);
    std::fflush(stderr);
    _exit(2);
}

// The test functions named on the command line that this class has; all of them when the
// command line names none.
bool picks(const QObject& test, const QStringList& named, QStringList& own)
{
    own.clear();
    for (const QString& function : named) {
        const QByteArray name = function.section(QLatin1Char(':'), 0, 0).toLatin1() + "()";
        if (test.metaObject()->indexOfMethod(name.constData()) >= 0)
            own << function;
    }
    return named.isEmpty() || !own.isEmpty();
}

} // namespace

int main(int argc, char* argv[])
{
    std::set_terminate(endOnEscapedException);
    // Screens remember where they stood in the user's own settings, and a library may live in
    // the user's folders: never the real ones.
    const QTemporaryDir config;
    const QTemporaryDir data;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    // Fixtures add librarians by the dozen; the program's own cost is checked where the
    // real program makes a hash.
    PasswordHash::useMinimumCostForTests();
    QApplication app(argc, argv);
    // English unless a run asks for another language (the German layout runs).
    const QByteArray language = qgetenv("SHELVANE_TEST_LANGUAGE");
    Language::install(app,
                      language.isEmpty() ? QStringLiteral("en") : QString::fromLatin1(language));
    // Plain names pick test functions across the classes; options go to every class.
    static const QStringList takeValue{QStringLiteral("-o"), QStringLiteral("-maxwarnings"),
                                       QStringLiteral("-eventdelay"), QStringLiteral("-keydelay"),
                                       QStringLiteral("-mousedelay")};
    QStringList named;
    QStringList options{QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (!argument.startsWith(QLatin1Char('-'))) {
            named << argument;
            continue;
        }
        options << argument;
        if (takeValue.contains(argument) && i + 1 < argc)
            options << QString::fromLocal8Bit(argv[++i]);
    }
    int failures = 0;
    for (const auto& make : TestRegistry::factories()) {
        const std::unique_ptr<QObject> test = make();
        QStringList own;
        if (!picks(*test, named, own))
            continue;
        failures += QTest::qExec(test.get(), options + own);
    }
    return failures == 0 ? 0 : 1;
}
