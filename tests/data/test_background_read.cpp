#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/library/Loans.h"
#include "data/library/ModProcedures.h"
#include "data/recordset/RecordSet.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString Books = QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC");

QStringList keys(const RecordSet& rs)
{
    QStringList list;
    for (int row = 0; row < rs.recordCount(); ++row)
        list << rs.displayText(row, rs.fieldIndex(QStringLiteral("BookNo")));
    return list;
}

QStringList allCells(const RecordSet& rs)
{
    QStringList cells;
    for (int row = 0; row < rs.recordCount(); ++row)
        for (int field = 0; field < rs.fieldCount(); ++field)
            cells << (rs.isNull(row, field) ? QStringLiteral("<null>")
                                            : rs.displayText(row, field));
    return cells;
}

} // namespace

// Lists longer than the first slice: the rest comes from a reader thread while the event
// loop runs, as on a large catalogue.
class BackgroundReadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;

    std::unique_ptr<RecordSet> openInBackground(const QString& sql)
    {
        auto rs = std::make_unique<RecordSet>();
        rs->setReadsInBackground(true);
        rs->open(m_db->connection(), sql, {}, RecordSet::Kind::Grid);
        return rs;
    }

private slots:
    void initTestCase() { RecordSet::setFirstSliceRows(5); }
    void cleanupTestCase() { RecordSet::setFirstSliceRows(RecordSet::DefaultFirstSliceRows); }
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_db->addCategory(QStringLiteral("Fiction"));
        for (int i = 40; i >= 1; --i) // written out of title order
            m_db->addBook(QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0')),
                          QStringLiteral("Title %1").arg(i, 2, 10, QLatin1Char('0')), 1, i % 3,
                          i % 4 ? QStringLiteral("Author %1").arg(i) : QString(), 2.5 * i);
    }
    void cleanup() { m_db.reset(); }

    void readsEveryRowOnceAsAReadInOneGoWould()
    {
        const RecordSet whole(m_db->connection(), Books, {}, RecordSet::Kind::Grid);
        auto rs = openInBackground(Books);
        QVERIFY(rs->isLoading());
        QCOMPARE(rs->recordCount(), 5); // the first rows show at once
        QCOMPARE(rs->absolutePosition(), 1);
        QSignalSpy loaded(rs.get(), &RecordSet::loaded);
        QVERIFY(loaded.wait());
        QVERIFY(!rs->isLoading());
        QCOMPARE(allCells(*rs), allCells(whole));
        QCOMPARE(rs->absolutePosition(), 1);

        rs->requery(); // a second read replaces the rows, never adds to them
        QVERIFY(loaded.wait());
        QCOMPARE(rs->recordCount(), 40);
    }

    void keepsFilterSortAndCurrentRowAcrossARead()
    {
        auto rs = openInBackground(Books);
        QSignalSpy loaded(rs.get(), &RecordSet::loaded);
        QVERIFY(loaded.wait());
        rs->setFilter(QStringLiteral("BookTitle like *1*")); // 01, 10-19, 21, 31: 13 rows
        rs->setSort(QStringLiteral("BookNo Desc"));
        rs->requery();
        QVERIFY(rs->isLoading());
        QCOMPARE(keys(*rs).join(QLatin1Char(' ')), QStringLiteral("N01")); // of the first five
        QVERIFY(loaded.wait());
        QCOMPARE(keys(*rs).join(QLatin1Char(' ')),
                 QStringLiteral("N31 N21 N19 N18 N17 N16 N15 N14 N13 N12 N11 N10 N01"));
        QCOMPARE(rs->value(QStringLiteral("BookNo")).toString(), QStringLiteral("N01"));
    }

    void placesTheCursorOnceEveryRowIsIn()
    {
        auto rs = openInBackground(Books);
        ModProcedures::requery_and_locate(*rs, QStringLiteral("BookNo"), true,
                                          QStringLiteral("N38"), 0);
        QVERIFY(rs->isLoading());
        QTRY_VERIFY(!rs->isLoading());
        QCOMPARE(rs->value(QStringLiteral("BookNo")).toString(), QStringLiteral("N38"));

        m_db->connection().execute(QStringLiteral("DELETE FROM tblBooks WHERE BookNo = 'N30'"));
        rs->requeryAt(30); // the row after the removed one
        QTRY_VERIFY(!rs->isLoading());
        QCOMPARE(rs->value(QStringLiteral("BookNo")).toString(), QStringLiteral("N31"));
    }

    void stopsWhenClosedOrReadAgain()
    {
        auto rs = openInBackground(Books);
        rs->requery();
        rs->requery(); // the earlier readers' rows must never arrive
        QSignalSpy loaded(rs.get(), &RecordSet::loaded);
        QVERIFY(loaded.wait());
        QCOMPARE(rs->recordCount(), 40);
        QTest::qWait(50);
        QCOMPARE(loaded.count(), 1);

        rs->requery();
        rs.reset(); // closed while reading: waits for its thread, delivers nothing
        QTest::qWait(50);
    }

    // A save at this desk while a slow list holds its read lock goes through at once: the
    // reader steps aside and reads again, and the list then shows the saved row.
    void aSaveAtThisDeskNeverWaitsForAList()
    {
        SKIP_ON_SERVER("A server never makes a save wait for a reader.");
        Connection::setBusyTimeout(300);
        const auto restore = qScopeGuard([] { Connection::setBusyTimeout(15000); });
        // Each row costs some milliseconds of counting, so the read takes about a second.
        auto rs = openInBackground(QStringLiteral(
            "SELECT b.BookNo, (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
            "WHERE i < 100000 + length(b.BookNo)) SELECT count(*) FROM n) AS work "
            "FROM tblBooks b ORDER BY b.BookNo"));
        QSignalSpy reset(rs.get(), &RecordSet::rowsReset);
        QVERIFY(reset.wait()); // the reader's first rows: it is inside its statement now
        QVERIFY(rs->isLoading());
        m_db->addBook(QStringLiteral("N41"), QStringLiteral("Saved meanwhile"));
        QSignalSpy loaded(rs.get(), &RecordSet::loaded);
        QVERIFY(loaded.wait(20000));
        QCOMPARE(rs->recordCount(), 41);
        QCOMPARE(keys(*rs).last(), QStringLiteral("N41"));
    }

    // The returned list's reader scans the loans and matches books and students in memory,
    // from a scan of the other table or, for few keys in a large one, a search per key. Its
    // rows must be the view's: keys in another case, a deleted book, a student without a
    // course, a key that differs only beyond ASCII (which the engine does not fold either).
    void theReturnedListReadAnotherWayGivesTheViewsRows_data()
    {
        QTest::addColumn<int>("moreBooks");
        QTest::newRow("books scanned") << 0;
        QTest::newRow("books searched by key") << 200;
    }
    void theReturnedListReadAnotherWayGivesTheViewsRows()
    {
        QFETCH(int, moreBooks);
        m_db->connection().execute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "INSERT INTO tblBooks (BookNo, BookTitle) SELECT 'X' || i, 'More' FROM n WHERE i "
                "<= ?"),
            {moreBooks, moreBooks});
        m_db->addCourse(QStringLiteral("BSIT"));
        m_db->addLevel(QStringLiteral("First Year"));
        m_db->addStudent(QStringLiteral("S1"), QStringLiteral("Ann"));
        m_db->addStudent(QStringLiteral("S2"), QStringLiteral("Ben"), 0, 1);
        m_db->addBook(QStringLiteral("\u00c9a"), QStringLiteral("Accented"));
        for (int i = 1; i <= 12; ++i) {
            const QString bookNo =
                QLatin1Char(i % 2 ? 'n' : 'N') + QString::number(i).rightJustified(2, u'0');
            const qint64 sort =
                m_db->addLoan(bookNo, i % 3 ? QStringLiteral("s1") : QStringLiteral("S2"),
                              QStringLiteral("2026-03-01"), QStringLiteral("2026-03-08"), true);
            m_db->connection().execute(
                QStringLiteral(
                    "UPDATE tblBarrowed SET DateRetured = '2026-03-10', DelayedDays = 2, "
                    "Fines = ?, Notes = ? WHERE Sort = ?"),
                {i * 0.5, i % 4 ? QVariant(QStringLiteral("note %1").arg(i)) : QVariant(), sort});
        }
        m_db->addLoan(QStringLiteral("GONE"), QStringLiteral("S1"), QStringLiteral("2026-03-01"),
                      QStringLiteral("2026-03-08"), true);
        m_db->addLoan(QStringLiteral("\u00e9a"), QStringLiteral("S2"), QStringLiteral("2026-03-01"),
                      QStringLiteral("2026-03-08"), true);
        m_db->addLoan(QStringLiteral("N20"), QStringLiteral("S1"), QStringLiteral("2026-03-01"),
                      QStringLiteral("2026-03-08")); // still out

        const QString sql = QStringLiteral("SELECT * FROM qryReturned ORDER BY Sort DESC");
        const RecordSet whole(m_db->connection(), sql, {}, RecordSet::Kind::Grid);
        QCOMPARE(whole.recordCount(), 14);
        RecordSet rs;
        rs.setReadsInBackground(true);
        rs.setReaderPlan(Loans::returnedListRead());
        rs.open(m_db->connection(), sql, {}, RecordSet::Kind::Grid);
        QVERIFY(rs.isLoading());
        QSignalSpy loaded(&rs, &RecordSet::loaded);
        QVERIFY(loaded.wait());
        QCOMPARE(allCells(rs), allCells(whole));
    }

    void aReadThatFailsHalfWayKeepsItsRowsAndSaysWhy()
    {
        // The 30th row fails in the reader: abs() of the smallest integer overflows in the
        // file engine, which divides by zero without a word; the server works out constants
        // before the first row, but not a division by a column.
        const bool onServer = TestDatabase::onServer();
        auto rs = openInBackground(
            QStringLiteral("SELECT BookNo, CASE WHEN BookNo = 'N30' THEN %1 END AS x "
                           "FROM tblBooks ORDER BY BookNo")
                .arg(onServer ? QStringLiteral("1 / (length(BookNo) - 3)")
                              : QStringLiteral("abs(-9223372036854775807 - 1)")));
        QStringList failures;
        connect(rs.get(), &RecordSet::readFailed, this,
                [&](const DbError& error) { failures << error.description(); });
        QSignalSpy loaded(rs.get(), &RecordSet::loaded);
        QVERIFY(loaded.wait());
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains(onServer ? QLatin1String("division by zero")
                                                    : QLatin1String("overflow")),
                 qPrintable(failures.first()));
        QVERIFY(rs->recordCount() <= 29);
    }
};

SHELVANE_TEST(BackgroundReadTest)

#include "test_background_read.moc"
