/*
 * Lets the administrator either clear the whole log-in record or request a report for one month of
 * it. The radio buttons pick the action, and Option_Click hides the month-and-year frame while
 * clearing is chosen. OK goes to Command2_Click, which calls clearHistory or printMonth. The month
 * list is filled from the English names in months, translated for display, and the report takes
 * the month by its position in the list rather than by its text. An event filter on the list keeps
 * typing from changing the month.
 */
#include "FRM_LOGIN_HISTORY.h"

#include "data/engine/DbError.h"
#include "data/library/Globals.h"
#include "data/library/UsersLog.h"
#include "reports/ReportRequests.h"
#include "ui/Clock.h"
#include "ui/DialogSetup.h"
#include "ui/KeyFilter.h"
#include "ui/Messages.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/SelectOnFocus.h"
#include "ui/WaitCursor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <iterator>

namespace {
// In English; the list shows them translated.
constexpr const char* months[] = {
    QT_TRANSLATE_NOOP("FRM_LOGIN_HISTORY", "January"),
    QT_TRANSLATE_NOOP("FRM_LOGIN_HISTORY", "February"),
    QT_TRANSLATE_NOOP("FRM_LOGIN_HISTORY", "March"),
    QT_TRANSLATE_NOOP("FRM_LOGIN_HISTORY", "April"),
    QT_TRANSLATE_NOOP("FRM_LOGIN_HISTORY", "May"),
    QT_TRANSLATE_NOOP("FRM_LOGIN_HISTORY", "June"),
    QT_TRANSLATE_NOOP("FRM_LOGIN_HISTORY", "July"),
    QT_TRANSLATE_NOOP("FRM_LOGIN_HISTORY", "August"),
    QT_TRANSLATE_NOOP("FRM_LOGIN_HISTORY", "September"),
    QT_TRANSLATE_NOOP("FRM_LOGIN_HISTORY", "October"),
    QT_TRANSLATE_NOOP("FRM_LOGIN_HISTORY", "November"),
    QT_TRANSLATE_NOOP("FRM_LOGIN_HISTORY", "December"),
};
} // namespace

// Members are initialized in declaration order, so each frame exists before the widgets parented
// to it; every widget belongs to a frame or to the dialog and is deleted with it.
FRM_LOGIN_HISTORY::FRM_LOGIN_HISTORY(QWidget* parent)
    : QDialog(parent)
    , Frame1(new QGroupBox(tr("Option"), this))
    , Option1(new QRadioButton(tr("Clear log-in history"), Frame1))
    , Option2(new QRadioButton(tr("View/Print log-in histroy"), Frame1))
    , Frame2(new QGroupBox(this))
    , Label1(new QLabel(tr("Select Month "), Frame2))
    , Combo1(new QComboBox(Frame2))
    , Label2(new QLabel(tr("Enter Year "), Frame2))
    , Text1(new QLineEdit(Frame2))
    , Command2(new QPushButton(tr("OK"), this))
    , Command1(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("FRM_LOGIN_HISTORY"));
    setWindowTitle(tr("Log-in History"));
    ui::setFixedDialogFrame(*this);
    setModal(true);
    ui::setObjectNames({{Frame1, "Frame1"},
                        {Option1, "Option1"},
                        {Option2, "Option2"},
                        {Frame2, "Frame2"},
                        {Label1, "Label1"},
                        {Combo1, "Combo1"},
                        {Label2, "Label2"},
                        {Text1, "Text1"},
                        {Command2, "Command2"},
                        {Command1, "Command1"}});

    // A month comes from the list only: keys that would type or search are dropped, the
    // arrows and the drop-down keys still pick.
    Combo1->setEditable(false);
    // eventFilter below handles this. Without it, an uneditable combo box still jumps to the item
    // whose name starts with a typed letter.
    Combo1->installEventFilter(this);
    Combo1->setMinimumWidth(130);
    Text1->setMaxLength(4);
    Text1->setMaximumWidth(70);
    KeyFilter::allowOnly(Text1, KeyFilter::Digits);
    selectAllOnFocus(Text1);
    Command2->setDefault(true);
    Command2->setMinimumWidth(80);
    Command1->setMinimumWidth(80);

    auto* choices = new QVBoxLayout(Frame1);
    choices->addWidget(Option1);
    choices->addWidget(Option2);
    auto* month = new QGridLayout(Frame2);
    month->addWidget(Label1, 0, 0);
    month->addWidget(Combo1, 0, 1);
    month->addWidget(Label2, 1, 0);
    month->addWidget(Text1, 1, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addLayout(buttons);
    // SetFixedSize makes the dialog take its layout's size hint, so hiding Frame2 shrinks the
    // dialog instead of leaving a gap.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Option1, &QRadioButton::clicked, this, &FRM_LOGIN_HISTORY::Option_Click);
    connect(Option2, &QRadioButton::clicked, this, &FRM_LOGIN_HISTORY::Option_Click);
    connect(Command2, &QPushButton::clicked, this, &FRM_LOGIN_HISTORY::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);

    // Loading.
    Option1->setChecked(true);
    // tr looks each name up under the FRM_LOGIN_HISTORY context, the same one QT_TRANSLATE_NOOP
    // marked it with, so the list keeps January-to-December order in any language.
    for (const char* month : months)
        Combo1->addItem(tr(month));
    Combo1->setCurrentIndex(-1);
    Text1->setText(Clock::today().toString(QStringLiteral("yyyy")));
    // The widgets exist now, so the checked Option1 hides Frame2. The dialog is not visible yet,
    // so Option_Click returns before centering, and showEvent centers the dialog instead.
    Option_Click();
}

