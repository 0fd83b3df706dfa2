/*
 * Turns each report request into a preview: it opens a record set from a query, or builds one from
 * rows in memory, creates the matching layout and shows it. preview opens the source under a wait
 * cursor and then calls show. show binds the record set to the layout as its data source, runs the
 * request's fill callback and shows the layout, then unbinds the source. The fill callbacks
 * rewrite captions and data fields, addressed by section and control name, before anything is
 * shown. Database and report errors are shown to the user and turn into a false return. True means
 * the preview was shown.
 */
#include "ReportRequests.h"

#include "ReportError.h"
#include "ReportLayouts.h"
#include "data/engine/DbError.h"
#include "data/library/Circulation.h"
#include "data/library/Globals.h"
#include "data/library/ReportQueries.h"
#include "data/library/Reservations.h"
#include "data/library/UsersLog.h"
#include "data/recordset/RecordSet.h"
#include "ui/Clock.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/WaitCursor.h"

#include <QCoreApplication>

#include <functional>
#include <optional>

namespace ReportRequests {

namespace {

using reports::ReportLayout;

// Formats as a zero-padded month, then day, then four-digit year, separated by slashes.
QString headingDate(const QDate& date)
{
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

// Lets the request fill the layout over the rows and shows the preview.
bool show(ReportLayout& layout, RecordSet& records,
          const std::function<void(ReportLayout&)>& fill = {})
{
    // The source is bound before fill runs and cleared on both the success and the error path, so
    // the layout never keeps a pointer to a record set owned by the caller's stack.
    try {
        layout.setDataSource(&records);
        if (fill)
            fill(layout);
        layout.show();
        layout.setDataSource(nullptr);
        return true;
    } catch (const DbError& e) {
        ModProcedures::show_error(e);
    } catch (const reports::ReportError& e) {
        ModProcedures::show_error(e.number(), e.description());
    }
    layout.setDataSource(nullptr);
    return false;
}

// Opens the source and shows it; the source is released once the preview has closed.
bool preview(ReportLayout& layout, const Query& statement, RecordSet::Kind kind,
             const std::function<void(ReportLayout&)>& fill = {})
{
    // records lives in this frame, so it outlives show and the preview that reads it.
    RecordSet records;
    try {
        // The wait cursor's scope covers only opening the query, so it is gone before the preview
        // appears.
        WaitCursor wait;
        records.open(db_connection, statement.sql, statement.params, kind);
    } catch (const DbError& e) {
        ModProcedures::show_error(e);
        return false;
    }
    return show(layout, records, fill);
}

void setLabel(ReportLayout& layout, const QString& section, const QString& control,
              const QString& text)
{
    layout.section(section).control(control).setCaption(text);
}

void setField(ReportLayout& layout, const QString& section, const QString& control,
              const QString& field)
{
    layout.section(section).control(control).setDataField(field);
}

// The loans overdue on the day, with the library's rules; nothing when the rules cannot be
// read (the failure is reported).
std::optional<Query> overdueSource(const QDate& today)
{
    try {
        // The library's circulation rules are loaded first, and the overdue query is then built
        // from those rules and the day.
        return Circulation::overdueByCourseAndLevel(db_connection, Circulation::load(db_connection),
                                                    today);
    } catch (const DbError& e) {
        ModProcedures::show_error(e);
    }
    return std::nullopt;
}

// Section and control names shared by several layouts. Section2 holds the subtitle label Label7
// that most requests rewrite.
const QString Section1 = QStringLiteral("Section1");
const QString Section2 = QStringLiteral("Section2");
const QString Label1 = QStringLiteral("Label1");
const QString Label6 = QStringLiteral("Label6");
const QString Label7 = QStringLiteral("Label7");
const QString Label28 = QStringLiteral("Label28");

// The loans overdue today in the layout, under the subtitle both overdue reports carry; `fill`
// sets what else the layout says of the day. The layout is made only once the rules are read.
template <typename Layout>
bool previewOverdue(const std::function<void(ReportLayout&, const QDate&)>& fill = {})
{
    const QDate today = Clock::today();
    const std::optional<Query> source = overdueSource(today);
    // The error was already shown by overdueSource, and no layout is created.
    if (!source)
        return false;
    Layout layout;
    // Capturing by reference holds because preview runs the callback before it returns.
    return preview(layout, *source, RecordSet::Kind::Lookup, [&today, &fill](ReportLayout& l) {
        setLabel(l, Section2, Label7,
                 QCoreApplication::translate("ReportRequests", "Books overdue as of %1")
                     .arg(headingDate(today)));
        if (fill)
            fill(l, today);
    });
}

// The layout over the statement, under a subtitle whose %1 is the day.
template <typename Layout>
bool previewAsOf(const Query& statement, const QString& subtitle, const QDate& today)
{
    Layout layout;
    return preview(layout, statement, RecordSet::Kind::Lookup, [&](ReportLayout& l) {
        setLabel(l, Section2, Label7, subtitle.arg(headingDate(today)));
    });
}

} // namespace

const std::array<TitleRange, 9>& titleRanges()
{
    // Nine title ranges. letters goes to the query, and text goes into the subtitle of the books
    // report.
    static const std::array<TitleRange, 9> ranges = {{
        {QStringLiteral("ABC"), QStringLiteral("A - C")},
        {QStringLiteral("DEF"), QStringLiteral("D - F")},
        {QStringLiteral("GHI"), QStringLiteral("G - I")},
        {QStringLiteral("JKL"), QStringLiteral("J - L")},
        {QStringLiteral("MNO"), QStringLiteral("M - O")},
        {QStringLiteral("PQR"), QStringLiteral("P - R")},
        {QStringLiteral("STU"), QStringLiteral("S - U")},
        {QStringLiteral("VWX"), QStringLiteral("V - X")},
        {QStringLiteral("YZ"), QStringLiteral("Y-Z")},
    }};
    return ranges;
}

Query bookStatement(int option)
{
    // Options 1 to 9 pick a range. Any other value, such as 0 or 10, lists every book.
    if (option < 1 || option > int(titleRanges().size()))
        return ReportQueries::allBooks();
    // For example, option 3 picks the third entry, so the query uses its letters "GHI".
    return ReportQueries::booksByFirstLetter(titleRanges()[std::size_t(option - 1)].letters);
}

bool quickInventory()
{
    reports::RPT_INVENTORY layout;
    return preview(layout, ReportQueries::inventory(), RecordSet::Kind::Lookup);
}

bool barrowers()
{
    reports::RPT_BARROWER layout;
    return preview(layout, ReportQueries::borrowers(), RecordSet::Kind::Lookup);
}

bool dueBooks()
{
    const QDate today = Clock::today();
    reports::RPT_DUE_BOOKS layout;
    // The one source opened like a grid's (keyset, optimistic).
    return preview(
        layout, ReportQueries::dueOn(today), RecordSet::Kind::Grid, [&today](ReportLayout& l) {
            l.setCaption(QCoreApplication::translate("ReportRequests", "Due Books"));
            setLabel(l, Section2, Label28,
                     QCoreApplication::translate("ReportRequests", "List of Due Barrowed Books"));
            setLabel(l, Section2, Label7,
                     QCoreApplication::translate("ReportRequests", "Due books as of %1")
                         .arg(headingDate(today)));
        });
}

bool books(int option)
{
    reports::RPT_BOOKS layout;
    // This is the same test bookStatement uses, so the subtitle names a range only when the query
    // used one. Otherwise the layout keeps its own Label7.
    const bool range = option >= 1 && option <= int(titleRanges().size());
    return preview(
        layout, bookStatement(option), RecordSet::Kind::Lookup, [option, range](ReportLayout& l) {
            if (range)
                setLabel(l, Section2, Label7,
                         QCoreApplication::translate("ReportRequests", "List of books from %1")
                             .arg(titleRanges()[std::size_t(option - 1)].text));
        });
}

bool loans(const QDate& from, const QDate& to, bool returned)
{
    reports::RPT_BARROWED layout;
    // Borrowed loans only change captions. The returned branch below also relabels two column
    // headings and binds Text1 and Text3 to the due and returned date fields of its query.
    if (!returned)
        return preview(
            layout, ReportQueries::borrowedBetween(from, to), RecordSet::Kind::Lookup,
            [&from, &to](ReportLayout& l) {
                l.setCaption(QCoreApplication::translate("ReportRequests", "Barrowed Books"));
                setLabel(l, Section2, Label7,
                         QCoreApplication::translate("ReportRequests",
                                                     "List of Barrowed books from %1 to %2")
                             .arg(headingDate(from), headingDate(to)));
                setLabel(l, Section2, Label28,
                         QCoreApplication::translate("ReportRequests", "List of Barrowed Books"));
            });
    return preview(
        layout, ReportQueries::returnedBetween(from, to), RecordSet::Kind::Lookup,
        [&from, &to](ReportLayout& l) {
            setLabel(l, Section2, Label28,
                     QCoreApplication::translate("ReportRequests", "List of Returned Books"));
            setLabel(l, Section2, Label6,
                     QCoreApplication::translate("ReportRequests", "Date Due"));
            setLabel(l, Section2, Label1,
                     QCoreApplication::translate("ReportRequests", "Date Returned"));
            setLabel(l, Section2, Label7,
                     QCoreApplication::translate("ReportRequests",
                                                 "List of returned books from %1 to %2")
                         .arg(headingDate(from), headingDate(to)));
            // These field names must match columns of returnedBetween's result, since pagination
            // looks fields up by name.
            setField(l, Section1, QStringLiteral("Text1"), QStringLiteral("DateDue"));
            setField(l, Section1, QStringLiteral("Text3"), QStringLiteral("DateRetured"));
            l.setCaption(QCoreApplication::translate("ReportRequests", "Returned Books"));
        });
}

bool fines(const QDate& from, const QDate& to)
{
    reports::RPT_FINES layout;
    return preview(layout, ReportQueries::finesBetween(from, to), RecordSet::Kind::Lookup,
                   [&from, &to](ReportLayout& l) {
                       setLabel(l, Section2, Label7,
                                QCoreApplication::translate("ReportRequests", "Fines from %1 to %2")
                                    .arg(headingDate(from), headingDate(to)));
                   });
}

bool loginHistory(int month, int year)
{
    reports::RPT_LOGIN_HISTORY layout;
    return preview(layout, UsersLog::month(month, year), RecordSet::Kind::Lookup);
}

bool overdueByCourseAndLevel()
{
    return previewOverdue<reports::RPT_OVERDUE>();
}

bool overdueNotices()
{
    // Notices also carry the day in a label of the outermost group's header, as well as in the
    // subtitle.
    return previewOverdue<reports::RPT_OVERDUE_NOTICES>([](ReportLayout& l, const QDate& today) {
        setLabel(l, ReportLayout::groupHeader(1), QStringLiteral("lblAsOf"),
                 QCoreApplication::translate("ReportRequests", "Overdue as of %1")
                     .arg(headingDate(today)));
    });
}

bool reservationsReady()
{
    const QDate today = Clock::today();
    return previewAsOf<reports::RPT_RESERVATIONS_READY>(
        Reservations::readyByCourseAndLevel(today),
        QCoreApplication::translate("ReportRequests", "Reservations ready as of %1"), today);
}

bool reservationsWaiting()
{
    return previewAsOf<reports::RPT_RESERVATIONS_WAITING>(
        Reservations::waitingQueues(),
        QCoreApplication::translate("ReportRequests", "Reservations waiting as of %1"),
        Clock::today());
}

bool stocktake(const Stocktake::Info& stocktake, const std::vector<Stocktake::Row>& rows)
{
    // Each stocktake row becomes one string per column, in the same order as the columns declared
    // below.
    std::vector<QStringList> cells;
    cells.reserve(rows.size());
    for (const Stocktake::Row& row : rows)
        cells.push_back({row.bookNo, row.title, QString::number(row.expected),
                         QString::number(row.seen), QString::number(row.onLoan),
                         Stocktake::groupHeading(row.group)});
    using Type = RecordSet::ColumnType;
    RecordSet records;
    // The three count columns are declared as Integer. The others take the default type.
    records.openRows({{QStringLiteral("BookNo")},
                      {QStringLiteral("BookTitle")},
                      {QStringLiteral("Expected"), Type::Integer},
                      {QStringLiteral("Seen"), Type::Integer},
                      {QStringLiteral("OnLoan"), Type::Integer},
                      {QStringLiteral("Group")}},
                     cells);
    // With no categories chosen, the scope reads "all books". Otherwise the categories are listed,
    // separated by commas.
    const QString scope = stocktake.categories.isEmpty()
                              ? QCoreApplication::translate("ReportRequests", "all books")
                              : stocktake.categories.join(QStringLiteral(", "));
    const bool open = stocktake.state == Stocktake::State::Open;
    const QString subtitle =
        open ? QCoreApplication::translate("ReportRequests",
                                           "\"%1\" (%2), started %3, open as of %4")
             : QCoreApplication::translate("ReportRequests", "\"%1\" (%2), started %3, closed %4");
    // An open stocktake is dated today, and a closed one by the day it closed.
    const QString until = headingDate(open ? Clock::today() : stocktake.closed.date());
    reports::RPT_STOCKTAKE layout;
    // show is called directly because the rows are already in memory and there is no query to
    // open.
    return show(layout, records, [&](ReportLayout& l) {
        setLabel(l, Section2, Label7,
                 subtitle.arg(stocktake.name, scope, headingDate(stocktake.started.date()), until));
    });
}

} // namespace ReportRequests
