#pragma once

#include "data/engine/Connection.h"

#include <QString>

// The demo catalogues the benchmarks work on, built once and kept between runs.
namespace BenchDatabase {

extern const QString Catalogue; // the book screen's statement

extern const QString Key; // the demo files' throwaway key

// The kept demo database of that many books, opened once.
Connection& database(int books);
QString pathOf(int books);
// The same demo library in a database of its own on a PostgreSQL cluster started with
// tests/support/pg-cluster, whose state file SHELVANE_BENCH_PG_STATE names; built once and
// kept there. Throws DbError without such a cluster.
Connection& serverDatabase(int books);

// Reads --bench-dir (or SHELVANE_BENCH_DIR), then runs the benchmarks the command line asks
// for. The caller makes the application object first.
int run(int argc, char** argv);

} // namespace BenchDatabase
