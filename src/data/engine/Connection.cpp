#include "data/engine/Connection.h"

#include "data/engine/FileEngine.h"
#include "data/engine/ServerEngine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlcipher/sqlite3.h>

namespace {

// The file engine's "cannot open" and "misuse" numbers, kept for messages read as before.
constexpr int CannotOpenNumber = 14;
constexpr int MisuseNumber = 21;

// A transaction inside another. Both engines take its name again inside one of the same name.
const QString Savepoint = QStringLiteral("SAVEPOINT nested_transaction");

// Where a server's URL carries a password (the second group): postgresql://user:secret@host
// and ?password=secret.
const QRegularExpression userInfoPassword(QStringLiteral("(://[^:@/]*):([^@/]*)@"));
const QRegularExpression queryPassword(QStringLiteral("([?&])password=([^&]*)(&|$)"));

// The URL as written, without its passwords: fit to be shown.
QString withoutPassword(QString url)
{
    url.replace(userInfoPassword, QStringLiteral("\\1@"));
    url.replace(queryPassword, QStringLiteral("\\1"));
    if (url.endsWith(QLatin1Char('?')) || url.endsWith(QLatin1Char('&')))
        url.chop(1);
    return url;
}

// The passwords a connection to a server is given, as written: apart and in its URL.
QStringList secretsOf(const QString& url, const QString& password)
{
    QStringList secrets{password};
    for (const QRegularExpression* pattern : {&userInfoPassword, &queryPassword})
        secrets << pattern->match(url).captured(2);
    secrets.removeAll(QString());
    return secrets;
}

} // namespace

Connection::Connection() = default;

Connection::~Connection()
{
    close();
}

void Connection::setBusyTimeout(int milliseconds)
{
    FileEngine::setBusyTimeout(milliseconds);
}

Connection::Kind Connection::kind() const
{
    return m_engine ? m_engine->kind() : Kind::File;
}

std::function<void()> Connection::interrupter() const
{
    return m_engine->interrupter();
}

sqlite3* Connection::handle() const
{
    const auto* file = dynamic_cast<const FileEngine*>(m_engine.get());
    return file ? file->handle() : nullptr;
}

void Connection::fail(int code) const
{
    if (const auto* file = dynamic_cast<const FileEngine*>(m_engine.get()))
        file->fail(code);
    throw DbError(DbError::Kind::Database, code,
                  QCoreApplication::translate("Connection", "The database failed."));
}

void Connection::open(const QString& path, const QString& password)
{
    requireFile(path);
    openFile(path, password, FileEngine::readWriteFlags());
}

void Connection::requireFile(const QString& path)
{
    // The engine's "unable to open database file" would not say where it looked.
    if (!QFileInfo::exists(path))
        throw DbError(DbError::Kind::Database, CannotOpenNumber,
                      QCoreApplication::translate("Connection", "There is no database file at %1.")
                          .arg(path));
}

void Connection::create(const QString& path, const QString& password)
{
    if (QFileInfo::exists(path))
        throw DbError(
            DbError::Kind::Database, CannotOpenNumber,
            QCoreApplication::translate("Connection", "The file already exists: %1").arg(path));
    openFile(path, password, FileEngine::createFlags());
}

void Connection::open(const Access& access)
{
    if (access.server) {
        openServer(access.path, QString::fromUtf8(access.key));
        return;
    }
    openFile(access.path, QString::fromUtf8(access.key), FileEngine::readWriteFlags());
}

void Connection::openFile(const QString& path, const QString& password, int flags)
{
    close();
    auto readers = std::make_shared<Readers>();
    const QByteArray key = password.toUtf8();
    m_engine = std::make_unique<FileEngine>(path, key, flags, readers.get());
    m_path = path;
    m_target = path;
    m_key = key;
    m_readers = std::move(readers);
}

void Connection::openServer(const QString& url, const QString& password)
{
    close();
    const QString shown = withoutPassword(url);
    try {
        m_engine = std::make_unique<ServerEngine>(url, password);
    } catch (const DbError& error) {
        // The client library quotes a URL it cannot read, or a part of it, password and all.
        QString message = error.description();
        message.replace(url, shown);
        for (const QString& secret : secretsOf(url, password))
            message.replace(secret, QStringLiteral("********"));
        throw DbError(error.kind(), error.number(), message);
    }
    m_path = shown;
    m_target = url;
    m_key = password.toUtf8();
    m_readers = std::make_shared<Readers>();
    static_cast<ServerEngine&>(*m_engine).setWatcher([this](Reconnect stage) {
        // A kept reader's connection went with the server: it is not used again.
        if (stage == Reconnect::Back && m_readers)
            m_readers->dropIdle();
        if (m_watcher)
            m_watcher(stage);
    });
}

