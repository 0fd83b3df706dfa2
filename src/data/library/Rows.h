#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

class Connection;

// Small conversions between the engine's values and the records of the named operations.
namespace Rows {

// Whether `fromWhere` ("table WHERE condition") has a row.
bool exists(Connection& connection, const QString& fromWhere, const QVariantList& params);
// Whether a row other than the one keyed `ownKey` has `key` in `keyColumn` (the program's own
// names): a changed key must not take another row's.
bool keyTakenByAnother(Connection& connection, const QString& table, const QString& keyColumn,
                       const QString& key, const QString& ownKey);

template <typename T> QVariant orNull(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

std::optional<int> optionalInt(const QVariant& value);
std::optional<double> optionalDouble(const QVariant& value);
QDate date(const QVariant& value); // invalid when the column holds none

} // namespace Rows
