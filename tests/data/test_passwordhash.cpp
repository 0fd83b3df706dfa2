#include "TestRegistry.h"

#include "data/library/PasswordHash.h"

#include <sodium.h>

#include <QTest>

namespace {

// Made by the program at its own cost, before tests hashed at a lower one.
const QString InteractiveHash =
    QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$CmiTWFJEdb4WyM11+A2JPg$"
                   "FJg3O5G9pC8cYg1gg7fOP5Wpf8PsqcCuB5YvloAEeec");

} // namespace

class PasswordHashTest : public QObject {
    Q_OBJECT
private slots:
    // Hashes of either cost verify, whichever cost new hashes are made with.
    void verifiesWhateverCostMadeIt_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        const QString made = PasswordHash::hash(QStringLiteral("Tr0ub4dor"));
        QTest::newRow("program's cost") << InteractiveHash << QStringLiteral("Tr0ub4dor") << true;
        QTest::newRow("program's cost, wrong")
            << InteractiveHash << QStringLiteral("tr0ub4dor") << false;
        QTest::newRow("test cost") << made << QStringLiteral("Tr0ub4dor") << true;
        QTest::newRow("test cost, wrong") << made << QStringLiteral("Tr0ub4do") << false;
        QTest::newRow("no hash") << QString() << QString() << false;
        QTest::newRow("not a hash")
            << QStringLiteral("Tr0ub4dor") << QStringLiteral("Tr0ub4dor") << false;
        QTest::newRow("too long") << InteractiveHash + QString(128, QLatin1Char('x'))
                                  << QStringLiteral("Tr0ub4dor") << false;
    }
    void verifiesWhateverCostMadeIt()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(PasswordHash::verify(stored, typed), accepted);
    }

    // The test programs lower the cost at start-up; without it every librarian a fixture
    // adds costs 64 MiB and a noticeable pause.
    void testsHashCheaply()
    {
        const QByteArray made = PasswordHash::hash(QStringLiteral("Tr0ub4dor")).toLatin1();
        QCOMPARE(crypto_pwhash_str_needs_rehash(made.constData(), crypto_pwhash_OPSLIMIT_MIN,
                                                crypto_pwhash_MEMLIMIT_MIN),
                 0);
    }
};
SHELVANE_TEST(PasswordHashTest)

#include "test_passwordhash.moc"
