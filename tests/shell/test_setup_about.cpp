/*
 * Tests the library setup dialog, the About window and the keyboard shortcut list as the main
 * window opens them from its menu and toolbar. Window builds the main window on a fixture
 * database, loads the institution and sets the title. openSetup installs a modal driver that
 * receives the dialog while it runs, acts on it, and is removed once the triggered action returns,
 * so the checks inside each lambda run while the dialog is open. MessageScript objects are read
 * back for the texts, titles and icons of the messages shown while they exist. The tests then
 * check the stored rows, the rules loaded through Circulation, the global institution and the
 * window title.
 */
#include "ScreenMessages.h"
#include "ShellFixture.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "data/library/Circulation.h"
#include "data/recordset/RecordSet.h"
#include "shell/FRM_ABOUT.h"
#include "shell/FRM_KEYBOARD_SHOTCUT.h"
#include "shell/FRM_LIBRARY_SETUP.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/Launcher.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using ScreenMessages::required;

namespace {

// The confirmation text is compared literally, so the wording must stay exactly as it is shown.
const QString setupSaved = QStringLiteral("Changes has been successfully saved.");
const QString unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// The main window as the program wires it, with the title read from the setup row.
struct Window {
    // Members are constructed in declaration order, so the fixture and its database exist before
    // MAIN_CONTAINER is built from fixture.db.path().
    ShellFixture fixture;
    MAIN_CONTAINER window{fixture.db.path()};
    Window()
    {
        registerScreens(window);
        // getInstitution runs before refreshTitle, so the title is built from the setup row just
        // read.
        window.getInstitution();
        window.refreshTitle();
    }
    // Reads the first setup row straight from the database; with no row it returns an empty list,
    // so a deleted row can be told apart from unchanged values.
    QStringList setupRow()
    {
        RecordSet rs(db_connection, QStringLiteral("SELECT * FROM tblLibrarySetup"));
        if (rs.eof())
            return {};
        return {rs.value(QStringLiteral("InstitutionName")).toString(),
                rs.value(QStringLiteral("InstitutionAddress")).toString()};
    }
    // Opens the setup from the menu and lets the driver act on it.
    void openSetup(const std::function<void(FRM_LIBRARY_SETUP&)>& act)
    {
        // The driver captures act by reference, which holds only because it is removed below
        // before openSetup returns. A failed QVERIFY inside returns from this lambda only, but the
        // failure is still recorded against the test.
        ui::setModalDriver([&](QDialog& dialog) {
            auto* setup = qobject_cast<FRM_LIBRARY_SETUP*>(&dialog);
            QVERIFY(setup);
            act(*setup);
        });
        window.action(Command::LibrarySetup)->trigger();
        // Removed at once, so a dialog opened later in the same process is not handed to a lambda
        // whose captures are gone.
        ui::setModalDriver({});
    }
};

// The name and address the tests expect the fixture's setup row to hold at the start.
const QStringList original{QStringLiteral("Test School"), QStringLiteral("1 Test Road")};
const QString originalTitle = QStringLiteral("Ostrel Shelvane - Test School");

} // namespace

