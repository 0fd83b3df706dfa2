/*
 * Runs the data layer's statements on a PostgreSQL server through libpq and gives back values
 * shaped as the file engine gives them. Each ServerCursor rewrites its statement into the server's
 * form once. It sends the values as text on each binding, runs the statement when first stepped or
 * asked for columns, and walks the whole held result by row index. ServerEngine owns the
 * connection and sets the session's date style on connect and on each reconnect. When the
 * connection breaks during a statement, it tries to reconnect and then throws a ConnectionLost
 * error. A commit whose reply was lost is checked with the server before being reported as failed.
 */
#include "data/engine/ServerEngine.h"

#include "data/engine/DisplayFormat.h"

#include <QCoreApplication>
#include <QThread>

#include <libpq-fe.h>

#include <vector>

namespace {

// This is shared by every cursor and set through setNameSpelling. While it is null, column names
// pass on as the server reports them.
ServerEngine::NameSpelling nameSpelling = nullptr;

// The server's errors carry a five-character state rather than a number.
constexpr int ServerErrorNumber = 1;

// The type numbers (OIDs) of PostgreSQL's built-in types the program reads.
enum Oid : unsigned {
    BoolOid = 16,
    ByteaOid = 17,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    Float4Oid = 700,
    Float8Oid = 701,
    DateOid = 1082,
    TimestampOid = 1114,
    TimestampTzOid = 1184,
    NumericOid = 1700,
};

// A statement as the file engine reads it, in the server's form: `?` becomes $1, $2, ... and
// [Name] becomes "Name". Quoted texts and names pass unchanged.
QByteArray serverSql(const QString& sql, int& parameters)
{
    QString out;
    out.reserve(sql.size() + 16);
    parameters = 0;
    // This holds ']' inside a bracketed name and '\'' or '"' inside quoted text or a quoted name.
    // While it is set, `?` and `[` are copied as they are.
    QChar quote; // the quote of the text or name being read, if any
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (quote == QLatin1Char(']') && c == QLatin1Char(']')) {
                out += QLatin1Char('"');
                quote = QChar();
            } else if (quote == QLatin1Char(']') && c == QLatin1Char('"')) {
                // A double quote inside a bracketed name is doubled so that it stays part of the
                // name once the name is in double quotes.
                out += QStringLiteral("\"\"");
            } else {
                out += c;
                // A doubled quote inside text, as in 'it''s', closes and at once reopens the
                // quote, so the text comes out unchanged.
                if (c == quote)
                    quote = QChar();
            }
            continue;
        }
        if (c == QLatin1Char('?')) {
            // Example: "WHERE [City/Town] = ? AND x > ?" becomes "WHERE \"City/Town\" = $1 AND x >
            // $2", with parameters at 2 for bind's count check.
            out += QLatin1Char('$') + QString::number(++parameters);
        } else if (c == QLatin1Char('[')) {
            out += QLatin1Char('"');
            quote = QLatin1Char(']');
        } else {
            out += c;
            if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
                quote = c;
        }
    }
    return out.toUtf8();
}

QString messageOf(const char* text)
{
    return QString::fromUtf8(text).trimmed();
}

class ServerCursor : public Cursor {
public:
    ServerCursor(ServerEngine& engine, const QString& sql)
        : m_engine(engine)
        , m_sql(serverSql(sql, m_parameters))
    {}
    ~ServerCursor() override { PQclear(m_result); }

    void bind(const QVariantList& params) override
    {
        if (params.size() != m_parameters)
            throw DbError(DbError::Kind::Database, ServerErrorNumber,
                          QCoreApplication::translate(
                              "ServerEngine", "Wrong number of values for the statement: %1")
                              .arg(QString::fromUtf8(m_sql)));
        m_values.clear();
        m_null.clear();
        for (const QVariant& value : params) {
            m_null.push_back(value.isNull());
            // No types are sent with the values, so the server infers each one's type from where
            // its $n stands in the statement.
            m_values.push_back(value.isNull() ? QByteArray() : textOf(value));
        }
        // Dropping the result makes the next step run the statement again with the new values. A
        // row of -1 makes that step's increment land on row 0.
        PQclear(m_result);
        m_result = nullptr;
        m_row = -1;
    }

