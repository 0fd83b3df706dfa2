#pragma once

#include <QString>

// ISBNs as catalogues and spreadsheets write them: with spaces and hyphens, and an ISBN-10
// that a spreadsheet took for a number and shortened by its leading zeros.
namespace Isbn {

struct Reading {
    QString value;   // what is stored
    QString warning; // empty, or why the value is kept as it was given
};

// Digits (and a final X) only, leading zeros given back where that makes the check digit
// right; anything that cannot be read as a sound ISBN is kept as given, with a warning.
Reading read(const QString& text);

// Ten or thirteen digits (an ISBN-10 may end in X) whose check digit is right.
bool isValid(const QString& digits);

} // namespace Isbn
