#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/RecordSet.h"
#include "data/Schema.h"

#include <QTest>

// What the screens rely on from the tables and saved queries.
class SchemaTest : public QObject {
    Q_OBJECT

    static int count(Connection& c, const QString& sql, const QVariantList& params = {})
    {
        return c.scalar(sql, params).toInt();
    }

private slots:
    void newBookIsFullyAvailable()
    {
        TestDatabase db;
        db.addCategory(QStringLiteral("Fiction"));
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"), 1, 3);
        RecordSet rs(db.connection(), QStringLiteral("SELECT * FROM qryBook"));
        QCOMPARE(rs.value(QStringLiteral("Barrowed")).toInt(), 0);
        QCOMPARE(rs.value(QStringLiteral("Available")).toInt(), 3);
        QCOMPARE(rs.value(QStringLiteral("Category")).toString(), QStringLiteral("Fiction"));
        QCOMPARE(rs.value(QStringLiteral("BookCat")).toInt(), 1);
        for (const char* name : {"BookNo", "ISBN", "Author", "BookTitle", "YearPublished", "Price",
                                 "Qty", "DateArrived"})
            QVERIFY2(rs.findField(QString::fromLatin1(name)) >= 0, name);
        QCOMPARE(rs.value(QStringLiteral("DateArrived")).toDate(), QDate(2020, 1, 15));
    }

    void loanMovesFromBorrowedToReturned()
    {
        TestDatabase db;
        db.addCategory(QStringLiteral("Fiction"));
        db.addCourse(QStringLiteral("BSIT"));
        db.addLevel(QStringLiteral("First"));
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"));
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        db.connection().execute(QStringLiteral(
            "INSERT INTO tblBarrowed (BookNo, StudentID, DateBarrowed, DateDue) "
            "VALUES ('B-1', 'S-1', '2026-12-01', '2026-12-08')"));
        Connection& c = db.connection();
        QCOMPARE(count(c, QStringLiteral("SELECT Returned FROM tblBarrowed")), 0);
        RecordSet out(c, QStringLiteral("SELECT * FROM qryBarrowed"));
        QCOMPARE(out.recordCount(), 1);
        QCOMPARE(out.value(QStringLiteral("BookTitle")).toString(), QStringLiteral("Dune"));
        QCOMPARE(out.value(QStringLiteral("StudentName")).toString(), QStringLiteral("Ana"));
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM qryReturned")), 0);

        c.execute(QStringLiteral("UPDATE tblBarrowed SET Returned = 1, DateRetured = '2026-12-10'"));
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM qryBarrowed")), 0);
        RecordSet back(c, QStringLiteral("SELECT * FROM qryReturned"));
        QCOMPARE(back.recordCount(), 1);
        QCOMPARE(back.value(QStringLiteral("DateRetured")).toDate(), QDate(2026, 12, 10));
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM qryStudentWithFines")), 1);
    }

    void countersNeverComeBack()
    {
        TestDatabase db;
        Connection& c = db.connection();
        for (const char* table : {"tblCategory", "tblLevel"}) {
            const QString name = QString::fromLatin1(table);
            const QString column = name == QLatin1String("tblCategory") ? QStringLiteral("CategoryName")
                                                                        : QStringLiteral("LevelName");
            for (int i = 0; i < 3; ++i)
                c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES ('x')").arg(name, column));
            c.execute(QStringLiteral("DELETE FROM %1 WHERE [Index] = 3").arg(name));
            c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES ('y')").arg(name, column));
            QCOMPARE(count(c, QStringLiteral("SELECT max([Index]) FROM %1").arg(name)), 4);
        }
    }

    void lookupColumnsStandInOrder()
    {
        TestDatabase db;
        db.addCourse(QStringLiteral("BSIT"), QString());
        RecordSet rs(db.connection(), QStringLiteral("SELECT * FROM tblCourse"), {},
                     RecordSet::Kind::Edit);
        QCOMPARE(rs.fieldCount(), 3);
        QCOMPARE(rs.fieldName(0), QStringLiteral("Index"));
        QCOMPARE(rs.fieldName(1), QStringLiteral("CourseName"));
        QCOMPARE(rs.fieldName(2), QStringLiteral("CourseDescription"));
        QCOMPARE(rs.value(0).toInt(), 1);
        QCOMPARE(rs.value(1).toString(), QStringLiteral("BSIT"));
        QVERIFY(rs.value(2).isNull());
    }

