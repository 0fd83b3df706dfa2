/*
 * Runs a shelf count. start freezes each book's quantity and scope into tblStocktakeBook. Each
 * desk's scan inserts a code and reports how that code compares with the book's frozen quantity
 * and current loans. result walks the frozen books, the catalogue and the scan counts together in
 * book-number order, sorting each book into finding groups. close may lower quantities for missing
 * copies before closing the stocktake, while discard drops its working rows. At most one stocktake
 * is open. On a server, its row lock puts scans (shared) against close or discard (exclusive).
 */
#include "data/library/Stocktake.h"

#include <QCoreApplication>

#include "data/engine/Connection.h"
#include "data/engine/DbError.h"
#include "data/engine/Dialect.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <set>
#include <string_view>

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
// With no open stocktake the scalar is null and reads as 0.
qint64 openId(Connection& connection, Lock lock)
{
    QString sql = QStringLiteral("SELECT StocktakeID FROM tblStocktake WHERE State = 'open'");
    if (onServer(connection))
        sql += lock == Lock::Shared ? QStringLiteral(" FOR SHARE") : QStringLiteral(" FOR UPDATE");
    return connection.scalar(sql).toLongLong();
}

State stateOf(const QString& word)
{
    // Any word other than closed or discarded reads as Open.
    if (word == QLatin1String("closed"))
        return State::Closed;
    if (word == QLatin1String("discarded"))
        return State::Discarded;
    return State::Open;
}

std::optional<Info> loadInfo(Connection& connection, const QString& where)
{
    // The caller's clause is appended after FROM to choose the stocktake.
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
    // The category names come from a second statement, sorted by name.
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
    // Copies expected on the shelves are Qty less those on loan, never below zero, less those
    // seen. For example, Qty 5, 2 on loan and 1 seen gives 2. The result goes negative when more
    // copies are seen, which callers treat as none missing.
    return std::max(0, row.expected - row.onLoan) - row.seen;
}

// The result's rows, a list per group, each filled in book-number order.
using Groups = std::array<std::vector<Row>, std::size_t(Group::AddedSince) + 1>;

// Sets the row's group before storing it, so rows keep their group after the vectors are joined.
void add(Groups& groups, Row row, Group group)
{
    row.group = group;
    groups[std::size_t(group)].push_back(std::move(row));
}

// Sorts a book of the start into its groups.
void addClassified(Groups& groups, Row row, bool inScope)
{
    // A book outside the scope is reported only if it was scanned.
    if (!inScope) {
        if (row.seen > 0)
            add(groups, std::move(row), Group::OutOfScope);
        return;
    }
    const bool missing = missingCopies(row) > 0;
    // Seen on loan means more copies were seen than should be on the shelves. For example, Qty 3
    // with 1 on loan and 3 seen gives 3 > 2.
    const bool seenOnLoan = row.onLoan > 0 && row.seen > row.expected - row.onLoan;
    const bool tooMany = row.seen > row.expected;
    // A row can go to several groups. It is copied while a later group still needs it and moved at
    // its last use. For example, Qty 2, 1 on loan and 3 seen lands in SeenOnLoan and TooMany.
    if (missing)
        add(groups, seenOnLoan || tooMany ? row : std::move(row), Group::Missing);
    if (seenOnLoan)
        add(groups, tooMany ? row : std::move(row), Group::SeenOnLoan);
    if (tooMany)
        add(groups, std::move(row), Group::TooMany);
}

// A result reads nearly a row per book, so its cells are taken as text, not as QVariants.
QString textAt(const Statement& row, int column)
{
    // A cell that cannot be read as text gives an empty string.
    std::string_view cell;
    return row.text(column, cell) ? QString::fromUtf8(cell.data(), qsizetype(cell.size()))
                                  : QString();
}

int numberAt(const Statement& row, int column)
{
    std::string_view cell;
    int number = 0;
    // A null or non-numeric cell leaves the number 0; "12" gives 12.
    if (row.text(column, cell))
        std::from_chars(cell.data(), cell.data() + cell.size(), number);
    return number;
}

