/*
 * Takes a borrowed book back. LoanActions builds the editor, sets IDENTIFIER, sFORM and
 * staleWarning, calls Form_Load and fills the title and name. Form_Load reads the loan and the
 * circulation rules, puts the return date at today and shows the delay and a suggested fine. Each
 * change of the return date recomputes the delay, and also the fine until the librarian edits it.
 * Update checks the fine and hands the return to Loans::giveBack. A stale loan is reported and the
 * editor rejected; a return that went through is confirmed, its holds announced and the editor
 * accepted. In both cases the list is re-read when sFORM is set.
 */
#include "frm_barrowed_ret.h"

#include "LoanActions.h"

#include "data/engine/DisplayFormat.h"
#include "data/library/Globals.h"
#include "data/library/Loans.h"
#include "data/library/ModFunctions.h"
#include "ui/Clock.h"
#include "ui/ImageLists.h"
#include "ui/Launcher.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/RecordScreen.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

// Fines are kept to the cent; beyond this a double would no longer hold every cent.
constexpr double largestFine = 1e13;

} // namespace

frm_barrowed_ret::frm_barrowed_ret(QWidget* parent)
    : LoanEditor("frm_barrowed_ret", tr("Return"), ImageLists::Large::ReturnedBooks, parent)
{
    // The loan's own details are only shown; just the return date, the fine and the note take
    // input.
    Text1 = shownRow(tr("BookNo:"), "Text1");
    Text2 = shownRow(tr("BookTitle:"), "Text2");
    Text3 = shownRow(tr("Student ID:"), "Text3");
    Text4 = shownRow(tr("Student Name:"), "Text4");
    Text8 = shownRow(tr("Date Borrowed:"), "Text8");
    Text5 = shownRow(tr("Date Due:"), "Text5");
    DTPicker1 = dateRow(tr("Date Return:"), "DTPicker1", {.column = 1});
    Text6 = shownRow(tr("Delayed Days:"), "Text6", {.column = 1});
    Text7 = textRow(tr("Fines:"), "Text7", 20, {.column = 1});
    Command4 = sideButton("Command4", 1);
    Text9 = memoRow(tr("Notes:"), "Text9", {.column = 1});
    Command1 = button(tr("Update"), "Command1");
    Command3 = cancelButton(tr("Cancel"), "Command3");
    Command1->setDefault(true);
    Command4->setToolTip(tr("Use calculator."));
    Command4->setAccessibleName(Command4->toolTip());
    // The theme's calculator icon is used where the theme has one, otherwise the style's computer
    // icon.
    Command4->setIcon(
        QIcon::fromTheme(QStringLiteral("accessories-calculator"),
                         QApplication::style()->standardIcon(QStyle::SP_ComputerIcon)));
    Text6->setText(QStringLiteral("0"));
    Text7->setText(QStringLiteral("0.00"));
    // Leaving the fines box checks its dots and turns an amount below 1 into 0, shown before
    // it is saved. While typing, the box keeps what is typed.
    validateOnLeave(Text7, [this] {
        if (!finesHaveOneDot())
            return false;
        // For example, "0.5" becomes "0" when the box is left.
        if (DisplayFormat::leadingNumber(Text7->text()) < 1)
            Text7->setText(QStringLiteral("0"));
        return true;
    });
    Text9->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text9->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Moving the return date recomputes the delay and, while untouched, the fine.
    connect(DTPicker1, &QDateEdit::dateChanged, this, &frm_barrowed_ret::showDelayedDays);
    connect(Text6, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Any text that reads as less than 1 becomes "0". Leaving "0" itself alone stops the
        // setText from firing this handler again without end.
        if (DisplayFormat::leadingNumber(text) < 1 && text != QLatin1String("0"))
            Text6->setText(QStringLiteral("0"));
    });
    connect(Command1, &QPushButton::clicked, this, &frm_barrowed_ret::Command1_Click);
    connect(Command4, &QToolButton::clicked, this, &frm_barrowed_ret::Command4_Click);
}

void frm_barrowed_ret::showEvent(QShowEvent* event)
{
    // The base class shows the frame first; the focus is set after that.
    EditorFrame::showEvent(event);
    Text7->setFocus(); // the loan is shown; what the librarian types is the fine
}

