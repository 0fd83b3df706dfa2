#include "data/library/Rows.h"

#include "data/engine/Connection.h"

namespace Rows {

bool exists(Connection& connection, const QString& fromWhere, const QVariantList& params)
{
    return connection
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + fromWhere + QLatin1Char(')'),
                params)
        .toBool();
}

bool keyTakenByAnother(Connection& connection, const QString& table, const QString& keyColumn,
                       const QString& key, const QString& ownKey)
{
    // Both comparisons go through the column's collation: a key that differs from the row's
    // own only in case is still its own.
    return exists(connection, QStringLiteral("%1 WHERE %2 = ? AND %2 <> ?").arg(table, keyColumn),
                  {key, ownKey});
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
