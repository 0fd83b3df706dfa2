/*
 * Shows a modal picker for one lookup table and writes the choice back into the editor that opened
 * it. pickerOf turns a Lookups::Kind into the words, columns and icon the dialog shows. The
 * constructor reads the table once and fills the list. A choice writes the row's Index into the
 * caller's qint32, held by reference, and its name into the caller's line edit, then accepts.
 * Typing in the list drives a TypeAhead that moves to the first matching name. chooseTyped lets
 * the editor pass text from its own box and choose an exact match at once.
 */
#include "LookupPicker.h"

#include "data/engine/DbError.h"
#include "data/library/Globals.h"
#include "ui/ImageLists.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/ScreenPlacement.h"
#include "ui/Twips.h"
#include "ui/TypeAhead.h"
#include "ui/WaitCursor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The three pickers differ in these words only.
LookupPickerConfig pickerOf(Lookups::Kind kind)
{
    const QString sort = QCoreApplication::translate("LookupPicker", "Sort");
    // Every config has the index in column 1 and the name in column 2, which select_rec and
    // entryNamed rely on. A width of 0 hides the index column.
    switch (kind) {
    case Lookups::Kind::Category:
        return {QStringLiteral("FRM_SELECT_CATEGORY"),
                QCoreApplication::translate("LookupPicker", "Select Category"),
                QCoreApplication::translate("LookupPicker", "List of Categories:"),
                kind,
                {sort, QCoreApplication::translate("LookupPicker", "Category Index"),
                 QCoreApplication::translate("LookupPicker", "Category Name")},
                {600, 0, 5010},
                ImageLists::Large::Category};
    case Lookups::Kind::Course:
        return {QStringLiteral("FRM_SELECT_COURSE"),
                QCoreApplication::translate("LookupPicker", "Select Course"),
                QCoreApplication::translate("LookupPicker", "List of Courses:"),
                kind,
                {sort, QCoreApplication::translate("LookupPicker", "CourseIndex"),
                 QCoreApplication::translate("LookupPicker", "Course Name"),
                 QCoreApplication::translate("LookupPicker", "Course Description")},
                {600, 0, 2210, 5000},
                ImageLists::Large::Course};
    case Lookups::Kind::Level:
        break;
    }
    // Level, and any value outside the three cases, falls through to this config.
    return {QStringLiteral("FRM_SELECT_LEVEL"),
            QCoreApplication::translate("LookupPicker", "Select Level"),
            QCoreApplication::translate("LookupPicker", "List of levels:"),
            kind,
            {sort, QCoreApplication::translate("LookupPicker", "Level Index"),
             QCoreApplication::translate("LookupPicker", "Level Name")},
            {600, 0, 2210},
            ImageLists::Large::Level};
}

} // namespace

LookupPicker::LookupPicker(Lookups::Kind kind, qint32& index, QLineEdit* name, QWidget* parent)
    : LookupPicker(pickerOf(kind), index, name, parent)
{}

LookupPicker::LookupPicker(const LookupPickerConfig& config, qint32& index, QLineEdit* name,
                           QWidget* parent)
    : QDialog(parent)
    , Label1(new QLabel(config.label, this))
    , ListView1(new QTreeWidget(this))
    , Command1(new QPushButton(tr("Select"), this))
    , Command13(new QPushButton(tr("Cancel"), this))
    , m_config(config)
    , m_index(index)
    , m_name(name)
    , m_rowIcon(ImageLists::i32x32(config.icon))
{
    setObjectName(config.objectName);
    setWindowTitle(config.caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
    Label1->setObjectName(QStringLiteral("Label1"));
    ListView1->setObjectName(QStringLiteral("ListView1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command13->setObjectName(QStringLiteral("Command13"));
    ListView1->setAccessibleName(config.label); // a list takes no name from a buddy

    const int listWidth =
        ModProcedures::prepare_list_view(ListView1, config.headers, config.widthsTwips);

    Command1->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command13);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ListView1);
    layout->addLayout(buttons);
    // Opens with room for the list's columns, its frame and scroll bar, and a dozen rows.
    const QSize listSize(std::max(listWidth + 24, 380), 300);
    // The dialog's own size hint with the list's hint swapped for listSize, so the buttons and
    // label keep their room.
    resize(sizeHint() + listSize - ListView1->sizeHint());

    connect(Command1, &QPushButton::clicked, this, &LookupPicker::Command1_Click);
    connect(Command13, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &LookupPicker::select_rec);

    // Read once, at opening: the list shows the table as it is now.
    try {
        // A failed read is shown; Load_Rec still runs, and an empty list turns Select into Close.
        m_rs.open(db_connection, Lookups::listQuery(config.kind), {}, RecordSet::Kind::Lookup);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    Load_Rec();
    // The first callback follows partial typing, the second chooses a whole name and warns when
    // none matches.
    m_typeAhead = new TypeAhead(
        ListView1,
        [this](const QString& typed) {
            if (QTreeWidgetItem* item = entryNamed(typed, false))
                ListView1->setCurrentItem(item);
        },
        [this](const QString& name) { chooseName(name); });
}

void LookupPicker::Load_Rec()
{
    WaitCursor wait;
    ModProcedures::fill_list_view(ListView1, m_rs, int(m_config.headers.size()), m_rowIcon, true,
                                  true);
    if (ListView1->topLevelItemCount() == 0) {
        Command1->setText(tr("&Close"));
        return;
    }
    ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void LookupPicker::Command1_Click()
{
    // Matches the "&Close" caption an empty list gives Command1.
    if (ListView1->topLevelItemCount() > 0)
        select_rec();
    else
        reject();
}

void LookupPicker::select_rec()
{
    const QTreeWidgetItem* selected = ListView1->currentItem();
    if (!selected)
        return;
    // The editor relies on the number and the name arriving together.
    m_index = selected->text(1).toInt();
    // m_name is a QPointer, so a name box destroyed meanwhile is skipped while the Index is still
    // written.
    if (m_name)
        m_name->setText(selected->text(2));
    accept();
}

QTreeWidgetItem* LookupPicker::entryNamed(const QString& text, bool whole) const
{
    // A linear scan in row order, and the first match wins. Without whole, empty text matches the
    // first row, since every string starts with an empty one.
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ListView1->topLevelItem(i);
        const QString name = item->text(2);
        if (whole ? name.compare(text, Qt::CaseInsensitive) == 0
                  : name.startsWith(text, Qt::CaseInsensitive))
            return item;
    }
    return nullptr;
}

bool LookupPicker::chooseName(const QString& name)
{
    // The exact, case-insensitive match is needed; a partial match is not chosen here.
    QTreeWidgetItem* item = entryNamed(name, true);
    if (!item) {
        ui::message(ui::Icon::Warning, tr("There is no entry named '%1'.").arg(name));
        return false;
    }
    ListView1->setCurrentItem(item);
    select_rec();
    return true;
}

bool LookupPicker::chooseTyped(const QString& typed, bool enter)
{
    const QString name = typed.trimmed();
    // The type-ahead is given the trimmed text even without Enter, so the list already stands on
    // the matching entry when the picker is shown.
    m_typeAhead->setTyped(name);
    if (!enter || name.isEmpty())
        return false;
    // The typed text is cleared before choosing, so it is gone even when no entry has the name.
    m_typeAhead->clear();
    return chooseName(name);
}

void LookupPicker::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ScreenPlacement::place(this, ModProcedures::center_dialog);
    // Focus goes to the list so typing there reaches the TypeAhead at once.
    ListView1->setFocus();
}
