#include "data/recordset/RowReader.h"

#include "data/recordset/RowCells.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QMetaObject>
#include <QScopeGuard>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

namespace {

constexpr std::size_t BlockRows = 16384; // about 20 ms of reading between two hand-overs
constexpr int ScanCacheKiB = 2048;
constexpr std::uint32_t NoSlot = 0xffffffffu;
// A search by key costs about as much as reading this many rows of a scan.
constexpr qint64 SearchesPerScannedRow = 8;

// A list read in index order touches each page once and needs few of them cached; one that
// looks rows up by key in another table comes back to the same pages in random order.
int cacheKiBFor(Connection& reader, const QString& sql, const QVariantList& params)
{
    Statement plan(reader, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params);
    while (plan.step()) {
        const QString step = plan.value(3).toString();
        if (step.startsWith(QLatin1String("SEARCH")) &&
            !step.contains(QLatin1String("PRIMARY KEY")))
            return 65536;
    }
    return ScanCacheKiB;
}

// Cells packed as RowCells packs them.
struct Cells {
    GrowBuffer<char> text;
    GrowBuffer<std::uint32_t> cellEnd;

    bool isNull(std::size_t cell) const { return cellEnd[cell] & RowCells::NullBit; }
    std::string_view view(std::size_t cell) const
    {
        const std::size_t start = cell ? (cellEnd[cell - 1] & RowCells::OffsetMask) : 0;
        return {text.data() + start, (cellEnd[cell] & RowCells::OffsetMask) - start};
    }
};

void copyCell(const Cells& from, std::size_t cell, RowReader::Block& to)
{
    if (from.isNull(cell)) {
        to.cellEnd.push_back(std::uint32_t(to.text.size()) | RowCells::NullBit);
        return;
    }
    const std::string_view text = from.view(cell);
    if (to.text.size() + text.size() > RowCells::OffsetMask)
        throw RowCells::tooLarge();
    to.text.append(text.data(), text.size());
    to.cellEnd.push_back(std::uint32_t(to.text.size()));
}

char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Keys compared as the engine's NOCASE compares them (ASCII letters fold), each given a slot
// in the order first seen. Open addressing over one text buffer, the hash beside each slot
// in the table: a probe costs one cache miss, where a node per key cost several.
class FoldedKeys {
public:
    std::uint32_t size() const { return m_size; }
    std::string_view key(std::uint32_t slot) const { return m_keys.view(slot); }

    std::uint32_t insert(std::string_view key)
    {
        if ((m_size + 1) * 2 > m_table.size())
            grow();
        const std::uint32_t hash = hashOf(key);
        std::size_t i = hash & (m_table.size() - 1);
        for (; m_table[i]; i = (i + 1) & (m_table.size() - 1))
            if (matches(m_table[i], hash, key))
                return slotOf(m_table[i]);
        for (const char c : key)
            m_keys.text.push_back(folded(c));
        m_keys.cellEnd.push_back(std::uint32_t(m_keys.text.size()));
        m_table[i] = entry(hash, m_size);
        return m_size++;
    }
    std::uint32_t find(std::string_view key) const
    {
        if (m_table.empty())
            return NoSlot;
        const std::uint32_t hash = hashOf(key);
        for (std::size_t i = hash & (m_table.size() - 1); m_table[i];
             i = (i + 1) & (m_table.size() - 1))
            if (matches(m_table[i], hash, key))
                return slotOf(m_table[i]);
        return NoSlot;
    }

private:
    static std::uint64_t entry(std::uint32_t hash, std::uint32_t slot)
    {
        return (std::uint64_t(hash) << 32) | (slot + 1); // 0 stays free for an empty place
    }
    static std::uint32_t slotOf(std::uint64_t entry) { return std::uint32_t(entry) - 1; }
    static std::uint32_t hashOf(std::string_view key)
    {
        std::uint64_t hash = 14695981039346656037ull; // FNV-1a
        for (const char c : key)
            hash = (hash ^ std::uint8_t(folded(c))) * 1099511628211ull;
        return std::uint32_t(hash ^ (hash >> 32));
    }
    bool matches(std::uint64_t entry, std::uint32_t hash, std::string_view key) const
    {
        if (std::uint32_t(entry >> 32) != hash)
            return false;
        const std::string_view held = m_keys.view(slotOf(entry));
        return held.size() == key.size() &&
               std::equal(held.begin(), held.end(), key.begin(),
                          [](char a, char b) { return a == folded(b); });
    }
    void grow()
    {
        std::vector<std::uint64_t> old(std::max<std::size_t>(m_table.size() * 2, 1024), 0);
        old.swap(m_table);
        for (const std::uint64_t e : old) {
            if (!e)
                continue;
            std::size_t i = std::uint32_t(e >> 32) & (m_table.size() - 1);
            while (m_table[i])
                i = (i + 1) & (m_table.size() - 1);
            m_table[i] = e;
        }
    }

