#pragma once

#include "data/engine/Connection.h"
#include "data/engine/Query.h"
#include "data/recordset/Criterion.h"
#include "data/recordset/HeldRows.h"
#include "data/recordset/RowCells.h"
#include "data/recordset/RowReader.h"

#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rows of one statement, held in memory: counted, walked, found, filtered and sorted
// without going back to the database. Rows are packed as UTF-8 text (HeldRows), so a
// million-row catalogue costs little more than its text; a column that repeats its values
// holds each once.
class RecordSet : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        Grid,   // the grid screens and pickers
        Lookup, // counts, existence tests, pickers, report sources
        Forward // one pass (read the same way)
    };
    enum class ColumnType { Text, Integer, Real, Money, Date, DateTime, Bool };

    explicit RecordSet(QObject* parent = nullptr);
    RecordSet(Connection& connection, const QString& sql, const QVariantList& params = {},
              Kind kind = Kind::Lookup, QObject* parent = nullptr);
    ~RecordSet() override;

    void open(Connection& connection, const QString& sql, const QVariantList& params = {},
              Kind kind = Kind::Lookup);
    // Rows worked out by the program rather than read by a statement (a report of a result
    // computed in code); such a set has nothing to requery. Each row has a text per field.
    struct Field {
        QString name;
        ColumnType type = ColumnType::Text;
    };
    void openRows(const std::vector<Field>& fields, const std::vector<QStringList>& rows);
    void close();
    bool isOpen() const { return m_connection != nullptr || m_heldRows; }

    // A grid set that reads in the background shows its first rows at once and takes the
    // rest from a reader thread, so a long list never holds up the window. Set before open.
    void setReadsInBackground(bool background) { m_readsInBackground = background; }
    // A quicker way for the reader thread to the same rows as the statement; set before open.
    void setReaderPlan(RowReader::Plan plan) { m_readerPlan = std::move(plan); }
    // A column the statement computes declares no type, and its values tell only whether it
    // holds whole numbers; an amount of money is named here to be shown, found and sorted as
    // money. Set before open.
    void setFieldType(const QString& field, ColumnType type);
    bool isLoading() const { return m_reader != nullptr; }
    // Takes the rest of a background read now, for a caller that needs every row at once
    // (a typed code to find). The window keeps painting; user input waits meanwhile.
    void waitLoaded();
    // Runs `then` once every row is in (now, when they are), unless `context` is gone.
    void afterLoad(QObject* context, std::function<void()> then);
    // How many rows a background read takes before handing over to its thread; tests
    // lower it to read small lists in the background.
    static constexpr std::size_t DefaultFirstSliceRows = 2000; // a few milliseconds of reading
    static void setFirstSliceRows(std::size_t rows);
    QString statement() const { return m_sql; }

    // Shape.
    int fieldCount() const { return m_columnCount; }
    QString fieldName(int field) const;
    int fieldIndex(const QString& name) const; // throws UnknownColumn
    int findField(const QString& name) const;  // -1 when there is none
    ColumnType fieldType(int field) const;

    // Rows and the current row (1-based position; 0 before the first, count + 1 after the last).
    int recordCount() const { return int(m_viewAll ? m_viewRows : m_view.size()); }
    bool bof() const { return recordCount() == 0 || m_position < 1; }
    bool eof() const { return recordCount() == 0 || m_position > recordCount(); }
    int absolutePosition() const { return (bof() || eof()) ? 0 : m_position; }
    void setAbsolutePosition(int position); // throws InvalidCriterion when out of range
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();

    // Values of the current row; throws when there is none.
    QVariant value(int field) const;
    QVariant value(const QString& name) const;

    // Values by row (0-based, in the current order), for grids.
    bool isNull(int row, int field) const;
    QByteArrayView rawText(int row, int field) const;
    QVariant valueAt(int row, int field) const;
    QString displayText(int row, int field) const;

    // Moves to the first row at or after the current one that meets the criterion,
    // or past the last row when none does.
    void find(const QString& criterion);
    void setFilter(const QString& criterion); // the first remaining row becomes current
    void clearFilter();
    QString filter() const { return m_filter; }
    void setSort(const QString& order); // keeps the current row current
    QString sort() const { return m_sort; }
    void requery(); // reruns the statement, keeps filter and sort, moves to the first row
    // Reruns the statement and, once every row is in, moves to the row now at `position`
    // (the one after a removed row), or to the first row when the list got shorter.
    void requeryAt(int position);

    // After a write through the library's operations: the written row, read by `row` (the
    // set's own columns), joins the end and becomes current, or takes the current row's place.
    // The order stays as it was until the next requery.
    void appendRecord(const Query& row);
    void replaceCurrentRecord(const Query& row);

    // Bytes held for the rows (text, lengths, values held once and order), for the benchmarks.
    std::size_t memoryUsed() const;

