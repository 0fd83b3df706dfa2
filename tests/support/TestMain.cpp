#include "TestRegistry.h"

#include "data/library/PasswordHash.h"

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
    int failures = 0;
    for (const auto& make : TestRegistry::factories()) {
        const std::unique_ptr<QObject> test = make();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
