#include "data/library/Stocktake.h"

#include "data/engine/Connection.h"
#include "data/engine/Dialect.h"

#include <algorithm>
#include <set>

namespace Stocktake {

namespace {

bool onServer(Connection& connection)
{
    return connection.kind() == Connection::Kind::Server;
}

// The open stocktake's number, or 0. On a server the row is locked: shared by the scans, so
// desks scan at once, and exclusively by a close or a discard, which waits for the scans under
// way and makes the later ones find it closed. (A file's write lock does the same.)
enum class Lock { Shared, Exclusive };
qint64 openId(Connection& connection, Lock lock)
{
    QString sql = QStringLiteral("SELECT StocktakeID FROM tblStocktake WHERE State = 'open'");
    if (onServer(connection))
        sql += lock == Lock::Shared ? QStringLiteral(" FOR SHARE") : QStringLiteral(" FOR UPDATE");
    return connection.scalar(sql).toLongLong();
}

State stateOf(const QString& word)
{
    if (word == QLatin1String("closed"))
        return State::Closed;
    if (word == QLatin1String("discarded"))
        return State::Discarded;
    return State::Open;
}

std::optional<Info> loadInfo(Connection& connection, const QString& where)
{
    Statement row(connection,
                  QStringLiteral("SELECT StocktakeID, Name, State, Started, StartedBy, Closed, "
                                 "RecordedMissing FROM tblStocktake ") +
                      where);
    if (!row.step())
        return std::nullopt;
    Info info;
    info.id = row.value(0).toLongLong();
    info.name = row.value(1).toString();
    info.state = stateOf(row.value(2).toString());
    info.started = row.value(3).toDateTime();
    info.startedBy = row.value(4).toString();
    info.closed = row.value(5).toDateTime();
    info.recordedMissing = row.value(6).toInt() != 0;
    Statement categories(connection,
                         QStringLiteral("SELECT c.CategoryName FROM tblStocktakeCategory sc "
                                        "JOIN tblCategory c ON c.[Index] = sc.Category "
                                        "WHERE sc.StocktakeID = ? ORDER BY c.CategoryName"),
                         {info.id});
    while (categories.step())
        info.categories << categories.value(0).toString();
    return info;
}

// Copies a book expected on the shelves and not seen.
int missingCopies(const Row& row)
{
    return std::max(0, row.expected - row.onLoan) - row.seen;
}

// Sorts rows read in book-number order into their groups, keeping that order in each.
void addClassified(std::vector<Row>& rows, Row row, bool inScope)
{
    if (!inScope) {
        if (row.seen > 0) {
            row.group = Group::OutOfScope;
            rows.push_back(row);
        }
        return;
    }
    if (missingCopies(row) > 0) {
        row.group = Group::Missing;
        rows.push_back(row);
    }
    if (row.onLoan > 0 && row.seen > row.expected - row.onLoan) {
        row.group = Group::SeenOnLoan;
        rows.push_back(row);
    }
    if (row.seen > row.expected) {
        row.group = Group::TooMany;
        rows.push_back(row);
    }
}

} // namespace

QString refusal(Outcome outcome)
{
    switch (outcome) {
    case Outcome::NoneOpen:
        return QStringLiteral("No stocktake is open.");
    case Outcome::AlreadyOpen:
        return QStringLiteral("A stocktake is already open: close or discard it first.");
    case Outcome::UnknownCategory:
        return QStringLiteral("A category of the stocktake is not in the library.");
    case Outcome::NothingToUndo:
        return QStringLiteral("This desk has no scan to take back.");
    case Outcome::Done:
        break;
    }
    return {};
}

std::optional<Info> open(Connection& connection)
{
    return loadInfo(connection, QStringLiteral("WHERE State = 'open'"));
}

std::optional<Info> reported(Connection& connection)
{
    if (auto current = open(connection))
        return current;
    return loadInfo(connection,
                    QStringLiteral("WHERE State = 'closed' ORDER BY StocktakeID DESC LIMIT 1"));
}

Outcome start(Connection& connection, const QString& name, const QStringList& categories,
              const QString& librarianId, const QDateTime& at)
{
    Transaction transaction(connection);
    // Two desks starting at once: the second waits, then finds the first one's open. (The
    // index on open stocktakes would refuse it anyway, as an error.)
    if (onServer(connection))
        connection.execute(QStringLiteral("LOCK TABLE tblStocktake IN SHARE ROW EXCLUSIVE MODE"));
    if (openId(connection, Lock::Exclusive) != 0)
        return Outcome::AlreadyOpen;
    std::set<qint64> scope;
    for (const QString& category : categories) {
        Statement found(connection,
                        QStringLiteral("SELECT [Index] FROM tblCategory WHERE CategoryName = ?"),
                        {category});
        if (!found.step())
            return Outcome::UnknownCategory;
        do
            scope.insert(found.value(0).toLongLong());
        while (found.step());
    }
    connection.execute(QStringLiteral("INSERT INTO tblStocktake (Name, State, Started, StartedBy, "
                                      "AllBooks) VALUES (?, 'open', ?, ?, ?)"),
                       {name, at, librarianId, scope.empty() ? 1 : 0});
    const qint64 id = Dialect::lastInsertedKey(connection);
    for (qint64 category : scope)
        connection.execute(QStringLiteral("INSERT INTO tblStocktakeCategory (StocktakeID, "
                                          "Category) VALUES (?, ?)"),
                           {id, category});
    connection.execute(
        QStringLiteral("INSERT INTO tblStocktakeBook (StocktakeID, BookNo, Qty, InScope) "
                       "SELECT ?, BookNo, COALESCE(Qty, 0), CASE WHEN ? <> 0 OR Category IN "
                       "(SELECT Category FROM tblStocktakeCategory WHERE StocktakeID = ?) "
                       "THEN 1 ELSE 0 END FROM tblBooks"),
        {id, scope.empty() ? 1 : 0, id});
    transaction.commit();
    return Outcome::Done;
}

Finding scan(Connection& connection, const QString& code, const QString& desk, const QDateTime& at)
{
    Finding finding;
    finding.code = code.trimmed();
    Transaction transaction(connection);
    const qint64 id = openId(connection, Lock::Shared);
    if (id == 0) {
        finding.outcome = Outcome::NoneOpen;
        return finding;
    }
    const QString before =
        connection
            .scalar(QStringLiteral("SELECT Code FROM tblStocktakeScan WHERE StocktakeID = ? AND "
                                   "Desk = ? ORDER BY ScanID DESC LIMIT 1"),
                    {id, desk})
            .toString();
    // Desks scanning copies of one book at once are told their counts one after the other,
    // each with the other's scan in it. (A file's write lock does this by itself.)
    if (onServer(connection))
        connection.execute(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer), "
                                          "hashtext(lower(CAST(? AS text))))"),
                           {id, finding.code});
    finding.repeated = !before.isEmpty() && before.compare(finding.code, Qt::CaseInsensitive) == 0;
    connection.execute(QStringLiteral("INSERT INTO tblStocktakeScan (StocktakeID, Code, Desk, "
                                      "Scanned) VALUES (?, ?, ?, ?)"),
                       {id, finding.code, desk, at});
    finding.seen = connection
                       .scalar(QStringLiteral("SELECT count(*) FROM tblStocktakeScan WHERE "
                                              "StocktakeID = ? AND Code = ?"),
                               {id, finding.code})
                       .toInt();

    Statement book(connection,
                   QStringLiteral("SELECT BookTitle, COALESCE(Qty, 0), Barrowed FROM tblBooks "
                                  "WHERE BookNo = ?"),
                   {finding.code});
    Statement frozen(connection,
                     QStringLiteral("SELECT Qty, InScope FROM tblStocktakeBook WHERE "
                                    "StocktakeID = ? AND BookNo = ?"),
                     {id, finding.code});
    const bool inCatalogue = book.step();
    const bool atStart = frozen.step();
    if (inCatalogue) {
        finding.title = book.value(0).toString();
        finding.expected = book.value(1).toInt();
        finding.onLoan = book.value(2).toInt();
    }
    if (atStart) {
        finding.expected = frozen.value(0).toInt();
        finding.outOfScope = frozen.value(1).toInt() == 0;
    }
    finding.unknown = !inCatalogue && !atStart;
    finding.addedSince = inCatalogue && !atStart;
    if (!finding.unknown) {
        finding.tooMany = finding.seen > finding.expected;
        finding.seenOnLoan = finding.onLoan > 0 && finding.seen > finding.expected - finding.onLoan;
    }
    transaction.commit();
    return finding;
}

