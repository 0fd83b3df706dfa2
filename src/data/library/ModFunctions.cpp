/*
 * Counts the full stops in a text, for the value-returning record helpers.
 */
#include "data/library/ModFunctions.h"

namespace ModFunctions {

int count_dots(const QString& text)
{
    return int(text.count(QLatin1Char('.')));
}

} // namespace ModFunctions
