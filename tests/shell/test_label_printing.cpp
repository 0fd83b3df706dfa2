/*
 * Runs the book-label and library-card commands end to end against a small seeded library.
 * LabelDesk fills the database, logs in a non-administrator and starts the main window. Each test
 * then triggers a command while a SheetCatcher answers the modal dialogs: it fills the label
 * dialog through a chooser adapted by as<Dialog>, clicks Command1 and keeps a copy of every sheet
 * the preview shows. The test then reads the keys, page items and sizes from those copies.
 * Template positions are in millimetres and are converted by inPoints before they are compared
 * with page items. The labels settings group is removed when each desk is built and when it is
 * destroyed, so remembered choices stay within one test.
 */
#include "ShellFixture.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "browse/GridScreen.h"
#include "data/engine/DisplayFormat.h"
#include "reports/LabelDialog.h"
#include "reports/LabelPreview.h"
#include "reports/LabelSettings.h"
#include "reports/LabelTemplate.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/UserSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Label positions come in millimetres, a page's items in points.
QRectF inPoints(const QRectF& mm)
{
    // Points per millimetre are 72 points to the inch over 25.4 mm to the inch, so a 25.4 mm edge
    // becomes 72 points and 10 mm about 28.35.
    const qreal k = 72.0 / 25.4;
    return {mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k};
}

// A librarian's desk whose catalogue and borrowers the label choices tell apart.
struct LabelDesk {
    // Declared first, so the database is built before the window and destroyed after it.
    ShellFixture fixture;
    // Held by pointer so it can be created after the database is filled and reset in the
    // destructor before the settings are cleared.
    std::unique_ptr<MAIN_CONTAINER> window;

    LabelDesk()
    {
        TestDatabase& db = fixture.db;
        db.addCategory(QStringLiteral("Fiction"));
        db.addCourse(QStringLiteral("BSIT"));
        db.addCourse(QStringLiteral("BSCS"));
        db.addLevel(QStringLiteral("First"));
        db.addLevel(QStringLiteral("Second"));
        // The fourth argument matches the copies the per-copy case expects: B-1, given 2, yields
        // two labels, and B-10, given 1, yields one.
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Alpha"), 1, 2);
        db.addBook(QStringLiteral("B-2"), QStringLiteral("Beta"), 1, 1);
        db.addBook(QStringLiteral("B-3"), QStringLiteral("Gamma"), 1, 3);
        db.addBook(QStringLiteral("B-10"), QStringLiteral("Alpine"), 1, 1);
        // B-10 gets no arrival date here, so only B-2 and B-3 fall after the cut-off used in
        // bookChoicesGiveTheirRows; B-1 arrives before it.
        for (const auto& [book, day] :
             {std::pair{"B-1", "2026-10-01"}, {"B-2", "2026-12-01"}, {"B-3", "2026-11-20"}})
            db_connection.execute(
                QStringLiteral("UPDATE tblBooks SET DateArrived = ? WHERE BookNo = ?"),
                {QDate::fromString(QString::fromLatin1(day), Qt::ISODate),
                 QString::fromLatin1(book)});
        // The third and fourth arguments line up with the course and level choices tested later:
        // BSIT gives S-1 and S-3, and the second level gives only S-3.
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"), 1, 1);
        db.addStudent(QStringLiteral("S-2"), QStringLiteral("Ben"), 2, 1);
        db.addStudent(QStringLiteral("S-3"), QStringLiteral("Cy"), 1, 2);
        // Removes the labels settings group so choices saved by an earlier test do not carry over.
        UserSettings().remove(QStringLiteral("labels"));

        // A non-administrator is used so the enabled checks in the first test show that the label
        // commands are open to ordinary librarians.
        answerLogIn(QStringLiteral("maria"), QStringLiteral("Secret9")); // not an administrator
        window = std::make_unique<MAIN_CONTAINER>(db.path());
        registerScreens(*window);
        // Kept in started because a QVERIFY here would only leave the constructor, not the test;
        // each test checks it first.
        started = window->startUp();
        // Clears the modal driver so no leftover answer handles a dialog that a test opens later.
        ui::setModalDriver({});
    }
    ~LabelDesk()
    {
        terminate_app = true; // no log-out message to answer
        window.reset();
        // Removes the settings written during the test so the next desk starts clean.
        UserSettings().remove(QStringLiteral("labels"));
    }

