#include "ProgramDialogs.h"
#include "ShellFixture.h"
#include "TestRegistry.h"

#include "app/ScreenCatalog.h"
#include "circulation/FRM_CIRCULATION_DESK.h"
#include "circulation/FRM_RESERVATIONS.h"
#include "circulation/FRM_STOCKTAKE.h"
#include "circulation/frm_reservation_ae.h"
#include "data/library/Stocktake.h"
#include "reports/LabelSettings.h"
#include "shell/CommandTable.h"
#include "shell/MAIN_CONTAINER.h"
#include "ui/Clock.h"
#include "ui/Launcher.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace ProgramDialogs;

namespace {

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QStringLiteral("(no object name)") : w->objectName();
}

QString described(const QWidget* w)
{
    return nameOf(w) + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) +
           QLatin1Char(')');
}

// The box inside a combo box or spin box is read out as part of it, a grid's headings as
// part of the grid.
bool partOfAnother(const QWidget* w, const QWidget* root)
{
    if (qobject_cast<const QHeaderView*>(w))
        return true;
    for (const QWidget* up = w->parentWidget(); up && up != root; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up))
            return true;
    return false;
}

bool skipped(const QWidget* w, const QWidget* root)
{
    return !w->isVisible() || w->window() != root->window() ||
           w->objectName().startsWith(QLatin1String("qt_")) || partOfAnother(w, root);
}

bool pictureOnly(const QWidget* w)
{
    if (const auto* tool = qobject_cast<const QToolButton*>(w))
        return !tool->icon().isNull() &&
               (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly);
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && button->text().isEmpty() && !button->icon().isNull();
}

// What a screen reader cannot tell apart in one window: a control the keyboard can reach
// (enabled or not) with no name or with the name of another such control; a list or a
// picture button with no name; a picture button with no tool tip.
QStringList faultsOf(const QString& window, QWidget& root)
{
    QStringList faults;
    QHash<QString, const QWidget*> named;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        const bool focusable = w->focusPolicy() != Qt::NoFocus;
        if (!(focusable || qobject_cast<QAbstractItemView*>(w) || pictureOnly(w)) ||
            skipped(w, &root))
            continue;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w);
        const QString name = spoken ? spoken->text(QAccessible::Name).trimmed() : QString();
        const QString at = window + QStringLiteral(": ") + described(w);
        if (name.isEmpty())
            faults << at + QStringLiteral(" has no accessible name");
        else if (const QWidget* other = focusable ? named.value(name) : nullptr)
            faults << at + QStringLiteral(" is named \"") + name + QStringLiteral("\" as ") +
                          described(other) + QStringLiteral(" is");
        else if (focusable)
            named.insert(name, w);
        if (pictureOnly(w) && w->toolTip().isEmpty())
            faults << at + QStringLiteral(" shows a picture and has no tool tip");
    }
    return faults;
}

// The picture buttons and lists the keyboard reaches that look the same with the focus as
// without: the style draws no focus frame on them.
QStringList unseenFocus(const QString& window, QWidget& root)
{
    QStringList faults;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isEnabled() || skipped(w, &root) ||
            !(pictureOnly(w) || qobject_cast<QAbstractItemView*>(w)))
            continue;
        w->clearFocus();
        const QImage without = w->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        if (!w->hasFocus())
            faults << window + QStringLiteral(": ") + described(w) +
                          QStringLiteral(" did not take the focus");
        else if (w->grab().toImage() == without)
            faults << window + QStringLiteral(": ") + described(w) +
                          QStringLiteral(" shows no focus frame");
    }
    return faults;
}

} // namespace