    void changedKeysCarryTheirLoans()
    {
        TestDatabase db;
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"));
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2026-12-01"),
                   QStringLiteral("2026-12-08"));
        Connection& c = db.connection();
        c.execute(QStringLiteral("UPDATE tblBooks SET BookNo = 'B-9' WHERE BookNo = 'B-1'"));
        c.execute(QStringLiteral("UPDATE tblStudent SET StudentID = 'S-9' WHERE StudentID = 'S-1'"));
        RecordSet rs(c, QStringLiteral("SELECT * FROM qryBarrowed"));
        QCOMPARE(rs.value(QStringLiteral("BookNo")).toString(), QStringLiteral("B-9"));
        QCOMPARE(rs.value(QStringLiteral("StudentID")).toString(), QStringLiteral("S-9"));
        QCOMPARE(rs.value(QStringLiteral("BookTitle")).toString(), QStringLiteral("Dune"));
        // A student with a loan cannot vanish from under it.
        QVERIFY_THROWS_EXCEPTION(DbError, c.execute(QStringLiteral("DELETE FROM tblStudent")));
    }

    void deletedBookLeavesItsReturnedLoans()
    {
        TestDatabase db;
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"));
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2026-11-01"),
                   QStringLiteral("2026-11-08"), true);
        db.connection().execute(QStringLiteral("DELETE FROM tblBooks WHERE BookNo = 'B-1'"));
        QCOMPARE(count(db.connection(), QStringLiteral("SELECT count(*) FROM tblBarrowed WHERE BookNo = 'B-1'")), 1);
        QCOMPARE(count(db.connection(), QStringLiteral("SELECT count(*) FROM qryReturned")), 1);
    }

    void adminCountListsOneRowPerAdministrator()
    {
        TestDatabase db;
        db.addLibrarian(QStringLiteral("L-1"), QStringLiteral("ann"), QStringLiteral("pw"), true);
        db.addLibrarian(QStringLiteral("L-2"), QStringLiteral("bob"), QStringLiteral("pw"), false);
        QCOMPARE(count(db.connection(), QStringLiteral("SELECT count(*) FROM qryAdminCount")), 1);
        db.addLibrarian(QStringLiteral("L-3"), QStringLiteral("cy"), QStringLiteral("pw"), true);
        QCOMPARE(count(db.connection(), QStringLiteral("SELECT count(*) FROM qryAdminCount")), 2);
    }

    void usersLogHasMonthYearAndSort()
    {
        TestDatabase db;
        Connection& c = db.connection();
        c.execute(QStringLiteral("INSERT INTO tblUsersLog (LibrarianID, [Log-in]) VALUES "
                                 "('L-1', '2026-03-05 08:00:00'), ('L-1', '2025-11-30 17:45:10')"));
        RecordSet rs(c, QStringLiteral("SELECT * FROM qryUsersLog WHERE Month = ? AND Year = ? "
                                       "ORDER BY Sort ASC"),
                     {11, 2025});
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.value(QStringLiteral("Sort")).toInt(), 2);
        QCOMPARE(rs.value(QStringLiteral("Log-in")).toDateTime(),
                 QDateTime(QDate(2025, 11, 30), QTime(17, 45, 10)));
        QVERIFY(rs.value(QStringLiteral("Log-out")).isNull());
    }

    void versionIsRecorded()
    {
        TestDatabase db;
        QCOMPARE(count(db.connection(), QStringLiteral("PRAGMA user_version")), Schema::Version);
    }

    void keysAreUniqueWithoutRegardToCase()
    {
        TestDatabase db;
        db.addBook(QStringLiteral("b-1"), QStringLiteral("Dune"));
        QVERIFY_THROWS_EXCEPTION(DbError, db.addBook(QStringLiteral("B-1"), QStringLiteral("Emma")));
    }
};
SHELVANE_TEST(SchemaTest)

#include "test_schema.moc"