class LibrarySetupTest : public QObject {
    Q_OBJECT
private slots:
    void saveChangesTheTitleAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a name") << QStringLiteral("Northfield High");
        // A name of spaces only is saved as typed and put in the title; it is not refused as
        // empty.
        QTest::newRow("spaces only") << QStringLiteral("   ");
    }
    void saveChangesTheTitleAtOnce()
    {
        QFETCH(QString, name);
        Window w;
        MessageScript shown;
        bool closed = false;
        w.openSetup([&](FRM_LIBRARY_SETUP& setup) {
            QCOMPARE(setup.windowTitle(), QStringLiteral("Library Setup"));
            QCOMPARE(setup.Text1->text(), original[0]);
            QCOMPARE(setup.Text2->text(), original[1]);
            setup.Text1->setText(name);
            setup.Text2->setText(QStringLiteral("9 Orchard Lane"));
            // Return in an edit box presses the default button.
            QTest::keyClick(setup.Text2, Qt::Key_Return); // Save Changes is the default button
            // Visibility is recorded inside the driver, while the dialog still exists.
            closed = !setup.isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(shown.texts(), QStringList{setupSaved});
        QCOMPARE(shown.shown().first().icon, ui::Icon::Information);
        // One Save updates the stored row, the global institution and the main title without
        // reopening anything.
        QCOMPARE(w.setupRow(), (QStringList{name, QStringLiteral("9 Orchard Lane")}));
        QCOMPARE(institution.InstitutionName, name);
        QCOMPARE(institution.InstitutionAddress, QStringLiteral("9 Orchard Lane"));
        QCOMPARE(w.window.windowTitle(), QString(QStringLiteral("Ostrel Shelvane - ") + name));
    }

    // The lending rules: an administrator changes them with the name; a librarian sees them
    // and cannot; a limit of 0 is refused.
    void lendingRulesAreForAdministrators_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::newRow("administrator") << true;
        QTest::newRow("librarian") << false;
    }
    void lendingRulesAreForAdministrators()
    {
        QFETCH(bool, admin);
        Window w;
        // Set after the window is built but before the dialog opens, which is when the setup reads
        // it.
        current_user.Admin = admin;
        MessageScript shown;
        w.openSetup([&](FRM_LIBRARY_SETUP& setup) {
            QCOMPARE(setup.spnLoanDays->value(), 7);
            QCOMPARE(setup.grpRules->isEnabled(), admin);
            // A librarian's Return still saves and confirms, yet the rules below stay at the
            // fixture's values.
            if (!admin) {
                QTest::keyClick(setup.Text2, Qt::Key_Return);
                return;
            }
            setup.spnLoanDays->setValue(14);
            setup.spnFinePerDay->setValue(0.25);
            // A maximum of 0 typed into the empty box; the first Return must be refused, keeping
            // the dialog open with focus on that box.
            QTest::keyClicks(setup.txtMaxLoans, QStringLiteral("0"));
            QTest::keyClick(setup.Text2, Qt::Key_Return);
            QVERIFY(setup.isVisible());
            QCOMPARE(setup.focusWidget(), setup.txtMaxLoans);
            // After a refusal the box's text is selected (badLimitsAreRefused checks this), so
            // typing "3" replaces the "0".
            QTest::keyClicks(setup.txtMaxLoans, QStringLiteral("3"));
            QTest::keyClicks(setup.txtFineCap, QStringLiteral("20"));
            setup.chkOverdueBlocks->setChecked(true);
            QTest::keyClick(setup.Text2, Qt::Key_Return);
            QVERIFY(!setup.isVisible());
        });
        const Circulation::Rules rules = Circulation::load(db_connection);
        QCOMPARE(rules.loanDays, admin ? 14 : 7);
        QCOMPARE(rules.finePerDay, admin ? 0.25 : 0.0);
        // An empty box loads as nullopt, meaning no limit; the librarian's untouched boxes stay
        // empty.
        QCOMPARE(rules.maxLoans, admin ? std::optional<int>(3) : std::nullopt);
        QCOMPARE(rules.fineCap, admin ? std::optional<double>(20) : std::nullopt);
        QCOMPARE(rules.overdueBlocks, admin);
        // constLast, because the administrator's row first shows the refusal warning.
        QCOMPARE(shown.texts().constLast(), setupSaved);
        // This class has no cleanup slot, so the global is reset by hand at the end of each test
        // that sets it.
        current_user.Admin = false;
    }

    // The reservation rules: read with the others, each box named by its caption, reached
    // after the loan rules by Tab, and saved with the others.
    void reservationRulesAreSaved()
    {
        Window w;
        current_user.Admin = true;
        MessageScript shown;
        w.openSetup([&](FRM_LIBRARY_SETUP& setup) {
            QCOMPARE(setup.txtMaxReservations->text(), QStringLiteral("3"));
            QCOMPARE(setup.txtHoldDays->text(), QStringLiteral("5"));
            // The rules group is laid out with a QFormLayout, so labelForField finds the caption
            // set beside each box.
            auto* form = qobject_cast<QFormLayout*>(setup.grpRules->layout());
            QVERIFY(form);
            const std::pair<QLineEdit*, QString> captions[] = {
                {setup.txtMaxReservations, QStringLiteral("Most reservations per borrower:")},
                {setup.txtHoldDays, QStringLiteral("Days a returned copy is kept for the reader:")},
            };
            for (const auto& [box, caption] : captions) {
                auto* label = qobject_cast<QLabel*>(form->labelForField(box));
                QVERIFY(label);
                // The label's buddy ties its mnemonic to the box; the '&' marking the mnemonic is
                // dropped before the text is compared.
                QCOMPARE(label->buddy(), box);
                QCOMPARE(label->text().remove(QLatin1Char('&')), caption);
            }
            setup.txtMaxLoans->setFocus();
            QList<QWidget*> order;
            // Four Tabs starting from the most-loans box give the focus chain that must follow it.
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(setup.focusWidget(), Qt::Key_Tab);
                order << setup.focusWidget();
            }
            QCOMPARE(order, (QList<QWidget*>{setup.chkOverdueBlocks, setup.txtMaxReservations,
                                             setup.txtHoldDays, setup.Command1}));
            setup.txtMaxReservations->setText(QStringLiteral("2"));
            setup.txtHoldDays->setText(QStringLiteral("10"));
            // Hold days and reservations are changed, and nothing else, before saving.
            QTest::keyClick(setup.Text2, Qt::Key_Return);
            QVERIFY(!setup.isVisible());
        });
        QCOMPARE(shown.texts(), QStringList{setupSaved});
        const Circulation::Rules rules = Circulation::load(db_connection);
        QCOMPARE(rules.maxReservations, 2);
        QCOMPARE(rules.holdDays, 10);
        // The loan days, left alone, keep the fixture's 7.
        QCOMPARE(rules.loanDays, 7); // the others as they were
        current_user.Admin = false;
    }

    // A limit below 1, missing or past any whole number is refused, said and selected; nothing
    // is saved and the dialog stays. (The boxes take digits only: no sign gets in.)
    void badLimitsAreRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString loans = QStringLiteral(
            "The most loans per borrower must be at least 1, or empty for no limit.");
        const QString reservations =
            QStringLiteral("The most reservations per borrower must be at least 1.");
        const QString days =
            QStringLiteral("The days a returned copy is kept for the reader must be at least 1.");
        // Each row names a box by its object name, the text typed into it after clearing, and the
        // single warning expected.
        QTest::newRow("no loans") << QStringLiteral("txtMaxLoans") << QStringLiteral("0") << loans;
        QTest::newRow("no reservations")
            << QStringLiteral("txtMaxReservations") << QStringLiteral("0") << reservations;
        QTest::newRow("reservations empty")
            << QStringLiteral("txtMaxReservations") << QString() << reservations;
        // "00" is zero written with two digits and is refused like "0".
        QTest::newRow("no days") << QStringLiteral("txtHoldDays") << QStringLiteral("00") << days;
        QTest::newRow("days empty") << QStringLiteral("txtHoldDays") << QString() << days;
        // Eleven nines is more than a 32-bit int can hold.
        QTest::newRow("days past any number")
            << QStringLiteral("txtHoldDays") << QStringLiteral("99999999999") << days;
    }
    void badLimitsAreRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Window w;
        current_user.Admin = true;
        MessageScript shown;
        w.openSetup([&](FRM_LIBRARY_SETUP& setup) {
            auto* edit = setup.findChild<QLineEdit*>(box);
            QVERIFY(edit);
            // Cleared first so the typed text is the box's whole content; selectedText equal to
            // typed then shows that the whole box is selected (empty for the empty rows).
            edit->clear();
            QTest::keyClicks(edit, typed);
            // Loan days are changed too, so a save that slipped through would show up as 14 below.
            setup.spnLoanDays->setValue(14);
            QTest::keyClick(setup.Text2, Qt::Key_Return);
            QVERIFY(setup.isVisible());
            QCOMPARE(setup.focusWidget(), edit);
            QCOMPARE(edit->selectedText(), typed);
        });
        QCOMPARE(shown.texts(), QStringList{message});
        QCOMPARE(shown.shown().first().icon, ui::Icon::Warning);
        const Circulation::Rules rules = Circulation::load(db_connection);
        // All three stored limits keep the fixture's values.
        QCOMPARE(rules.loanDays, 7);
        QCOMPARE(rules.maxReservations, 3);
        QCOMPARE(rules.holdDays, 5);
        current_user.Admin = false;
    }

    // Rules that could not be read are shown as such and kept: a Save writes the name only,
    // never the boxes' lowest values over the stored rules.
    void rulesThatCouldNotBeReadAreKept()
    {
        Window w;
        current_user.Admin = true;
        // Rebuilds tblLibrarySetup with only the name and address, copying them over, so the rule
        // columns are missing when the dialog reads the row.
        for (const char* sql :
             {"ALTER TABLE tblLibrarySetup RENAME TO tblSetupBefore",
              "CREATE TABLE tblLibrarySetup (InstitutionName TEXT, InstitutionAddress TEXT)",
              "INSERT INTO tblLibrarySetup SELECT InstitutionName, InstitutionAddress "
              "FROM tblSetupBefore"})
            db_connection.execute(QString::fromLatin1(sql));
        MessageScript shown;
        w.openSetup([&](FRM_LIBRARY_SETUP& setup) {
            QVERIFY(!setup.grpRules->isEnabled());
            QVERIFY(setup.grpRules->title().contains(QStringLiteral("could not be read")));
            // Exactly one message, explaining why the rules are unavailable.
            QCOMPARE(shown.shown().size(), 1); // why, once
            // The rules can be read again by the time the name is saved.
            for (const char* sql :
                 {"ALTER TABLE tblLibrarySetup ADD COLUMN LoanDays INTEGER NOT NULL DEFAULT 21",
                  "ALTER TABLE tblLibrarySetup ADD COLUMN FinePerDay CURRENCY NOT NULL DEFAULT 0.5",
                  "ALTER TABLE tblLibrarySetup ADD COLUMN GraceDays INTEGER NOT NULL DEFAULT 2",
                  "ALTER TABLE tblLibrarySetup ADD COLUMN FineCap CURRENCY",
                  "ALTER TABLE tblLibrarySetup ADD COLUMN MaxLoans INTEGER",
                  "ALTER TABLE tblLibrarySetup ADD COLUMN OverdueBlocks BOOLEAN NOT NULL DEFAULT "
                  "1",
                  "ALTER TABLE tblLibrarySetup ADD COLUMN MaxReservations INTEGER NOT NULL DEFAULT "
                  "3",
                  "ALTER TABLE tblLibrarySetup ADD COLUMN HoldDays INTEGER NOT NULL DEFAULT 5"})
                db_connection.execute(QString::fromLatin1(sql));
            setup.Text1->setText(QStringLiteral("Northfield High"));
            // Return in the name box saves as well.
            QTest::keyClick(setup.Text1, Qt::Key_Return);
            QVERIFY(!setup.isVisible());
        });
        QCOMPARE(shown.texts().constLast(), setupSaved);
        QCOMPARE(w.setupRow().value(0), QStringLiteral("Northfield High"));
        const Circulation::Rules rules = Circulation::load(db_connection);
        QCOMPARE(rules.loanDays, 21);
        QCOMPARE(rules.finePerDay, 0.5);
        QCOMPARE(rules.graceDays, 2);
        QVERIFY(rules.overdueBlocks);
        current_user.Admin = false;
    }

    // Command1 saves and refuses an empty box, moving focus to it; Command2 closes without saving,
    // so none of the edits below reach the row.
    void emptyBoxesAndCancelSaveNothing()
    {
        Window w;
        MessageScript shown;
        w.openSetup([&](FRM_LIBRARY_SETUP& setup) {
            setup.Text1->clear();
            setup.Text2->clear();
            QTest::mouseClick(setup.Command1, Qt::LeftButton);
            QCOMPARE(setup.focusWidget(), setup.Text1);
            setup.Text1->setText(QStringLiteral("Northfield High"));
            QTest::mouseClick(setup.Command1, Qt::LeftButton);
            QCOMPARE(setup.focusWidget(), setup.Text2);
            setup.Text2->setText(QStringLiteral("9 Orchard Lane"));
            QTest::mouseClick(setup.Command2, Qt::LeftButton);
            QVERIFY(!setup.isVisible());
        });
        // One required message for each refused Save: first the empty name, then the empty
        // address.
        QCOMPARE(shown.texts(), (QStringList{required, required}));
        QCOMPARE(w.setupRow(), original);
        QCOMPARE(institution.InstitutionName, original[0]);
        QCOMPARE(w.window.windowTitle(), originalTitle);
    }

    // A row gone since the dialog opened, or a write the database refuses, is reported and
    // changes neither the program's institution nor the title.
    void failedSaveChangesNothing_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("error");
        // The statement runs inside the driver, after the dialog has read the row and before Save
        // is pressed.
        QTest::newRow("row deleted")
            << QStringLiteral("DELETE FROM tblLibrarySetup")
            << QStringLiteral("Requested operation requires a current record.");
        QTest::newRow("write refused")
            << QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tblLibrarySetup "
                              "BEGIN SELECT RAISE(ABORT, 'setup is read-only'); END")
            << QStringLiteral("setup is read-only");
    }
    void failedSaveChangesNothing()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, error);
        Window w;
        MessageScript shown;
        w.openSetup([&](FRM_LIBRARY_SETUP& setup) {
            // This changes the database under the open dialog, so the failure happens only at
            // Save.
            db_connection.execute(meanwhile);
            setup.Text1->setText(QStringLiteral("Northfield High"));
            QTest::mouseClick(setup.Command1, Qt::LeftButton);
            // A failed save leaves the dialog open.
            QVERIFY(setup.isVisible());
        });
        QCOMPARE(shown.shown().size(), 1);
        QVERIFY2(shown.texts().first().contains(error), qPrintable(shown.texts().first()));
        // The message carries both the database's error text and an error number.
        QVERIFY(shown.texts().first().contains(QLatin1String("Error Number: ")));
        QCOMPARE(institution.InstitutionName, original[0]);
        QCOMPARE(institution.InstitutionAddress, original[1]);
        QCOMPARE(w.window.windowTitle(), originalTitle);
        // A deleted row reads back as an empty list; a refused write leaves the original row.
        QCOMPARE(w.setupRow(),
                 meanwhile.startsWith(QLatin1String("DELETE")) ? QStringList{} : original);
    }

    void missingRowLeavesTheBoxesEmpty()
    {
        ShellFixture fixture;
        // The setup row is deleted before the dialog is built, so it opens with nothing to read.
        db_connection.execute(QStringLiteral("DELETE FROM tblLibrarySetup"));
        FRM_LIBRARY_SETUP setup;
        // With no row, both boxes open empty.
        QVERIFY(setup.Text1->text().isEmpty());
        QVERIFY(setup.Text2->text().isEmpty());
    }
};
SHELVANE_TEST(LibrarySetupTest)

