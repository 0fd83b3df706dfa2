#pragma once

#include "data/engine/Connection.h"
#include "data/recordset/GrowBuffer.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Reads the rows of one statement on a thread of its own, over a second connection to the
// same database, and hands them to the main thread in blocks. The read is one read
// transaction. On the file, a save at this desk makes it step aside and start again; one at
// another desk waits for it within the busy timeout. A server's writers never wait for it.
class RowReader {
public:
    // Rows as the record set keeps them: text back to back, the end of each cell relative to
    // the block (high bit: null), and the engine's type of each column's first value.
    struct Block {
        GrowBuffer<char> text;
        GrowBuffer<std::uint32_t> cellEnd;
        std::size_t rows = 0;
        std::vector<CellType> firstTypes; // Unknown until a column has had a value
        bool replaces = false;            // the first of a reading: every row held before goes
    };
    // Another way to the same rows as a statement, for a list that looks its names up in
    // other tables: the engine would look each row's key up in an index, scattered over a
    // large file; a scan of the other table matched in memory reads each page once.
    struct Lookup {
        int keyColumn = 0;        // the column of the plan's rows that holds the key
        QString table;            // the table searched, whose size decides: scan or search
        QString sql;              // the key, then one value for each of `columns`
        QString key;              // what `sql` names the key by, for a search by key
        std::vector<int> columns; // where those values go in the plan's rows
    };
    struct Plan {
        QString sql;                 // the rows, every looked-up column null
        std::vector<Lookup> lookups; // keys match as the engine's NOCASE does: ASCII letters fold
    };
    struct Delivery {
        std::function<void(std::shared_ptr<Block>)> block;
        std::function<void(std::optional<DbError>)> finished; // an error, or none
    };

    // Starts at once. Every delivery runs on `receiver`'s thread, and none after the reader
    // is destroyed. The first block holds at least `firstBlockRows` rows (or all), the
    // rows the receiver already has; a reading started again after stepping aside for a save
    // at this desk again replaces every row, never with fewer than were shown.
    RowReader(const Connection& main, Plan plan, const QVariantList& params,
              std::size_t firstBlockRows, QObject* receiver, Delivery delivery);
    // Stops the read and waits for the thread; later deliveries are not made.
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

private:
    class Blocks;

    void run(QVariantList params);
    void read(Connection& reader, const QVariantList& params, std::size_t& shown);
    void readJoined(Connection& reader, const QVariantList& params, std::size_t& shown);
    void setInterruptible(const Connection* reader);
    void post(std::function<void()> call);

    Connection::Access m_access;
    Plan m_plan;
    std::size_t m_firstBlockRows;
    QObject* m_receiver; // outlives the reader, which it owns
    Delivery m_delivery;
    std::shared_ptr<std::atomic<bool>> m_stopped = std::make_shared<std::atomic<bool>>(false);
    std::mutex m_dbMutex;              // guards the two below
    struct sqlite3* m_db = nullptr;    // the file's, while the reader's connection is open
    std::function<void()> m_interrupt; // while the reader's connection is open
    std::thread m_thread;
};
