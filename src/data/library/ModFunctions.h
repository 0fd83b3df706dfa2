#pragma once

#include <QString>

// Record helpers that return a value (the ones that show messages are in src/ui).
namespace ModFunctions {

int count_dots(const QString& text);

} // namespace ModFunctions
