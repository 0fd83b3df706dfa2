/*
 * Small helpers for reading values. One is an existence test, and the others turn a null QVariant
 * into an empty optional or an invalid QDate.
 */
#include "Rows.h"

#include "Connection.h"

namespace Rows {

bool exists(Connection& connection, const QString& fromWhere, const QVariantList& params)
{
    // fromWhere is spliced into the SQL text, so values belong in params as ? marks.
    return connection
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + fromWhere + QLatin1Char(')'),
                params)
        .toBool();
}

std::optional<int> optionalInt(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

std::optional<double> optionalDouble(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

QDate date(const QVariant& value)
{
    return value.typeId() == QMetaType::QDate ? value.toDate() : QDate();
}

} // namespace Rows
