/*
 * Tests Reservations together with Loans, Books and Students through the shared db_connection,
 * with dates fixed to Today and Now. Helpers reserve, lend, give back and find open loans. Other
 * helpers read back each reservation's state and a book's Barrowed, Held and Available counts,
 * which most checks compare. OneCopyOut builds a library in which Dune's only copy is lent to S-1.
 * The desks case opens two more Connections on the same database and runs pairs of writes on two
 * threads.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/engine/DisplayFormat.h"
#include "data/library/Books.h"
#include "data/library/Circulation.h"
#include "data/library/Globals.h"
#include "data/library/Loans.h"
#include "data/library/Reservations.h"
#include "data/library/Students.h"

#include <QTest>

#include <mutex>
#include <thread>

namespace {

// Fixed dates keep results exact: a loan is due Today+7, and with 5 hold days a hold ends on
// 2026-12-19.
const QDate Today(2026, 12, 14);
const QDateTime Now(Today, QTime(9, 0));

// The reservation time defaults to Now. One case passes an earlier time so the reserved-since date
// differs from Today.
Reservations::Outcome reserve(const char* bookNo, const char* studentId, const QDateTime& at = Now)
{
    return Reservations::reserve(db_connection, QLatin1String(bookNo), QLatin1String(studentId),
                                 at);
}

// The due date is always day+7. When a loan is refused as Held, keptFor, if given, gets the hold
// that blocked it.
Loans::Outcome lend(Connection& connection, const char* bookNo, const char* studentId,
                    const QDate& day = Today, std::optional<Reservations::Hold>* keptFor = nullptr)
{
    return Loans::lend(connection, QLatin1String(bookNo), QLatin1String(studentId), day,
                       day.addDays(7), keptFor);
}

Loans::Outcome lend(const char* bookNo, const char* studentId, const QDate& day = Today,
                    std::optional<Reservations::Hold>* keptFor = nullptr)
{
    return lend(db_connection, bookNo, studentId, day, keptFor);
}

// The Sort key of the reader's open loan of the book (Returned = 0), which giveBack and removeOpen
// take.
qint64 openLoan(const char* bookNo, const char* studentId)
{
    return db_connection
        .scalar(QStringLiteral("SELECT Sort FROM tblBarrowed WHERE BookNo = ? AND StudentID = ? "
                               "AND Returned = 0"),
                {QLatin1String(bookNo), QLatin1String(studentId)})
        .toLongLong();
}

// Returns the holds that the return created. A refusal only logs a warning, so callers find it
// through later state checks.
QList<Reservations::Hold> giveBack(const char* bookNo, const char* studentId,
                                   const QDate& day = Today)
{
    QList<Reservations::Hold> held;
    const Loans::Outcome outcome =
        Loans::giveBack(db_connection, openLoan(bookNo, studentId), {day, 0, 0, {}}, &held);
    if (outcome != Loans::Outcome::Done)
        qWarning("not given back");
    return held;
}

// Each reservation of the book as "STUDENT state", oldest first.
QStringList states(const char* bookNo)
{
    QStringList out;
    Statement rows(db_connection,
                   QStringLiteral("SELECT StudentID, State FROM tblReservation WHERE BookNo = ? "
                                  "ORDER BY ReservationID"),
                   {QLatin1String(bookNo)});
    while (rows.step())
        out << rows.value(0).toString() + QLatin1Char(' ') + rows.value(1).toString();
    return out;
}

// "Barrowed/Held" of the book, with Available as the book list shows it.
QString copies(const char* bookNo)
{
    // For example "0/1 available 1" is Barrowed 0, Held 1, Available 1. A missing book gives an
    // empty string.
    Statement row(db_connection,
                  QStringLiteral("SELECT Barrowed, Held, Available FROM qryBook WHERE BookNo = ?"),
                  {QLatin1String(bookNo)});
    if (!row.step())
        return {};
    return QStringLiteral("%1/%2 available %3")
        .arg(row.value(0).toInt())
        .arg(row.value(1).toInt())
        .arg(row.value(2).toInt());
}

// Dune has one copy, lent to S-1; Emma and Kim one each, on the shelf; S-2 to S-5 borrow.
struct OneCopyOut {
    // Every case builds one of these. If the first loan is refused, qFatal stops the run, since no
    // later check would mean anything.
    TestDatabase db;
    OneCopyOut()
    {
        db.addCategory(QStringLiteral("Fiction"));
        db.addCourse(QStringLiteral("BSIT"));
        db.addLevel(QStringLiteral("First Year"));
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"), 1, 1);
        db.addBook(QStringLiteral("B-2"), QStringLiteral("Emma"), 1, 1);
        db.addBook(QStringLiteral("B-3"), QStringLiteral("Kim"), 1, 1);
        for (const char* id : {"S-1", "S-2", "S-3", "S-4", "S-5"})
            db.addStudent(QLatin1String(id), QStringLiteral("Reader ") + QLatin1String(id));
        if (lend("B-1", "S-1") != Loans::Outcome::Done)
            qFatal("the first loan was refused");
    }
};

} // namespace

class ReservationsTest : public QObject {
    Q_OBJECT
private slots:
    // outcome is stored as an int and compared as one.
    void reservingIsRefusedWhenItMakesNoSense_data()
    {
        QTest::addColumn<QString>("bookNo");
        QTest::addColumn<QString>("studentId");
        QTest::addColumn<int>("outcome");
        using O = Reservations::Outcome;
        QTest::newRow("a copy on the shelf") << "B-3"
                                             << "S-2" << int(O::OnShelf);
        QTest::newRow("the reader holds it") << "B-1"
                                             << "S-1" << int(O::AlreadyHolds);
        QTest::newRow("reserved twice") << "B-1"
                                        << "S-3" << int(O::AlreadyReserved);
        QTest::newRow("at the limit") << "B-1"
                                      << "S-4" << int(O::AtLimit);
        QTest::newRow("no such book") << "B-9"
                                      << "S-2" << int(O::NoSuchBook);
        QTest::newRow("no such borrower") << "B-1"
                                          << "S-9" << int(O::NoSuchBorrower);
        QTest::newRow("waiting in line") << "B-1"
                                         << "S-2" << int(O::Done);
    }
    void reservingIsRefusedWhenItMakesNoSense()
    {
        QFETCH(QString, bookNo);
        QFETCH(QString, studentId);
        QFETCH(int, outcome);
        OneCopyOut library;
        Circulation::Rules rules = Circulation::load(db_connection);
        // The defaults are checked before the limit is lowered to one reservation per reader.
        QCOMPARE(rules.maxReservations, 3);
        QCOMPARE(rules.holdDays, 5);
        rules.maxReservations = 1;
        Circulation::save(db_connection, rules);
        // S-4 waits for Emma (lent to S-5), so has no reservation left; S-3 waits for Dune.
        QCOMPARE(lend("B-2", "S-5"), Loans::Outcome::Done);
        QCOMPARE(reserve("B-2", "S-4"), Reservations::Outcome::Done);
        QCOMPARE(reserve("B-1", "S-3"), Reservations::Outcome::Done);
        QCOMPARE(int(Reservations::reserve(db_connection, bookNo, studentId, Now)), outcome);
    }

    // A returned copy waits for the first reader; anyone else is refused it, naming whom it
    // is kept for; the reader borrows it and the reservation is done.
    void aReturnedCopyIsKeptForTheFirstReader()
    {
        // S-2 reserved two days before Now (12 December), the date the keep message shows. S-3
        // reserves next and stands second in line.
        OneCopyOut library;
        QCOMPARE(reserve("B-1", "S-2", Now.addDays(-2)), Reservations::Outcome::Done);
        QCOMPARE(reserve("B-1", "S-3"), Reservations::Outcome::Done);
        QCOMPARE(Reservations::ofBorrower(db_connection, QStringLiteral("S-3"), Today).at(0).place,
                 2);
        const QList<Reservations::Hold> held = giveBack("B-1", "S-1");
        QCOMPARE(held.size(), 1);
        QCOMPARE(held[0].studentId, QStringLiteral("S-2"));
        QCOMPARE(held[0].until, Today.addDays(5));
        QCOMPARE(Reservations::keepMessage(held[0]),
                 QStringLiteral("Keep this copy for Reader S-2 (S-2) \u2014 reserved since ") +
                     DisplayFormat::shortDate(QDate(2026, 12, 12)));
        // The held copy counts as Held, not Barrowed, and the book list still shows it as
        // available.
        QCOMPARE(copies("B-1"), QStringLiteral("0/1 available 1"));

        std::optional<Reservations::Hold> keptFor;
        // S-4 is not first in line, so the loan is refused and keptFor names S-2 with the hold's
        // last day.
        QCOMPARE(lend("B-1", "S-4", Today, &keptFor), Loans::Outcome::Held);
        QVERIFY(keptFor);
        QCOMPARE(Reservations::keptForMessage(*keptFor),
                 QStringLiteral("'Dune' is kept for Reader S-2 until %1.")
                     .arg(DisplayFormat::shortDate(QDate(2026, 12, 19))));
        QCOMPARE(
            Reservations::reserve(db_connection, QStringLiteral("B-1"), QStringLiteral("S-4"), Now),
            Reservations::Outcome::Done); // held is not on the shelf
        // S-2 takes the held copy. The reservation becomes done and S-3 moves up to place 1.
        QCOMPARE(lend("B-1", "S-2"), Loans::Outcome::Done);
        QCOMPARE(states("B-1"),
                 (QStringList{QStringLiteral("S-2 done"), QStringLiteral("S-3 waiting"),
                              QStringLiteral("S-4 waiting")}));
        QCOMPARE(copies("B-1"), QStringLiteral("1/0 available 0"));
        QCOMPARE(Reservations::ofBorrower(db_connection, QStringLiteral("S-3"), Today).at(0).place,
                 1);
    }

    // A hold whose last day has passed ends inside the next write on the book: the copy goes
    // to the next reader, who may take it at once.
    void anExpiredHoldPassesToTheNextReader()
    {
        // Return time is Today, so S-2's hold runs to Today+5.
        OneCopyOut library;
        reserve("B-1", "S-2");
        reserve("B-1", "S-3");
        giveBack("B-1", "S-1");
        std::optional<Reservations::Hold> keptFor;
        // On Today+5 the hold is still in force, so its last day counts.
        QCOMPARE(lend("B-1", "S-3", Today.addDays(5), &keptFor), Loans::Outcome::Held);
        // On Today+6 the hold has lapsed. It expires inside this lend, and S-3, now first, gets
        // the copy at once.
        QCOMPARE(lend("B-1", "S-3", Today.addDays(6)), Loans::Outcome::Done);
        QCOMPARE(states("B-1"),
                 (QStringList{QStringLiteral("S-2 expired"), QStringLiteral("S-3 done")}));
        QCOMPARE(copies("B-1"), QStringLiteral("1/0 available 0"));
    }

    // Cancelling a held reservation, or removing an open loan, frees a copy for the queue.
    void aFreedCopyGoesToTheQueue()
    {
        // removeOpen frees Dune's copy, which becomes a hold for S-2, the first in line.
        OneCopyOut library;
        reserve("B-1", "S-2");
        reserve("B-1", "S-3");
        QList<Reservations::Hold> held;
        QCOMPARE(Loans::removeOpen(db_connection, openLoan("B-1", "S-1"), Today, &held),
                 Loans::Outcome::Done);
        QCOMPARE(held.size(), 1);
        const qint64 first = held[0].reservation;
        // Cancelling S-2's hold passes the copy to S-3. Afterwards held holds only S-3's hold, not
        // the earlier entry as well.
        QCOMPARE(Reservations::cancel(db_connection, first, Now, &held),
                 Reservations::Outcome::Done);
        QCOMPARE(held.size(), 1);
        QCOMPARE(held[0].studentId, QStringLiteral("S-3"));
        // A second cancel of the same reservation reports Changed, since it is no longer live.
        QCOMPARE(Reservations::cancel(db_connection, first, Now), Reservations::Outcome::Changed);
        QCOMPARE(states("B-1"),
                 (QStringList{QStringLiteral("S-2 cancelled"), QStringLiteral("S-3 ready")}));
        QCOMPARE(copies("B-1"), QStringLiteral("0/1 available 1"));
    }

    // Live reservations keep a book and a borrower from deletion; a changed key takes them
    // along; finished ones go with the book or borrower.
    void reservationsFollowTheirBookAndBorrower()
    {
        // S-2's waiting reservation blocks deleting S-2. After the return it is a ready hold,
        // which blocks deleting the book.
        OneCopyOut library;
        reserve("B-1", "S-2");
        QCOMPARE(Students::remove(db_connection, QStringLiteral("S-2")), Students::Outcome::InUse);
        giveBack("B-1", "S-1");
        QCOMPARE(Books::remove(db_connection, QStringLiteral("B-1")), Books::Outcome::InUse);
        // Plain UPDATEs on the key columns. The reservation still shows up under C-1 and T-2.
        db_connection.execute(QStringLiteral("UPDATE tblBooks SET BookNo = 'C-1' WHERE BookNo = "
                                             "'B-1'"));
        db_connection.execute(QStringLiteral("UPDATE tblStudent SET StudentID = 'T-2' WHERE "
                                             "StudentID = 'S-2'"));
        QCOMPARE(states("C-1"), QStringList{QStringLiteral("T-2 ready")});
        QCOMPARE(lend("C-1", "T-2"), Loans::Outcome::Done);
        giveBack("C-1", "T-2");
        // Once the reservation is done, deleting the book removes it too, leaving tblReservation
        // empty.
        QCOMPARE(Books::remove(db_connection, QStringLiteral("C-1")), Books::Outcome::Done);
        QCOMPARE(countRows(db_connection, QStringLiteral("tblReservation")), 0);
    }

    // Two desks at once, 1,000 rounds: returning the last two copies gives one to each of
    // the first two readers; lending while the other desk returns never takes a copy that is
    // kept for a reader. Copies out and held never pass the copies there are.
    void desksNeverGiveOneCopyTwice()
    {
        // One book with two copies, and five readers.
        TestDatabase db;
        db.addCategory(QStringLiteral("Fiction"));
        db.addCourse(QStringLiteral("BSIT"));
        db.addLevel(QStringLiteral("First Year"));
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"), 1, 2);
        for (const char* id : {"S-1", "S-2", "S-3", "S-4", "S-5"})
            db.addStudent(QLatin1String(id), QLatin1String(id));
        // Both desks open on the same database as db_connection, so their writes really race.
        const Connection::Access access = db.connection().access();
        Connection desk[2];
        desk[0].open(access);
        desk[1].open(access);
        // What is measured is who gets a copy, not what a power cut keeps: no waits for the disk.
        if (db_connection.kind() == Connection::Kind::File)
            for (Connection* c : {&db_connection, &desk[0], &desk[1]})
                c->execute(QStringLiteral("PRAGMA synchronous = OFF"));
        // The first DbError text from either thread. Once it is set the loop stops and QVERIFY2
        // reports it.
        std::string failure;
        // b runs on a new thread and a on the calling thread, then the thread is joined, so both
        // calls overlap. failed keeps the two threads from writing failure at the same time.
        const auto together = [&](const std::function<void()>& a, const std::function<void()>& b) {
            std::mutex failed;
            const auto guarded = [&](const std::function<void()>& f) {
                try {
                    f();
                } catch (const DbError& error) {
                    const std::lock_guard lock(failed);
                    failure = error.what();
                }
            };
            std::thread other([&] { guarded(b); });
            guarded(a);
            other.join();
        };
        for (int round = 0; round < 1000 && failure.empty(); ++round) {
            // Two copies out, two readers waiting: as lending and reserving leave them.
            db_connection.begin();
            db_connection.execute(QStringLiteral("DELETE FROM tblBarrowed"));
            db_connection.execute(QStringLiteral("DELETE FROM tblReservation"));
            db_connection.execute(
                QStringLiteral("UPDATE tblBooks SET Barrowed = 2, Held = 0, Qty = 2"));
            for (const char* reader : {"S-1", "S-2"})
                db_connection.execute(QStringLiteral("INSERT INTO tblBarrowed (BookNo, StudentID, "
                                                     "DateBarrowed, DateDue) VALUES ('B-1', ?, "
                                                     "?, ?)"),
                                      {QLatin1String(reader), Today, Today.addDays(7)});
            for (const char* reader : {"S-3", "S-4"})
                db_connection.execute(QStringLiteral("INSERT INTO tblReservation (BookNo, "
                                                     "StudentID, Reserved) VALUES ('B-1', ?, ?)"),
                                      {QLatin1String(reader), Now});
            db_connection.commit();
            // Even rounds return both copies at once. Each must go to a different waiting reader,
            // leaving 0/2 held and both readers ready.
            if (round % 2 == 0) {
                const qint64 first = openLoan("B-1", "S-1");
                const qint64 second = openLoan("B-1", "S-2");
                together(
                    [&] {
                        Loans::giveBack(desk[0], first, {Today, 0, 0, {}});
                    },
                    [&] {
                        Loans::giveBack(desk[1], second, {Today, 0, 0, {}});
                    });
                QCOMPARE(states("B-1"),
                         (QStringList{QStringLiteral("S-3 ready"), QStringLiteral("S-4 ready")}));
                QCOMPARE(copies("B-1"), QStringLiteral("0/2 available 2"));
            } else {
                const qint64 first = openLoan("B-1", "S-1");
                Loans::Outcome lent = Loans::Outcome::Done;
                together(
                    [&] {
                        Loans::giveBack(desk[0], first, {Today, 0, 0, {}});
                    },
                    [&] { lent = lend(desk[1], "B-1", "S-5"); });
                QVERIFY(lent == Loans::Outcome::Held || lent == Loans::Outcome::NoCopyLeft);
                // Either way the returned copy ends up held for S-3, and S-2 still has the other
                // copy out: 1/1.
                QCOMPARE(states("B-1"),
                         (QStringList{QStringLiteral("S-3 ready"), QStringLiteral("S-4 waiting")}));
                QCOMPARE(copies("B-1"), QStringLiteral("1/1 available 1"));
            }
        }
        QVERIFY2(failure.empty(), failure.c_str());
    }
};
SHELVANE_TEST(ReservationsTest)

#include "test_reservations.moc"
