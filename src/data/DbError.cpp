/*
 * Builds the three DbError kinds raised for a column name not found, a criterion that cannot be
 * used and a value of the wrong type, each with its fixed number and a message ending in the
 * offending text.
 */
#include "DbError.h"

DbError DbError::unknownColumn(const QString& name)
{
    return {Kind::UnknownColumn, UnknownColumnNumber,
            QStringLiteral("Item cannot be found in the collection corresponding to the "
                           "requested name or ordinal: %1")
                .arg(name)};
}

DbError DbError::invalidCriterion(const QString& text)
{
    return {Kind::InvalidCriterion, InvalidArgumentNumber,
            QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or "
                           "are in conflict with one another: %1")
                .arg(text)};
}

DbError DbError::typeMismatch(const QString& text)
{
    return {Kind::TypeMismatch, TypeMismatchNumber,
            QStringLiteral("Data type mismatch in criteria expression: %1").arg(text)};
}
