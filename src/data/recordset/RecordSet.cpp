/*
 * RecordSet keeps a query's result in a HeldRows store and puts a cursor over it: position 1 is
 * the first row of the view, 0 is before it and recordCount() + 1 is after the last. open and
 * requery run the statement through load, which for a grid read in the background may stop after a
 * first slice; startReading then hands the rest to a RowReader, whose blocks reach takeBlock and
 * whose end reaches finishReading. finishReading settles the store, puts back the user's sort and
 * runs the afterLoad callbacks. Column types come from the declared type, from names given to
 * setFieldType, or from a column's first non-null value.
 */
#include "data/recordset/RecordSet.h"

#include "data/engine/DisplayFormat.h"
#include "data/recordset/CellText.h"
#include "data/recordset/RowCells.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>

namespace {

using CellText::fromUtf8;
using CellText::parseNumber;
using RowCells::NullBit;
using RowCells::OffsetMask;

// A cell of a statement's current row, as HeldRows takes it.
auto cellsOf(const Statement& row)
{
    // The lambda holds the statement by reference, so it must be used while that statement is
    // alive and still on the row. Statement::text's result passes straight through as the cell's
    // non-null flag.
    return [&row](int c, std::string_view& text) { return row.text(c, text); };
}

// One value shared by every RecordSet; setFirstSliceRows changes it for every load that follows.
std::size_t firstSliceRows = RecordSet::DefaultFirstSliceRows;
// A sliced load stops at whichever comes first: firstSliceRows rows or this much time.
constexpr std::chrono::milliseconds FirstSliceTime{50};

// Substrings of the upper-cased declaration are tested in order, and the first hit wins. So
// "DATETIME" is tested before "DATE", "BIGINT" gives Integer, "DECIMAL(10,2)" gives Real through
// "DEC", and "SMALLDATETIME" gives DateTime.
RecordSet::ColumnType typeFromDeclaration(const QString& declared, bool& known)
{
    // An empty declaration, as for an expression column, leaves the type unknown so that the
    // column's first value can decide it.
    known = !declared.isEmpty();
    if (!known)
        return RecordSet::ColumnType::Text;
    const QString d = declared.toUpper();
    if (d.contains(QLatin1String("BOOL")) || d.contains(QLatin1String("YESNO")))
        return RecordSet::ColumnType::Bool;
    if (d.contains(QLatin1String("DATETIME")) || d.contains(QLatin1String("TIMESTAMP")))
        return RecordSet::ColumnType::DateTime;
    if (d.contains(QLatin1String("DATE")))
        return RecordSet::ColumnType::Date;
    if (d.contains(QLatin1String("CURRENCY")) || d.contains(QLatin1String("MONEY")))
        return RecordSet::ColumnType::Money;
    if (d.contains(QLatin1String("INT")) || d.contains(QLatin1String("COUNTER")))
        return RecordSet::ColumnType::Integer;
    if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) ||
        d.contains(QLatin1String("DOUB")) || d.contains(QLatin1String("NUM")) ||
        d.contains(QLatin1String("DEC")))
        return RecordSet::ColumnType::Real;
    return RecordSet::ColumnType::Text;
}

} // namespace

RecordSet::RecordSet(QObject* parent)
    : QObject(parent)
{}

RecordSet::RecordSet(Connection& connection, const QString& sql, const QVariantList& params,
                     Kind kind, QObject* parent)
    : QObject(parent)
{
    // Anything open throws passes out of the constructor.
    open(connection, sql, params, kind);
}

RecordSet::~RecordSet() = default;

void RecordSet::open(Connection& connection, const QString& sql, const QVariantList& params,
                     Kind kind)
{
    // close does not clear m_namedTypes, so field types set earlier still apply to this statement.
    close();
    m_connection = &connection;
    m_sql = sql;
    m_params = params;
    m_kind = kind;
    try {
        load();
    } catch (...) {
        // With no connection, the set counts as closed, so a requery after a failed open throws
        // the closed error instead of reusing a half-set state.
        m_connection = nullptr;
        throw;
    }
    rebuildOrder();
    m_position = recordCount() == 0 ? 0 : 1;
    startReading(); // its rows arrive through the event loop, after these signals
    emit rowsReset();
    emit currentChanged();
}

