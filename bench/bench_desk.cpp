// The lending desk's writes and reads on the 1,000,000-book library, as the desk makes them:
// a borrower's card (their loans out, overdue count and last fines, and their reservations),
// and a lend with its return, each in its own committed transaction, with a reader waiting
// for the book or not. It runs on a copy of the demo file, so the kept one stays as the other
// benchmarks expect it.

#include "BenchDatabase.h"

#include "data/engine/Connection.h"
#include "data/library/Circulation.h"
#include "data/library/Loans.h"
#include "data/library/Reservations.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <vector>

namespace {

constexpr int Books = 1'000'000;

const QDate Today(2026, 12, 14);

struct Desk {
    QTemporaryDir dir;
    Connection connection;
    std::vector<QString> students; // those with a loan out
    std::vector<QString> books;    // with a copy on the shelf

    Desk()
    {
        BenchDatabase::database(Books); // built and up to date
        const QString copy = dir.filePath(QStringLiteral("MasterFile.mdb"));
        QFile::copy(BenchDatabase::pathOf(Books), copy);
        connection.open(copy, BenchDatabase::Key);
        Statement borrowers(connection,
                            QStringLiteral("SELECT DISTINCT StudentID FROM tblBarrowed WHERE "
                                           "Returned = 0 LIMIT 200"));
        while (borrowers.step())
            students.push_back(borrowers.value(0).toString());
        Statement shelf(connection, QStringLiteral("SELECT BookNo FROM tblBooks WHERE "
                                                   "Barrowed + Held < Qty AND rowid % 5000 = 0"));
        while (shelf.step())
            books.push_back(shelf.value(0).toString());
    }

    qint64 openLoan(const QString& bookNo, const QString& studentId)
    {
        return connection
            .scalar(QStringLiteral("SELECT max(Sort) FROM tblBarrowed WHERE BookNo = ? AND "
                                   "StudentID = ? AND Returned = 0"),
                    {bookNo, studentId})
            .toLongLong();
    }
};

Desk& desk()
{
    static Desk kept;
    return kept;
}

void BM_Card(benchmark::State& state)
{
    Desk& d = desk();
    std::mt19937 pick(7);
    std::uniform_int_distribution<size_t> any(0, d.students.size() - 1);
    for (auto _ : state) {
        const QString& student = d.students[any(pick)];
        benchmark::DoNotOptimize(Circulation::borrower(d.connection, student, Today));
        benchmark::DoNotOptimize(Reservations::ofBorrower(d.connection, student, Today));
    }
}

// A book lent and brought back; with `waiting`, a reader waits for it by the time it comes
// back, so the return holds the copy and the reader's loan ends the reservation.
void lendAndReturn(benchmark::State& state, bool waiting)
{
    Desk& d = desk();
    std::mt19937 pick(11);
    std::uniform_int_distribution<size_t> anyBook(0, d.books.size() - 1);
    std::uniform_int_distribution<size_t> anyStudent(0, d.students.size() - 1);
    for (auto _ : state) {
        const QString& book = d.books[anyBook(pick)];
        const QString& student = d.students[anyStudent(pick)];
        state.PauseTiming();
        // Every copy but one out, so the lend takes the last.
        d.connection.execute(QStringLiteral("UPDATE tblBooks SET Barrowed = Qty - 1 - Held "
                                            "WHERE BookNo = ?"),
                             {book});
        state.ResumeTiming();
        Loans::lend(d.connection, book, student, Today, Today.addDays(7));
        const qint64 loan = d.openLoan(book, student);
        QString reader;
        if (waiting) {
            state.PauseTiming();
            reader = d.students[(anyStudent(pick))];
            Reservations::reserve(d.connection, book, reader, Today.startOfDay());
            state.ResumeTiming();
        }
        Loans::giveBack(d.connection, loan, {Today, 0, 0, {}});
        if (waiting)
            Loans::lend(d.connection, book, reader, Today, Today.addDays(7));
        state.PauseTiming();
        Loans::deleteReturned(d.connection, loan);
        if (waiting)
            Loans::giveBack(d.connection, d.openLoan(book, reader), {Today, 0, 0, {}});
        d.connection.execute(QStringLiteral("UPDATE tblBooks SET Barrowed = 0 WHERE BookNo = ?"),
                             {book});
        state.ResumeTiming();
    }
}

void BM_LendAndReturn(benchmark::State& state)
{
    lendAndReturn(state, false);
}

void BM_LendReturnHoldAndLend(benchmark::State& state)
{
    lendAndReturn(state, true);
}

BENCHMARK(BM_Card)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LendAndReturn)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LendReturnHoldAndLend)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return BenchDatabase::run(argc, argv);
}
