#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// Several Qt Test classes in one executable: each registers itself, main runs them all.
namespace TestRegistry {

using Factory = std::function<std::unique_ptr<QObject>()>;
std::vector<Factory>& factories();

template <typename T> struct Registration {
    Registration()
    {
        factories().push_back([] { return std::make_unique<T>(); });
    }
};

} // namespace TestRegistry

#define SHELVANE_TEST(Class) static const TestRegistry::Registration<Class> registered##Class;
