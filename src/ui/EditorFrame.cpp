/*
 * Builds record-editor dialogs: a header with an icon and instructions, two columns of captioned
 * rows, a separator line and a row of buttons. Every row builder creates its widget and hands it
 * to place(), which puts the caption in grid column 0 and a horizontal row in column 1. place()
 * records that row as the column's last row, so sideButton() and dateRow() add to the row placed
 * just before. A side button must therefore be added right after its own row. validateOnLeave()
 * registers per-box rules that eventFilter() runs on focus-out, and showEvent() rebuilds the tab
 * order from the rows.
 */
#include "EditorFrame.h"

#include "data/engine/DisplayFormat.h"
#include "ui/DatePicker.h"
#include "ui/DialogSetup.h"
#include "ui/ImageLists.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/PictureButton.h"
#include "ui/SelectOnFocus.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The program fills locked boxes: each shows the start of what it holds, as a long title is
// read, not its end where a typing cursor would be.
QLineEdit* lockedBox(const char* name, const QColor& shade, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, shade);
    box->setPalette(palette);
    selectAllOnFocus(box);
    // The box itself is the connection's context, so the connection goes away together with the
    // box.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { box->setCursorPosition(0); });
    return box;
}

} // namespace

// The two column grids are created without a parent; each is adopted when it is added to the
// columns layout.
EditorFrame::EditorFrame(const QString& instructions, QWidget* parent)
    : QDialog(parent)
    , Image1(new QLabel(this))
    , Label2(new QLabel(instructions, this))
    , m_columns{new QGridLayout, new QGridLayout}
    , m_buttons(new QHBoxLayout)
{
    ui::setFixedDialogFrame(*this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Image1->setFixedSize(32, 32);
    Label2->setWordWrap(true);
    Label2->setMinimumWidth(370);
    // Without instructions both the icon and the label are hidden, so the header takes no room.
    if (instructions.isEmpty()) {
        Image1->hide();
        Label2->hide();
    }
    auto* header = new QHBoxLayout;
    header->addWidget(Image1, 0, Qt::AlignTop);
    header->addWidget(Label2, 1);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    for (QGridLayout* grid : m_columns) {
        grid->setHorizontalSpacing(8);
        grid->setAlignment(Qt::AlignTop);
        columns->addLayout(grid); // an empty second column takes no room
    }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addSpacing(6);
    layout->addLayout(columns);
    layout->addWidget(line);
    layout->addLayout(m_buttons);
    // With SetFixedSize the dialog is always exactly its layout's size hint. It grows as rows are
    // added and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// column indexes the two grids, so only 0 or 1 is valid. Each column counts its own rows. The
// first row placed in a column gives the field column a minimum width of 260.
void EditorFrame::place(int column, QWidget* field, const QString& caption, const char* label)
{
    QGridLayout* grid = m_columns[column];
    if (m_rowCount[column] == 0)
        grid->setColumnMinimumWidth(1, 260);
    // With an empty caption no label is created, and the field sits alone in column 1; checkRow
    // relies on this. With a null label name the caption label stays unnamed.
    if (!caption.isEmpty()) {
        auto* l = new QLabel(caption, this);
        if (label)
            l->setObjectName(QString::fromLatin1(label));
        l->setBuddy(field); // which also names the box for a screen reader
        grid->addWidget(l, m_rowCount[column], 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(field, 1);
    grid->addLayout(row, m_rowCount[column], 1);
    // sideButton() and dateRow() append to this row, so they must follow the place() call for
    // their own field.
    m_lastRow[column] = row;
    ++m_rowCount[column];
}

QLineEdit* EditorFrame::textRow(const QString& caption, const char* box, int maxLength,
                                RowOptions options)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(box));
    edit->setMaxLength(maxLength);
    if (options.selectAllOnFocus)
        selectAllOnFocus(edit);
    place(options.column, edit, caption, options.label);
    return edit;
}

// ClickFocus keeps Tab off the grey box, while a click still focuses it and selects its text.
QLineEdit* EditorFrame::shownRow(const QString& caption, const char* box, RowOptions options)
{
    QLineEdit* shown = lockedBox(box, QColor(224, 224, 224), this);
    shown->setFocusPolicy(Qt::ClickFocus);
    place(options.column, shown, caption, options.label);
    return shown;
}

QLineEdit* EditorFrame::pickerRow(const QString& caption, const char* box, const char* button,
                                  QToolButton*& browse, PickerBox::Open openPicker,
                                  RowOptions options)
{
    // The yellow picker box keeps the default focus policy, so Tab stops on it and a key there
    // opens the picker.
    QLineEdit* locked = lockedBox(box, QColor(255, 255, 224), this);
    new PickerBox(locked, openPicker);
    place(options.column, locked, caption, options.label);
    // Added after place(), so the button joins the picker box's row.
    browse = sideButton(button, options.column);
    browse->setToolTip(tr("Browse record."));
    // An editor may have two: the name says whose box it fills.
    browse->setAccessibleName(
        tr("Browse record: %1").arg(QString(caption).remove(QLatin1Char(':'))));
    browse->setIcon(ImageLists::i16x16(ImageLists::Small::Browse));
    // Tab moves between what the user acts on: a key in the locked box opens its picker.
    browse->setFocusPolicy(Qt::ClickFocus);
    connect(browse, &QToolButton::clicked, this, [openPicker] { openPicker({}, false); });
    return locked;
}

QDateEdit* EditorFrame::dateRow(const QString& caption, const char* box, RowOptions options)
{
    // DatePicker lets Tab leave the date box like any other box.
    auto* picker = new DatePicker(this);
    picker->setObjectName(QString::fromLatin1(box));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(DisplayFormat::shortDateFormat());
    place(options.column, picker, caption, options.label);
    m_lastRow[options.column]->addStretch(); // a date needs no more than its own width
    return picker;
}

QPlainTextEdit* EditorFrame::memoRow(const QString& caption, const char* box, RowOptions options)
{
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QString::fromLatin1(box));
    // Tab moves to the next control instead of typing a tab character. The memo has a fixed height
    // of 90 and does not wrap lines.
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFixedHeight(90);
    if (options.selectAllOnFocus)
        selectAllOnFocus(memo);
    place(options.column, memo, caption, options.label);
    return memo;
}

QCheckBox* EditorFrame::checkRow(const QString& caption, const char* box, RowOptions options)
{
    // The check box carries its own caption, so place() gets an empty one and column 0 stays
    // blank.
    auto* check = new QCheckBox(caption, this);
    check->setObjectName(QString::fromLatin1(box));
    place(options.column, check, {}, nullptr);
    return check;
}

QToolButton* EditorFrame::sideButton(const char* name, int column)
{
    // The button is added to the last row placed in the given column.
    auto* side = new PictureButton(this);
    side->setObjectName(QString::fromLatin1(name));
    m_lastRow[column]->addWidget(side);
    return side;
}

QPushButton* EditorFrame::button(const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    // Buttons are added after the stretch, so they line up on the right in the order they are
    // created.
    m_buttons->addWidget(b);
    return b;
}

QPushButton* EditorFrame::cancelButton(const QString& caption, const char* name)
{
    // Remembered so that eventFilter() does not validate a box when focus moves to Cancel.
    m_cancel = button(caption, name);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    return m_cancel;
}

// An empty added or question text falls back to a default wording. Yes runs startAnother with the
// dialog still open; No accepts and closes it.
void EditorFrame::offerAnother(const std::function<void()>& startAnother, const QString& added,
                               const QString& question)
{
    ui::message(ui::Icon::Information,
                added.isEmpty() ? tr("New record has been successfully added.") : added);
    if (ui::message(ui::Icon::Question,
                    question.isEmpty() ? tr("Do you want to add a new record?") : question,
                    ui::applicationTitle(), ui::Buttons::YesNo) == ui::Answer::Yes)
        startAnother();
    else
        accept();
}

void EditorFrame::validateOnLeave(QLineEdit* box, std::function<bool()> accept)
{
    // One rule per box: a second call for the same box replaces its earlier rule.
    m_leaveRules.insert(box, std::move(accept));
    box->installEventFilter(this);
}

bool EditorFrame::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // m_validating blocks re-entry: a rule that shows a message moves focus and triggers another
    // focus-out while the first one is still running.
    if (box && event->type() == QEvent::FocusOut && m_leaveRules.contains(box) && !m_validating) {
        // Focus that goes to another window (a message, or the editor closing) is not the
        // librarian leaving the box.
        QWidget* next = QApplication::focusWidget();
        // A mouse click on any push button skips the rule, but tabbing onto a button does not.
        const bool clickedButton =
            static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason &&
            qobject_cast<QPushButton*>(next);
        if (next && next != box && next->window() == this && next != m_cancel && !clickedButton) {
            m_validating = true;
            const bool accepted = m_leaveRules.value(box)();
            m_validating = false;
            // Focus is taken back only after the focus change already under way has finished. The
            // event is still passed on unchanged.
            if (!accepted)
                QTimer::singleShot(0, box, [box] { box->setFocus(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Enter on the small button beside a box presses it, as on any other button.
void EditorFrame::keyPressEvent(QKeyEvent* event)
{
    auto* focused = qobject_cast<QToolButton*>(focusWidget());
    // Any other key, Return on a box included, gets the dialog's usual handling.
    if (focused && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        focused->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void EditorFrame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs on every show, so both the centring and the tab order are redone each time the dialog
    // appears.
    ModProcedures::center_dialog(this);
    QList<QWidget*> order;
    const auto take = [&order](QLayout* layout) {
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* w = layout->itemAt(i)->widget())
                order << w;
    };
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < m_rowCount[column]; ++row)
            take(m_columns[column]->itemAtPosition(row, 1)->layout());
    take(m_buttons);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // Gives focus to the first widget that takes focus by Tab; grey shown boxes and browse
    // buttons, which take focus only by click, are passed over.
    for (QWidget* w : order)
        if (w->focusPolicy() & Qt::TabFocus) {
            w->setFocus();
            break;
        }
}