// Rows come from strings, with no connection: requery and takeRow then throw the closed error.
// Every cell is non-null, and QStringList::value makes a short row's missing cells empty strings.
void RecordSet::openRows(const std::vector<Field>& fields, const std::vector<QStringList>& rows)
{
    close();
    m_heldRows = true;
    m_columnCount = int(fields.size());
    for (const Field& field : fields) {
        m_names.push_back(field.name);
        m_types.push_back(field.type);
        m_typeKnown.push_back(true);
    }
    m_held.reset(m_columnCount);
    // Each cell is converted to UTF-8 into a buffer that outlives appendRow's call, because the
    // string_view handed over points into it.
    std::vector<QByteArray> cells(static_cast<std::size_t>(m_columnCount));
    for (const QStringList& row : rows) {
        for (int c = 0; c < m_columnCount; ++c)
            cells[std::size_t(c)] = row.value(c).toUtf8();
        m_held.appendRow([&](int c, std::string_view& text) {
            const QByteArray& cell = cells[std::size_t(c)];
            text = std::string_view(cell.constData(), std::size_t(cell.size()));
            return true;
        });
    }
    m_held.settle();
    rebuildOrder();
    m_position = recordCount() == 0 ? 0 : 1;
    emit rowsReset();
    emit currentChanged();
}

void RecordSet::setFirstSliceRows(std::size_t rows)
{
    // Zero is raised to one, so a slice always holds at least one row.
    firstSliceRows = std::max<std::size_t>(rows, 1);
}

void RecordSet::close()
{
    // The reader is stopped first so that no block can arrive into a store that is being emptied.
    stopReading();
    m_afterLoad.clear();
    m_connection = nullptr;
    m_heldRows = false;
    m_sql.clear();
    m_params.clear();
    m_columnCount = 0;
    m_names.clear();
    m_types.clear();
    m_typeKnown.clear();
    m_held.release();
    // Swapping with empty vectors gives their memory back; clear would keep the capacity.
    std::vector<std::uint32_t>().swap(m_ordered);
    std::vector<std::uint32_t>().swap(m_view);
    m_viewAll = true;
    m_viewRows = 0;
    m_position = 0;
    m_filter.clear();
    m_sort.clear();
}

void RecordSet::setFieldType(const QString& field, ColumnType type)
{
    // Entries are only appended. load checks all of them and does not stop at a match, so the last
    // entry for a name (compared case-insensitively) wins.
    m_namedTypes.emplace_back(field, type);
}

void RecordSet::load()
{
    stopReading();
    // Only a grid read in the background is sliced; any other kind reads every row here before
    // load returns.
    const bool sliced = m_readsInBackground && m_kind == Kind::Grid;
    // A server hands a statement's rows over all at once: the first slice is asked for alone.
    // (The lists read this way end in their ORDER BY, with no LIMIT of their own.)
    const bool onServer = m_connection->kind() == Connection::Kind::Server;
    // For example, with firstSliceRows 500 the server is sent the SQL followed by " LIMIT 500";
    // the reader later runs the plain SQL.
    Statement statement(*m_connection,
                        sliced && onServer
                            ? m_sql + QStringLiteral(" LIMIT ") + QString::number(firstSliceRows)
                            : m_sql,
                        m_params);
    m_columnCount = statement.columnCount();
    m_names.clear();
    m_types.clear();
    m_typeKnown.clear();
    for (int c = 0; c < m_columnCount; ++c) {
        m_names.push_back(statement.columnName(c));
        bool known = false;
        ColumnType type = typeFromDeclaration(statement.declaredType(c), known);
        for (const auto& [field, named] : m_namedTypes)
            if (field.compare(m_names.back(), Qt::CaseInsensitive) == 0) {
                type = named;
                known = true;
            }
        m_types.push_back(type);
        m_typeKnown.push_back(known);
    }
    m_held.reset(m_columnCount);
    // The deadline starts before the first step, so the time the statement takes to run counts
    // against the 50 ms.
    const auto sliceEnd = std::chrono::steady_clock::now() + FirstSliceTime;
    while (statement.step()) {
        appendRow(statement);
        // Rows far apart in the file (a few loans among many) come slowly: the first
        // screenful shows after a moment however few rows that moment gave.
        if (sliced &&
            (m_held.rows() == firstSliceRows || std::chrono::steady_clock::now() > sliceEnd)) {
            // The store is left unsettled, since the reader's blocks will replace or extend it;
            // startReading consumes this flag.
            m_readRest = true;
            return;
        }
    }
    // The buffers grew by doubling; the rows stay as long as the set, so give back the rest.
    m_held.settle();
}