void Connection::setReconnectWatcher(std::function<void(Reconnect)> watcher)
{
    m_watcher = std::move(watcher);
}

QString Connection::serverIdentity(const QString& url)
{
    return ServerEngine::identity(url);
}

void Connection::changeKey(const QString& password)
{
    const QByteArray key = password.toUtf8();
    if (const int rc = sqlite3_rekey(handle(), key.constData(), int(key.size())); rc != SQLITE_OK)
        fail(rc);
    m_key = key;
    m_readers->dropIdle();
}

void Connection::close()
{
    if (!m_engine)
        return;
    m_engine.reset();
    m_path.clear();
    m_target.clear();
    m_key.fill(0);
    m_key.clear();
    if (m_readers)
        m_readers->discard();
    m_readers.reset();
}

Connection::Access Connection::access() const
{
    return {m_target, m_key, m_readers, kind() == Kind::Server};
}

std::unique_ptr<Connection> Readers::take()
{
    std::lock_guard lock(m_mutex);
    return std::move(m_idle);
}

void Readers::keep(std::unique_ptr<Connection> reader)
{
    std::lock_guard lock(m_mutex);
    if (!m_discarded)
        m_idle = std::move(reader);
}

void Readers::dropIdle()
{
    std::unique_ptr<Connection> idle;
    std::lock_guard lock(m_mutex);
    idle = std::move(m_idle);
}

void Readers::discard()
{
    std::unique_ptr<Connection> idle;
    std::lock_guard lock(m_mutex);
    m_discarded = true;
    idle = std::move(m_idle);
}

int Connection::execute(const QString& sql, const QVariantList& params)
{
    Statement statement(*this, sql, params);
    while (statement.step()) {
    }
    return m_engine->changes();
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params)
{
    Statement statement(*this, sql, params);
    if (statement.step() && statement.columnCount() > 0)
        return statement.value(0);
    return {};
}

int Connection::changes() const
{
    return m_engine->changes();
}

qint64 Connection::totalChanges() const
{
    sqlite3* file = handle();
    return file ? sqlite3_total_changes(file) : 0;
}

qint64 Connection::lastInsertRowId() const
{
    return m_engine->lastInsertRowId();
}

void Connection::begin()
{
    m_engine->begin();
}
void Connection::commit()
{
    m_engine->commit();
}
void Connection::rollback()
{
    if (m_engine)
        m_engine->rollback();
}
bool Connection::inTransaction() const
{
    return m_engine && m_engine->inTransaction();
}

void Connection::beginRead()
{
    m_engine->beginRead();
}

ReadTransaction::ReadTransaction(Connection& connection)
    : m_connection(connection)
    , m_open(!connection.inTransaction())
{
    if (m_open)
        m_connection.beginRead();
}

ReadTransaction::~ReadTransaction()
{
    try {
        end();
    } catch (...) {
        // Nothing was written; the engine ends the read on close.
    }
}

void ReadTransaction::end()
{
    if (!m_open)
        return;
    m_open = false;
    m_connection.rollback();
}

Transaction::Transaction(Connection& connection)
    : m_connection(connection)
    , m_nested(connection.inTransaction())
{
    if (m_nested)
        m_connection.execute(Savepoint);
    else
        m_connection.begin();
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        if (m_nested) {
            m_connection.execute(QStringLiteral("ROLLBACK TO ") + Savepoint);
            m_connection.execute(QStringLiteral("RELEASE ") + Savepoint);
        } else {
            m_connection.rollback();
        }
    } catch (...) {
        // A failed rollback leaves nothing more to do; the engine undoes the rest on close.
    }
}

void Transaction::commit()
{
    if (m_nested)
        m_connection.execute(QStringLiteral("RELEASE ") + Savepoint);
    else
        m_connection.commit();
    m_open = false;
}

Statement::Statement(Connection& connection, const QString& sql, const QVariantList& params)
{
    if (!connection.isOpen())
        throw DbError(
            DbError::Kind::Database, MisuseNumber,
            QCoreApplication::translate("Connection", "The database connection is not open."));
    m_cursor = connection.m_engine->prepare(sql);
    m_cursor->bind(params);
}

Statement::~Statement() = default;

void Statement::rebind(const QVariantList& params)
{
    m_cursor->bind(params);
}

bool Statement::step()
{
    return m_cursor->step();
}

int Statement::columnCount() const
{
    return m_cursor->columnCount();
}

QString Statement::columnName(int column) const
{
    return m_cursor->columnName(column);
}

QString Statement::declaredType(int column) const
{
    return m_cursor->declaredType(column);
}

CellType Statement::cellType(int column) const
{
    return m_cursor->cellType(column);
}

QVariant Statement::value(int column) const
{
    return m_cursor->value(column);
}

bool Statement::text(int column, std::string_view& text) const
{
    return m_cursor->text(column, text);
}
