// The lending desk's writes and reads on the 1,000,000-book library, as the desk makes them:
// a borrower's card (their loans out, overdue count and last fines, and their reservations),
// and a lend with its return, each in its own committed transaction, with a reader waiting
// for the book or not. Then the desk window itself, opened as the program opens it, served
// by a scanner's keys and timed until its answer is painted. It runs on a copy of the demo
// file, so the kept one stays as the other benchmarks expect it.

#include "BenchDatabase.h"

#include "app/ScreenCatalog.h"
#include "circulation/FRM_CIRCULATION_DESK.h"
#include "data/engine/Connection.h"
#include "data/library/Circulation.h"
#include "data/library/Globals.h"
#include "data/library/Loans.h"
#include "data/library/Reservations.h"
#include "shell/CommandTable.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/Messages.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

std::chrono::steady_clock::duration syncTime{}; // spent in fdatasync, for the commits

} // namespace

// The engine's commits wait here for the disk; the time is counted to tell it apart.
extern "C" int fdatasync(int fd)
{
    using Sync = int (*)(int);
    static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    const auto start = std::chrono::steady_clock::now();
    const int result = real(fd);
    syncTime += std::chrono::steady_clock::now() - start;
    return result;
}

namespace {

constexpr int Books = 1'000'000;

const QDate Today(2026, 12, 14);

struct Desk {
    QTemporaryDir dir;
    Connection connection;
    std::vector<QString> students; // those with a loan out
    std::vector<QString> books;    // with a copy on the shelf

    Desk()
    {
        BenchDatabase::database(Books); // built and up to date
        const QString copy = dir.filePath(QStringLiteral("MasterFile.mdb"));
        QFile::copy(BenchDatabase::pathOf(Books), copy);
        connection.open(copy, BenchDatabase::Key);
        Statement borrowers(connection,
                            QStringLiteral("SELECT DISTINCT StudentID FROM tblBarrowed WHERE "
                                           "Returned = 0 LIMIT 200"));
        while (borrowers.step())
            students.push_back(borrowers.value(0).toString());
        Statement shelf(connection, QStringLiteral("SELECT BookNo FROM tblBooks WHERE "
                                                   "Barrowed + Held < Qty AND rowid % 5000 = 0"));
        while (shelf.step())
            books.push_back(shelf.value(0).toString());
    }

    qint64 openLoan(const QString& bookNo, const QString& studentId)
    {
        return connection
            .scalar(QStringLiteral("SELECT max(Sort) FROM tblBarrowed WHERE BookNo = ? AND "
                                   "StudentID = ? AND Returned = 0"),
                    {bookNo, studentId})
            .toLongLong();
    }
};

Desk& desk()
{
    static Desk kept;
    return kept;
}

void BM_Card(benchmark::State& state)
{
    Desk& d = desk();
    std::mt19937 pick(7);
    std::uniform_int_distribution<size_t> any(0, d.students.size() - 1);
    for (auto _ : state) {
        const QString& student = d.students[any(pick)];
        benchmark::DoNotOptimize(Circulation::borrower(d.connection, student, Today));
        benchmark::DoNotOptimize(Reservations::ofBorrower(d.connection, student, Today));
    }
}

// A book lent and brought back; with `waiting`, a reader waits for it by the time it comes
// back, so the return holds the copy and the reader's loan ends the reservation.
void lendAndReturn(benchmark::State& state, bool waiting)
{
    Desk& d = desk();
    std::mt19937 pick(11);
    std::uniform_int_distribution<size_t> anyBook(0, d.books.size() - 1);
    std::uniform_int_distribution<size_t> anyStudent(0, d.students.size() - 1);
    for (auto _ : state) {
        const QString& book = d.books[anyBook(pick)];
        const QString& student = d.students[anyStudent(pick)];
        state.PauseTiming();
        // Every copy but one out, so the lend takes the last.
        d.connection.execute(QStringLiteral("UPDATE tblBooks SET Barrowed = Qty - 1 - Held "
                                            "WHERE BookNo = ?"),
                             {book});
        state.ResumeTiming();
        Loans::lend(d.connection, book, student, Today, Today.addDays(7));
        const qint64 loan = d.openLoan(book, student);
        QString reader;
        if (waiting) {
            state.PauseTiming();
            reader = d.students[(anyStudent(pick))];
            Reservations::reserve(d.connection, book, reader, Today.startOfDay());
            state.ResumeTiming();
        }
        Loans::giveBack(d.connection, loan, {Today, 0, 0, {}});
        if (waiting)
            Loans::lend(d.connection, book, reader, Today, Today.addDays(7));
        state.PauseTiming();
        Loans::deleteReturned(d.connection, loan);
        if (waiting)
            Loans::giveBack(d.connection, d.openLoan(book, reader), {Today, 0, 0, {}});
        d.connection.execute(QStringLiteral("UPDATE tblBooks SET Barrowed = 0 WHERE BookNo = ?"),
                             {book});
        state.ResumeTiming();
    }
}

void BM_LendAndReturn(benchmark::State& state)
{
    lendAndReturn(state, false);
}

void BM_LendReturnHoldAndLend(benchmark::State& state)
{
    lendAndReturn(state, true);
}

// What the window does after keys: each pass of the event loop that paints, lays out or
// asks for an update counts; the answer is painted when `answer` (or a part of it) was.
class Painting : public QObject {
public:
    QWidget* answer = nullptr;
    int events = 0;
    int paints = 0;
    bool answered = false;

    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (auto* widget = qobject_cast<QWidget*>(target);
                widget && answer && (widget == answer || answer->isAncestorOf(widget)))
                answered = true;
            ++paints;
            [[fallthrough]];
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::LayoutRequest:
            ++events;
            break;
        default:
            break;
        }
        return false;
    }
};