// Book numbers as the engines order and match them: byte by byte, with A-Z read as a-z (the
// file's NOCASE; the server's citext, which lowercases by the database's ctype, agrees for
// ASCII numbers and, under a C ctype, for all).
int compareBookNos(std::string_view a, std::string_view b)
{
    // Only ASCII A-Z are folded. On a common prefix the shorter number sorts first, so "ab" comes
    // before "abc", while "B1" and "b1" compare equal.
    const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (const int diff = fold(a[i]) - fold(b[i]))
            return diff;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// A statement read in book-number order (its first column), one row at a time.
class Ordered {
public:
    Ordered(Connection& connection, const QString& sql, const QVariantList& params = {})
        : m_rows(connection, sql, params)
    {
        // Stepping at construction makes the first row and its key ready before the first done()
        // or key().
        advance();
    }
    bool done() const { return m_done; }
    std::string_view key() const { return m_key; } // the current row's book number
    // True only while rows remain and the current number equals bookNo under case folding.
    bool at(std::string_view bookNo) const { return !m_done && compareBookNos(m_key, bookNo) == 0; }
    const Statement& row() const { return m_rows; }
    void advance()
    {
        // m_key is refreshed only when a row was stepped to.
        m_done = !m_rows.step();
        if (!m_done)
            m_rows.text(0, m_key);
    }

private:
    Statement m_rows;
    std::string_view m_key;
    bool m_done = false;
};

} // namespace

