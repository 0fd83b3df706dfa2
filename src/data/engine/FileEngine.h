#pragma once

#include "data/engine/Engine.h"

// The encrypted database file (SQLCipher). One thread uses a connection; a second one, for a
// reader on another thread, opens the same file with the same key.
class FileEngine : public Engine {
public:
    // Opens or creates the file as `flags` say (the engine's open flags), keyed with `key`;
    // `readers` are asked to step aside while this connection waits for the file.
    FileEngine(const QString& path, const QByteArray& key, int flags, Readers* readers);
    ~FileEngine() override;

    static void setBusyTimeout(int milliseconds);
    static int readWriteFlags();
    static int createFlags();

    sqlite3* handle() const { return m_db; }
    std::function<void()> interrupter() const override;
    [[noreturn]] void fail(int code) const;

    Connection::Kind kind() const override { return Connection::Kind::File; }
    std::unique_ptr<Cursor> prepare(const QString& sql) override;
    int changes() const override;
    qint64 lastInsertRowId() override;
    void begin() override;
    void beginRead() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;

private:
    void run(const QString& sql);

    sqlite3* m_db = nullptr;
};
