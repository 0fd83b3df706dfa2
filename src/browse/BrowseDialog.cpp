/*
 * Builds the shared browse frame and the text-criterion logic that search and filter build on.
 * Each show clears the column list and refills it from source_dg when one is set, clears the
 * choice, lets the subclass reset through opening(), and centres the dialog. done() drops
 * source_rs and source_dg, so the caller must set both again before every show. A criterion click
 * goes through inputGiven, then applyText, which tries up to three forms of the criterion.
 * reportFailure turns a column or criterion refusal into a fresh choice of column.
 */
#include "BrowseDialog.h"

#include "data/engine/DbError.h"
#include "data/recordset/RecordSet.h"
#include "ui/DialogSetup.h"
#include "ui/ImageLists.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/SelectOnFocus.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BrowseDialog::BrowseDialog(const QString& title, const QString& instructions,
                           const QString& listLabel, const QString& action, QWidget* parent)
    : QDialog(parent)
    , Image1(new QLabel(this))
    , Label2(new QLabel(instructions, this))
    , Label1(new QLabel(listLabel, this))
    , Combo1(new QComboBox(this))
    , Command1(new QPushButton(action, this))
    , Command2(new QPushButton(tr("Cancel"), this))
    , m_fields(new QGridLayout)
{
    setWindowTitle(title);
    ui::setFixedDialogFrame(*this);
    ui::setObjectNames({{Image1, "Image1"},
                        {Label2, "Label2"},
                        {Label1, "Label1"},
                        {Combo1, "Combo1"},
                        {Command1, "Command1"},
                        {Command2, "Command2"}});

    Image1->setPixmap(ImageLists::i32x32(ImageLists::Large::Reports).pixmap(32, 32));
    Label2->setWordWrap(true);
    // With the layout's SetFixedSize constraint, this fixed width sets the dialog's width however
    // long the instructions are.
    Label2->setFixedWidth(290);

    Label1->setBuddy(Combo1);
    // Looks like a box to type in, but a column can only be picked from the list.
    Combo1->setEditable(true);
    Combo1->lineEdit()->setReadOnly(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumWidth(220);

    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    auto* heading = new QHBoxLayout;
    heading->addWidget(Image1, 0, Qt::AlignTop);
    heading->addWidget(Label2, 1);
    // Row 1 leaves row 0 free for CriterionDialog's text box, which then sits above the list.
    m_fields->addWidget(Label1, 1, 0);
    m_fields->addWidget(Combo1, 1, 1);
    m_fields->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(m_fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void BrowseDialog::showEvent(QShowEvent* event)
{
    Combo1->clear();
    // Without a grid the list stays empty and fillList is not called.
    if (source_dg)
        fillList();
    // With no index and no text, currentText() stays empty until the user picks a column, which
    // inputGiven checks.
    Combo1->setCurrentIndex(-1);
    Combo1->clearEditText();
    opening();
    QDialog::showEvent(event);
    ModProcedures::center_dialog(this);
}

void BrowseDialog::done(int result)
{
    // The caller's set and grid stay as the dialog left them; the dialog lets go of them.
    source_rs = nullptr;
    source_dg = nullptr;
    QDialog::done(result);
}

void BrowseDialog::refuseSection()
{
    ui::message(ui::Icon::Warning, tr("Please select a valid section from the list."));
    Combo1->setCurrentIndex(-1);
    Combo1->clearEditText();
    Combo1->setFocus();
}

CriterionDialog::CriterionDialog(const QString& title, const QString& instructions,
                                 const QString& textLabel, const QString& action, QWidget* parent)
    : BrowseDialog(title, instructions, tr("Look in:"), action, parent)
    , Label3(new QLabel(textLabel, this))
    , Text1(new QLineEdit(placeholder(), this))
{
    Label3->setObjectName(QStringLiteral("Label3"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Label3->setBuddy(Text1);
    selectAllOnFocus(Text1);
    m_fields->addWidget(Label3, 0, 0);
    m_fields->addWidget(Text1, 0, 1);
    setTabOrder(Text1, Combo1);
    setTabOrder(Combo1, Command1);
    setTabOrder(Command1, Command2);
}

QString CriterionDialog::placeholder()
{
    return tr("Enter some text here!");
}

void CriterionDialog::fillList()
{
    ModProcedures::fill_field_list(Combo1, source_dg);
}

void CriterionDialog::opening()
{
    Text1->setText(placeholder());
    Text1->setFocus();
}

bool CriterionDialog::inputGiven()
{
    if (Text1->text() == placeholder()) {
        Text1->setFocus();
        return false;
    }
    if (Combo1->currentText().isEmpty()) {
        Combo1->setFocus();
        return false;
    }
    // Without a record set the click stops silently, with no focus change.
    return source_rs != nullptr;
}

void CriterionDialog::applyText()
{
    try {
        // Example: column Title and text "math" give "Title like *math*". Only a TypeMismatch
        // moves on to "Title like math". Any DbError there moves on to the date form, e.g.
        // "DateDue like #10/23/1985#". A failure of that last form shows a warning and is not
        // thrown, so applyText throws only errors of the first form other than a type mismatch.
        apply(QString(Combo1->currentText() + QStringLiteral(" like *") + Text1->text() +
                      QLatin1Char('*')));
    } catch (const DbError& error) {
        if (error.kind() != DbError::Kind::TypeMismatch)
            throw;
        search_change_data_type1();
    }
}

void CriterionDialog::search_change_data_type1()
{
    try {
        apply(QString(Combo1->currentText() + QStringLiteral(" like ") + Text1->text()));
    } catch (const DbError&) {
        search_change_data_type2();
    }
}

void CriterionDialog::search_change_data_type2()
{
    try {
        apply(QString(Combo1->currentText() + QStringLiteral(" like #") + Text1->text() +
                      QLatin1Char('#')));
    } catch (const DbError&) {
        ui::message(ui::Icon::Warning,
                    tr("Please enter an appropriate value that correspand\r\nwhere to "
                       "find it (ex.Search for 10/23/1985 and Look in Date)."));
    }
}

void CriterionDialog::reportFailure(const DbError& error)
{
    // Both kinds mean the chosen column or criterion was refused: the choice is cleared for a new
    // pick. Every other kind is shown as a database error.
    switch (error.kind()) {
    case DbError::Kind::UnknownColumn:
    case DbError::Kind::InvalidCriterion:
        refuseSection();
        break;
    default:
        ModProcedures::show_error(error);
        break;
    }
}
