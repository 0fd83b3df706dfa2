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
        int command = int(text.indexOf(QLatin1Char(' ')));
        if (command < 0)
            continue;
        while (command < text.size() && text[command] == QLatin1Char(' '))
            ++command;
        layout->ensureBlockLayout(b);
        const QTextLine line = b.layout()->lineAt(0);
        lines.append({b, command - 1, line.cursorToX(command), line.naturalTextWidth()});
        column = std::max(column, lines.last().command);
    }
    qreal widest = 0;
    for (const Line& line : lines) {
        QTextCharFormat wider;
        wider.setFontWordSpacing(column - line.command);
        QTextCursor space(line.block);
        space.setPosition(line.block.position() + line.lastSpace);
        space.setPosition(line.block.position() + line.lastSpace + 1, QTextCursor::KeepAnchor);
        space.mergeCharFormat(wider);
        widest = std::max(widest, line.width + column - line.command);
    }
    return widest;
}

} // namespace

QString FRM_KEYBOARD_SHOTCUT::keyList()
{
    // The runs of spaces line the names up as the list was first laid out; keep them exact.
    const struct {
        const char* key;
        int spaces;
        const char* command;
    } lines[] = {
        {"Ctrl+A", 20, "About Library System"},
        {"Ctrl+B", 20, "Barrowers"},
        {"Ctrl+C", 20, "Category"},
        {"Ctrl+D", 20, "Due Books"},
        {"Ctrl+E", 20, "Exit"},
        {"Ctrl+H", 20, "Log-in History"},
        {"Ctrl+I", 21, "Librarian"},
        {"Ctrl+K", 20, "Keyboard Shortcuts"},
        {"Ctrl+L", 20, "Lock Application"},
        {"Ctrl+O", 20, "Returned Books"},
        {"Ctrl+R", 20, "Book Records"},
        {"Ctrl+Shift+R", 14, "Reservations"},
        {"Ctrl+S", 20, "Library Setup"},
        {"Ctrl+T", 20, "Stocktake"},
        {"Ctrl+U", 20, "Course"},
        {"Ctrl+V", 20, "Level"},
        {"Ctrl+W", 19, "Barrowed Books"},
        {"F1", 25, "Print Barrowers"},
        {"F2", 25, "Print Barrowers w/ Fines"},
        {"F3", 25, "Print Book Records"},
        {"F4", 25, "Print Barrowed Books"},
        {"F5", 25, "Print Due Books"},
        {"F6", 25, "Print Returned"},
        {"F7", 25, "Quick Inventory Report"},
        {"F8", 25, "Circulation Desk"},
        {"F9", 25, "Print Overdue Books by Course and Level"},
        {"F10", 24, "Print Overdue Notices"},
    };
    QString text;
    for (const auto& line : lines)
        text += QLatin1String(line.key) + QString(line.spaces, QLatin1Char(' ')) +
                QLatin1String(line.command) + QLatin1String("\r\n");
    return text;
}

FRM_KEYBOARD_SHOTCUT::FRM_KEYBOARD_SHOTCUT(QWidget* parent)
    : QDialog(parent)
    , Image1(new QLabel(this))
    , Text1(new QPlainTextEdit(this))
    , Command1(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("FRM_KEYBOARD_SHOTCUT"));
    setWindowTitle(QStringLiteral("Keyboard Shortcuts for Library System"));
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
    grey.setColor(QPalette::Base, grey.color(QPalette::Button));
    Text1->setPalette(grey);
    QFont small = Text1->font();
    small.setPointSize(9);
    Text1->setFont(small);
    // The document keeps lines, not line-end characters: the window shows keyList() as lines.
    Text1->setPlainText(keyList());
    const qreal widest = alignCommands(Text1);
    // Wide enough for the longest line beside the scroll bar.
    const int margins =
        2 * (Text1->frameWidth() + int(std::ceil(Text1->document()->documentMargin())));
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
    Command1->setFocus();
}