    bool step() override
    {
        execute();
        // The whole result is held, and each step only moves the row index. An empty result gives
        // 0 < 0, so the first step already returns false.
        return ++m_row < PQntuples(m_result);
    }

    // described() runs the statement if it has not run yet, so columns can be asked about before
    // the first step.
    int columnCount() const override { return PQnfields(described()); }

    QString columnName(int column) const override
    {
        const QString name = QString::fromUtf8(PQfname(described(), column));
        return nameSpelling ? nameSpelling(name) : name;
    }

    QString declaredType(int column) const override
    {
        switch (PQftype(described(), column)) {
        case BoolOid:
            return QStringLiteral("BOOLEAN");
        case Int2Oid:
        case Int4Oid:
        case Int8Oid:
            return QStringLiteral("INTEGER");
        case Float4Oid:
        case Float8Oid:
            return QStringLiteral("DOUBLE");
        case NumericOid: {
            // Amounts of money are kept to the cent: numeric with a scale of two.
            const int modifier = PQfmod(described(), column);
            // PostgreSQL stores numeric(p,s) as ((p << 16) | s) + 4. For example, numeric(12,2)
            // leaves scale 2 after subtracting 4 and masking, which reads as CURRENCY. An
            // unconstrained numeric has -1 and reads as NUMERIC.
            return modifier >= 4 && ((modifier - 4) & 0xffff) == 2 ? QStringLiteral("CURRENCY")
                                                                   : QStringLiteral("NUMERIC");
        }
        case DateOid:
            return QStringLiteral("DATE");
        case TimestampOid:
        case TimestampTzOid:
            return QStringLiteral("DATETIME");
        default:
            return QStringLiteral("TEXT");
        }
    }

    CellType cellType(int column) const override
    {
        // The cell is read from the current row, so a step that returned true must come first.
        if (PQgetisnull(m_result, m_row, column))
            return CellType::Null;
        switch (PQftype(m_result, column)) {
        case BoolOid:
        case Int2Oid:
        case Int4Oid:
        case Int8Oid:
            return CellType::Integer;
        case Float4Oid:
        case Float8Oid:
        // Numeric counts as Real, so value() hands it back as a double.
        case NumericOid:
            return CellType::Real;
        case ByteaOid:
            return CellType::Blob;
        default:
            return CellType::Text;
        }
    }

    QVariant value(int column) const override
    {
        std::string_view cell;
        if (!text(column, cell))
            return {};
        const QByteArray bytes(cell.data(), qsizetype(cell.size()));
        switch (cellType(column)) {
        case CellType::Integer:
            // Booleans arrive here as "1" or "0" from text(), so they come back as the integers 1
            // and 0.
            return QVariant(bytes.toLongLong());
        case CellType::Real:
            return QVariant(bytes.toDouble());
        case CellType::Blob: {
            std::size_t length = 0;
            // Results come in text form, where bytea is escaped. PQunescapeBytea decodes it, and
            // its buffer is freed once the bytes are copied.
            unsigned char* raw =
                PQunescapeBytea(reinterpret_cast<const unsigned char*>(bytes.constData()), &length);
            const QByteArray blob(reinterpret_cast<const char*>(raw), qsizetype(length));
            PQfreemem(raw);
            return blob;
        }
        default:
            return QString::fromUtf8(bytes);
        }
    }