    // Opens a list, narrows it to `filter` and puts its current row at `row` (1-based).
    GridScreen* openList(Command command, const QString& filter, int row)
    {
        // Returns nullptr when the command opens no window, or opens one that is not a grid list;
        // the tests fail on that.
        auto* screen = qobject_cast<GridScreen*>(window->openScreen(command));
        if (!screen)
            return nullptr;
        // Waits for the rows to load so the filter and the position act on the full set.
        screen->recordSet().waitLoaded();
        screen->recordSet().setFilter(filter);
        // With the filter "BookTitle like Al*" the list holds Alpha and then Alpine, so row 2
        // makes Alpine (B-10) current.
        screen->recordSet().setAbsolutePosition(row);
        return screen;
    }

    // Set by the constructor from startUp.
    bool started = false;
};

// Answers the label dialog with `choose` and Preview, and keeps each sheet previewed.
class SheetCatcher {
public:
    // Installs itself as the modal driver for as long as it lives; the destructor clears the
    // driver rather than restoring an earlier one.
    explicit SheetCatcher(std::function<void(LabelDialog&)> choose)
    {
        ui::setModalDriver([this, choose](QDialog& dialog) {
            // A preview is recorded and left without any click.
            if (auto* preview = qobject_cast<labels::LabelPreview*>(&dialog)) {
                labels::LabelSheet sheet = preview->sheet();
                // The sheet is kept with a detached document so its pages stay readable after the
                // preview dialog is gone.
                sheet.document = sheet.document.detached();
                sheets.append(sheet);
                // Only the text of the last preview's size label is kept.
                actualSize = preview->lblActualSize->text();
                // Runs while the preview is still up, which lets a test see what had already
                // happened by then, such as messages shown.
                if (atPreview)
                    atPreview();
                return;
            }
            auto* labelDialog = qobject_cast<LabelDialog*>(&dialog);
            // Any other dialog fails the test with its object name; QVERIFY2 returns only from the
            // lambda, so choose and the click are skipped.
            QVERIFY2(labelDialog, qPrintable(dialog.objectName()));
            choose(*labelDialog);
            // Clicked after the choices are set so the dialog acts on them; the preview that
            // follows reaches this same lambda.
            QTest::mouseClick(labelDialog->Command1, Qt::LeftButton);
        });
    }
    // Clears the driver so dialogs shown after the catcher's scope are not answered with its
    // choices.
    ~SheetCatcher() { ui::setModalDriver({}); }

    // The keys the labels carry, page after page, in the order printed.
    QStringList keys() const
    {
        // Reads only the first sheet; returns an empty list when nothing was previewed, as when a
        // choice matched no rows.
        return sheets.isEmpty()
                   ? QStringList()
                   : sheets.first().document.texts(QStringLiteral("label"), QStringLiteral("key"));
    }

    // One entry per preview shown: exactly one for a successful run, none when the run is refused.
    QList<labels::LabelSheet> sheets;
    QString actualSize;
    std::function<void()> atPreview; // run as each preview is shown
};

// Adapts a chooser for one dialog type to the LabelDialog the catcher passes; on a dialog of
// another type QVERIFY fails and choose is not called. In as(c.choose), Dialog is deduced from the
// std::function; a plain lambda needs it given, as in as<BookLabelDialog>.
template <typename Dialog> std::function<void(LabelDialog&)> as(std::function<void(Dialog&)> choose)
{
    return [choose](LabelDialog& dialog) {
        auto* typed = qobject_cast<Dialog*>(&dialog);
        QVERIFY(typed);
        choose(*typed);
    };
}

