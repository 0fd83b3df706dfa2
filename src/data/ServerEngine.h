#pragma once

#include "Engine.h"

struct pg_conn;

// A PostgreSQL server, through libpq. Statements are written for the file engine: the values'
// `?` marks and the bracketed names are put in the server's form before they are sent.
class ServerEngine : public Engine {
public:
    ServerEngine(const QString& url, const QString& password);
    ~ServerEngine() override;
    static QString identity(const QString& url);

    pg_conn* handle() const { return m_conn; }
    void setChanges(int changes) { m_changes = changes; }
    [[noreturn]] void fail(const QString& message) const;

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

    pg_conn* m_conn = nullptr;
    int m_changes = 0;
};
