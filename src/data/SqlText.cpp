#include "SqlText.h"

#include "DbError.h"

namespace SqlText {

QString identifier(const QString& name)
{
    // Brackets, not double quotes: SQLite reads an unknown "name" as a text literal, which
    // would turn a mistyped column into a silent mismatch.
    if (name.contains(QLatin1Char(']')))
        throw DbError::invalidCriterion(name);
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString quoted(const QString& value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace SqlText
