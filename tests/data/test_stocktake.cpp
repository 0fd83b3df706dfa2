/*
 * Exercises the stocktake workflow against a test database. A start freezes the scope and each
 * in-scope book's Qty, scans from named desks count copies and flag unusual ones, result groups
 * the findings, and close or discard ends the stocktake. The free helpers wrap Stocktake calls on
 * the global db_connection with one fixed moment, and turn findings and result rows into strings
 * so each expectation reads as one compared line. Every test builds its own TestDatabase and must
 * start a stocktake before scanning; after close or discard, scans and undos answer NoneOpen. The
 * last test scans from two threads, each on its own Connection.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/library/Globals.h"
#include "data/library/Stocktake.h"

#include <QTest>

#include <algorithm>
#include <mutex>
#include <numeric>
#include <thread>

namespace {

// The one "now" handed to every start, scan and close here (one close adds a day), so no result
// depends on the clock.
const QDateTime At(QDate(2026, 12, 14), QTime(9, 0));

// Renders each result row as number|title|expected|seen|onLoan|group, so a whole result compares
// as one list, with its order and any duplicate rows.
QStringList lines(const std::vector<Stocktake::Row>& rows)
{
    QStringList out;
    for (const Stocktake::Row& r : rows)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                   .arg(r.bookNo, r.title)
                   .arg(r.expected)
                   .arg(r.seen)
                   .arg(r.onLoan)
                   .arg(Stocktake::groupName(r.group));
    return out;
}

// What a scan said, in a line: its count and the unusual cases it flagged.
QString said(const Stocktake::Finding& f)
{
    // Flags are gathered in this fixed order and joined by commas; with none, the format still
    // leaves a space after the counts, so a plain finding such as Dune's first scan reads "Dune 1
    // of 3 " with a trailing space.
    QStringList flags;
    if (f.unknown)
        flags << QStringLiteral("unknown");
    if (f.tooMany)
        flags << QStringLiteral("too-many");
    if (f.outOfScope)
        flags << QStringLiteral("out-of-scope");
    if (f.seenOnLoan)
        flags << QStringLiteral("seen-on-loan");
    if (f.repeated)
        flags << QStringLiteral("repeated");
    if (f.addedSince)
        flags << QStringLiteral("added-since");
    return QStringLiteral("%1 %2 of %3 %4")
        .arg(f.title)
        .arg(f.seen)
        .arg(f.expected)
        .arg(flags.join(QLatin1Char(',')));
}

// Every scan uses the fixed moment and, unless told otherwise, the desk "desk"; the tests expect
// "repeated" to mark a book scanned again straight after itself by the same desk, so the desk name
// matters.
Stocktake::Finding scan(const QString& code, const QString& desk = QStringLiteral("desk"))
{
    return Stocktake::scan(db_connection, code, desk, At);
}

// Reads the stored Qty directly, to see what a close wrote.
int qty(const QString& bookNo)
{
    return db_connection
        .scalar(QStringLiteral("SELECT Qty FROM tblBooks WHERE BookNo = ?"), {bookNo})
        .toInt();
}

// Sets the Barrowed count of copies out without making loans, so a test can put copies out at any
// moment, before or after the start.
void setCopiesOut(const QString& bookNo, int out)
{
    db_connection.execute(QStringLiteral("UPDATE tblBooks SET Barrowed = ? WHERE BookNo = ?"),
                          {out, bookNo});
}

} // namespace

// Tests Stocktake end to end; each slot sets up its own library, and start fixes the stocktake's
// name, starter id and moment so that only the categories differ between calls.
class StocktakeTest : public QObject {
    Q_OBJECT

    static Stocktake::Outcome start(const QStringList& categories = {})
    {
        // Category names are matched without regard to case: "fiction" finds Fiction, and the
        // stocktake keeps the library's spelling, as the end of resultGroupsEveryFinding checks.
        return Stocktake::start(db_connection, QStringLiteral("Year end"), categories,
                                QStringLiteral("ADM-1"), At);
    }

private slots:
    // The scope and each book's Qty are those of the start; loans are those of the moment.
    void resultGroupsEveryFinding()
    {
        TestDatabase db;
        db.addCategory(QStringLiteral("Fiction"));
        db.addCategory(QStringLiteral("Science"));
        // addBook takes number, title, category index and Qty; Fiction is index 1 and Science 2,
        // so Atlas is the one book outside a Fiction stocktake.
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"), 1, 3);
        db.addBook(QStringLiteral("B-2"), QStringLiteral("Emma"), 1, 2);
        db.addBook(QStringLiteral("B-3"), QStringLiteral("Atlas"), 2, 1);
        db.addBook(QStringLiteral("B-4"), QStringLiteral("Kim"), 1, 1);
        db.addBook(QStringLiteral("B-6"), QStringLiteral("Odes"), 1, 2);
        // One copy each of Dune and Kim is out before the start; since Kim's only copy is out,
        // every scan of Kim is seen-on-loan.
        setCopiesOut(QStringLiteral("B-1"), 1);
        setCopiesOut(QStringLiteral("B-4"), 1);
        QCOMPARE(start({QStringLiteral("fiction")}), Stocktake::Outcome::Done);

        // After the start: a Qty raised, a book added, a copy lent.
        db_connection.execute(QStringLiteral("UPDATE tblBooks SET Qty = 5 WHERE BookNo = 'B-2'"));
        // Zen arrives after the start, so it has no frozen Qty; its scan is flagged added-since
        // and its current Qty of 1 serves as expected.
        db.addBook(QStringLiteral("B-5"), QStringLiteral("Zen"), 1, 1);
        // Odes is lent after the start: its frozen Qty stays 2, and its one seen copy plus the one
        // now out account for both, so it gets no row in the result.
        setCopiesOut(QStringLiteral("B-6"), 1);

        // Dune has 3 copies with 1 out: the first two sightings carry no loan flag, and the third,
        // more than the 2 not out, is flagged seen-on-loan.
        QCOMPARE(said(scan(QStringLiteral("B-1"))), QStringLiteral("Dune 1 of 3 "));
        // The lower-case code counts for B-1 and, coming straight after B-1 from the same desk, is
        // flagged repeated.
        QCOMPARE(said(scan(QStringLiteral("b-1"))), QStringLiteral("Dune 2 of 3 repeated"));
        // From another desk the same book is not a repeat.
        QCOMPARE(said(scan(QStringLiteral("B-1"), QStringLiteral("other"))),
                 QStringLiteral("Dune 3 of 3 seen-on-loan"));
        // Atlas lies outside the Fiction scope yet is still counted against its Qty.
        QCOMPARE(said(scan(QStringLiteral("B-3"))), QStringLiteral("Atlas 1 of 1 out-of-scope"));
        QCOMPARE(said(scan(QStringLiteral("B-4"))), QStringLiteral("Kim 1 of 1 seen-on-loan"));
        // Kim's second sighting passes its Qty of 1 (too-many) and follows Kim on this desk
        // (repeated).
        QCOMPARE(said(scan(QStringLiteral("B-4"))),
                 QStringLiteral("Kim 2 of 1 too-many,seen-on-loan,repeated"));
        // An unknown code has no title and an expected count of 0, but its scans are still
        // counted.
        QCOMPARE(said(scan(QStringLiteral("X-9"))), QStringLiteral(" 1 of 0 unknown"));
        // Surrounding spaces and tabs are trimmed, so this is X-9 again.
        QCOMPARE(said(scan(QStringLiteral(" X-9\t"))), QStringLiteral(" 2 of 0 unknown,repeated"));
        QCOMPARE(said(scan(QStringLiteral("B-5"))), QStringLiteral("Zen 1 of 1 added-since"));
        // No flag: 1 seen does not pass Odes's 2 copies less the 1 lent after the start.
        QCOMPARE(said(scan(QStringLiteral("B-6"))), QStringLiteral("Odes 1 of 2 "));

        // Rows come grouped as missing, seen-on-loan, too-many, unknown, out-of-scope,
        // added-since, and by number within a group. Kim is listed once for each group it falls
        // in, Emma keeps her frozen Qty of 2 though it is now 5, and a book fully accounted for,
        // such as Odes, is left out.
        const QStringList expected{
            QStringLiteral("B-2|Emma|2|0|0|missing"),
            QStringLiteral("B-1|Dune|3|3|1|seen-on-loan"),
            QStringLiteral("B-4|Kim|1|2|1|seen-on-loan"),
            QStringLiteral("B-4|Kim|1|2|1|too-many"),
            QStringLiteral("X-9||0|2|0|unknown"),
            QStringLiteral("B-3|Atlas|1|1|0|out-of-scope"),
            QStringLiteral("B-5|Zen|1|1|0|added-since"),
        };
        // open yields the stocktake that is still open; its id is what result takes.
        const qint64 id = Stocktake::open(db_connection)->id;
        QCOMPARE(lines(Stocktake::result(db_connection, id)), expected);

        // The loan of B-1 comes back: its three copies are all on the shelf now.
        setCopiesOut(QStringLiteral("B-1"), 0);
        // Loans are read when the result is built: with no copy out, Dune's 3 seen match its 3
        // copies and its seen-on-loan row goes.
        QVERIFY(!lines(Stocktake::result(db_connection, id))
                     .contains(QStringLiteral("B-1|Dune|3|3|1|seen-on-loan")));
        QCOMPARE(Stocktake::open(db_connection)->categories,
                 QStringList{QStringLiteral("Fiction")});
    }

    // Recording lowers each Qty by the copies missing, never below the copies out; without
    // it no book changes.
    void closingRecordsMissingCopiesOnlyWhenAsked_data()
    {
        // Each case runs once with recording and once without.
        QTest::addColumn<bool>("record");
        QTest::newRow("recorded") << true;
        QTest::newRow("not recorded") << false;
    }
    void closingRecordsMissingCopiesOnlyWhenAsked()
    {
        QFETCH(bool, record);
        TestDatabase db;
        db.addCategory(QStringLiteral("Fiction"));
        // Book: Qty, copies out, copies seen, Qty after recording.
        struct Case {
            const char* bookNo;
            int qty, out, seen, after;
        };
        // Missing copies are Qty less copies out less copies seen: A has 3 − 1 − 0 = 2 missing and
        // drops to 1, C has 4 − 0 − 3 = 1 and drops to 3, while D and E have none and keep their
        // Qty.
        const Case cases[] = {
            {"A", 3, 1, 0, 1}, // two missing: down to its one copy out
            {"B", 2, 0, 0, 0}, // every copy missing, none out
            {"C", 4, 0, 3, 3}, // one missing
            {"D", 2, 2, 0, 2}, // every copy out: none missing
            {"E", 3, 1, 2, 3}, // all found
        };
        for (const Case& c : cases) {
            db.addBook(QString::fromLatin1(c.bookNo), QStringLiteral("T"), 1, c.qty);
            setCopiesOut(QString::fromLatin1(c.bookNo), c.out);
        }
        // F is in scope with Qty 3 at the start and is changed only afterwards.
        db.addBook(QStringLiteral("F"), QStringLiteral("T"), 1, 3);
        QCOMPARE(start(), Stocktake::Outcome::Done);
        // Each book is scanned as many times as its case says it was seen.
        for (const Case& c : cases)
            for (int i = 0; i < c.seen; ++i)
                scan(QString::fromLatin1(c.bookNo));
        // Lowered since the start with one copy out, two missing: never below that copy.
        db_connection.execute(QStringLiteral("UPDATE tblBooks SET Qty = 2 WHERE BookNo = 'F'"));
        setCopiesOut(QStringLiteral("F"), 1);
        // Read the id now: once the stocktake is closed, open returns nothing.
        const qint64 id = Stocktake::open(db_connection)->id;

        QCOMPARE(Stocktake::close(db_connection, record, At.addDays(1)), Stocktake::Outcome::Done);
        for (const Case& c : cases)
            QCOMPARE(qty(QString::fromLatin1(c.bookNo)), record ? c.after : c.qty);
        // F: frozen Qty 3, 1 out and 0 seen give 2 missing; its current 2 lowered by 2 would be 0,
        // so it stops at 1.
        QCOMPARE(qty(QStringLiteral("F")), record ? 1 : 2);
        QStringList changes;
        // Only books whose Qty changed are listed, with before and after, in number order: D and E
        // are absent, and nothing is listed when the close did not record.
        for (const Stocktake::QtyChange& change : Stocktake::recordedChanges(db_connection, id))
            changes << QStringLiteral("%1:%2>%3")
                           .arg(change.bookNo)
                           .arg(change.before)
                           .arg(change.after);
        const QStringList recorded{QStringLiteral("A:3>1"), QStringLiteral("B:2>0"),
                                   QStringLiteral("C:4>3"), QStringLiteral("F:2>1")};
        QCOMPARE(changes, record ? recorded : QStringList());

        // A closed stocktake is no longer open but is still reported, with whether missing copies
        // were recorded.
        QVERIFY(!Stocktake::open(db_connection));
        const auto closed = Stocktake::reported(db_connection);
        QVERIFY(closed);
        QCOMPARE(closed->id, id);
        QCOMPARE(closed->state, Stocktake::State::Closed);
        QCOMPARE(closed->recordedMissing, record);
        // With none open, a scan and a second close are both answered NoneOpen.
        QCOMPARE(scan(QStringLiteral("A")).outcome, Stocktake::Outcome::NoneOpen);
        QCOMPARE(Stocktake::close(db_connection, record, At), Stocktake::Outcome::NoneOpen);
    }

    void undoTakesBackThisDesksLastScan()
    {
        TestDatabase db;
        db.addCategory(QStringLiteral("Fiction"));
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"), 1, 3);
        // Nothing can be undone before a stocktake is started.
        QCOMPARE(Stocktake::undoLast(db_connection, QStringLiteral("a")),
                 Stocktake::Outcome::NoneOpen);
        start();
        // Desk a scans X-1 then B-1; desk b scans B-1 last of all.
        scan(QStringLiteral("X-1"), QStringLiteral("a"));
        scan(QStringLiteral("B-1"), QStringLiteral("a"));
        scan(QStringLiteral("B-1"), QStringLiteral("b"));
        QString undone;
        // Desk a's last scan is taken back even though desk b scanned after it; the undone code
        // comes back through the pointer.
        QCOMPARE(Stocktake::undoLast(db_connection, QStringLiteral("a"), &undone),
                 Stocktake::Outcome::Done);
        QCOMPARE(undone, QStringLiteral("B-1"));
        // B-1 had 2 sightings; with a's gone, b's next one makes 2 again.
        QCOMPARE(scan(QStringLiteral("B-1"), QStringLiteral("b")).seen, 2);
        // Desk a's scan before is the last one now: scanning it again is a repeat.
        QVERIFY(scan(QStringLiteral("X-1"), QStringLiteral("a")).repeated);
        // Undoes the X-1 just scanned, then desk a's first X-1; a third call finds nothing of desk
        // a left.
        QCOMPARE(Stocktake::undoLast(db_connection, QStringLiteral("a")), Stocktake::Outcome::Done);
        QCOMPARE(Stocktake::undoLast(db_connection, QStringLiteral("a")), Stocktake::Outcome::Done);
        QCOMPARE(Stocktake::undoLast(db_connection, QStringLiteral("a")),
                 Stocktake::Outcome::NothingToUndo);
        // Undone scans are deleted: only desk b's two B-1 scans remain.
        QCOMPARE(countRows(db_connection, QStringLiteral("tblStocktakeScan")), 2);
    }

    // A book renumbered during a stocktake keeps its frozen Qty and its scans, so its count
    // goes on under the new number and recording at the close finds it.
    void renumberedBookKeepsItsCount()
    {
        TestDatabase db;
        db.addCategory(QStringLiteral("Fiction"));
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"), 1, 3);
        db.addBook(QStringLiteral("B-2"), QStringLiteral("Emma"), 1, 2);
        start();
        scan(QStringLiteral("B-1"));
        // Renumbers a book in tblBooks directly, outside Stocktake.
        const auto renumber = [](const char* from, const char* to) {
            db_connection.execute(QStringLiteral("UPDATE tblBooks SET BookNo = ? WHERE BookNo = ?"),
                                  {QLatin1String(to), QLatin1String(from)});
        };
        renumber("B-1", "C-1");
        // The scan under C-1 adds to Dune's count and repeats this desk's B-1 scan, so the
        // stocktake follows the book, not the code.
        QCOMPARE(said(scan(QStringLiteral("C-1"))), QStringLiteral("Dune 2 of 3 repeated"));
        // A number the stocktake still holds for a book deleted since its start: the scans
        // follow, and nothing stops the renumbering or the close.
        db_connection.execute(QStringLiteral("DELETE FROM tblBooks WHERE BookNo = 'B-2'"));
        renumber("C-1", "B-2");
        // 3 is Dune's count, its two earlier scans plus this one; Emma's frozen entry adds
        // nothing.
        QCOMPARE(scan(QStringLiteral("B-2")).seen, 3);
        QCOMPARE(Stocktake::close(db_connection, true, At), Stocktake::Outcome::Done);
        // With recording, Dune's frozen Qty of 3 and its 3 sightings leave none missing, so its
        // Qty under B-2 stays 3.
        QCOMPARE(qty(QStringLiteral("B-2")), 3);
    }

    void onlyOneIsOpen()
    {
        TestDatabase db;
        db.addCategory(QStringLiteral("Fiction"));
        // Discarding needs an open stocktake.
        QCOMPARE(Stocktake::discard(db_connection, At), Stocktake::Outcome::NoneOpen);
        // An unknown category refuses the whole start, and no stocktake is left open.
        QCOMPARE(start({QStringLiteral("Poetry")}), Stocktake::Outcome::UnknownCategory);
        QVERIFY(!Stocktake::open(db_connection));
        // Uses TestDatabase's default category and Qty.
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"));
        QCOMPARE(start(), Stocktake::Outcome::Done);
        scan(QStringLiteral("B-1"));
        // A second start while one is open is refused by Stocktake itself.
        QCOMPARE(start(), Stocktake::Outcome::AlreadyOpen);
        // The database itself refuses a second open one, whatever writes it.
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 db_connection.execute(QStringLiteral(
                                     "INSERT INTO tblStocktake (Name, State, Started) VALUES "
                                     "('x', 'open', '2026-12-14 09:00:00')")));
        // Discarding deletes the frozen books and the scans.
        QCOMPARE(Stocktake::discard(db_connection, At), Stocktake::Outcome::Done);
        QVERIFY(!Stocktake::reported(db_connection)); // a discarded one reports nothing
        QCOMPARE(countRows(db_connection, QStringLiteral("tblStocktakeBook")), 0);
        QCOMPARE(countRows(db_connection, QStringLiteral("tblStocktakeScan")), 0);
        QCOMPARE(start(), Stocktake::Outcome::Done);
        // The discarded stocktake's own row stays, so the new start makes the second row.
        QCOMPARE(countRows(db_connection, QStringLiteral("tblStocktake")), 2);
    }

    // Two desks on connections of their own, scanning at the same time: each scan counts
    // once, so the counts the desks are told are 1 to 200, each told once.
    void desksScanIntoTheSameStocktake()
    {
        TestDatabase db;
        db.addCategory(QStringLiteral("Fiction"));
        // 200 copies, so none of the 200 scans is too many, and the seen counts should be 1 to
        // 200.
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"), 1, 200);
        start();
        // What another Connection needs to open the same database.
        const Connection::Access access = db.connection().access();
        // Each thread writes only its own vector, so these need no lock; failure is shared and
        // guarded by failed.
        std::vector<int> told[2];
        std::string failure;
        std::mutex failed;
        std::vector<std::thread> desks;
        for (int desk = 0; desk < 2; ++desk)
            desks.emplace_back([&, desk] {
                try {
                    // Each desk opens a Connection of its own inside its thread.
                    Connection connection;
                    connection.open(access);
                    for (int i = 0; i < 100; ++i)
                        told[desk].push_back(Stocktake::scan(connection, QStringLiteral("B-1"),
                                                             QString::number(desk), At)
                                                 .seen);
                } catch (const DbError& error) {
                    // Both threads may fail; the lock keeps their writes to failure apart, and the
                    // last one is kept.
                    const std::lock_guard lock(failed);
                    failure = error.what();
                }
            });
        // Join before reading what the threads wrote.
        for (std::thread& desk : desks)
            desk.join();
        QVERIFY2(failure.empty(), failure.c_str());
        std::vector<int> all = told[0];
        all.insert(all.end(), told[1].begin(), told[1].end());
        // Sorting the 200 counts and comparing them with 1 to 200 shows no count was given twice
        // and none skipped.
        std::sort(all.begin(), all.end());
        std::vector<int> each(200);
        std::iota(each.begin(), each.end(), 1);
        QCOMPARE(all, each);

        Connection other;
        other.open(access);
        // Desk "1" undoes its last scan from yet another connection, which leaves 199 seen of 200
        // with none out, so the book is missing a copy.
        QCOMPARE(Stocktake::undoLast(other, QStringLiteral("1")), Stocktake::Outcome::Done);
        QCOMPARE(lines(Stocktake::result(db_connection, Stocktake::open(other)->id)),
                 QStringList{QStringLiteral("B-1|Dune|200|199|0|missing")});
    }
};
SHELVANE_TEST(StocktakeTest)

#include "test_stocktake.moc"
