/*
 * Checks two helpers: count_dots, which counts the dots in a text, and requery_and_locate.
 * requery_and_locate re-reads a record set with its filter cleared and moves to the row holding a
 * given key. If the key is gone, it leaves the set where it stood. The locate test filters a grid
 * and adds a book after the set is read, so the row to find exists only after the re-read.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/library/Globals.h"
#include "data/library/ModFunctions.h"
#include "data/library/ModProcedures.h"
#include "data/recordset/RecordSet.h"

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
        // Added after the read; its title sorts first and its number holds a quote.
        db.addBook(QStringLiteral("B-0'x"), QStringLiteral("Aardvark"));

        // The saved row, found after the filter was cleared and the list re-read.
        ModProcedures::requery_and_locate(rs, QStringLiteral("BookNo"), true,
                                          QStringLiteral("B-0'x"), 0);
        QVERIFY(rs.filter().isEmpty());
        QCOMPARE(rs.recordCount(), 4);
        // Aardvark sorts ahead of Alpha, Beta and Gamma, so the found row stands at 1.
        QCOMPARE(rs.absolutePosition(), 1);

        // A key that is gone leaves the set where it stood.
        rs.setAbsolutePosition(3);
        ModProcedures::requery_and_locate(rs, QStringLiteral("BookNo"), true, QStringLiteral("B-9"),
                                          0);
        QCOMPARE(rs.absolutePosition(), 3);

        // With the flag false and no key value, the set is expected at position 1.
        ModProcedures::requery_and_locate(rs, QStringLiteral("Qty"), false, QString(), 1);
        QCOMPARE(rs.absolutePosition(), 1);
    }
};
SHELVANE_TEST(RecordHelpersTest)

#include "test_helpers.moc"
