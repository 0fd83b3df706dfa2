/*
 * Converts values between the ISO text the database keeps and the forms that screens and printouts
 * show, and reads the dates users type. storageText writes dates and date-times as ISO text, and
 * dateFromStorage and dateTimeFromStorage read them back. shortDateFormat caches the system's
 * short-date pattern, widened to a four-digit year. shortDate, shortDateTime and parseUserDate all
 * use that pattern, so shown dates and typed dates agree.
 */
#include "data/engine/DisplayFormat.h"

#include <QCoreApplication>
#include <QLocale>

namespace DisplayFormat {

namespace {
const QString isoDate = QStringLiteral("yyyy-MM-dd");
const QString isoDateTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");
} // namespace

QString storageText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(isoDate);
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(isoDateTime);
    return value.toString();
}

QDate dateFromStorage(const QString& text)
{
    // Only the first ten characters are read, so "2026-03-02 08:00:00" gives its day, 2026-03-02.
    return QDate::fromString(text.left(10), isoDate);
}

QDateTime dateTimeFromStorage(const QString& text)
{
    // Ten characters or fewer is a bare date, which becomes midnight of that day.
    if (text.size() <= 10)
        return QDateTime(dateFromStorage(text), QTime(0, 0));
    QDateTime result = QDateTime::fromString(text.left(19), isoDateTime);
    if (!result.isValid())
        result = QDateTime::fromString(text.left(16), QStringLiteral("yyyy-MM-dd HH:mm"));
    return result;
}

QString shortDateFormat()
{
    // Kept per locale: every date cell shown or printed asks for it.
    static QLocale formatLocale;
    static QString format;
    const QLocale locale;
    // A default-constructed QLocale is the current default, so the cache is rebuilt on the first
    // call and whenever that default changes.
    if (format.isEmpty() || locale != formatLocale) {
        formatLocale = locale;
        format = locale.dateFormat(QLocale::ShortFormat);
        // A two-digit year would make 1925 and 2025 look alike.
        if (!format.contains(QLatin1String("yyyy")))
            format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return format;
}

QString shortDate(const QDate& date)
{
    return date.isValid() ? date.toString(shortDateFormat()) : QString();
}

QString shortDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return {};
    // The date follows the system's pattern, while the time is always 24-hour with seconds.
    return shortDate(dateTime.date()) + QLatin1Char(' ') +
           dateTime.time().toString(QStringLiteral("HH:mm:ss"));
}

QString money(double value)
{
    return QString::number(value, 'f', 2);
}

QString groupedMoney(double value)
{
    // The locale is fixed to English so the grouping is always commas with a decimal point,
    // whatever the system locale is.
    return QLocale(QLocale::English).toString(value, 'f', 2);
}

QString groupedInteger(qlonglong value)
{
    return QLocale(QLocale::English).toString(value);
}

QString yesNo(bool value)
{
    return value ? QCoreApplication::translate("DisplayFormat", "Yes")
                 : QCoreApplication::translate("DisplayFormat", "No");
}

double leadingNumber(const QString& text)
{
    int end = 0;
    bool point = false;
    // Trace of "1.2.3": 1 is read, then the first point, then 2. The second point stops the loop
    // at end 3, which gives "1.2".
    while (end < text.size() &&
           (text[end].isDigit() || (text[end] == QLatin1Char('.') && !point))) {
        point = point || text[end] == QLatin1Char('.');
        ++end;
    }
    return text.left(end).toDouble(); // "" and "." give 0
}

QDate parseUserDate(const QString& input)
{
    // The form the screens show first, then ISO, then month/day/year as the hints write it.
    const QString text = input.trimmed();
    const QString formats[] = {shortDateFormat(), isoDate, QStringLiteral("M/d/yyyy"),
                               QStringLiteral("M/d/yy")};
    // The first form that fits wins, so the system's pattern settles whether ambiguous digits such
    // as 03/02 are read day first or month first.
    for (const QString& format : formats) {
        QDate date = QDate::fromString(text, format);
        if (!date.isValid())
            continue;
        if (format == QLatin1String("M/d/yy") && date.year() < 1930)
            date = date.addYears(100); // 85 means 1985, 29 means 2029
        return date;
    }
    return {};
}

} // namespace DisplayFormat
