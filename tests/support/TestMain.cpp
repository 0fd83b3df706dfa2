#include "TestRegistry.h"

#include "data/PasswordHash.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace TestRegistry {
std::vector<Factory>& factories()
{
    static std::vector<Factory> list;
    return list;
}
} // namespace TestRegistry

int main(int argc, char* argv[])
{
    // Screens remember where they stood in the user's own settings: never the real ones.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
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
