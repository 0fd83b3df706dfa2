#pragma once

#include "data/engine/DbError.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

struct sqlite3;

class Connection;
class Cursor;
class Engine;
class Readers;

// What a cell of a result holds, as the engine stored it.
enum class CellType { Unknown, Integer, Real, Text, Blob, Null };

// One prepared statement with its values bound as parameters. Values never go into SQL text.
class Statement {
public:
    Statement(Connection& connection, const QString& sql, const QVariantList& params = {});
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool step(); // true while a row is available
    // Starts again from the first row with other values, without preparing anew.
    void rebind(const QVariantList& params);
    int columnCount() const;
    QString columnName(int column) const;
    // The type a column was declared with ("DATE", "CURRENCY"); empty for an expression.
    QString declaredType(int column) const;
    // Of the current row:
    CellType cellType(int column) const;
    QVariant value(int column) const;
    // The cell as UTF-8 text, valid until the next step; false, and no text, for a null.
    bool text(int column, std::string_view& text) const;

private:
    std::unique_ptr<Cursor> m_cursor;
};

// The one connection to the library's database: the encrypted file, or a PostgreSQL server
// that several desks share.
class Connection {
public:
    enum class Kind { File, Server };

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing file only; a missing file, a wrong password or a file that is not a
    // database fails here, before anything is written.
    void open(const QString& path, const QString& password);
    // Throws the DbError that open gives for a missing file, which names where it looked.
    static void requireFile(const QString& path);
    // Creates a new encrypted file (the newdb tool and tests); fails if it exists.
    void create(const QString& path, const QString& password);
    // What a second connection to the same file needs (a reader on another thread): taken
    // from an open connection, then opened anywhere.
    struct Access {
        QString path; // the file, or the server's URL
        QByteArray key;
        std::shared_ptr<Readers> readers; // the background readers beside that connection
        bool server = false;
    };
    Access access() const;
    void open(const Access& access);
    // Connects to a server by its URL (postgresql://user@host:port/database?options); an
    // empty password leaves it to the client library's own password file or environment.
    void openServer(const QString& url, const QString& password);
    // Where a server URL leads and as whom: host, port, database and user, with what the URL
    // leaves out filled in as the client library fills it. Throws DbError for a bad URL.
    static QString serverIdentity(const QString& url);
    // Told while a lost server connection is made again (starting, and how it ended), so the
    // program shows that it waits and reads its lists again. This connection's only.
    enum class Reconnect { Trying, Back, Failed };
    void setReconnectWatcher(std::function<void(Reconnect)> watcher);
    // Encrypts the open file with a new password (every page rewritten in one transaction).
    // A file's only; background readers opened with the old one are not kept.
    void changeKey(const QString& password);
    void close();
    bool isOpen() const { return m_engine != nullptr; }
    Kind kind() const;
    // The file, or the server's URL without any password in it: fit to be shown.
    QString path() const { return m_path; }

    // Runs one statement; returns the number of rows changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // Rows the last statement that finished changed (a Statement stepped to its end).
    int changes() const;
    // Rows this connection has changed since it opened; a file's only (0 on a server).
    qint64 totalChanges() const;
    // Runs a statement and returns the first column of its first row (null when no row).
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    qint64 lastInsertRowId() const;

    // Takes the write lock at once (waiting up to the busy timeout), so a change that
    // re-checks its condition reads what no other writer can alter before the commit.
    void begin();
    // A consistent read of several statements that takes no write lock (ReadTransaction).
    void beginRead();
    void commit();
    void rollback();
    bool inTransaction() const;

    // How long a statement waits for a lock another desk holds. It covers the longest list
    // a desk reads in the background (whose read lock a save elsewhere must wait out).
    // Tests shorten it.
    static void setBusyTimeout(int milliseconds);

    // Ends the statement this connection runs now; call it from another thread.
    std::function<void()> interrupter() const;

    // The file engine's own handle, for what only it does; null on a server.
    sqlite3* handle() const;
    [[noreturn]] void fail(int code) const; // throws the file engine's current error

private:
    friend class Statement;
    void openFile(const QString& path, const QString& password, int flags);

    std::unique_ptr<Engine> m_engine;
    QString m_path;
    QString m_target; // what access() reopens: the file, or the server's whole URL
    QByteArray m_key; // for access()
    std::shared_ptr<Readers> m_readers;
    std::function<void(Reconnect)> m_watcher;
};

// The background readers beside one connection. An idle one is kept between two reads,
// since opening one derives the key again; it lives no longer than that connection, so a
// file replaced under the same name is never read through an old one. Running ones step
// aside (their statement is interrupted, and they read again) when that connection waits
// for the file, so a save at this desk never waits for a list to finish loading.
class Readers {
public:
    std::unique_ptr<Connection> take(); // null when none is kept
    void keep(std::unique_ptr<Connection> reader);
    void discard();
    void dropIdle(); // the idle one, opened with a key that no longer fits

    void enter(sqlite3* reader);
    void leave(sqlite3* reader);
    void yield();

private:
    std::mutex m_mutex;
    std::unique_ptr<Connection> m_idle;
    std::vector<sqlite3*> m_running;
    bool m_discarded = false;
};

// What several reads see as one moment of the database, without the write lock a
// Transaction takes, so no other desk's write waits for it longer than the reads last. Inside
// a Transaction it is that transaction's own view.
class ReadTransaction {
public:
    explicit ReadTransaction(Connection& connection);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;
    void end(); // before the object goes

private:
    Connection& m_connection;
    bool m_open;
};

// Rolls back unless committed, so an exception half way leaves both tables as before. One
// begun inside another is a savepoint of it: its commit keeps its work for the outer one to
// commit, and its rollback undoes its own work only.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& m_connection;
    bool m_nested;
    bool m_open = true;
};
