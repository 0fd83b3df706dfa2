/*
 * Checks that Transaction objects on one Connection nest. The outer one commits or undoes
 * everything, inner commits included, while a failure inside an inner one undoes only that inner
 * one's work and leaves the outer one open. Rows of tblCategory are counted by name to see what
 * survived.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include <QTest>

// Transactions on either engine. One begun inside another is a savepoint of it: the work the
// outer one sees is kept or undone with the outer one.
class TransactionTest : public QObject {
    Q_OBJECT

    static int named(Connection& connection, const char* name)
    {
        return connection
            .scalar(QStringLiteral("SELECT count(*) FROM tblCategory WHERE CategoryName = ?"),
                    {QString::fromLatin1(name)})
            .toInt();
    }
    static void add(Connection& connection, const char* name)
    {
        connection.execute(QStringLiteral("INSERT INTO tblCategory (CategoryName) VALUES (?)"),
                           {QString::fromLatin1(name)});
    }

private slots:
    void innerTransactionsBelongToTheOuterOne()
    {
        TestDatabase db;
        Connection& c = db.connection();
        {
            Transaction outer(c);
            add(c, "outer");
            {
                Transaction inner(c);
                add(c, "committed inside");
                // Committed here, yet it lasts only because the outer one commits below.
                inner.commit();
            }
            try {
                Transaction inner(c);
                add(c, "undone inside");
                // No such column, so execute throws DbError before the commit, and leaving the
                // block undoes only "undone inside".
                c.execute(QStringLiteral("SELECT nothing FROM tblCategory"));
                inner.commit();
                QFAIL("the statement ran");
            } catch (const DbError&) {
            }
            // The failure leaves the outer transaction open and still usable.
            QVERIFY(c.inTransaction());
            add(c, "after the failure");
            outer.commit();
        }
        QVERIFY(!c.inTransaction());
        QCOMPARE(named(c, "outer"), 1);
        QCOMPARE(named(c, "committed inside"), 1);
        QCOMPARE(named(c, "undone inside"), 0);
        QCOMPARE(named(c, "after the failure"), 1);

        {
            // Both leave scope without the outer commit: the inner one's commit is undone along
            // with the outer one.
            Transaction outer(c);
            Transaction inner(c);
            add(c, "never committed");
            inner.commit();
        }
        QVERIFY(!c.inTransaction());
        QCOMPARE(named(c, "never committed"), 0);
    }
};

SHELVANE_TEST(TransactionTest)
#include "test_transactions.moc"