void RecordSet::appendRow(const Statement& row)
{
    // A column whose type is unknown takes it from its first non-null cell; null cells return
    // before learnType, and learnType marks the type known, so later rows never change it.
    m_held.appendRow([&](int c, std::string_view& text) {
        if (!row.text(c, text))
            return false;
        if (!m_typeKnown[std::size_t(c)]) // an expression column: its first value tells
            learnType(c, row.cellType(c));
        return true;
    });
}

void RecordSet::learnType(int column, CellType engineType)
{
    // Every engine type other than Integer and Real, text or anything else, is taken as Text.
    m_types[std::size_t(column)] = engineType == CellType::Integer ? ColumnType::Integer
                                   : engineType == CellType::Real  ? ColumnType::Real
                                                                   : ColumnType::Text;
    m_typeKnown[std::size_t(column)] = true;
}

// The reader starts the statement over on its own connection: its first block replaces the
// slice read here (and so on each reading it starts again), so the list is one reading of
// the file, never two spliced together.
void RecordSet::startReading()
{
    // Only a load that stopped after a slice has rows left to read.
    if (!m_readRest)
        return;
    m_readRest = false;
    RowReader::Delivery delivery;
    delivery.block = [this](const std::shared_ptr<RowReader::Block>& block) { takeBlock(*block); };
    delivery.finished = [this](const std::optional<DbError>& error) { finishReading(error); };
    // Matching rows in memory spares the file scattered reads; a server joins them itself.
    const bool joinHere = m_readerPlan && m_connection->kind() == Connection::Kind::File;
    // The reader is given the count of rows already held, and this object for its deliveries,
    // which call takeBlock and finishReading.
    m_reader = std::make_unique<RowReader>(*m_connection,
                                           joinHere ? *m_readerPlan : RowReader::Plan{m_sql, {}},
                                           m_params, m_held.rows(), this, std::move(delivery));
}

void RecordSet::stopReading()
{
    // Destroying the reader ends any reading, so no further block or finish reaches this object
    // from it.
    m_reader.reset();
    m_readRest = false;
}