    Cells m_keys; // each slot's key, folded
    std::uint32_t m_size = 0;
    std::vector<std::uint64_t> m_table; // hash and slot + 1; 0: empty
};

// One lookup's keys as the rows name them, and what the other table holds for them.
struct LookupValues {
    FoldedKeys keys;
    std::vector<std::uint32_t> rowSlot;       // each row's slot; NoSlot: no key
    std::vector<std::uint32_t> slotFirstCell; // NoSlot: the key was not found
    Cells found;                              // the key, then the values

    // Keeps the first row found for a key: `row` holds the key, then the values.
    template <typename Seen> void take(const Statement& row, int width, Seen&& seen)
    {
        std::string_view key;
        if (!row.text(0, key))
            return;
        const std::uint32_t slot = keys.find(key);
        if (slot == NoSlot || slotFirstCell[slot] != NoSlot)
            return;
        slotFirstCell[slot] = std::uint32_t(found.cellEnd.size());
        RowCells::append(row, width, found.text, found.cellEnd, seen);
    }
};

// The engine's type of each column's first value, for a column the receiver cannot tell.
struct FirstTypes {
    std::vector<CellType> types; // Unknown until a column has had a value

    void learn(const Statement& row, int c, int column)
    {
        CellType& type = types[std::size_t(column)];
        if (type == CellType::Unknown)
            type = row.cellType(c);
    }
};

// A plan's rows with their looked-up values in place: the keys the rows name, what the other
// tables hold for them, then the rows again with those values.
class JoinedRows {
public:
    JoinedRows(const std::vector<RowReader::Lookup>& plan, int columns,
               const std::atomic<bool>& stopped);
    void collectKeys(Statement& rows);
    void lookUp(Connection& reader);
    const std::vector<CellType>& types() const { return m_types.types; }
    // `rows` read again, in the same read and so the same order, handed to `out` a row at a
    // time (RowReader::Blocks), so the receiver takes them in while the reading goes on.
    template <typename Out> void join(Statement& rows, Out& out);

private:
    struct Source {
        int lookup = -1; // -1: the row's own cell
        int value = 0;
    };

    void lookUp(Connection& reader, const RowReader::Lookup& lookup, LookupValues& values);
    template <typename Learn>
    void appendRow(const Statement& row, std::size_t r, RowReader::Block& block, Learn&& learn);

