#pragma once

#include <QString>

// Criterion text built by the program: values inside criteria the record set parses itself.
namespace SqlText {

// 'value' with any single quote doubled, for a record-set criterion.
QString quoted(const QString& value);

} // namespace SqlText
