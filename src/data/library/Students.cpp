#include "data/library/Students.h"

#include "data/engine/Connection.h"
#include "data/library/Rows.h"
#include "data/recordset/RecordSet.h"

namespace Students {

QString listQuery()
{
    return QStringLiteral("SELECT * FROM qryStudent ORDER BY StudentName ASC");
}

std::optional<Student> load(Connection& connection, const QString& studentId)
{
    const RecordSet row(connection, QStringLiteral("SELECT * FROM tblStudent WHERE StudentID = ?"),
                        {studentId});
    if (row.eof())
        return std::nullopt;
    return Student{row.value(QStringLiteral("StudentID")).toString(),
                   row.value(QStringLiteral("StudentName")).toString(),
                   Rows::optionalInt(row.value(QStringLiteral("Course"))),
                   Rows::optionalInt(row.value(QStringLiteral("Level")))};
}

bool exists(Connection& connection, const QString& studentId)
{
    return Rows::exists(connection, QStringLiteral("tblStudent WHERE StudentID = ?"), {studentId});
}

bool hasLoans(Connection& connection, const QString& studentId)
{
    return Rows::exists(connection, QStringLiteral("tblBarrowed WHERE StudentID = ?"), {studentId});
}

Outcome add(Connection& connection, const Student& student)
{
    Transaction transaction(connection);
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
    if (Rows::keyTakenByAnother(connection, QStringLiteral("tblStudent"),
                                QStringLiteral("StudentID"), student.studentId, studentId))
        return Outcome::IdTaken;
    // The loans follow a changed ID through the schema's cascading reference.
    if (connection.execute(QStringLiteral("UPDATE tblStudent SET StudentID = ?, StudentName = ?, "
                                          "Course = ?, Level = ? WHERE StudentID = ?"),
                           {student.studentId, student.name, Rows::orNull(student.course),
                            Rows::orNull(student.level), studentId}) != 1)
        throw DbError::rowChanged();
    transaction.commit();
    return Outcome::Done;
}

Outcome remove(Connection& connection, const QString& studentId)
{
    Transaction transaction(connection);
    if (hasLoans(connection, studentId))
        return Outcome::InUse;
    if (connection.execute(QStringLiteral("DELETE FROM tblStudent WHERE StudentID = ?"),
                           {studentId}) == 0)
        throw DbError::rowGone();
    transaction.commit();
    return Outcome::Done;
}

} // namespace Students