void FRM_LOGIN_HISTORY::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ModProcedures::center_dialog(this);
}

bool FRM_LOGIN_HISTORY::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true swallows any key that produces text, so typing M cannot select March;
        // arrow and page keys carry no text and pass. Tab, Return, Enter and Escape do produce
        // text, so they are let through to move focus, press OK or close the dialog.
        if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
            key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter &&
            key->key() != Qt::Key_Escape)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FRM_LOGIN_HISTORY::Option_Click()
{
    Frame2->setVisible(!Option1->isChecked());
    if (!isVisible())
        return;
    // The dialog grows or shrinks with the frame at once and stays in the middle of the screen.
    layout()->activate();
    ModProcedures::center_dialog(this);
}

int FRM_LOGIN_HISTORY::month_value(const QString& name)
{
    // Only the first letter is upper-cased and the rest lower-cased, then the result is compared
    // with the untranslated English names. "sEPTEMBER" becomes "September", found at index 8,
    // giving 9. "Sept" or a translated name matches nothing and gives 0.
    const QString proper = name.left(1).toUpper() + name.mid(1).toLower();
    for (int i = 0; i < int(std::size(months)); ++i)
        if (proper == QLatin1String(months[i]))
            return i + 1;
    return 0;
}

void FRM_LOGIN_HISTORY::Command2_Click()
{
    if (Option1->isChecked())
        clearHistory();
    else
        printMonth();
}

void FRM_LOGIN_HISTORY::clearHistory()
{
    // Clearing cannot be undone, so it needs a Yes; No is the default, so Enter alone declines.
    if (ui::message(ui::Icon::Critical, tr("Are you sure you want to clear all log-in history?"),
                    ui::applicationTitle(), ui::Buttons::YesNoDefaultNo) != ui::Answer::Yes)
        return;
    try {
        {
            // The wait cursor lives in its own block, so the cursor is normal again before the
            // success message appears.
            WaitCursor wait;
            UsersLog::clear(db_connection);
        }
        ui::message(ui::Icon::Information, tr("All log-in history has been successfully cleared."));
    } catch (const DbError& e) {
        ModProcedures::show_error(e);
    }
}

void FRM_LOGIN_HISTORY::printMonth()
{
    // A year of one to three digits, such as "202", is refused and focus goes back to the box.
    if (Text1->text().size() != 4) {
        ui::message(ui::Icon::Warning, tr("Invalid entry. Please check it."));
        Text1->setFocus();
        return;
    }
    if (ModFunctions::field_is_empty(Combo1) || ModFunctions::field_is_empty(Text1))
        return;
    // By its place in the list: the names shown are translated.
    const int month = Combo1->currentIndex() + 1;
    // With nothing chosen the index is -1, giving 0, which is refused; index 0 gives 1 for January
    // and index 11 gives 12 for December.
    if (month == 0) {
        ui::message(ui::Icon::Warning, tr("Invalid selection."), tr("NQVT version 1"));
        Combo1->setFocus();
        return;
    }
    ReportRequests::loginHistory(month, Text1->text().toInt());
}
