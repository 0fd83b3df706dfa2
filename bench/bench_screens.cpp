// The list screens on large catalogues: how soon the first rows show and every row is in,
// against a plain scan of the same columns of the same file, both in the program's own main
// window (BM_ProgramScreen) and on a screen made alone (BM_OpenListScreen); and on the book
// screen the filter, sort, Search Next and typed jump as a librarian uses them.

#include "BenchDatabase.h"

#include "app/ScreenCatalog.h"
#include "browse/FRM_FILTER.h"
#include "browse/FRM_SEARCH.h"
#include "browse/FRM_SORT.h"
#include "browse/RecordNavigator.h"
#include "circulation/FRM_BARROWED.h"
#include "circulation/FRM_DUE_BOOKS.h"
#include "circulation/FRM_OVERDUE_BOOKS.h"
#include "circulation/FRM_RETURNED_BOOKS.h"
#include "data/library/Globals.h"
#include "data/safekeeping/Backup.h"
#include "data/safekeeping/FileSync.h"
#include "records/FRM_BARROWER.h"
#include "records/FRM_BOOKS.h"
#include "shell/FRM_LOGIN.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sqlcipher/sqlite3.h>

#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::unique_ptr<MAIN_CONTAINER> program; // the main window, while a benchmark uses it
int programBooks = 0;
int catalogueBooks = 0;

void closeProgram()
{
    if (!program)
        return;
    program->close(); // logs out and closes the library as the program does
    program.reset();
    programBooks = 0;
}

// The program-wide connection on the kept demo file of that size. The benchmark's own
// connection is closed, so the peak memory is the program's.
void useCatalogue(int books)
{
    if (catalogueBooks == books)
        return;
    closeProgram();
    BenchDatabase::database(books).close(); // builds or updates the file the first time
    db_connection.close();
    db_connection.open(BenchDatabase::pathOf(books), BenchDatabase::Key);
    catalogueBooks = books;
}

