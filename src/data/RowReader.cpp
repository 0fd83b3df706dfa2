#include "RowReader.h"

#include "RowCells.h"

#include <QMetaObject>

#include <chrono>
#include <thread>

namespace {

constexpr std::size_t BlockRows = 16384; // about 20 ms of reading between two hand-overs

// A list read in index order touches each page once and needs few of them cached; one that
// looks rows up by key in another table comes back to the same pages in random order.
int cacheKiBFor(Connection& reader, const QString& sql, const QVariantList& params)
{
    Statement plan(reader, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params);
    while (plan.step()) {
        const QString step = plan.value(3).toString();
        if (step.startsWith(QLatin1String("SEARCH")) && !step.contains(QLatin1String("PRIMARY KEY")))
            return 65536;
    }
    return 2048;
}

} // namespace

RowReader::RowReader(const Connection& main, const QString& sql, const QVariantList& params,
                     std::size_t firstBlockRows, QObject* receiver, Delivery delivery)
    : m_access(main.access())
    , m_firstBlockRows(firstBlockRows)
    , m_receiver(receiver)
    , m_delivery(std::move(delivery))
{
    m_thread = std::thread(&RowReader::run, this, sql, params);
}

RowReader::~RowReader()
{
    m_stopped->store(true);
    {
        std::lock_guard lock(m_dbMutex);
        if (m_db)
            sqlite3_interrupt(m_db); // a step waiting on a lock or walking a long plan ends now
    }
    m_thread.join();
}

void RowReader::post(std::function<void()> call)
{
    // Checked again on the receiver's thread: the reader may have been stopped meanwhile.
    QMetaObject::invokeMethod(
        m_receiver, [stopped = m_stopped, call = std::move(call)] {
            if (!stopped->load())
                call();
        },
        Qt::QueuedConnection);
}

void RowReader::run(QString sql, QVariantList params)
{
    std::optional<DbError> error;
    try {
        auto reader = m_access.readers->take();
        if (!reader) {
            reader = std::make_unique<Connection>();
            reader->open(m_access);
        }
        setInterruptible(reader->handle());
        std::size_t shown = m_firstBlockRows;
        for (;;) {
            try {
                read(*reader, sql, params, shown);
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
            sqlite3_db_release_memory(reader->handle()); // its page cache, while it waits
            m_access.readers->keep(std::move(reader));
        }
    } catch (const DbError& e) {
        error = e;
    }
    post([finished = m_delivery.finished, error] { finished(error); });
}

void RowReader::setInterruptible(sqlite3* db)
{
    std::lock_guard lock(m_dbMutex);
    if (m_db)
        m_access.readers->leave(m_db);
    m_db = db;
    if (m_db)
        m_access.readers->enter(m_db);
}

void RowReader::read(Connection& reader, const QString& sql, const QVariantList& params,
                     std::size_t& shown)
{
    reader.execute(QStringLiteral("PRAGMA cache_size = -%1").arg(cacheKiBFor(reader, sql, params)));
    Statement statement(reader, sql, params);
    sqlite3_stmt* stmt = statement.handle();
    const int columns = sqlite3_column_count(stmt);
    const auto newBlock = [columns] {
        auto block = std::make_shared<Block>();
        block->firstTypes.assign(std::size_t(columns), 0);
        return block;
    };
    auto block = newBlock();
    block->replaces = true;
    std::size_t wanted = std::max<std::size_t>(shown, 1);
    while (!m_stopped->load() && statement.step()) {
        RowCells::append(stmt, columns, block->text, block->cellEnd, [&](int c) {
            int& type = block->firstTypes[std::size_t(c)];
            if (!type)
                type = sqlite3_column_type(stmt, c);
        });
        if (++block->rows == wanted) {
            shown = block->replaces ? block->rows : shown + block->rows;
            post([deliver = m_delivery.block, block] { deliver(block); });
            block = newBlock();
            wanted = BlockRows;
        }
    }
    if (block->rows > 0 || block->replaces)
        post([deliver = m_delivery.block, block] { deliver(block); });
}