// Every screen, editor, dialog and picker read by assistive technology: each control the
// keyboard reaches has a name of its own, and shows when it has the focus.
class AccessibilityTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ShellFixture> m_fixture;
    QStringList m_faults;
    QStringList m_walked;

    void walk(const QString& window, QWidget& root)
    {
        m_walked << window;
        m_faults << faultsOf(window, root);
    }
    // Each dialog shown from now on is walked and closed; Qt's own file dialog is only closed.
    void walkDialogs(const QString& opener)
    {
        ui::setModalDriver([this, opener](QDialog& dialog) {
            const QString window = opener + QStringLiteral(" > ") + nameOf(&dialog);
            if (qobject_cast<QFileDialog*>(&dialog))
                m_walked << window; // Qt's own, the desktop's on a desktop
            else
                walk(window, dialog);
        });
    }
    void verifyNoFaults()
    {
        QVERIFY2(!m_walked.isEmpty(), "no window was opened");
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<ShellFixture>();
        fillForWalks(m_fixture->db);
        m_faults.clear();
        m_walked.clear();
        ui::setLauncher([](const QString&, const QStringList&) { return true; },
                        [](const QStringList& candidates) { return candidates.value(0); });
    }
    void cleanup()
    {
        ui::setModalDriver({});
        ui::setLauncher({}, {});
        m_fixture.reset();
    }

    // The main window's commands, as an administrator runs them: the screen each opens and
    // every dialog shown on the way.
    void everyCommandNamesItsControls_data()
    {
        QTest::addColumn<int>("command");
        for (const CommandTable::Entry& e : CommandTable::entries())
            if (!opensNoWindow(e.command))
                QTest::newRow(e.name) << int(e.command);
    }
    void everyCommandNamesItsControls()
    {
        QFETCH(int, command);
        const auto run = Command(command);
        const QString name = QString::fromLatin1(CommandTable::entry(run).name);
        MessageScript messages; // a command may say there is nothing to show
        answerLogIn(QStringLiteral("pexil"), QStringLiteral("pexil"));
        MAIN_CONTAINER window(m_fixture->db.path());
        registerScreens(window);
        QVERIFY(window.startUp());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (run == Command::Export)
            window.openScreen(Command::BookRecords); // what Export writes out
        walkDialogs(name);
        window.run(run);
        if (QWidget* screen = window.screen(run)) {
            QApplication::processEvents();
            const QString shown = name + QStringLiteral(" > ") + nameOf(screen);
            walk(shown, *screen);
            m_faults << unseenFocus(shown, *screen);
        }
        ui::setModalDriver({});
        verifyNoFaults();
        terminate_app = false;
    }

    // Every dialog, editor and picker, as its caller makes it.
    void everyDialogNamesItsControls_data()
    {
        QTest::addColumn<int>("which");
        for (int i = 0; i < registered().size(); ++i)
            QTest::newRow(registered()[i].first) << i;
        QTest::newRow("reservation editor") << -1;
        QTest::newRow("book labels, own sheet") << -2;
    }
    void everyDialogNamesItsControls()
    {
        QFETCH(int, which);
        current_user.UserName = QStringLiteral("pexil");
        current_user.LibrarianID = QStringLiteral("ADM-1");
        current_user.Admin = true;
        MessageScript messages;
        walkDialogs(QStringLiteral("opened from here"));
        Made made;
        if (which >= 0) {
            made = registered()[which].second();
        } else if (which == -1) {
            auto list = std::make_shared<FRM_RESERVATIONS>();
            made = Made{list, std::make_unique<frm_reservation_ae>(*list)};
        } else {
            auto labels = std::make_unique<BookLabelDialog>();
            // The sheet's own measures show, two boxes to a caption.
            labels->cboTemplate->setCurrentText(labels::CustomTemplateName);
            made = Made{nullptr, std::move(labels)};
        }
        QDialog& dialog = *made.dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        walk(nameOf(&dialog), dialog);
        m_faults << unseenFocus(nameOf(&dialog), dialog);
        dialog.hide();
        verifyNoFaults();
        terminate_app = false;
    }

    // The main window's own controls: the toolbar's buttons and drop-downs.
    void theMainWindowNamesItsControls()
    {
        answerLogIn(QStringLiteral("pexil"), QStringLiteral("pexil"));
        MAIN_CONTAINER window(m_fixture->db.path());
        registerScreens(window);
        QVERIFY(window.startUp());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        walk(nameOf(&window), window);
        verifyNoFaults();
    }

    // The desk's boxes that show for one step only: the fine of a return, and the choice of
    // the borrower who returns a book two of them hold.
    void theDeskNamesEachStep()
    {
        MessageScript messages;
        {
            FRM_CIRCULATION_DESK desk;
            desk.show();
            QVERIFY(QTest::qWaitForWindowExposed(&desk));
            QTest::keyClicks(desk.txtCode, QStringLiteral("B-1"));
            QTest::keyClick(desk.txtCode, Qt::Key_Return);
            QVERIFY(desk.grpReturn->isVisible());
            walk(QStringLiteral("desk, a return"), desk);
        }
        TestDatabase& db = m_fixture->db;
        db.addStudent(QStringLiteral("S-2"), QStringLiteral("Ben"));
        db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-2"), QStringLiteral("2026-12-02"),
                   QStringLiteral("2026-12-09"));
        FRM_CIRCULATION_DESK desk;
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        QTest::keyClicks(desk.txtCode, QStringLiteral("B-1"));
        QTest::keyClick(desk.txtCode, Qt::Key_Return);
        QVERIFY(desk.grpHolders->isVisible());
        walk(QStringLiteral("desk, which holder"), desk);
        verifyNoFaults();
    }

    // The stocktake while one is open: its scanning line and its list of scans.
    void theStocktakeNamesItsScan()
    {
        current_user.LibrarianID = QStringLiteral("ADM-1");
        current_user.Admin = true;
        QCOMPARE(Stocktake::start(db_connection, QStringLiteral("Year end"), {},
                                  QStringLiteral("ADM-1"), Clock::now()),
                 Stocktake::Outcome::Done);
        MessageScript messages;
        FRM_STOCKTAKE screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QVERIFY(screen.grpScan->isVisible());
        walk(QStringLiteral("stocktake, scanning"), screen);
        m_faults << unseenFocus(QStringLiteral("stocktake, scanning"), screen);
        verifyNoFaults();
    }
};
SHELVANE_TEST(AccessibilityTest)

#include "test_accessibility.moc"
