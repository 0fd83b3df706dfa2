// Book labels of a large catalogue to PDF, as the program and ostrel-shelvane-admin write them:
// the time, and the peak memory it adds, which must not grow with the number of labels.

#include "BenchDatabase.h"

#include "data/library/LabelRows.h"
#include "reports/LabelSheet.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <fstream>
#include <malloc.h>
#include <string>

namespace {

// A line of /proc/self/status in MiB (VmRSS: resident now, VmHWM: the peak since reset).
double statusMiB(const std::string& wanted)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// The kernel starts the peak again from what is resident now, once the heap has given back
// what the catalogue's reading freed: else the labels would fill that first, unseen.
void resetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The first `count` books of the 100,000-book demo catalogue, by book number, to A4-3x7
// labels with the author's letters and the category.
void BM_BookLabelsToPdf(benchmark::State& state)
{
    const int count = int(state.range(0));
    Connection& library = BenchDatabase::database(100'000);
    const QList<LabelRows::BookLabelRow> rows = LabelRows::books(library, {}).mid(0, count);
    labels::SheetOptions options{*labels::templateNamed(QStringLiteral("A4-3x7"))};
    options.authorLetters = options.category = true;
    const QString pdf = QDir::temp().filePath(QStringLiteral("shelvane-bench-labels.pdf"));
    double pages = 0, peak = 0, megabytes = 0;
    for (auto _ : state) {
        resetPeak();
        const double before = statusMiB("VmRSS:");
        const labels::LabelSheet sheet = labels::bookLabels(rows, options);
        labels::writePdf(sheet, pdf);
        peak = statusMiB("VmHWM:") - before;
        pages = sheet.document.pageCount();
        megabytes = double(QFileInfo(pdf).size()) / (1 << 20);
    }
    QFile::remove(pdf);
    state.counters["labels"] = count;
    state.counters["pages"] = pages;
    state.counters["peak_MiB"] = peak;
    state.counters["pdf_MiB"] = megabytes;
}

BENCHMARK(BM_BookLabelsToPdf)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return BenchDatabase::run(argc, argv);
}
