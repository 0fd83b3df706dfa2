/*
 * Reads and rewrites the library's single setup row of institution name and address. load takes
 * the first row a forward read returns. save rewrites one row inside a transaction and reports an
 * error when no row matched.
 */
#include "data/library/LibrarySetup.h"

#include "data/engine/Connection.h"
#include "data/engine/Dialect.h"
#include "data/recordset/RecordSet.h"

namespace LibrarySetup {

std::optional<Institution> load(Connection& connection)
{
    const RecordSet row(connection, QStringLiteral("SELECT * FROM tblLibrarySetup"), {},
                        RecordSet::Kind::Forward);
    // An empty setup table gives no institution rather than empty texts.
    if (row.eof())
        return std::nullopt;
    return Institution{row.value(QStringLiteral("InstitutionName")).toString(),
                       row.value(QStringLiteral("InstitutionAddress")).toString()};
}

void save(Connection& connection, const Institution& institution)
{
    Transaction transaction(connection);
    const QString first = Dialect::writeOrder(connection);
    // Only the row holding the lowest value of the engine's write-order column is updated, so one
    // row changes even if the table holds more.
    if (connection.execute(QStringLiteral("UPDATE tblLibrarySetup SET InstitutionName = ?, "
                                          "InstitutionAddress = ? WHERE ") +
                               first + QStringLiteral(" = (SELECT min(") + first +
                               QStringLiteral(") FROM tblLibrarySetup)"),
                           {institution.InstitutionName, institution.InstitutionAddress}) != 1)
        throw DbError::rowGone();
    transaction.commit();
}

} // namespace LibrarySetup
