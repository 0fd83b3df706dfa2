#include "data/transfer/Isbn.h"

#include <QRegularExpression>

namespace Isbn {

namespace {

int digit(QChar c)
{
    return c.unicode() - '0';
}

bool isIsbn10(const QString& digits)
{
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const QChar c = digits[i];
        const int value = (i == 9 && (c == QLatin1Char('X') || c == QLatin1Char('x')))
                              ? 10
                              : (c.isDigit() ? digit(c) : -1);
        if (value < 0)
            return false;
        sum += value * (10 - i);
    }
    return sum % 11 == 0;
}

bool isIsbn13(const QString& digits)
{
    int sum = 0;
    for (int i = 0; i < 13; ++i) {
        if (!digits[i].isDigit())
            return false;
        sum += digit(digits[i]) * (i % 2 == 0 ? 1 : 3);
    }
    return sum % 10 == 0;
}

// 9.78043902348e+12: a spreadsheet's floating form, whose last digits are gone.
bool isFloatingForm(const QString& text)
{
    static const QRegularExpression floating(QStringLiteral("^[0-9]+([.,][0-9]+)?[eE][+]?[0-9]+$"));
    return floating.match(text).hasMatch();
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
    if (isFloatingForm(text))
        return {text, QStringLiteral("ISBN %1 was written as a floating number and has lost "
                                     "digits; it was stored as given.")
                          .arg(text)};
    QString digits;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('-'))
            continue;
        digits += c == QLatin1Char('x') ? QLatin1Char('X') : c;
    }
    static const QRegularExpression shape(QStringLiteral("^[0-9]+X?$"));
    if (!shape.match(digits).hasMatch())
        return {
            text,
            QStringLiteral("ISBN %1 holds more than digits; it was stored as given.").arg(text)};
    // A spreadsheet drops at most the two zeros an ISBN-10 can begin with.
    if (digits.size() >= 8 && digits.size() < 10)
        digits = QString(10 - digits.size(), QLatin1Char('0')) + digits;
    if (isValid(digits))
        return {digits, {}};
    return {text, QStringLiteral("ISBN %1 has a wrong check digit or length; it was stored as "
                                 "given.")
                      .arg(text)};
}

} // namespace Isbn