struct Timed {
    double ms = 0;
    double syncMs = 0;
    int paints = 0; // widgets painted
};

// Keys as a scanner sends them, into the box that has the focus, then the event loop until a
// pass of it paints nothing more: the time a librarian waits for the answer.
Timed scan(Painting& painting, QWidget* answer, const QString& code)
{
    using Clock = std::chrono::steady_clock;
    QWidget* box = QApplication::focusWidget();
    if (!box)
        throw std::runtime_error("no box has the focus");
    painting.answer = answer;
    painting.answered = false;
    painting.paints = 0;
    syncTime = {};
    const auto start = Clock::now();
    if (!code.isEmpty())
        QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
    auto end = Clock::now();
    for (;;) {
        const int before = painting.events;
        QCoreApplication::processEvents();
        if (painting.events == before)
            break;
        end = Clock::now();
    }
    if (!painting.answered)
        throw std::runtime_error("the answer was not painted");
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            std::chrono::duration<double, std::milli>(syncTime).count(), painting.paints};
}

// Ends a turn or leaves the fine, untimed, and lets the window settle.
void escape()
{
    if (!QApplication::focusWidget())
        throw std::runtime_error("no box has the focus");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void report(benchmark::State& state, const char* name, std::vector<Timed> times)
{
    std::sort(times.begin(), times.end(),
              [](const Timed& a, const Timed& b) { return a.ms < b.ms; });
    const std::string key(name);
    state.counters[key + "_worst"] = times.back().ms;
    state.counters[key + "_median"] = (times[4].ms + times[5].ms) / 2;
    double sync = 0;
    for (const Timed& t : times)
        sync = std::max(sync, t.syncMs);
    if (sync > 0)
        state.counters[key + "_sync_max"] = sync;
    state.counters[key + "_paints"] = times[5].paints;
    if (qEnvironmentVariableIsSet("SHELVANE_BENCH_EACH"))
        for (const Timed& t : times)
            std::fprintf(stderr, "%s %.1f ms (sync %.1f ms, %d paints)\n", name, t.ms, t.syncMs,
                         t.paints);
}

// The desk as the program opens it (Circulation Desk in the main window), ten rounds of: a
// card, a book lent to that borrower, the turn ended, the same book scanned back (the fine
// is asked) and Enter (it is returned). Times in ms; `_sync_max` is the longest of the
// rounds' waits for the disk at the commit, `_paints` the widgets a middle round painted.
// The argument is the lines already in the desk's log: none, or a busy day's.
void BM_DeskByKeys(benchmark::State& state)
{
    Desk& d = desk();
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    db_connection.open(d.connection.path(), BenchDatabase::Key);
    ui::setMessageResponder(
        [](ui::Icon, const QString&, const QString&, ui::Buttons) { return ui::Answer::No; });
    Painting painting;
    qApp->installEventFilter(&painting);
    std::mt19937 pick(13);
    for (auto _ : state) {
        MAIN_CONTAINER window(d.connection.path());
        registerScreens(window);
        window.resize(1280, 740);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            state.SkipWithError("the window did not become active");
        auto* desk =
            static_cast<FRM_CIRCULATION_DESK*>(window.openScreen(Command::CirculationDesk));
        for (int line = 0; line < state.range(0); ++line)
            desk->lstLog->addItem(QStringLiteral("Returned %1 \"A title of a book\" from A "
                                                 "Borrower: on time, fine 0.00.")
                                      .arg(line));
        desk->lstLog->scrollToBottom();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        std::vector<Timed> card, lend, returnScan, returnEnter;
        std::uniform_int_distribution<size_t> anyBook(0, d.books.size() - 1);
        std::uniform_int_distribution<size_t> anyStudent(0, d.students.size() - 1);
        const auto lastLine = [desk] {
            return desk->lstLog->item(desk->lstLog->count() - 1)->text();
        };
        try {
            for (int round = 0; round < 10; ++round) {
                const QString& student = d.students[anyStudent(pick)];
                const QString& book = d.books[anyBook(pick)];
                card.push_back(scan(painting, desk->grpBorrower, student));
                lend.push_back(scan(painting, desk->lstLog, book));
                if (!lastLine().startsWith(QStringLiteral("Lent ")))
                    throw std::runtime_error("not lent: " + lastLine().toStdString());
                escape();
                returnScan.push_back(scan(painting, desk->grpReturn, book));
                returnEnter.push_back(scan(painting, desk->lstLog, QString()));
                if (!lastLine().startsWith(QStringLiteral("Returned ")))
                    throw std::runtime_error("not returned: " + lastLine().toStdString());
            }
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        report(state, "card", card);
        report(state, "lend", lend);
        report(state, "return_scan", returnScan);
        report(state, "return_enter", returnEnter);
    }
    qApp->removeEventFilter(&painting);
    ui::setMessageResponder({});
    db_connection.close();
}

BENCHMARK(BM_Card)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LendAndReturn)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LendReturnHoldAndLend)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeskByKeys)
    ->Arg(0)
    ->Arg(1000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A real window when there is a display to show it on (Xvfb will do).
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchDatabase::run(argc, argv);
}