// Takes the list by value and returns the sorted copy, leaving the caller's list as it was.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Book labels and library cards from the Records menu and the two lists: the librarian's
// choice gives its rows, the sheet starts where asked, the custom sheet is remembered.
class LabelPrintingTest : public QObject {
    Q_OBJECT
private slots:
    void bothCommandsStandInTheMenusAndOnTheLists()
    {
        LabelDesk desk;
        QVERIFY(desk.started);
        QMenu* records = desk.window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuRec"));
        QVERIFY(records);
        QStringList lines;
        for (QAction* a : records->actions())
            lines << a->text();
        // Items 1 to 3 of the Records menu: the card command sits right after Borrowers and before
        // the Books submenu.
        QCOMPARE(lines.mid(1, 3), (QStringList{QStringLiteral("&Borrowers"),
                                               QStringLiteral("Print Library C&ards..."),
                                               QStringLiteral("B&ooks")}));
        QMenu* books = records->findChild<QMenu*>(QStringLiteral("mnuBok"));
        QVERIFY(books);
        QCOMPARE(books->actions().constLast()->text(), QStringLiteral("Print &Labels..."));
        for (const Command command : {Command::BookLabels, Command::LibraryCards})
            QVERIFY(desk.window->action(command)->isEnabled()); // a librarian prints too

        // Each list offers its command on its context menu, for its own current row.
        GridScreen* list =
            desk.openList(Command::BookRecords, QStringLiteral("BookTitle like Al*"), 2);
        QVERIFY(list);
        QCOMPARE(list->DataGrid1->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(list->DataGrid1->actions().contains(desk.window->action(Command::BookLabels)));
        // This chooser only checks the defaults: Current is preselected, and both option texts
        // name the list's state, the current Alpine and the two titles matching Al*.
        SheetCatcher catcher([](LabelDialog& dialog) {
            auto* books = qobject_cast<BookLabelDialog*>(&dialog);
            QVERIFY(books);
            QVERIFY(books->optCurrent->isChecked());
            QCOMPARE(books->optCurrent->text(), QStringLiteral("The current book: Alpine (B-10)"));
            QCOMPARE(books->optShown->text(), QStringLiteral("The 2 books now shown in the list"));
        });
        // The grid's first action is taken to be the label command; triggering it there runs the
        // same command as the menu.
        list->DataGrid1->actions().constFirst()->trigger();
        QCOMPARE(catcher.keys(), QStringList{QStringLiteral("B-10")});
        // The preview's size label states that the labels print at full scale.
        QVERIFY(catcher.actualSize.contains(QStringLiteral("print at 100%, no fitting")));

        // Only the wiring is checked for borrowers; their card choices are covered in
        // cardChoicesGiveTheirRows.
        GridScreen* borrowers =
            qobject_cast<GridScreen*>(desk.window->openScreen(Command::Borrowers));
        QVERIFY(borrowers);
        QVERIFY(
            borrowers->DataGrid1->actions().contains(desk.window->action(Command::LibraryCards)));
    }

    void bookChoicesGiveTheirRows()
    {
        LabelDesk desk;
        QVERIFY(desk.started);
        // Alpha (B-1) and Alpine (B-10) shown, in title order; Alpine current.
        QVERIFY(desk.openList(Command::BookRecords, QStringLiteral("BookTitle like Al*"), 2));
        // A cut-off that falls between the arrival of B-1 and the arrivals of B-2 and B-3.
        const QDate since(2026, 11, 15);
        // Expected keys follow the order the labels print; all books come in key order compared as
        // text, so B-10 comes before B-2.
        const struct {
            const char* name;
            std::function<void(BookLabelDialog&)> choose;
            QStringList keys;
        } cases[] = {
            {"current row",
             [](BookLabelDialog& d) { d.optCurrent->setChecked(true); },
             {QStringLiteral("B-10")}},
            {"rows shown",
             [](BookLabelDialog& d) { d.optShown->setChecked(true); },
             {QStringLiteral("B-1"), QStringLiteral("B-10")}},
            {"all books",
             [](BookLabelDialog& d) { d.optAll->setChecked(true); },
             {QStringLiteral("B-1"), QStringLiteral("B-10"), QStringLiteral("B-2"),
              QStringLiteral("B-3")}},
            {"arrived since",
             [since](BookLabelDialog& d) {
                 d.optArrived->setChecked(true);
                 d.dtpArrived->setDate(since);
             },
             {QStringLiteral("B-2"), QStringLiteral("B-3")}},
            {"one per copy of the rows shown",
             [](BookLabelDialog& d) {
                 d.optShown->setChecked(true);
                 d.chkPerCopy->setChecked(true);
             },
             {QStringLiteral("B-1"), QStringLiteral("B-1"), QStringLiteral("B-10")}},
        };
        // Each case gets its own catcher, so its driver and sheets never mix with the previous
        // case's.
        for (const auto& c : cases) {
            SheetCatcher catcher(as(c.choose));
            desk.window->action(Command::BookLabels)->trigger();
            // The case name is the failure message, so a failing case names itself; the keys check
            // also lists what was printed.
            QVERIFY2(catcher.sheets.size() == 1, c.name);
            QVERIFY2(catcher.keys() == c.keys,
                     qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") +
                                catcher.keys().join(QLatin1Char(' '))));
        }
    }