class AboutAndShortcutsTest : public QObject {
    Q_OBJECT
private slots:
    // Clears the launcher functions that systemInfo installs, so they do not outlive its captured
    // locals.
    void cleanup() { ui::setLauncher({}, {}); }

    void aboutTexts()
    {
        FRM_ABOUT about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Ostrel Shelvane"));
        QCOMPARE(about.lblTitle->text(), QStringLiteral("Ostrel Shelvane"));
        QCOMPARE(about.lblVersion->text(), QStringLiteral("2007"));
        QVERIFY(about.lblTitle->font().bold() && about.lblVersion->font().bold());
        QCOMPARE(about.Label2->text(), QStringLiteral("Product Information:"));
        QCOMPARE(
            about.lblDescription->text(),
            QStringLiteral(
                "This software is designed for library purpose only. This system can be able to "
                "speed-up the proccess of borrowng of books, searching of books, monitoring of "
                "due and borrowed books in the library. The system also do all the reporting "
                "you needs for  your hard copy of data."));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblLicence")), about.lblLicence);
        QCOMPARE(about.lblLicence->text(),
                 QStringLiteral("This program is free software under the GNU General Public "
                                "License, version 3 or later."));
        QCOMPARE(about.cmdOK->text(), QStringLiteral("OK"));
        QCOMPARE(about.cmdSysInfo->text(), QStringLiteral("&System Info..."));
        QCOMPARE(about.palette().color(QPalette::Window), QColor(236, 232, 224));
    }

