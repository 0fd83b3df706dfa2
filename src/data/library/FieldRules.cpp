/*
 * Checks a typed book year, price or quantity against fixed ranges, each check depending only on
 * its argument.
 */
#include "data/library/FieldRules.h"

#include <limits>

namespace FieldRules {

bool isYear(const QString& text)
{
    if (text.size() != 4)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return text != QLatin1String("0000");
}

bool isPrice(double price)
{
    constexpr double largestPrice = 1e13;
    return price >= 1 && price < largestPrice;
}

bool isQuantity(double quantity)
{
    // A fractional value such as 2.5 passes, because only the range is tested.
    return quantity >= 1 && quantity <= std::numeric_limits<qint32>::max();
}

} // namespace FieldRules
