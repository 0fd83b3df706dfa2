#pragma once

#include "data/engine/Connection.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <string_view>

// One database engine's side of a connection and of its statements: the encrypted file
// (FileEngine) or a PostgreSQL server (ServerEngine). Only the data layer sees these.

// A prepared statement on the engine, walked one row at a time.
class Cursor {
public:
    virtual ~Cursor() = default;
    // Binds the values anew and starts again from the first row.
    virtual void bind(const QVariantList& params) = 0;
    virtual bool step() = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual QString declaredType(int column) const = 0;
    virtual CellType cellType(int column) const = 0;
    virtual QVariant value(int column) const = 0;
    virtual bool text(int column, std::string_view& text) const = 0;
};

class Engine {
public:
    virtual ~Engine() = default;
    virtual Connection::Kind kind() const = 0;
    virtual std::unique_ptr<Cursor> prepare(const QString& sql) = 0;
    // Rows the last finished statement changed.
    virtual int changes() const = 0;
    virtual qint64 lastInsertRowId() = 0;
    virtual void begin() = 0;
    // A consistent view for reading that takes no write lock.
    virtual void beginRead() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;
    // Ends the statement running now; safe to call from another thread.
    virtual std::function<void()> interrupter() const = 0;
};
