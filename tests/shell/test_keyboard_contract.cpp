/*
 * Holds every registered dialog to one keyboard contract. For each row, one opened copy is walked
 * by Tab from its initial focus. The walk records each control, using a combo or spin box in place
 * of its inner box, and fails if Tab sticks, repeats a control, leaves the dialog or moves a
 * list's current row. Afterwards every expected tab stop must have been visited, with at most one
 * break in reading order. Then, for each position in that chain, a fresh copy is opened and tabbed
 * to that position. If the control there is a button, Return must fire that button's clicked
 * signal and no other. A Cancel button must also close the dialog and leave every table row
 * unchanged.
 */
#include "ShellFixture.h"
#include "TestRegistry.h"

#include "ProgramDialogs.h"
#include "ui/Launcher.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace ProgramDialogs;

namespace {

// The control a key reaches: a combo box or spin box stands for the box inside it.
QWidget* control(QWidget* w)
{
    // Walks up the parents and stops before a top-level window. The first combo box or spin box
    // found wins, so a QLineEdit inside a QComboBox gives back the combo box; otherwise w itself
    // comes back, and null comes back as null.
    for (QWidget* up = w ? w->parentWidget() : nullptr; up && !up->isWindow();
         up = up->parentWidget())
        if (qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractSpinBox*>(up))
            return up;
    return w;
}

QString nameOf(QWidget* w)
{
    // Falls back to the class name when there is no object name, so failure messages still say
    // which control was involved.
    return w ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                          : w->objectName())
             : QStringLiteral("(none)");
}

// The controls Tab is to stop at: shown, enabled, taking Tab; of a set of option buttons,
// the one chosen (the arrows move within the set).
QList<QWidget*> tabStops(QDialog& dialog)
{
    QList<QWidget*> stops;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // Excluded: controls of other windows, hidden or disabled controls, controls without Tab
        // focus, controls that hand their focus to a proxy, the inner boxes of combo and spin
        // boxes (control(w) differs from w), and Qt's own qt_ children.
        if (w->window() != &dialog || !w->isVisible() || !w->isEnabled() ||
            !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || control(w) != w ||
            w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // In an auto-exclusive option set only the checked button is a stop; unchecked buttons
        // that are not auto-exclusive still count.
        if (auto* option = qobject_cast<QRadioButton*>(w);
            option && option->autoExclusive() && !option->isChecked())
            continue;
        stops << w;
    }
    return stops;
}

QRect placeOf(QWidget* w, QDialog& dialog)
{
    // Uses dialog coordinates so that controls inside different parent widgets can be compared.
    return {w->mapTo(&dialog, QPoint(0, 0)), w->size()};
}

// Tab goes down a column, along a row, or up to the top of the next column to the right.
bool followsInReadingOrder(QWidget* from, QWidget* to, QDialog& dialog)
{
    const QRect a = placeOf(from, dialog);
    const QRect b = placeOf(to, dialog);
    // Rules, in order. First, b starting at or below a's middle counts as following. Second,
    // centres closer than half the shorter height plus one mean the same row, so b must lie
    // further right (heights 20 and 24 allow a gap under 11). Otherwise b is higher and must start
    // at or past a's right edge.
    if (b.top() >= a.center().y())
        return true;
    if (qAbs(a.center().y() - b.center().y()) < std::min(a.height(), b.height()) / 2 + 1)
        return b.left() > a.left();
    return b.left() >= a.right();
}

// Shows and activates the dialog on construction and hides it on destruction. Then made is
// destroyed, dialog first and owner second.
struct Opened {
    Made made;
    explicit Opened(const std::function<Made()>& make)
        : made(make())
    {
        made.dialog->show();
        made.dialog->activateWindow();
    }
    ~Opened() { made.dialog->hide(); }
    QDialog& dialog() { return *made.dialog; }
};

bool isButton(QWidget* w)
{
    // Option buttons and check boxes are left out, so the Return check covers only push-style
    // buttons.
    return qobject_cast<QAbstractButton*>(w) && !qobject_cast<QRadioButton*>(w) &&
           !w->inherits("QCheckBox");
}

bool isCancel(QWidget* w)
{
    auto* button = qobject_cast<QAbstractButton*>(w);
    // Removes the mnemonic ampersand first, so "&Cancel" also matches.
    return button && button->text().remove(QLatin1Char('&')) == QLatin1String("Cancel");
}

} // namespace

// One keyboard contract for every dialog, editor and picker: Tab visits each control once in
// reading order and leaves a list in one step; Enter on a button presses that button.
class KeyboardContractTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ShellFixture> m_fixture;
    QStringList m_opened; // dialogs a button opened

