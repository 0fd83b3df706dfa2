/*
 * Shows a read-only, scrolling list of the program's keyboard shortcuts in a modal dialog with an
 * OK button. keyList builds the text, with one key, a run of spaces and a translated command on
 * each line. The constructor loads that text into the box and then calls alignCommands, which
 * measures each line in the box's font and widens one space per line so all the commands share a
 * column. The width that alignCommands returns sets the box's fixed width. showEvent centres the
 * dialog and focuses OK on each show.
 */
#include "FRM_KEYBOARD_SHOTCUT.h"

#include "ui/DialogSetup.h"
#include "ui/ImageLists.h"
#include "ui/ModProceduresWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The list keeps its exact runs of spaces, which lined the commands up only in the font it
// was first written for. Here the last space of each run is widened, as laid out in the
// box's own font, so that every command starts in one column; answers the widest line.
qreal alignCommands(QPlainTextEdit* box)
{
    // ensureBlockLayout below is a member of QPlainTextDocumentLayout, which is why the generic
    // document layout is cast to that type.
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(box->document()->documentLayout());
    struct Line {
        QTextBlock block;
        int lastSpace;
        qreal command; // where the command starts
        qreal width;
    };
    QList<Line> lines;
    qreal column = 0;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        // A line with no space has no command column, so it is left out of both the column and the
        // width.
        int command = int(text.indexOf(QLatin1Char(' ')));
        if (command < 0)
            continue;
        // The command starts at the first character after the whole run, and lastSpace is the
        // run's final space. For "F1" followed by 25 spaces, command is 27 and lastSpace is 26.
        while (command < text.size() && text[command] == QLatin1Char(' '))
            ++command;
        // Blocks are laid out lazily. Forcing the layout here makes lineAt(0) exist and report
        // real x positions, and NoWrap keeps each line to a single QTextLine.
        layout->ensureBlockLayout(b);
        const QTextLine line = b.layout()->lineAt(0);
        lines.append({b, command - 1, line.cursorToX(command), line.naturalTextWidth()});
        // column ends up as the rightmost command start over all lines, and every other command is
        // pushed out to meet it.
        column = std::max(column, lines.last().command);
    }
    qreal widest = 0;
    for (const Line& line : lines) {
        QTextCharFormat wider;
        // Word spacing adds its amount to each space it covers, and only the run's last space gets
        // it. A command at x 90 with column 120 gains 30 pixels.
        wider.setFontWordSpacing(column - line.command);
        QTextCursor space(line.block);
        space.setPosition(line.block.position() + line.lastSpace);
        // The cursor selects exactly one character, the last space, and merging leaves the rest of
        // that character's format unchanged.
        space.setPosition(line.block.position() + line.lastSpace + 1, QTextCursor::KeepAnchor);
        space.mergeCharFormat(wider);
        // Each line grows by the same amount its command was shifted, so widest is the longest
        // line after alignment.
        widest = std::max(widest, line.width + column - line.command);
    }
    return widest;
}

} // namespace

QString FRM_KEYBOARD_SHOTCUT::keyList()
{
    // The runs of spaces line the names up as the list was first laid out; keep them exact.
    // The keys are key names, not words; the commands are translated.
    const struct {
        const char* key;
        int spaces;
        const char* command;
    } lines[] = {
        {"Ctrl+A", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "About Library System")},
        {"Ctrl+B", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Barrowers")},
        {"Ctrl+C", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Category")},
        {"Ctrl+D", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Due Books")},
        {"Ctrl+E", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Exit")},
        {"Ctrl+H", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Log-in History")},
        {"Ctrl+I", 21, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Librarian")},
        {"Ctrl+K", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Keyboard Shortcuts")},
        {"Ctrl+L", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Lock Application")},
        {"Ctrl+O", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Returned Books")},
        {"Ctrl+R", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Book Records")},
        {"Ctrl+Shift+R", 14, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Reservations")},
        {"Ctrl+S", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Library Setup")},
        {"Ctrl+T", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Stocktake")},
        {"Ctrl+U", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Course")},
        {"Ctrl+V", 20, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Level")},
        {"Ctrl+W", 19, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Barrowed Books")},
        {"F1", 25, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Print Barrowers")},
        {"F2", 25, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Print Barrowers w/ Fines")},
        {"F3", 25, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Print Book Records")},
        {"F4", 25, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Print Barrowed Books")},
        {"F5", 25, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Print Due Books")},
        {"F6", 25, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Print Returned")},
        {"F7", 25, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Quick Inventory Report")},
        {"F8", 25, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Circulation Desk")},
        {"F9", 25,
         QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Print Overdue Books by Course and Level")},
        {"F10", 24, QT_TRANSLATE_NOOP("FRM_KEYBOARD_SHOTCUT", "Print Overdue Notices")},
    };
    QString text;
    // tr looks the text up in this class's context, which is the same context QT_TRANSLATE_NOOP
    // names above. "Ctrl+Shift+R" plus 14 spaces reaches the same 26 characters as "Ctrl+A" plus
    // 20.
    for (const auto& line : lines)
        text += QLatin1String(line.key) + QString(line.spaces, QLatin1Char(' ')) +
                tr(line.command) + QLatin1String("\r\n");
    return text;
}

FRM_KEYBOARD_SHOTCUT::FRM_KEYBOARD_SHOTCUT(QWidget* parent)
    : QDialog(parent)
    , Image1(new QLabel(this))
    , Text1(new QPlainTextEdit(this))
    , Command1(new QPushButton(tr("OK"), this))
{
    setObjectName(QStringLiteral("FRM_KEYBOARD_SHOTCUT"));
    setWindowTitle(tr("Keyboard Shortcuts for Library System"));
    ui::setFixedDialogFrame(*this);
    setModal(true);
    Image1->setObjectName(QStringLiteral("Image1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1->setObjectName(QStringLiteral("Command1"));

    Image1->setPixmap(ImageLists::i32x32(ImageLists::Large::About).pixmap(32, 32));
    Image1->setFixedSize(32, 32);
    Text1->setAccessibleName(windowTitle()); // the list is all the window holds
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette grey = Text1->palette();
    // The box's base takes the button colour, so the list reads as grey rather than as a white,
    // editable field.
    grey.setColor(QPalette::Base, grey.color(QPalette::Button));
    Text1->setPalette(grey);
    // The font is set before the text is loaded and aligned, because alignCommands measures in the
    // box's current font; a later font change would break the column.
    QFont small = Text1->font();
    small.setPointSize(9);
    Text1->setFont(small);
    // The document keeps lines, not line-end characters: the window shows keyList() as lines.
    Text1->setPlainText(keyList());
    // This must follow setPlainText, since it measures the blocks just created and changes their
    // formats.
    const qreal widest = alignCommands(Text1);
    // Wide enough for the longest line beside the scroll bar.
    const int margins =
        2 * (Text1->frameWidth() + int(std::ceil(Text1->document()->documentMargin())));
    // The width is the longest aligned line plus margins plus the scroll bar, and never less than
    // 360; the height stays 240, so longer lists scroll. A widest of 300.4 gives 301 + 10 + 16 =
    // 327, so 360 is used.
    Text1->setFixedSize(std::max(360, int(std::ceil(widest)) + margins +
                                          Text1->verticalScrollBar()->sizeHint().width()),
                        240);
    Command1->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addWidget(Text1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void FRM_KEYBOARD_SHOTCUT::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ModProcedures::center_dialog(this);
    // Focus goes to OK on each show, so Enter closes the dialog at once.
    Command1->setFocus();
}
