// Import and export of the 100,000-book catalogue, each against what it stands on: the
// imports (CSV and MARC 21) against a bare loop of prepared INSERTs of the same rows in one
// transaction, the export against opening the book screen's record set. The copy of the library
// file that log-out keeps, against a plain copy and sync of the same file.

#include "BenchDatabase.h"

#include "data/engine/Connection.h"
#include "data/recordset/RecordSet.h"
#include "data/safekeeping/Backup.h"
#include "data/safekeeping/FileSync.h"
#include "data/schema/Schema.h"
#include "data/transfer/CsvExport.h"
#include "data/transfer/CsvReader.h"
#include "data/transfer/Import.h"
#include "data/transfer/ImportFile.h"
#include "data/transfer/MarcExport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>

namespace {

constexpr int Books = 100'000;

double secondsOf(const std::function<void()>& call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The demo catalogue's books as the command line exports them, written once.
const QString& booksCsv()
{
    static const QString path = [] {
        const QString file = scratch().filePath(QStringLiteral("books.csv"));
        const CsvExport::List list = *CsvExport::listNamed(QStringLiteral("books"));
        RecordSet rows(BenchDatabase::database(Books), list.query.sql);
        QList<int> fields;
        for (const QString& column : list.columns)
            fields << rows.fieldIndex(column);
        CsvExport::write(rows, fields, file);
        return file;
    }();
    return path;
}

// The same catalogue with every ISBN as a spreadsheet writes a long number
// (9.78000000000e+12): a warning for each row, which must not make the import quadratic.
const QString& booksCsvWithWarnings()
{
    static const QString path = [] {
        const QString file = scratch().filePath(QStringLiteral("books-warned.csv"));
        QFile source(booksCsv());
        QFile target(file);
        if (source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly))
            target.write(QString::fromUtf8(source.readAll())
                             .replace(QRegularExpression(QStringLiteral("978-[0-9-]{13}")),
                                      QStringLiteral("9.78000000000e+12"))
                             .toUtf8());
        return file;
    }();
    return path;
}

// The same catalogue as a supplier's MARC 21 file (ISO 2709), written once.
QString booksMarc()
{
    static const QString path = [] {
        const QString file = scratch().filePath(QStringLiteral("books.mrc"));
        const CsvExport::List list = *CsvExport::listNamed(QStringLiteral("books"));
        RecordSet rows(BenchDatabase::database(Books), list.query.sql);
        MarcExport::write(rows, file, MarcRecords::Format::Iso2709);
        return file;
    }();
    return path;
}

QStringList categories()
{
    static const QStringList names = [] {
        QStringList list;
        Statement rows(BenchDatabase::database(Books),
                       QStringLiteral("SELECT CategoryName FROM tblCategory ORDER BY [Index]"));
        while (rows.step())
            list << rows.value(0).toString();
        return list;
    }();
    return names;
}

// An empty library with the catalogue's categories, as a school has before its first import.
std::unique_ptr<Connection> emptyLibrary(int run)
{
    const QString path = scratch().filePath(QStringLiteral("empty-%1.mdb").arg(run));
    QFile::remove(path);
    auto connection = std::make_unique<Connection>();
    connection->create(path, BenchDatabase::Key);
    Schema::create(*connection);
    for (const QString& name : categories())
        connection->execute(QStringLiteral("INSERT INTO tblCategory (CategoryName) VALUES (?)"),
                            {name});
    return connection;
}

void BM_ImportBooks(benchmark::State& state, const QString& (*csv)())
{
    const QString file = csv();
    int run = 0;
    Import::Summary summary;
    for (auto _ : state) {
        auto library = emptyLibrary(++run);
        state.SetIterationTime(secondsOf([&] {
            const CsvReader::Result read = CsvReader::readFile(file);
            summary = Import::run(*library, Import::Target::Books, read.table, {});
        }));
    }
    state.counters["added"] = summary.added;
    state.counters["problems"] = double(summary.problems.size());
}

// What a supplier's records need: MARC has no category or price, and brings one copy each.
void BM_ImportMarc(benchmark::State& state)
{
    const QString file = booksMarc();
    Import::Options options;
    options.valuesForEveryRow = {{QStringLiteral("Category"), categories().constFirst()},
                                 {QStringLiteral("Price"), QStringLiteral("1")}};
    int run = 0;
    Import::Summary summary;
    for (auto _ : state) {
        auto library = emptyLibrary(++run);
        state.SetIterationTime(secondsOf([&] {
            const ImportFile::Result read = ImportFile::read(file);
            summary = Import::run(*library, Import::Target::Books, read.read.table, options);
        }));
    }
    state.counters["added"] = summary.added;
}

// The floor: the same rows, already in their stored form, through one prepared INSERT.
void BM_InsertLoop(benchmark::State& state)
{
    QList<QVariantList> rows;
    {
        Statement source(BenchDatabase::database(Books),
                         QStringLiteral("SELECT BookNo, ISBN, Author, BookTitle, Category, "
                                        "YearPublished, DateArrived, Price, Qty FROM tblBooks"));
        while (source.step()) {
            QVariantList row;
            for (int c = 0; c < 9; ++c)
                row << source.value(c);
            rows << row;
        }
    }
    int run = 0;
    for (auto _ : state) {
        auto library = emptyLibrary(++run);
        state.SetIterationTime(secondsOf([&] {
            Transaction transaction(*library);
            Statement insert(*library,
                             QStringLiteral("INSERT INTO tblBooks (BookNo, ISBN, Author, "
                                            "BookTitle, Category, YearPublished, DateArrived, "
                                            "Price, Qty) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             rows.constFirst());
            insert.step();
            for (qsizetype r = 1; r < rows.size(); ++r) {
                insert.rebind(rows[r]);
                insert.step();
            }
            transaction.commit();
        }));
    }
    state.counters["rows"] = double(rows.size());
}

// What ostrel-shelvane-admin export books does: open the list, write the file.
void BM_ExportBooks(benchmark::State& state)
{
    Connection& library = BenchDatabase::database(Books);
    const CsvExport::List list = *CsvExport::listNamed(QStringLiteral("books"));
    const QString file = scratch().filePath(QStringLiteral("export.csv"));
    for (auto _ : state) {
        RecordSet rows(library, list.query.sql, {}, RecordSet::Kind::Grid);
        QList<int> fields;
        for (const QString& column : list.columns)
            fields << rows.fieldIndex(column);
        CsvExport::write(rows, fields, file);
    }
    state.counters["bytes"] = double(QFile(file).size());
}

void BM_OpenBooks(benchmark::State& state)
{
    Connection& library = BenchDatabase::database(Books);
    const CsvExport::List list = *CsvExport::listNamed(QStringLiteral("books"));
    for (auto _ : state) {
        RecordSet rows(library, list.query.sql, {}, RecordSet::Kind::Grid);
        benchmark::DoNotOptimize(rows.recordCount());
    }
}

// Backup::copyTo of the open demo library, as log-out and File > Backup... make it.
void BM_Copy(benchmark::State& state)
{
    Connection& library = BenchDatabase::database(int(state.range(0)));
    const QString target = scratch().filePath(QStringLiteral("copy.mdb"));
    for (auto _ : state) {
        Backup::copyTo(library, target, Backup::Existing::Replace);
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(QFile(BenchDatabase::pathOf(int(state.range(0)))).size());
}

// The copy the log-out sets aside: its bytes, synced and named, read back at the next start.
void BM_SetAside(benchmark::State& state)
{
    const int books = int(state.range(0));
    Connection& library = BenchDatabase::database(books);
    const QString path = BenchDatabase::pathOf(books);
    for (auto _ : state) {
        const QString copy = Backup::setAsideCopy(library, path, QDateTime::currentDateTime());
        state.PauseTiming();
        QFile::remove(copy);
        state.ResumeTiming();
    }
}

// The floor: the same file's bytes copied and synced to disk.
void BM_FileCopy(benchmark::State& state)
{
    const QString source = BenchDatabase::pathOf(int(state.range(0)));
    BenchDatabase::database(int(state.range(0))); // built and brought up to date
    const QString target = scratch().filePath(QStringLiteral("plain.mdb"));
    for (auto _ : state) {
        QFile copy(target);
        FileSync::Error error;
        if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !FileSync::copyBytes(source, copy, &error) || !FileSync::syncToDisk(target))
            state.SkipWithError("the plain copy failed");
        state.PauseTiming();
        copy.close();
        QFile::remove(target);
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_ImportBooks, Csv, booksCsv)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportBooks, CsvWithWarnings, booksCsvWithWarnings)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportMarc)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertLoop)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportBooks)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBooks)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Copy)->Arg(100'000)->Arg(1'000'000)->Iterations(3)->UseRealTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_SetAside)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileCopy)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return BenchDatabase::run(argc, argv);
}
