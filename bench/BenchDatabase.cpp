#include "BenchDatabase.h"

#include "DemoLibrary.h"
#include "data/library/NewDatabase.h"

#include "data/schema/Schema.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace BenchDatabase {

const QString Catalogue = QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC");
const QString Key = QStringLiteral("bench-key"); // a throwaway file, not a real library

namespace {

// Bump when DemoLibrary writes different rows, or a schema step of the same version changes
// before it is released, so kept databases are made again.
constexpr int DemoVersion = 2;

QString& folder()
{
    static QString path;
    return path;
}

} // namespace

QString pathOf(int books)
{
    return folder() + QStringLiteral("/demo-%1-v%2.mdb").arg(books).arg(DemoVersion);
}

Connection& database(int books)
{
    static std::map<int, std::unique_ptr<Connection>> open;
    auto& connection = open[books];
    if (connection)
        return *connection;
    connection = std::make_unique<Connection>();
    // The engine's page cache as the program sets it, unless SHELVANE_BENCH_CACHE_KIB asks
    // for another size (to weigh a change before making it).
    const auto useCache = [&] {
        const int kib = qEnvironmentVariableIntValue("SHELVANE_BENCH_CACHE_KIB");
        if (kib > 0)
            connection->execute(QStringLiteral("PRAGMA cache_size = -%1").arg(kib));
    };
    const QString path = pathOf(books);
    if (QFileInfo::exists(path)) {
        try {
            connection->open(path, Key);
            if (connection->scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt() ==
                books) {
                // A file kept from before a schema change is brought up to date, as the
                // program does with a library's file at start-up.
                Schema::upgrade(*connection, [&path, told = 0](int step, int steps) mutable {
                    if (step != told)
                        std::fprintf(stderr, "Updating %s (step %d of %d) ...\n", qPrintable(path),
                                     step, steps);
                    told = step;
                });
                useCache();
                return *connection;
            }
        } catch (const DbError&) {
        }
        connection->close();
        NewDatabase::removeFile(path);
    }
    std::fprintf(stderr, "Building %s ...\n", qPrintable(path));
    QDir().mkpath(folder());
    connection->create(path, Key);
    NewDatabase::initialize(*connection, {});
    DemoOptions options;
    options.books = books;
    DemoLibrary::fill(*connection, options, [](int percent) {
        if (percent % 10 == 0)
            std::fprintf(stderr, "%d%%%s", percent, percent == 100 ? "\n" : " ");
    });
    useCache();
    return *connection;
}

Connection& serverDatabase(int books)
{
    static std::map<int, std::unique_ptr<Connection>> open;
    auto& connection = open[books];
    if (connection)
        return *connection;
    QFile state(qEnvironmentVariable("SHELVANE_BENCH_PG_STATE"));
    if (state.fileName().isEmpty() || !state.open(QIODevice::ReadOnly))
        throw DbError(DbError::Kind::Database, 1,
                      QStringLiteral("SHELVANE_BENCH_PG_STATE names no state file of a cluster "
                                     "started with tests/support/pg-cluster"));
    QString adminUrl;
    QString password;
    for (const QByteArray& line : state.readAll().split('\n')) {
        if (line.startsWith("url="))
            adminUrl = QString::fromUtf8(line.mid(4));
        else if (line.startsWith("password="))
            password = QString::fromUtf8(line.mid(9));
    }
    // The name is the program's own: a size and a version, no outside text.
    const QString name = QStringLiteral("bench_demo_%1_v%2").arg(books).arg(DemoVersion);
    const QString url = adminUrl.left(adminUrl.lastIndexOf(QLatin1Char('/')) + 1) + name;
    connection = std::make_unique<Connection>();
    {
        Connection admin;
        admin.openServer(adminUrl, password);
        if (admin
                .scalar(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = ?"),
                        {name})
                .toInt() == 1) {
            connection->openServer(url, password);
            if (Schema::storedVersion(*connection) == Schema::Version &&
                connection->scalar(QStringLiteral("SELECT count(*) FROM tblBooks")).toInt() ==
                    books)
                return *connection;
            connection->close();
            admin.execute(QStringLiteral("DROP DATABASE ") + name +
                          QStringLiteral(" WITH (FORCE)"));
        }
        admin.execute(QStringLiteral("CREATE DATABASE ") + name);
    }
    std::fprintf(stderr, "Building %s on the server ...\n", qPrintable(name));
    connection->openServer(url, password);
    NewDatabase::initialize(*connection, {});
    DemoOptions options;
    options.books = books;
    DemoLibrary::fill(*connection, options);
    // As the tool leaves a filled server, and its own maintenance would: vacuumed, its
    // planner's figures taken.
    connection->execute(QStringLiteral("VACUUM (ANALYZE)"));
    return *connection;
}

int run(int argc, char** argv)
{
    // Where the demo databases are kept: --bench-dir=PATH, else SHELVANE_BENCH_DIR, else a
    // folder in the system's temporary folder.
    folder() = qEnvironmentVariable("SHELVANE_BENCH_DIR",
                                    QDir::tempPath() + QStringLiteral("/ostrel-shelvane-bench"));
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        constexpr const char option[] = "--bench-dir=";
        if (std::strncmp(argv[i], option, sizeof option - 1) == 0)
            folder() = QString::fromLocal8Bit(argv[i] + sizeof option - 1);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    folder() = QDir(folder()).absolutePath();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const DbError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.description()));
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace BenchDatabase
