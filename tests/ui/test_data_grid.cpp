#include "TestDatabase.h"
#include "TestRegistry.h"

#include "data/Globals.h"
#include "data/RecordSet.h"
#include "ui/DataGrid.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

class DataGridTest : public QObject {
    Q_OBJECT
private slots:
    void followsTheRecordSetBothWays()
    {
        TestDatabase db;
        for (int i = 1; i <= 5; ++i)
            db.addBook(QStringLiteral("B-%1").arg(i), QStringLiteral("Title %1").arg(i), 1, i,
                       QStringLiteral("Author"), i * 1.5);
        RecordSet rs(db_connection, QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC"),
                     {}, RecordSet::Kind::Grid);
        DataGrid grid;
        QAbstractItemModelTester tester(grid.model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        grid.setColumns({{QStringLiteral("BookNo"), QStringLiteral("BookNo"), 2085, true},
                         {QStringLiteral("Price"), QStringLiteral("Price"), 1080, true},
                         {QStringLiteral("BookCat"), QStringLiteral("BookCat"), 0, false}});
        grid.setRecordSet(&rs);
        grid.show();
        QSignalSpy rowChanged(&grid, &DataGrid::rowChanged);

        QCOMPARE(grid.model()->rowCount(), 5);
        QCOMPARE(grid.model()->data(grid.model()->index(1, 1)).toString(), QStringLiteral("3.00"));
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Price"));
        QVERIFY(grid.isColumnHidden(2));
        QCOMPARE(grid.columnWidth(0), 2085 / 15);

        rs.setAbsolutePosition(4);
        QCOMPARE(grid.currentIndex().row(), 3);
        QVERIFY(rowChanged.count() >= 1);

        grid.setCurrentIndex(grid.model()->index(1, 0));
        QCOMPARE(rs.absolutePosition(), 2);

        rs.setFilter(QStringLiteral("BookNo like *4*"));
        QCOMPARE(grid.model()->rowCount(), 1);
        QCOMPARE(grid.currentIndex().row(), 0);
        rs.setFilter(QStringLiteral("BookNo like *none*"));
        QCOMPARE(grid.model()->rowCount(), 0);
        QVERIFY(!grid.currentIndex().isValid());
    }
};
SHELVANE_TEST(DataGridTest)

#include "test_data_grid.moc"
