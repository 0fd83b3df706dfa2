#include "Connection.h"

#include "DisplayFormat.h"

#include <QFileInfo>

#include <chrono>
#include <thread>

// Defined before the header so that sqlite3_key and the other codec calls are declared.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace {

// Shared by every connection in the process: setBusyTimeout changes it for all of them, including
// those already open.
int busyTimeoutMs = 15000;

// Waits for a lock as sqlite3_busy_timeout does, but first asks this connection's own
// background readers to step aside: their read lock is the one most likely in the way.
int waitForLock(void* readers, int attempts)
{
    // The engine passes how many times the handler already ran for this lock; at 5 ms a step the
    // default 15000 ms gives up after 3000 attempts, and returning 0 makes the waiting call fail
    // with SQLITE_BUSY.
    constexpr int StepMs = 5;
    if (attempts * StepMs >= busyTimeoutMs)
        return 0;
    // Interrupted readers stop their running statements and let go of their read lock; returning 1
    // asks the engine to try again.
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

} // namespace

Connection::~Connection()
{
    close();
}

void Connection::setBusyTimeout(int milliseconds)
{
    busyTimeoutMs = milliseconds;
}

// Always throws, so the code after a call to fail is never reached.
void Connection::fail(int code) const
{
    throw DbError(DbError::Kind::Database, code, engineMessage(m_db, code));
}

void Connection::open(const QString& path, const QString& password)
{
    // The engine's "unable to open database file" would not say where it looked.
    if (!QFileInfo::exists(path))
        throw DbError(DbError::Kind::Database, SQLITE_CANTOPEN,
                      QStringLiteral("There is no database file at %1.").arg(path));
    openWith(path, password, SQLITE_OPEN_READWRITE);
}

