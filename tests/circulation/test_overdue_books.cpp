/*
 * Exercises the overdue-books screen through its main-window menu entry, its grid and its Sort,
 * Filter, Return and Remove buttons. Each test builds an OverdueLibrary fixture for the fixed day
 * and checks the screen's record set against the fixture's own list of overdue loans, matching
 * rows by their Sort key. Sort and Filter dialogs, and the return dialog, are driven by a function
 * handed to ui::setModalDriver, which is called with each modal dialog the screen opens. init
 * fixes the clock before every test, and cleanup frees the clock and clears the driver so that no
 * test inherits another's.
 */
#include "ComboBoxes.h"
#include "MessageScript.h"
#include "OverdueLibrary.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "browse/FRM_FILTER.h"
#include "browse/FRM_SORT.h"
#include "circulation/FRM_OVERDUE_BOOKS.h"
#include "circulation/frm_barrowed_ret.h"
#include "data/engine/DisplayFormat.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/Clock.h"
#include "ui/Modal.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// The one day that both the clock (set in init) and every OverdueLibrary are built for, so the
// days late and fines the fixture expects are counted from the same day the screen counts from.
const QDate today(2026, 12, 12);

// Keeps the order overdue() returns. The result is compared as-is with keysOf's sorted list, so
// those comparisons need overdue() to list its keys in ascending order.
QList<qint64> overdueKeys(const OverdueLibrary& lib)
{
    QList<qint64> keys;
    for (const OverdueLibrary::Loan& loan : lib.overdue())
        keys << loan.sort;
    return keys;
}

// What a computed column should show for each overdue loan, with its number.
QList<std::pair<double, QString>> expectedValues(const OverdueLibrary& lib, const QString& field)
{
    // Each pair holds the number, used to work out the expected sort order, and the text the grid
    // should show. For example, 12 days late gives (12, "12"). Any field other than DaysLate is
    // treated as the fine.
    QList<std::pair<double, QString>> values;
    for (const OverdueLibrary::Loan& loan : lib.overdue()) {
        if (field == QLatin1String("DaysLate"))
            values.append({loan.daysLate, QString::number(loan.daysLate)});
        else
            values.append({loan.fine, DisplayFormat::money(loan.fine)});
    }
    return values;
}

