/*
 * Builds the frame shared by the report option dialogs: a grid of options above a sunken rule and
 * a right-aligned row holding Preview and Cancel. Preview calls the subclass's Command1_Click and
 * leaves the dialog open, while Cancel rejects it. Each showing first calls opening() to reset the
 * options, then centres the dialog. DateRangeDialog puts two labelled calendar date pickers into
 * the grid.
 */
#include "PrintOptionDialog.h"

#include "data/engine/DisplayFormat.h"
#include "ui/DatePicker.h"
#include "ui/DialogSetup.h"
#include "ui/ModProceduresWidgets.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PrintOptionDialog::PrintOptionDialog(QWidget* parent)
    : QDialog(parent)
    , Command1(new QPushButton(tr("Preview"), this))
    , Command2(new QPushButton(tr("Cancel"), this))
    , m_options(new QGridLayout)
{
    setWindowTitle(tr("Print Option"));
    ui::setFixedDialogFrame(*this);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    // Enter in the dialog presses Preview.
    Command1->setDefault(true);
    Command1->setMinimumWidth(80);
    Command2->setMinimumWidth(80);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    // The options grid is created without a parent, and adding it here gives it its owner;
    // subclasses fill it after this constructor has run.
    layout->addLayout(m_options);
    layout->addWidget(rule);
    layout->addLayout(buttons);
    // The dialog always takes its layout's size and cannot be resized, so it grows to fit whatever
    // options a subclass adds.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The lambda drops clicked's bool and calls the pure virtual handler, so the subclass's
    // override runs.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void PrintOptionDialog::showEvent(QShowEvent* event)
{
    // The options are reset before the base show handling, so each opening starts from the same
    // state and does not keep the last run's choices.
    opening();
    QDialog::showEvent(event);
    ModProcedures::center_dialog(this);
}

DateRangeDialog::DateRangeDialog(QWidget* parent)
    : PrintOptionDialog(parent)
    , Label8(new QLabel(tr("From Date:"), this))
    , DTPicker1(new DatePicker(this))
    , Label1(new QLabel(tr("To Date:"), this))
    , DTPicker2(new DatePicker(this))
{
    Label8->setObjectName(QStringLiteral("Label8"));
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    DTPicker2->setObjectName(QStringLiteral("DTPicker2"));
    Label8->setBuddy(DTPicker1);
    Label1->setBuddy(DTPicker2);
    for (QDateEdit* picker : {DTPicker1, DTPicker2}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(DisplayFormat::shortDateFormat());
        picker->setMinimumWidth(140);
    }
    options()->addWidget(Label8, 0, 0);
    options()->addWidget(DTPicker1, 0, 1);
    options()->addWidget(Label1, 1, 0);
    options()->addWidget(DTPicker2, 1, 1);
    // The base constructor cannot call opening(), which is pure virtual there, so this constructor
    // sets the first state itself.
    opening();
}

void DateRangeDialog::opening()
{
    // The date the pickers were designed with; the dialog sets none of its own.
    DTPicker1->setDate(QDate(2004, 8, 21));
    DTPicker2->setDate(QDate(2004, 8, 21));
}
