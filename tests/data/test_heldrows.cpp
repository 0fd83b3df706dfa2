#include "TestRegistry.h"

#include "data/recordset/HeldRows.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace {

using Cell = std::optional<std::string>;

// Rows past two choices of shared columns, with every kind of cell the layout treats apart.
constexpr int Rows = 40000;
constexpr int Columns = 5;

Cell cellOf(int r, int c)
{
    switch (c) {
    case 0: // unique: stays in line
        return "row-" + std::to_string(r);
    case 1: { // a few values beyond ASCII, with nulls and empty texts among them
        if (r % 7 == 0)
            return std::nullopt;
        if (r % 11 == 0)
            return std::string();
        static const char* const names[] = {"Ünïcode", "naïve", "Émile", "日本語", "plain"};
        return std::string(names[r % 5]);
    }
    case 2: // unique, some longer than a length byte holds, some null
        if (r % 1000 == 0)
            return std::string(r % 2000 == 0 ? 70000 : 300, char('a' + r % 26));
        if (r % 13 == 0)
            return std::nullopt;
        return "t" + std::to_string(r * 7);
    case 3: // shared early, then more values than a one-byte code holds
        return std::to_string(r < 20000 ? r % 200 : r % 700);
    default: // a repeated value longer than a length byte holds
        return std::string(300, char('x' + r % 3));
    }
}

template <typename Source> void append(HeldRows& rows, Source&& source)
{
    rows.appendRow([&](int c, std::string_view& text) {
        const Cell& cell = source(c);
        if (!cell)
            return false;
        text = *cell;
        return true;
    });
}

void fill(HeldRows& rows)
{
    rows.reset(Columns);
    std::vector<Cell> cells(Columns);
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c)
            cells[std::size_t(c)] = cellOf(r, c);
        append(rows, [&](int c) -> const Cell& { return cells[std::size_t(c)]; });
    }
}

// The first row whose cell differs, as "row r column c", or empty.
QString firstDifference(const HeldRows& rows, const std::vector<std::vector<Cell>>& expected)
{
    if (rows.rows() != expected.size())
        return QStringLiteral("%1 rows").arg(rows.rows());
    for (std::size_t r = 0; r < expected.size(); ++r)
        for (int c = 0; c < Columns; ++c) {
            const Cell& want = expected[r][std::size_t(c)];
            const bool null = rows.isNull(r, c);
            if (null != !want || (want && rows.text(r, c) != *want))
                return QStringLiteral("row %1 column %2").arg(r).arg(c);
        }
    return {};
}

} // namespace

class HeldRowsTest : public QObject {
    Q_OBJECT

    std::vector<std::vector<Cell>> m_expected;

private slots:
    void initTestCase()
    {
        for (int r = 0; r < Rows; ++r) {
            m_expected.emplace_back();
            for (int c = 0; c < Columns; ++c)
                m_expected.back().push_back(cellOf(r, c));
        }
    }

    // Each cell reads back as it came, while the rows come in, after the last choice, and
    // after rows are written over or added to a settled set.
    void cellsReadBackInEveryLayout()
    {
        HeldRows rows;
        fill(rows);
        QCOMPARE(firstDifference(rows, m_expected), QString());
        QVERIFY(rows.isShared(1));
        QVERIFY(rows.isShared(3));
        QVERIFY(rows.isShared(4));
        QVERIFY(!rows.isShared(0));
        QVERIFY(!rows.isShared(2));

        rows.settle();
        QCOMPARE(firstDifference(rows, m_expected), QString());

        // Written over: long and short, null and empty, values the columns never had.
        std::vector<std::vector<Cell>> expected = m_expected;
        const std::vector<std::pair<std::size_t, std::vector<Cell>>> writes = {
            {0, {"new-0", "ça-neuf", std::nullopt, "9999", std::string(400, 'q')}},
            {1000, {std::string(500, 'w'), std::nullopt, "short", std::nullopt, "y"}},
            {Rows - 1, {std::string(), std::string(), std::string(256, 'z'), "0", std::nullopt}},
            {1000, {"again", "naïve", std::string(70000, 'k'), "1", std::string(300, 'x')}},
        };
        for (const auto& [row, cells] : writes) {
            rows.replaceRow(row, [&](int c, std::string_view& text) {
                const Cell& cell = cells[std::size_t(c)];
                if (cell)
                    text = *cell;
                return bool(cell);
            });
            expected[row] = cells;
        }
        const std::vector<Cell> added = {"added", "日本語-2", std::string(1000, 'l'), "700",
                                         std::nullopt};
        append(rows, [&](int c) -> const Cell& { return added[std::size_t(c)]; });
        expected.push_back(added);
        QCOMPARE(firstDifference(rows, expected), QString());
    }

    // Held far below its text once repeated columns are shared; a few rows are all in line.
    void sharedColumnsTakeLessRoom()
    {
        HeldRows rows;
        fill(rows);
        rows.settle();
        std::size_t text = 0;
        for (const auto& row : m_expected)
            for (const Cell& cell : row)
                text += cell ? cell->size() : 0;
        QVERIFY2(rows.memoryUsed() < text / 2, qPrintable(QString::number(rows.memoryUsed())));

        HeldRows few;
        few.reset(2);
        const std::vector<Cell> row = {"a", "b"};
        append(few, [&](int c) -> const Cell& { return row[std::size_t(c)]; });
        few.settle();
        QVERIFY(!few.isShared(0));
        QCOMPARE(few.text(0, 1), std::string_view("b"));
    }
};
SHELVANE_TEST(HeldRowsTest)

#include "test_heldrows.moc"
