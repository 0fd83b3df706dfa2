/*
 * Fills a library database with demo data from a seed in two passes. planLibrary first decides in
 * memory the copies, categories and arrival of each book, and every loan as day offsets from
 * options.today. The write steps then insert the lookups, books, students, loans and librarian
 * log-ins inside one transaction through BatchInsert. Titles, names and times are drawn while
 * writing, each table from its own numbered DemoRandom stream. Days turns offsets into ISO date
 * texts once. Progress counts one step per book, student and loan row.
 */
#include "DemoLibrary.h"
#include "DemoWords.h"

#include "data/engine/BatchInsert.h"

#include "data/engine/Connection.h"
#include "data/engine/DbError.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace DemoLibrary {

namespace {

// ---- Dates --------------------------------------------------------------------------------

// Every date is a day offset from today; the texts are made once.
class Days {
public:
    // -366 * 26 is -9516; with Latest at 60 the table holds 9516 + 60 + 1 = 9577 dates.
    static constexpr int Earliest = -366 * 26; // library opened about 25 years ago
    static constexpr int Latest = 60;

    explicit Days(const QDate& today)
        : m_today(today)
    {
        // Offset d lives at index d - Earliest, so today (0) is slot 9516.
        m_text.resize(std::size_t(Latest - Earliest + 1));
        for (int d = Earliest; d <= Latest; ++d) {
            const QByteArray iso = today.addDays(d).toString(Qt::ISODate).toLatin1();
            // An ISO date with a four-digit year is exactly ten characters, so the fixed arrays
            // hold it without a terminator.
            std::copy_n(iso.constData(), 10, m_text[std::size_t(d - Earliest)].begin());
        }
    }
    // Precondition: offset lies in Earliest..Latest, since it indexes the table directly.
    std::string_view text(int offset) const
    {
        const auto& t = m_text[std::size_t(offset - Earliest)];
        return {t.data(), t.size()};
    }
    // Negative before today: yesterday gives -1.
    int offsetOf(const QDate& date) const { return int(m_today.daysTo(date)); }
    QDate date(int offset) const { return m_today.addDays(offset); }

private:
    QDate m_today;
    std::vector<std::array<char, 10>> m_text;
};

// ---- Writing ------------------------------------------------------------------------------

QString text(std::string_view value)
{
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

QVariant money(int cents)
{
    // Cents become a decimal amount: 1295 gives 12.95.
    return cents / 100.0;
}

// "BookNo, ISBN" as the list of its names.
QStringList columns(const char* names)
{
    // The names must be separated by exactly a comma and one space.
    return QString::fromLatin1(names).split(QStringLiteral(", "));
}

// Reports whole percents of a known amount of work, each once.
class Progress {
public:
    // Keeps a reference to report, so the caller's function must outlive this object. A total of 0
    // is raised to 1 so step never divides by zero, and 0 % is reported at once.
    Progress(const std::function<void(int)>& report, qint64 total)
        : m_report(report)
        , m_total(std::max<qint64>(total, 1))
    {
        if (m_report)
            m_report(0);
    }
    void step()
    {
        ++m_done;
        // With a total of 200, step 1 gives 0 and is not reported again, step 2 gives 1 and is
        // reported, and step 3 gives 1 and is skipped.
        const int percent = int(m_done * 100 / m_total);
        if (percent != m_last && m_report) {
            m_last = percent;
            m_report(percent);
        }
    }

private:
    const std::function<void(int)>& m_report;
    qint64 m_total;
    qint64 m_done = 0;
    int m_last = 0;
};

// An ISBN-13 with a correct check digit, hyphenated as 978-G-PPP-NNNNN-C.
std::string isbn(DemoRandom& random)
{
    // Prefix 978 when percent(90) holds, otherwise 979; nine drawn digits follow.
    int digits[12] = {9, 7, random.percent(90) ? 8 : 9};
    for (int i = 3; i < 12; ++i)
        digits[i] = random.below(10);
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += digits[i] * (i % 2 == 0 ? 1 : 3);
    // The weights alternate 1 and 3, and the check digit brings the weighted sum up to a multiple
    // of ten: a sum of 97 gives 3.
    const int check = (10 - sum % 10) % 10;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d%d%d-%d-%d%d%d-%d%d%d%d%d-%d", digits[0], digits[1],
                  digits[2], digits[3], digits[4], digits[5], digits[6], digits[7], digits[8],
                  digits[9], digits[10], digits[11], check);
    return buffer;
}

std::string bookNo(int index)
{
    char buffer[16];
    // One-based and zero-padded: index 0 becomes BK-0000001.
    std::snprintf(buffer, sizeof buffer, "BK-%07d", index + 1);
    return buffer;
}

// Students are numbered by the year they enrolled, which also says their grade.
int levelOf(int student)
{
    // Cycles through the level names, so consecutive students fall in successive levels.
    return student % int(DemoWords::levelNames().size());
}
std::string studentId(int student, int thisYear)
{
    char buffer[24];
    // The enrolment year is this year minus the level, followed by the one-based number. With four
    // levels, student 5 has level 1 and gets (thisYear - 1)-00006.
    std::snprintf(buffer, sizeof buffer, "%d-%05d", thisYear - levelOf(student), student + 1);
    return buffer;
}

int priceCents(int category, DemoRandom& random)
{
    static constexpr int endings[] = {0, 50, 95, 99};
    // Reference books draw from the highest dollar range and fiction from the lowest.
    const int dollars = category == DemoWords::Reference ? random.between(30, 180)
                        : category == DemoWords::Fiction ? random.between(4, 25)
                                                         : random.between(8, 90);
    // Cents end in 00, 50, 95 or 99: 12 dollars with ending 95 gives 1295.
    return dollars * 100 + endings[random.below(int(std::size(endings)))];
}

// ---- Planning -----------------------------------------------------------------------------

constexpr int NotReturned = std::numeric_limits<int>::min();
// At 250 cents a day with a cap of 5000, any delay of 20 days or more is fined the maximum.
constexpr int FineCentsPerDay = 250;
constexpr int MaxFineCents = 5000;

struct Book {
    quint8 qty = 1;
    // Copies out on open loans; lendOut never lets it pass qty.
    quint8 barrowed = 0;
    quint8 category = 0;
    quint16 year = 0;
    // Offsets go down to Days::Earliest (-9516), which fits in 16 bits.
    qint16 arrived = 0; // day offset
};

struct Loan {
    quint32 book = 0;
    quint32 student = 0;
    int borrowed = 0; // day offsets
    int due = 0;
    // Stays NotReturned for a loan still out; writeLoans then leaves the return columns null.
    int returned = NotReturned;
    // -1 means no note; a waived loan gets the waived note instead.
    qint8 note = -1; // into returnNotes
    bool waived = false;
};

int loanPeriod(DemoRandom& random)
{
    // Seven days in three of five draws, three or fourteen days in one each.
    static constexpr int periods[] = {3, 7, 7, 7, 14};
    return periods[random.below(int(std::size(periods)))];
}

// What the library holds, decided before anything is written. Texts (titles, names,
// log-in times) are left out: the writing draws them from streams of their own, so that a
// million titles are never held at once.
struct Plan {
    // Creates the book slots with their defaults; shelve fills them in.
    explicit Plan(const DemoOptions& options)
        : seed(options.seed)
        , days(options.today)
        , thisYear(options.today.year())
        , studentCount(studentsFor(options.books))
        , books(static_cast<std::size_t>(options.books))
        , librarianId(options.librarianId.toUtf8())
    {}

