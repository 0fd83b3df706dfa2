/*
 * Runs the list screen of one lookup table. The constructor builds the widgets from a
 * LookupListConfig, opens a record set with the table's list query and fills a tree view. In that
 * view column 0 holds each row's running number and column 1 the entry's Index. The record set and
 * the view are kept in step by running number: moveToSelectedRow positions the record set on the
 * selected row, and Delete and the editor's Save select the row again after refilling. A
 * LookupEditor from the subclass's createEditor reads the list's current record for Modify, writes
 * into the same record set and calls Load_Rec to refill the view. Each time the screen becomes
 * active, the record set is moved to the selected row and Add gets the focus.
 */
#include "LookupList.h"

#include "data/engine/DbError.h"
#include "data/library/Globals.h"
#include "data/library/ModFunctions.h"
#include "data/library/ModProcedures.h"
#include "ui/ImageLists.h"
#include "ui/Messages.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"
#include "ui/ScreenHeader.h"
#include "ui/ScreenPlacement.h"
#include "ui/SelectOnFocus.h"
#include "ui/Twips.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One text and one title for an empty list on all three screens.
void warnEmptyList()
{
    // Shown by listIsEmpty, so Modify and Delete on an empty record set stop here.
    ui::message(ui::Icon::Warning, LookupList::tr("No level in the list.Please check it!"),
                LookupList::tr("NQVT version 1"));
}

// The running number shown in a row's first column; 0 when there is none.
int runningNumber(const QTreeWidgetItem* item)
{
    // QString::toInt gives 0 for text that is no number, and every caller's range check starts at
    // 1, so such a row moves nothing.
    return item ? item->text(0).toInt() : 0;
}

// Builds one bottom-row button at least 76 pixels wide, with the object name that names it in the
// layout and in lookups by name.
QPushButton* button(const char* name, const QString& caption, const QIcon& icon, QWidget* parent)
{
    auto* b = new QPushButton(icon, caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(76);
    return b;
}

} // namespace

