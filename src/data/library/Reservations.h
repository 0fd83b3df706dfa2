#pragma once

#include "data/engine/Query.h"
#include "data/library/Circulation.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Connection;

// A borrower waiting for a book whose copies are all out. The first reader of a book's queue
// gets the next copy that comes back: it is held for them (tblBooks.Held) until a day the
// library's rules set, and lending it to anyone else is refused. Whether a hold has run out
// is decided inside each write that touches the book, so no desk waits for a day to turn.
// Each write runs in its own transaction and re-checks, inside it, what it relies on.
namespace Reservations {

enum class Outcome {
    Done,
    NoSuchBook,
    NoSuchBorrower,
    OnShelf,         // a copy is free: lend it instead
    AlreadyHolds,    // the borrower has this book on loan
    AlreadyReserved, // the borrower waits for this book already (or it is held for them)
    AtLimit,         // the borrower has as many reservations as the library allows
    Changed,         // the reservation is no longer waiting or ready
};
// Why a reservation was refused, for a message; `title` names the book.
QString refusal(Outcome outcome, const QString& title);

// A copy put aside for a reader.
struct Hold {
    qint64 reservation = 0;
    QString bookNo;
    QString title;
    QString studentId;
    QString studentName;
    QDateTime since; // when the reader reserved it
    QDate until;     // the last day it is kept
};
// "Keep this copy for NAME (ID) — reserved since DATE", the desk's words for a hold.
QString keepMessage(const Hold& hold);
// "'TITLE' is kept for NAME until DATE.", the refusal of a held copy to anyone else.
QString keptForMessage(const Hold& hold);

Outcome reserve(Connection& connection, const QString& bookNo, const QString& studentId,
                const QDateTime& at);
// Cancels a waiting or ready reservation; a copy it held passes to the next reader, whose
// hold lands in `passed`.
Outcome cancel(Connection& connection, qint64 reservation, const QDateTime& at,
               QList<Hold>* passed = nullptr);

// For the lending rules, inside their own transaction, after the book's row is locked:
// ends the holds of `bookNo` whose last day is before `today`, then puts each free copy aside
// for the next reader waiting. Gives the holds it made.
QList<Hold> settle(Connection& connection, const QString& bookNo, const QDate& today,
                   const Circulation::Rules& rules);
// The hold of `bookNo` for `studentId`, if a copy is put aside for them.
std::optional<qint64> holdFor(Connection& connection, const QString& bookNo,
                              const QString& studentId);
// Completes the hold: its copy goes to its reader. False when it is no longer held.
bool complete(Connection& connection, qint64 reservation, const QDateTime& at);
// The first hold of the book, for the refusal that names whom it is kept for.
std::optional<Hold> firstHold(Connection& connection, const QString& bookNo);

// A reservation of a borrower as the desk shows it: place is 0 once a copy is held.
struct Waiting {
    qint64 reservation = 0;
    QString bookNo;
    QString title;
    int place = 0;
    QDate readyUntil; // valid when a copy is held
};
// The borrower's waiting and ready reservations, oldest first.
QList<Waiting> ofBorrower(Connection& connection, const QString& studentId, const QDate& today);
// Whether the book or the borrower has reservations waiting or ready (deletion refuses).
bool bookHasLive(Connection& connection, const QString& bookNo);
bool borrowerHasLive(Connection& connection, const QString& studentId);

// Every reservation, newest first: ReservationID, BookNo, BookTitle, StudentID, StudentName,
// Since, Place (waiting ones), State (waiting, ready, expired, cancelled, done; a hold whose
// last day is before `today` reads expired) and ReadyUntil.
Query listQuery(const QDate& today);
// The holds ready for their readers on `today`, by course, level and name, for the notices.
Query readyByCourseAndLevel(const QDate& today);
// The waiting queues, by book title and place.
Query waitingQueues();

} // namespace Reservations