    bool text(int column, std::string_view& text) const override
    {
        if (PQgetisnull(m_result, m_row, column))
            return false;
        const char* cell = PQgetvalue(m_result, m_row, column);
        // Truth values read as the file engine stores them.
        if (PQftype(m_result, column) == BoolOid) {
            // A boolean in text form is 't' or 'f'.
            text = cell[0] == 't' ? std::string_view("1") : std::string_view("0");
            return true;
        }
        text = std::string_view(cell, std::size_t(PQgetlength(m_result, m_row, column)));
        return true;
    }

private:
    static QByteArray textOf(const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
            // The server accepts "1" and "0" as boolean input.
            return value.toBool() ? "1" : "0";
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            return DisplayFormat::storageText(value).toUtf8();
        case QMetaType::Double:
        case QMetaType::Float:
            // Seventeen significant digits keep a double exact through its text form, so 0.1 is
            // sent as "0.10000000000000001".
            return QByteArray::number(value.toDouble(), 'g', 17);
        default:
            return value.toString().toUtf8();
        }
    }

    // Runs the statement with its values, once per binding.
    void execute()
    {
        // The statement runs at most once per binding, since bind clears the result.
        if (m_result)
            return;
        std::vector<const char*> values;
        std::vector<int> lengths;
        for (std::size_t i = 0; i < m_values.size(); ++i) {
            // A null pointer is how libpq is told that a value is SQL null.
            values.push_back(m_null[i] ? nullptr : m_values[i].constData());
            lengths.push_back(int(m_values[i].size()));
        }
        // The final 0 asks for results in text form, which is why text() and value() parse
        // strings.
        m_result = PQexecParams(m_engine.handle(), m_sql.constData(), m_parameters, nullptr,
                                values.data(), lengths.data(), nullptr, 0);
        const ExecStatusType status = PQresultStatus(m_result);
        if (status == PGRES_COMMAND_OK) {
            // PQcmdTuples gives the number of affected rows as text, or empty text for commands
            // without one, which toInt reads as 0. Row-returning statements leave the count
            // unchanged.
            m_engine.setChanges(QByteArray(PQcmdTuples(m_result)).toInt());
            return;
        }
        if (status == PGRES_TUPLES_OK)
            return;
        // The server's own sentence, without its "ERROR:" and position marks.
        const char* primary = PQresultErrorField(m_result, PG_DIAG_MESSAGE_PRIMARY);
        QString message = messageOf(primary ? primary : PQresultErrorMessage(m_result));
        if (const char* detail = PQresultErrorField(m_result, PG_DIAG_MESSAGE_DETAIL))
            message += QLatin1Char('\n') + messageOf(detail);
        if (const char* state = PQresultErrorField(m_result, PG_DIAG_SQLSTATE))
            message += QStringLiteral(" (SQLSTATE %1)").arg(QString::fromLatin1(state));
        // With the failed result cleared, a later step runs the statement again rather than
        // reading the failure.
        PQclear(m_result);
        m_result = nullptr;
        // A broken connection turns the error into a ConnectionLost throw from connectionLost(),
        // so fail() below is reached only while the connection still stands.
        if (PQstatus(m_engine.handle()) == CONNECTION_BAD)
            m_engine.connectionLost();
        m_engine.fail(message);
    }

    // The result, run for its columns when they are asked before the first row.
    PGresult* described() const
    {
        const_cast<ServerCursor*>(this)->execute();
        return m_result;
    }

    ServerEngine& m_engine;
    int m_parameters = 0;
    QByteArray m_sql;
    std::vector<QByteArray> m_values;
    std::vector<bool> m_null;
    PGresult* m_result = nullptr;
    int m_row = -1;
};

} // namespace

void ServerEngine::setNameSpelling(NameSpelling spelling)
{
    nameSpelling = spelling;
}