private slots:
    void init()
    {
        // ShellFixture's constructor clears the global user, so the current_user fields are set
        // after it runs.
        m_fixture = std::make_unique<ShellFixture>();
        TestDatabase& db = m_fixture->db;
        db.addCategory(QStringLiteral("Fiction"));
        db.addCourse(QStringLiteral("BSIT"), QStringLiteral("Information technology"));
        db.addLevel(QStringLiteral("First"));
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Alpha"), 1, 2);
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        db.addLoan(QStringLiteral("B-1"), QStringLiteral("S-1"), QStringLiteral("2026-12-01"),
                   QStringLiteral("2026-12-08"));
        current_user.UserName = QStringLiteral("pexil");
        current_user.LibrarianID = QStringLiteral("ADM-1");
        current_user.Admin = true;
        m_opened.clear();
        // Records the name of each dialog that a pressed button shows through ui's modal driver.
        ui::setModalDriver([this](QDialog& d) { m_opened << nameOf(&d); });
        ui::setLauncher([](const QString&, const QStringList&) { return true; },
                        [](const QStringList& candidates) { return candidates.value(0); });
    }
    void cleanup()
    {
        ui::setLauncher({}, {});
        // The fixture's destructor clears the modal driver, so only the launcher is reset here.
        m_fixture.reset();
    }

    void everyDialogKeepsTheContract_data()
    {
        QTest::addColumn<int>("which");
        for (int i = 0; i < registered().size(); ++i)
            QTest::newRow(registered()[i].first) << i;
    }
    void everyDialogKeepsTheContract()
    {
        QFETCH(int, which);
        const std::function<Made()>& make = registered()[which].second;
        MessageScript messages; // a leave-the-box rule or a button may say something

        // Once round by Tab, from where the dialog puts the focus.
        QStringList chain;
        QList<QWidget*> visited;
        {
            Opened opened(make);
            QDialog& dialog = opened.dialog();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            // The walk starts from wherever the dialog places the focus, mapped to its outer
            // control.
            QWidget* start = control(QApplication::focusWidget());
            QVERIFY2(start && start->window() == &dialog, qPrintable(nameOf(start)));
            QWidget* current = start;
            // 60 steps bound the walk if Tab keeps finding new controls without ever returning to
            // the start.
            for (int step = 0; step < 60; ++step) {
                visited << current;
                chain << nameOf(current);
                auto* list = qobject_cast<QAbstractItemView*>(current);
                const QModelIndex row = list ? list->currentIndex() : QModelIndex();
                // The key goes to the real focus widget, which may be the box inside a combo box,
                // not the control stored in current.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* next = control(QApplication::focusWidget());
                // A dialog whose only stop is current may keep the focus there.
                if (next == current && tabStops(dialog) == QList<QWidget*>{current})
                    break; // the only control
                QVERIFY2(next != current,
                         qPrintable(QStringLiteral("Tab stays in ") + nameOf(current)));
                if (list)
                    QVERIFY2(list->currentIndex() == row,
                             qPrintable(nameOf(current) + QStringLiteral(": Tab moved the row")));
                QVERIFY2(next && next->window() == &dialog,
                         qPrintable(nameOf(current) + QStringLiteral(" -> ") + nameOf(next)));
                if (next == start)
                    break;
                QVERIFY2(!visited.contains(next),
                         qPrintable(chain.join(QLatin1Char(' ')) + QStringLiteral(" -> ") +
                                    nameOf(next)));
                current = next;
            }
            const QString said = chain.join(QLatin1Char(' '));
            for (QWidget* stop : tabStops(dialog))
                QVERIFY2(visited.contains(stop),
                         qPrintable(nameOf(stop) + QStringLiteral(" missing from ") + said));
            int turns = 0;
            // Each pair is checked, including the wrap from the last stop back to the first. That
            // wrap normally runs up and to the left, so it uses the one allowed turn; for three
            // stops in one column, only the wrap fails.
            for (qsizetype i = 0; i < visited.size(); ++i)
                if (!followsInReadingOrder(visited[i], visited[(i + 1) % visited.size()], dialog))
                    ++turns;
            QVERIFY2(turns <= 1, qPrintable(QStringLiteral("out of reading order: ") + said));
        }

        // Enter on each button in the chain presses that button and no other.
        for (qsizetype at = 0; at < chain.size(); ++at) {
            // Each position gets a fresh dialog, so a press at one position cannot affect the
            // next.
            Opened opened(make);
            QDialog& dialog = opened.dialog();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            for (qsizetype step = 0; step < at; ++step)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = control(QApplication::focusWidget());
            // Tabbing at times must land on the same control the first walk recorded at that
            // position.
            QCOMPARE(nameOf(focused), chain[at]);
            if (!isButton(focused))
                continue;
            // Every button in the dialog is spied on, not just the ones in the chain, so a second
            // button firing is caught. The shared_ptr lets the non-copyable spy live inside the
            // list.
            QList<std::pair<QAbstractButton*, std::shared_ptr<QSignalSpy>>> spies;
            for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
                spies.append(
                    {button, std::make_shared<QSignalSpy>(button, &QAbstractButton::clicked)});
            // A snapshot of every row of every table, compared after a Cancel.
            const QStringList before = m_fixture->everyRow();
            QTest::keyClick(focused, Qt::Key_Return);
            QStringList pressed;
            for (const auto& [button, spy] : spies)
                if (!spy->isEmpty())
                    pressed << nameOf(button);
            QCOMPARE(pressed, QStringList{chain[at]});
            if (isCancel(focused)) {
                QVERIFY2(!dialog.isVisible(), qPrintable(chain[at]));
                QCOMPARE(m_fixture->everyRow(), before);
            }
        }
        // Cleared again so that a flag set by a pressed button does not carry into the next row.
        terminate_app = false;
    }
};
SHELVANE_TEST(KeyboardContractTest)

#include "test_keyboard_contract.moc"
