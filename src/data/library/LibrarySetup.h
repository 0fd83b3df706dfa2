#pragma once

#include <QString>

#include <optional>

class Connection;

// The institution the library belongs to: one row, written once when the library is made.
// A null text is a column with no value.
struct Institution {
    QString InstitutionName;
    QString InstitutionAddress;
};

namespace LibrarySetup {

std::optional<Institution> load(Connection& connection);
// Throws DbError when the row is gone, so a save that wrote nothing is never reported done.
void save(Connection& connection, const Institution& institution);

} // namespace LibrarySetup
