#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Connection;

// The yearly count of the shelves. A stocktake lives in the library, so it outlives a crash
// and every desk scans into the same one; only one is open at a time. Its start freezes which
// books are counted and each one's Qty; loans are taken as they stand when the result is read.
// Each write runs in its own transaction and re-checks, inside it, that the stocktake is
// still open. Who may start, close or discard one (administrators) is the callers' check.
namespace Stocktake {

enum class Outcome {
    Done,
    NoneOpen,        // no stocktake is open
    AlreadyOpen,     // another stocktake is open
    UnknownCategory, // a category of the scope is not in the library
    NothingToUndo,   // this desk has no scan in the open stocktake
};
// Why an operation was refused, for a message.
QString refusal(Outcome outcome);

enum class State { Open, Closed, Discarded };

struct Info {
    qint64 id = 0;
    QString name;
    State state = State::Open;
    QDateTime started;
    QString startedBy;
    QDateTime closed;       // invalid while open
    QStringList categories; // empty: every book
    bool recordedMissing = false;
};
// The open stocktake, if any.
std::optional<Info> open(Connection& connection);
// What a report covers: the open stocktake, else the last one closed.
std::optional<Info> reported(Connection& connection);

// `categories` by name; none counts every book.
Outcome start(Connection& connection, const QString& name, const QStringList& categories,
              const QString& librarianId, const QDateTime& at);

// What one scan found: the book and how its count stands, and what is unusual about it.
struct Finding {
    Outcome outcome = Outcome::Done;
    QString code;
    QString title;
    int seen = 0;     // copies of this book seen so far, this scan among them
    int expected = 0; // its Qty at the start (now, for a book added since)
    int onLoan = 0;
    bool unknown = false;    // the code is no book of the catalogue
    bool tooMany = false;    // more copies seen than the book has
    bool outOfScope = false; // the book is not counted in this stocktake
    bool seenOnLoan = false; // more copies seen than are on the shelf while some are on loan
    bool repeated = false;   // the desk's scan before this one was the same code
    bool addedSince = false; // the book was added after the start
};
// Counts one copy of the book `code` names, scanned at `desk` (any name the caller keeps for
// one desk). Surrounding blanks are not part of the code.
Finding scan(Connection& connection, const QString& code, const QString& desk, const QDateTime& at);
// Takes back the desk's last scan in the open stocktake; `undone` gets its code.
Outcome undoLast(Connection& connection, const QString& desk, QString* undone = nullptr);

enum class Group { Missing, SeenOnLoan, TooMany, Unknown, OutOfScope, AddedSince };
QString groupName(Group group);    // as the CSV writes it: missing, seen-on-loan...
QString groupHeading(Group group); // as a screen or a printed page heads it: Missing...

// One finding of the result. An unknown code stands as BookNo, with no title.
struct Row {
    QString bookNo;
    QString title;
    int expected = 0;
    int seen = 0;
    int onLoan = 0;
    Group group = Group::Missing;
};
// The stocktake's findings, by group in the order of Group, then by book number. A book can
// stand in two groups (seen on loan and too many).
std::vector<Row> result(Connection& connection, qint64 stocktake);

// Closes the open stocktake. With `recordMissing`, each book with copies missing has its Qty
// lowered by them, never below its copies out, and the stocktake keeps the Qty before and
// after; without it nothing of the books is changed.
Outcome close(Connection& connection, bool recordMissing, const QDateTime& at);
// Ends the open stocktake without changing any book; only its name and dates are kept.
Outcome discard(Connection& connection, const QDateTime& at);

// A recorded change of a book's Qty at a close.
struct QtyChange {
    QString bookNo;
    int before = 0;
    int after = 0;
};
std::vector<QtyChange> recordedChanges(Connection& connection, qint64 stocktake);

} // namespace Stocktake
