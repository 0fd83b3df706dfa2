/*
 * Qt Test suites that drive the category, course and level lookup screens, their add and modify
 * editors and their picker dialogs against a fresh TestDatabase per test. The helpers take a kind
 * string, seed rows, build the matching screen or picker, and flatten tree rows and shown messages
 * into joined strings so a whole outcome compares in one QCOMPARE. Modal dialogs never block: each
 * test installs a callback with ui::setModalDriver that works the dialog from inside, and
 * MessageScript records messages and supplies queued answers. Each cleanup clears the driver so it
 * does not carry into the next test function.
 */
#include "MessageScript.h"
#include "ShownText.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "data/library/Globals.h"
#include "records/FRM_CATEGORY.h"
#include "records/FRM_COURSE.h"
#include "records/FRM_LEVEL.h"
#include "records/FRM_SELECT_CATEGORY.h"
#include "records/FRM_SELECT_COURSE.h"
#include "records/FRM_SELECT_LEVEL.h"
#include "records/frm_category_ae.h"
#include "records/frm_course_ae.h"
#include "records/frm_level_ae.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/Modal.h"
#include "ui/ScreenHeader.h"
#include "ui/ScreenPlacement.h"
#include "ui/UserSettings.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// Joins the two sentences of the delete-refused warning, which are expected on separate lines.
const QString crlf = QStringLiteral("\r\n");
// Expected log entry, in log()'s "icon|title|text" form, for pressing Modify or Delete on an empty
// list; it is compared verbatim for every kind.
const QString emptyList = QStringLiteral("W|NQVT version 1|No level in the list.Please check it!");

// Any kind other than "category" or "course" falls through to the level screen, so a misspelt kind
// still runs, but against levels.
std::unique_ptr<LookupList> makeList(const QString& kind)
{
    if (kind == QLatin1String("category"))
        return std::make_unique<FRM_CATEGORY>();
    if (kind == QLatin1String("course"))
        return std::make_unique<FRM_COURSE>();
    return std::make_unique<FRM_LEVEL>();
}

// Uses the same kind mapping as makeList. The picker writes the chosen Index into index and the
// chosen name into box, as choiceIsHandedBack asserts, so both must outlive the picker.
std::unique_ptr<LookupPicker> makePicker(const QString& kind, qint32& index, QLineEdit* box)
{
    if (kind == QLatin1String("category"))
        return std::make_unique<FRM_SELECT_CATEGORY>(index, box);
    if (kind == QLatin1String("course"))
        return std::make_unique<FRM_SELECT_COURSE>(index, box);
    return std::make_unique<FRM_SELECT_LEVEL>(index, box);
}

// Entries get Index 1, 2, 3 ... in the order they are added.
void addEntries(TestDatabase& db, const QString& kind, const QStringList& names)
{
    // Kinds are matched by the same fall-through as makeList, so an unknown kind adds levels.
    for (const QString& name : names) {
        // Courses also get a description: "Beta" gets "Beta course", but "Nodesc" gets a null
        // QString so a course with an empty description column can be checked.
        if (kind == QLatin1String("category"))
            db.addCategory(name);
        else if (kind == QLatin1String("course"))
            db.addCourse(name, name == QLatin1String("Nodesc") ? QString()
                                                               : name + QStringLiteral(" course"));
        else
            db.addLevel(name);
    }
}

// A book (category) or a student (course, level) that refers to the entry.
void useEntry(TestDatabase& db, const QString& kind, int index)
{
    // The index goes into the course slot or the level slot of the student depending on kind, and
    // the other slot stays fixed; categories are referenced through a book instead.
    if (kind == QLatin1String("category"))
        db.addBook(QStringLiteral("B-1"), QStringLiteral("A Book"), index);
    else if (kind == QLatin1String("course"))
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("A Student"), index, 99);
    else
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("A Student"), 99, index);
}

// Falls through to tblLevel like the other kind switches, so it always names the table that
// addEntries writes to.
QString table(const QString& kind)
{
    return kind == QLatin1String("category") ? QStringLiteral("tblCategory")
           : kind == QLatin1String("course") ? QStringLiteral("tblCourse")
                                             : QStringLiteral("tblLevel");
}

