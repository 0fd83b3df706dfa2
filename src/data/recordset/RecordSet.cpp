#include "data/recordset/RecordSet.h"

#include "data/engine/DisplayFormat.h"
#include "data/recordset/RowCells.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using RowCells::NullBit;
using RowCells::OffsetMask;

std::size_t firstSliceRows = RecordSet::DefaultFirstSliceRows;
constexpr std::chrono::milliseconds FirstSliceTime{50};

bool isAscii(std::string_view text)
{
    unsigned char any = 0;
    for (char c : text)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

std::string asciiLower(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = lower(c);
    return result;
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The order key of a text with letters beyond ASCII: accents dropped and case folded, so
// "émile" sorts with "Emile".
std::string sortKeyOf(std::string_view text)
{
    const QString decomposed = fromUtf8(text).normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    return plain.toCaseFolded().toStdString();
}

// Case-insensitive three-way comparison of two UTF-8 texts.
int foldCompare(std::string_view a, std::string_view b)
{
    if (isAscii(a) && isAscii(b)) {
        const std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            const char x = lower(a[i]);
            const char y = lower(b[i]);
            if (x != y)
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
        }
        return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
    }
    return fromUtf8(a).compare(fromUtf8(b), Qt::CaseInsensitive);
}

RecordSet::ColumnType typeFromDeclaration(const QString& declared, bool& known)
{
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

bool isNumeric(RecordSet::ColumnType type)
{
    return type == RecordSet::ColumnType::Integer || type == RecordSet::ColumnType::Real ||
           type == RecordSet::ColumnType::Money;
}

bool isDate(RecordSet::ColumnType type)
{
    return type == RecordSet::ColumnType::Date || type == RecordSet::ColumnType::DateTime;
}

std::optional<double> parseNumber(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    bool ok = false;
    const double value = QByteArray(text.data(), qsizetype(text.size())).trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<bool> parseBool(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("yes") || t == QLatin1String("true") || t == QLatin1String("1") ||
        t == QLatin1String("-1") || t == QLatin1String("on"))
        return true;
    if (t == QLatin1String("no") || t == QLatin1String("false") || t == QLatin1String("0") ||
        t == QLatin1String("off"))
        return false;
    return std::nullopt;
}

} // namespace

// A criterion turned into a test on one column, checked against the column's type first.
struct RecordSet::Matcher {
    enum class Mode { Contains, Prefix, Suffix, Equal, Compare };
    enum class Domain { Text, Number, Date, Bool };
    int column = 0;
    Criterion::Op op = Criterion::Op::Equal;
    Mode mode = Mode::Equal;
    Domain domain = Domain::Text;
    bool useDisplay = false; // match what the grid shows (money, dates, yes/no)
    std::string needle;      // UTF-8; lower-cased when ASCII
    bool needleAscii = true;
    QString needleFolded;
    double number = 0;
    QDate date;
    bool boolean = false;
};

RecordSet::RecordSet(QObject* parent)
    : QObject(parent)
{}

RecordSet::RecordSet(Connection& connection, const QString& sql, const QVariantList& params,
                     Kind kind, QObject* parent)
    : QObject(parent)
{
    open(connection, sql, params, kind);
}

RecordSet::~RecordSet() = default;

void RecordSet::open(Connection& connection, const QString& sql, const QVariantList& params,
                     Kind kind)
{
    close();
    m_connection = &connection;
    m_sql = sql;
    m_params = params;
    m_kind = kind;
    try {
        load();
    } catch (...) {
        m_connection = nullptr;
        throw;
    }
    rebuildOrder();
    m_position = m_view.empty() ? 0 : 1;
    startReading(); // its rows arrive through the event loop, after these signals
    emit rowsReset();
    emit currentChanged();
}

void RecordSet::setFirstSliceRows(std::size_t rows)
{
    firstSliceRows = std::max<std::size_t>(rows, 1);
}

void RecordSet::close()
{
    stopReading();
    m_afterLoad.clear();
    m_connection = nullptr;
    m_sql.clear();
    m_params.clear();
    m_columnCount = 0;
    m_names.clear();
    m_types.clear();
    m_typeKnown.clear();
    m_arena.release();
    m_cellEnd.release();
    std::vector<std::uint32_t>().swap(m_rowFirstCell);
    std::vector<std::uint32_t>().swap(m_ordered);
    std::vector<std::uint32_t>().swap(m_view);
    m_position = 0;
    m_filter.clear();
    m_sort.clear();
}

void RecordSet::setFieldType(const QString& field, ColumnType type)
{
    m_namedTypes.emplace_back(field, type);
}

void RecordSet::load()
{
    stopReading();
    const bool sliced = m_readsInBackground && m_kind == Kind::Grid;
    // A server hands a statement's rows over all at once: the first slice is asked for alone.
    // (The lists read this way end in their ORDER BY, with no LIMIT of their own.)
    const bool onServer = m_connection->kind() == Connection::Kind::Server;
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
    m_arena.clear();
    m_cellEnd.clear();
    m_rowFirstCell.clear();
    const auto sliceEnd = std::chrono::steady_clock::now() + FirstSliceTime;
    while (statement.step()) {
        appendRow(statement);
        // Rows far apart in the file (a few loans among many) come slowly: the first
        // screenful shows after a moment however few rows that moment gave.
        if (sliced && (m_rowFirstCell.size() == firstSliceRows ||
                       std::chrono::steady_clock::now() > sliceEnd)) {
            m_readRest = true;
            return;
        }
    }
    // The buffers grew by doubling; the rows stay as long as the set, so give back the rest.
    m_arena.shrink_to_fit();
    m_cellEnd.shrink_to_fit();
    m_rowFirstCell.shrink_to_fit();
}

void RecordSet::appendRow(const Statement& row)
{
    m_rowFirstCell.push_back(std::uint32_t(m_cellEnd.size()));
    RowCells::append(row, m_columnCount, m_arena, m_cellEnd, [&](int c) {
        if (!m_typeKnown[std::size_t(c)]) // an expression column: its first value tells
            learnType(c, row.cellType(c));
    });
}

void RecordSet::learnType(int column, CellType engineType)
{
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
    if (!m_readRest)
        return;
    m_readRest = false;
    RowReader::Delivery delivery;
    delivery.block = [this](const std::shared_ptr<RowReader::Block>& block) { takeBlock(*block); };
    delivery.finished = [this](const std::optional<DbError>& error) { finishReading(error); };
    // Matching rows in memory spares the file scattered reads; a server joins them itself.
    const bool joinHere = m_readerPlan && m_connection->kind() == Connection::Kind::File;
    m_reader = std::make_unique<RowReader>(
        *m_connection, joinHere ? *m_readerPlan : RowReader::Plan{m_sql, {}}, m_params,
        m_rowFirstCell.size(), this, std::move(delivery));
}

void RecordSet::stopReading()
{
    m_reader.reset();
    m_readRest = false;
}

void RecordSet::takeBlock(RowReader::Block& block)
{
    const bool replacing = block.replaces;
    const int current = (bof() || eof()) ? -1 : m_position;
    if (replacing) {
        m_arena.clear();
        m_cellEnd.clear();
        m_rowFirstCell.clear();
        m_ordered.clear();
        m_view.clear();
    }
    const std::size_t base = m_arena.size();
    if (base + block.text.size() > OffsetMask)
        throw RowCells::tooLarge();
    const std::uint32_t firstRow = std::uint32_t(m_rowFirstCell.size());
    const std::size_t firstCell = m_cellEnd.size();
    if (replacing) { // the block's buffers become the set's, with nothing to copy
        m_arena.swap(block.text);
        m_cellEnd.swap(block.cellEnd);
    } else {
        m_arena.append(block.text.data(), block.text.size());
        for (std::size_t i = 0; i < block.cellEnd.size(); ++i) {
            const std::uint32_t end = block.cellEnd[i];
            m_cellEnd.push_back((std::uint32_t(base) + (end & OffsetMask)) | (end & NullBit));
        }
    }
    for (std::size_t r = 0; r < block.rows; ++r)
        m_rowFirstCell.push_back(std::uint32_t(firstCell + r * std::size_t(m_columnCount)));
    for (int c = 0; c < m_columnCount; ++c)
        if (!m_typeKnown[std::size_t(c)] && block.firstTypes[std::size_t(c)] != CellType::Unknown)
            learnType(c, block.firstTypes[std::size_t(c)]);

    // Rows join in the statement's order; a sort of the user's is put back once all are in.
    std::optional<Matcher> filter;
    if (!m_filter.isEmpty())
        filter = compile(Criterion::parse(m_filter));
    const int before = recordCount();
    std::vector<std::uint32_t> added;
    for (std::uint32_t r = firstRow; r < m_rowFirstCell.size(); ++r) {
        m_ordered.push_back(r);
        if (!filter || matches(*filter, int(r)))
            added.push_back(r);
    }
    if (replacing) {
        m_view = std::move(added);
        m_position = m_view.empty() ? 0 : std::clamp(current < 0 ? 1 : current, 1, recordCount());
        emit rowsReset();
        emit currentChanged();
        return;
    }
    if (added.empty())
        return;
    emit rowsAboutToBeAppended(before, before + int(added.size()) - 1);
    m_view.insert(m_view.end(), added.begin(), added.end());
    emit rowsAppended();
    if (m_position > before) // past the last row stays past it
        m_position = recordCount() + 1;
}

void RecordSet::finishReading(const std::optional<DbError>& error)
{
    m_reader.reset();
    m_arena.shrink_to_fit();
    m_cellEnd.shrink_to_fit();
    m_rowFirstCell.shrink_to_fit();
    if (!m_sort.isEmpty())
        reorderKeepingCurrent();
    if (error)
        emit readFailed(*error);
    emit loaded();
    auto waiting = std::move(m_afterLoad);
    m_afterLoad.clear();
    for (auto& [context, then] : waiting)
        if (context)
            then();
}

void RecordSet::waitLoaded()
{
    while (isLoading())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
}

void RecordSet::afterLoad(QObject* context, std::function<void()> then)
{
    if (!isLoading()) {
        then();
        return;
    }
    m_afterLoad.emplace_back(context, std::move(then));
}

std::size_t RecordSet::memoryUsed() const
{
    return m_arena.capacity() + (m_cellEnd.capacity() + m_rowFirstCell.capacity() +
                                 m_ordered.capacity() + m_view.capacity()) *
                                    sizeof(std::uint32_t);
}

QString RecordSet::fieldName(int field) const
{
    if (field < 0 || field >= fieldCount())
        throw DbError::unknownColumn(QString::number(field));
    return m_names[std::size_t(field)];
}

int RecordSet::findField(const QString& name) const
{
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

bool RecordSet::cellNull(int base, int column) const
{
    return m_cellEnd[m_rowFirstCell[std::size_t(base)] + std::size_t(column)] & NullBit;
}

std::string_view RecordSet::cellText(int base, int column) const
{
    const std::size_t i = m_rowFirstCell[std::size_t(base)] + std::size_t(column);
    const std::uint32_t start = i == 0 ? 0 : (m_cellEnd[i - 1] & OffsetMask);
    const std::uint32_t end = m_cellEnd[i] & OffsetMask;
    return {m_arena.data() + start, end - start};
}

QVariant RecordSet::typedValue(int base, int column) const
{
    if (cellNull(base, column))
        return {};
    const std::string_view text = cellText(base, column);
    switch (m_types[std::size_t(column)]) {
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
    if (bof() || eof())
        throw DbError(DbError::Kind::Database, 3021,
                      QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                     "deleted. Requested operation requires a current record."));
}

QVariant RecordSet::value(int field) const
{
    if (field < 0 || field >= fieldCount())
        throw DbError::unknownColumn(QString::number(field));
    requireRow();
    return typedValue(baseRow(m_position - 1), field);
}

QVariant RecordSet::value(const QString& name) const
{
    return value(fieldIndex(name));
}

bool RecordSet::isNull(int row, int field) const
{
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
    const int bounded = std::clamp(position, 0, recordCount() + 1);
    if (bounded == m_position)
        return;
    m_position = bounded;
    emit currentChanged();
}

void RecordSet::setAbsolutePosition(int position)
{
    if (position < 1 || position > recordCount())
        throw DbError::invalidCriterion(QString::number(position));
    setPosition(position);
}

void RecordSet::moveFirst()
{
    setPosition(m_view.empty() ? 0 : 1);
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

RecordSet::Matcher RecordSet::compile(const Criterion& criterion) const
{
    Matcher m;
    m.column = fieldIndex(criterion.column);
    m.op = criterion.op;
    const ColumnType type = m_types[std::size_t(m.column)];
    const QString raw = criterion.value;
    const bool wildcard =
        criterion.op == Criterion::Op::Like && (criterion.anyPrefix || criterion.anySuffix);
    const QString original = criterion.column + QLatin1Char(' ') + raw;

    // A whole date typed into a search of a date column means that calendar day, in any of
    // the forms a librarian may type it; anything else ("Dec") is looked for in the text shown.
    if (wildcard && criterion.form != Criterion::ValueForm::Date && isDate(type)) {
        const QDate day = DisplayFormat::parseUserDate(raw);
        if (day.isValid()) {
            m.mode = Matcher::Mode::Equal;
            m.domain = Matcher::Domain::Date;
            m.date = day;
            return m;
        }
    }
    if (wildcard && criterion.form != Criterion::ValueForm::Date) {
        m.mode = criterion.anyPrefix && criterion.anySuffix ? Matcher::Mode::Contains
                 : criterion.anyPrefix                      ? Matcher::Mode::Suffix
                                                            : Matcher::Mode::Prefix;
        m.domain = Matcher::Domain::Text;
        m.useDisplay =
            !(type == ColumnType::Text || type == ColumnType::Integer || type == ColumnType::Real);
        const QByteArray utf8 = raw.toUtf8();
        m.needleAscii = isAscii({utf8.constData(), std::size_t(utf8.size())});
        m.needle = m.needleAscii ? asciiLower({utf8.constData(), std::size_t(utf8.size())})
                                 : std::string(utf8.constData(), std::size_t(utf8.size()));
        m.needleFolded = raw.toCaseFolded();
        return m;
    }

    m.mode = (criterion.op == Criterion::Op::Like || criterion.op == Criterion::Op::Equal ||
              criterion.op == Criterion::Op::NotEqual)
                 ? Matcher::Mode::Equal
                 : Matcher::Mode::Compare;
    if (criterion.form == Criterion::ValueForm::Date || isDate(type)) {
        if (!isDate(type))
            throw DbError::typeMismatch(original);
        m.domain = Matcher::Domain::Date;
        m.date = DisplayFormat::parseUserDate(raw);
        if (!m.date.isValid())
            throw DbError::typeMismatch(original);
        return m;
    }
    if (isNumeric(type)) {
        const QByteArray utf8 = raw.toUtf8();
        const auto number = parseNumber({utf8.constData(), std::size_t(utf8.size())});
        if (!number)
            throw DbError::typeMismatch(original);
        m.domain = Matcher::Domain::Number;
        m.number = *number;
        return m;
    }
    if (type == ColumnType::Bool) {
        const auto boolean = parseBool(raw);
        if (!boolean)
            throw DbError::typeMismatch(original);
        m.domain = Matcher::Domain::Bool;
        m.boolean = *boolean;
        return m;
    }
    m.domain = Matcher::Domain::Text;
    const QByteArray utf8 = raw.toUtf8();
    m.needle = std::string(utf8.constData(), std::size_t(utf8.size()));
    return m;
}

bool RecordSet::matches(const Matcher& m, int base) const
{
    if (cellNull(base, m.column))
        return false;
    const std::string_view cell = cellText(base, m.column);

    int order = 0; // the cell compared with the value
    switch (m.domain) {
    case Matcher::Domain::Text:
        if (m.mode == Matcher::Mode::Compare || m.mode == Matcher::Mode::Equal) {
            order = foldCompare(cell, m.needle);
            break;
        }
        if (!m.useDisplay && m.needleAscii && isAscii(cell)) {
            thread_local std::string folded;
            folded.assign(cell);
            for (char& c : folded)
                c = lower(c);
            const std::string_view hay(folded);
            switch (m.mode) {
            case Matcher::Mode::Contains:
                return hay.find(m.needle) != std::string_view::npos;
            case Matcher::Mode::Prefix:
                return hay.substr(0, m.needle.size()) == m.needle;
            default:
                return hay.size() >= m.needle.size() &&
                       hay.substr(hay.size() - m.needle.size()) == m.needle;
            }
        } else {
            const QString hay =
                (m.useDisplay ? cellDisplay(base, m.column) : fromUtf8(cell)).toCaseFolded();
            switch (m.mode) {
            case Matcher::Mode::Contains:
                return hay.contains(m.needleFolded);
            case Matcher::Mode::Prefix:
                return hay.startsWith(m.needleFolded);
            default:
                return hay.endsWith(m.needleFolded);
            }
        }
    case Matcher::Domain::Number: {
        const auto v = parseNumber(cell);
        if (!v)
            return false;
        order = *v < m.number ? -1 : (*v > m.number ? 1 : 0);
        break;
    }
    case Matcher::Domain::Date: {
        const QDate d = DisplayFormat::dateFromStorage(fromUtf8(cell));
        if (!d.isValid())
            return false;
        order = d < m.date ? -1 : (d > m.date ? 1 : 0);
        break;
    }
    case Matcher::Domain::Bool: {
        const auto v = parseNumber(cell);
        if (!v)
            return false;
        order = (*v != 0) == m.boolean ? 0 : 1;
        if (m.op != Criterion::Op::Equal && m.op != Criterion::Op::NotEqual &&
            m.op != Criterion::Op::Like)
            order = (*v != 0) < m.boolean ? -1 : ((*v != 0) > m.boolean ? 1 : 0);
        break;
    }
    }
    switch (m.op) {
    case Criterion::Op::Equal:
    case Criterion::Op::Like:
        return order == 0;
    case Criterion::Op::NotEqual:
        return order != 0;
    case Criterion::Op::Less:
        return order < 0;
    case Criterion::Op::LessEqual:
        return order <= 0;
    case Criterion::Op::Greater:
        return order > 0;
    case Criterion::Op::GreaterEqual:
        return order >= 0;
    }
    return false;
}

void RecordSet::find(const QString& criterion)
{
    const Matcher m = compile(Criterion::parse(criterion));
    int row = std::max(m_position, 1);
    for (; row <= recordCount(); ++row)
        if (matches(m, baseRow(row - 1)))
            break;
    setPosition(row);
}

void RecordSet::setFilter(const QString& criterion)
{
    const Matcher m = compile(Criterion::parse(criterion));
    std::vector<std::uint32_t> view;
    for (std::uint32_t base : m_ordered)
        if (matches(m, int(base)))
            view.push_back(base);
    m_view = std::move(view);
    m_filter = criterion;
    m_position = m_view.empty() ? 0 : 1;
    emit rowsReset();
    emit currentChanged();
}

void RecordSet::clearFilter()
{
    m_filter.clear();
    applyFilter();
    m_position = m_view.empty() ? 0 : 1;
    emit rowsReset();
    emit currentChanged();
}

void RecordSet::applyFilter()
{
    if (m_filter.isEmpty()) {
        m_view = m_ordered;
        return;
    }
    const Matcher m = compile(Criterion::parse(m_filter));
    m_view.clear();
    for (std::uint32_t base : m_ordered)
        if (matches(m, int(base)))
            m_view.push_back(base);
}

namespace {

// Byte order with ASCII letters folded; texts here are ASCII or already folded sort keys.
int foldedCompare(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(lower(a[i]));
        const auto y = static_cast<unsigned char>(lower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace

void RecordSet::rebuildOrder()
{
    const std::uint32_t rows = std::uint32_t(m_rowFirstCell.size());
    m_ordered.resize(rows);
    for (std::uint32_t r = 0; r < rows; ++r)
        m_ordered[r] = r;
    if (m_sort.isEmpty()) {
        applyFilter();
        return;
    }
    struct Key {
        int column;
        bool descending;
        ColumnType type;
    };
    std::vector<Key> keys;
    for (const SortKey& k : parseSortOrder(m_sort)) {
        const int column = fieldIndex(k.column);
        keys.push_back({column, k.descending, m_types[std::size_t(column)]});
    }

    // The first key becomes one contiguous entry per row: nulls first, then the value (or
    // the first sixteen folded bytes of the text), so most comparisons touch no cell at all.
    const Key& first = keys.front();
    const bool textual = !(isNumeric(first.type) || first.type == ColumnType::Bool);
    struct Entry {
        std::uint64_t prefix[2]; // text keys
        double number;           // number keys
        std::uint32_t length;    // bytes of the text key: up to 16, the prefix is the whole text
        std::uint32_t row;
        bool present; // not null
    };
    std::vector<Entry> entries(rows);
    std::vector<std::string> foldedText; // sort keys of texts beyond ASCII, by row
    for (std::uint32_t r = 0; r < rows; ++r) {
        Entry& e = entries[r];
        e.row = r;
        e.present = !cellNull(int(r), first.column);
        e.prefix[0] = e.prefix[1] = 0;
        e.number = 0;
        e.length = 0;
        if (!e.present)
            continue;
        std::string_view text = cellText(int(r), first.column);
        if (!textual) {
            e.number = parseNumber(text).value_or(0);
            continue;
        }
        if (!isAscii(text)) {
            if (foldedText.empty())
                foldedText.resize(rows);
            foldedText[r] = sortKeyOf(text);
            text = foldedText[r];
        }
        e.length = std::uint32_t(text.size());
        for (std::size_t half = 0; half < 2; ++half) {
            std::uint64_t p = 0;
            for (std::size_t i = half * 8; i < half * 8 + 8; ++i)
                p = (p << 8) | (i < text.size() ? static_cast<unsigned char>(lower(text[i])) : 0u);
            e.prefix[half] = p;
        }
    }
    auto textOf = [&](std::uint32_t r) -> std::string_view {
        return (!foldedText.empty() && !foldedText[r].empty()) ? std::string_view(foldedText[r])
                                                               : cellText(int(r), first.column);
    };
    auto compareLater = [&](const Key& key, std::uint32_t a, std::uint32_t b) -> int {
        const bool na = cellNull(int(a), key.column);
        const bool nb = cellNull(int(b), key.column);
        if (na || nb)
            return na == nb ? 0 : (na ? -1 : 1);
        if (isNumeric(key.type) || key.type == ColumnType::Bool) {
            const double x = parseNumber(cellText(int(a), key.column)).value_or(0);
            const double y = parseNumber(cellText(int(b), key.column)).value_or(0);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        return foldCompare(cellText(int(a), key.column), cellText(int(b), key.column));
    };
    if (keys.size() == 1 && textual) {
        // The common case, one text column: few branches, and texts of up to sixteen bytes
        // are told apart by their keys alone, without reading the cells.
        auto compareText = [&](const Entry& a, const Entry& b) {
            if (a.prefix[0] != b.prefix[0])
                return a.prefix[0] < b.prefix[0] ? -1 : 1;
            if (a.prefix[1] != b.prefix[1])
                return a.prefix[1] < b.prefix[1] ? -1 : 1;
            if (a.length <= 16 || b.length <= 16)
                return a.length == b.length ? 0 : (a.length < b.length ? -1 : 1);
            return foldedCompare(textOf(a.row), textOf(b.row));
        };
        const int direction = first.descending ? -1 : 1;
        std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            int c = a.present != b.present ? (a.present ? 1 : -1)
                    : a.present            ? compareText(a, b)
                                           : 0;
            c *= direction;
            return c != 0 ? c < 0 : a.row < b.row; // equal keys keep the statement's order
        });
        for (std::uint32_t i = 0; i < rows; ++i)
            m_ordered[i] = entries[i].row;
        applyFilter();
        return;
    }
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        int c = 0;
        if (a.present != b.present)
            c = a.present ? 1 : -1;
        else if (!a.present)
            c = 0;
        else if (textual)
            c = a.prefix[0] != b.prefix[0]   ? (a.prefix[0] < b.prefix[0] ? -1 : 1)
                : a.prefix[1] != b.prefix[1] ? (a.prefix[1] < b.prefix[1] ? -1 : 1)
                                             : foldedCompare(textOf(a.row), textOf(b.row));
        else
            c = a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
        if (first.descending)
            c = -c;
        for (std::size_t k = 1; c == 0 && k < keys.size(); ++k) {
            c = compareLater(keys[k], a.row, b.row);
            if (keys[k].descending)
                c = -c;
        }
        return c != 0 ? c < 0 : a.row < b.row; // equal keys keep the statement's order
    });
    for (std::uint32_t i = 0; i < rows; ++i)
        m_ordered[i] = entries[i].row;
    applyFilter();
}

void RecordSet::setSort(const QString& order)
{
    // Check the order before anything changes; an empty order is the statement's own.
    if (!order.trimmed().isEmpty())
        for (const SortKey& key : parseSortOrder(order))
            fieldIndex(key.column);
    m_sort = order.trimmed();
    reorderKeepingCurrent();
}

void RecordSet::reorderKeepingCurrent()
{
    const int current = (bof() || eof()) ? -1 : baseRow(m_position - 1);
    rebuildOrder();
    int position = m_view.empty() ? 0 : 1;
    if (current >= 0) {
        const auto it = std::find(m_view.begin(), m_view.end(), std::uint32_t(current));
        if (it != m_view.end())
            position = int(it - m_view.begin()) + 1;
    }
    m_position = position;
    emit rowsReset();
    emit currentChanged();
}

void RecordSet::requery()
{
    if (!m_connection)
        throw DbError(DbError::Kind::Database, 3704,
                      QStringLiteral("Operation is not allowed when the object is closed."));
    load();
    rebuildOrder();
    m_position = m_view.empty() ? 0 : 1;
    startReading(); // its rows arrive through the event loop, after these signals
    emit rowsReset();
    emit currentChanged();
}

void RecordSet::requeryAt(int position)
{
    requery();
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
                      QStringLiteral("Operation is not allowed when the object is closed."));
    Statement statement(*m_connection, row.sql, row.params);
    if (!statement.step())
        return;
    if (statement.columnCount() != m_columnCount)
        throw DbError(DbError::Kind::Database, DbError::SchemaChangedNumber,
                      QStringLiteral("The row read has other columns than the record set."));
    const std::uint32_t firstCell = std::uint32_t(m_cellEnd.size());
    appendRow(statement);
    if (replaceBase) {
        m_rowFirstCell.pop_back();
        m_rowFirstCell[std::size_t(*replaceBase)] = firstCell;
        emit rowsReset();
        return;
    }
    const std::uint32_t base = std::uint32_t(m_rowFirstCell.size() - 1);
    m_ordered.push_back(base);
    m_view.push_back(base);
    m_position = recordCount();
    emit rowsReset();
    emit currentChanged();
}