// The program as it starts on the demo library of that size: the main window with the
// screens of its catalogue, the library opened by the session with its key from the
// environment (as OSTREL_DB_PASSWORD gives it), the librarian logged in, the window shown
// filling the screen and painted.
MAIN_CONTAINER& useProgram(int books)
{
    if (program && programBooks == books)
        return *program;
    closeProgram();
    BenchDatabase::database(books).close(); // builds or updates the file the first time
    db_connection.close();
    catalogueBooks = 0;
    const QString path = BenchDatabase::pathOf(books);
    // A mark left by a benchmark that was stopped would start a check of every page of the
    // file beside the lists being measured.
    QFile::remove(path + QStringLiteral(".in-use"));
    qputenv("OSTREL_DB_PASSWORD", BenchDatabase::Key.toUtf8());
    ui::setMessageResponder(
        [](ui::Icon, const QString&, const QString&, ui::Buttons) { return ui::Answer::Ok; });
    ui::setModalDriver([](QDialog& shown) {
        if (auto* login = qobject_cast<FRM_LOGIN*>(&shown)) {
            login->Text1->setText(QStringLiteral("pexil"));
            login->Text2->setText(QStringLiteral("pexil"));
            login->Command2->click();
        }
    });
    program = std::make_unique<MAIN_CONTAINER>(path);
    registerScreens(*program);
    const bool started = program->startUp();
    ui::setModalDriver({});
    if (!started) {
        program.reset();
        throw DbError(DbError::Kind::Database, 1,
                      QStringLiteral("the program did not start on ") + path);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        program->setGeometry(screen->availableGeometry());
    program->showMaximized();
    (void)QTest::qWaitForWindowExposed(program.get());
    QTest::qWait(200); // the first paints of the window
    programBooks = books;
    return *program;
}

void waitForEveryRow(GridScreen& screen)
{
    while (screen.recordSet().isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The screen as a librarian has it: shown, its visible rows painted, every row read.
std::unique_ptr<FRM_BOOKS> openScreen()
{
    auto screen = std::make_unique<FRM_BOOKS>();
    screen->show();
    screen->grab();
    waitForEveryRow(*screen);
    return screen;
}

// The most memory the process has held so far; run one benchmark alone to read it as that
// screen's.
double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// A line of /proc/self/status ("VmRSS", "VmHWM") in MiB.
double statusMiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ':', 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

// What the process holds once the C library has given back what it could.
double residentMiB()
{
    malloc_trim(0);
    return statusMiB("VmRSS");
}

// The page cache the program's own connection holds.
double mainCacheMiB()
{
    int used = 0, highest = 0;
    sqlite3_db_status(db_connection.handle(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0);
    return double(used) / (1024 * 1024);
}

double heldBytesPerRow(RecordSet& set)
{
    return set.recordCount() ? double(set.memoryUsed()) / set.recordCount() : 0;
}

// Steps a statement reading every cell's text, keeping nothing.
void scan(const QString& sql)
{
    Statement statement(db_connection, sql);
    const int columns = statement.columnCount();
    std::size_t bytes = 0;
    std::string_view cell;
    while (statement.step())
        for (int c = 0; c < columns; ++c)
            if (statement.text(c, cell))
                bytes += cell.size();
    benchmark::DoNotOptimize(bytes);
}

// Seconds the plain scans of `floor` take, one after the other.
double scanned(const QStringList& floor)
{
    const auto start = Clock::now();
    for (const QString& sql : floor)
        scan(sql);
    return secondsSince(start);
}

// The floor of a list: a plain scan of the columns it shows, table by table.
const QStringList BookColumns = {QStringLiteral(
    "SELECT BookNo, ISBN, Author, BookTitle, Category, YearPublished, Price, Qty, Barrowed, "
    "DateArrived FROM tblBooks")};
const QStringList StudentColumns = {
    QStringLiteral("SELECT StudentID, StudentName, Course, Level FROM tblStudent")};
const QStringList LoanColumns = {
    QStringLiteral("SELECT Sort, BookNo, StudentID, DateBarrowed, DateDue, DateRetured, "
                   "DelayedDays, Fines, Notes, Returned FROM tblBarrowed"),
    QStringLiteral("SELECT BookNo, BookTitle, Author FROM tblBooks"), StudentColumns.first()};

// Opens a list screen as its key does: time to the first rows painted, then to every row,
// each paired with a floor scan in the same iteration.
template <typename Screen> std::unique_ptr<GridScreen> make()
{
    return std::make_unique<Screen>();
}

void BM_OpenListScreen(benchmark::State& state, std::unique_ptr<GridScreen> (*makeScreen)(),
                       const QStringList& floor)
{
    useCatalogue(int(state.range(0)));
    double first = 0, all = 0, floorSeconds = 0, peak = 0, held = 0;
    int rows = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto screen = makeScreen();
        screen->show();
        screen->grab();
        first += secondsSince(start);
        waitForEveryRow(*screen);
        all += secondsSince(start);
        state.PauseTiming();
        rows = screen->recordSet().recordCount();
        held = heldBytesPerRow(screen->recordSet());
        if (peak == 0) // before any floor scan fills the connection's cache
            peak = peakMiB();
        screen.reset();
        floorSeconds += scanned(floor);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["first_ms"] = 1000 * first / n;
    state.counters["all_ms"] = 1000 * all / n;
    state.counters["floor_ms"] = 1000 * floorSeconds / n;
    state.counters["all/floor"] = all / floorSeconds;
    state.counters["rows"] = rows;
    state.counters["peak_MiB"] = peak;
    state.counters["held_B/row"] = held;
}

// The book list and the returned loans open side by side, as a desk keeps them: the process's
// peak, what it holds after, and its parts. Run it alone to read the peak as theirs.
void BM_BooksAndReturned(benchmark::State& state)
{
    useCatalogue(int(state.range(0)));
    const double before = residentMiB();
    double peak = 0, resident = 0, held = 0, cache = 0, booksRow = 0, returnedRow = 0;
    for (auto _ : state) {
        auto books = make<FRM_BOOKS>();
        books->show();
        books->grab();
        auto returned = make<FRM_RETURNED_BOOKS>();
        returned->show();
        returned->grab();
        waitForEveryRow(*books);
        waitForEveryRow(*returned);
        state.PauseTiming();
        if (peak == 0) {
            peak = peakMiB();
            cache = mainCacheMiB();
            resident = residentMiB();
            held = double(books->recordSet().memoryUsed() + returned->recordSet().memoryUsed()) /
                   (1024 * 1024);
            booksRow = heldBytesPerRow(books->recordSet());
            returnedRow = heldBytesPerRow(returned->recordSet());
        }
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = peak;
    state.counters["rss_MiB"] = resident; // both lists open, after malloc_trim
    state.counters["start_MiB"] = before; // before either opened
    state.counters["held_MiB"] = held;    // both record sets
    state.counters["cache_MiB"] = cache;  // the program's connection's page cache
    state.counters["books_B/row"] = booksRow;
    state.counters["returned_B/row"] = returnedRow;
}

// Notes when a widget of the screen is painted: the screen has stopped changing once no
// paint has come for a while after the last row.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QMdiArea& area)
        : m_area(area)
    {
        qApp->installEventFilter(this);
        m_clock.start();
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    qint64 now() const { return m_clock.nsecsElapsed(); }
    qint64 lastPaint() const { return m_lastPaint; } // when it was on the window
    int paints() const { return m_paints; }          // updates that painted the screen
    void setGrid(QWidget* viewport) { m_grid = viewport; }
    qint64 firstGridPaint() const { return m_firstGrid; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
            !m_area.isAncestorOf(static_cast<QWidget*>(watched)))
            return false;
        if (watched == m_grid && m_firstGrid < 0)
            m_firstGrid = now();
        if (!m_painting) { // the paints of one update end with the window flushed
            m_painting = true;
            QTimer::singleShot(0, this, [this] {
                m_painting = false;
                m_lastPaint = now();
                ++m_paints;
            });
        }
        return false;
    }

private:
    QMdiArea& m_area;
    QElapsedTimer m_clock;
    QPointer<QWidget> m_grid;
    bool m_painting = false;
    qint64 m_lastPaint = 0;
    qint64 m_firstGrid = -1;
    int m_paints = 0;
};

// Opens a list screen in the program's main window by its command's action, as its key
// does; first_ms to the first paint of its grid with rows in, all_ms to the last paint of the
// screen after every row is in (no paint for half a second after it), each paired with a
// floor scan in the same iteration.
void BM_ProgramScreen(benchmark::State& state, Command command, const QStringList& floor)
{
    MAIN_CONTAINER& window = useProgram(int(state.range(0)));
    state.SetLabel(QGuiApplication::platformName().toStdString());
    double first = 0, all = 0, loaded = 0, floorSeconds = 0, paints = 0;
    int rows = 0;
    for (auto _ : state) {
        PaintWatch watch(*window.mdiArea());
        const qint64 start = watch.now();
        window.action(command)->trigger();
        auto* screen = qobject_cast<GridScreen*>(window.screen(command));
        if (!screen) {
            state.SkipWithError("the command opened no list screen");
            break;
        }
        watch.setGrid(screen->DataGrid1->viewport());
        while (screen->recordSet().isLoading() || watch.firstGridPaint() < 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 loadEnd = watch.now();
        // Until the screen has stopped changing.
        for (;;) {
            QTest::qWait(50);
            if (watch.now() - std::max(watch.lastPaint(), loadEnd) > 500'000'000)
                break;
        }
        state.PauseTiming();
        first += double(watch.firstGridPaint() - start) / 1e9;
        loaded += double(loadEnd - start) / 1e9;
        all += double(std::max(watch.lastPaint(), loadEnd) - start) / 1e9;
        paints += watch.paints();
        rows = screen->recordSet().recordCount();
        QPointer<QWidget> gone = screen;
        window.mdiArea()->closeAllSubWindows();
        while (gone)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        floorSeconds += scanned(floor);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["first_ms"] = 1000 * first / n;
    state.counters["loaded_ms"] = 1000 * loaded / n;
    state.counters["all_ms"] = 1000 * all / n;
    state.counters["floor_ms"] = 1000 * floorSeconds / n;
    state.counters["all/floor"] = all / floorSeconds;
    state.counters["rows"] = rows;
    state.counters["paints"] = paints / n;
}

// The log-out after a session that wrote, as the main window's close runs it: the log-out
// told, the automatic copy made with its progress window, the library closed; each paired
// with a plain copy of the same file to disk (read and written, then synced) in the same
// iteration.
void BM_ProgramLogOut(benchmark::State& state)
{
    const int books = int(state.range(0));
    const QString library = BenchDatabase::pathOf(books);
    QTemporaryDir scratch;
    const QString plain = scratch.filePath(QStringLiteral("plain.mdb"));
    double logOutSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        useProgram(books);
        const QStringList before = Backup::automaticCopies(library);
        db_connection.execute(QStringLiteral("UPDATE tblLibrarySetup SET InstitutionName = "
                                             "InstitutionName")); // a session that wrote
        state.ResumeTiming();
        const auto logOutStart = Clock::now();
        closeProgram();
        logOutSeconds += secondsSince(logOutStart);
        state.PauseTiming();
        const QStringList after = Backup::automaticCopies(library);
        if (after.size() != before.size() + 1)
            state.SkipWithError("the log-out kept no copy");
        for (const QString& copy : after)
            if (!before.contains(copy))
                QFile::remove(copy);
        const auto floorStart = Clock::now();
        QFile copy(plain);
        FileSync::Error error;
        if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !FileSync::copyBytes(library, copy, &error) || !FileSync::syncToDisk(plain))
            state.SkipWithError("the plain copy failed");
        copy.close();
        floorSeconds += secondsSince(floorStart);
        QFile::remove(plain);
        state.ResumeTiming();
    }
    state.counters["logout_ms"] = 1000 * logOutSeconds / double(state.iterations());
    state.counters["floor_ms"] = 1000 * floorSeconds / double(state.iterations());
    state.counters["logout/floor"] = logOutSeconds / floorSeconds;
}

// Runs a search, filter or sort dialog on the screen's list, answering it as a user would.
template <typename Dialog, typename Answer> void throughDialog(FRM_BOOKS& screen, Answer answer)
{
    ui::setModalDriver([&](QDialog& shown) { answer(static_cast<Dialog&>(shown)); });
    Dialog dialog(&screen);
    dialog.source_rs = &screen.rs_book;
    dialog.source_dg = screen.DataGrid1;
    ui::show_modal(dialog);
    ui::setModalDriver({});
}

void choose(QComboBox* combo, const QString& entry)
{
    combo->setCurrentIndex(combo->findText(entry));
}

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
        waitForEveryRow(*screen);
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
    ui::setMessageResponder(
        [](ui::Icon, const QString&, const QString&, ui::Buttons) { return ui::Answer::Ok; });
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
        screen->Frame1->txtcount->setText(last);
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

void lists(benchmark::internal::Benchmark* b)
{
    b->Arg(100'000)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(BM_ProgramScreen, books, Command::BookRecords, BookColumns)->Apply(lists);
BENCHMARK_CAPTURE(BM_ProgramScreen, returned, Command::ReturnedBooks, LoanColumns)->Apply(lists);
BENCHMARK_CAPTURE(BM_OpenListScreen, books, make<FRM_BOOKS>, BookColumns)->Apply(lists);
BENCHMARK_CAPTURE(BM_OpenListScreen, borrowers, make<FRM_BARROWER>, StudentColumns)->Apply(lists);
BENCHMARK_CAPTURE(BM_OpenListScreen, borrowed, make<FRM_BARROWED>, LoanColumns)->Apply(lists);
BENCHMARK_CAPTURE(BM_OpenListScreen, returned, make<FRM_RETURNED_BOOKS>, LoanColumns)->Apply(lists);
BENCHMARK_CAPTURE(BM_OpenListScreen, due, make<FRM_DUE_BOOKS>, LoanColumns)->Apply(lists);
BENCHMARK_CAPTURE(BM_OpenListScreen, overdue, make<FRM_OVERDUE_BOOKS>, LoanColumns)->Apply(lists);
BENCHMARK(BM_BooksAndReturned)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FilterDialog)->Apply(sizes);
BENCHMARK(BM_SortDialog)->Apply(sizes);
BENCHMARK(BM_SortSetOnScreen)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchNext)->Apply(sizes);
BENCHMARK(BM_TypedJumpToLast)->Apply(sizes);
BENCHMARK(BM_ProgramLogOut)->Apply(lists);

} // namespace

int main(int argc, char** argv)
{
    // BM_ProgramScreen is meant for a display (Xvfb with QT_QPA_PLATFORM=xcb); without a
    // platform chosen, the screens are painted offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fresh user folders: no screen places or settings from the user's own runs.
    QTemporaryDir user;
    qputenv("XDG_CONFIG_HOME", (user.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (user.path() + QStringLiteral("/data")).toUtf8());
    QApplication app(argc, argv);
    const int result = BenchDatabase::run(argc, argv);
    closeProgram();
    return result;
}
