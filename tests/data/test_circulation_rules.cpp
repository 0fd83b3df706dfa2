/*
 * Checks the circulation rules on a fresh database for each test. It covers the fine that
 * Circulation::suggestedFine works out from a rate, grace days and a cap, and how the rules
 * round-trip through the setup row. It also covers the loan limit and overdue block that
 * Loans::lend enforces, and the overdue list query. Each test saves its rules with
 * Circulation::save before running the operation it checks. The overdue list's fine column is
 * compared row by row with suggestedFine, so the SQL and the C++ figure must agree.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/library/Circulation.h"
#include "data/library/Loans.h"
#include "data/recordset/RecordSet.h"

#include <QTest>

// Lets QTest::addColumn and QFETCH carry a Rules value in the data table.
Q_DECLARE_METATYPE(Circulation::Rules)

namespace {

// A fixed day, so every due date and count of days late below is the same whatever the clock says.
const QDate Today(2026, 3, 16);

} // namespace

// The desk's lending rules: the loan period, fines for days late and the limits on borrowing.
class CirculationRulesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    // Valid only between init and cleanup, which create and drop m_db for each test slot.
    Connection& db() { return m_db->connection(); }

private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_db->addLists();
        m_db->addStudent(QStringLiteral("S1"), QStringLiteral("Ann"));
        m_db->addStudent(QStringLiteral("S2"), QStringLiteral("Ben"));
        for (const char* bookNo : {"B1", "B2", "B3"})
            m_db->addBook(QString::fromLatin1(bookNo), QStringLiteral("Title"), 1, 5);
    }
    void cleanup() { m_db.reset(); }

    void suggestedFine_data()
    {
        QTest::addColumn<Circulation::Rules>("rules");
        QTest::addColumn<int>("late");
        QTest::addColumn<double>("fine");
        // With grace 2 and rate 0.5, a loan 5 days late pays (5 - 2) × 0.5 = 1.5; at 40 days, 38 ×
        // 0.5 = 19 is held to the cap of 5.
        Circulation::Rules capped;
        capped.finePerDay = 0.5;
        capped.graceDays = 2;
        capped.fineCap = 5;
        Circulation::Rules plain;
        plain.finePerDay = 2;
        QTest::newRow("early") << capped << -3 << 0.0;
        QTest::newRow("on time") << capped << 0 << 0.0;
        QTest::newRow("within grace") << capped << 2 << 0.0;
        // Three days late leaves one day past the grace, worth 0.5, and this row expects no fine
        // for an amount under 1.
        QTest::newRow("late, under 1") << capped << 3 << 0.0;
        QTest::newRow("late") << capped << 5 << 1.5;
        QTest::newRow("above the cap") << capped << 40 << 5.0;
        // No grace and no cap: 30 × 2 = 60.
        QTest::newRow("no grace, no cap") << plain << 30 << 60.0;
        QTest::newRow("no rate") << Circulation::Rules{} << 30 << 0.0;
    }
    void suggestedFine()
    {
        QFETCH(Circulation::Rules, rules);
        QFETCH(int, late);
        QFETCH(double, fine);
        // The same `late` drives both checks: clamped at zero as the count for suggestedFine, and
        // as the gap between two dates that daysLate must give back, so an early return reads as
        // zero days.
        QCOMPARE(Circulation::suggestedFine(rules, std::max(0, late)), fine);
        QCOMPARE(Circulation::daysLate(Today, Today.addDays(late)), std::max(0, late));
    }

    void rulesAreKeptInTheSetupRow()
    {
        // Before any save, the setup row gives a seven-day loan, no rate, and no cap, limit or
        // blocking.
        const Circulation::Rules defaults = Circulation::load(db());
        QCOMPARE(defaults.loanDays, 7);
        QCOMPARE(defaults.finePerDay, 0.0);
        QVERIFY(!defaults.fineCap && !defaults.maxLoans && !defaults.overdueBlocks);
        Circulation::Rules rules;
        rules.loanDays = 14;
        rules.finePerDay = 0.25;
        rules.graceDays = 1;
        rules.fineCap = 20;
        rules.maxLoans = 3;
        rules.overdueBlocks = true;
        Circulation::save(db(), rules);
        const Circulation::Rules read = Circulation::load(db());
        QCOMPARE(read.loanDays, 14);
        QCOMPARE(read.finePerDay, 0.25);
        QCOMPARE(read.graceDays, 1);
        QCOMPARE(read.fineCap, std::optional<double>(20));
        QCOMPARE(read.maxLoans, std::optional<int>(3));
        QVERIFY(read.overdueBlocks);
        // With its row gone, save throws rather than making a new row.
        db().execute(QStringLiteral("DELETE FROM tblLibrarySetup"));
        QVERIFY_THROWS_EXCEPTION(DbError, Circulation::save(db(), rules));
    }

    // The limits hold in the lending operation itself, for the desk and the editor alike, and
    // a refused loan writes nothing.
    void lendingKeepsTheLimits()
    {
        Circulation::Rules rules;
        rules.maxLoans = 2;
        Circulation::save(db(), rules);
        const auto lend = [&](const char* bookNo, const char* studentId, const QDate& day) {
            return Loans::lend(db(), QString::fromLatin1(bookNo), QString::fromLatin1(studentId),
                               day, day.addDays(7));
        };
        // Lent ten days before Today for seven days, so it is due three days before Today and is
        // overdue for the block tested below.
        QCOMPARE(lend("B1", "S1", Today.addDays(-10)), Loans::Outcome::Done); // due 9 days ago
        QCOMPARE(lend("B2", "S1", Today), Loans::Outcome::Done);
        QCOMPARE(lend("B3", "S1", Today), Loans::Outcome::AtLimit);
        // The refused third loan adds no row and leaves B3's count of copies out at 0.
        QCOMPARE(countRows(db(), QStringLiteral("tblBarrowed")), 2);
        QCOMPARE(db().scalar(QStringLiteral("SELECT Barrowed FROM tblBooks WHERE BookNo = 'B3'"))
                     .toInt(),
                 0);

        // The limit is dropped and the block turned on: S1 is now refused for the overdue B1,
        // while S2, with nothing overdue, still borrows.
        rules.maxLoans.reset();
        rules.overdueBlocks = true;
        Circulation::save(db(), rules);
        QCOMPARE(lend("B3", "S1", Today), Loans::Outcome::Overdue);
        QCOMPARE(lend("B3", "S2", Today), Loans::Outcome::Done);
        QCOMPARE(countRows(db(), QStringLiteral("tblBarrowed")), 3);
        rules.overdueBlocks = false;
        Circulation::save(db(), rules);
        // With the block off again, the loan S1 was just refused goes through.
        QCOMPARE(lend("B3", "S1", Today), Loans::Outcome::Done);
    }

    // The overdue list holds every loan out past its due day, with the days and the fine the
    // desk would suggest.
    void theOverdueListMatchesTheLoansOut()
    {
        Circulation::Rules rules;
        rules.finePerDay = 0.5;
        rules.graceDays = 1;
        rules.fineCap = 3;
        Circulation::save(db(), rules);
        const auto iso = [](const QDate& day) { return day.toString(Qt::ISODate); };
        // B1 is 20 days past due and B2 is 4; the B3 loan due today and the returned one must stay
        // off the list.
        m_db->addLoan(QStringLiteral("B1"), QStringLiteral("S1"), iso(Today.addDays(-30)),
                      iso(Today.addDays(-20)));
        m_db->addLoan(QStringLiteral("B2"), QStringLiteral("S1"), iso(Today.addDays(-9)),
                      iso(Today.addDays(-4)));
        m_db->addLoan(QStringLiteral("B3"), QStringLiteral("S2"), iso(Today.addDays(-7)),
                      iso(Today)); // due today: not overdue
        m_db->addLoan(QStringLiteral("B3"), QStringLiteral("S2"), iso(Today.addDays(-20)),
                      iso(Today.addDays(-10)), true); // returned
        // With grace 1, rate 0.5 and cap 3, B1 gives 19 × 0.5 = 9.5, held to 3, and B2 gives 3 ×
        // 0.5 = 1.5.
        const Query overdue = Circulation::overdueList(db(), rules, Today);
        RecordSet list(db(), overdue.sql, overdue.params, RecordSet::Kind::Forward);
        QStringList rows;
        for (; !list.eof(); list.moveNext()) {
            const int late = list.value(QStringLiteral("DaysLate")).toInt();
            QCOMPARE(list.value(QStringLiteral("SuggestedFine")).toDouble(),
                     Circulation::suggestedFine(rules, late));
            rows << list.value(QStringLiteral("BookNo")).toString() + QLatin1Char(':') +
                        QString::number(late);
        }
        QCOMPARE(rows, (QStringList{QStringLiteral("B1:20"), QStringLiteral("B2:4")}));
        // The same count from a plain query on unreturned loans due before Today, with Today bound
        // as a parameter.
        QCOMPARE(rows.size(), countRows(db(),
                                        QStringLiteral("tblBarrowed WHERE Returned = 0 AND "
                                                       "DateDue < ?"),
                                        {Today}));
    }
};
SHELVANE_TEST(CirculationRulesTest)

#include "test_circulation_rules.moc"