    void cardChoicesGiveTheirRows()
    {
        LabelDesk desk;
        QVERIFY(desk.started);
        // Ana (S-1) and Ben (S-2) shown, in name order; Ben current.
        QVERIFY(desk.openList(Command::Borrowers, QStringLiteral("StudentName like *n*"), 2));
        // Ana and Ben both contain an n and Cy does not, so two rows are shown.
        const struct {
            const char* name;
            std::function<void(LibraryCardDialog&)> choose;
            QStringList keys;
        } cases[] = {
            {"current row",
             [](LibraryCardDialog& d) { d.optCurrent->setChecked(true); },
             {QStringLiteral("S-2")}},
            {"rows shown",
             [](LibraryCardDialog& d) { d.optShown->setChecked(true); },
             {QStringLiteral("S-1"), QStringLiteral("S-2")}},
            {"all",
             [](LibraryCardDialog& d) { d.optAll->setChecked(true); },
             {QStringLiteral("S-1"), QStringLiteral("S-2"), QStringLiteral("S-3")}},
            {"one course",
             [](LibraryCardDialog& d) {
                 d.optCourse->setChecked(true);
                 d.cboCourse->setCurrentText(QStringLiteral("BSIT"));
             },
             {QStringLiteral("S-1"), QStringLiteral("S-3")}},
            {"one level",
             [](LibraryCardDialog& d) {
                 d.optLevel->setChecked(true);
                 d.cboLevel->setCurrentText(QStringLiteral("Second"));
             },
             {QStringLiteral("S-3")}},
        };
        for (const auto& c : cases) {
            SheetCatcher catcher(as(c.choose));
            desk.window->action(Command::LibraryCards)->trigger();
            QVERIFY2(catcher.sheets.size() == 1, c.name);
            // A class is handed its cards in its own order; the choice is what counts here.
            QVERIFY2(sorted(catcher.keys()) == c.keys,
                     qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") +
                                catcher.keys().join(QLatin1Char(' '))));
        }
    }

    void aChoiceWithNoRowsSaysSo()
    {
        LabelDesk desk;
        QVERIFY(desk.started);
        // Later than every arrival date in the fixture, so the choice matches no book.
        const QDate since(2027, 1, 1);
        // Records the message boxes shown during the run.
        MessageScript messages;
        SheetCatcher catcher(as<BookLabelDialog>([since](BookLabelDialog& d) {
            d.optArrived->setChecked(true);
            d.dtpArrived->setDate(since);
        }));
        desk.window->action(Command::BookLabels)->trigger();
        // No rows means no preview is opened at all.
        QVERIFY(catcher.sheets.isEmpty());
        QCOMPARE(messages.texts(), QStringList{QStringLiteral("No books arrived since ") +
                                               DisplayFormat::shortDate(since) + QLatin1Char('.')});
    }

    // A number no scanner gives back is left off, and the librarian reads so before the sheet.
    void aKeyLeftOutIsToldBeforeThePreview()
    {
        LabelDesk desk;
        QVERIFY(desk.started);
        // A key with a non-ASCII letter, added after start-up, which the run is expected to leave
        // off the sheet.
        desk.fixture.db.addBook(QStringLiteral("B-\u00f1"), QStringLiteral("A\u00f1o"), 1, 1);
        MessageScript messages;
        SheetCatcher catcher(
            as<BookLabelDialog>([](BookLabelDialog& d) { d.optAll->setChecked(true); }));
        // Stays at -1 if no preview is shown, which fails the comparison below.
        qsizetype toldAtPreview = -1;
        catcher.atPreview = [&] { toldAtPreview = messages.shown().size(); };
        desk.window->action(Command::BookLabels)->trigger();
        QCOMPARE(catcher.keys(), (QStringList{QStringLiteral("B-1"), QStringLiteral("B-10"),
                                              QStringLiteral("B-2"), QStringLiteral("B-3")}));
        // Exactly one message was up by the time the preview appeared, so the notice came first.
        QCOMPARE(toldAtPreview, 1);
        QVERIFY2(messages.texts().first().contains(QStringLiteral("B-\u00f1")),
                 qPrintable(messages.texts().first()));
    }

    // On a partly used sheet the labels before the start stay empty in the preview.
    void theSheetStartsAtTheLabelAsked()
    {
        LabelDesk desk;
        QVERIFY(desk.started);
        SheetCatcher catcher(as<BookLabelDialog>([](BookLabelDialog& d) {
            d.optAll->setChecked(true);
            // A4-3x7 holds 3 × 7 = 21 labels, the largest start the spin box allows.
            d.cboTemplate->setCurrentText(QStringLiteral("A4-3x7"));
            QCOMPARE(d.txtStart->maximum(), 21);
            // Starting at 5 skips labels 1 to 4, which are indexes 0 to 3 in labelRect.
            d.txtStart->setValue(5);
            d.chkAuthor->setChecked(true);
            d.cboSymbology->setCurrentIndex(
                d.cboSymbology->findData(int(labels::Symbology::Code39)));
        }));
        desk.window->action(Command::BookLabels)->trigger();
        QCOMPARE(catcher.sheets.size(), 1);
        const labels::LabelTemplate sheet = *labels::templateNamed(QStringLiteral("A4-3x7"));
        // Only the first page is checked, since all the skipped labels are on it.
        const reports::ReportPage first = catcher.sheets.first().document.page(0);
        QVERIFY(!first.items.empty());
        // No item of any kind may overlap a skipped label, not only the keys.
        for (const reports::ReportItem& item : first.items)
            for (int skipped = 0; skipped < 4; ++skipped)
                QVERIFY2(!inPoints(sheet.labelRect(skipped)).intersects(item.rect),
                         qPrintable(item.control + QStringLiteral(" on label ") +
                                    QString::number(skipped + 1)));
        const reports::ReportItem* key = first.find(QStringLiteral("label"), QStringLiteral("key"));
        QVERIFY(key);
        QCOMPARE(key->text, QStringLiteral("B-1"));
        // The first book lands on the fifth label, labelRect index 4, judged by the centre of its
        // key text.
        QVERIFY(inPoints(sheet.labelRect(4)).contains(key->rect.center()));
        // The author field appears because chkAuthor was checked.
        QVERIFY(first.find(QStringLiteral("label"), QStringLiteral("author")));

        // The next sheet starts from the same choices, at its first label.
        BookLabelDialog again;
        // A fresh dialog, opened directly without the command, reads the choices saved by the run
        // above.
        again.show();
        QCOMPARE(again.cboTemplate->currentText(), QStringLiteral("A4-3x7"));
        QVERIFY(again.chkAuthor->isChecked());
        QVERIFY(!again.chkCategory->isChecked());
        // The start label is not remembered: a new sheet begins at label 1.
        QCOMPARE(again.txtStart->value(), 1);
        // Code 39, chosen for an older scanner, is what the tool prints too.
        QCOMPARE(labels::savedSymbology(), labels::Symbology::Code39);
        QCOMPARE(again.cboSymbology->currentData().toInt(), int(labels::Symbology::Code39));
    }

    // The custom sheet is typed once, kept with the last sheet used, and opens again as typed;
    // one whose labels run off the page is refused before any preview.
    void theCustomSheetIsRemembered()
    {
        LabelDesk desk;
        QVERIFY(desk.started);
        // Builds a chooser for the custom sheet that varies only the label width, so one width is
        // refused and the other accepted.
        auto custom = [](qreal labelWidth) {
            return [labelWidth](LibraryCardDialog& d) {
                d.optAll->setChecked(true);
                d.cboTemplate->setCurrentText(labels::CustomTemplateName);
                QVERIFY(d.txtColumns->isVisible());
                d.txtPageWidth->setValue(210);
                d.txtPageHeight->setValue(297);
                d.txtMarginLeft->setValue(10);
                d.txtMarginTop->setValue(12);
                d.txtColumns->setValue(2);
                d.txtRows->setValue(3);
                // Across, two 120 mm labels take 10 + 120 + 5 + 120 = 255 mm on a 210 mm page; two
                // 90 mm labels take 195 mm. Down, 12 + 3 × 80 + 2 × 4 = 260 mm fits within 297 in
                // both cases.
                d.txtLabelWidth->setValue(labelWidth);
                d.txtLabelHeight->setValue(80);
                d.txtGapAcross->setValue(5);
                d.txtGapDown->setValue(4);
                d.txtOffsetX->setValue(1);
                d.txtOffsetY->setValue(-1.5);
                // 2 columns × 3 rows give 6 labels, so 6 is the highest start.
                QCOMPARE(d.txtStart->maximum(), 6);
                d.txtStart->setValue(6);
            };
        };
        {
            // Scoped so this catcher and message script end before the accepted run below.
            MessageScript messages;
            SheetCatcher catcher(as<LibraryCardDialog>(custom(120)));
            desk.window->action(Command::LibraryCards)->trigger();
            QVERIFY(catcher.sheets.isEmpty());
            // One message, the refusal, and no sheet previewed.
            QCOMPARE(messages.shown().size(), 1);
            // A refused sheet is not saved as the custom template.
            QVERIFY(!labels::customTemplate());
        }
        SheetCatcher catcher(as<LibraryCardDialog>(custom(90)));
        desk.window->action(Command::LibraryCards)->trigger();
        QCOMPARE(catcher.sheets.size(), 1);
        const std::optional<labels::LabelTemplate> saved = labels::customTemplate();
        QVERIFY(saved);
        QCOMPARE(saved->columns, 2);
        QCOMPARE(saved->rows, 3);
        // Stored in millimetres as typed; the offset keeps its negative part.
        QCOMPARE(saved->label, QSizeF(90, 80));
        QCOMPARE(saved->offset, QPointF(1, -1.5));
        // Remembered per kind: this is now the last template used for cards.
        QCOMPARE(labels::lastTemplateName(labels::LabelKind::Cards), labels::CustomTemplateName);
        const reports::ReportItem* key = catcher.sheets.first().document.page(0).find(
            QStringLiteral("label"), QStringLiteral("key"));
        QVERIFY(key);
        // Start 6 is the last label, labelRect index 5.
        QVERIFY(inPoints(saved->labelRect(5)).contains(key->rect.center()));

        LibraryCardDialog again;
        again.show();
        QCOMPARE(again.cboTemplate->currentText(), labels::CustomTemplateName);
        QCOMPARE(again.txtLabelWidth->value(), 90.0);
        QCOMPARE(again.txtMarginTop->value(), 12.0);
        // As with the preset sheets, the start resets to 1.
        QCOMPARE(again.txtStart->value(), 1);
    }

    // Printing keeps the template's paper and the whole page, whatever the printer had.
    void printingUsesTheTemplatesPaper()
    {
        LabelDesk desk;
        QVERIFY(desk.started);
        SheetCatcher catcher(as<BookLabelDialog>([](BookLabelDialog& d) {
            d.optAll->setChecked(true);
            d.cboTemplate->setCurrentText(QStringLiteral("letter-3x10"));
        }));
        desk.window->action(Command::BookLabels)->trigger();
        QCOMPARE(catcher.sheets.size(), 1);
        const labels::LabelSheet& sheet = catcher.sheets.first();
        // A preview built straight from the caught sheet and its template prints without being
        // shown.
        const labels::LabelPreview preview(sheet,
                                           *labels::templateNamed(QStringLiteral("letter-3x10")));
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("labels.pdf")));
        // A5 landscape is set so the checks below show that printOn replaced it with the sheet's
        // paper.
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Landscape);
        preview.printOn(printer);
        // Full page with zero margins puts the painter's origin at the paper's corner rather than
        // inside the printer's margins.
        QVERIFY(printer.fullPage());
        QVERIFY(printer.pageLayout().pageSize().isEquivalentTo(sheet.paper.pageSize()));
        QCOMPARE(printer.pageLayout().orientation(), sheet.paper.orientation());
        QCOMPARE(printer.pageLayout().margins(), QMarginsF());
        // The PDF file must exist and have content.
        QVERIFY(QFileInfo(printer.outputFileName()).size() > 0);
    }
};
// Registers the class with the test registry; the moc include below is needed because Q_OBJECT is
// declared in this file.
SHELVANE_TEST(LabelPrintingTest)

#include "test_label_printing.moc"