signals:
    void currentChanged(); // the current row moved
    void rowsReset();      // rows, their order or their number changed
    // Rows read in the background join the end of the view.
    void rowsAppended();
    void loaded();                         // a background read ended
    void readFailed(const DbError& error); // ... and this is why it ended early

private:
    struct Matcher; // a criterion compiled against the columns (RecordSetFilter.cpp)
    class Ordering; // the rows sorted by the sort keys (RecordSetOrder.cpp)

    void load();
    void startReading();
    void stopReading();
    void takeBlock(RowReader::Block& block);
    void finishReading(const std::optional<DbError>& error);
    void learnType(int column, CellType engineType);
    void appendRow(const Statement& row);
    void rebuildOrder();
    void reorderKeepingCurrent();
    void applyFilter();
    // The rows at places [from, to) of the order that pass the filter.
    void appendMatching(const Matcher& matcher, std::size_t from, std::size_t to,
                        std::vector<std::uint32_t>& view) const;
    void appendPassing(std::size_t from, std::size_t to, std::vector<std::uint32_t>& view) const;
    void setPosition(int position);
    std::uint32_t orderedRow(std::size_t place) const
    {
        return m_ordered.empty() ? std::uint32_t(place) : m_ordered[place];
    }
    int baseRow(int row) const
    {
        return int(m_viewAll ? orderedRow(std::size_t(row)) : m_view[std::size_t(row)]);
    }
    int positionOf(int base) const; // 1-based in the view, 0 when filtered out
    bool cellNull(int base, int column) const;
    std::string_view cellText(int base, int column) const;
    QVariant typedValue(int base, int column) const;
    QString cellDisplay(int base, int column) const;
    Matcher compile(const Criterion& criterion) const;
    bool matches(const Matcher& matcher, int base) const;
    void requireRow() const;
    void takeRow(const Query& row, std::optional<int> replaceBase);

    Connection* m_connection = nullptr;
    bool m_heldRows = false; // opened by openRows
    QString m_sql;
    QVariantList m_params;
    Kind m_kind = Kind::Lookup;

    int m_columnCount = 0;
    std::vector<QString> m_names;
    std::vector<ColumnType> m_types;
    std::vector<bool> m_typeKnown;
    std::vector<std::pair<QString, ColumnType>> m_namedTypes; // from setFieldType

    HeldRows m_held;
    // Built only when needed: a million rows cost 4 MB in each.
    std::vector<std::uint32_t> m_ordered; // every row in sort order; empty: the statement's
    std::vector<std::uint32_t> m_view;    // the rows that pass the filter, in order
    bool m_viewAll = true;                // no filter: the view is the order ...
    std::size_t m_viewRows = 0;           // ... of this many rows (those the grid was told of)
    int m_position = 0;

    QString m_filter;
    QString m_sort;

    bool m_readsInBackground = false;
    bool m_readRest = false; // the statement had more rows than the first slice
    std::optional<RowReader::Plan> m_readerPlan;
    std::unique_ptr<RowReader> m_reader;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_afterLoad;
};

// The filter and the sort read cells in their inner loops, from other files: inline.
inline bool RecordSet::cellNull(int base, int column) const
{
    return m_held.isNull(std::size_t(base), column);
}

inline std::string_view RecordSet::cellText(int base, int column) const
{
    return m_held.text(std::size_t(base), column);
}