Outcome undoLast(Connection& connection, const QString& desk, QString* undone)
{
    Transaction transaction(connection);
    const qint64 id = openId(connection, Lock::Shared);
    if (id == 0)
        return Outcome::NoneOpen;
    Statement last(connection,
                   QStringLiteral("SELECT ScanID, Code FROM tblStocktakeScan WHERE StocktakeID = ? "
                                  "AND Desk = ? ORDER BY ScanID DESC LIMIT 1"),
                   {id, desk});
    if (!last.step())
        return Outcome::NothingToUndo;
    const qint64 scanId = last.value(0).toLongLong();
    if (undone)
        *undone = last.value(1).toString();
    if (connection.execute(QStringLiteral("DELETE FROM tblStocktakeScan WHERE ScanID = ?"),
                           {scanId}) != 1)
        return Outcome::NothingToUndo;
    transaction.commit();
    return Outcome::Done;
}

QString groupName(Group group)
{
    switch (group) {
    case Group::Missing:
        return QStringLiteral("missing");
    case Group::SeenOnLoan:
        return QStringLiteral("seen-on-loan");
    case Group::TooMany:
        return QStringLiteral("too-many");
    case Group::Unknown:
        return QStringLiteral("unknown");
    case Group::OutOfScope:
        return QStringLiteral("out-of-scope");
    case Group::AddedSince:
        return QStringLiteral("added-since");
    }
    return {};
}