    quint64 seed;
    Days days;
    int thisYear;
    int studentCount;
    std::vector<Book> books;
    std::vector<Loan> loans; // in the order the desk lent them
    QByteArray librarianId;  // whose log-ins
};

// Copies, category, year and arrival of each book, which the loans obey.
void shelve(Plan& plan)
{
    // Stream 1 belongs to the shelf; lending uses stream 2 and the writing uses streams 3 to 5.
    DemoRandom shelf = DemoRandom::stream(plan.seed, 1);
    for (Book& book : plan.books) {
        static constexpr int qtyWeights[] = {1, 1, 1, 1, 2, 2, 2, 3, 4, 5};
        // One copy in four of ten draws, two in three, and three, four or five in one each.
        book.qty = quint8(qtyWeights[shelf.below(int(std::size(qtyWeights)))]);
        book.category = quint8(shelf.below(DemoWords::CategoryCount));
        // Most of a school collection is recent.
        book.year = quint16(shelf.percent(70) ? plan.thisYear - shelf.below(25)
                                              : shelf.between(1950, plan.thisYear - 25));
        // Not before January 1 of the publication year, nor before the first day the date table
        // holds.
        const int earliest = std::max(plan.days.offsetOf(QDate(book.year, 1, 1)), Days::Earliest);
        // The min with 0 keeps the range from reaching past today.
        book.arrived = qint16(shelf.between(std::min(earliest, 0), 0));
    }
}

// A book that had arrived by that day.
int bookArrivedBy(int day, Plan& plan, DemoRandom& lending)
{
    // Draws until a book had arrived by day; the 65th draw (tries 64) is used whatever its
    // arrival.
    for (int tries = 0;; ++tries) {
        const int b = lending.below(int(plan.books.size()));
        Book& book = plan.books[std::size_t(b)];
        if (book.arrived <= day)
            return b;
        if (tries == 64) { // a small or very new collection: this one came earlier
            // That book is moved to arrive on the loan day, and its year is pulled back if it was
            // published after that day's year.
            book.arrived = qint16(day);
            book.year = quint16(std::min(int(book.year), plan.days.date(day).year()));
            return b;
        }
    }
}

// Loans still out: due today, overdue or due later.
void lendOut(Plan& plan, DemoRandom& lending)
{
    qint64 copies = 0;
    for (const Book& book : plan.books)
        copies += book.qty;
    // Open loans number one and a half per student but at most a quarter of all copies: 50
    // students and 220 copies give min(75, 55) = 55.
    const int target = int(std::min<qint64>(qint64(plan.studentCount) * 3 / 2, copies / 4));
    std::vector<quint8> openPerStudent(static_cast<std::size_t>(plan.studentCount));
    std::unordered_set<quint64> openPairs;
    for (int i = 0; i < target; ++i) {
        Loan loan;
        const int period = loanPeriod(lending);
        // One loan in ten is due today and three in ten are overdue; the rest fall due within one
        // loan period.
        if (i % 10 == 0)
            loan.due = 0;
        else if (i % 10 <= 3)
            loan.due = -lending.between(1, 45);
        else
            loan.due = lending.between(1, period);
        // Borrowed a full period before the due day, so overdue loans reach further back.
        loan.borrowed = loan.due - period;
        // A student keeps at most three books and never two copies of one title.
        for (;;) {
            const int s = lending.below(plan.studentCount);
            const int b = bookArrivedBy(loan.borrowed, plan, lending);
            Book& book = plan.books[std::size_t(b)];
            // Book index in the high 32 bits and student in the low 32 give one key per pair.
            const quint64 pair = (quint64(b) << 32) | quint64(s);
            // The pair is only inserted once both counts pass, because || stops early, so a full
            // book or student does not reserve the pair; a rejected draw is retried.
            if (book.barrowed >= book.qty || openPerStudent[std::size_t(s)] >= 3 ||
                !openPairs.insert(pair).second)
                continue;
            ++book.barrowed;
            ++openPerStudent[std::size_t(s)];
            loan.book = quint32(b);
            loan.student = quint32(s);
            break;
        }
        plan.loans.push_back(loan);
    }
}

// Loans brought back, some late and fined, a few with the fine waived or a note.
void takeBack(Plan& plan, DemoRandom& lending)
{
    // Half as many returned loans as books, but at least 20: 30 books still give 20.
    const int count = std::max(int(plan.books.size()) / 2, 20);
    for (int i = 0; i < count; ++i) {
        Loan loan;
        const int period = loanPeriod(lending);
        // Every fourth return is late, and every twentieth, always one of the late ones, has its
        // fine waived.
        const bool late = i % 4 == 0;
        const int kept = late ? period + lending.between(1, 30) : lending.between(0, period);
        // Borrowed at least kept days ago, so the return day is not after today.
        loan.borrowed = -lending.between(kept, 730);
        loan.due = loan.borrowed + period;
        loan.returned = loan.borrowed + kept;
        loan.book = quint32(bookArrivedBy(loan.borrowed, plan, lending));
        // Returned loans ignore copies, the three-book limit and open pairs; only open loans count
        // in barrowed.
        loan.student = quint32(lending.below(plan.studentCount));
        loan.waived = late && i % 20 == 0;
        if (!loan.waived && lending.percent(8))
            loan.note = qint8(lending.below(int(DemoWords::returnNotes().size())));
        plan.loans.push_back(loan);
    }
}

Plan planLibrary(const DemoOptions& options)
{
    Plan plan(options);
    shelve(plan);
    DemoRandom lending = DemoRandom::stream(plan.seed, 2);
    lendOut(plan, lending);
    takeBack(plan, lending);
    // The loan counter runs in the order the desk lent the books.
    std::stable_sort(plan.loans.begin(), plan.loans.end(),
                     [](const Loan& a, const Loan& b) { return a.borrowed < b.borrowed; });
    return plan;
}

// ---- Writing the plan ---------------------------------------------------------------------

// Each step writes one or more tables and counts the rows it wrote.

void writeLookups(Connection& connection, DemoCounts& counts)
{
    BatchInsert category(connection, QStringLiteral("tblCategory"), columns("CategoryName"));
    for (const char* name : DemoWords::categoryNames()) {
        category.add({text(name)});
        ++counts.categories;
    }
    category.finish();
    BatchInsert course(connection, QStringLiteral("tblCourse"),
                       columns("CourseName, CourseDescription"));
    for (const DemoWords::Course& c : DemoWords::courses()) {
        course.add({text(c.name), text(c.description)});
        ++counts.courses;
    }
    course.finish();
    BatchInsert level(connection, QStringLiteral("tblLevel"), columns("LevelName"));
    for (const char* name : DemoWords::levelNames()) {
        level.add({text(name)});
        ++counts.levels;
    }
    level.finish();
}

void writeBooks(Connection& connection, const Plan& plan, Progress& done, DemoCounts& counts)
{
    DemoRandom catalogue = DemoRandom::stream(plan.seed, 3);
    BatchInsert insert(connection, QStringLiteral("tblBooks"),
                       columns("BookNo, ISBN, Author, BookTitle, Category, YearPublished, "
                               "DateArrived, Price, Qty, Barrowed"));
    for (std::size_t b = 0; b < plan.books.size(); ++b) {
        const Book& book = plan.books[b];
        // In this order: each draws from the catalogue's stream.
        const QString number = text(bookNo(int(b)));
        const QString code = text(isbn(catalogue));
        const QString writer = text(DemoWords::author(catalogue));
        const QString name = text(DemoWords::title(book.category, catalogue));
        insert.add({number, code, writer, name, book.category + 1, QString::number(book.year),
                    text(plan.days.text(book.arrived)), money(priceCents(book.category, catalogue)),
                    book.qty, book.barrowed});
        ++counts.books;
        counts.copies += book.qty;
        done.step();
    }
    insert.finish();
}

void writeStudents(Connection& connection, const Plan& plan, Progress& done, DemoCounts& counts)
{
    DemoRandom registrar = DemoRandom::stream(plan.seed, 4);
    BatchInsert insert(connection, QStringLiteral("tblStudent"),
                       columns("StudentID, StudentName, Course, Level"));
    for (int s = 0; s < plan.studentCount; ++s) {
        const QString name = text(DemoWords::personName(registrar, true));
        // The name is drawn before the course, so each student uses the stream in one fixed order.
        insert.add({text(studentId(s, plan.thisYear)), name,
                    registrar.below(int(DemoWords::courses().size())) + 1, levelOf(s) + 1});
        ++counts.students;
        done.step();
    }
    insert.finish();
}

void writeLoans(Connection& connection, const Plan& plan, Progress& done, DemoCounts& counts)
{
    BatchInsert insert(connection, QStringLiteral("tblBarrowed"),
                       columns("BookNo, StudentID, DateBarrowed, DateDue, DateRetured, "
                               "DelayedDays, Fines, Notes, Returned"));
    for (const Loan& loan : plan.loans) {
        QVariantList row{text(bookNo(int(loan.book))),
                         text(studentId(int(loan.student), plan.thisYear)),
                         text(plan.days.text(loan.borrowed)), text(plan.days.text(loan.due))};
        if (loan.returned == NotReturned) {
            // An open loan has no return date, delay, fine or note, and Returned is 0.
            row << QVariant() << QVariant() << QVariant() << QVariant() << 0;
            ++counts.openLoans;
        } else {
            const int delayed = std::max(0, loan.returned - loan.due);
            // Fines are in cents: 12 days late gives 3000 (30.00), and 25 days gives 6250, which
            // is capped at 5000.
            const int fine = loan.waived ? 0 : std::min(delayed * FineCentsPerDay, MaxFineCents);
            const QVariant note = loan.waived ? text(DemoWords::waivedNote())
                                  : loan.note >= 0
                                      ? text(DemoWords::returnNotes()[std::size_t(loan.note)])
                                      : QVariant();
            row << text(plan.days.text(loan.returned)) << delayed << money(fine) << note << 1;
            ++counts.returnedLoans;
        }
        insert.add(row);
        done.step();
    }
    insert.finish();
}

// School days of the last six months: the desk opens in the morning, sometimes closes over
// lunch, and closes in the afternoon.
void writeLogIns(Connection& connection, const Plan& plan, DemoCounts& counts)
{
    DemoRandom desk = DemoRandom::stream(plan.seed, 5);
    BatchInsert insert(connection, QStringLiteral("tblUsersLog"),
                       columns("LibrarianID, [Log-in], [Log-out]"));
    const QString librarian = QString::fromUtf8(plan.librarianId);
    auto at = [&](int day, int minutes) {
        char buffer[20];
        const std::string_view date = plan.days.text(day);
        // The minute count becomes hours and minutes, and the seconds are drawn: minute 455 gives
        // 07:35:ss. The 19 characters fit the 20-byte buffer.
        std::snprintf(buffer, sizeof buffer, "%.*s %02d:%02d:%02d", int(date.size()), date.data(),
                      minutes / 60, minutes % 60, desk.below(60));
        return QString::fromLatin1(buffer);
    };
    auto session = [&](int day, int from, int to) {
        // The log-in is drawn before the log-out, so their seconds come off the stream in that
        // order.
        const QString in = at(day, from);
        const QString out = at(day, to);
        insert.add({librarian, in, out});
        ++counts.userLogs;
    };
    // Covers the 182 days before today. Qt numbers Saturday 6 and Sunday 7, so weekends are
    // skipped, and so are weekdays where percent(8) holds.
    for (int day = -182; day <= -1; ++day) {
        if (plan.days.date(day).dayOfWeek() > 5 || desk.percent(8))
            continue;
        const int open = desk.between(7 * 60, 8 * 60 + 30);
        const int close = desk.between(16 * 60, 17 * 60 + 30);
        // When percent(20) holds, the day splits into a morning session and an afternoon session
        // around lunch.
        if (desk.percent(20)) {
            session(day, open, desk.between(11 * 60 + 45, 12 * 60 + 10));
            session(day, desk.between(12 * 60 + 50, 13 * 60 + 15), close);
        } else {
            session(day, open, close);
        }
    }
    insert.finish();
}

} // namespace

