/*
 * Checks DataGrid against a RecordSet over a TestDatabase. Each case fills the database, opens a
 * Grid-kind RecordSet on qryBook sorted by title, and gives the grid its columns before attaching
 * the record set. The tests then compare the grid's model, current row, column widths and the text
 * each cell actually draws (shownText) with what the record set holds. The width checks run only
 * after the grid is shown, because rowsOnScreen reads the viewport's height.
 */
#include "ShownText.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/library/Globals.h"
#include "data/recordset/RecordSet.h"
#include "ui/DataGrid.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

namespace {

// Columns shared by the width tests. The fourth value false hides BookCat (index 3), which leaves
// four visible columns; largeListMeasuresOnlyTheRowsOnScreen counts on that number.
const QList<GridColumn> bookColumns{
    {QStringLiteral("BookNo"), QStringLiteral("BookNo"), 2085, true},
    {QStringLiteral("BookTitle"), QStringLiteral("BookTitle"), 4080, true},
    {QStringLiteral("Author"), QStringLiteral("Author"), 2085, true},
    {QStringLiteral("BookCat"), QStringLiteral("BookCat"), 0, false},
    {QStringLiteral("Available"), QStringLiteral("Available"), 900, true}};
// Index of BookTitle in bookColumns.
const int titleColumn = 1;

// Books B-001 .. B-n in title order; the title of `longRow` (0-based) is a long one.
void addBooks(TestDatabase& db, int n, int longRow = -1)
{
    for (int i = 0; i < n; ++i) {
        // Zero-padding keeps the text order equal to the number order ("Title 002" before "Title
        // 010"), so under ORDER BY BookTitle row i is book i. The long suffix keeps the same
        // prefix, so it does not move its row.
        QString title = QStringLiteral("Title %1").arg(i, 3, 10, QLatin1Char('0'));
        if (i == longRow)
            title +=
                QStringLiteral(": being the long and true account of a voyage to the far north");
        db.addBook(QStringLiteral("B-%1").arg(i, 3, 10, QLatin1Char('0')), title, 1, 2,
                   QStringLiteral("Author %1").arg(i));
    }
}

// Counts the cells the grid measures.
class CountingDelegate : public QStyledItemDelegate {
public:
    // Mutable because sizeHint is const. It counts every call, over all rows and columns.
    mutable int measured = 0;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
};

int rowsOnScreen(const DataGrid& grid)
{
    // rowAt of the bottom pixel line is -1 when the rows end above it, so every row is on screen.
    // Otherwise the row under the edge counts even if only part of it shows. Example: 5 short rows
    // in a tall viewport give -1, so the result is 5.
    return grid.rowAt(grid.viewport()->height() - 1) < 0
               ? grid.model()->rowCount()
               : grid.rowAt(grid.viewport()->height() - 1) + 1;
}

} // namespace