ServerEngine::ServerEngine(const QString& url, const QString& password)
{
    const QByteArray dbname = url.toUtf8();
    const QByteArray secret = password.toUtf8();
    const char* keywords[] = {"dbname", "password", "client_encoding", "fallback_application_name",
                              nullptr};
    // An empty password is passed as null, leaving the password to libpq's other sources.
    const char* values[] = {dbname.constData(), secret.isEmpty() ? nullptr : secret.constData(),
                            "UTF8", "ostrel-shelvane", nullptr};
    // The last argument, 1, lets the dbname value be a full connection string or URI, so `url` can
    // carry the host, port and user too.
    m_conn = PQconnectdbParams(keywords, values, 1);
    if (PQstatus(m_conn) != CONNECTION_OK) {
        const QString message = messageOf(PQerrorMessage(m_conn));
        PQfinish(m_conn);
        throw DbError(DbError::Kind::Database, ServerErrorNumber, message);
    }
    try {
        // A throwing constructor never reaches the destructor, so the connection is closed here
        // before the error goes on.
        setUp();
    } catch (...) {
        PQfinish(m_conn);
        throw;
    }
}

void ServerEngine::setUp()
{
    // Dates travel as the file engine stores them: 2026-03-02 and 2026-03-02 08:00:00.
    run("SET DateStyle = 'ISO, YMD'");
    // Notices below warning level are not sent to the client.
    run("SET client_min_messages = warning");
}

bool ServerEngine::reconnect()
{
    if (m_watcher)
        m_watcher(Connection::Reconnect::Trying);
    // Long enough for a server restart; the desk waits, and is shown that it does.
    for (const int pauseMs : {0, 250, 500, 1000, 2000, 4000}) {
        // The first attempt is immediate, and the pauses add up to 7.75 seconds before giving up.
        // A reset connection starts from the server's defaults, so setUp runs again, and if it
        // fails the next pause is tried.
        QThread::msleep(pauseMs);
        PQreset(m_conn);
        if (PQstatus(m_conn) != CONNECTION_OK)
            continue;
        try {
            setUp();
        } catch (const DbError&) {
            continue;
        }
        if (m_watcher)
            m_watcher(Connection::Reconnect::Back);
        return true;
    }
    if (m_watcher)
        m_watcher(Connection::Reconnect::Failed);
    return false;
}

void ServerEngine::connectionLost()
{
    // Either way this throws, and the statement that was running is not run again. The caller sees
    // ConnectionLost with a message that says whether the connection is back.
    if (reconnect())
        throw DbError(DbError::Kind::ConnectionLost, ServerErrorNumber,
                      QCoreApplication::translate(
                          "ServerEngine", "The connection to the library's server was lost, and "
                                          "has been made again. What was being done when it was "
                                          "lost was not done: please do it again."));
    throw DbError(
        DbError::Kind::ConnectionLost, ServerErrorNumber,
        QCoreApplication::translate("ServerEngine",
                                    "The connection to the library's server was lost and could "
                                    "not be made again (%1). Nothing more was done; try again when "
                                    "the server is back.")
            .arg(messageOf(PQerrorMessage(m_conn))));
}

// This returns the first column of the first row as text. It is empty when there is no row or the
// value is null.
QString ServerEngine::single(const char* sql, const QVariantList& params)
{
    ServerCursor cursor(*this, QString::fromUtf8(sql));
    cursor.bind(params);
    return cursor.step() ? cursor.value(0).toString() : QString();
}

