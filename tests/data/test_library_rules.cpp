/*
 * Checks the library's operations at the data layer on a fresh database for each test. It covers
 * lending and returning with the count of copies out, books, students, librarians, the lookup
 * lists, the users' log and the setup row. Refusals come back as Outcome values, while some calls
 * on a row that no longer exists throw a DbError instead. raceTwoDesks runs one operation from two
 * connections to the same database at once, round after round. Between rounds a check runs on the
 * first connection, where the tests count the winners and compare copies out with loans out.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/library/Books.h"
#include "data/library/Librarians.h"
#include "data/library/LibrarySetup.h"
#include "data/library/Loans.h"
#include "data/library/Lookups.h"
#include "data/library/Students.h"
#include "data/library/UsersLog.h"
#include "data/recordset/RecordSet.h"

#include <QTest>

#include <barrier>
#include <functional>
#include <thread>

namespace {

// A complete book with fixed details, where only the number and quantity vary; the load test below
// reads back its date, price and quantity.
Book book(const QString& bookNo, qint32 qty = 2)
{
    return {bookNo, QStringLiteral("isbn"), QStringLiteral("An Author"), QStringLiteral("A Title"),
            1,      QStringLiteral("2004"), QDate(2024, 5, 6),           12.5,
            qty};
}

// Two desks, each with a connection of its own, run `round` at the same moment, `rounds`
// times; `check` runs between two rounds while both desks wait. An error at a desk ends the
// race and is returned.
QString raceTwoDesks(Connection& first, int rounds,
                     const std::function<void(Connection& desk, int index)>& round,
                     const std::function<void()>& check)
{
    // A second connection to the same database as the first, for the other desk.
    Connection second;
    second.open(first.access());
    // Three waits per round: both desks start the round together, both finish it before the check,
    // and neither starts the next round until the check is done.
    std::barrier together(2);
    // Each desk writes only its own slot, and the other desk reads that slot only after a shared
    // wait.
    QString errors[2];
    const auto play = [&](Connection& desk, int index) {
        for (int i = 0; i < rounds; ++i) {
            together.arrive_and_wait();
            try {
                // Once either desk has failed, the remaining rounds do nothing but keep the waits
                // in step, so neither thread is left blocked.
                if (errors[0].isEmpty() && errors[1].isEmpty())
                    round(desk, index);
            } catch (const DbError& error) {
                errors[index] = error.description();
            }
            together.arrive_and_wait();
            // Only the first desk runs the check, on the first connection, while the other is held
            // at the next wait.
            if (index == 0 && errors[0].isEmpty() && errors[1].isEmpty())
                check();
            together.arrive_and_wait();
        }
    };
    // The second desk runs on its own thread, and the join makes it end before its connection goes
    // out of scope.
    std::thread other(play, std::ref(second), 1);
    play(first, 0);
    other.join();
    // Empty when no round failed.
    return errors[0] + errors[1];
}

} // namespace

// The library's rules at the data layer, with no window: what each operation writes, and
// what it refuses when the state it needs changed at another desk.
class LibraryRulesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    Connection& db() { return m_db->connection(); }

private slots:
    void init()
    {
        m_db = std::make_unique<TestDatabase>();
        m_db->addLists();
        m_db->addStudent(QStringLiteral("S1"), QStringLiteral("Ann"));
        // The tests below show B1 has one copy to lend: a second loan is refused.
        m_db->addBook(QStringLiteral("B1"), QStringLiteral("Algebra"), 1, 1);
    }
    void cleanup() { m_db.reset(); }

    void lendingCountsCopiesOutAndStopsAtTheLast()
    {
        const QDate today(2026, 3, 2);
        // The lowercase number finds B1, so book numbers match regardless of case.
        QCOMPARE(
            Loans::lend(db(), QStringLiteral("b1"), QStringLiteral("S1"), today, today.addDays(7)),
            Loans::Outcome::Done);
        QCOMPARE(m_db->copiesOut(QStringLiteral("B1")), 1);
        QCOMPARE(
            Loans::lend(db(), QStringLiteral("B1"), QStringLiteral("S1"), today, today.addDays(7)),
            Loans::Outcome::NoCopyLeft);
        QCOMPARE(countRows(db(), QStringLiteral("tblBarrowed")), 1);
        // An unknown book throws instead of returning an Outcome, and writes no loan.
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 Loans::lend(db(), QStringLiteral("GONE"), QStringLiteral("S1"),
                                             today, today.addDays(7)));
        QCOMPARE(countRows(db(), QStringLiteral("tblBarrowed")), 1);
    }

    // Both desks lend the last copy at once: one gets it, the other the refusal, and the
    // count of copies out always equals the loans out. Then both return one loan at once:
    // one returns it, the other finds it changed.
    void twoDesksRaceForTheLastCopyAndForOneReturn()
    {
        const QDate today(2026, 3, 2);
        Loans::Outcome outcomes[2];
        // True when one desk got `winner` and the other `loser`, whichever desk that was.
        const auto oneWon = [&](Loans::Outcome winner, Loans::Outcome loser) {
            return (outcomes[0] == winner && outcomes[1] == loser) ||
                   (outcomes[1] == winner && outcomes[0] == loser);
        };
        const auto lend = [&](Connection& desk) {
            return Loans::lend(desk, QStringLiteral("B1"), QStringLiteral("S1"), today,
                               today.addDays(7));
        };
        // The highest Sort is the loan just made, used to name it for removal or return.
        const auto newestLoan = [&] {
            return db().scalar(QStringLiteral("SELECT max(Sort) FROM tblBarrowed")).toLongLong();
        };

        // A desk that finds the file locked sleeps before it tries again, so a round on the
        // file takes far longer than on the server, whose many rounds are the point.
        const int rounds = TestDatabase::onServer() ? 1000 : 100;
        int lent = 0;
        int consistent = 0;
        QString error = raceTwoDesks(
            db(), rounds, [&](Connection& desk, int index) { outcomes[index] = lend(desk); },
            [&] {
                // Counts rounds in which exactly one desk lent and the other was refused.
                lent += oneWon(Loans::Outcome::Done, Loans::Outcome::NoCopyLeft);
                consistent +=
                    m_db->copiesOut(QStringLiteral("B1")) == 1 &&
                    countRows(db(), QStringLiteral("tblBarrowed WHERE Returned = 0")) == 1;
                // Taking the loan back off restores the copy, so every round races for the same
                // last copy.
                Loans::removeOpen(db(), newestLoan(),
                                  QDate(2026, 3, 10)); // the copy back for the next round
            });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(lent, rounds);
        QCOMPARE(consistent, rounds);
        // After the last round's removal, no copy is out.
        QCOMPARE(m_db->copiesOut(QStringLiteral("B1")), 0);

        QCOMPARE(lend(db()), Loans::Outcome::Done);
        qint64 loan = newestLoan();
        int returned = 0;
        error = raceTwoDesks(
            db(), rounds / 5,
            [&](Connection& desk, int index) {
                // No delay, no fine and no notes, and both desks name the same loan.
                outcomes[index] = Loans::giveBack(desk, loan, {today, 0, 0, QString()});
            },
            [&] {
                returned += oneWon(Loans::Outcome::Done, Loans::Outcome::Changed);
                consistent += m_db->copiesOut(QStringLiteral("B1")) == 0;
                // A new open loan for the next round, read into `loan` while both desks wait.
                QCOMPARE(lend(db()), Loans::Outcome::Done); // the next loan to return
                loan = newestLoan();
            });
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(returned, rounds / 5);
        // consistent runs on from the first race, so it must reach both totals together: with 100
        // rounds on the file, 100 + 20 = 120.
        QCOMPARE(consistent, rounds + rounds / 5);
    }

    void aLoanIsReturnedOrRemovedOnceAndDeletedOnlyWhenReturned()
    {
        const qint64 out =
            m_db->addLoan(QStringLiteral("B1"), QStringLiteral("S1"), QStringLiteral("2026-03-01"),
                          QStringLiteral("2026-03-08"));
        // A loan still out cannot be deleted as returned.
        QCOMPARE(Loans::deleteReturned(db(), out), Loans::Outcome::Changed); // still out
        const Loans::Return details{QDate(2026, 3, 10), 2, 4.0, QStringLiteral("late")};
        // The return stores the date, delay, fine and notes, and gives the copy back.
        QCOMPARE(Loans::giveBack(db(), out, details), Loans::Outcome::Done);
        QCOMPARE(m_db->copiesOut(QStringLiteral("B1")), 0);
        QCOMPARE(countRows(db(),
                           QStringLiteral("tblBarrowed WHERE Sort = ? AND Returned = 1 AND "
                                          "DelayedDays = 2 AND Fines = 4 AND Notes = 'late'"),
                           {out}),
                 1);
        // Returned at another desk already: nothing more is counted back or removed.
        QCOMPARE(Loans::giveBack(db(), out, details), Loans::Outcome::Changed);
        // Neither a second return nor a removal counts the copy back again, so the count stays at
        // 0.
        QCOMPARE(Loans::removeOpen(db(), out, QDate(2026, 3, 10)), Loans::Outcome::Changed);
        QCOMPARE(m_db->copiesOut(QStringLiteral("B1")), 0);
        // A returned loan can be deleted once; the second try finds it gone.
        QCOMPARE(Loans::deleteReturned(db(), out), Loans::Outcome::Done);
        QCOMPARE(Loans::deleteReturned(db(), out), Loans::Outcome::Changed);

        const qint64 again =
            m_db->addLoan(QStringLiteral("B1"), QStringLiteral("S1"), QStringLiteral("2026-03-01"),
                          QStringLiteral("2026-03-08"));
        // An open loan is removed outright and its copy is counted back in.
        QCOMPARE(Loans::removeOpen(db(), again, QDate(2026, 3, 10)), Loans::Outcome::Done);
        QCOMPARE(m_db->copiesOut(QStringLiteral("B1")), 0);
        QCOMPARE(countRows(db(), QStringLiteral("tblBarrowed")), 0);
    }

    void aBookKeepsItsNumberUniqueAndItsLoansWhenRenumbered()
    {
        // "b1" is refused as B1's number, so uniqueness ignores case.
        QCOMPARE(Books::add(db(), book(QStringLiteral("b1"))), Books::Outcome::NumberTaken);
        QCOMPARE(Books::add(db(), book(QStringLiteral("B2"))), Books::Outcome::Done);
        const std::optional<Book> loaded = Books::load(db(), QStringLiteral("B2"));
        QVERIFY(loaded);
        QCOMPARE(loaded->dateArrived, QDate(2024, 5, 6));
        QCOMPARE(loaded->price, 12.5);
        QCOMPARE(loaded->qty, 2);

        m_db->addLoan(QStringLiteral("B1"), QStringLiteral("S1"), QStringLiteral("2026-03-01"),
                      QStringLiteral("2026-03-08"), true);
        // A book may take its own number in another case, but not another book's number.
        QCOMPARE(Books::modify(db(), QStringLiteral("B1"), book(QStringLiteral("B2"))),
                 Books::Outcome::NumberTaken);
        QCOMPARE(Books::modify(db(), QStringLiteral("B1"),
                               book(QStringLiteral("b1"))), // its own, in another case
                 Books::Outcome::Done);
        // The returned loan on B1 follows the book to its new number, B9.
        QCOMPARE(Books::modify(db(), QStringLiteral("b1"), book(QStringLiteral("B9"))),
                 Books::Outcome::Done);
        QCOMPARE(countRows(db(), QStringLiteral("tblBarrowed WHERE BookNo = 'B9'")), 1);
        // After the renumbering B1 no longer exists, so changing it throws.
        QVERIFY_THROWS_EXCEPTION(
            DbError, Books::modify(db(), QStringLiteral("B1"), book(QStringLiteral("B1"))));
    }

    void aBookOrBorrowerInUseIsNotDeleted()
    {
        const qint64 loan =
            m_db->addLoan(QStringLiteral("B1"), QStringLiteral("S1"), QStringLiteral("2026-03-01"),
                          QStringLiteral("2026-03-08"));
        // An open loan keeps both the book and the student from being deleted.
        QCOMPARE(Books::remove(db(), QStringLiteral("B1")), Books::Outcome::InUse);
        QCOMPARE(Students::remove(db(), QStringLiteral("S1")), Students::Outcome::InUse);
        QCOMPARE(Loans::giveBack(db(), loan, {QDate(2026, 3, 5), 0, 0, {}}), Loans::Outcome::Done);
        // A returned loan still keeps its borrower, but no longer its book.
        QCOMPARE(Students::remove(db(), QStringLiteral("S1")), Students::Outcome::InUse);
        QCOMPARE(Books::remove(db(), QStringLiteral("B1")), Books::Outcome::Done);
        // The loan row itself survives the book's deletion.
        QCOMPARE(countRows(db(), QStringLiteral("tblBarrowed")), 1);
        // Deleting a book that is gone throws.
        QVERIFY_THROWS_EXCEPTION(DbError, Books::remove(db(), QStringLiteral("B1")));

        m_db->addStudent(QStringLiteral("S2"), QStringLiteral("Ben"));
        // "s1" is already taken by S1 in another case, so student IDs compare regardless of case.
        QCOMPARE(Students::modify(db(), QStringLiteral("S2"),
                                  {QStringLiteral("s1"), QStringLiteral("Ben"), 1, 1}),
                 Students::Outcome::IdTaken);
        // Changing S1's ID carries its loan row along to S7.
        QCOMPARE(Students::modify(db(), QStringLiteral("S1"),
                                  {QStringLiteral("S7"), QStringLiteral("Ann"), 1, 1}),
                 Students::Outcome::Done);
        QCOMPARE(countRows(db(), QStringLiteral("tblBarrowed WHERE StudentID = 'S7'")), 1);
        QCOMPARE(Students::remove(db(), QStringLiteral("S2")), Students::Outcome::Done);
    }

    void theLibraryKeepsAnAdministratorAndTheAccountInUse()
    {
        m_db->addLibrarian(QStringLiteral("L1"), QStringLiteral("admin"), QStringLiteral("pw"),
                           true);
        m_db->addLibrarian(QStringLiteral("L2"), QStringLiteral("desk"), QStringLiteral("pw"),
                           false);
        const QString storedHash =
            db().scalar(
                    QStringLiteral("SELECT Password FROM tblLibrarian WHERE LibrarianID = 'L1'"))
                .toString();

        Librarian admin = *Librarians::load(db(), QStringLiteral("L1"));
        admin.admin = false;
        // The last administrator cannot be demoted.
        QCOMPARE(Librarians::modify(db(), QStringLiteral("L1"), admin, {}),
                 Librarians::Outcome::OnlyAdministrator);
        // The third argument is the account in use: L2 may delete neither the only administrator
        // nor its own account.
        QCOMPARE(Librarians::remove(db(), QStringLiteral("L1"), QStringLiteral("L2")),
                 Librarians::Outcome::OnlyAdministrator);
        QCOMPARE(Librarians::remove(db(), QStringLiteral("L2"), QStringLiteral("L2")),
                 Librarians::Outcome::OwnAccount);
        QCOMPARE(Librarians::administratorCount(db()), 1);

        // An empty hash keeps the password; a new one replaces it.
        admin.admin = true;
        admin.name = QStringLiteral("Renamed");
        QCOMPARE(Librarians::modify(db(), QStringLiteral("L1"), admin, {}),
                 Librarians::Outcome::Done);
        QCOMPARE(db().scalar(QStringLiteral(
                                 "SELECT Password FROM tblLibrarian WHERE LibrarianID = 'L1'"))
                     .toString(),
                 storedHash);
        // A new hash replaces the stored one as given.
        QCOMPARE(Librarians::modify(db(), QStringLiteral("L1"), admin, QStringLiteral("new-hash")),
                 Librarians::Outcome::Done);
        QCOMPARE(db().scalar(QStringLiteral(
                                 "SELECT Password FROM tblLibrarian WHERE LibrarianID = 'L1'"))
                     .toString(),
                 QStringLiteral("new-hash"));
        QCOMPARE(Librarians::add(db(), admin, QStringLiteral("h")), Librarians::Outcome::IdTaken);

        // The log-in finds an account by its user name as the column compares it.
        m_db->addLibrarian(QStringLiteral("L3"), QStringLiteral("O'Hara"), QStringLiteral("pw"),
                           false);
        // "o'hara" finds O'Hara: the quote is matched as text and the case ignored.
        QCOMPARE(Librarians::findByUserName(db(), QStringLiteral("o'hara"))->librarianId,
                 QStringLiteral("L3"));
        QVERIFY(!Librarians::findByUserName(db(), QStringLiteral("nobody")));
        // L1, an administrator, removes the desk account L2.
        QCOMPARE(Librarians::remove(db(), QStringLiteral("L2"), QStringLiteral("L1")),
                 Librarians::Outcome::Done);
    }

    void aCategoryCourseOrLevelInUseIsNotDeleted_data()
    {
        QTest::addColumn<Lookups::Kind>("kind");
        QTest::newRow("category of a book") << Lookups::Kind::Category;
        QTest::newRow("course of a borrower") << Lookups::Kind::Course;
        QTest::newRow("level of a borrower") << Lookups::Kind::Level;
    }
    void aCategoryCourseOrLevelInUseIsNotDeleted()
    {
        QFETCH(Lookups::Kind, kind);
        const QString table = Lookups::table(kind).table;
        // The entry at index 1, from the lists made in init, is refused and stays.
        QCOMPARE(Lookups::remove(db(), kind, 1), Lookups::Outcome::InUse);
        // A spare entry at index 2 that nothing refers to, inserted directly.
        db().execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" ([Index], ") +
                     Lookups::table(kind).nameColumn + QStringLiteral(") VALUES (2, 'Spare')"));
        QCOMPARE(Lookups::remove(db(), kind, 2), Lookups::Outcome::Done);
        // Back to the single entry from the lists.
        QCOMPARE(countRows(db(), table), 1);
        // Removing an index that is gone throws rather than returning an Outcome.
        QVERIFY_THROWS_EXCEPTION(DbError, Lookups::remove(db(), kind, 2));
    }

    // Equal names are allowed; an empty course description is stored as none; an entry
    // deleted at another desk is never reported as saved.
    void aCategoryCourseOrLevelIsAddedAndChangedByItsIndex_data()
    {
        // Runs over the same three kinds.
        aCategoryCourseOrLevelInUseIsNotDeleted_data();
    }
    void aCategoryCourseOrLevelIsAddedAndChangedByItsIndex()
    {
        QFETCH(Lookups::Kind, kind);
        const Lookups::Table& t = Lookups::table(kind);
        const auto named = [&](const QVariant& name) {
            return countRows(
                db(), t.table + QStringLiteral(" WHERE ") + t.nameColumn + QStringLiteral(" = ?"),
                {name});
        };
        // The name of the entry already there, reused so the new entry has an equal one.
        const QVariant first = db().scalar(QStringLiteral("SELECT ") + t.nameColumn +
                                           QStringLiteral(" FROM ") + t.table);
        const int added = Lookups::add(db(), kind, {first.toString(), QString()});
        // The new entry gets the next index, 2, beside the existing 1.
        QCOMPARE(added, 2);
        QCOMPARE(named(first), 2);
        Lookups::modify(db(), kind, added, {QStringLiteral("Verse"), QStringLiteral("Poems")});
        const Query entry = Lookups::entryQuery(kind, added);
        RecordSet row(db(), entry.sql, entry.params);
        QCOMPARE(row.value(t.nameColumn).toString(), QStringLiteral("Verse"));
        // Only the entry at index 2 changed, and the first keeps its name.
        QCOMPARE(named(first), 1);
        if (!t.descriptionColumn.isEmpty()) {
            QCOMPARE(row.value(t.descriptionColumn).toString(), QStringLiteral("Poems"));
            Lookups::modify(db(), kind, added, {QStringLiteral("Verse"), QString()});
            // Two NULL descriptions: the modified entry and the one made by the lists.
            QCOMPARE(countRows(db(), t.table + QStringLiteral(" WHERE ") + t.descriptionColumn +
                                         QStringLiteral(" IS NULL")),
                     2);
        }
        QCOMPARE(Lookups::remove(db(), kind, added), Lookups::Outcome::Done);
        // Modifying the deleted entry throws rather than reporting it saved.
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 Lookups::modify(db(), kind, added, {QStringLiteral("X"), {}}));
        QCOMPARE(countRows(db(), t.table), 1);
    }

    void aLogOutCompletesItsOwnLogInRow()
    {
        const QDateTime in(QDate(2026, 3, 2), QTime(8, 0));
        const qint64 first = UsersLog::logIn(db(), QStringLiteral("L1"), in);
        // Two log-ins by the same account in the same second still get distinct Sort keys.
        const qint64 second =
            UsersLog::logIn(db(), QStringLiteral("L1"), in); // same account, same second
        // Only the row named by its Sort is closed, and the other log-in stays open.
        UsersLog::logOut(db(), first, in.addSecs(3600));
        QCOMPARE(countRows(db(), QStringLiteral("tblUsersLog WHERE [Log-out] IS NOT NULL")), 1);
        QCOMPARE(countRows(db(), QStringLiteral("tblUsersLog WHERE Sort = ? AND [Log-out] IS NULL"),
                           {second}),
                 1);
        UsersLog::clear(db());
        UsersLog::logOut(db(), second, in); // a cleared history leaves nothing to complete
        QCOMPARE(countRows(db(), QStringLiteral("tblUsersLog")), 0);
    }

    void theSetupIsSavedOnlyWhileItsRowIsThere()
    {
        LibrarySetup::save(db(), {QStringLiteral("Northfield High"), QStringLiteral("2 Road")});
        QCOMPARE(LibrarySetup::load(db())->InstitutionName, QStringLiteral("Northfield High"));
        db().execute(QStringLiteral("DELETE FROM tblLibrarySetup"));
        // With the row deleted, load gives nothing and save throws instead of making a new row.
        QVERIFY(!LibrarySetup::load(db()));
        QVERIFY_THROWS_EXCEPTION(
            DbError, LibrarySetup::save(db(), {QStringLiteral("X"), QStringLiteral("Y")}));
    }
};

SHELVANE_TEST(LibraryRulesTest)

#include "test_library_rules.moc"