// Entries "Entry 0001" .. in name order, written at once.
void addManyEntries(TestDatabase& db, const QString& kind, int count)
{
    // Chosen with the same fall-through as table(), so the column always belongs to the table
    // named in the statement.
    const QString column = kind == QLatin1String("category") ? QStringLiteral("CategoryName")
                           : kind == QLatin1String("course") ? QStringLiteral("CourseName")
                                                             : QStringLiteral("LevelName");
    // A single parameterised INSERT is run count times, and the lambda supplies the bound values
    // for row i.
    db.addRows(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table(kind), column), count,
               [](int i) {
                   // Zero-padded to four digits so that name order matches insert order: 7 gives
                   // "Entry 0007" and 10 gives "Entry 0010". Unpadded, "Entry 10" would sort
                   // before "Entry 2".
                   return QVariantList{QStringLiteral("Entry %1").arg(i, 4, 10, QLatin1Char('0'))};
               });
}

// Counts rows straight from the table through the global connection, so the check does not depend
// on what the screen lists.
int rowsIn(const QString& kind)
{
    return db_connection.scalar(QStringLiteral("SELECT count(*) FROM ") + table(kind)).toInt();
}

// The list as "number/index/name[/description]" rows.
QStringList rows(const QTreeWidget* list)
{
    // One string per top-level item, kept in list order.
    QStringList result;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        // Every column is included, the hidden Index column too, so "1/2/Fiction" means running
        // number 1 and Index 2. Course rows gain a fourth field for the description.
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        result << cells.join(QLatin1Char('/'));
    }
    return result;
}

// Column 2 holds the name. With no current item this returns an empty QString, which is what
// deleting the only entry expects.
QString selectedName(const QTreeWidget* list)
{
    return list->currentItem() ? list->currentItem()->text(2) : QString();
}

// Clicks the centre of the row on the viewport so the selection goes through the widget's own
// mouse handling rather than setCurrentItem. The row must be laid out on screen.
void clickRow(QTreeWidget* list, int row)
{
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Each message as "icon|title|text", icons by their first letter.
QStringList log(const MessageScript& script)
{
    QStringList result;
    for (const MessageScript::Shown& m : script.shown()) {
        // Every icon other than Information, Warning and Critical, the question icon included, is
        // logged as "Q".
        const char* icon = m.icon == ui::Icon::Information ? "I"
                           : m.icon == ui::Icon::Warning   ? "W"
                           : m.icon == ui::Icon::Critical  ? "C"
                                                           : "Q";
        result << QString::fromLatin1(icon) + QLatin1Char('|') + m.title + QLatin1Char('|') +
                      m.text;
    }
    return result;
}

// Builds the expected log line for messages titled with the fixed application title, e.g. app("I",
// text) gives "I|<title>|text".
QString app(const char* icon, const QString& text)
{
    return QString::fromLatin1(icon) + QStringLiteral("|Ostrel Shelvane|") + text;
}

} // namespace

