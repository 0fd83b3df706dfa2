// Record sets over the book catalogue: how open, filter, sort, find and a walk compare with
// the bare sqlite3_step loop beneath them, and what the held rows cost in memory.
//
// The demo databases are built once and kept (see folder() below): a million books take a
// while to make.

#include "BenchDatabase.h"

#include "data/engine/Connection.h"
#include "data/recordset/RecordSet.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <time.h>

namespace {

using BenchDatabase::Catalogue;
using BenchDatabase::database;
using BenchDatabase::serverDatabase;

struct Scan {
    qint64 rows = 0;
    qint64 textBytes = 0; // every cell as UTF-8 text
};

// The floor: step through the statement and read every cell as text, keeping nothing.
Scan scan(Connection& connection)
{
    Scan result;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = Catalogue.toUtf8();
    if (sqlite3_prepare_v2(connection.handle(), sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        connection.fail(sqlite3_errcode(connection.handle()));
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            const unsigned char* text = sqlite3_column_text(stmt, c);
            benchmark::DoNotOptimize(text);
            result.textBytes += sqlite3_column_bytes(stmt, c);
        }
        ++result.rows;
    }
    sqlite3_finalize(stmt);
    return result;
}

// Wall and processor time of one call. The processor time keeps a ratio honest when other
// programs share the machine.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

template <typename F> Timing timed(F&& call)
{
    const auto wall = std::chrono::steady_clock::now();
    const double cpu = processorSeconds();
    call();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(),
            processorSeconds() - cpu};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// One grid set per size, opened once, for the benchmarks that work on held rows.
RecordSet& grid(int books)
{
    static std::map<int, std::unique_ptr<RecordSet>> sets;
    auto& set = sets[books];
    if (!set)
        set = std::make_unique<RecordSet>(database(books), Catalogue, QVariantList{},
                                          RecordSet::Kind::Grid);
    return *set;
}

void BM_Floor(benchmark::State& state)
{
    Connection& connection = database(int(state.range(0)));
    Scan floor;
    for (auto _ : state)
        floor = scan(connection);
    state.counters["rows"] = double(floor.rows);
    state.counters["text_MB"] = double(floor.textBytes) / 1e6;
}

// Each open is paired with a floor scan right after it, so both meet the same machine.
void BM_Open(benchmark::State& state)
{
    Connection& connection = database(int(state.range(0)));
    RecordSet set;
    Scan floor;
    std::size_t held = 0;
    std::vector<double> openWall, openCpu, floorWall, floorCpu;
    for (auto _ : state) {
        const Timing open =
            timed([&] { set.open(connection, Catalogue, {}, RecordSet::Kind::Grid); });
        state.PauseTiming();
        held = set.memoryUsed();
        set.close();
        const Timing bare = timed([&] { floor = scan(connection); });
        openWall.push_back(open.wall);
        openCpu.push_back(open.cpu);
        floorWall.push_back(bare.wall);
        floorCpu.push_back(bare.cpu);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(floor.rows);
    state.counters["held_MB"] = double(held) / 1e6;
    state.counters["held/text"] = double(held) / double(floor.textBytes);
    state.counters["open/floor"] = median(openWall) / median(floorWall);
    state.counters["open/floor_cpu"] = median(openCpu) / median(floorCpu);
}

// The book screen's set opened from a server holding the same library as the file, then from
// the file, turn about, so both meet the same machine. The server's time is the one timed.
void BM_OpenServer(benchmark::State& state)
{
    const int books = int(state.range(0));
    Connection& file = database(books);
    Connection* server = nullptr;
    try {
        server = &serverDatabase(books);
    } catch (const DbError& error) {
        state.SkipWithError(qPrintable(error.description()));
        return;
    }
    RecordSet set;
    int rows = 0;
    std::vector<double> serverWall, serverCpu, fileWall, fileCpu;
    for (auto _ : state) {
        const Timing fromServer =
            timed([&] { set.open(*server, Catalogue, {}, RecordSet::Kind::Grid); });
        state.PauseTiming();
        rows = set.recordCount();
        set.close();
        const Timing fromFile =
            timed([&] { set.open(file, Catalogue, {}, RecordSet::Kind::Grid); });
        set.close();
        serverWall.push_back(fromServer.wall);
        serverCpu.push_back(fromServer.cpu);
        fileWall.push_back(fromFile.wall);
        fileCpu.push_back(fromFile.cpu);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["server_ms"] = median(serverWall) * 1000;
    state.counters["file_ms"] = median(fileWall) * 1000;
    state.counters["server/file"] = median(serverWall) / median(fileWall);
    // This process's own share: the server's work runs in other processes.
    state.counters["server/file_cpu"] = median(serverCpu) / median(fileCpu);
}

void BM_Filter(benchmark::State& state)
{
    RecordSet& set = grid(int(state.range(0)));
    int matched = 0;
    for (auto _ : state) {
        set.setFilter(QStringLiteral("BookTitle like *ab*"));
        state.PauseTiming();
        matched = set.recordCount();
        set.clearFilter();
        state.ResumeTiming();
    }
    state.counters["matched"] = matched;
}

void BM_Sort(benchmark::State& state)
{
    RecordSet& set = grid(int(state.range(0)));
    for (auto _ : state) {
        set.setSort(QStringLiteral("Author Asc"));
        state.PauseTiming();
        set.setSort(QStringLiteral("BookTitle Asc")); // back to the statement's order
        state.ResumeTiming();
    }
}

void BM_Find(benchmark::State& state)
{
    RecordSet& set = grid(int(state.range(0)));
    // The last row's book number: a find from the first row has to pass every row.
    const int last = set.recordCount() - 1;
    const QString key = QString::fromUtf8(
        set.rawText(last, set.fieldIndex(QStringLiteral("BookNo"))).toByteArray());
    const QString criterion = QStringLiteral("BookNo = '") + key + QLatin1Char('\'');
    for (auto _ : state) {
        state.PauseTiming();
        set.moveFirst();
        state.ResumeTiming();
        set.find(criterion);
    }
    if (set.absolutePosition() != last + 1)
        state.SkipWithError("find stopped at the wrong row");
}

void BM_Walk(benchmark::State& state)
{
    RecordSet& set = grid(int(state.range(0)));
    for (auto _ : state) {
        set.moveFirst();
        while (!set.eof())
            set.moveNext();
    }
    state.counters["rows"] = set.recordCount();
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Floor)->Apply(sizes);
// Enough pairs for a median; a million-row open takes seconds.
BENCHMARK(BM_Open)->Arg(100'000)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Open)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenServer)->Arg(100'000)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Filter)->Apply(sizes);
BENCHMARK(BM_Sort)->Apply(sizes);
BENCHMARK(BM_Find)->Apply(sizes);
BENCHMARK(BM_Walk)->Apply(sizes);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return BenchDatabase::run(argc, argv);
}