QString ServerEngine::identity(const QString& url)
{
    char* error = nullptr;
    // PQconninfoParse gives only the options the url names, and PQconndefaults supplies the rest
    // from the environment and libpq's own defaults.
    PQconninfoOption* given = PQconninfoParse(url.toUtf8().constData(), &error);
    if (!given) {
        const QString message =
            error ? messageOf(error) : QCoreApplication::translate("ServerEngine", "out of memory");
        PQfreemem(error);
        throw DbError(DbError::Kind::Database, ServerErrorNumber, message);
    }
    PQconninfoOption* defaults = PQconndefaults();
    // Options the url names are searched first, and an empty value counts as missing.
    const auto valueOf = [&](const char* keyword) {
        for (const PQconninfoOption* option : {given, defaults})
            for (; option && option->keyword; ++option)
                if (qstrcmp(option->keyword, keyword) == 0 && option->val && *option->val)
                    return QString::fromUtf8(option->val);
        return QString();
    };
    const QString user = valueOf("user");
    // The database defaults to the user's name, as the client library's does.
    const QString database = valueOf("dbname").isEmpty() ? user : valueOf("dbname");
    // Example: host localhost, port 5432 and user lib with no dbname give
    // "localhost\n5432\nlib\nlib". Two urls that reach the same server, database and user give
    // equal text.
    const QString identity =
        QStringList{valueOf("host"), valueOf("port"), database, user}.join(QLatin1Char('\n'));
    PQconninfoFree(given);
    PQconninfoFree(defaults);
    return identity;
}

ServerEngine::~ServerEngine()
{
    PQfinish(m_conn);
}

void ServerEngine::fail(const QString& message) const
{
    // Every server error carries the same number, and its SQLSTATE is part of the message.
    throw DbError(DbError::Kind::Database, ServerErrorNumber, message);
}

void ServerEngine::run(const char* sql)
{
    ServerCursor cursor(*this, QString::fromUtf8(sql));
    // Binding nothing also checks that the statement has no `?`.
    cursor.bind({});
    while (cursor.step()) {
    }
}

std::unique_ptr<Cursor> ServerEngine::prepare(const QString& sql)
{
    return std::make_unique<ServerCursor>(*this, sql);
}

qint64 ServerEngine::lastInsertRowId()
{
    // lastval() is the value most recently taken from a sequence in this session, such as a serial
    // key's default on the last insert.
    ServerCursor cursor(*this, QStringLiteral("SELECT lastval()"));
    cursor.bind({});
    return cursor.step() ? cursor.value(0).toLongLong() : 0;
}

void ServerEngine::begin()
{
    run("BEGIN");
}

void ServerEngine::beginRead()
{
    // One snapshot for every statement; readers never wait for writers here, nor writers
    // for them.
    run("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY");
}

void ServerEngine::commit()
{
    // The transaction's number, if it wrote anything: asked before, since a lost reply to
    // COMMIT leaves only the server able to tell whether it was done.
    const QString written = single("SELECT txid_current_if_assigned()");
    try {
        run("COMMIT");
    } catch (const DbError& error) {
        // The error is rethrown unless the connection was lost, the transaction had written, and
        // the reconnect succeeded.
        if (error.kind() != DbError::Kind::ConnectionLost || written.isEmpty() ||
            PQstatus(m_conn) != CONNECTION_OK)
            throw;
        // txid_status answers "committed", "aborted" or "in progress". Only "committed" counts as
        // done.
        if (single("SELECT txid_status(?)", {written.toLongLong()}) != QLatin1String("committed"))
            throw;
        // Done before the connection went: the caller goes on as after any commit.
    }
}

void ServerEngine::rollback()
{
    // A lost connection or a finished commit leaves no open transaction, and then there is nothing
    // to roll back.
    if (inTransaction())
        run("ROLLBACK");
}

std::function<void()> ServerEngine::interrupter() const
{
    // The server is asked to cancel over a connection of its own, which the client library
    // makes safe to do from any thread.
    const std::shared_ptr<PGcancel> cancel(PQgetCancel(m_conn), PQfreeCancel);
    return [cancel] {
        // The text of a cancel that fails is discarded.
        char error[256];
        if (cancel)
            PQcancel(cancel.get(), error, int(sizeof error));
    };
}

bool ServerEngine::inTransaction() const
{
    const PGTransactionStatusType status = PQtransactionStatus(m_conn);
    // PQTRANS_INERROR is a transaction that a failed statement left open. It still needs a
    // ROLLBACK, so it counts as in a transaction.
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}