int studentsFor(int books)
{
    // One student per ten books, clamped to 50..20000: 100 books give 50, and 1,000,000 give
    // 20000.
    return std::clamp(books / 10, 50, 20000);
}

DemoCounts fill(Connection& connection, const DemoOptions& options,
                const std::function<void(int)>& progress)
{
    // Checked before planning, which allocates one Book for each requested book.
    if (options.books < 1 || options.books > MaxBooks)
        throw DbError(DbError::Kind::Database, DbError::InvalidArgumentNumber,
                      QStringLiteral("A demo library holds 1 to %1 books.").arg(MaxBooks));
    const Plan plan = planLibrary(options);

    // A large cache keeps a file's title index in memory while a million rows go in.
    const bool file = connection.kind() == Connection::Kind::File;
    const QVariant oldCache = file ? connection.scalar(QStringLiteral("PRAGMA cache_size")) : 0;
    if (file)
        connection.execute(QStringLiteral("PRAGMA cache_size = -262144"));
    Transaction transaction(connection);
    // One step per book, student and loan row; the lookups and log-ins are not counted.
    Progress done(progress,
                  qint64(plan.books.size()) + plan.studentCount + qint64(plan.loans.size()));
    DemoCounts counts;
    writeLookups(connection, counts);
    writeBooks(connection, plan, done, counts);
    writeStudents(connection, plan, done, counts);
    writeLoans(connection, plan, done, counts);
    writeLogIns(connection, plan, counts);
    // Committed before the cache size is restored.
    transaction.commit();
    if (file)
        connection.execute(QStringLiteral("PRAGMA cache_size = %1").arg(oldCache.toLongLong()));
    // The steps already reached 100 after the last loan; this report comes after the log-ins and
    // the commit.
    if (progress)
        progress(100);
    return counts;
}

} // namespace DemoLibrary
