/*
 * Edits the institution's name and address and, for administrators, the lending rules, in a modal
 * dialog. The constructor builds the fields, lays out the rules group with layOutRules and then
 * loads both parts with Form_Load. A part that fails to load is reported, and a failed rules part
 * is disabled and marked unread. Save Changes checks the two text fields and gathers the typed
 * rules through typedRules, but only when the user is an administrator and the rules were read. It
 * writes name and rules in one transaction, and only after the commit does it update the global
 * institution record, emit institutionNameChanged and close.
 */
#include "FRM_LIBRARY_SETUP.h"

#include "data/library/Globals.h"
#include "data/library/LibrarySetup.h"
#include "ui/DialogSetup.h"
#include "ui/KeyFilter.h"
#include "ui/Messages.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/SelectOnFocus.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

FRM_LIBRARY_SETUP::FRM_LIBRARY_SETUP(QWidget* parent)
    : QDialog(parent)
    , Label4(new QLabel(tr("Institution Name:"), this))
    , Text1(new QLineEdit(this))
    , Label1(new QLabel(tr("Address:"), this))
    , Text2(new QLineEdit(this))
    , grpRules(new QGroupBox(tr("Lending rules"), this))
    , spnLoanDays(new QSpinBox(grpRules))
    , spnFinePerDay(new QDoubleSpinBox(grpRules))
    , spnGraceDays(new QSpinBox(grpRules))
    , txtFineCap(new QLineEdit(grpRules))
    , txtMaxLoans(new QLineEdit(grpRules))
    , chkOverdueBlocks(new QCheckBox(tr("&Overdue books block new loans"), grpRules))
    , txtMaxReservations(new QLineEdit(grpRules))
    , txtHoldDays(new QLineEdit(grpRules))
    , Command1(new QPushButton(tr("Save Changes"), this))
    , Command2(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("FRM_LIBRARY_SETUP"));
    setWindowTitle(tr("Library Setup"));
    ui::setFixedDialogFrame(*this);
    setModal(true);
    Label4->setObjectName(QStringLiteral("Label4"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Label4->setBuddy(Text1);
    Label1->setBuddy(Text2);
    Text1->setMinimumWidth(320);
    selectAllOnFocus(Text1);
    selectAllOnFocus(Text2);
    Command1->setDefault(true);

    // Captions sit in column 0, right-aligned, and their boxes in column 1.
    auto* fields = new QGridLayout;
    fields->addWidget(Label4, 0, 0, Qt::AlignRight);
    fields->addWidget(Text1, 0, 1);
    fields->addWidget(Label1, 1, 0, Qt::AlignRight);
    fields->addWidget(Text2, 1, 1);
    // The spin boxes get their ranges here, before Form_Load calls setValue. With the default 0 to
    // 99 range, a stored 120-day loan period would be clamped to 99.
    layOutRules();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(grpRules);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &FRM_LIBRARY_SETUP::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

void FRM_LIBRARY_SETUP::layOutRules()
{
    spnLoanDays->setObjectName(QStringLiteral("spnLoanDays"));
    // The loan period is at least 1 day, while grace days may be 0. A stored value outside a range
    // is clamped when it is loaded.
    spnLoanDays->setRange(1, 365);
    spnFinePerDay->setObjectName(QStringLiteral("spnFinePerDay"));
    // The fine per day runs from 0 to one million with two decimals, as a money amount.
    spnFinePerDay->setRange(0, 1000000);
    spnFinePerDay->setDecimals(2);
    spnGraceDays->setObjectName(QStringLiteral("spnGraceDays"));
    spnGraceDays->setRange(0, 365);
    txtFineCap->setObjectName(QStringLiteral("txtFineCap"));
    txtFineCap->setPlaceholderText(tr("none"));
    KeyFilter::allowOnly(txtFineCap, KeyFilter::Money);
    txtMaxLoans->setObjectName(QStringLiteral("txtMaxLoans"));
    txtMaxLoans->setPlaceholderText(tr("no limit"));
    KeyFilter::allowOnly(txtMaxLoans, KeyFilter::Digits);
    chkOverdueBlocks->setObjectName(QStringLiteral("chkOverdueBlocks"));
    txtMaxReservations->setObjectName(QStringLiteral("txtMaxReservations"));
    KeyFilter::allowOnly(txtMaxReservations, KeyFilter::Digits);
    txtHoldDays->setObjectName(QStringLiteral("txtHoldDays"));
    KeyFilter::allowOnly(txtHoldDays, KeyFilter::Digits);
    auto* rules = new QFormLayout(grpRules);
    rules->addRow(tr("&Loan period (days):"), spnLoanDays);
    rules->addRow(tr("&Fine per day late:"), spnFinePerDay);
    rules->addRow(tr("&Grace days:"), spnGraceDays);
    rules->addRow(tr("Fine &cap per loan:"), txtFineCap);
    rules->addRow(tr("&Most loans per borrower:"), txtMaxLoans);
    rules->addRow(chkOverdueBlocks);
    // The form makes each caption the buddy's label, which names the box to a screen reader.
    rules->addRow(tr("Most &reservations per borrower:"), txtMaxReservations);
    rules->addRow(tr("&Days a returned copy is kept for the reader:"), txtHoldDays);
    // For a non-administrator, the whole group and every box inside it are disabled, but Form_Load
    // still fills them for reading.
    if (!current_user.Admin) {
        grpRules->setEnabled(false);
        grpRules->setToolTip(tr("Only an administrator changes the lending rules."));
    }
}

void FRM_LIBRARY_SETUP::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ModProcedures::center_dialog(this);
}

void FRM_LIBRARY_SETUP::Form_Load()
{
    // A missing row or value just leaves its box empty; a file that cannot be read is said,
    // so that empty boxes are never taken for an empty setup.
    bool nameRead = true;
    try {
        // An empty optional leaves both boxes empty; only a DbError counts as a failed read.
        if (const std::optional<Institution> setup = LibrarySetup::load(db_connection)) {
            Text1->setText(setup->InstitutionName);
            Text2->setText(setup->InstitutionAddress);
        }
    } catch (const DbError& error) {
        nameRead = false;
        ModProcedures::show_error(error);
    }
    try {
        const Circulation::Rules rules = Circulation::load(db_connection);
        spnLoanDays->setValue(rules.loanDays);
        spnFinePerDay->setValue(rules.finePerDay);
        spnGraceDays->setValue(rules.graceDays);
        // Optional rules map to empty boxes: no fine cap shows the "none" placeholder, and a cap
        // of 50 shows as 50.00.
        txtFineCap->setText(rules.fineCap ? QString::number(*rules.fineCap, 'f', 2) : QString());
        txtMaxLoans->setText(rules.maxLoans ? QString::number(*rules.maxLoans) : QString());
        chkOverdueBlocks->setChecked(rules.overdueBlocks);
        txtMaxReservations->setText(QString::number(rules.maxReservations));
        txtHoldDays->setText(QString::number(rules.holdDays));
        // The flag is set only after every box is filled. A throw part way through leaves it
        // false, so Command1_Click never saves the rules.
        m_rulesRead = true;
    } catch (const DbError& error) {
        // The boxes hold their lowest values, not the rules: they are neither changed nor
        // saved. One fault is said once.
        if (nameRead)
            ModProcedures::show_error(error);
        grpRules->setTitle(tr("Lending rules (could not be read)"));
        grpRules->setEnabled(false);
    }
}

std::optional<Circulation::Rules> FRM_LIBRARY_SETUP::typedRules()
{
    Circulation::Rules rules;
    rules.loanDays = spnLoanDays->value();
    rules.finePerDay = spnFinePerDay->value();
    rules.graceDays = spnGraceDays->value();
    rules.overdueBlocks = chkOverdueBlocks->isChecked();
    // refuse warns the user and selects the bad box for retyping. It then returns std::nullopt,
    // which converts to the empty optional this function answers.
    const auto refuse = [](QLineEdit* box, const QString& text) {
        ui::message(ui::Icon::Warning, text);
        box->setFocus();
        box->selectAll();
        return std::nullopt;
    };
    // ok is reused by every conversion, and each check tests it straight after its own conversion.
    bool ok = true;
    if (!txtFineCap->text().isEmpty()) {
        rules.fineCap = txtFineCap->text().toDouble(&ok);
        if (!ok)
            return refuse(txtFineCap, tr("The fine cap must be an amount such as "
                                         "50.00, or empty for none."));
    }
    if (!txtMaxLoans->text().isEmpty()) {
        rules.maxLoans = txtMaxLoans->text().toInt(&ok);
        // Zero or a negative number is refused just like text that is not an integer, so "0" stops
        // here.
        if (!ok || *rules.maxLoans < 1)
            return refuse(txtMaxLoans, tr("The most loans per borrower must be at "
                                          "least 1, or empty for no limit."));
    }
    // None would refuse every reservation, or let a copy go the day after it came back.
    rules.maxReservations = txtMaxReservations->text().toInt(&ok);
    // An empty box fails toInt just as letters do, so both of these counts must be filled in and
    // at least 1.
    if (!ok || rules.maxReservations < 1)
        return refuse(txtMaxReservations, tr("The most reservations per borrower "
                                             "must be at least 1."));
    rules.holdDays = txtHoldDays->text().toInt(&ok);
    if (!ok || rules.holdDays < 1)
        return refuse(txtHoldDays, tr("The days a returned copy is kept for the "
                                      "reader must be at least 1."));
    return rules;
}

void FRM_LIBRARY_SETUP::Command1_Click()
{
    // An empty name or address stops the save with nothing written.
    if (ModFunctions::field_is_empty(Text1) || ModFunctions::field_is_empty(Text2))
        return;
    // A non-administrator, or a dialog whose rules failed to load, saves only the name and
    // address; the stored rules stay as they are.
    const bool savesRules = current_user.Admin && m_rulesRead;
    const std::optional<Circulation::Rules> rules =
        savesRules ? typedRules() : std::optional<Circulation::Rules>();
    // Refused rules abort the whole save, name included, so nothing is written until the rules are
    // corrected.
    if (savesRules && !rules)
        return;
    try {
        // A row deleted since the dialog opened is reported, not "saved". Name and rules are
        // saved together or not at all.
        Transaction transaction(db_connection);
        LibrarySetup::save(db_connection, {Text1->text(), Text2->text()});
        if (rules)
            Circulation::save(db_connection, *rules);
        transaction.commit();
    } catch (const DbError& error) {
        // On failure the dialog stays open with the typed values, so the user can try again or
        // cancel.
        ModProcedures::show_error(error);
        return;
    }
    // The global institution record changes only after the commit, so memory never holds a name
    // the database lacks.
    institution.InstitutionName = Text1->text();
    institution.InstitutionAddress = Text2->text();
    // Receivers get the saved name before the confirmation message appears and before the dialog
    // closes.
    emit institutionNameChanged(institution.InstitutionName);
    ui::message(ui::Icon::Information, tr("Changes has been successfully saved."));
    accept();
}
