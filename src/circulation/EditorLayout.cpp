/*
 * Builds a loan editor's dialog layout and hands back the widgets it creates, each named and
 * parented to the dialog. The constructor sets the frame: a header row, two grids side by side, a
 * sunken rule and a button row, with the dialog held at the size the layout asks for. Each row
 * method puts a right-aligned caption in column 0 and its field in column 1 of the chosen grid, at
 * that grid's next free row. m_rows counts the rows of each grid, and m_lastRow keeps the newest
 * row's box so that sideButton can join it. Rows appear top to bottom in the order they are asked
 * for.
 */
#include "EditorLayout.h"

#include "data/DisplayFormat.h"
#include "ui/ImageLists.h"
#include "ui/SelectOnFocus.h"

#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

EditorLayout::EditorLayout(QDialog* dialog, const QString& instructions)
    : m_dialog(dialog)
    , m_image(new QLabel(dialog))
    , m_instructions(new QLabel(instructions, dialog))
    , m_grid{new QGridLayout, new QGridLayout}
    , m_buttons(new QHBoxLayout)
{
    // Asks for a title and a close button only; the fixed-size hint goes with SetFixedSize below,
    // so the dialog cannot be resized.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_instructions->setObjectName(QStringLiteral("Label2"));
    m_image->setFixedSize(32, 32);
    m_instructions->setWordWrap(true);
    m_instructions->setMinimumWidth(380);
    auto* header = new QHBoxLayout;
    header->addWidget(m_image, 0, Qt::AlignTop);
    header->addWidget(m_instructions, 1);
    auto* line = new QFrame(dialog);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The stretch goes in first, so every button added later by button() lines up at the right
    // end.
    m_buttons->addStretch();
    auto* columns = new QHBoxLayout;
    columns->setSpacing(16);
    for (QGridLayout* grid : m_grid) {
        grid->setHorizontalSpacing(8);
        // Column 1 holds the fields, at least 220 pixels wide in both grids.
        grid->setColumnMinimumWidth(1, 220);
        grid->setAlignment(Qt::AlignTop);
        columns->addLayout(grid);
    }
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(header);
    layout->addSpacing(6);
    layout->addLayout(columns);
    layout->addWidget(line);
    layout->addLayout(m_buttons);
    // The dialog takes its layout's size, which includes the 380-pixel instructions and any
    // 90-pixel memo.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* EditorLayout::rowLabel(int column, const char* caption)
{
    auto* label = new QLabel(QString::fromLatin1(caption), m_dialog);
    // The row index is only read here: place() advances it. A caption must therefore be followed
    // by its field in the same column before the next caption.
    m_grid[column]->addWidget(label, m_rows[column], 0, Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void EditorLayout::place(int column, QWidget* field, QToolButton* side)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    // The field takes all the spare width, and a side button keeps its own size at the right.
    row->addWidget(field, 1);
    if (side)
        row->addWidget(side);
    m_grid[column]->addLayout(row, m_rows[column], 1);
    m_lastRow[column] = row;
    ++m_rows[column];
}

QLineEdit* EditorLayout::lockedRow(int column, const char* caption, const char* name, Shade shade,
                                   QToolButton** browse, const char* browseName)
{
    rowLabel(column, caption);
    auto* box = new QLineEdit(m_dialog);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, shade == Cream  ? QColor(255, 255, 224)
                                     : shade == Grey ? QColor(224, 224, 224)
                                                     : QColor(Qt::white));
    box->setPalette(palette);
    selectAllOnFocus(box);
    if (shade == Grey)
        box->setFocusPolicy(Qt::ClickFocus); // shown only: Tab passes it by
    // The program fills these boxes: each shows the start of what it holds, as a long title
    // is read, not its end where a typing cursor would be.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { box->setCursorPosition(0); });
    QToolButton* button = nullptr;
    // The out-pointer is written, and browseName read, only when a browse button is asked for.
    if (browse) {
        button = new QToolButton(m_dialog);
        button->setObjectName(QString::fromLatin1(browseName));
        button->setToolTip(QStringLiteral("Browse record."));
        button->setIcon(ImageLists::i16x16(ImageLists::Small::Browse));
        *browse = button;
    }
    place(column, box, button);
    return box;
}

QLineEdit* EditorLayout::textRow(int column, const char* caption, const char* name)
{
    rowLabel(column, caption);
    auto* box = new QLineEdit(m_dialog);
    box->setObjectName(QString::fromLatin1(name));
    selectAllOnFocus(box);
    place(column, box);
    return box;
}

QDateEdit* EditorLayout::dateRow(int column, const char* caption, const char* name)
{
    rowLabel(column, caption);
    auto* picker = new QDateEdit(m_dialog);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(DisplayFormat::shortDateFormat());
    place(column, picker);
    return picker;
}

QPlainTextEdit* EditorLayout::memoRow(int column, const char* caption, const char* name)
{
    rowLabel(column, caption);
    auto* memo = new QPlainTextEdit(m_dialog);
    memo->setObjectName(QString::fromLatin1(name));
    // Tab moves on to the next box instead of being typed into the memo.
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFixedHeight(90);
    selectAllOnFocus(memo);
    place(column, memo);
    return memo;
}

QToolButton* EditorLayout::sideButton(int column, const char* name)
{
    auto* button = new QToolButton(m_dialog);
    button->setObjectName(QString::fromLatin1(name));
    // Before the column has any row, the button is made but put in no layout.
    if (m_lastRow[column])
        m_lastRow[column]->addWidget(button);
    return button;
}

QPushButton* EditorLayout::button(const char* caption, const char* name)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), m_dialog);
    b->setObjectName(QString::fromLatin1(name));
    // Not auto-default, so focusing a button does not make it the one Enter presses.
    b->setAutoDefault(false);
    m_buttons->addWidget(b);
    return b;
}