void RecordSet::takeBlock(RowReader::Block& block)
{
    const bool replacing = block.replaces;
    // -1 stands for no current row, so that after a replacement the cursor lands on the first row.
    const int current = (bof() || eof()) ? -1 : m_position;
    if (replacing) {
        m_held.reset(m_columnCount);
        m_ordered.clear();
        m_view.clear();
        m_viewRows = 0;
    }
    const std::size_t firstRow = m_held.rows();
    const std::uint32_t* cellEnd = block.cellEnd.data();
    const char* text = block.text.data();
    // start is not reset between rows, because a block's text runs on through all its cells. For
    // example, cells "ab", "", "xyz" have ends 2, 2, 5, and the views are [0,2), [2,2), [2,5). The
    // high bit of an end marks a null.
    std::uint32_t start = 0;
    for (std::size_t r = 0; r < block.rows; ++r, cellEnd += m_columnCount)
        m_held.appendRow([&](int c, std::string_view& cell) {
            const std::uint32_t end = cellEnd[c];
            const std::uint32_t to = end & OffsetMask;
            cell = std::string_view(text + start, to - start);
            start = to;
            return !(end & NullBit);
        });
    // Columns still unknown take the first type the reader saw in them, so an expression column
    // whose first slice held only nulls still gets typed.
    for (int c = 0; c < m_columnCount; ++c)
        if (!m_typeKnown[std::size_t(c)] && block.firstTypes[std::size_t(c)] != CellType::Unknown)
            learnType(c, block.firstTypes[std::size_t(c)]);

    // Rows join in the statement's order; a sort of the user's is put back once all are in.
    const int before = recordCount();
    const std::size_t rows = m_held.rows();
    // A non-empty m_ordered lists every base row, so the new rows are added at its end in arrival
    // order.
    if (!m_ordered.empty())
        for (std::size_t r = firstRow; r < rows; ++r)
            m_ordered.push_back(std::uint32_t(r));
    std::vector<std::uint32_t> added;
    // With a filter, only the new rows are tested; the rows already in the view keep their place.
    if (!m_viewAll)
        appendPassing(firstRow, rows, added);
    const int count = m_viewAll ? int(rows - firstRow) : int(added.size());
    if (replacing) {
        m_view = std::move(added);
        m_viewRows = rows;
        // The cursor keeps its row number within the new rows. For example, current 40 with 25
        // rows gives 25, and no current row gives 1.
        m_position =
            recordCount() == 0 ? 0 : std::clamp(current < 0 ? 1 : current, 1, recordCount());
        emit rowsReset();
        emit currentChanged();
        return;
    }
    // No new rows are visible, so no signal is sent.
    if (count == 0)
        return;
    m_view.insert(m_view.end(), added.begin(), added.end());
    m_viewRows = rows;
    emit rowsAppended();
    // A cursor that was past the end stays past it. For example, with before 100 and position 101,
    // adding 50 rows moves it to 151.
    if (m_position > before) // past the last row stays past it
        m_position = recordCount() + 1;
}

void RecordSet::finishReading(const std::optional<DbError>& error)
{
    m_reader.reset();
    // Every row is in, so the buffers lose their slack and the values shared per column are chosen
    // for the last time.
    m_held.settle();
    if (!m_sort.isEmpty())
        reorderKeepingCurrent();
    // readFailed comes before loaded, so listeners of loaded can already know that the read ended
    // short.
    if (error)
        emit readFailed(*error);
    emit loaded();
    // The callbacks are moved out first, so a callback that calls afterLoad or requery adds to a
    // fresh list that this loop neither runs nor loses.
    auto waiting = std::move(m_afterLoad);
    m_afterLoad.clear();
    for (auto& [context, then] : waiting)
        if (context)
            then();
}

void RecordSet::waitLoaded()
{
    // This runs a nested event loop that ignores user input. It returns only once the reader's
    // deliveries, which arrive as events, have called finishReading.
    while (isLoading())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
}

void RecordSet::afterLoad(QObject* context, std::function<void()> then)
{
    // When no load is running, `then` runs at once and `context` is not checked.
    if (!isLoading()) {
        then();
        return;
    }
    m_afterLoad.emplace_back(context, std::move(then));
}

std::size_t RecordSet::memoryUsed() const
{
    // This counts capacity, not size, so slack not yet given back is included.
    return m_held.memoryUsed() + (m_ordered.capacity() + m_view.capacity()) * sizeof(std::uint32_t);
}

QString RecordSet::fieldName(int field) const
{
    if (field < 0 || field >= fieldCount())
        throw DbError::unknownColumn(QString::number(field));
    return m_names[std::size_t(field)];
}