void Connection::create(const QString& path, const QString& password)
{
    if (QFileInfo::exists(path))
        throw DbError(DbError::Kind::Database, SQLITE_CANTOPEN,
                      QStringLiteral("The file already exists: %1").arg(path));
    openWith(path, password, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void Connection::open(const Access& access)
{
    openWith(access.path, QString::fromUtf8(access.key), SQLITE_OPEN_READWRITE);
}

void Connection::openWith(const QString& path, const QString& password, int flags)
{
    // Any earlier handle is closed first, so reopening never leaves two open.
    close();
    sqlite3* db = nullptr;
    const QByteArray file = path.toUtf8();
    // One thread uses the connection, so the engine's per-call locking is only cost.
    int rc = sqlite3_open_v2(file.constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // The engine can hand back a handle even when opening fails; its message is read before that
    // handle is closed.
    if (rc != SQLITE_OK) {
        const QString message = engineMessage(db, rc);
        sqlite3_close(db);
        throw DbError(DbError::Kind::Database, rc, message);
    }
    // State is set before keying so that close, in the catch below, can undo all of it.
    m_db = db;
    m_path = path;
    m_key = password.toUtf8();
    // A fresh Readers for each open; the raw pointer given to the busy handler stays valid because
    // close resets it only after the handle is closed.
    m_readers = std::make_shared<Readers>();
    // Before the first read: a file another desk holds briefly is waited for, not refused.
    sqlite3_busy_handler(db, waitForLock, m_readers.get());
    try {
        rc = sqlite3_key(db, m_key.constData(), int(m_key.size()));
        if (rc != SQLITE_OK)
            fail(rc);
        // A wrong key or a file that is no database only shows at the first read.
        scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        // FULL syncs at every commit, so a committed change survives a power cut.
        execute(QStringLiteral("PRAGMA synchronous = FULL"));
        // Reports walk the catalogue by an index and fetch rows from scattered pages; a page
        // cache of 64 MiB keeps each page decrypted once for a 100,000-book catalogue.
        execute(QStringLiteral("PRAGMA cache_size = -65536"));
    } catch (...) {
        // Any failure while keying or configuring leaves the object closed and passes the error
        // on.
        close();
        throw;
    }
}

void Connection::close()
{
    if (!m_db)
        return;
    // The v2 close does not fail on statements not yet finalized; the engine finishes closing once
    // the last one is.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_path.clear();
    // The key's bytes are overwritten before release so they do not linger in freed memory.
    m_key.fill(0);
    m_key.clear();
    if (m_readers)
        m_readers->discard();
    m_readers.reset();
}

std::unique_ptr<Connection> Readers::take()
{
    std::lock_guard lock(m_mutex);
    // Leaves no idle reader behind; null when there was none.
    return std::move(m_idle);
}

void Readers::keep(std::unique_ptr<Connection> reader)
{
    std::lock_guard lock(m_mutex);
    // After discard a reader handed back is not kept, and it is destroyed when this call ends.
    if (!m_discarded)
        m_idle = std::move(reader);
}

void Readers::discard()
{
    // Declared before the lock, so the idle connection is destroyed after the mutex is released.
    std::unique_ptr<Connection> idle;
    std::lock_guard lock(m_mutex);
    m_discarded = true;
    idle = std::move(m_idle);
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

int Connection::execute(const QString& sql, const QVariantList& params)
{
    Statement statement(*this, sql, params);
    while (statement.step()) {
    }
    // sqlite3_changes counts the rows of the latest INSERT, UPDATE or DELETE on this connection,
    // so for other statements the number is not theirs.
    return sqlite3_changes(m_db);
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params)
{
    Statement statement(*this, sql, params);
    // The first column of the first row; a null QVariant when there is no row or no column.
    if (statement.step() && statement.columnCount() > 0)
        return statement.value(0);
    return {};
}

qint64 Connection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

void Connection::begin()
{
    // IMMEDIATE takes the write lock at once, so a conflict with another desk is waited for or
    // reported here rather than at the first write.
    execute(QStringLiteral("BEGIN IMMEDIATE"));
}
void Connection::commit()
{
    execute(QStringLiteral("COMMIT"));
}
void Connection::rollback()
{
    // ROLLBACK with no transaction open is an error, and the engine may already have rolled back
    // after a failed statement.
    if (inTransaction())
        execute(QStringLiteral("ROLLBACK"));
}
bool Connection::inTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

Transaction::Transaction(Connection& connection)
    : m_connection(connection)
{
    m_connection.begin();
}

Transaction::~Transaction()
{
    // Only commit clears m_open, so leaving the scope before it, by return or exception, rolls
    // back.
    if (!m_open)
        return;
    // A destructor must not throw, least of all while an exception is already unwinding.
    try {
        m_connection.rollback();
    } catch (...) {
        // A failed rollback leaves nothing more to do; the engine undoes the rest on close.
    }
}

void Transaction::commit()
{
    m_connection.commit();
    // Cleared only after commit returns, so a commit that throws is still rolled back by the
    // destructor.
    m_open = false;
}

void bindValue(Connection& connection, sqlite3_stmt* stmt, int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    // A null value of any type binds NULL, ahead of the type switch.
    if (value.isNull()) {
        rc = sqlite3_bind_null(stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            // Every listed integer type is widened to 64 bits, so UInt values above the int range
            // keep their value.
            rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes the engine copy the bytes now, since `bytes` is gone when
            // this case ends.
            rc = sqlite3_bind_blob(stmt, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            const QByteArray text = DisplayFormat::storageText(value).toUtf8();
            rc = sqlite3_bind_text(stmt, index, text.constData(), text.size(), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, index, text.constData(), text.size(), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        connection.fail(rc);
}

Statement::Statement(Connection& connection, const QString& sql, const QVariantList& params)
    : m_connection(connection)
{
    if (!connection.isOpen())
        throw DbError(DbError::Kind::Database, SQLITE_MISUSE,
                      QStringLiteral("The database connection is not open."));
    const QByteArray text = sql.toUtf8();
    // Only the first statement in `sql` is compiled; any text after it is ignored.
    const int rc =
        sqlite3_prepare_v2(connection.handle(), text.constData(), text.size(), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        connection.fail(rc);
    try {
        bind(params);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the statement is finalized here.
        sqlite3_finalize(m_stmt);
        throw;
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::bind(const QVariantList& params)
{
    // The count must match exactly: "a = ? AND b = ?" with one value throws SQLITE_RANGE naming
    // the SQL.
    if (sqlite3_bind_parameter_count(m_stmt) != params.size())
        throw DbError(DbError::Kind::Database, SQLITE_RANGE,
                      QStringLiteral("Wrong number of values for the statement: %1")
                          .arg(QString::fromUtf8(sqlite3_sql(m_stmt))));
    // Engine parameters count from 1, list entries from 0.
    for (int i = 0; i < params.size(); ++i)
        bindValue(m_connection, m_stmt, i + 1, params[i]);
}

void Statement::rebind(const QVariantList& params)
{
    sqlite3_reset(m_stmt); // its outcome was the last step's, already reported
    bind(params);
}

bool Statement::step()
{
    // True for a row, false when done; anything else, such as SQLITE_BUSY after the wait or
    // SQLITE_INTERRUPT, throws through fail.
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_connection.fail(rc);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QString Statement::declaredType(int column) const
{
    return QString::fromLatin1(sqlite3_column_decltype(m_stmt, column));
}

CellType Statement::cellType(int column) const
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

bool Statement::text(int column, std::string_view& text) const
{
    // A null comes back as no text at all, which saves asking for the type.
    const char* cell = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    if (!cell)
        return false;
    // The length is asked after the text, the order in which it matches; the view points into
    // engine memory and holds only until the next step or reset.
    text = std::string_view(cell, std::size_t(sqlite3_column_bytes(m_stmt, column)));
    return true;
}

QVariant Statement::value(int column) const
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
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column)),
                                 sqlite3_column_bytes(m_stmt, column));
    }
}