std::vector<Row> result(Connection& connection, qint64 stocktake)
{
    ReadTransaction consistent(connection);
    std::vector<Row> rows;
    // The books of the start that may have a finding: those seen, and those counted with
    // copies expected on the shelves.
    Statement atStart(
        connection,
        QStringLiteral(
            "SELECT sb.BookNo, b.BookTitle, sb.Qty, COALESCE(s.Seen, 0), "
            "COALESCE(b.Barrowed, 0), sb.InScope FROM tblStocktakeBook sb "
            "LEFT JOIN tblBooks b ON b.BookNo = sb.BookNo "
            "LEFT JOIN (SELECT Code, count(*) AS Seen FROM tblStocktakeScan "
            "WHERE StocktakeID = ? GROUP BY Code) s ON s.Code = sb.BookNo "
            "WHERE sb.StocktakeID = ? AND (s.Seen IS NOT NULL OR "
            "(sb.InScope <> 0 AND sb.Qty > COALESCE(b.Barrowed, 0))) ORDER BY sb.BookNo"),
        {stocktake, stocktake});
    while (atStart.step())
        addClassified(rows,
                      {atStart.value(0).toString(), atStart.value(1).toString(),
                       atStart.value(2).toInt(), atStart.value(3).toInt(),
                       atStart.value(4).toInt()},
                      atStart.value(5).toInt() != 0);

    Statement unknown(connection,
                      QStringLiteral("SELECT s.Code, count(*) FROM tblStocktakeScan s "
                                     "WHERE s.StocktakeID = ? AND NOT EXISTS (SELECT 1 FROM "
                                     "tblStocktakeBook sb WHERE sb.StocktakeID = s.StocktakeID "
                                     "AND sb.BookNo = s.Code) AND NOT EXISTS (SELECT 1 FROM "
                                     "tblBooks b WHERE b.BookNo = s.Code) "
                                     "GROUP BY s.Code ORDER BY s.Code"),
                      {stocktake});
    while (unknown.step())
        rows.push_back(
            {unknown.value(0).toString(), {}, 0, unknown.value(1).toInt(), 0, Group::Unknown});

    Statement added(connection,
                    QStringLiteral("SELECT b.BookNo, b.BookTitle, COALESCE(b.Qty, 0), "
                                   "(SELECT count(*) FROM tblStocktakeScan s WHERE "
                                   "s.StocktakeID = ? AND s.Code = b.BookNo), b.Barrowed "
                                   "FROM tblBooks b WHERE NOT EXISTS (SELECT 1 FROM "
                                   "tblStocktakeBook sb WHERE sb.StocktakeID = ? AND "
                                   "sb.BookNo = b.BookNo) ORDER BY b.BookNo"),
                    {stocktake, stocktake});
    while (added.step())
        rows.push_back({added.value(0).toString(), added.value(1).toString(),
                        added.value(2).toInt(), added.value(3).toInt(), added.value(4).toInt(),
                        Group::AddedSince});

    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.group < b.group; });
    return rows;
}

