#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/Globals.h"
#include "data/ModFunctions.h"
#include "data/ModProcedures.h"
#include "data/RecordSet.h"

#include <QTest>

class RecordHelpersTest : public QObject {
    Q_OBJECT
private slots:
    void countDots_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dots");
        QTest::newRow("three parts") << QStringLiteral("1.2.3") << 2;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("none") << QStringLiteral("12") << 0;
        QTest::newRow("one") << QStringLiteral("2.50") << 1;
    }
    void countDots()
    {
        QFETCH(QString, text);
        QFETCH(int, dots);
        QCOMPARE(ModFunctions::count_dots(text), dots);
    }

    void deleteRecordByNumberAndByText()
    {
        TestDatabase db;
        for (int i = 0; i < 13; ++i)
            db.addCategory(QStringLiteral("C%1").arg(i));
        ModProcedures::delete_record(db_connection, QStringLiteral("tblCategory"),
                                     QStringLiteral("Index"), QString(), true, 12);
        QCOMPARE(db_connection.scalar(QStringLiteral("SELECT count(*) FROM tblCategory")).toInt(), 12);
        QVERIFY(!ModFunctions::record_exists(QStringLiteral("tblCategory"), QStringLiteral("Index"),
                                             QStringLiteral("12"), true));

        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"));
        db.addBook(QStringLiteral("O'Neil-1"), QStringLiteral("Emma"));
        ModProcedures::delete_record(db_connection, QStringLiteral("tblBooks"),
                                     QStringLiteral("BookNo"), QStringLiteral("O'Neil-1"), false, 0);
        QCOMPARE(db_connection.scalar(QStringLiteral("SELECT BookNo FROM tblBooks")).toString(),
                 QStringLiteral("B-1"));
        // Gone already (another desk deleted it): a failure, never a silent success.
        QVERIFY_THROWS_EXCEPTION(DbError, ModProcedures::delete_record(db_connection, QStringLiteral("tblBooks"),
                                                                       QStringLiteral("BookNo"),
                                                                       QStringLiteral("O'Neil-1"), false, 0));
        QCOMPARE(db_connection.scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt(), 1);
    }

    void recordExistsAndCount()
    {
        TestDatabase db;
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"));
        db.addStudent(QStringLiteral("S'1"), QStringLiteral("Ana"));
        const qint64 sort = db.addLoan(QStringLiteral("B-1"), QStringLiteral("S'1"),
                                       QStringLiteral("2026-12-01"), QStringLiteral("2026-12-08"));
        QVERIFY(ModFunctions::record_exists(QStringLiteral("tblBarrowed"), QStringLiteral("StudentID"),
                                            QStringLiteral("S'1"), false));
        QVERIFY(ModFunctions::record_exists(QStringLiteral("qryBarrowed"), QStringLiteral("Sort"),
                                            QString::number(sort), true));
        QVERIFY(!ModFunctions::record_exists(QStringLiteral("qryReturned"), QStringLiteral("Sort"),
                                             QString::number(sort), true));
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 ModFunctions::record_exists(QStringLiteral("tblBooks"),
                                                             QStringLiteral("NoSuchColumn"),
                                                             QStringLiteral("x"), false));
        QCOMPARE(ModFunctions::count_table_records(QStringLiteral("qryAdminCount")), 0);
        db.addLibrarian(QStringLiteral("L-1"), QStringLiteral("ann"), QStringLiteral("pw"), true);
        QCOMPARE(ModFunctions::count_table_records(QStringLiteral("qryAdminCount")), 1);
    }

    void requeryAndLocate()
    {
        TestDatabase db;
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Alpha"));
        db.addBook(QStringLiteral("B-2"), QStringLiteral("Beta"));
        db.addBook(QStringLiteral("B-3"), QStringLiteral("Gamma"));
        RecordSet rs(db_connection, QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC"),
                     {}, RecordSet::Kind::Grid);
        rs.setFilter(QStringLiteral("BookTitle like *a*"));
        rs.setAbsolutePosition(2);
        db.addBook(QStringLiteral("B-0'x"), QStringLiteral("Aardvark"));

        // The saved row, found after the filter was cleared and the list re-read.
        ModProcedures::requery_and_locate(rs, QStringLiteral("BookNo"), true, QStringLiteral("B-0'x"), 0);
        QVERIFY(rs.filter().isEmpty());
        QCOMPARE(rs.recordCount(), 4);
        QCOMPARE(rs.absolutePosition(), 1);

        // A key that is gone leaves the set where it stood.
        rs.setAbsolutePosition(3);
        ModProcedures::requery_and_locate(rs, QStringLiteral("BookNo"), true, QStringLiteral("B-9"), 0);
        QCOMPARE(rs.absolutePosition(), 3);

        ModProcedures::requery_and_locate(rs, QStringLiteral("Qty"), false, QString(), 1);
        QCOMPARE(rs.absolutePosition(), 1);
    }

    void requeryAndFind()
    {
        TestDatabase db;
        db.addLibrarian(QStringLiteral("L-1"), QStringLiteral("ann"), QStringLiteral("pw"), true);
        db.addLibrarian(QStringLiteral("L-2"), QStringLiteral("O'Hara"), QStringLiteral("pw"), false);
        RecordSet rs(db_connection, QStringLiteral("SELECT * FROM tblLibrarian"), {},
                     RecordSet::Kind::Lookup);
        QVERIFY(ModFunctions::requery_and_find(rs, QStringLiteral("UserName"), QStringLiteral("o'hara")));
        QCOMPARE(rs.value(QStringLiteral("LibrarianID")).toString(), QStringLiteral("L-2"));
        QVERIFY(!ModFunctions::requery_and_find(rs, QStringLiteral("UserName"), QStringLiteral("nobody")));
        QVERIFY(rs.eof());
    }
};
SHELVANE_TEST(RecordHelpersTest)

#include "test_helpers.moc"