    // The licence line wraps under the product information: whole, inside the window, not
    // widening it.
    void aboutLicenceLineShownWhole()
    {
        FRM_ABOUT about;
        about.show();
        // Waits until the window is exposed, so the layout has run before geometries are read.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QLabel* licence = about.lblLicence;
        QVERIFY(licence->isVisible());
        // The licence label's rect, mapped into the About window's coordinates, must lie wholly
        // inside it.
        QVERIFY(about.rect().contains(QRect(licence->mapTo(&about, QPoint()), licence->size())));
        QVERIFY(licence->width() >= licence->minimumSizeHint().width());
        // heightForWidth gives the height the wrapped text needs at the current width; anything
        // less would clip lines.
        QVERIFY(licence->height() >= licence->heightForWidth(licence->width()));
        QVERIFY(licence->width() <= about.descriptionBox->width());
        // The description box keeps its own hinted width, so the licence line has not widened the
        // window.
        QCOMPARE(about.descriptionBox->width(), about.descriptionBox->sizeHint().width());
        QVERIFY(licence->geometry().top() >= about.descriptionBox->geometry().bottom());
    }

    void aboutClosesWithEnterAndEsc_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void aboutClosesWithEnterAndEsc()
    {
        QFETCH(int, key);
        FRM_ABOUT about;
        about.show();
        // Waits for the window to become active, so the key goes to its focus widget.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        // Return presses the default button and Esc rejects; either one must hide the window.
        QTest::keyClick(about.focusWidget(), Qt::Key(key));
        QVERIFY(!about.isVisible());
    }

