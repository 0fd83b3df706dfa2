#include "data/engine/DbError.h"

#include <QCoreApplication>

DbError DbError::unknownColumn(const QString& name)
{
    return {Kind::UnknownColumn, UnknownColumnNumber,
            QCoreApplication::translate(
                "DbError", "Item cannot be found in the collection corresponding to the "
                           "requested name or ordinal: %1")
                .arg(name)};
}

DbError DbError::invalidCriterion(const QString& text)
{
    return {Kind::InvalidCriterion, InvalidArgumentNumber,
            QCoreApplication::translate(
                "DbError", "Arguments are of the wrong type, are out of acceptable range, or "
                           "are in conflict with one another: %1")
                .arg(text)};
}

DbError DbError::typeMismatch(const QString& text)
{
    return {Kind::TypeMismatch, TypeMismatchNumber,
            QCoreApplication::translate("DbError", "Data type mismatch in criteria expression: %1")
                .arg(text)};
}

DbError DbError::rowGone()
{
    return {Kind::Database, RowGoneNumber,
            QCoreApplication::translate(
                "DbError", "Either BOF or EOF is True, or the current record has been deleted. "
                           "Requested operation requires a current record.")};
}

DbError DbError::rowChanged()
{
    return {Kind::Database, RowChangedNumber,
            QCoreApplication::translate(
                "DbError", "Row cannot be located for updating. Some values may have been "
                           "changed since it was last read.")};
}