int RecordSet::findField(const QString& name) const
{
    // A linear, case-insensitive search that returns the first match, or -1.
    for (int f = 0; f < fieldCount(); ++f)
        if (m_names[std::size_t(f)].compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return -1;
}

int RecordSet::fieldIndex(const QString& name) const
{
    const int field = findField(name);
    if (field < 0)
        throw DbError::unknownColumn(name);
    return field;
}

RecordSet::ColumnType RecordSet::fieldType(int field) const
{
    return m_types[std::size_t(field)];
}

QVariant RecordSet::typedValue(int base, int column) const
{
    // A null cell gives an invalid QVariant whatever the column's type.
    if (cellNull(base, column))
        return {};
    const std::string_view text = cellText(base, column);
    switch (m_types[std::size_t(column)]) {
    // A value that fails to parse falls back to its text: in an Integer column, "12a" gives the
    // QString "12a".
    case ColumnType::Integer: {
        bool ok = false;
        const qlonglong v = QByteArray(text.data(), qsizetype(text.size())).toLongLong(&ok);
        return ok ? QVariant(v) : QVariant(fromUtf8(text));
    }
    case ColumnType::Real:
    case ColumnType::Money: {
        if (const auto v = parseNumber(text))
            return *v;
        return fromUtf8(text);
    }
    // Any number counts as a boolean: "0" gives false, "2" gives true, and "yes" stays as text.
    case ColumnType::Bool: {
        const auto v = parseNumber(text);
        return v ? QVariant(*v != 0) : QVariant(fromUtf8(text));
    }
    case ColumnType::Date: {
        const QDate d = DisplayFormat::dateFromStorage(fromUtf8(text));
        return d.isValid() ? QVariant(d) : QVariant(fromUtf8(text));
    }
    case ColumnType::DateTime: {
        const QDateTime d = DisplayFormat::dateTimeFromStorage(fromUtf8(text));
        return d.isValid() ? QVariant(d) : QVariant(fromUtf8(text));
    }
    case ColumnType::Text:
        break;
    }
    return fromUtf8(text);
}

QString RecordSet::cellDisplay(int base, int column) const
{
    if (cellNull(base, column))
        return {};
    const ColumnType type = m_types[std::size_t(column)];
    // These types are shown as stored. The others go through typedValue, so a Money cell that
    // parses becomes a Double and is shown as money, while one that does not is shown as its text.
    if (type == ColumnType::Text || type == ColumnType::Integer || type == ColumnType::Real)
        return fromUtf8(cellText(base, column));
    const QVariant v = typedValue(base, column);
    switch (v.typeId()) {
    case QMetaType::QDate:
        return DisplayFormat::shortDate(v.toDate());
    case QMetaType::QDateTime:
        return DisplayFormat::shortDateTime(v.toDateTime());
    case QMetaType::Bool:
        return DisplayFormat::yesNo(v.toBool());
    case QMetaType::Double:
        return DisplayFormat::money(v.toDouble());
    default:
        return v.toString();
    }
}

void RecordSet::requireRow() const
{
    // Error 3021 when the cursor is at 0 or at recordCount() + 1.
    if (bof() || eof())
        throw DbError(DbError::Kind::Database, 3021,
                      QCoreApplication::translate(
                          "RecordSet", "Either BOF or EOF is True, or the current record has been "
                                       "deleted. Requested operation requires a current record."));
}

QVariant RecordSet::value(int field) const
{
    if (field < 0 || field >= fieldCount())
        throw DbError::unknownColumn(QString::number(field));
    requireRow();
    // Positions count from 1, while view rows count from 0 before baseRow maps them to stored
    // rows.
    return typedValue(baseRow(m_position - 1), field);
}

QVariant RecordSet::value(const QString& name) const
{
    return value(fieldIndex(name));
}

bool RecordSet::isNull(int row, int field) const
{
    // Here `row` is a view row counted from 0, not a cursor position.
    return cellNull(baseRow(row), field);
}

QByteArrayView RecordSet::rawText(int row, int field) const
{
    const std::string_view text = cellText(baseRow(row), field);
    return QByteArrayView(text.data(), qsizetype(text.size()));
}

QVariant RecordSet::valueAt(int row, int field) const
{
    return typedValue(baseRow(row), field);
}

QString RecordSet::displayText(int row, int field) const
{
    return cellDisplay(baseRow(row), field);
}

void RecordSet::setPosition(int position)
{
    // For example, with 10 rows, moveNext from 10 gives 11 (past the end); a second moveNext stays
    // at 11 and sends no signal.
    const int bounded = std::clamp(position, 0, recordCount() + 1);
    if (bounded == m_position)
        return;
    m_position = bounded;
    emit currentChanged();
}

void RecordSet::setAbsolutePosition(int position)
{
    // Only a real row is accepted; 0 and recordCount() + 1 throw, unlike in setPosition.
    if (position < 1 || position > recordCount())
        throw DbError::invalidCriterion(QString::number(position));
    setPosition(position);
}

void RecordSet::moveFirst()
{
    setPosition(recordCount() == 0 ? 0 : 1);
}
void RecordSet::moveLast()
{
    setPosition(recordCount());
}
void RecordSet::moveNext()
{
    setPosition(m_position + 1);
}
void RecordSet::movePrevious()
{
    setPosition(m_position - 1);
}

void RecordSet::requery()
{
    if (!m_connection)
        throw DbError(DbError::Kind::Database, 3704,
                      QCoreApplication::translate(
                          "RecordSet", "Operation is not allowed when the object is closed."));
    // The same steps as open but without close, so the filter, the sort and the field types set
    // earlier are kept.
    load();
    rebuildOrder();
    m_position = recordCount() == 0 ? 0 : 1;
    startReading(); // its rows arrive through the event loop, after these signals
    emit rowsReset();
    emit currentChanged();
}

void RecordSet::requeryAt(int position)
{
    requery();
    // The wanted position is applied only once every row is in; if that many rows no longer exist,
    // the cursor goes to the first row.
    afterLoad(this, [this, position] {
        if (recordCount() >= position && position >= 1)
            setAbsolutePosition(position);
        else if (recordCount() > 0)
            moveFirst();
    });
}

void RecordSet::appendRecord(const Query& row)
{
    takeRow(row, std::nullopt);
}

void RecordSet::replaceCurrentRecord(const Query& row)
{
    requireRow();
    takeRow(row, baseRow(m_position - 1));
}

// Reads the one row `row` gives, as the database now holds it, and puts it in place of the
// row `replaceBase` or at the end, where it becomes the current row.
void RecordSet::takeRow(const Query& row, std::optional<int> replaceBase)
{
    if (!m_connection)
        throw DbError(DbError::Kind::Database, 3704,
                      QCoreApplication::translate(
                          "RecordSet", "Operation is not allowed when the object is closed."));
    Statement statement(*m_connection, row.sql, row.params);
    // A query that finds no row changes nothing and throws nothing.
    if (!statement.step())
        return;
    // Column counts must match, since the store's layout was set for m_columnCount columns.
    if (statement.columnCount() != m_columnCount)
        throw DbError(DbError::Kind::Database, DbError::SchemaChangedNumber,
                      QCoreApplication::translate(
                          "RecordSet", "The row read has other columns than the record set."));
    if (replaceBase) {
        // The row keeps its place in the order and the view, and the cursor does not move.
        m_held.replaceRow(std::size_t(*replaceBase), cellsOf(statement));
        emit rowsReset();
        return;
    }
    // The new row goes at the end of the order and the view without being tested against the
    // filter or the sort, and becomes the current row.
    appendRow(statement);
    const std::uint32_t base = std::uint32_t(m_held.rows() - 1);
    if (!m_ordered.empty())
        m_ordered.push_back(base);
    if (!m_viewAll)
        m_view.push_back(base);
    m_viewRows = m_held.rows();
    m_position = recordCount();
    emit rowsReset();
    emit currentChanged();
}