    // The tool is looked for by name; found and started, nothing is said. Not found, or not
    // starting, the message says so and the About window stays.
    void systemInfo_data()
    {
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no tool") << QString() << false << QStringList{unavailable};
        QTest::newRow("tool found") << QStringLiteral("/usr/bin/hardinfo") << true << QStringList{};
        QTest::newRow("tool will not start")
            << QStringLiteral("/usr/bin/hardinfo") << false << QStringList{unavailable};
    }
    void systemInfo()
    {
        QFETCH(QString, found);
        QFETCH(bool, starts);
        QFETCH(QStringList, messages);
        QStringList asked, launched;
        // The first function stands in for starting a program and reports whether it started; the
        // second receives the candidate tool names and returns a found path, or an empty string
        // for none.
        ui::setLauncher(
            [&](const QString& program, const QStringList&) {
                launched << program;
                return starts;
            },
            [&](const QStringList& candidates) {
                asked = candidates;
                return found;
            });
        MessageScript shown;
        FRM_ABOUT about;
        about.show();
        QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
        QVERIFY(asked.contains(QLatin1String("hardinfo")));
        QVERIFY(asked.contains(QLatin1String("gnome-system-monitor")));
        // A program is started only when a path was found.
        QCOMPARE(launched, found.isEmpty() ? QStringList{} : QStringList{found});
        QCOMPARE(shown.texts(), messages);
        if (!messages.isEmpty()) {
            QCOMPARE(shown.shown().first().title, QStringLiteral("Ostrel Shelvane"));
            // The unavailable message uses the program title and no icon.
            QCOMPARE(shown.shown().first().icon, ui::Icon::None);
        }
        // The About window stays open in every row, whether or not a tool was started.
        QVERIFY(about.isVisible());
    }