Outcome close(Connection& connection, bool recordMissing, const QDateTime& at)
{
    Transaction transaction(connection);
    const qint64 id = openId(connection, Lock::Exclusive);
    if (id == 0)
        return Outcome::NoneOpen;
    if (recordMissing) {
        const QString lockBook = onServer(connection) ? QStringLiteral(" FOR UPDATE") : QString();
        for (const Row& row : result(connection, id)) {
            if (row.group != Group::Missing)
                continue;
            Statement book(connection,
                           QStringLiteral("SELECT COALESCE(Qty, 0), Barrowed FROM tblBooks "
                                          "WHERE BookNo = ?") +
                               lockBook,
                           {row.bookNo});
            if (!book.step())
                continue; // deleted since: nothing left to lower
            const int before = book.value(0).toInt();
            const int out = book.value(1).toInt();
            const int after = std::min(before, std::max(out, before - missingCopies(row)));
            connection.execute(QStringLiteral("UPDATE tblBooks SET Qty = ? WHERE BookNo = ?"),
                               {after, row.bookNo});
            connection.execute(QStringLiteral("UPDATE tblStocktakeBook SET QtyBefore = ?, "
                                              "QtyAfter = ? WHERE StocktakeID = ? AND BookNo = ?"),
                               {before, after, id, row.bookNo});
        }
    }
    if (connection.execute(QStringLiteral("UPDATE tblStocktake SET State = 'closed', Closed = ?, "
                                          "RecordedMissing = ? WHERE StocktakeID = ? AND "
                                          "State = 'open'"),
                           {at, recordMissing ? 1 : 0, id}) != 1)
        return Outcome::NoneOpen;
    transaction.commit();
    return Outcome::Done;
}

Outcome discard(Connection& connection, const QDateTime& at)
{
    Transaction transaction(connection);
    const qint64 id = openId(connection, Lock::Exclusive);
    if (id == 0 || connection.execute(QStringLiteral("UPDATE tblStocktake SET State = "
                                                     "'discarded', Closed = ? WHERE "
                                                     "StocktakeID = ? AND State = 'open'"),
                                      {at, id}) != 1)
        return Outcome::NoneOpen;
    // Its record stays; the books frozen for it and its scans, a row per book, do not.
    for (const char* table : {"tblStocktakeScan", "tblStocktakeBook", "tblStocktakeCategory"})
        connection.execute(
            QStringLiteral("DELETE FROM %1 WHERE StocktakeID = ?").arg(QLatin1String(table)), {id});
    transaction.commit();
    return Outcome::Done;
}

std::vector<QtyChange> recordedChanges(Connection& connection, qint64 stocktake)
{
    std::vector<QtyChange> changes;
    Statement rows(connection,
                   QStringLiteral("SELECT BookNo, QtyBefore, QtyAfter FROM tblStocktakeBook "
                                  "WHERE StocktakeID = ? AND QtyBefore IS NOT NULL "
                                  "ORDER BY BookNo"),
                   {stocktake});
    while (rows.step())
        changes.push_back({rows.value(0).toString(), rows.value(1).toInt(), rows.value(2).toInt()});
    return changes;
}

} // namespace Stocktake