// Reads the Sort column of every row, 0 to recordCount() - 1, and then sorts the keys, so the
// grid's current order does not affect the comparison.
QList<qint64> keysOf(RecordSet& rs)
{
    QList<qint64> keys;
    const int sort = rs.fieldIndex(QStringLiteral("Sort"));
    for (int row = 0; row < rs.recordCount(); ++row)
        keys << rs.valueAt(row, sort).toLongLong();
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The texts the grid shows for a field, top to bottom.
QStringList columnTexts(const GridScreen& screen, const QString& field)
{
    // Finds the grid column from the position of the field in the screen's configured columns.
    // That position is taken to be the model's column. The loop has no bound, so the field must be
    // one of the configured columns.
    const QAbstractItemModel* model = screen.DataGrid1->model();
    int column = 0;
    while (screen.config().columns.at(column).field != field)
        ++column;
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

} // namespace

class OverdueBooksTest : public QObject {
    Q_OBJECT
private slots:
    // Every test starts at 9:00 on the fixed day, whatever the real date is.
    void init() { Clock::set(QDateTime(today, QTime(9, 0))); }
    // Frees the clock and drops the dialog driver so the next test starts without either.
    void cleanup()
    {
        Clock::set(std::nullopt);
        ui::setModalDriver({});
    }

    // Opened from the Books menu: every loan out past its due day, whatever day it was due,
    // with the days late and the fine the rules suggest; Reload keeps the day it opened on.
    void listsEveryLoanPastItsDueDay()
    {
        OverdueLibrary lib(today);
        const QList<qint64> overdue = overdueKeys(lib);
        // More than ten overdue loans, so the check covers a spread of due days rather than one or
        // two.
        QVERIFY(overdue.size() > 10);
        // Opens the main window on the fixture's own database file. registerScreens must run
        // before the menu action is used, so that triggering it has a screen to open.
        MAIN_CONTAINER window(lib.db.path());
        registerScreens(window);
        QAction* entry = window.action(Command::OverdueBooks);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        auto* screen = qobject_cast<FRM_OVERDUE_BOOKS*>(window.screen(Command::OverdueBooks));
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Overdue Books"));
        QCOMPARE(screen->Caption->text(), QStringLiteral("List of Overdue Books"));
        QStringList headings;
        const QAbstractItemModel* model = screen->DataGrid1->model();
        for (int c = 0; c < model->columnCount(); ++c)
            headings << model->headerData(c, Qt::Horizontal).toString();
        // The field names DaysLate and SuggestedFine are shown under the headings "Days Late" and
        // "Suggested Fine".
        QCOMPARE(headings,
                 (QStringList{QStringLiteral("BookNo"), QStringLiteral("BookTitle"),
                              QStringLiteral("StudentID"), QStringLiteral("StudentName"),
                              QStringLiteral("CourseName"), QStringLiteral("LevelName"),
                              QStringLiteral("DateBarrowed"), QStringLiteral("DateDue"),
                              QStringLiteral("Days Late"), QStringLiteral("Suggested Fine")}));
        QCOMPARE(keysOf(screen->RS_OVERDUEBOOKS), overdue);
        // Both lists are sorted before they are compared, because the grid's row order need not
        // match the fixture's order. Only the set of texts is checked here.
        for (const QString& field : {QStringLiteral("DaysLate"), QStringLiteral("SuggestedFine")}) {
            QStringList expected;
            for (const auto& value : expectedValues(lib, field))
                expected << value.second;
            QStringList shown = columnTexts(*screen, field);
            expected.sort();
            shown.sort();
            QCOMPARE(shown, expected);
        }

        // Moves the clock 30 days ahead before clicking Reload. Getting the same keys back shows
        // the reload still measures lateness from the opening day, since a list read against the
        // later day could include other loans.
        Clock::set(QDateTime(today.addDays(30), QTime(9, 0)));
        QTest::mouseClick(screen->Command7, Qt::LeftButton);
        QCOMPARE(keysOf(screen->RS_OVERDUEBOOKS), overdue);
    }

    // Sort and Filter work on the computed columns: as numbers, and on what the grid shows.
    void sortAndFilterTheComputedColumns_data()
    {
        // Each row drives either the Sort or the Filter dialog, on one of the two computed
        // columns.
        QTest::addColumn<QString>("action"); // "sort" or "filter"
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("entry"); // the sort order's direction, or the text to filter
        // For a sort, the direction is appended to the field name to give the combo entry, so this
        // row picks "DaysLate Desc".
        QTest::newRow("days late, longest first")
            << QStringLiteral("sort") << QStringLiteral("DaysLate") << QStringLiteral("Desc");
        QTest::newRow("fine, smallest first")
            << QStringLiteral("sort") << QStringLiteral("SuggestedFine") << QStringLiteral("Asc");
        // The filter matches on the text shown, so "1" keeps 1, 10, 21 and so on, not only loans
        // exactly one day late.
        QTest::newRow("days late with a 1")
            << QStringLiteral("filter") << QStringLiteral("DaysLate") << QStringLiteral("1");
        // Keeps fines whose money text contains ".50".
        QTest::newRow("fines in half units")
            << QStringLiteral("filter") << QStringLiteral("SuggestedFine") << QStringLiteral(".50");
    }
    void sortAndFilterTheComputedColumns()
    {
        QFETCH(QString, action);
        QFETCH(QString, field);
        QFETCH(QString, entry);
        OverdueLibrary lib(today);
        FRM_OVERDUE_BOOKS screen;
        QList<std::pair<double, QString>> values = expectedValues(lib, field);
        QStringList expected;
        MessageScript shown;
        if (action == QLatin1String("sort")) {
            // Sorting on the numbers puts 9 before 10 when ascending, where a text sort would put
            // "10" first. Equal numbers give equal texts, so the order kept among ties cannot
            // change the expected list.
            std::stable_sort(values.begin(), values.end(), [&](const auto& a, const auto& b) {
                return entry == QLatin1String("Asc") ? a.first < b.first : a.first > b.first;
            });
            for (const auto& value : values)
                expected << value.second;
            // Called when Command5 opens the sort dialog. It picks the combo entry and confirms
            // with Command1.
            ui::setModalDriver([&](QDialog& dialog) {
                auto& sort = dynamic_cast<FRM_SORT&>(dialog);
                choose(sort.Combo1, QString(field + QLatin1Char(' ') + entry));
                QTest::mouseClick(sort.Command1, Qt::LeftButton);
            });
            QTest::mouseClick(screen.Command5, Qt::LeftButton);
        } else {
            for (const auto& value : values)
                if (value.second.contains(entry))
                    expected << value.second;
            // The filter must keep some rows but not all of them, or a filter that did nothing, or
            // one that hid everything, would also pass.
            QVERIFY(!expected.isEmpty());
            QVERIFY(expected.size() < values.size());
            // Called when Command4 opens the filter dialog. It chooses the field, types the text
            // and confirms.
            ui::setModalDriver([&](QDialog& dialog) {
                auto& filter = dynamic_cast<FRM_FILTER&>(dialog);
                choose(filter.Combo1, field);
                filter.Text1->setText(entry);
                QTest::mouseClick(filter.Command1, Qt::LeftButton);
            });
            QTest::mouseClick(screen.Command4, Qt::LeftButton);
        }
        // No message box may appear during the sort or the filter.
        QVERIFY(shown.shown().isEmpty());
        QStringList texts = columnTexts(screen, field);
        // A filter keeps the grid's order, which need not follow the fixture's, so only filter
        // results are compared as sorted lists. Sort results are compared in order.
        if (action == QLatin1String("filter")) {
            expected.sort();
            texts.sort();
        }
        QCOMPARE(texts, expected);
    }

    // Returned (Enter presses Return) or removed from this screen, a loan leaves its list.
    void aLoanTakenBackLeavesTheList_data()
    {
        // The same loan leaves the list whether it is returned or removed.
        QTest::addColumn<bool>("returning");
        QTest::newRow("returned") << true;
        QTest::newRow("removed") << false;
    }
    void aLoanTakenBackLeavesTheList()
    {
        QFETCH(bool, returning);
        OverdueLibrary lib(today);
        FRM_OVERDUE_BOOKS screen;
        screen.show();
        // Waits until the window is active, so the key press on the grid reaches it.
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        RecordSet& rs = screen.RS_OVERDUEBOOKS;
        const int before = rs.recordCount();
        rs.setAbsolutePosition(2);
        // Remembers the selected loan's key, to check afterwards that this particular loan is the
        // one that left the list.
        const qint64 loan = rs.value(QStringLiteral("Sort")).toLongLong();
        MessageScript shown;
        if (returning) {
            // Confirms the return dialog that Enter on the grid opens.
            ui::setModalDriver([](QDialog& dialog) {
                QTest::mouseClick(qobject_cast<frm_barrowed_ret*>(&dialog)->Command1,
                                  Qt::LeftButton);
            });
            screen.DataGrid1->setFocus();
            QTest::keyClick(screen.DataGrid1, Qt::Key_Return);
            QCOMPARE(shown.texts(),
                     QStringList{QStringLiteral("Book has been successfully returned.")});
        } else {
            // Answers Yes to the removal question. The removal's own message is then the last one
            // shown.
            shown.answer(ui::Answer::Yes);
            QTest::mouseClick(screen.Command6, Qt::LeftButton);
            QCOMPARE(shown.texts().last(), QStringLiteral("Record has been successfully removed."));
        }
        // The record set reloads after the change, so the counts are checked only once loading has
        // finished.
        QTRY_VERIFY(!rs.isLoading());
        QCOMPARE(rs.recordCount(), before - 1);
        QVERIFY(!keysOf(rs).contains(loan));
        // The remaining keys must still match the fixture's overdue list after the change.
        QCOMPARE(keysOf(rs), overdueKeys(lib));
    }
};
SHELVANE_TEST(OverdueBooksTest)

#include "test_overdue_books.moc"
