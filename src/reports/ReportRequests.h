#pragma once

#include "data/engine/Query.h"
#include "data/library/Stocktake.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <array>
#include <vector>

// The report requests: each builds its statement, opens the source on the shared connection,
// hands it with the caption, label texts and field bindings to its layout and shows the
// preview modally. A failure to open the source or to show the preview is reported with
// show_error, and the request answers false.
namespace ReportRequests {

// The title ranges of the book report: the first letters each takes and its subtitle text.
struct TitleRange {
    QString letters;
    QString text;
};
const std::array<TitleRange, 9>& titleRanges();
constexpr int PrintAll = 10; // the option after the nine ranges

// Option 1 to 9: the books whose titles begin with one of the range's letters, whatever
// their case; PrintAll: every book. Both in title order.
Query bookStatement(int option);

bool quickInventory();                                         // Quick Inventory Report
bool barrowers();                                              // Barrower Records
bool dueBooks();                                               // Due Books: due today
bool books(int option);                                        // Book Records
bool loans(const QDate& from, const QDate& to, bool returned); // Barrowed or Returned Books
bool fines(const QDate& from, const QDate& to);                // Barrowers w/ Fines
bool loginHistory(int month, int year);                        // one month of log-ins
// The loans past their due day as of today, with the library's rules.
bool overdueByCourseAndLevel(); // Overdue Books by Course and Level
bool overdueNotices();          // a slip for each borrower
// The copies kept for their readers as of today, and the queues of the books still out.
bool reservationsReady();
bool reservationsWaiting();
// A stocktake's findings as its screen read them, by group.
bool stocktake(const Stocktake::Info& stocktake, const std::vector<Stocktake::Row>& rows);

} // namespace ReportRequests