// List-screen tests: opening from the main window, add, modify, delete, search and the display of
// running numbers.
class LookupListTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function. It clears the modal driver, the logged-in user
    // and terminate_app, which opensFromTheMainWindow sets.
    void cleanup()
    {
        ui::setModalDriver({});
        current_user = {};
        terminate_app = false;
    }

    // The entries are added as Science, Fiction, history, so they get Index 1, 2 and 3. Listed by
    // name with case ignored they come out Fiction(2), history(3), Science(1). Header texts are
    // compared exactly as each screen sets them.
    void opensFromTheMainWindow_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("category") << Command::Category << QStringLiteral("category")
                                  << QStringLiteral("FRM_CATEGORY")
                                  << QStringLiteral("Category Records")
                                  << QStringList{QStringLiteral("Sort"),
                                                 QStringLiteral("Category Index"),
                                                 QStringLiteral("Category Name")}
                                  << QStringList{QStringLiteral("1/2/Fiction"),
                                                 QStringLiteral("2/3/history"),
                                                 QStringLiteral("3/1/Science")};
        QTest::newRow("course") << Command::Course << QStringLiteral("course")
                                << QStringLiteral("FRM_COURSE") << QStringLiteral("Course Records")
                                << QStringList{QStringLiteral("Sort"),
                                               QStringLiteral("CourseIndex"),
                                               QStringLiteral("Course Name"),
                                               QStringLiteral("Course Description")}
                                << QStringList{QStringLiteral("1/2/Fiction/Fiction course"),
                                               QStringLiteral("2/3/history/history course"),
                                               QStringLiteral("3/1/Science/Science course")};
        QTest::newRow("level") << Command::Level << QStringLiteral("level")
                               << QStringLiteral("FRM_LEVEL") << QStringLiteral("Level Records")
                               << QStringList{QStringLiteral("Sort"), QStringLiteral("LevelIndex"),
                                              QStringLiteral("Level Name")}
                               << QStringList{QStringLiteral("1/2/Fiction"),
                                              QStringLiteral("2/3/history"),
                                              QStringLiteral("3/1/Science")};
    }
    void opensFromTheMainWindow()
    {
        QFETCH(Command, command);
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, listed);
        TestDatabase db;
        addEntries(
            db, kind,
            {QStringLiteral("Science"), QStringLiteral("Fiction"), QStringLiteral("history")});
        // The window opens on the test database. The setScreen calls after registerScreens bind
        // the three lookup commands to plain list-screen factories.
        MAIN_CONTAINER window(db.path());
        registerScreens(window);
        window.setScreen(Command::Category, [] { return new FRM_CATEGORY; });
        window.setScreen(Command::Course, [] { return new FRM_COURSE; });
        window.setScreen(Command::Level, [] { return new FRM_LEVEL; });
        window.show();
        // Actions are only triggered once the window is active, so the subwindow activates and
        // takes focus predictably.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.action(command)->trigger();
        auto* screen = qobject_cast<LookupList*>(window.screen(command));
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), name);
        QCOMPARE(screen->windowTitle(), title);
        QCOMPARE(screen->Header->Label9->text(), title);
        // Lookup screens open in MDI subwindows that offer a maximise button.
        QVERIFY(window.mdiArea()->activeSubWindow()->windowFlags() & Qt::WindowMaximizeButtonHint);

        QTreeWidget* list = screen->ListView1;
        QStringList shownHeaders;
        for (int c = 0; c < list->columnCount(); ++c)
            shownHeaders << list->headerItem()->text(c);
        QCOMPARE(shownHeaders, headers);
        // Column 1 holds the Index, hidden but still filled, and column 0 is the 40-pixel
        // running-number column.
        QVERIFY(list->isColumnHidden(1));
        QCOMPARE(list->columnWidth(0), 40);
        QCOMPARE(rows(list), listed); // name order, case aside
        // The first row is current right after loading.
        QCOMPARE(list->currentItem(), list->topLevelItem(0));

        // Coming back to the screen puts the record set on the selected row and the focus on Add.
        list->setCurrentItem(list->topLevelItem(2));
        // Switches to a different lookup screen first: Level when testing Category, Category
        // otherwise. This is why the window then holds exactly two subwindows.
        window.run(Command::Category == command ? Command::Level : Command::Category);
        window.run(command);
        // Absolute positions are 1-based, so the third row, topLevelItem(2), is position 3.
        QCOMPARE(screen->recordSet().absolutePosition(), 3);
        QCOMPARE(screen->focusWidget(), screen->Command1);
        window.run(command); // brought forward, not opened twice
        QCOMPARE(window.mdiArea()->subWindowList().size(), 2);
        terminate_app = true; // no log-out row to write
    }

    void addWithAnotherAndReload_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("category") << QStringLiteral("category");
        QTest::newRow("course") << QStringLiteral("course");
        QTest::newRow("level") << QStringLiteral("level");
    }
    // Adds two entries in one editor session and then checks both the unsorted and the reloaded
    // list.
    void addWithAnotherAndReload()
    {
        QFETCH(QString, kind);
        TestDatabase db;
        addEntries(db, kind, {QStringLiteral("Beta")});
        const auto screen = makeList(kind);
        screen->show();
        MessageScript messages;
        // Answers are used in order: Yes for the first "add another" question, No for the second.
        messages.answer(ui::Answer::Yes);
        messages.answer(ui::Answer::No);
        bool stayedOpen = false;
        // Runs when the editor is shown modally, so the whole add sequence happens inside this
        // callback before the Add click returns.
        ui::setModalDriver([&](QDialog& dialog) {
            auto* editor = qobject_cast<LookupEditor*>(&dialog);
            QVERIFY(editor);
            QCOMPARE(editor->objectName(),
                     QString(QStringLiteral("frm_") + kind + QStringLiteral("_ae")));
            QCOMPARE(editor->windowTitle(), QStringLiteral("Add New"));
            QCOMPARE(editor->Command1->text(), QStringLiteral("Update"));
            QCOMPARE(editor->Text1->maxLength(), 255);
            // An empty name yields the required-field warning, keeps the editor open and puts
            // focus back on the name box.
            QTest::mouseClick(editor->Command1, Qt::LeftButton); // empty name: refused
            QCOMPARE(editor->focusWidget(), editor->Text1);
            QTest::keyClicks(editor->Text1, QStringLiteral("Zeta"));
            if (editor->Text2)
                editor->Text2->setText(QStringLiteral("Shared"));
            QTest::mouseClick(editor->Command1, Qt::LeftButton); // Yes: another
            // After Yes the editor stays open with the name cleared. The result is stored here and
            // checked after the modal call returns.
            stayedOpen = editor->isVisible() && editor->Text1->text().isEmpty();
            if (editor->Text2)
                QCOMPARE(editor->Text2->text(), QStringLiteral("Shared"));
            // A name that already exists is accepted and creates a second "Beta" row with its own
            // Index.
            QTest::keyClicks(editor->Text1, QStringLiteral("Beta")); // an existing name is allowed
            QTest::mouseClick(editor->Command1, Qt::LeftButton);     // No: closes
            QVERIFY(!editor->isVisible());
        });
        QTest::mouseClick(screen->Command1, Qt::LeftButton);
        QVERIFY(stayedOpen);
        const QString added = app("I", QStringLiteral("Adding of new ") + kind +
                                           QStringLiteral(" has been successfull."));
        const QString another =
            app("Q", QStringLiteral("Do you want to add another ") + kind + QStringLiteral("?"));
        // The expected sequence is the warning, then a success and "add another" pair for each of
        // the two saves.
        QCOMPARE(log(messages),
                 (QStringList{app("W", QStringLiteral("The field is required.Please check it!")),
                              added, another, added, another}));
        QVERIFY(!messages.unexpected());
        // The seeded Beta plus Zeta plus the second Beta make three rows.
        QCOMPARE(rowsIn(kind), 3);
        // Listed where the record set holds them, until Reload sorts by name again.
        auto names = [&] {
            QStringList n;
            for (int i = 0; i < screen->ListView1->topLevelItemCount(); ++i)
                n << screen->ListView1->topLevelItem(i)->text(0) + QLatin1Char(' ') +
                         screen->ListView1->topLevelItem(i)->text(2);
            return n;
        };
        // Before reload, new rows follow record-set order (Beta, Zeta, Beta). Command5 reloads
        // sorted by name (Beta, Beta, Zeta) and renumbers them.
        QCOMPARE(names(), (QStringList{QStringLiteral("1 Beta"), QStringLiteral("2 Zeta"),
                                       QStringLiteral("3 Beta")}));
        QTest::mouseClick(screen->Command5, Qt::LeftButton);
        QCOMPARE(names(), (QStringList{QStringLiteral("1 Beta"), QStringLiteral("2 Beta"),
                                       QStringLiteral("3 Zeta")}));
        // After the sort Zeta is row 2 and keeps the description that was typed once and carried
        // over to the second add.
        if (kind == QLatin1String("course"))
            QCOMPARE(screen->ListView1->topLevelItem(2)->text(3), QStringLiteral("Shared"));
    }

    void modifySelectedRow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("category") << QStringLiteral("category");
        QTest::newRow("course") << QStringLiteral("course");
        QTest::newRow("level") << QStringLiteral("level");
    }
    void modifySelectedRow()
    {
        QFETCH(QString, kind);
        TestDatabase db;
        addEntries(db, kind,
                   {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")});
        const auto screen = makeList(kind);
        screen->show();
        MessageScript messages;
        // Clicking row 1 (0-based) moves the record set to position 2.
        clickRow(screen->ListView1, 1);
        QCOMPARE(screen->recordSet().absolutePosition(), 2);

        // Cancel keeps the row as it was.
        ui::setModalDriver([](QDialog& dialog) {
            auto* editor = qobject_cast<LookupEditor*>(&dialog);
            editor->Text1->setText(QStringLiteral("Dropped"));
            QTest::mouseClick(editor->Command2, Qt::LeftButton);
        });
        QTest::mouseClick(screen->Command2, Qt::LeftButton);
        QCOMPARE(selectedName(screen->ListView1), QStringLiteral("Beta"));

        ui::setModalDriver([&](QDialog& dialog) {
            auto* editor = qobject_cast<LookupEditor*>(&dialog);
            QCOMPARE(editor->windowTitle(), QStringLiteral("Modify Record"));
            QCOMPARE(editor->Command1->text(), QStringLiteral("Save"));
            QCOMPARE(editor->Text1->text(), QStringLiteral("Beta"));
            if (editor->Text2) {
                QCOMPARE(editor->Text2->text(), QStringLiteral("Beta course"));
                editor->Text2->clear(); // a description may be empty
            }
            editor->Text1->setText(QStringLiteral("Zulu"));
            QTest::mouseClick(editor->Command1, Qt::LeftButton);
            QVERIFY(!editor->isVisible());
        });
        // The record set stands elsewhere: Modify works on the selected row.
        screen->recordSet().moveFirst();
        QTest::mouseClick(screen->Command2, Qt::LeftButton);
        QCOMPARE(log(messages),
                 QStringList{
                     app("I", QStringLiteral("Changes in record has been successfully saved."))});
        QCOMPARE(rowsIn(kind), 3);
        // Only number, Index and name are compared, so course rows match too. Zulu keeps Index 2
        // and stays in row 2, since saving does not re-sort the list.
        QCOMPARE(rows(screen->ListView1).at(1).section(QLatin1Char('/'), 0, 2),
                 QStringLiteral("2/2/Zulu"));
        QCOMPARE(selectedName(screen->ListView1), QStringLiteral("Zulu"));
        QCOMPARE(screen->recordSet().absolutePosition(), 2);
        if (kind == QLatin1String("course"))
            QCOMPARE(screen->ListView1->topLevelItem(1)->text(3), QString());
    }

    void emptyListRefusesModifyAndDelete_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("category") << QStringLiteral("category");
        QTest::newRow("course") << QStringLiteral("course");
        QTest::newRow("level") << QStringLiteral("level");
    }
    // On an empty list, Modify (Command2) and Delete (Command4) only show the warning and open no
    // dialog, while Add (Command1) still opens the editor.
    void emptyListRefusesModifyAndDelete()
    {
        QFETCH(QString, kind);
        TestDatabase db;
        const auto screen = makeList(kind);
        screen->show();
        QCOMPARE(screen->ListView1->topLevelItemCount(), 0);
        MessageScript messages;
        int editorsShown = 0;
        // Counts every modal dialog shown. The callback does nothing else, so the Add editor just
        // returns.
        ui::setModalDriver([&](QDialog&) { ++editorsShown; });
        QTest::mouseClick(screen->Command2, Qt::LeftButton);
        QTest::mouseClick(screen->Command4, Qt::LeftButton);
        QCOMPARE(log(messages), (QStringList{emptyList, emptyList}));
        QCOMPARE(editorsShown, 0);
        QTest::mouseClick(screen->Command1, Qt::LeftButton); // Add still works
        QCOMPARE(editorsShown, 1);
    }

    // Only the example at the end of the warning differs by kind.
    void deleteRefusedWhileUsed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("example");
        QTest::newRow("category used by a book")
            << QStringLiteral("category") << QStringLiteral("(ex. Book Records).");
        QTest::newRow("course used by a student")
            << QStringLiteral("course") << QStringLiteral("(ex. Student Records).");
        QTest::newRow("level used by a student")
            << QStringLiteral("level") << QStringLiteral("(ex. Student Records).");
    }
    void deleteRefusedWhileUsed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, example);
        TestDatabase db;
        addEntries(db, kind, {QStringLiteral("Alpha"), QStringLiteral("Beta")});
        // Entry 2 is Beta, which sorts to row 1 after Alpha, so the click below selects the
        // referenced entry.
        useEntry(db, kind, 2);
        const auto screen = makeList(kind);
        screen->show();
        MessageScript messages;
        clickRow(screen->ListView1, 1);
        QTest::mouseClick(screen->Command4, Qt::LeftButton);
        QCOMPARE(
            log(messages),
            QStringList{
                app("W",
                    QStringLiteral(
                        "Record cannot be deleted becuase it already used by other records.") +
                        crlf +
                        QStringLiteral("If you really want to delete this record, first delete all "
                                       "records that uses this record ") +
                        example)});
        // Neither the table nor the list loses a row.
        QCOMPARE(rowsIn(kind), 2);
        QCOMPARE(screen->ListView1->topLevelItemCount(), 2);
    }

    // Entries are named A, B, C ... ; "row" is the selected row (0-based).
    void deleteAndSelectAfter_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("selected");
        // With a single entry there is nothing left to select, so the expected name is empty.
        QTest::newRow("only entry")
            << QStringLiteral("category") << 1 << 0 << true << QStringList{} << QString();
        // Deleting C, the last of A, B and C, leaves A and B with the first row, A, selected.
        QTest::newRow("last entry: first selected")
            << QStringLiteral("course") << 3 << 2 << true
            << QStringList{QStringLiteral("1/1/A"), QStringLiteral("2/2/B")} << QStringLiteral("A");
        // Deleting B from A to D moves C into row 2, which stays selected. C keeps Index 3 while
        // the running numbers close up.
        QTest::newRow("middle entry: same number")
            << QStringLiteral("level") << 4 << 1 << true
            << QStringList{QStringLiteral("1/1/A"), QStringLiteral("2/3/C"),
                           QStringLiteral("3/4/D")}
            << QStringLiteral("C");
        // Answering No deletes nothing and leaves B selected.
        QTest::newRow("answered No")
            << QStringLiteral("category") << 3 << 1 << false
            << QStringList{QStringLiteral("1/1/A"), QStringLiteral("2/2/B"),
                           QStringLiteral("3/3/C")}
            << QStringLiteral("B");
    }
    void deleteAndSelectAfter()
    {
        QFETCH(QString, kind);
        QFETCH(int, entries);
        QFETCH(int, row);
        QFETCH(bool, yes);
        QFETCH(QStringList, left);
        QFETCH(QString, selected);
        TestDatabase db;
        QStringList names;
        for (int i = 0; i < entries; ++i)
            names << QString(QChar(u'A' + i));
        addEntries(db, kind, names);
        const auto screen = makeList(kind);
        screen->show();
        clickRow(screen->ListView1, row);
        MessageScript messages;
        // Only the delete confirmation consumes an answer.
        messages.answer(yes ? ui::Answer::Yes : ui::Answer::No);
        QTest::mouseClick(screen->Command4, Qt::LeftButton);

        QStringList expected{QStringLiteral(
            "C|Confirm Record Delete|Are you sure you want to delete the selected record?")};
        if (yes)
            expected << QStringLiteral("I|Confirm|Record has been successfully deleted.");
        QCOMPARE(log(messages), expected);
        // The confirmation offers Yes and No with No as the default.
        QCOMPARE(messages.shown().first().buttons, ui::Buttons::YesNoDefaultNo);
        QCOMPARE(rowsIn(kind), int(left.size()));
        QStringList listed;
        for (const QString& r : rows(screen->ListView1))
            listed << r.section(QLatin1Char('/'), 0, 2);
        QCOMPARE(listed, left);
        QCOMPARE(selectedName(screen->ListView1), selected);
        if (!selected.isEmpty())
            QCOMPARE(screen->recordSet().value(1).toString(), selected); // the set follows the list
    }

    // Typed one after the other; the Index column is hidden but searched too.
    void searchAsYouType()
    {
        // The Index follows insertion: Physics 1, biology 2, Chemistry 3, Art 4, Chess 5.
        TestDatabase db;
        addEntries(db, QStringLiteral("category"),
                   {QStringLiteral("Physics"), QStringLiteral("biology"),
                    QStringLiteral("Chemistry"), QStringLiteral("Art"), QStringLiteral("Chess")});
        // Listed: Art(4), biology(2), Chemistry(3), Chess(5), Physics(1).
        FRM_CATEGORY screen;
        screen.show();
        // The selection (row 4, Physics) and the record set (position 5, Chess) are placed apart
        // so the final check can show the search moved only the selection.
        screen.ListView1->setCurrentItem(screen.ListView1->topLevelItem(4));
        screen.rs_category.setAbsolutePosition(5);
        const struct {
            const char* text;
            const char* selected;
        } steps[] = {
            {"c", "Chemistry"},                     // the first row from the top, in any case
            {"Ches", "Chess"},  {"Chesx", "Chess"}, // no match: the selection stays
            {"B", "biology"},   {"3", "Chemistry"}, // Index 3
            {"5", "Chess"},                         // Index 5
            {"", "Art"},                            // everything begins with nothing
        };
        // Each setText replaces the whole text, so every step searches from its full string rather
        // than appending keys.
        for (const auto& step : steps) {
            screen.Text1->setText(QString::fromLatin1(step.text));
            QCOMPARE(selectedName(screen.ListView1), QString::fromLatin1(step.selected));
        }
        QCOMPARE(screen.rs_category.absolutePosition(),
                 5); // the search leaves the record set alone
    }

    // The running number shows whole on the list screens and in the pickers, "10" as "10".
    void runningNumbersShowWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("picker");
        QTest::addColumn<int>("entries");
        // 3 kinds times list and picker times 10 and 120 entries give 12 rows, so running numbers
        // of two and three digits are both covered.
        for (const char* kind : {"category", "course", "level"}) {
            for (const bool picker : {false, true}) {
                for (const int entries : {10, 120})
                    QTest::addRow("%s %s, %d", kind, picker ? "picker" : "list", entries)
                        << QString::fromLatin1(kind) << picker << entries;
            }
        }
    }
    void runningNumbersShowWhole()
    {
        QFETCH(QString, kind);
        QFETCH(bool, picker);
        QFETCH(int, entries);
        TestDatabase db;
        addManyEntries(db, kind, entries);
        qint32 index = 0;
        QLineEdit box;
        std::unique_ptr<QWidget> screen;
        QTreeWidget* list = nullptr;
        // The list pointer is taken before the move, since p and l are empty afterwards.
        if (picker) {
            auto p = makePicker(kind, index, &box);
            list = p->ListView1;
            screen = std::move(p);
        } else {
            auto l = makeList(kind);
            list = l->ListView1;
            screen = std::move(l);
        }
        screen->show();
        QCOMPARE(list->topLevelItemCount(), entries);
        for (int row = 0; row < entries; ++row)
            QCOMPARE(shownText(*list, list->model()->index(row, 0)), QString::number(row + 1));
    }
};
SHELVANE_TEST(LookupListTest)

