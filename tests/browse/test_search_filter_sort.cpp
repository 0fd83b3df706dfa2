/*
 * Qt tests that drive the search, filter and sort browse dialogs against a five-book record set
 * shown in a data grid. Each test builds a Catalogue (or its own student set), creates a dialog
 * through make, and wires it to the set and grid. It then types into Text1, picks from Combo1 and
 * presses Command1 or Command2, either directly after open or inside a driver passed to
 * ui::setModalDriver. Afterwards it checks the set's position, filter, sort and record count, the
 * grid's current row, and the messages captured by MessageScript. The modal driver is shared
 * state, so cleanup clears it after every test.
 */
#include "ComboBoxes.h"
#include "MessageScript.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "browse/FRM_FILTER.h"
#include "browse/FRM_SEARCH.h"
#include "browse/FRM_SORT.h"
#include "data/library/Globals.h"
#include "data/recordset/RecordSet.h"
#include "ui/DataGrid.h"
#include "ui/Modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Text1 holds this text on every opening, with all of it selected; the missing-input test treats
// it as no text given.
const QString placeholder = QStringLiteral("Enter some text here!");
// Expected warning when the chosen list entry names no field the record set can use.
const QString invalidSection = QStringLiteral("Please select a valid section from the list.");
// Compared exactly, including the CR LF pair and its spelling, so any change here must match what
// the dialogs show character for character.
const QString typeWarning = QStringLiteral(
    "Please enter an appropriate value that correspand\r\nwhere to find it (ex.Search for "
    "10/23/1985 and Look in Date).");

// Builds the expected failed-search warning; notFound("Zebra", "Author") gives "Could not find
// 'Zebra' in 'Author'.".
QString notFound(const QString& text, const QString& field)
{
    return QString(QStringLiteral("Could not find '") + text + QStringLiteral("' in '") + field +
                   QStringLiteral("'."));
}

// The first two GridColumn members both take the name, and the width is 1500. The dialogs list the
// first member, as the student sort test shows with CourseName over the caption Course.
GridColumn column(const char* field, bool visible = true)
{
    const QString name = QString::fromLatin1(field);
    return {name, name, 1500, visible};
}

// Five books in BookNo order, "Dune" in three titles (rows 1, 3 and 5), shown in a grid with
// two hidden columns. Extra grid columns may name fields the record set does not have.
struct Catalogue {
    // Declaration order matters: members are destroyed in reverse, so the grid, which holds a
    // pointer to rs, goes before rs, and rs goes before the database it reads.
    TestDatabase db;
    RecordSet rs;
    DataGrid grid;

    explicit Catalogue(const QList<GridColumn>& extra = {})
    {
        const QString herbert = QStringLiteral("Frank Herbert");
        const QString austen = QStringLiteral("Jane Austen");
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Dune"), 1, 1, herbert, 10.0);
        db.addBook(QStringLiteral("B-2"), QStringLiteral("Emma"), 1, 1, austen, 8.0);
        db.addBook(QStringLiteral("B-3"), QStringLiteral("Dune Messiah"), 1, 1, herbert, 9.0);
        db.addBook(QStringLiteral("B-4"), QStringLiteral("Persuasion"), 1, 1, austen, 12.0);
        db.addBook(QStringLiteral("B-5"), QStringLiteral("Children of Dune"), 1, 1, herbert, 11.0);
        // Gives B-4 a known arrival date, so the typeFallback rows searching 10/23/1985 in
        // DateArrived land on B-4.
        db_connection.execute(
            QStringLiteral("UPDATE tblBooks SET DateArrived = '1985-10-23' WHERE BookNo = 'B-4'"));
        // Ordering by BookNo makes absolute positions 1 to 5 match B-1 to B-5, which every
        // position check below relies on.
        rs.open(db_connection, QStringLiteral("SELECT * FROM qryBook ORDER BY BookNo"), {},
                RecordSet::Kind::Grid);
        // DateArrived and BookCat are hidden, so the dialogs offer only BookNo, BookTitle, Author
        // and Price, followed by any extra columns.
        grid.setColumns(QList<GridColumn>{column("BookNo"), column("BookTitle"),
                                          column("DateArrived", false), column("Author"),
                                          column("Price"), column("BookCat", false)} +
                        extra);
        grid.setRecordSet(&rs);
    }