QString refusal(Outcome outcome)
{
    // Done has no refusal and gives an empty string.
    switch (outcome) {
    case Outcome::NoneOpen:
        return QCoreApplication::translate("Stocktake", "No stocktake is open.");
    case Outcome::AlreadyOpen:
        return QCoreApplication::translate(
            "Stocktake", "A stocktake is already open: close or discard it first.");
    case Outcome::UnknownCategory:
        return QCoreApplication::translate("Stocktake",
                                           "A category of the stocktake is not in the library.");
    case Outcome::NothingToUndo:
        return QCoreApplication::translate("Stocktake", "This desk has no scan to take back.");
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
    // The open stocktake comes first. Otherwise the closed one with the highest ID is chosen, and
    // discarded ones are never reported.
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
    // Each name must match at least one category. A name matching several adds all of them, and
    // the set drops repeats. An empty list scopes all books (AllBooks 1).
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
    // Snapshots every book in one statement: a NULL Qty freezes as 0. InScope is 1 when all books
    // count or the book's category is in scope. The parameters are bound as id, the all-books
    // flag, then id again.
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
    // The code is trimmed before it is stored, compared and counted.
    finding.code = code.trimmed();
    Transaction transaction(connection);
    // The shared lock lets desks scan together, while a close or discard waits.
    const qint64 id = openId(connection, Lock::Shared);
    if (id == 0) {
        finding.outcome = Outcome::NoneOpen;
        return finding;
    }
    // Read before the insert, so it is this desk's previous scan.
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
    // Flags a code that matches this desk's previous scan ignoring case, such as a copy scanned
    // twice.
    finding.repeated = !before.isEmpty() && before.compare(finding.code, Qt::CaseInsensitive) == 0;
    connection.execute(QStringLiteral("INSERT INTO tblStocktakeScan (StocktakeID, Code, Desk, "
                                      "Scanned) VALUES (?, ?, ?, ?)"),
                       {id, finding.code, desk, at});
    // The count covers every desk's scans of the code, including this one.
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
    // Both statements are stepped here. The frozen Qty then overrides the catalogue's, while loans
    // stay current.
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
    // Unknown means the code is in neither the catalogue nor the start. Added since means it is in
    // the catalogue but was not frozen. A book deleted since the start keeps its frozen quantity,
    // with no title and 0 on loan.
    finding.unknown = !inCatalogue && !atStart;
    finding.addedSince = inCatalogue && !atStart;
    // Unknown codes get no count comparisons.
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
    // Takes this desk's highest ScanID, so repeated undos walk back through its scans.
    Statement last(connection,
                   QStringLiteral("SELECT ScanID, Code FROM tblStocktakeScan WHERE StocktakeID = ? "
                                  "AND Desk = ? ORDER BY ScanID DESC LIMIT 1"),
                   {id, desk});
    if (!last.step())
        return Outcome::NothingToUndo;
    const qint64 scanId = last.value(0).toLongLong();
    if (undone)
        *undone = last.value(1).toString();
    // A delete that finds no row, for example one already removed, counts as nothing to undo.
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

QString groupHeading(Group group)
{
    switch (group) {
    case Group::Missing:
        return QCoreApplication::translate("Stocktake", "Missing");
    case Group::SeenOnLoan:
        return QCoreApplication::translate("Stocktake", "Seen on loan");
    case Group::TooMany:
        return QCoreApplication::translate("Stocktake", "More seen than the book has");
    case Group::Unknown:
        return QCoreApplication::translate("Stocktake", "Not in the catalogue");
    case Group::OutOfScope:
        return QCoreApplication::translate("Stocktake", "Out of scope");
    case Group::AddedSince:
        return QCoreApplication::translate("Stocktake", "Added since the start");
    }
    return {};
}

std::vector<Row> result(Connection& connection, qint64 stocktake)
{
    // The read transaction makes the three streams see one state of the tables.
    ReadTransaction consistent(connection);
    // The books of the start, the catalogue and the scans, each in book-number order, walked
    // side by side: every stream is read once, with no lookup per book.
    Ordered frozen(connection,
                   QStringLiteral("SELECT BookNo, Qty, InScope FROM tblStocktakeBook WHERE "
                                  "StocktakeID = ? ORDER BY BookNo"),
                   {stocktake});
    Ordered books(connection,
                  QStringLiteral("SELECT BookNo, BookTitle, COALESCE(Qty, 0), "
                                 "COALESCE(Barrowed, 0) FROM tblBooks ORDER BY BookNo"));
    Ordered scans(connection,
                  QStringLiteral("SELECT Code, count(*) FROM tblStocktakeScan WHERE "
                                 "StocktakeID = ? GROUP BY Code ORDER BY Code"),
                  {stocktake});
    Groups groups;
    // Each round handles the smallest book number among the streams still running, then advances
    // only the streams at that number.
    while (!frozen.done() || !books.done() || !scans.done()) {
        std::optional<std::string_view> next;
        // At least one stream is not done here, so next always gets a value.
        for (const Ordered* stream : {&frozen, &books, &scans})
            if (!stream->done() && (!next || compareBookNos(stream->key(), *next) < 0))
                next = stream->key();
        const bool atStart = frozen.at(*next);
        const bool inCatalogue = books.at(*next);
        const bool scanned = scans.at(*next);
        const int seen = scanned ? numberAt(scans.row(), 1) : 0;
        if (atStart) {
            // The fields here are bookNo, title, expected and seen; onLoan comes from the
            // catalogue when the book is still there.
            Row row{textAt(frozen.row(), 0), {}, numberAt(frozen.row(), 1), seen};
            const bool inScope = numberAt(frozen.row(), 2) != 0;
            if (inCatalogue) {
                row.title = textAt(books.row(), 1);
                row.onLoan = numberAt(books.row(), 3);
            }
            // A book counted with no copy expected on the shelves and none seen has no finding.
            if (seen > 0 || (inScope && row.expected > row.onLoan))
                addClassified(groups, std::move(row), inScope);
        } else if (inCatalogue) {
            // A book added since the start takes its current Qty as expected.
            add(groups,
                {textAt(books.row(), 0), textAt(books.row(), 1), numberAt(books.row(), 2), seen,
                 numberAt(books.row(), 3)},
                Group::AddedSince);
        } else {
            // A code found only in the scans expects 0 copies.
            add(groups, {textAt(scans.row(), 0), {}, 0, seen}, Group::Unknown);
        }
        // Every stream matching this number advances together, so each row is used once.
        if (atStart)
            frozen.advance();
        if (inCatalogue)
            books.advance();
        if (scanned)
            scans.advance();
    }

    // The first group, nearly every row when little is scanned, stays where it is.
    std::vector<Row> rows = std::move(groups.front());
    std::size_t count = rows.size();
    for (const auto& group : groups)
        count += group.size();
    rows.reserve(count);
    for (auto group = groups.begin() + 1; group != groups.end(); ++group)
        std::move(group->begin(), group->end(), std::back_inserter(rows));
    return rows;
}

Outcome close(Connection& connection, bool recordMissing, const QDateTime& at)
{
    Transaction transaction(connection);
    const qint64 id = openId(connection, Lock::Exclusive);
    if (id == 0)
        return Outcome::NoneOpen;
    if (recordMissing) {
        // On a server, each book row is locked before it is read and lowered.
        const QString lockBook = onServer(connection) ? QStringLiteral(" FOR UPDATE") : QString();
        // Under the exclusive lock no scan is in progress, so this is the final count.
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
            // Lowers Qty by the missing copies, but not below the copies out and not above the
            // current Qty. For example, Qty 5, 2 out and 2 missing gives 3. Qty 5, 4 out and 3
            // missing gives 4.
            const int after = std::min(before, std::max(out, before - missingCopies(row)));
            // Read under this transaction's lock: exactly that book, never below its copies out.
            if (connection.execute(QStringLiteral("UPDATE tblBooks SET Qty = ? WHERE BookNo = ? "
                                                  "AND Barrowed <= ?"),
                                   {after, row.bookNo, after}) != 1 ||
                connection.execute(QStringLiteral("UPDATE tblStocktakeBook SET QtyBefore = ?, "
                                                  "QtyAfter = ? WHERE StocktakeID = ? AND "
                                                  "BookNo = ?"),
                                   {before, after, id, row.bookNo}) != 1)
                throw DbError::rowChanged();
        }
    }
    // The State guard ensures that only this open stocktake is closed.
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
    // The open ID and the guarded update both have to succeed; otherwise NoneOpen is returned.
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
    // QtyBefore is set only by a close that recorded missing copies, and only for its Missing
    // books.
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