    void keyboardListExactly()
    {
        // The lines end in CRLF and their padding differs from line to line; they are compared as
        // UTF-8 bytes so that any change to a space shows.
        const QString expected =
            QStringLiteral("Ctrl+A                    About Library System\r\n"
                           "Ctrl+B                    Barrowers\r\n"
                           "Ctrl+C                    Category\r\n"
                           "Ctrl+D                    Due Books\r\n"
                           "Ctrl+E                    Exit\r\n"
                           "Ctrl+H                    Log-in History\r\n"
                           "Ctrl+I                     Librarian\r\n"
                           "Ctrl+K                    Keyboard Shortcuts\r\n"
                           "Ctrl+L                    Lock Application\r\n"
                           "Ctrl+O                    Returned Books\r\n"
                           "Ctrl+R                    Book Records\r\n"
                           "Ctrl+Shift+R              Reservations\r\n"
                           "Ctrl+S                    Library Setup\r\n"
                           "Ctrl+T                    Stocktake\r\n"
                           "Ctrl+U                    Course\r\n"
                           "Ctrl+V                    Level\r\n"
                           "Ctrl+W                   Barrowed Books\r\n"
                           "F1                         Print Barrowers\r\n"
                           "F2                         Print Barrowers w/ Fines\r\n"
                           "F3                         Print Book Records\r\n"
                           "F4                         Print Barrowed Books\r\n"
                           "F5                         Print Due Books\r\n"
                           "F6                         Print Returned\r\n"
                           "F7                         Quick Inventory Report\r\n"
                           "F8                         Circulation Desk\r\n"
                           "F9                         Print Overdue Books by Course and Level\r\n"
                           "F10                        Print Overdue Notices\r\n");
        QCOMPARE(FRM_KEYBOARD_SHOTCUT::keyList().toUtf8(), expected.toUtf8());

        // Opened by toolbar position 17; the box shows the same lines, read-only.
        Window w;
        bool checked = false;
        ui::setModalDriver([&](QDialog& dialog) {
            auto* keys = qobject_cast<FRM_KEYBOARD_SHOTCUT*>(&dialog);
            QVERIFY(keys);
            QCOMPARE(keys->windowTitle(), QStringLiteral("Keyboard Shortcuts for Library System"));
            QCOMPARE(keys->Text1->toPlainText(),
                     QString(expected).replace(QLatin1String("\r\n"), QLatin1String("\n")));
            QVERIFY(keys->Text1->isReadOnly());
            QCOMPARE(keys->Text1->font().pointSize(), 9);
            QTest::keyClick(keys->Command1, Qt::Key_Return);
            checked = !keys->isVisible();
        });
        // Toolbar button position 17 opens the shortcut list.
        w.window.Toolbar1_ButtonClick(17);
        ui::setModalDriver({});
        // Only set if the driver ran and Return closed the dialog.
        QVERIFY(checked);
    }
};
SHELVANE_TEST(AboutAndShortcutsTest)

#include "test_setup_about.moc"
