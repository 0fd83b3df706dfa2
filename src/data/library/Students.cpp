/*
 * Student rows are read, added, changed and removed one transaction per write. Each write checks
 * its rule inside that same transaction before it writes, so the check and the write see the same
 * table. Reads go through the shared KeyedTable for tblStudent. The list itself is a query string
 * the caller runs. Course and level are optional: a null column reads as an empty optional, and an
 * empty optional is written back as NULL.
 */
#include "data/library/Students.h"

#include "data/engine/Connection.h"
#include "data/library/KeyedTable.h"
#include "data/library/Reservations.h"
#include "data/library/Rows.h"
#include "data/recordset/RecordSet.h"

namespace Students {

namespace {

// The one table description that load, exists and remove share: tblStudent keyed on StudentID.
const KeyedTable students(QStringLiteral("tblStudent"), QStringLiteral("StudentID"));

} // namespace

QString listQuery()
{
    return QStringLiteral("SELECT * FROM qryStudent ORDER BY StudentName ASC");
}

std::optional<Student> load(Connection& connection, const QString& studentId)
{
    // Course and Level go through Rows::optionalInt, because Student holds them as
    // std::optional<int>.
    return students.load(connection, studentId, [](const RecordSet& row) {
        return Student{row.value(QStringLiteral("StudentID")).toString(),
                       row.value(QStringLiteral("StudentName")).toString(),
                       Rows::optionalInt(row.value(QStringLiteral("Course"))),
                       Rows::optionalInt(row.value(QStringLiteral("Level")))};
    });
}

bool exists(Connection& connection, const QString& studentId)
{
    return students.exists(connection, studentId);
}

bool hasLoans(Connection& connection, const QString& studentId)
{
    // Any row of tblBarrowed counts, whether the loan was returned or not, so a borrower's history
    // alone is enough for true.
    return Rows::exists(connection, QStringLiteral("tblBarrowed WHERE StudentID = ?"), {studentId});
}

Outcome add(Connection& connection, const Student& student)
{
    Transaction transaction(connection);
    // The check runs inside the transaction, so a second desk adding the same ID cannot slip in
    // between the check and the insert.
    if (exists(connection, student.studentId))
        return Outcome::IdTaken;
    connection.execute(QStringLiteral("INSERT INTO tblStudent (StudentID, StudentName, Course, "
                                      "Level) VALUES (?, ?, ?, ?)"),
                       {student.studentId, student.name, Rows::orNull(student.course),
                        Rows::orNull(student.level)});
    transaction.commit();
    return Outcome::Done;
}

Outcome modify(Connection& connection, const QString& studentId, const Student& student)
{
    Transaction transaction(connection);
    // Compares the new ID with every row except the borrower's own, so saving with the ID
    // unchanged is not refused.
    if (Rows::keyTakenByAnother(connection, QStringLiteral("tblStudent"),
                                QStringLiteral("StudentID"), student.studentId, studentId))
        return Outcome::IdTaken;
    // The loans follow a changed ID through the schema's cascading reference.
    if (connection.execute(QStringLiteral("UPDATE tblStudent SET StudentID = ?, StudentName = ?, "
                                          "Course = ?, Level = ? WHERE StudentID = ?"),
                           {student.studentId, student.name, Rows::orNull(student.course),
                            Rows::orNull(student.level), studentId}) != 1)
        throw DbError::rowChanged();
    // Commit comes only after exactly one row was updated. A count other than one means the old ID
    // no longer names a single borrower, and the throw leaves the transaction uncommitted.
    transaction.commit();
    return Outcome::Done;
}

Outcome remove(Connection& connection, const QString& studentId)
{
    // The lambda answers whether the borrower is still in use: any loan, or a live reservation.
    // When remove gives false the borrower stays, and the caller gets InUse.
    return students.remove(connection, studentId,
                           [&] {
                               return hasLoans(connection, studentId) ||
                                      Reservations::borrowerHasLive(connection, studentId);
                           })
               ? Outcome::Done
               : Outcome::InUse;
}

} // namespace Students