class DataGridTest : public QObject {
    Q_OBJECT
private slots:
    // Prices are i * 1.5, so row 1 (B-2) holds 3.0 and shows as "3.00". absolutePosition counts
    // from 1 while grid rows count from 0.
    void followsTheRecordSetBothWays()
    {
        TestDatabase db;
        for (int i = 1; i <= 5; ++i)
            db.addBook(QStringLiteral("B-%1").arg(i), QStringLiteral("Title %1").arg(i), 1, i,
                       QStringLiteral("Author"), i * 1.5);
        RecordSet rs(db_connection, QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC"),
                     {}, RecordSet::Kind::Grid);
        DataGrid grid;
        // In QtTest mode the tester fails the test on any model inconsistency while the record set
        // moves, filters or empties underneath it.
        QAbstractItemModelTester tester(grid.model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        grid.setColumns({{QStringLiteral("BookNo"), QStringLiteral("BookNo"), 2085, true},
                         {QStringLiteral("Price"), QStringLiteral("Price"), 1080, true},
                         {QStringLiteral("BookCat"), QStringLiteral("BookCat"), 0, false}});
        grid.setRecordSet(&rs);
        grid.show();
        // Created after show, so only the move made by setAbsolutePosition is counted. The check
        // uses >= 1 because the signal may fire more than once.
        QSignalSpy rowChanged(&grid, &DataGrid::rowChanged);

        QCOMPARE(grid.model()->rowCount(), 5);
        QCOMPARE(grid.model()->data(grid.model()->index(1, 1)).toString(), QStringLiteral("3.00"));
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Price"));
        QVERIFY(grid.isColumnHidden(2));

        // Position 4 is the fourth record, which is grid row 3.
        rs.setAbsolutePosition(4);
        QCOMPARE(grid.currentIndex().row(), 3);
        QVERIFY(rowChanged.count() >= 1);

        // Moving the grid to row 1 moves the record set to position 2.
        grid.setCurrentIndex(grid.model()->index(1, 0));
        QCOMPARE(rs.absolutePosition(), 2);

        // The filter uses * as its wildcard and leaves only B-4. The current row then falls back
        // to 0, and an empty result leaves no valid current index.
        rs.setFilter(QStringLiteral("BookNo like *4*"));
        QCOMPARE(grid.model()->rowCount(), 1);
        QCOMPARE(grid.currentIndex().row(), 0);
        rs.setFilter(QStringLiteral("BookNo like *none*"));
        QCOMPARE(grid.model()->rowCount(), 0);
        QVERIFY(!grid.currentIndex().isValid());
    }

    // Opened, each column shows its heading and the rows on screen whole; where they do not
    // fit, the widest column gives up room so that every other column stays in view.
    void columnsFitTheRowsOnScreen_data()
    {
        QTest::addColumn<int>("books");
        QTest::addColumn<int>("longRow");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("titlesWhole");
        // At 700 px every title fits.
        QTest::newRow("short titles") << 5 << -1 << 700 << true;
        // At 420 px the long title in row 2 cannot fit, so only that cell may be cut.
        QTest::newRow("a title longer than the grid") << 5 << 2 << 420 << false;
        // With 40 books and a height of 200, row 30 lies below the first screenful, so its long
        // title does not widen the column.
        QTest::newRow("a long title below the first screenful") << 40 << 30 << 900 << true;
    }
    void columnsFitTheRowsOnScreen()
    {
        QFETCH(int, books);
        QFETCH(int, longRow);
        QFETCH(int, width);
        QFETCH(bool, titlesWhole);
        TestDatabase db;
        addBooks(db, books, longRow);
        RecordSet rs(db_connection, QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC"),
                     {}, RecordSet::Kind::Grid);
        DataGrid grid;
        grid.setColumns(bookColumns);
        grid.setRecordSet(&rs);
        // A height of 200 keeps the 40-book case from showing every row at once.
        grid.resize(width, 200);
        grid.show();
        // Waits for exposure so the grid has laid out and measured its columns before widths are
        // read.
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        int total = 0;
        for (int c = 0; c < bookColumns.size(); ++c) {
            if (grid.isColumnHidden(c))
                continue;
            total += grid.columnWidth(c);
            // Each visible column is at least as wide as its heading needs.
            QVERIFY(grid.columnWidth(c) >= grid.horizontalHeader()->sectionSizeHint(c));
            for (int row = 0; row < rowsOnScreen(grid); ++row) {
                const QModelIndex cell = grid.model()->index(row, c);
                const QString text = grid.model()->data(cell).toString();
                // Only the long title in the too-narrow case may differ from the model's text;
                // every other on-screen cell must show its text whole.
                if (c == titleColumn && !titlesWhole && row == longRow)
                    QVERIFY2(shownText(grid, cell) != text, qPrintable(text));
                else
                    QCOMPARE(shownText(grid, cell), text);
            }
        }
        // The visible widths together fit the viewport, so no column is pushed out of view.
        QVERIFY(total <= grid.viewport()->width());
        // Applies only when the long row was off screen at opening. Seeing it cut after scrolling
        // shows that only the rows on screen were measured.
        if (longRow >= rowsOnScreen(grid)) {
            // Never measured, so its title is cut when it is scrolled into view.
            const QModelIndex title = grid.model()->index(longRow, titleColumn);
            grid.scrollTo(title);
            QVERIFY(shownText(grid, title) != grid.model()->data(title).toString());
        }

        // A filter, a sort or a requery keeps the widths the grid opened with.
        QList<int> opened;
        for (int c = 0; c < bookColumns.size(); ++c)
            opened << grid.columnWidth(c);
        // Every BookNo here contains a 0, so the filter keeps rows. The filter, sort and requery
        // together must leave every width as it opened.
        rs.setFilter(QStringLiteral("BookNo like *0*"));
        rs.setSort(QStringLiteral("Author Desc"));
        rs.requery();
        for (int c = 0; c < bookColumns.size(); ++c)
            QCOMPARE(grid.columnWidth(c), opened[c]);
        // The hidden column stays hidden through the requery.
        QVERIFY(grid.isColumnHidden(3));
    }

    // Made wider, the grid gives a narrowed column its room back and measures the rows that
    // came into view, until a width is set by hand.
    void widerGridGivesColumnsTheirRoomBack()
    {
        TestDatabase db;
        // Forty books, with row 2's title long.
        addBooks(db, 40, 2);
        // "Title 035" sorts before "Title 035: …", so this book lands at row 36, off the first
        // screen at 420x200.
        db.addBook(QStringLiteral("B-900"),
                   QStringLiteral("Title 035: the long way round the lakes"));
        RecordSet rs(db_connection, QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC"),
                     {}, RecordSet::Kind::Grid);
        DataGrid grid;
        grid.setColumns(bookColumns);
        grid.setRecordSet(&rs);
        grid.resize(420, 200);
        grid.show();
        const auto titleOf = [&](int row) { return grid.model()->index(row, titleColumn); };
        const QModelIndex narrowed = titleOf(2);
        // At 420 px the long title in row 2 is cut.
        QVERIFY(shownText(grid, narrowed) != grid.model()->data(narrowed).toString());
        // Sits between the narrow and wide sizes to show that a re-read does not freeze the
        // widths.
        rs.requery(); // the list read again is no width set by hand
        // After widening, the loop expects every title whole, including row 36, which came into
        // view only now.
        grid.resize(1600, 1200);
        for (int row = 0; row < grid.model()->rowCount(); ++row)
            QCOMPARE(shownText(grid, titleOf(row)), grid.model()->data(titleOf(row)).toString());

        // Setting a section width by hand counts as a manual width, so later narrowing and
        // widening leave it at 200.
        grid.horizontalHeader()->resizeSection(0, 200);
        grid.resize(420, 200);
        grid.resize(1800, 1300);
        QCOMPARE(grid.columnWidth(0), 200);
    }

    // A hundred thousand rows are not measured to open the list: only those on screen.
    void largeListMeasuresOnlyTheRowsOnScreen()
    {
        TestDatabase db;
        // One statement with a recursive CTE inserts books 1 to 100000.
        db_connection.execute(QStringLiteral(
            "INSERT INTO tblBooks (BookNo, Author, BookTitle, Category, Qty, Price) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
            "SELECT 'B-' || i, 'Author ' || i, 'Title ' || i, 1, 1, 1 FROM n"));
        RecordSet rs(db_connection, QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC"),
                     {}, RecordSet::Kind::Grid);
        DataGrid grid;
        // Installed before the columns and record set so that every measurement made while opening
        // is counted.
        CountingDelegate counting;
        grid.setItemDelegate(&counting);
        grid.setColumns(bookColumns);
        grid.setRecordSet(&rs);
        grid.resize(700, 300);
        grid.show();
        QCOMPARE(grid.model()->rowCount(), 100000);
        QVERIFY(counting.measured > 0);
        // bookColumns has five columns, one of them hidden.
        const int visibleColumns = 4;
        // Allows one extra, partly visible row per column. Together with measured > 0 this shows
        // the grid measured only the screenful and not all 100000 rows.
        QVERIFY2(counting.measured <= (rowsOnScreen(grid) + 1) * visibleColumns,
                 qPrintable(QString::number(counting.measured)));
        // counting was declared after grid, so it is destroyed first; detaching it keeps the grid
        // from pointing at a dead delegate.
        grid.setItemDelegate(nullptr);
    }
};
// Registers the class with the test runner.
SHELVANE_TEST(DataGridTest)

#include "test_data_grid.moc"
