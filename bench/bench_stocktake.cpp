// The stocktake on the 1,000,000-book catalogue: starting one (the scope frozen), one scan as
// a desk makes it (its own transaction, committed), and the result with a hundredth of the books
// scanned, against a plain scan of the books it counts. It runs on a copy of the demo file, so
// the kept one stays as the other benchmarks expect it.

#include "BenchDatabase.h"

#include "data/engine/Connection.h"
#include "data/library/Stocktake.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <random>
#include <string_view>
#include <vector>

namespace {

constexpr int Books = 1'000'000;

const QDateTime At(QDate(2026, 12, 14), QTime(9, 0));

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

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

// The floor of the result: every row of the books it counts, each cell read as text and
// nothing kept.
void plainScan(Connection& connection)
{
    Statement books(connection,
                    QStringLiteral("SELECT BookNo, BookTitle, Qty, Barrowed FROM tblBooks"));
    const int columns = books.columnCount();
    std::size_t bytes = 0;
    std::string_view cell;
    while (books.step())
        for (int c = 0; c < columns; ++c)
            if (books.text(c, cell))
                bytes += cell.size();
    benchmark::DoNotOptimize(bytes);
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
    const qint64 id = Stocktake::open(s.connection)->id;
    // Each result is paired with a plain scan right after it, so both meet the same machine.
    size_t rows = 0;
    double resultSeconds = 0, scanSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        rows = Stocktake::result(s.connection, id).size();
        resultSeconds += secondsSince(start);
        state.PauseTiming();
        const auto scanStart = Clock::now();
        plainScan(s.connection);
        scanSeconds += secondsSince(scanStart);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["rows"] = double(rows);
    state.counters["result_ms"] = 1000 * resultSeconds / n;
    state.counters["scan_ms"] = 1000 * scanSeconds / n;
    state.counters["result/scan"] = resultSeconds / scanSeconds;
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