LookupList::LookupList(const LookupListConfig& config, QWidget* parent)
    : QWidget(parent)
    , Header(new ScreenHeader(config.icon, 32, config.title, config.description, this))
    , ListView1(new QTreeWidget(this))
    , Frame1(new QFrame(this))
    , Label1(new QLabel(tr("Enter text to search:"), Frame1))
    , Text1(new QLineEdit(Frame1))
    , m_config(config)
{
    const QStyle* style = QApplication::style();
    Command1 = button("Command1", tr("Add"), ImageLists::i32x32(ImageLists::Large::Add), this);
    Command2 =
        button("Command2", tr("Modify"), ImageLists::i32x32(ImageLists::Large::Modify), this);
    Command4 = button("Command4", tr("Delete"), style->standardIcon(QStyle::SP_TrashIcon), this);
    Command5 =
        button("Command5", tr("Reload"), style->standardIcon(QStyle::SP_BrowserReload), this);
    Command6 =
        button("Command6", tr("Close"), style->standardIcon(QStyle::SP_DialogCloseButton), this);
    Command1->setDefault(true);
    // The main window focuses the screen itself after activating it: that lands on Add too.
    setFocusProxy(Command1);

    setObjectName(config.objectName);
    setWindowTitle(config.title);
    setWindowIcon(ImageLists::i32x32(config.icon));
    ListView1->setObjectName(QStringLiteral("ListView1"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    ListView1->setAccessibleName(config.title); // the list is what the screen is about
    Label1->setBuddy(Text1);
    m_rs.setObjectName(config.recordSetName);
    m_rowIcon = ImageLists::i32x32(config.icon);

    // Report view: the running number, the hidden Index, then the name (and description).
    const int listWidth =
        ModProcedures::prepare_list_view(ListView1, config.headers, config.widthsTwips);

    // prepare_list_view has already run above: layOut needs the width it returned, and load must
    // come last so that Load_Rec fills columns that already exist.
    layOut(listWidth);
    connectActions();
    load();
}

LookupList::~LookupList() = default;

// The list over the search box, the buttons below; the design's size takes the list's columns
// plus its frame and scroll bar.
void LookupList::layOut(int listWidth)
{
    Frame1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* search = new QHBoxLayout(Frame1);
    search->setContentsMargins(6, 4, 6, 4);
    search->addWidget(Label1);
    search->addWidget(Text1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command4);
    buttons->addWidget(Command5);
    buttons->addStretch();
    buttons->addWidget(Command6);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Header);
    layout->addWidget(ListView1, 1);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    // The design width is the list's columns plus 60 for frame, scroll bar and margins, but never
    // under 480: a list width of 400 gives 460, one of 300 gives 480. The height is always 440.
    m_designSize = QSize(std::max(listWidth + 60, 480), 440);
}

void LookupList::connectActions()
{
    selectAllOnFocus(Text1);
    connect(ListView1, &QTreeWidget::itemClicked, this, &LookupList::ListView1_Click);
    connect(Text1, &QLineEdit::textChanged, this, &LookupList::Text1_Change);
    connect(Command1, &QPushButton::clicked, this, &LookupList::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &LookupList::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &LookupList::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &LookupList::reloadRecord);
    connect(Command6, &QPushButton::clicked, this, &LookupList::closeScreen);
    // A child window is no dialog, so Enter reaches the default button through shortcuts.
    new QShortcut(QKeySequence(Qt::Key_Return), this, this, &LookupList::pressDefault,
                  Qt::WidgetWithChildrenShortcut);
    new QShortcut(QKeySequence(Qt::Key_Enter), this, this, &LookupList::pressDefault,
                  Qt::WidgetWithChildrenShortcut);
}

void LookupList::load()
{
    try {
        // A failed open is shown and not passed on. Load_Rec still runs, and a later Reload sees
        // the record set not open and calls load again.
        m_rs.open(db_connection, Lookups::listQuery(m_config.kind));
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    Load_Rec();
}

void LookupList::Load_Rec()
{
    WaitCursor wait;
    // Each refill selects the first row, so moveToSelectedRow always has a current item to read
    // while the list has rows.
    ModProcedures::fill_list_view(ListView1, m_rs, int(m_config.headers.size()), m_rowIcon, true,
                                  true);
    if (ListView1->topLevelItemCount() > 0)
        ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

void LookupList::reloadRecord()
{
    if (!m_rs.isOpen()) { // its first read failed (a server that went away): read it anew
        load();
        return;
    }
    // When the requery fails, the function returns before Load_Rec, so the list keeps the rows it
    // showed.
    try {
        m_rs.requery();
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return;
    }
    Load_Rec();
}

void LookupList::selectRunningNumber(int number)
{
    // Running numbers are taken to run from 1 in row order, so number n is row n-1. With 3 rows, 0
    // and 4 are ignored.
    if (number < 1 || number > ListView1->topLevelItemCount())
        return;
    QTreeWidgetItem* item = ListView1->topLevelItem(number - 1);
    ListView1->scrollToItem(item);
    ListView1->setCurrentItem(item);
}

// Every action works on the record the selected row shows.
void LookupList::moveToSelectedRow()
{
    // With no current item the number is 0 and the record set stays where it was. A number above
    // the record count is also ignored, so 5 with 4 records changes nothing. Command2_Click
    // catches a DbError thrown from here.
    const int position = runningNumber(ListView1->currentItem());
    if (m_rs.recordCount() > 0 && position >= 1 && position <= m_rs.recordCount())
        m_rs.setAbsolutePosition(position);
}

bool LookupList::listIsEmpty()
{
    // Checks the record set's count, not the tree's rows.
    if (m_rs.recordCount() > 0)
        return false;
    warnEmptyList();
    return true;
}

void LookupList::Form_Activate()
{
    // Called by changeEvent for a window of its own and by the sub-window signal connected in
    // showEvent.
    moveToSelectedRow();
    Command1->setFocus();
}

void LookupList::ListView1_Click()
{
    moveToSelectedRow();
}

void LookupList::Text1_Change()
{
    // Search as you type: each change moves the selection through select_list_item; an empty list
    // is skipped.
    if (ListView1->topLevelItemCount() > 0)
        ModProcedures::select_list_item(ListView1, Text1->text());
}

void LookupList::Command1_Click()
{
    // add_state has to be set before Form_Load, which reads it. The editor lives until the modal
    // show returns and is destroyed when the unique_ptr goes out of scope.
    std::unique_ptr<LookupEditor> editor = createEditor();
    editor->add_state = true;
    editor->Form_Load();
    ui::show_modal(*editor);
}

void LookupList::Command2_Click()
{
    if (listIsEmpty())
        return;
    try {
        // The record set must sit on the selected row before the editor exists, because its
        // Form_Load and Save read and write the list's current record.
        moveToSelectedRow();
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return;
    }
    std::unique_ptr<LookupEditor> editor = createEditor();
    editor->add_state = false;
    editor->Form_Load();
    ui::show_modal(*editor);
}

void LookupList::Command4_Click()
{
    try {
        if (listIsEmpty())
            return;
        // The Index comes from hidden column 1. With no selected row it is empty and toInt makes
        // it 0.
        const QTreeWidgetItem* selected = ListView1->currentItem();
        const QString index = selected ? selected->text(1) : QString();
        const auto refuseInUse = [this] { ui::message(ui::Icon::Warning, m_config.inUseText); };
        // The use check comes before the question, so an entry that is in use is refused without
        // asking. remove can still report InUse below.
        if (Lookups::inUse(db_connection, m_config.kind, index.toInt())) {
            refuseInUse();
            return;
        }
        const ui::Answer answer = ui::message(
            ui::Icon::Critical, tr("Are you sure you want to delete the selected record?"),
            tr("Confirm Record Delete"), ui::Buttons::YesNoDefaultNo);
        WaitCursor wait;
        if (answer != ui::Answer::Yes)
            return;
        // The running number is taken before the requery because the selected item is a row of the
        // old contents.
        const int running = runningNumber(selected);
        if (Lookups::remove(db_connection, m_config.kind, index.toInt()) ==
            Lookups::Outcome::InUse) {
            refuseInUse(); // a book or borrower took it up at another desk meanwhile
            return;
        }
        m_rs.requery();
        // With the last entry gone, the view is emptied directly.
        if (m_rs.recordCount() == 0) {
            ListView1->clear();
        } else {
            // The row now at the same running number, or the first when the last one went.
            m_rs.setAbsolutePosition(running >= 1 && running <= m_rs.recordCount() ? running : 1);
            // Deleting running number 3 of 5 leaves 4 records, and position 3 now shows the entry
            // that followed. Deleting number 5 of 5 is out of range for 4 records, so position 1
            // is used. The position is read before Load_Rec; selectRunningNumber and
            // moveToSelectedRow then bring the selection and the record set back to it.
            const int now = m_rs.absolutePosition();
            Load_Rec();
            selectRunningNumber(now);
            moveToSelectedRow();
        }
        ui::message(ui::Icon::Information, tr("Record has been successfully deleted."),
                    tr("Confirm"));
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

void LookupList::closeScreen()
{
    // screenWindow gives the window that holds the screen, so inside the main window it is the
    // sub-window that closes.
    screenWindow(this)->close();
}

// Enter presses the focused button, anywhere else Add.
void LookupList::pressDefault()
{
    // A disabled focused button does not block Enter: control falls through to Add.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
        focused && focused->isEnabled()) {
        focused->click();
        return;
    }
    Command1->click();
}

void LookupList::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only a top-level screen gets ActivationChange; as a child of the main window, activation
    // comes through the sub-window signal set up in showEvent.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        Form_Activate();
}

void LookupList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The flag limits the connection and the placement to the first show; later shows would
    // otherwise add another connection each time.
    if (m_placed)
        return;
    m_placed = true;
    // Inside the main window the child window, not this widget, becomes active.
    if (auto* window = qobject_cast<QMdiSubWindow*>(screenWindow(this)))
        connect(window, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates before, Qt::WindowStates now) {
                    // Only the change from inactive to active counts, so other state changes of an
                    // active sub-window, such as maximizing, do not call Form_Activate again.
                    if ((now & Qt::WindowActive) && !(before & Qt::WindowActive))
                        Form_Activate();
                });
    ScreenPlacement::place(this, ModProcedures::center_on_screen);
}

// The editor ------------------------------------------------------------------------------

LookupEditor::LookupEditor(LookupList& list)
    : EditorFrame({}, &list)
    , m_list(list)
{
    // The description box exists only when the table has a description column; otherwise Text2
    // stays null and every later use checks it.
    const LookupListConfig& config = list.lookupConfig();
    setWindowTitle(tr("Add New"));
    Text1 = textRow(config.nameLabel, "Text1", 255, {.label = "Label4"});
    if (!Lookups::table(config.kind).descriptionColumn.isEmpty())
        Text2 = textRow(tr("Course Description:"), "Text2", 255, {.label = "Label1"});
    Command1 = button(tr("Update"), "Command1");
    Command2 = cancelButton(tr("Cancel"), "Command2");
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &LookupEditor::Command1_Click);
}

