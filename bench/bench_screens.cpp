// The book screen on large catalogues: how long it takes to be ready to paint against the
// record set alone, and the filter, sort, Search Next and typed jump as a librarian uses them.

#include "BenchDatabase.h"

#include "browse/FRM_FILTER.h"
#include "browse/FRM_SEARCH.h"
#include "browse/FRM_SORT.h"
#include "data/Globals.h"
#include "records/FRM_BOOKS.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <memory>

namespace {

// The program-wide connection on the kept demo file of that size.
void useCatalogue(int books)
{
    static int current = 0;
    if (current == books)
        return;
    BenchDatabase::database(books); // builds the file the first time
    db_connection.open(BenchDatabase::pathOf(books), BenchDatabase::Key);
    current = books;
}

// The screen as a librarian has it: shown, its visible rows painted.
std::unique_ptr<FRM_BOOKS> openScreen()
{
    auto screen = std::make_unique<FRM_BOOKS>();
    screen->show();
    screen->grab();
    return screen;
}

void BM_OpenBookScreen(benchmark::State& state)
{
    useCatalogue(int(state.range(0)));
    double screenSeconds = 0, setSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto screen = openScreen();
        screenSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        screen.reset();
        start = std::chrono::steady_clock::now();
        RecordSet alone(db_connection, BenchDatabase::Catalogue, {}, RecordSet::Kind::Grid);
        setSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    state.counters["screen/set"] = screenSeconds / setSeconds;
}

// Runs a search, filter or sort dialog on the screen's list, answering it as a user would.
template <typename Dialog, typename Answer>
void throughDialog(FRM_BOOKS& screen, Answer answer)
{
    ui::setModalDriver([&](QDialog& shown) { answer(static_cast<Dialog&>(shown)); });
    Dialog dialog(&screen);
    dialog.source_rs = &screen.rs_book;
    dialog.source_dg = screen.DataGrid1;
    ui::show_modal(dialog);
    ui::setModalDriver({});
}

void choose(QComboBox* combo, const QString& entry) { combo->setCurrentIndex(combo->findText(entry)); }

void BM_FilterDialog(benchmark::State& state)
{
    useCatalogue(int(state.range(0)));
    auto screen = openScreen();
    for (auto _ : state) {
        throughDialog<FRM_FILTER>(*screen, [](FRM_FILTER& d) {
            d.Text1->setText(QStringLiteral("ab"));
            choose(d.Combo1, QStringLiteral("BookTitle"));
            d.Command1->click();
        });
        state.PauseTiming();
        screen->reloadRecord();
        state.ResumeTiming();
    }
}

void BM_SortDialog(benchmark::State& state)
{
    useCatalogue(int(state.range(0)));
    auto screen = openScreen();
    for (auto _ : state) {
        throughDialog<FRM_SORT>(*screen, [](FRM_SORT& d) {
            choose(d.Combo1, QStringLiteral("Author Asc"));
            d.Command1->click();
        });
        state.PauseTiming();
        screen->rs_book.setSort(QString());
        state.ResumeTiming();
    }
}

// The same sort straight on the screen's record set, to see what the dialog and grid add.
void BM_SortSetOnScreen(benchmark::State& state)
{
    useCatalogue(int(state.range(0)));
    auto screen = openScreen();
    for (auto _ : state) {
        screen->rs_book.setSort(QStringLiteral("Author Asc"));
        state.PauseTiming();
        screen->rs_book.setSort(QString());
        state.ResumeTiming();
    }
}

// Search Next that has to pass every row: the text is in the last row only.
void BM_SearchNext(benchmark::State& state)
{
    useCatalogue(int(state.range(0)));
    auto screen = openScreen();
    RecordSet& rs = screen->rs_book;
    const QString last = QString::fromUtf8(
        rs.rawText(rs.recordCount() - 1, rs.fieldIndex(QStringLiteral("BookNo"))).toByteArray());
    ui::setMessageResponder([](ui::Icon, const QString&, const QString&, ui::Buttons) { return ui::Answer::Ok; });
    for (auto _ : state) {
        throughDialog<FRM_SEARCH>(*screen, [&](FRM_SEARCH& d) {
            d.Text1->setText(last);
            choose(d.Combo1, QStringLiteral("BookNo"));
            d.Command1->click();
        });
        state.PauseTiming();
        if (rs.absolutePosition() != rs.recordCount())
            state.SkipWithError("the search stopped at the wrong row");
        rs.moveFirst();
        state.ResumeTiming();
    }
    ui::setMessageResponder({});
}

void BM_TypedJumpToLast(benchmark::State& state)
{
    useCatalogue(int(state.range(0)));
    auto screen = openScreen();
    const QString last = QString::number(screen->rs_book.recordCount());
    for (auto _ : state) {
        screen->txtcount->setText(last);
        screen->grab(); // the rows now in view are painted
        state.PauseTiming();
        screen->rs_book.moveFirst();
        state.ResumeTiming();
    }
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_OpenBookScreen)->Arg(100'000)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenBookScreen)->Arg(1'000'000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FilterDialog)->Apply(sizes);
BENCHMARK(BM_SortDialog)->Apply(sizes);
BENCHMARK(BM_SortSetOnScreen)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchNext)->Apply(sizes);
BENCHMARK(BM_TypedJumpToLast)->Apply(sizes);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchDatabase::run(argc, argv);
}