class LookupPickerTest : public QObject {
    Q_OBJECT
private slots:
    // Clears the modal driver after each test function, as the list suite does.
    void cleanup() { ui::setModalDriver({}); }

    void emptyTableCloses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("category") << QStringLiteral("category");
        QTest::newRow("course") << QStringLiteral("course");
        QTest::newRow("level") << QStringLiteral("level");
    }
    // With no rows the picker's button reads "&Close" and closing leaves index at 7 and the box
    // text at "Earlier".
    void emptyTableCloses()
    {
        QFETCH(QString, kind);
        TestDatabase db;
        qint32 index = 7;
        QLineEdit box(QStringLiteral("Earlier"));
        const auto picker = makePicker(kind, index, &box);
        picker->show();
        QCOMPARE(picker->ListView1->topLevelItemCount(), 0);
        QCOMPARE(picker->Command1->text(), QStringLiteral("&Close"));
        QTest::mouseClick(picker->Command1, Qt::LeftButton);
        QVERIFY(!picker->isVisible());
        QCOMPARE(index, 7);
        QCOMPARE(box.text(), QStringLiteral("Earlier"));
    }

    void choiceIsHandedBack_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("headers");
        const QStringList category{QStringLiteral("Sort"), QStringLiteral("Category Index"),
                                   QStringLiteral("Category Name")};
        const QStringList course{QStringLiteral("Sort"), QStringLiteral("CourseIndex"),
                                 QStringLiteral("Course Name"),
                                 QStringLiteral("Course Description")};
        const QStringList level{QStringLiteral("Sort"), QStringLiteral("Level Index"),
                                QStringLiteral("Level Name")};
        for (const bool dbl : {false, true}) {
            const char* how = dbl ? "double click" : "Select";
            QTest::addRow("category, %s", how)
                << QStringLiteral("category") << dbl << QStringLiteral("Select Category")
                << QStringLiteral("List of Categories:") << category;
            QTest::addRow("course, %s", how)
                << QStringLiteral("course") << dbl << QStringLiteral("Select Course")
                << QStringLiteral("List of Courses:") << course;
            QTest::addRow("level, %s", how)
                << QStringLiteral("level") << dbl << QStringLiteral("Select Level")
                << QStringLiteral("List of levels:") << level;
        }
    }
    // Nodesc gets Index 2 and sorts into row 1. Picking it by either path must hand back 2 and
    // "Nodesc".
    void choiceIsHandedBack()
    {
        QFETCH(QString, kind);
        QFETCH(bool, doubleClick);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QStringList, headers);
        TestDatabase db;
        // "Nodesc" is a course without a description.
        addEntries(db, kind,
                   {QStringLiteral("Zoology"), QStringLiteral("Nodesc"), QStringLiteral("Arts")});
        qint32 index = 0;
        QLineEdit box;
        const auto picker = makePicker(kind, index, &box);
        picker->show();
        QCOMPARE(picker->windowTitle(), caption);
        QCOMPARE(picker->Label1->text(), label);
        QCOMPARE(picker->Command1->text(), QStringLiteral("Select"));
        QStringList shownHeaders;
        for (int c = 0; c < picker->ListView1->columnCount(); ++c)
            shownHeaders << picker->ListView1->headerItem()->text(c);
        QCOMPARE(shownHeaders, headers);
        QVERIFY(picker->ListView1->isColumnHidden(1));
        QStringList expected{QStringLiteral("1/3/Arts"), QStringLiteral("2/2/Nodesc"),
                             QStringLiteral("3/1/Zoology")};
        // The course version adds descriptions, and Nodesc's null description leaves an empty
        // trailing field, "2/2/Nodesc/".
        if (kind == QLatin1String("course"))
            expected =
                QStringList{QStringLiteral("1/3/Arts/Arts course"), QStringLiteral("2/2/Nodesc/"),
                            QStringLiteral("3/1/Zoology/Zoology course")};
        QCOMPARE(rows(picker->ListView1), expected);

        QTreeWidgetItem* item = picker->ListView1->topLevelItem(1);
        if (doubleClick) {
            clickRow(picker->ListView1, 1); // the first half of the double click
            QTest::mouseDClick(picker->ListView1->viewport(), Qt::LeftButton, {},
                               picker->ListView1->visualItemRect(item).center());
        } else {
            clickRow(picker->ListView1, 1);
            QTest::mouseClick(picker->Command1, Qt::LeftButton);
        }
        QVERIFY(!picker->isVisible());
        // Both ways of choosing close the picker with an accepted result.
        QCOMPARE(picker->result(), int(QDialog::Accepted));
        QCOMPARE(index, 2);
        QCOMPARE(box.text(), QStringLiteral("Nodesc"));
    }

    // The block destroys the first picker before the second opens on the same index and box.
    void cancelKeepsTheEarlierChoice()
    {
        TestDatabase db;
        addEntries(db, QStringLiteral("level"),
                   {QStringLiteral("First"), QStringLiteral("Second")});
        qint32 Level_Index = 0;
        QLineEdit Text4;
        {
            FRM_SELECT_LEVEL picker(Level_Index, &Text4);
            picker.show();
            QTest::mouseClick(picker.Command1,
                              Qt::LeftButton); // the first row is selected at opening
        }
        QCOMPARE(Level_Index, 1);
        QCOMPARE(Text4.text(), QStringLiteral("First"));
        FRM_SELECT_LEVEL picker(Level_Index, &Text4);
        picker.show();
        clickRow(picker.ListView1, 1);
        // Command13 closes without choosing, so the second row clicked just before is not handed
        // back.
        QTest::mouseClick(picker.Command13, Qt::LeftButton);
        QVERIFY(!picker.isVisible());
        QCOMPARE(Level_Index, 1);
        QCOMPARE(Text4.text(), QStringLiteral("First"));
    }

    // A picker can be resized and maximised, and opens the next time where it was left.
    void pickerRemembersItsSizeAndPlace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("category") << QStringLiteral("category")
                                  << QStringLiteral("FRM_SELECT_CATEGORY");
        QTest::newRow("course") << QStringLiteral("course") << QStringLiteral("FRM_SELECT_COURSE");
        QTest::newRow("level") << QStringLiteral("level") << QStringLiteral("FRM_SELECT_LEVEL");
    }
    void pickerRemembersItsSizeAndPlace()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        TestDatabase db;
        addEntries(db, kind, {QStringLiteral("Arts")});
        // Removes any stored placement for this picker so the first opening does not start from an
        // earlier run's geometry.
        UserSettings().remove(ScreenPlacement::group(name));
        qint32 index = 0;
        QLineEdit box;
        const QRect left(30, 20, 560, 420);
        {
            const auto picker = makePicker(kind, index, &box);
            picker->show();
            QVERIFY(picker->windowFlags() & Qt::WindowMaximizeButtonHint);
            // Small minimum sizes let the user shrink the picker well below its opening size.
            QVERIFY(picker->minimumWidth() < 300 && picker->minimumHeight() < 200);
            picker->setGeometry(left);
            // This picker is closed and destroyed at the end of the block, so its geometry is in
            // place by the time the second picker opens.
            QTest::mouseClick(picker->Command13, Qt::LeftButton);
        }
        const auto picker = makePicker(kind, index, &box);
        picker->show();
        QCOMPARE(picker->geometry(), left);
    }

    void entryAddedOnTheListShowsAtTheNextOpening()
    {
        TestDatabase db;
        addEntries(db, QStringLiteral("category"), {QStringLiteral("Poetry")});
        qint32 Cat_Index = 0;
        QLineEdit Text5;
        // Builds a new picker on every call without showing it and reads the rows it loaded, so
        // each call reflects the table at that moment.
        auto listed = [&] {
            FRM_SELECT_CATEGORY picker(Cat_Index, &Text5);
            return rows(picker.ListView1);
        };
        QCOMPARE(listed(), QStringList{QStringLiteral("1/1/Poetry")});

        FRM_CATEGORY screen;
        screen.show();
        MessageScript messages;
        // A single No to "add another" closes the editor after one save.
        messages.answer(ui::Answer::No);
        ui::setModalDriver([](QDialog& dialog) {
            auto* editor = qobject_cast<frm_category_ae*>(&dialog);
            QVERIFY(editor);
            editor->Text1->setText(QStringLiteral("Drama"));
            QTest::mouseClick(editor->Command1, Qt::LeftButton);
        });
        QTest::mouseClick(screen.Command1, Qt::LeftButton);
        // Drama gets Index 2 and sorts ahead of Poetry, so the row added on the list screen
        // appears in the next picker.
        QCOMPARE(listed(),
                 (QStringList{QStringLiteral("1/2/Drama"), QStringLiteral("2/1/Poetry")}));
    }
};
SHELVANE_TEST(LookupPickerTest)

#include "test_lookups.moc"