void LookupEditor::Form_Load()
{
    // Both boxes are cleared first, so add mode opens empty and a record that cannot be read
    // leaves them empty.
    Text1->clear();
    if (Text2)
        Text2->clear();
    if (add_state) {
        setWindowTitle(tr("Add New"));
        setWindowIcon(ImageLists::i32x32(ImageLists::Large::Add));
        Command1->setText(tr("Update"));
        return;
    }
    const LookupListConfig& config = m_list.lookupConfig();
    const RecordSet& rs = m_list.recordSet();
    // The boxes stay empty when the current record cannot be read.
    try {
        const Lookups::Table& columns = Lookups::table(config.kind);
        // Reads the list's current record, which Command2_Click positioned on the selected row.
        Text1->setText(rs.value(columns.nameColumn).toString());
        if (Text2)
            Text2->setText(rs.value(columns.descriptionColumn).toString());
    } catch (const DbError&) {
    }
    setWindowTitle(tr("Modify Record"));
    setWindowIcon(ImageLists::i32x32(ImageLists::Large::Modify));
    Command1->setText(tr("Save"));
}

void LookupEditor::Command1_Click()
{
    // Nothing is written while the name box counts as empty for field_is_empty.
    if (ModFunctions::field_is_empty(Text1))
        return;
    const LookupListConfig& config = m_list.lookupConfig();
    RecordSet& rs = m_list.recordSet();
    // Without a description box, the entry carries an empty description.
    const Lookups::Entry entry{Text1->text(), Text2 ? Text2->text() : QString()};
    // The list shows the written entry where it stood (a new one at the end) until Reload
    // sorts it in.
    try {
        if (add_state) {
            // add returns the new entry's Index; entryQuery fetches that one row, which is then
            // appended to the list's record set.
            const int index = Lookups::add(db_connection, config.kind, entry);
            rs.appendRecord(Lookups::entryQuery(config.kind, index));
        } else {
            // Modify works on the Index of the list's current record and replaces only that record
            // in the record set.
            const int index = rs.value(QStringLiteral("Index")).toInt();
            Lookups::modify(db_connection, config.kind, index, entry);
            rs.replaceCurrentRecord(Lookups::entryQuery(config.kind, index));
        }
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return;
    }

    if (add_state) {
        m_list.Load_Rec();
        // Only the name is emptied; the description is kept for the next entry.
        offerAnother(
            [this] {
                Text1->clear();
                Text1->setFocus();
            },
            config.addedText, config.addAnotherText);
        return;
    }

    ui::message(ui::Icon::Information, tr("Changes in record has been successfully saved."));
    // The position is taken before Load_Rec and set again afterwards; a failure there is ignored.
    // selectRunningNumber does nothing for a position out of range, such as 0.
    const int position = rs.absolutePosition();
    m_list.Load_Rec();
    try {
        if (position >= 1)
            rs.setAbsolutePosition(position);
    } catch (const DbError&) {
    }
    m_list.selectRunningNumber(position);
    // Closes the modal editor only after a save; after an add the editor stays open for
    // offerAnother.
    accept();
}

QList<int> LookupList::exportedFields() const
{
    const Lookups::Table& table = Lookups::table(m_config.kind);
    // Only the name column, and the description column when the table has one, are exported; the
    // running number and Index are not.
    QList<int> fields{m_rs.fieldIndex(table.nameColumn)};
    if (!table.descriptionColumn.isEmpty())
        fields << m_rs.fieldIndex(table.descriptionColumn);
    return fields;
}