void frm_barrowed_ret::Form_Load()
{
    try {
        // When no loan is found, the boxes stay empty and m_due stays invalid, so the delay shown
        // is 0.
        if (const std::optional<Loans::Loan> loan = Loans::load(db_connection, IDENTIFIER)) {
            Text1->setText(loan->bookNo);
            Text3->setText(loan->studentId);
            Text8->setText(DisplayFormat::shortDate(loan->borrowed));
            m_due = loan->due;
            Text5->setText(DisplayFormat::shortDate(m_due));
        }
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    try {
        // When the rules cannot be read, m_rules keeps its default value.
        m_rules = Circulation::load(db_connection);
    } catch (const DbError&) {
        // no suggestion then: the fine starts at 0.00, as the librarian would type it
    }
    // dateChanged fires only when the date differs, so showDelayedDays is also called directly in
    // case the calendar already held today.
    DTPicker1->setDate(Clock::today());
    showDelayedDays();
}

// Calendar days from the due day to the return day, never below 0; and the fine the rules
// suggest for them, until the librarian types one.
void frm_barrowed_ret::showDelayedDays()
{
    // For example, due on the 3rd and returned on the 7th gives 4; returned on the 1st gives 0.
    const int days = m_due.isValid() ? Circulation::daysLate(m_due, DTPicker1->date()) : 0;
    Text6->setText(QString::number(days));
    // isModified is set only by the librarian's typing, not by setText. So suggestions fill the
    // box until the first keystroke, e.g. a suggestion of 2 shows as "2.00".
    if (!Text7->isModified())
        Text7->setText(QString::number(Circulation::suggestedFine(m_rules, days), 'f', 2));
}

bool frm_barrowed_ret::finesHaveOneDot()
{
    // "1.50" passes; "1.5.0" has two dots and is refused, with focus back in the box.
    if (ModFunctions::count_dots(Text7->text()) < 2)
        return true;
    ui::message(ui::Icon::Warning, tr("Only one dot or (.) allowed.Please check it!"));
    Text7->setFocus();
    return false;
}

void frm_barrowed_ret::Command4_Click()
{
    // The first of these programs that is found is the one launched.
    const QString calculator = ui::findProgram(
        {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
         QStringLiteral("qalculate-gtk"), QStringLiteral("qalculate-qt"),
         QStringLiteral("mate-calc"), QStringLiteral("xcalc")});
    // Finding none and failing to start the one found give the same message.
    if (calculator.isEmpty() || !ui::launch(calculator))
        ui::message(ui::Icon::Critical,
                    tr("The system cannot found the calculator installed in your computer."));
}

bool frm_barrowed_ret::fineIsNotBelowOne()
{
    const double typed = DisplayFormat::leadingNumber(Text7->text());
    // Exactly 0, or 1 and above, passes; 0.75 is refused.
    if (typed == 0 || typed >= 1)
        return true;
    ui::message(ui::Icon::Warning, tr("A fine below 1 cannot be entered."));
    Text7->setFocus();
    return false;
}

void frm_barrowed_ret::Command1_Click()
{
    if (!finesHaveOneDot() || !fineIsNotBelowOne())
        return;
    // A zero amount such as "0.00" is written as "0" before it is parsed.
    if (DisplayFormat::leadingNumber(Text7->text()) == 0)
        Text7->setText(QStringLiteral("0"));
    // A fine that is not a plain amount is refused before anything is written.
    bool isNumber = false;
    const double fine = Text7->text().trimmed().toDouble(&isNumber);
    if (!isNumber || fine >= largestFine) {
        ModProcedures::show_error(isNumber ? 6 : 3421,
                                  isNumber ? tr("Overflow") : tr("Data type conversion error."));
        return;
    }
    QList<Reservations::Hold> holds;
    try {
        // The delay is read back from Text6, as showDelayedDays last wrote it.
        const Loans::Return details{DTPicker1->date(), Text6->text().toInt(), fine,
                                    Text9->toPlainText()};
        // Any outcome but Done means the loan left the list of loans out after the editor was
        // opened; the editor closes without writing.
        if (Loans::giveBack(db_connection, IDENTIFIER, details, &holds) != Loans::Outcome::Done) {
            ui::message(ui::Icon::Warning, staleWarning);
            if (sFORM)
                sFORM->reloadRecord();
            reject();
            return;
        }
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return;
    }
    // The list is re-read before the confirmation, so it already shows the loan returned.
    if (sFORM)
        sFORM->reloadRecord();
    ui::message(ui::Icon::Information, tr("Book has been successfully returned."));
    // giveBack fills `holds` with each copy the return put aside.
    LoanActions::announceHolds(holds);
    accept();
}