    const std::vector<RowReader::Lookup>& m_plan;
    int m_columns;
    const std::atomic<bool>& m_stopped;
    std::vector<LookupValues> m_lookups; // by the plan's lookups
    std::vector<Source> m_sources;       // by column
    std::size_t m_rows = 0;
    FirstTypes m_types;
};

JoinedRows::JoinedRows(const std::vector<RowReader::Lookup>& plan, int columns,
                       const std::atomic<bool>& stopped)
    : m_plan(plan)
    , m_columns(columns)
    , m_stopped(stopped)
    , m_lookups(plan.size())
    , m_sources(std::size_t(columns), Source{})
    , m_types{std::vector<CellType>(std::size_t(columns), CellType::Unknown)}
{
    for (std::size_t l = 0; l < plan.size(); ++l)
        for (std::size_t v = 0; v < plan[l].columns.size(); ++v)
            m_sources[std::size_t(plan[l].columns[v])] = {int(l), int(v)};
}

// The keys the rows name, in each lookup.
void JoinedRows::collectKeys(Statement& rows)
{
    while (!m_stopped.load() && rows.step()) {
        for (std::size_t l = 0; l < m_lookups.size(); ++l) {
            std::string_view key;
            m_lookups[l].rowSlot.push_back(
                rows.text(m_plan[l].keyColumn, key) ? m_lookups[l].keys.insert(key) : NoSlot);
        }
        ++m_rows;
    }
}

void JoinedRows::lookUp(Connection& reader)
{
    for (std::size_t l = 0; l < m_lookups.size() && !m_stopped.load(); ++l)
        lookUp(reader, m_plan[l], m_lookups[l]);
}

// What the other table holds for the keys: a scan of the table, or for a few keys among many
// rows a search for each.
void JoinedRows::lookUp(Connection& reader, const RowReader::Lookup& lookup, LookupValues& values)
{
    values.slotFirstCell.assign(values.keys.size(), NoSlot);
    const int width = int(lookup.columns.size()) + 1;
    const auto seen = [&](const Statement& row) {
        return [&](int c) {
            if (c > 0)
                m_types.learn(row, c, lookup.columns[std::size_t(c - 1)]);
        };
    };
    const qint64 tableRows =
        reader.scalar(QStringLiteral("SELECT max(rowid) FROM ") + lookup.table).toLongLong();
    if (qint64(values.keys.size()) * SearchesPerScannedRow >= tableRows) {
        Statement scan(reader, lookup.sql);
        while (!m_stopped.load() && scan.step())
            values.take(scan, width, seen(scan));
        return;
    }
    Statement search(reader,
                     lookup.sql + QStringLiteral(" WHERE ") + lookup.key + QStringLiteral(" = ?"),
                     {QString()});
    for (std::uint32_t slot = 0; slot < values.keys.size() && !m_stopped.load(); ++slot) {
        const std::string_view key = values.keys.key(slot);
        search.rebind({QString::fromUtf8(key.data(), qsizetype(key.size()))});
        if (search.step())
            values.take(search, width, seen(search));
    }
}

template <typename Out> void JoinedRows::join(Statement& rows, Out& out)
{
    for (std::size_t r = 0; r < m_rows && !m_stopped.load() && rows.step(); ++r) {
        appendRow(rows, r, out.block(), [&](int c) { out.learn(rows, c, c); });
        out.rowDone();
    }
    out.finish();
}

template <typename Learn>
void JoinedRows::appendRow(const Statement& row, std::size_t r, RowReader::Block& block,
                           Learn&& learn)
{
    for (int c = 0; c < m_columns; ++c) {
        const Source& source = m_sources[std::size_t(c)];
        if (source.lookup < 0) {
            if (RowCells::appendCell(row, c, block.text, block.cellEnd))
                learn(c);
            continue;
        }
        const LookupValues& values = m_lookups[std::size_t(source.lookup)];
        const std::uint32_t slot = values.rowSlot[r];
        const std::uint32_t cell = slot == NoSlot ? NoSlot : values.slotFirstCell[slot];
        if (cell == NoSlot)
            block.cellEnd.push_back(std::uint32_t(block.text.size()) | RowCells::NullBit);
        else
            copyCell(values.found, cell + 1 + std::uint32_t(source.value), block);
    }
}

} // namespace

// Hands rows over in blocks: the first holds at least the rows the receiver shows, the
// others BlockRows each, so the receiver takes them in while the reading goes on.
class RowReader::Blocks {
public:
    Blocks(RowReader& reader, std::vector<CellType> types, std::size_t& shown)
        : m_reader(reader)
        , m_types{std::move(types)}
        , m_shown(shown)
        , m_wanted(std::max<std::size_t>(shown, 1))
    {
        m_block->replaces = true;
    }
    Block& block() { return *m_block; }
    void learn(const Statement& row, int c, int column) { m_types.learn(row, c, column); }
    void rowDone()
    {
        if (++m_block->rows < m_wanted)
            return;
        m_shown = m_block->replaces ? m_block->rows : m_shown + m_block->rows;
        deliver();
        m_block = std::make_shared<Block>();
        m_wanted = BlockRows;
    }
    void finish()
    {
        if (m_block->rows > 0 || m_block->replaces)
            deliver();
    }

private:
    void deliver()
    {
        m_block->firstTypes = m_types.types;
        m_reader.post([deliver = m_reader.m_delivery.block, block = m_block] { deliver(block); });
    }

    RowReader& m_reader;
    FirstTypes m_types;
    std::size_t& m_shown;
    std::size_t m_wanted;
    std::shared_ptr<Block> m_block = std::make_shared<Block>();
};

