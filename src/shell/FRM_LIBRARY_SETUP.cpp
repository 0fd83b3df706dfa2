#include "FRM_LIBRARY_SETUP.h"

#include "MAIN_CONTAINER.h"
#include "data/Globals.h"
#include "data/LibrarySetup.h"
#include "ui/DialogSetup.h"
#include "ui/Messages.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/SelectOnFocus.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRM_LIBRARY_SETUP::FRM_LIBRARY_SETUP(MAIN_CONTAINER* mainWindow)
    : QDialog(mainWindow)
    , Label4(new QLabel(QStringLiteral("Institution Name:"), this))
    , Text1(new QLineEdit(this))
    , Label1(new QLabel(QStringLiteral("Address:"), this))
    , Text2(new QLineEdit(this))
    , Command1(new QPushButton(QStringLiteral("Save Changes"), this))
    , Command2(new QPushButton(QStringLiteral("Cancel"), this))
    , m_main(mainWindow)
{
    setObjectName(QStringLiteral("FRM_LIBRARY_SETUP"));
    setWindowTitle(QStringLiteral("Library Setup"));
    ui::setFixedDialogFrame(*this);
    setModal(true);
    Label4->setObjectName(QStringLiteral("Label4"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Text1->setMinimumWidth(320);
    selectAllOnFocus(Text1);
    selectAllOnFocus(Text2);
    Command1->setDefault(true);
    Command2->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(Label4, 0, 0, Qt::AlignRight);
    fields->addWidget(Text1, 0, 1);
    fields->addWidget(Label1, 1, 0, Qt::AlignRight);
    fields->addWidget(Text2, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &FRM_LIBRARY_SETUP::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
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
    std::optional<Institution> setup;
    try {
        setup = LibrarySetup::load(db_connection);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return;
    }
    if (!setup)
        return;
    Text1->setText(setup->InstitutionName);
    Text2->setText(setup->InstitutionAddress);
}

void FRM_LIBRARY_SETUP::Command1_Click()
{
    if (ModFunctions::field_is_empty(Text1) || ModFunctions::field_is_empty(Text2))
        return;
    try {
        // A row deleted since the dialog opened is reported, not "saved".
        LibrarySetup::save(db_connection, {Text1->text(), Text2->text()});
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return;
    }
    institution.InstitutionName = Text1->text();
    institution.InstitutionAddress = Text2->text();
    if (m_main)
        m_main->refreshTitle();
    ui::message(ui::Icon::Information, QStringLiteral("Changes has been successfully saved."));
    accept();
}
