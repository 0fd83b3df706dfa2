#pragma once

#include "data/engine/Engine.h"

struct pg_conn;

// A PostgreSQL server, through libpq. Statements are written for the file engine: the values'
// `?` marks and the bracketed names are put in the server's form before they are sent.
class ServerEngine : public Engine {
public:
    using Watcher = std::function<void(Connection::Reconnect)>;
    // A name as the program writes it (BookNo), for one the server gives back folded
    // (bookno). The schema, which knows every name, hands it over; until then names come back
    // as the server gives them.
    using NameSpelling = QString (*)(const QString& folded);
    static void setNameSpelling(NameSpelling spelling);

    ServerEngine(const QString& url, const QString& password);
    ~ServerEngine() override;
    static QString identity(const QString& url);

    pg_conn* handle() const { return m_conn; }
    void setChanges(int changes) { m_changes = changes; }
    [[noreturn]] void fail(const QString& message) const;
    // A lost connection (a server restarted, a network cut) is made again, a few times with a
    // growing pause; then the statement that found it lost throws ConnectionLost.
    [[noreturn]] void connectionLost();
    void setWatcher(Watcher watcher) { m_watcher = std::move(watcher); }

    Connection::Kind kind() const override { return Connection::Kind::Server; }
    std::unique_ptr<Cursor> prepare(const QString& sql) override;
    int changes() const override { return m_changes; }
    qint64 lastInsertRowId() override;
    void begin() override;
    void beginRead() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    std::function<void()> interrupter() const override;

private:
    void run(const char* sql);
    QString single(const char* sql, const QVariantList& params = {});
    void setUp();
    bool reconnect();

    pg_conn* m_conn = nullptr;
    int m_changes = 0;
    Watcher m_watcher;
};
