/*
 * Wraps a value in single quotes, doubling any quote inside it.
 */
#include "data/recordset/SqlText.h"

namespace SqlText {

QString quoted(const QString& value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace SqlText