RowReader::RowReader(const Connection& main, Plan plan, const QVariantList& params,
                     std::size_t firstBlockRows, QObject* receiver, Delivery delivery)
    : m_access(main.access())
    , m_plan(std::move(plan))
    , m_firstBlockRows(firstBlockRows)
    , m_receiver(receiver)
    , m_delivery(std::move(delivery))
{
    m_thread = std::thread(&RowReader::run, this, params);
}

RowReader::~RowReader()
{
    m_stopped->store(true);
    {
        std::lock_guard lock(m_dbMutex);
        if (m_interrupt)
            m_interrupt(); // a step waiting on a lock or walking a long plan ends now
    }
    m_thread.join();
}

void RowReader::post(std::function<void()> call)
{
    // Checked again on the receiver's thread: the reader may have been stopped meanwhile.
    QMetaObject::invokeMethod(
        m_receiver,
        [stopped = m_stopped, call = std::move(call)] {
            if (!stopped->load())
                call();
        },
        Qt::QueuedConnection);
}

void RowReader::run(QVariantList params)
{
    std::optional<DbError> error;
    try {
        auto reader = m_access.readers->take();
        if (!reader) {
            reader = std::make_unique<Connection>();
            reader->open(m_access);
        }
        setInterruptible(reader.get());
        std::size_t shown = m_firstBlockRows;
        for (;;) {
            try {
                if (m_plan.lookups.empty())
                    read(*reader, params, shown);
                else
                    readJoined(*reader, params, shown);
                break;
            } catch (const DbError& e) {
                if (m_stopped->load() || e.number() != SQLITE_INTERRUPT) {
                    setInterruptible(nullptr);
                    throw;
                }
                // A save at this desk waits for the file: let it through, then read again.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        setInterruptible(nullptr);
        if (!m_stopped->load()) { // an interrupted one is simply closed
            if (reader->handle())
                sqlite3_db_release_memory(reader->handle()); // its page cache, while it waits
            m_access.readers->keep(std::move(reader));
        }
    } catch (const DbError& e) {
        error = e;
    }
    post([finished = m_delivery.finished, error] { finished(error); });
}

void RowReader::setInterruptible(const Connection* reader)
{
    std::lock_guard lock(m_dbMutex);
    if (m_db)
        m_access.readers->leave(m_db);
    m_db = reader ? reader->handle() : nullptr;
    m_interrupt = reader ? reader->interrupter() : nullptr;
    if (m_db)
        m_access.readers->enter(m_db);
}

void RowReader::read(Connection& reader, const QVariantList& params, std::size_t& shown)
{
    if (reader.kind() == Connection::Kind::File)
        reader.execute(
            QStringLiteral("PRAGMA cache_size = -%1").arg(cacheKiBFor(reader, m_plan.sql, params)));
    Statement statement(reader, m_plan.sql, params);
    const int columns = statement.columnCount();
    Blocks out(*this, std::vector<CellType>(std::size_t(columns), CellType::Unknown), shown);
    while (!m_stopped->load() && statement.step()) {
        Block& block = out.block();
        RowCells::append(statement, columns, block.text, block.cellEnd,
                         [&](int c) { out.learn(statement, c, c); });
        out.rowDone();
    }
    out.finish();
}

void RowReader::readJoined(Connection& reader, const QVariantList& params, std::size_t& shown)
{
    reader.execute(QStringLiteral("PRAGMA cache_size = -%1").arg(ScanCacheKiB));
    // One read transaction over every statement: the rows and what they look up are one
    // reading of the file, as the view's would be.
    reader.execute(QStringLiteral("BEGIN"));
    const auto endRead = qScopeGuard([&reader] {
        try {
            reader.rollback();
        } catch (const DbError&) {
            // Nothing was written; closing the connection ends the read at the latest.
        }
    });

    Statement statement(reader, m_plan.sql, params);
    JoinedRows joined(m_plan.lookups, statement.columnCount(), *m_stopped);
    joined.collectKeys(statement);
    joined.lookUp(reader);
    // Nothing new shows before every lookup is done; then the rows go over in blocks as they
    // are read again, never held whole on both sides at once.
    statement.rebind(params);
    Blocks out(*this, joined.types(), shown);
    joined.join(statement, out);
}
