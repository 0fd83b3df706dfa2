#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// How values are stored (ISO text) and how they are shown (system short date with a
// four-digit year, money with two decimals, yes/no readable).
namespace DisplayFormat {

QString storageText(const QVariant& value); // QDate -> yyyy-MM-dd, QDateTime -> yyyy-MM-dd HH:mm:ss
QDate dateFromStorage(const QString& text);
QDateTime dateTimeFromStorage(const QString& text);

QString shortDateFormat(); // the system's short-date pattern, four-digit year
QString shortDate(const QDate& date);
QString shortDateTime(const QDateTime& dateTime);
QString money(double value);
// Totals on paper: thousands grouped, "12,345.50" and "12,345".
QString groupedMoney(double value);
QString groupedInteger(qlonglong value);
QString yesNo(bool value);

// The number a text starts with: digits with at most one decimal point; 0 when there is none
// ("12abc" is 12, "1.2.3" is 1.2, "" is 0).
double leadingNumber(const QString& text);

// A date typed by a user or written by a screen: month first (10/23/1985, 10/23/85),
// ISO (1985-10-23) or the system's short-date form. Invalid date when none fits.
QDate parseUserDate(const QString& text);

} // namespace DisplayFormat
