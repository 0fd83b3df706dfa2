#pragma once

#include <QString>

// What a book's year, price and quantity must be, wherever they are typed or read.
namespace FieldRules {

// Four digits, and not 0000.
bool isYear(const QString& text);
// From 1 to below the point where a double no longer holds every cent.
bool isPrice(double price);
// At least one copy, at most what the column holds.
bool isQuantity(double quantity);

} // namespace FieldRules
