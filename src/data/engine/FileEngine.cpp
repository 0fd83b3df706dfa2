#include "data/engine/FileEngine.h"

#include <QCoreApplication>

#include "data/engine/DisplayFormat.h"

#include <chrono>
#include <thread>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace {

int busyTimeoutMs = 15000;

// Waits for a lock as sqlite3_busy_timeout does, but first asks this connection's own
// background readers to step aside: their read lock is the one most likely in the way.
int waitForLock(void* readers, int attempts)
{
    constexpr int StepMs = 5;
    if (attempts * StepMs >= busyTimeoutMs)
        return 0;
    static_cast<Readers*>(readers)->yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(StepMs));
    return 1;
}

QString engineMessage(sqlite3* db, int code)
{
    if (db)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(code));
}

class FileCursor : public Cursor {
public:
    FileCursor(const FileEngine& engine, const QString& sql)
        : m_engine(engine)
    {
        const QByteArray text = sql.toUtf8();
        const int rc =
            sqlite3_prepare_v2(engine.handle(), text.constData(), text.size(), &m_stmt, nullptr);
        if (rc != SQLITE_OK)
            engine.fail(rc);
    }
    ~FileCursor() override { sqlite3_finalize(m_stmt); }

    void bind(const QVariantList& params) override
    {
        sqlite3_reset(m_stmt); // its outcome was the last step's, already reported
        if (sqlite3_bind_parameter_count(m_stmt) != params.size())
            throw DbError(DbError::Kind::Database, SQLITE_RANGE,
                          QCoreApplication::translate(
                              "FileEngine", "Wrong number of values for the statement: %1")
                              .arg(QString::fromUtf8(sqlite3_sql(m_stmt))));
        for (int i = 0; i < params.size(); ++i)
            bindValue(i + 1, params[i]);
    }

    bool step() override
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        m_engine.fail(rc);
    }

    int columnCount() const override { return sqlite3_column_count(m_stmt); }

    QString columnName(int column) const override
    {
        return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
    }

    QString declaredType(int column) const override
    {
        return QString::fromLatin1(sqlite3_column_decltype(m_stmt, column));
    }

    CellType cellType(int column) const override
    {
        switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_INTEGER:
            return CellType::Integer;
        case SQLITE_FLOAT:
            return CellType::Real;
        case SQLITE_BLOB:
            return CellType::Blob;
        case SQLITE_NULL:
            return CellType::Null;
        default:
            return CellType::Text;
        }
    }

    QVariant value(int column) const override
    {
        switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(m_stmt, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_stmt, column));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, column)),
                              sqlite3_column_bytes(m_stmt, column));
        default:
            return QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column)),
                sqlite3_column_bytes(m_stmt, column));
        }
    }

    bool text(int column, std::string_view& text) const override
    {
        // A null comes back as no text at all, which saves asking for the type.
        const char* cell = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        if (!cell)
            return false;
        text = std::string_view(cell, std::size_t(sqlite3_column_bytes(m_stmt, column)));
        return true;
    }

private:
    void bindValue(int index, const QVariant& value)
    {
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(m_stmt, index);
        } else {
            switch (value.typeId()) {
            case QMetaType::Bool:
                rc = sqlite3_bind_int(m_stmt, index, value.toBool() ? 1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                rc = sqlite3_bind_blob(m_stmt, index, bytes.constData(), bytes.size(),
                                       SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDate:
            case QMetaType::QDateTime: {
                const QByteArray text = DisplayFormat::storageText(value).toUtf8();
                rc = sqlite3_bind_text(m_stmt, index, text.constData(), text.size(),
                                       SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text(m_stmt, index, text.constData(), text.size(),
                                       SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            m_engine.fail(rc);
    }

    const FileEngine& m_engine;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace

void FileEngine::setBusyTimeout(int milliseconds)
{
    busyTimeoutMs = milliseconds;
}

int FileEngine::readWriteFlags()
{
    return SQLITE_OPEN_READWRITE;
}

int FileEngine::createFlags()
{
    return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
}

FileEngine::FileEngine(const QString& path, const QByteArray& key, int flags, Readers* readers)
{
    const QByteArray file = path.toUtf8();
    // One thread uses the connection, so the engine's per-call locking is only cost.
    int rc = sqlite3_open_v2(file.constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = engineMessage(m_db, rc);
        sqlite3_close(m_db);
        throw DbError(DbError::Kind::Database, rc, message);
    }
    // Before the first read: a file another desk holds briefly is waited for, not refused.
    sqlite3_busy_handler(m_db, waitForLock, readers);
    try {
        rc = sqlite3_key(m_db, key.constData(), int(key.size()));
        if (rc != SQLITE_OK)
            fail(rc);
        // A wrong key or a file that is no database only shows at the first read.
        run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        run(QStringLiteral("PRAGMA foreign_keys = ON"));
        run(QStringLiteral("PRAGMA synchronous = FULL"));
        // Reports walk the catalogue by an index and fetch rows from scattered pages; a page
        // cache of 64 MiB keeps each page decrypted once for a 100,000-book catalogue.
        run(QStringLiteral("PRAGMA cache_size = -65536"));
    } catch (...) {
        sqlite3_close_v2(m_db);
        throw;
    }
}

FileEngine::~FileEngine()
{
    sqlite3_close_v2(m_db);
}

void FileEngine::fail(int code) const
{
    throw DbError(DbError::Kind::Database, code, engineMessage(m_db, code));
}

void FileEngine::run(const QString& sql)
{
    FileCursor cursor(*this, sql);
    while (cursor.step()) {
    }
}

std::unique_ptr<Cursor> FileEngine::prepare(const QString& sql)
{
    return std::make_unique<FileCursor>(*this, sql);
}

int FileEngine::changes() const
{
    return sqlite3_changes(m_db);
}

qint64 FileEngine::lastInsertRowId()
{
    return sqlite3_last_insert_rowid(m_db);
}

void FileEngine::begin()
{
    // Takes the write lock at once, so a re-checked condition holds until the commit.
    run(QStringLiteral("BEGIN IMMEDIATE"));
}

void FileEngine::beginRead()
{
    // A shared lock from the first read until the end: another desk's write waits at most
    // for that end, never for a write lock of ours.
    run(QStringLiteral("BEGIN DEFERRED"));
}

void FileEngine::commit()
{
    run(QStringLiteral("COMMIT"));
}

void FileEngine::rollback()
{
    if (inTransaction())
        run(QStringLiteral("ROLLBACK"));
}

bool FileEngine::inTransaction() const
{
    return !sqlite3_get_autocommit(m_db);
}

std::function<void()> FileEngine::interrupter() const
{
    return [db = m_db] { sqlite3_interrupt(db); };
}

void Readers::enter(sqlite3* reader)
{
    std::lock_guard lock(m_mutex);
    m_running.push_back(reader);
}

void Readers::leave(sqlite3* reader)
{
    std::lock_guard lock(m_mutex);
    std::erase(m_running, reader);
}

void Readers::yield()
{
    std::lock_guard lock(m_mutex);
    for (sqlite3* reader : m_running)
        sqlite3_interrupt(reader);
}
