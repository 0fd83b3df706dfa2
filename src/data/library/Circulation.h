#pragma once

#include "data/engine/Query.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Connection;

// The lending rules of the desk, kept in the setup row, and what the desk shows of a
// borrower and a book.
namespace Circulation {

struct Rules {
    int loanDays = 7;      // a loan is due this many days after it starts
    double finePerDay = 0; // for each day late after the grace days
    int graceDays = 0;
    std::optional<double> fineCap; // the most one loan's fine comes to; none when empty
    std::optional<int> maxLoans;   // the most loans a borrower holds at once; none when empty
    bool overdueBlocks = false;    // a borrower with a book overdue borrows nothing more
    int maxReservations = 3;       // the most reservations a borrower waits on at once
    int holdDays = 5;              // days a returned copy is kept for the reader
};

// The rules as the setup row holds them; the defaults when it has none.
Rules load(Connection& connection);
// Throws DbError when the setup row is gone.
void save(Connection& connection, const Rules& rules);

// Days from the due day to the day of return; never below 0.
int daysLate(const QDate& due, const QDate& returned);
// The fine the desk suggests for a loan that many days late: the days after the grace days
// times the rate, capped, never negative, and 0 when it comes to less than 1.
double suggestedFine(const Rules& rules, int daysLate);

// Every loan out whose due day is before `today`, the longest overdue first, with DaysLate
// and SuggestedFine.
Query overdueList(const Connection& connection, const Rules& rules, const QDate& today);
// The same loans by course, level and borrower (name, then ID, so that a borrower's loans
// stand together), each borrower's longest overdue first: the order of the printed lists.
Query overdueByCourseAndLevel(const Connection& connection, const Rules& rules, const QDate& today);

struct LoanOut {
    qint64 sort = 0;
    QString bookNo;
    QString bookTitle;
    QString studentId;
    QString studentName;
    QDate due;
};

struct Borrower {
    QString studentId;
    QString name;
    QString course;
    QString level;
    QList<LoanOut> loansOut;   // newest first
    int overdue = 0;           // of those, due before today
    QList<double> recentFines; // the fines of the last returns, newest first
};
// The borrower with that ID as the desk shows them; empty when there is none.
std::optional<Borrower> borrower(Connection& connection, const QString& studentId,
                                 const QDate& today);
// The book's title; empty when no book has that number.
std::optional<QString> bookTitle(Connection& connection, const QString& bookNo);
// The loans of a book that are out, oldest first.
QList<LoanOut> loansOfBook(Connection& connection, const QString& bookNo);

} // namespace Circulation
