#include "RecordEditor.h"

#include "data/DisplayFormat.h"
#include "data/ModProcedures.h"
#include "data/RecordSet.h"
#include "ui/ImageLists.h"
#include "ui/Messages.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/PickerBox.h"
#include "ui/SelectOnFocus.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

RecordEditor::RecordEditor(RecordSet& list, const QString& keyColumn, QWidget* parent)
    : QDialog(parent)
    , Image1(new QLabel(this))
    , Label2(new QLabel(
          QStringLiteral("Fill all the fields bellow and click 'Update' or 'Save' button to be "
                         "able to Add or Save changes in records.Click 'Reset'  to clear all "
                         "fields and 'Cancel'  if you want to cancel"),
          this))
    , Command1(new QPushButton(QStringLiteral("Update"), this))
    , Command2(new QPushButton(QStringLiteral("Reset"), this))
    , Command3(new QPushButton(QStringLiteral("Cancel"), this))
    , m_list(list)
    , m_keyColumn(keyColumn)
    , m_rows(new QGridLayout)
{
    setWindowTitle(QStringLiteral("Add New"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    Image1->setObjectName(QStringLiteral("Image1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Image1->setFixedSize(32, 32);
    Label2->setWordWrap(true);
    Label2->setMinimumWidth(360);
    Command1->setDefault(true);
    Command2->setAutoDefault(false);
    Command3->setAutoDefault(false);

    auto* header = new QHBoxLayout;
    header->addWidget(Image1, 0, Qt::AlignTop);
    header->addWidget(Label2, 1);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addSpacing(6);
    layout->addLayout(m_rows);
    layout->addWidget(line);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &RecordEditor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &RecordEditor::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* RecordEditor::addTextRow(const char* label, const QString& caption, const char* box,
                                    int maxLength, bool selectOnFocus)
{
    auto* l = new QLabel(caption, this);
    l->setObjectName(QString::fromLatin1(label));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(box));
    edit->setMaxLength(maxLength);
    edit->setMinimumWidth(260);
    if (selectOnFocus)
        selectAllOnFocus(edit);
    m_rows->addWidget(l, m_rowCount, 0, Qt::AlignRight);
    m_rows->addWidget(edit, m_rowCount, 1);
    ++m_rowCount;
    return edit;
}

QCheckBox* RecordEditor::addCheckRow(const QString& caption, const char* box)
{
    auto* check = new QCheckBox(caption, this);
    check->setObjectName(QString::fromLatin1(box));
    m_rows->addWidget(check, m_rowCount, 1);
    ++m_rowCount;
    return check;
}

QDateEdit* RecordEditor::addDateRow(const char* label, const QString& caption, const char* box)
{
    auto* l = new QLabel(caption, this);
    l->setObjectName(QString::fromLatin1(label));
    auto* picker = new QDateEdit(this);
    picker->setObjectName(QString::fromLatin1(box));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(DisplayFormat::shortDateFormat());
    m_rows->addWidget(l, m_rowCount, 0, Qt::AlignRight);
    m_rows->addWidget(picker, m_rowCount, 1, Qt::AlignLeft);
    ++m_rowCount;
    return picker;
}

QLineEdit* RecordEditor::addPickerRow(const char* label, const QString& caption, const char* box,
                                      const char* button, QToolButton*& browse,
                                      PickerBox::Open openPicker)
{
    auto* l = new QLabel(caption, this);
    l->setObjectName(QString::fromLatin1(label));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(box));
    edit->setReadOnly(true);
    QPalette pale = edit->palette();
    pale.setColor(QPalette::Base, QColor(255, 255, 192));
    edit->setPalette(pale);
    selectAllOnFocus(edit);
    new PickerBox(edit, openPicker);
    browse = new QToolButton(this);
    browse->setObjectName(QString::fromLatin1(button));
    browse->setToolTip(QStringLiteral("Browse record."));
    browse->setIcon(ImageLists::i16x16(ImageLists::Small::Browse));
    browse->setFocusPolicy(Qt::TabFocus);
    connect(browse, &QToolButton::clicked, this, [openPicker] { openPicker({}, false); });
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(edit, 1);
    row->addWidget(browse);
    m_rows->addWidget(l, m_rowCount, 0, Qt::AlignRight);
    m_rows->addLayout(row, m_rowCount, 1);
    ++m_rowCount;
    return edit;
}

void RecordEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ModProcedures::center_dialog(this);
    // Tab goes down the boxes as they stand, then along the buttons; the librarian starts in
    // the first box.
    QList<QWidget*> order;
    for (int row = 0; row < m_rowCount; ++row) {
        QLayoutItem* item = m_rows->itemAtPosition(row, 1);
        if (item && item->widget())
            order << item->widget();
        else if (item && item->layout())
            for (int i = 0; i < item->layout()->count(); ++i)
                if (QWidget* w = item->layout()->itemAt(i)->widget())
                    order << w;
    }
    order << Command1 << Command2 << Command3;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    if (!order.isEmpty())
        order.first()->setFocus();
}

void RecordEditor::Form_Load()
{
    Image1->setPixmap(
        ImageLists::i32x32(add_state ? ImageLists::Large::Add : ImageLists::Large::Modify)
            .pixmap(32, 32));
    if (!add_state) {
        setWindowTitle(QStringLiteral("Modify Record"));
        Command1->setText(QStringLiteral("Save"));
    }
    loadRecord();
}

bool RecordEditor::warn(const QString& text, QWidget* focus)
{
    ui::message(ui::Icon::Warning, text);
    if (focus)
        focus->setFocus();
    return false;
}

bool RecordEditor::refuseTaken(QLineEdit* box)
{
    ModFunctions::warn_duplicate(box->text(), box);
    return false;
}

void RecordEditor::validateOnLeave(QLineEdit* box, std::function<bool()> accept)
{
    m_leaveRules.insert(box, std::move(accept));
    box->installEventFilter(this);
}

bool RecordEditor::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);

    // The rule runs when the focus goes to another box of the editor, not to its buttons,
    // so Cancel and Reset always work and Update runs the same checks itself.
    if (event->type() == QEvent::FocusOut && m_leaveRules.contains(box) && !m_validating) {
        QWidget* next = QApplication::focusWidget();
        const bool toAnotherBox =
            next && next != box && next->window() == this &&
            (qobject_cast<QLineEdit*>(next) || qobject_cast<QDateEdit*>(next));
        if (toAnotherBox) {
            m_validating = true;
            const bool accepted = m_leaveRules.value(box)();
            m_validating = false;
            if (!accepted)
                QTimer::singleShot(0, box, [box] { box->setFocus(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RecordEditor::Command1_Click()
{
    QString key;
    try {
        if (!saveRecord(key))
            return;
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return;
    }
    try {
        ModProcedures::requery_and_locate(m_list, m_keyColumn, true, key, 0);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    if (add_state) {
        ui::message(ui::Icon::Information,
                    QStringLiteral("New record has been successfully added."));
        if (ui::message(ui::Icon::Question, QStringLiteral("Do you want to add a new record?"),
                        ui::applicationTitle(), ui::Buttons::YesNo) == ui::Answer::Yes)
            Command2_Click();
        else
            accept();
    } else {
        ui::message(ui::Icon::Information,
                    QStringLiteral("Changes in record has been successfully saved."));
        accept();
    }
}

void RecordEditor::Command2_Click()
{
    resetFields();
}
