/*
 * Checks ISBN-10 and ISBN-13 check digits and turns a cell's text into the value to store plus an
 * optional warning. read first tries the text as it stands, then looks for a spreadsheet's
 * exponent form, then drops spaces and hyphens, uppercases x, puts back missing leading zeros and
 * checks again. A path that ends without a sound number keeps the text as given and says why.
 */
#include "data/transfer/Isbn.h"

#include <QCoreApplication>

#include <algorithm>

namespace Isbn {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int digit(QChar c)
{
    return c.unicode() - '0';
}

// Weights run from 10 down to 1 and the sum must divide by 11: 0306406152 gives
// 0+27+0+42+24+0+24+3+10+2 = 132 = 12 × 11. Only the tenth character may be X, worth 10.
bool isIsbn10(const QString& digits)
{
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const QChar c = digits[i];
        const int value = (i == 9 && (c == QLatin1Char('X') || c == QLatin1Char('x')))
                              ? 10
                              : (isDigit(c) ? digit(c) : -1);
        if (value < 0)
            return false;
        sum += value * (10 - i);
    }
    return sum % 11 == 0;
}

// Weights alternate 1 and 3 from the first digit and the sum must divide by 10; 9780306406157 sums
// to 100.
bool isIsbn13(const QString& digits)
{
    int sum = 0;
    for (int i = 0; i < 13; ++i) {
        if (!isDigit(digits[i]))
            return false;
        sum += digit(digits[i]) * (i % 2 == 0 ? 1 : 3);
    }
    return sum % 10 == 0;
}

// 9.78043902348e+12: a spreadsheet's floating form, whose last digits are gone.
bool isFloatingForm(const QString& text)
{
    // The later of a lowercase or uppercase e splits mantissa from exponent; an e at position 0,
    // or none at all, gives -1 or 0 and is rejected.
    const qsizetype e = std::max(text.indexOf(QLatin1Char('e')), text.indexOf(QLatin1Char('E')));
    if (e <= 0)
        return false;
    bool ok = false;
    const double mantissa = QStringView(text).left(e).toDouble(&ok);
    QStringView exponent = QStringView(text).mid(e + 1);
    if (exponent.startsWith(QLatin1Char('+')))
        exponent = exponent.mid(1);
    return ok && mantissa > 0 && !exponent.isEmpty() &&
           std::all_of(exponent.begin(), exponent.end(), [](QChar c) { return isDigit(c); });
}

} // namespace

bool isValid(const QString& digits)
{
    if (digits.size() == 10)
        return isIsbn10(digits);
    if (digits.size() == 13)
        return isIsbn13(digits);
    return false;
}

Reading read(const QString& text)
{
    if (isValid(text))
        return {text.back() == QLatin1Char('x') ? text.toUpper() : text, {}}; // most cells

    if (isFloatingForm(text))
        return {text, QCoreApplication::translate(
                          "Isbn", "ISBN %1 was written as a floating number and has lost "
                                  "digits; it was stored as given.")
                          .arg(text)};
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('-'))
            continue;
        digits += c == QLatin1Char('x') ? QLatin1Char('X') : c;
    }
    const qsizetype last = digits.size() - 1;
    const bool digitsOnly = !digits.isEmpty() && std::all_of(digits.cbegin(), digits.cend() - 1,
                                                             [](QChar c) { return isDigit(c); });
    if (!digitsOnly || !(isDigit(digits[last]) || digits[last] == QLatin1Char('X')))
        return {text, QCoreApplication::translate(
                          "Isbn", "ISBN %1 holds more than digits; it was stored as given.")
                          .arg(text)};
    // A spreadsheet drops at most the two zeros an ISBN-10 can begin with.
    if (digits.size() >= 8 && digits.size() < 10)
        digits = QString(10 - digits.size(), QLatin1Char('0')) + digits;
    // After padding, nine digits such as 306406152 become 0306406152 and pass; seven characters or
    // fewer are not padded and fail here on length.
    if (isValid(digits))
        return {digits, {}};
    return {text, QCoreApplication::translate(
                      "Isbn", "ISBN %1 has a wrong check digit or length; it was stored as "
                              "given.")
                      .arg(text)};
}

} // namespace Isbn
