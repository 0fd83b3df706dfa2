/*
 * Tests that the demo-data generator fills a freshly initialized library database with rows that
 * obey the data's rules, match the counts it reports, include every case the screens need, and
 * depend only on the seed. A Demo builds one database in a temporary directory, fills it with a
 * fixed today, and records each progress callback. Its count runs a query with today bound as ?1,
 * and its digest hashes four tables so two runs can be compared. The 300-book library is built
 * once in initTestCase and only read by the count and coverage tests, while the rule and seed
 * tests build their own.
 */
#include "TestRegistry.h"

#include "DemoLibrary.h"
#include "data/library/NewDatabase.h"

#include "data/engine/Connection.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Fixed so that date-relative rows such as due today, overdue or returned by today, and the seeded
// output, don't change with the day the tests run.
const QDate Today(2024, 3, 15); // a Friday

// Members are destroyed in reverse order, so the connection closes before the temporary directory
// and its database file are removed.
struct Demo {
    QTemporaryDir dir;
    Connection connection;
    DemoCounts counts;
    QList<int> progress;

    // Creates the file, lays down the empty schema, then fills it; seed defaults to 1 and today is
    // always Today.
    explicit Demo(int books, quint64 seed = 1)
    {
        connection.create(dir.filePath(QStringLiteral("MasterFile.mdb")),
                          QStringLiteral("demo-key"));
        NewDatabase::initialize(connection, {});
        DemoOptions options;
        options.books = books;
        options.seed = seed;
        options.today = Today;
        // Each reported percent is appended to progress, which countsMatchTheTables expects to run
        // from 0 to 100 without going down.
        counts =
            DemoLibrary::fill(connection, options, [this](int percent) { progress << percent; });
    }

    // Queries may name today as ?1.
    int count(const QString& sql)
    {
        // Binds today as ISO text only when the query mentions ?1, so queries without a parameter
        // get an empty list; the first column of the result is converted to int.
        return connection
            .scalar(sql, sql.contains(QLatin1String("?1"))
                             ? QVariantList{Today.toString(Qt::ISODate)}
                             : QVariantList{})
            .toInt();
    }

    // Two libraries give equal digests only if these tables hold the same values in the same rowid
    // order, so insertion order counts as well as content.
    QByteArray digest()
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const char* table : {"tblBooks", "tblStudent", "tblBarrowed", "tblUsersLog"}) {
            Statement rows(
                connection,
                QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
            while (rows.step())
                for (int c = 0; c < rows.columnCount(); ++c)
                    hash.addData(QByteArray(rows.value(c).toString().toUtf8() + '\x1f'));
        }
        return hash.result();
    }
};

// Each query counts the rows that break one rule of the data; all must count none.
const std::pair<const char*, const char*> invariants[] = {
    {"Barrowed equals the open loans of the book",
     "SELECT count(*) FROM tblBooks b WHERE Barrowed <> (SELECT count(*) FROM tblBarrowed l "
     "WHERE l.BookNo = b.BookNo AND l.Returned = 0)"},
    {"Barrowed within Qty, Qty 1..5",
     "SELECT count(*) FROM tblBooks WHERE Barrowed < 0 OR Barrowed > Qty "
     "OR Qty NOT BETWEEN 1 AND 5"},
    {"loan names an existing book and student",
     "SELECT count(*) FROM tblBarrowed l WHERE NOT EXISTS (SELECT 1 FROM tblBooks b WHERE "
     "b.BookNo = l.BookNo) OR NOT EXISTS (SELECT 1 FROM tblStudent s WHERE s.StudentID = "
     "l.StudentID)"},
    {"book and student lookups exist",
     "SELECT (SELECT count(*) FROM tblBooks WHERE Category NOT IN (SELECT [Index] FROM "
     "tblCategory)) + (SELECT count(*) FROM tblStudent WHERE Course NOT IN (SELECT [Index] FROM "
     "tblCourse) OR Level NOT IN (SELECT [Index] FROM tblLevel))"},
    {"DelayedDays is days from due to returned, never below 0",
     "SELECT count(*) FROM tblBarrowed WHERE Returned = 1 AND (DelayedDays IS NULL OR "
     "DelayedDays <> max(0, CAST(julianday(DateRetured) - julianday(DateDue) AS INTEGER)))"},
    {"fines only for late returns, in cents",
     "SELECT count(*) FROM tblBarrowed WHERE Returned = 1 AND (Fines IS NULL OR Fines < 0 OR "
     "(Fines > 0 AND DelayedDays = 0) OR abs(Fines * 100 - round(Fines * 100)) > 1e-6)"},
    {"returned loans: borrowed <= due, borrowed <= returned <= today",
     "SELECT count(*) FROM tblBarrowed WHERE Returned = 1 AND (DateDue < DateBarrowed OR "
     "DateRetured < DateBarrowed OR DateRetured > ?1)"},
    {"open loans: borrowed by today, not returned",
     "SELECT count(*) FROM tblBarrowed WHERE Returned = 0 AND (DateBarrowed > ?1 OR "
     "DateDue < DateBarrowed OR DateRetured IS NOT NULL OR DelayedDays IS NOT NULL)"},
    {"no two open loans of one book to one student",
     "SELECT count(*) FROM (SELECT 1 FROM tblBarrowed WHERE Returned = 0 "
     "GROUP BY BookNo, StudentID HAVING count(*) > 1)"},
    {"a book is lent only after it arrived",
     "SELECT count(*) FROM tblBarrowed l JOIN tblBooks b ON b.BookNo = l.BookNo "
     "WHERE l.DateBarrowed < b.DateArrived"},
    {"dates are ISO text",
     "SELECT (SELECT count(*) FROM tblBooks WHERE date(DateArrived) IS NOT DateArrived OR "
     "DateArrived > ?1) + (SELECT count(*) FROM tblBarrowed WHERE date(DateBarrowed) IS NOT "
     "DateBarrowed OR date(DateDue) IS NOT DateDue OR date(DateRetured) IS NOT DateRetured)"},
    {"published in a four-digit year, before arriving",
     "SELECT count(*) FROM tblBooks WHERE YearPublished NOT GLOB '[12][0-9][0-9][0-9]' "
     "OR YearPublished > substr(DateArrived, 1, 4)"},
    {"price of at least 1 in cents",
     "SELECT count(*) FROM tblBooks WHERE Price < 1 OR abs(Price * 100 - round(Price * 100)) "
     "> 1e-6"},
    {"log entries: the administrator, out after in, before today",
     "SELECT count(*) FROM tblUsersLog WHERE LibrarianID <> 'ADMIN-001' OR "
     "datetime([Log-in]) IS NOT [Log-in] OR datetime([Log-out]) IS NOT [Log-out] OR "
     "[Log-out] <= [Log-in] OR [Log-in] >= ?1"},
};

