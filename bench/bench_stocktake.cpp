// The stocktake on the 1,000,000-book catalogue: starting one (the scope frozen), one scan as
// a desk makes it (its own transaction, committed), and the result with a hundredth of the books
// scanned. It runs on a copy of the demo file, so the kept one stays as the other benchmarks
// expect it.

#include "BenchDatabase.h"

#include "data/engine/Connection.h"
#include "data/library/Stocktake.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <vector>

namespace {

constexpr int Books = 1'000'000;

const QDateTime At(QDate(2026, 12, 14), QTime(9, 0));

struct Stocktaking {
    QTemporaryDir dir;
    Connection connection;
    std::vector<QString> bookNos; // a sample of the catalogue's numbers

    Stocktaking()
    {
        BenchDatabase::database(Books); // built and up to date
        const QString copy = dir.filePath(QStringLiteral("MasterFile.mdb"));
        QFile::copy(BenchDatabase::pathOf(Books), copy);
        connection.open(copy, BenchDatabase::Key);
        Statement sample(connection,
                         QStringLiteral("SELECT BookNo FROM tblBooks WHERE rowid % 100 = 0"));
        while (sample.step())
            bookNos.push_back(sample.value(0).toString());
    }
};

Stocktaking& stocktaking()
{
    static Stocktaking kept;
    return kept;
}

void BM_Start(benchmark::State& state)
{
    Connection& c = stocktaking().connection;
    for (auto _ : state) {
        Stocktake::discard(c, At);
        Stocktake::start(c, QStringLiteral("Bench"), {}, QStringLiteral("ADM"), At);
    }
    state.counters["books"] = Books;
}

void BM_Scan(benchmark::State& state)
{
    Stocktaking& s = stocktaking();
    if (!Stocktake::open(s.connection))
        Stocktake::start(s.connection, QStringLiteral("Bench"), {}, QStringLiteral("ADM"), At);
    std::mt19937 pick(7);
    std::uniform_int_distribution<size_t> any(0, s.bookNos.size() - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Stocktake::scan(s.connection, s.bookNos[any(pick)], QStringLiteral("bench"), At));
}

void BM_Result(benchmark::State& state)
{
    Stocktaking& s = stocktaking();
    Stocktake::discard(s.connection, At);
    Stocktake::start(s.connection, QStringLiteral("Bench"), {}, QStringLiteral("ADM"), At);
    {
        Transaction scans(s.connection); // untimed: the sample scanned once, at once
        for (const QString& bookNo : s.bookNos)
            Stocktake::scan(s.connection, bookNo, QStringLiteral("bench"), At);
        scans.commit();
    }
    size_t rows = 0;
    for (auto _ : state)
        rows = Stocktake::result(s.connection, Stocktake::open(s.connection)->id).size();
    state.counters["rows"] = double(rows);
}

BENCHMARK(BM_Start)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scan)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Result)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return BenchDatabase::run(argc, argv);
}
