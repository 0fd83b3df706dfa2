// The book list report on large catalogues: from the request to its first page on screen,
// and the memory the laid-out report keeps.

#include "BenchDatabase.h"

#include "data/library/Globals.h"
#include "data/recordset/RecordSet.h"
#include "reports/ReportLayouts.h"
#include "reports/ReportRequests.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <fstream>
#include <string>

namespace {

// Resident memory of this process, in MiB, as the kernel counts it.
double residentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Opens the source, measures and paginates, and draws page 1 as the preview would.
void BM_BookReportFirstPage(benchmark::State& state)
{
    BenchDatabase::database(int(state.range(0)));
    db_connection.open(BenchDatabase::pathOf(int(state.range(0))), BenchDatabase::Key);
    const Query statement = ReportRequests::bookStatement(ReportRequests::PrintAll);
    double pages = 0, grown = 0;
    for (auto _ : state) {
        const double before = residentMiB();
        RecordSet rows(db_connection, statement.sql, statement.params, RecordSet::Kind::Lookup);
        reports::RPT_BOOKS layout;
        layout.setDataSource(&rows);
        const reports::ReportDocument document = layout.paginate(reports::defaultPageLayout());
        QImage sheet(900, 1270, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        document.paint(painter, 0);
        painter.end();
        pages = document.pageCount();
        grown = residentMiB() - before;
    }
    state.counters["pages"] = pages;
    state.counters["MiB"] = grown;
    db_connection.close();
}

BENCHMARK(BM_BookReportFirstPage)
    ->Arg(100'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchDatabase::run(argc, argv);
}