// Checks the ISBN-13 checksum: hyphens are dropped, exactly 13 digits are required, digits are
// weighted 1,3,1,3 and so on, and the sum must be a multiple of 10. Example: 978-0-306-40615-7
// sums to 9+21+8+0+3+0+6+12+0+18+1+15+7 = 100, so it passes.
bool validIsbn13(QString isbn)
{
    isbn.remove(QLatin1Char('-'));
    // An empty string fails here, since its size is 0.
    if (isbn.size() != 13)
        return false;
    int sum = 0;
    for (int i = 0; i < 13; ++i) {
        if (!isbn[i].isDigit())
            return false;
        sum += isbn[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    }
    return sum % 10 == 0;
}

} // namespace

// Each slot is a separate QtTest case.
class DemoLibraryTest : public QObject {
    Q_OBJECT
private slots:
    // Shared by countsMatchTheTables and holdsEveryKindOfRow, which only read it, so building it
    // once saves regenerating 300 books per test.
    void initTestCase() { m_school = std::make_unique<Demo>(300); }
    void cleanupTestCase() { m_school.reset(); }

    // Each row builds its own Demo, so the three-book case exercises the generator's small-input
    // paths against the same rules.
    void keepsEveryRule_data()
    {
        QTest::addColumn<int>("books");
        QTest::newRow("school") << 300;
        QTest::newRow("one shelf") << 3; // too few books for the usual choices
    }
    void keepsEveryRule()
    {
        QFETCH(int, books);
        Demo demo(books);
        QStringList broken;
        // Every rule runs before the assertion, so one failing run reports every broken rule with
        // its row count instead of stopping at the first.
        for (const auto& [rule, sql] : invariants)
            if (const int rows = demo.count(QString::fromLatin1(sql)); rows != 0)
                broken << QStringLiteral("%1 (%2 rows)").arg(QLatin1String(rule)).arg(rows);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral("; "))));

        // foreign_key_check returns one row per violation, so a first step that yields nothing
        // means there are none.
        QVERIFY(!Statement(demo.connection, QStringLiteral("PRAGMA foreign_key_check")).step());
        // integrity_check returns the single text ok only when it finds no problems.
        QCOMPARE(demo.connection.scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        Statement isbns(demo.connection, QStringLiteral("SELECT ISBN FROM tblBooks"));
        // The failure message is the offending ISBN.
        while (isbns.step())
            QVERIFY2(validIsbn13(isbns.value(0).toString()), qPrintable(isbns.value(0).toString()));
    }

    void countsMatchTheTables()
    {
        Demo& demo = *m_school;
        const DemoCounts& n = demo.counts;
        QCOMPARE(n.books, 300);
        QCOMPARE(n.students, 50);
        QCOMPARE(demo.count(QStringLiteral("SELECT count(*) FROM tblBooks")), n.books);
        QCOMPARE(demo.count(QStringLiteral("SELECT sum(Qty) FROM tblBooks")), int(n.copies));
        QCOMPARE(demo.count(QStringLiteral("SELECT count(*) FROM tblStudent")), n.students);
        QCOMPARE(demo.count(QStringLiteral("SELECT count(*) FROM tblCategory")), n.categories);
        // Rows with an empty CourseDescription are left out, so n.courses is compared against
        // described courses only.
        QCOMPARE(demo.count(QStringLiteral("SELECT count(*) FROM tblCourse "
                                           "WHERE CourseDescription <> ''")),
                 n.courses);
        QCOMPARE(demo.count(QStringLiteral("SELECT count(*) FROM tblLevel")), n.levels);
        QCOMPARE(demo.count(QStringLiteral("SELECT count(*) FROM tblBarrowed WHERE Returned = 0")),
                 n.openLoans);
        QCOMPARE(demo.count(QStringLiteral("SELECT count(*) FROM tblBarrowed WHERE Returned = 1")),
                 n.returnedLoans);
        QCOMPARE(demo.count(QStringLiteral("SELECT count(*) FROM tblUsersLog")), n.userLogs);
        // Lower bounds keep the lookup tables large enough for the screens' choices.
        QVERIFY(n.categories >= 12 && n.courses >= 6 && n.levels >= 5);

        QVERIFY(!demo.progress.isEmpty());
        QCOMPARE(demo.progress.constFirst(), 0);
        QCOMPARE(demo.progress.constLast(), 100);
        // std::is_sorted accepts repeats, so successive equal percents still pass.
        QVERIFY(std::is_sorted(demo.progress.cbegin(), demo.progress.cend()));
    }

    // The screens need each of these cases to be there to be tried out.
    void holdsEveryKindOfRow_data()
    {
        // Each row is a count that must be above zero on the shared library; ?1 stands for today.
        QTest::addColumn<QString>("sql");
        QTest::newRow("out, due today") << QStringLiteral(
            "SELECT count(*) FROM tblBarrowed WHERE Returned = 0 AND DateDue = ?1");
        QTest::newRow("out, overdue") << QStringLiteral(
            "SELECT count(*) FROM tblBarrowed WHERE Returned = 0 AND DateDue < ?1");
        QTest::newRow("out, due later") << QStringLiteral(
            "SELECT count(*) FROM tblBarrowed WHERE Returned = 0 AND DateDue > ?1");
        QTest::newRow("returned on time") << QStringLiteral(
            "SELECT count(*) FROM tblBarrowed WHERE Returned = 1 AND DelayedDays = 0");
        QTest::newRow("returned late, fined")
            << QStringLiteral("SELECT count(*) FROM tblBarrowed WHERE Returned = 1 AND Fines > 0");
        // Returned = 1 isn't needed here because the open-loan rule keeps DelayedDays NULL on open
        // loans, and NULL > 0 is never true.
        QTest::newRow("returned late, fine waived") << QStringLiteral(
            "SELECT count(*) FROM tblBarrowed WHERE DelayedDays > 0 AND Fines = 0");
        QTest::newRow("notes") << QStringLiteral(
            "SELECT count(*) FROM tblBarrowed WHERE Notes <> ''");
        QTest::newRow("book fully lent")
            << QStringLiteral("SELECT count(*) FROM tblBooks WHERE Barrowed = Qty");
        // GLOB is case-sensitive in SQLite, so this matches only a lowercase first letter, whereas
        // LIKE below ignores ASCII case and also matches AB.
        QTest::newRow("title in lower case")
            << QStringLiteral("SELECT count(*) FROM tblBooks WHERE BookTitle GLOB '[a-z]*'");
        QTest::newRow("title starting with a digit")
            << QStringLiteral("SELECT count(*) FROM tblBooks WHERE BookTitle GLOB '[0-9]*'");
        QTest::newRow("title containing ab")
            << QStringLiteral("SELECT count(*) FROM tblBooks WHERE BookTitle LIKE '%ab%'");
        QTest::newRow("log-ins") << QStringLiteral(
            "SELECT count(*) FROM tblUsersLog WHERE [Log-in] < ?1");
    }
    void holdsEveryKindOfRow()
    {
        QFETCH(QString, sql);
        // Reads the shared 300-book library built in initTestCase.
        QVERIFY(m_school->count(sql) > 0);
    }

    void seedDecidesTheLibrary()
    {
        // Each Demo here is a temporary, so its directory and file are removed at the end of the
        // statement; the same seed built twice must hash the same, and a different seed must not.
        const QByteArray first = Demo(120, 7).digest();
        QCOMPARE(Demo(120, 7).digest(), first);
        QVERIFY(Demo(120, 8).digest() != first);
    }

private:
    // Set only between initTestCase and cleanupTestCase.
    std::unique_ptr<Demo> m_school;
};

// Registers the test class; the moc include below is needed because a Q_OBJECT class is declared
// in this .cpp file.
SHELVANE_TEST(DemoLibraryTest)
#include "test_demolibrary.moc"