    // BookNo of the current record, used to name the row the set is on.
    QString bookNo() const { return rs.value(QStringLiteral("BookNo")).toString(); }
};

enum class Kind { Search, Filter, Sort };

// The caller owns the result. The empty return after the switch is reached only for a value
// outside the three enumerators.
std::unique_ptr<BrowseDialog> make(Kind kind)
{
    switch (kind) {
    case Kind::Search:
        return std::make_unique<FRM_SEARCH>();
    case Kind::Filter:
        return std::make_unique<FRM_FILTER>();
    case Kind::Sort:
        return std::make_unique<FRM_SORT>();
    }
    return {};
}

// What a caller does before the modal show, then the show itself, left open for the test.
void open(BrowseDialog& dialog, RecordSet& rs, DataGrid& grid)
{
    // Set before show, and the tests read Combo1's list straight after open. Reject clears both
    // pointers (checked in dialogsOpenEmptyWithVisibleColumnsOnly), so every opening must set them
    // again.
    dialog.source_rs = &rs;
    dialog.source_dg = &grid;
    dialog.show();
    // On failure QVERIFY returns only from this helper, so the calling test keeps running against
    // a dialog that may not be active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

void type(QLineEdit* box, const QString& text)
{
    // Focus plus selectAll makes the typed keys replace what is there, such as the placeholder,
    // instead of being appended to it.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class SearchFilterSortTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and passes an empty driver, so a lambda capturing a finished
    // test's locals is not used by a later show_modal.
    void cleanup() { ui::setModalDriver({}); }

    void dialogsOpenEmptyWithVisibleColumnsOnly()
    {
        Catalogue books;
        // The four visible columns in grid order; the hidden DateArrived and BookCat must not
        // appear.
        const QStringList fields{QStringLiteral("BookNo"), QStringLiteral("BookTitle"),
                                 QStringLiteral("Author"), QStringLiteral("Price")};
        // Each field yields an Asc entry then a Desc entry, so four fields give eight, e.g.
        // "BookNo Asc", "BookNo Desc", "BookTitle Asc" and so on.
        QStringList sortEntries;
        for (const QString& f : fields)
            sortEntries << QString(f + QStringLiteral(" Asc"))
                        << QString(f + QStringLiteral(" Desc"));
        const struct {
            Kind kind;
            QString title;
            QString action;
            QStringList list;
            // Sort has only two, because Label3 exists only on CriterionDialog.
            QStringList labels; // Label2, Label1, Label3
        } cases[] = {
            {Kind::Search,
             QStringLiteral("Search Records"),
             QStringLiteral("Search"),
             fields,
             {QStringLiteral(
                  "Enter a text which you want to search and select a field where to locate "
                  "it. Click 'Cancel' if you want to cancel searching of records"),
              QStringLiteral("Look in:"), QStringLiteral("Search for:")}},
            {Kind::Filter,
             QStringLiteral("Filter Records"),
             QStringLiteral("Filter"),
             fields,
             {QStringLiteral(
                  "Enter a text which you want to filter and select a field where to locate "
                  "it. Click 'Cancel' if you want to cancel filtering of records"),
              QStringLiteral("Look in:"), QStringLiteral("Look for:")}},
            {Kind::Sort,
             QStringLiteral("Sort Records"),
             QStringLiteral("Sort"),
             sortEntries,
             {QStringLiteral("Select a field to be sorted bellow and click 'Sort' button. Click "
                             "'Cancel' if you want to cancel sorting of records"),
              QStringLiteral("Sort records by:")}}};
        for (const auto& c : cases) {
            // One dialog object is reused for both openings, so anything the first opening leaves
            // behind would show up in the second.
            const auto dialog = make(c.kind);
            // Opened twice: the list is filled afresh, not appended to.
            for (int opening = 0; opening < 2; ++opening) {
                open(*dialog, books.rs, books.grid);
                QCOMPARE(dialog->windowTitle(), c.title);
                QCOMPARE(dialog->Command1->text(), c.action);
                QCOMPARE(dialog->Command2->text(), QStringLiteral("Cancel"));
                QVERIFY(dialog->Command1->isDefault());
                QStringList labels{dialog->Label2->text(), dialog->Label1->text()};
                if (auto* criterion = qobject_cast<CriterionDialog*>(dialog.get()))
                    labels << criterion->Label3->text();
                QCOMPARE(labels, c.labels);
                QCOMPARE(itemsOf(*dialog->Combo1), c.list);
                QCOMPARE(dialog->Combo1->currentIndex(), -1);
                QCOMPARE(dialog->Combo1->currentText(), QString());
                // The dialogs must show neither minimise nor maximise buttons.
                QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
                if (auto* criterion = qobject_cast<CriterionDialog*>(dialog.get())) {
                    QCOMPARE(criterion->Text1->text(), placeholder);
                    QCOMPARE(dialog->focusWidget(), criterion->Text1);
                    QCOMPARE(criterion->Text1->selectedText(), placeholder);
                    // Leftover text that the second opening must replace with the placeholder, as
                    // the check on Text1 above shows.
                    type(criterion->Text1, QStringLiteral("left over"));
                } else {
                    QCOMPARE(dialog->focusWidget(), dialog->Combo1);
                }
                // Leaves a selection behind, so the second opening proves the current index goes
                // back to -1.
                choose(dialog->Combo1, c.list.first());
                dialog->reject();
                // Reject drops both source pointers, which is why open sets them each time.
                QVERIFY(!dialog->source_rs && !dialog->source_dg);
            }
        }
    }

    void listTakesNoTyping()
    {
        Catalogue books;
        FRM_SEARCH dialog;
        open(dialog, books.rs, books.grid);
        dialog.Combo1->setFocus();
        // Typing into the list neither selects a matching entry nor adds one: the text stays empty
        // here and the count stays at the four fields.
        QTest::keyClicks(dialog.Combo1, QStringLiteral("BookNo"));
        QCOMPARE(dialog.Combo1->currentText(), QString());
        choose(dialog.Combo1, QStringLiteral("Author"));
        QTest::keyClicks(dialog.Combo1, QStringLiteral("x"));
        QTest::keyClick(dialog.Combo1, Qt::Key_Backspace);
        QCOMPARE(dialog.Combo1->currentText(), QStringLiteral("Author"));
        QCOMPARE(dialog.Combo1->count(), 4);
    }

    void searchWalksThroughTheMatches()
    {
        Catalogue books;
        // The first search still finds row 1, not row 3, so a fresh search starts from the first
        // record whatever row is current.
        books.rs.setAbsolutePosition(2);
        MessageScript messages;
        FRM_SEARCH dialog;
        open(dialog, books.rs, books.grid);
        type(dialog.Text1, QStringLiteral("dune"));
        choose(dialog.Combo1, QStringLiteral("BookTitle"));

        // Expected trace for "dune" in BookTitle: rows 1, 3 and 5 match. The fourth press finds
        // nothing after 5, stays on 5, reports "Search completed." and leaves next mode. The fifth
        // press starts over at row 1. The button keeps the text "Search Next" throughout.
        const struct {
            int row;
            bool nextMode;
            QString message;
        } steps[] = {{1, true, {}},
                     {3, true, {}},
                     {5, true, {}},
                     {5, false, QStringLiteral("Search completed.")},
                     {1, true, {}}};
        for (const auto& step : steps) {
            messages.clear();
            // Compares addresses to pick the second step, which presses Return in Text1 instead of
            // clicking, proving Command1 is the default button.
            if (&step == &steps[1])
                QTest::keyClick(dialog.Text1, Qt::Key_Return); // the default button
            else
                click(dialog.Command1);
            QCOMPARE(books.rs.absolutePosition(), step.row);
            // Absolute positions count from 1 and grid rows from 0, so position 3 is grid row 2.
            QCOMPARE(books.grid.currentIndex().row(), step.row - 1);
            QCOMPARE(dialog.next_mode, step.nextMode);
            QCOMPARE(dialog.Command1->text(), QStringLiteral("Search Next"));
            QCOMPARE(messages.texts(),
                     step.message.isEmpty() ? QStringList() : QStringList{step.message});
            if (!step.message.isEmpty())
                QCOMPARE(messages.shown().first().icon, ui::Icon::Information);
            QVERIFY(dialog.isVisible());
        }

        // The next opening starts a new search, whatever the last one left.
        dialog.reject();
        // Reject resets the saved position to 0; the reopened dialog then shows "Search" and is
        // out of next mode.
        QCOMPARE(dialog.saved_position, 0);
        open(dialog, books.rs, books.grid);
        QCOMPARE(dialog.Command1->text(), QStringLiteral("Search"));
        QVERIFY(!dialog.next_mode);
    }

    void searchFindingNothingKeepsTheRow()
    {
        Catalogue books;
        // Row 4 is B-4, and a miss must leave the set there.
        books.rs.setAbsolutePosition(4);
        MessageScript messages;
        FRM_SEARCH dialog;
        open(dialog, books.rs, books.grid);
        type(dialog.Text1, QStringLiteral("Zebra"));
        choose(dialog.Combo1, QStringLiteral("Author"));
        click(dialog.Command1);
        QCOMPARE(messages.texts(),
                 QStringList{notFound(QStringLiteral("Zebra"), QStringLiteral("Author"))});
        QCOMPARE(messages.shown().first().icon, ui::Icon::Warning);
        // The warning uses this caption, with an Ok button and a Warning icon; typeFallback checks
        // the same caption.
        QCOMPARE(messages.shown().first().title, QStringLiteral("Ostrel Shelvane"));
        QCOMPARE(messages.shown().first().buttons, ui::Buttons::Ok);
        QCOMPARE(books.rs.absolutePosition(), 4);
        QCOMPARE(dialog.Command1->text(), QStringLiteral("Search"));
        // A miss returns the dialog to a fresh search rather than next mode.
        QVERIFY(!dialog.next_mode);

        // A list filtered to nothing has no row to go back to.
        books.rs.setFilter(QStringLiteral("BookNo like *none*"));
        messages.clear();
        click(dialog.Command1);
        QCOMPARE(messages.texts(),
                 QStringList{notFound(QStringLiteral("Zebra"), QStringLiteral("Author"))});
        QCOMPARE(books.rs.recordCount(), 0);
    }

    void newTextRestartsTheSearchNewColumnDoesNot()
    {
        Catalogue books;
        MessageScript messages;
        FRM_SEARCH dialog;
        open(dialog, books.rs, books.grid);
        type(dialog.Text1, QStringLiteral("Dune"));
        choose(dialog.Combo1, QStringLiteral("BookTitle"));
        click(dialog.Command1);
        // Two presses for "Dune" in BookTitle reach the second match, B-3.
        click(dialog.Command1);
        QCOMPARE(books.bookNo(), QStringLiteral("B-3"));

        // Retyping even the same text takes the dialog out of next mode, so the next press starts
        // over at B-1.
        type(dialog.Text1, QStringLiteral("Dune"));
        QVERIFY(!dialog.next_mode);
        click(dialog.Command1);
        QCOMPARE(books.bookNo(), QStringLiteral("B-1"));
        click(dialog.Command1);
        QCOMPARE(books.bookNo(), QStringLiteral("B-3"));

        // Still "next match": carries on after B-3 in the new column and finds no more.
        choose(dialog.Combo1, QStringLiteral("BookNo"));
        QVERIFY(dialog.next_mode);
        click(dialog.Command1);
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("Search completed.")});
        QCOMPARE(books.bookNo(), QStringLiteral("B-3"));
    }

    void missingInputOnlyMovesTheFocus_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("focus");
        QTest::newRow("search, text untouched")
            << Kind::Search << false << true << QStringLiteral("Text1");
        QTest::newRow("search, nothing given")
            << Kind::Search << false << false << QStringLiteral("Text1");
        QTest::newRow("search, no column")
            << Kind::Search << true << false << QStringLiteral("Combo1");
        QTest::newRow("filter, text untouched")
            << Kind::Filter << false << true << QStringLiteral("Text1");
        QTest::newRow("filter, no column")
            << Kind::Filter << true << false << QStringLiteral("Combo1");
        QTest::newRow("sort, no column")
            << Kind::Sort << false << false << QStringLiteral("Combo1");
    }
    void missingInputOnlyMovesTheFocus()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, typed);
        QFETCH(bool, chosen);
        QFETCH(QString, focus);
        Catalogue books;
        books.rs.setAbsolutePosition(3);
        MessageScript messages;
        const auto dialog = make(kind);
        open(*dialog, books.rs, books.grid);
        if (typed)
            type(static_cast<CriterionDialog*>(dialog.get())->Text1, QStringLiteral("Dune"));
        if (chosen)
            choose(dialog->Combo1, QStringLiteral("BookTitle"));
        // Focus is moved to Cancel first, so the focus check shows where the press moved it, not
        // where typing or choosing left it.
        dialog->Command2->setFocus();
        click(dialog->Command1);
        QVERIFY(messages.shown().isEmpty());
        QCOMPARE(dialog->focusWidget()->objectName(), focus);
        QVERIFY(dialog->isVisible());
        QCOMPARE(books.rs.absolutePosition(), 3);
        // A refused press must change nothing in the set: position, record count and sort all stay
        // as they were.
        QCOMPARE(books.rs.recordCount(), 5);
        QCOMPARE(books.rs.sort(), QString());
    }

    void filterReplacesTheEarlierFilterAndCloses_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        // "dune" keeps all three Herbert titles even though the set starts filtered to Austen,
        // which proves the dialog's filter replaces the earlier one rather than adding to it.
        QTest::newRow("some rows")
            << QStringLiteral("BookTitle") << QStringLiteral("dune")
            << QStringList{QStringLiteral("B-1"), QStringLiteral("B-3"), QStringLiteral("B-5")};
        // Price is numeric, yet the text 12 still keeps B-4, whose price is 12.0.
        QTest::newRow("a number column as text") << QStringLiteral("Price") << QStringLiteral("12")
                                                 << QStringList{QStringLiteral("B-4")};
        QTest::newRow("no row") << QStringLiteral("Author") << QStringLiteral("Tolstoy")
                                << QStringList{};
    }
    void filterReplacesTheEarlierFilterAndCloses()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        Catalogue books;
        books.rs.setFilter(QStringLiteral("Author like *Austen*")); // B-2 and B-4
        books.rs.setAbsolutePosition(2);
        MessageScript messages;
        FRM_FILTER dialog;
        // show_modal hands the dialog to this driver. The driver fills both inputs, presses Filter
        // and checks that the dialog closed, and show_modal must then return Accepted.
        ui::setModalDriver([&](QDialog&) {
            type(dialog.Text1, text);
            choose(dialog.Combo1, field);
            click(dialog.Command1);
            QVERIFY(!dialog.isVisible());
        });
        // Set directly because show_modal is used here instead of open.
        dialog.source_rs = &books.rs;
        dialog.source_dg = &books.grid;
        QCOMPARE(ui::show_modal(dialog), int(QDialog::Accepted));
        QVERIFY(messages.shown().isEmpty());
        QStringList shown;
        for (books.rs.moveFirst(); !books.rs.eof(); books.rs.moveNext())
            shown << books.bookNo();
        QCOMPARE(shown, rows);
        // The grid's model must follow the filtered set row for row.
        QCOMPARE(books.grid.model()->rowCount(), int(rows.size()));
        books.rs.moveFirst();
        // After moveFirst the grid selects row 0, or has no current row (-1) when the filter left
        // nothing.
        QCOMPARE(books.grid.currentIndex().row(), rows.isEmpty() ? -1 : 0);
    }

    void sortOrdersAndReplacesTheOrder()
    {
        TestDatabase db;
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Mia Chen"));
        db.addStudent(QStringLiteral("S-2"), QStringLiteral("Ana Lopez"));
        db.addStudent(QStringLiteral("S-3"), QStringLiteral("Zed Moore"));
        RecordSet rs(db_connection, QStringLiteral("SELECT * FROM qryStudent"), {},
                     RecordSet::Kind::Grid);
        DataGrid grid;
        // CourseName and LevelName carry different captions, and the hidden Course and Level must
        // not be listed.
        grid.setColumns({column("StudentID"),
                         column("StudentName"),
                         {QStringLiteral("CourseName"), QStringLiteral("Course"), 1500, true},
                         {QStringLiteral("LevelName"), QStringLiteral("Level"), 1500, true},
                         column("Course", false),
                         column("Level", false)});
        grid.setRecordSet(&rs);
        // Reads grid column 1, StudentName, row by row, so the check sees the order the grid
        // displays.
        auto names = [&] {
            QStringList list;
            for (int row = 0; row < grid.model()->rowCount(); ++row)
                list << grid.model()->index(row, 1).data().toString();
            return list;
        };
        MessageScript messages;
        FRM_SORT dialog;
        // Desc runs first and Asc second, so the second pass proves a new sort replaces the
        // previous one; rs.sort() must equal the chosen entry text.
        for (const QString& entry :
             {QStringLiteral("StudentName Desc"), QStringLiteral("StudentName Asc")}) {
            open(dialog, rs, grid);
            QCOMPARE(
                itemsOf(*dialog.Combo1).mid(4),
                (QStringList{QStringLiteral("CourseName Asc"), QStringLiteral("CourseName Desc"),
                             QStringLiteral("LevelName Asc"), QStringLiteral("LevelName Desc")}));
            choose(dialog.Combo1, entry);
            click(dialog.Command1);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(rs.sort(), entry);
            QStringList expected{QStringLiteral("Ana Lopez"), QStringLiteral("Mia Chen"),
                                 QStringLiteral("Zed Moore")};
            if (entry.endsWith(QLatin1String("Desc")))
                std::reverse(expected.begin(), expected.end());
            QCOMPARE(names(), expected);
        }
        QVERIFY(messages.shown().isEmpty());
    }

    // A grid column bound to a field the set lacks, or to a name the set cannot read as one.
    void columnUnknownToTheRecordSet_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("entry");
        QTest::newRow("search, no such field") << Kind::Search << QStringLiteral("Missing");
        QTest::newRow("search, unreadable name") << Kind::Search << QStringLiteral("Book Title");
        QTest::newRow("filter, no such field") << Kind::Filter << QStringLiteral("Missing");
        QTest::newRow("filter, unreadable name") << Kind::Filter << QStringLiteral("Book Title");
        QTest::newRow("sort, no such field") << Kind::Sort << QStringLiteral("Missing Desc");
        QTest::newRow("sort, unreadable name") << Kind::Sort << QStringLiteral("Book Title Asc");
    }
    void columnUnknownToTheRecordSet()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, entry);
        // Two extra visible columns make six list entries, or twelve in the sort list; neither is
        // a field the set can read.
        Catalogue books({column("Missing"), column("Book Title")});
        books.rs.setAbsolutePosition(4);
        MessageScript messages;
        const auto dialog = make(kind);
        open(*dialog, books.rs, books.grid);
        if (auto* criterion = qobject_cast<CriterionDialog*>(dialog.get()))
            type(criterion->Text1, QStringLiteral("Dune"));
        choose(dialog->Combo1, entry);
        click(dialog->Command1);
        QCOMPARE(messages.texts(), QStringList{invalidSection});
        QCOMPARE(messages.shown().first().icon, ui::Icon::Warning);
        // A refused entry clears the list's current text but leaves every entry in place, and
        // focus goes back to the list.
        QCOMPARE(dialog->Combo1->currentText(), QString());
        QCOMPARE(dialog->Combo1->count(),
                 kind == Kind::Sort ? 12 : 6); // still there to choose from
        QCOMPARE(dialog->focusWidget(), dialog->Combo1);
        QVERIFY(dialog->isVisible());
        QCOMPARE(books.rs.absolutePosition(), 4);
        QCOMPARE(books.rs.recordCount(), 5);
        QCOMPARE(books.rs.sort(), QString());
        if (auto* search = qobject_cast<FRM_SEARCH*>(dialog.get()))
            QCOMPARE(search->Command1->text(), QStringLiteral("Search"));
    }

    // The bare value and then the date form, as the search and filter retry them.
    void typeFallback_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows"); // search: the current row; filter: the rows left
        // warned says whether the typeWarning message must appear, with a Warning icon and the
        // application caption.
        QTest::addColumn<bool>("warned");
        QTest::newRow("search, number")
            << Kind::Search << QStringLiteral("Price") << QStringLiteral("12")
            << QStringList{QStringLiteral("B-4")} << false;
        QTest::newRow("search, date")
            << Kind::Search << QStringLiteral("DateArrived") << QStringLiteral("10/23/1985")
            << QStringList{QStringLiteral("B-4")} << false;
        // Text that cannot be read as the column's type warns, and the search ends on B-1, the row
        // the set opened on.
        QTest::newRow("search, not a date")
            << Kind::Search << QStringLiteral("DateArrived") << QStringLiteral("soon")
            << QStringList{QStringLiteral("B-1")} << true;
        QTest::newRow("search, not a number")
            << Kind::Search << QStringLiteral("Price") << QStringLiteral("cheap")
            << QStringList{QStringLiteral("B-1")} << true;
        // All rows except B-4 remain, with no warning.
        QTest::newRow("filter, date")
            << Kind::Filter << QStringLiteral("DateArrived") << QStringLiteral("1/15/2020")
            << QStringList{QStringLiteral("B-1"), QStringLiteral("B-2"), QStringLiteral("B-3"),
                           QStringLiteral("B-5")}
            << false;
        // An unreadable number warns and leaves all five rows, so no filter is applied.
        QTest::newRow("filter, not a number")
            << Kind::Filter << QStringLiteral("Price") << QStringLiteral("cheap")
            << QStringList{QStringLiteral("B-1"), QStringLiteral("B-2"), QStringLiteral("B-3"),
                           QStringLiteral("B-4"), QStringLiteral("B-5")}
            << true;
    }
    void typeFallback()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        QFETCH(bool, warned);
        Catalogue books;
        MessageScript messages;
        const auto dialog = make(kind);
        // Every data row is search or filter, so the cast always lands on a CriterionDialog.
        auto* criterion = static_cast<CriterionDialog*>(dialog.get());
        open(*dialog, books.rs, books.grid);
        criterion->Text1->setText(text);
        criterion->Combo1->setEditText(field); // hidden columns are not offered; set directly
        // Calls the type fallback directly instead of pressing the button, so only that chain runs
        // against the hidden column.
        criterion->search_change_data_type1();
        QCOMPARE(messages.texts(), warned ? QStringList{typeWarning} : QStringList{});
        if (warned) {
            QCOMPARE(messages.shown().first().icon, ui::Icon::Warning);
            QCOMPARE(messages.shown().first().title, QStringLiteral("Ostrel Shelvane"));
        }
        if (kind == Kind::Search) {
            QCOMPARE(QStringList{books.bookNo()}, rows);
        } else {
            QStringList left;
            for (books.rs.moveFirst(); !books.rs.eof(); books.rs.moveNext())
                left << books.bookNo();
            QCOMPARE(left, rows);
        }
    }

    // A column text ending in an operator makes the set read the rest as a number, so even the
    // text form is refused for its type and the whole chain runs from the button.
    void typeRefusalFromTheButton()
    {
        // Adds a list entry ending in "<"; the comment above explains how the set reads it.
        Catalogue books({column("Price <")});
        books.rs.setAbsolutePosition(3);
        MessageScript messages;
        {
            FRM_SEARCH search;
            open(search, books.rs, books.grid);
            type(search.Text1, QStringLiteral("abc"));
            choose(search.Combo1, QStringLiteral("Price <"));
            click(search.Command1);
            QCOMPARE(messages.texts(), QStringList{typeWarning});
            // The search goes on after the refused find, with the first row current.
            QCOMPARE(books.rs.absolutePosition(), 1);
            QCOMPARE(search.Command1->text(), QStringLiteral("Search Next"));
            QVERIFY(search.isVisible());
        }
        messages.clear();
        FRM_FILTER filter;
        open(filter, books.rs, books.grid);
        type(filter.Text1, QStringLiteral("abc"));
        choose(filter.Combo1, QStringLiteral("Price <"));
        click(filter.Command1);
        QCOMPARE(messages.texts(), QStringList{typeWarning});
        // The filter dialog closes after the warning but sets no filter, so all five books stay.
        QVERIFY(!filter.isVisible());
        QCOMPARE(books.rs.filter(), QString());
        QCOMPARE(books.rs.recordCount(), 5);
    }

    void cancelLeavesTheList_data()
    {
        QTest::addColumn<Kind>("kind");
        // When true, the dialog's close() is used instead of Cancel; there is no close-box row for
        // the filter.
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("search, Cancel") << Kind::Search << false;
        QTest::newRow("search, close box") << Kind::Search << true;
        QTest::newRow("filter, Cancel") << Kind::Filter << false;
        QTest::newRow("sort, Cancel") << Kind::Sort << false;
        QTest::newRow("sort, close box") << Kind::Sort << true;
    }
    void cancelLeavesTheList()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, closeBox);
        Catalogue books;
        // Three Herbert books in title order descending, with the row at position 2. The current
        // BookNo is read from the set, not written down, so the check does not depend on how the
        // sort places the titles.
        books.rs.setFilter(QStringLiteral("Author like *Herbert*"));
        books.rs.setSort(QStringLiteral("BookTitle Desc"));
        books.rs.setAbsolutePosition(2);
        const QString current = books.bookNo();
        MessageScript messages;
        const auto dialog = make(kind);
        // Fills the inputs with values that would change the list, then cancels or closes. The
        // dialog must be hidden and show_modal must return Rejected.
        ui::setModalDriver([&](QDialog&) {
            if (auto* criterion = qobject_cast<CriterionDialog*>(dialog.get())) {
                type(criterion->Text1, QStringLiteral("Emma"));
                choose(dialog->Combo1, QStringLiteral("BookTitle"));
            } else {
                choose(dialog->Combo1, QStringLiteral("BookNo Asc"));
            }
            if (closeBox)
                dialog->close();
            else
                click(dialog->Command2);
            QVERIFY(!dialog->isVisible());
        });
        dialog->source_rs = &books.rs;
        dialog->source_dg = &books.grid;
        QCOMPARE(ui::show_modal(*dialog), int(QDialog::Rejected));
        QVERIFY(messages.shown().isEmpty());
        // Filter, sort, count and current row must all be exactly as they were before the dialog
        // opened.
        QCOMPARE(books.rs.filter(), QStringLiteral("Author like *Herbert*"));
        QCOMPARE(books.rs.sort(), QStringLiteral("BookTitle Desc"));
        QCOMPARE(books.rs.recordCount(), 3);
        QCOMPARE(books.bookNo(), current);
    }
};
SHELVANE_TEST(SearchFilterSortTest)

#include "test_search_filter_sort.moc"
