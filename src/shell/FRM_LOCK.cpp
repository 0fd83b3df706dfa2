/*
 * Blocks the program with a frameless modal password prompt that only the current librarian's
 * password dismisses. Pressing Enter in the box checks the text against current_user.Password. A
 * match sets m_unlocked and accepts, and a mismatch shows an error and returns focus to the box.
 * reject does nothing, and closeEvent refuses every close until m_unlocked is set, so Esc and
 * closing the window leave the prompt up.
 */
#include "FRM_LOCK.h"

#include "data/library/Globals.h"
#include "data/library/PasswordHash.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/SelectOnFocus.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

FRM_LOCK::FRM_LOCK(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , Frame1(new QFrame(this))
    , Label3(new QLabel(tr("Enter Password:"), Frame1))
    , Text1(new QLineEdit(Frame1))
{
    setObjectName(QStringLiteral("FRM_LOCK"));
    setWindowTitle(tr("Locked")); // no title bar shows it; task lists and tests do
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Text1->setObjectName(QStringLiteral("Text1"));
    setModal(true);
    // With the window frameless, Frame1's raised 2-pixel box is the only border drawn.
    Frame1->setFrameStyle(QFrame::Box | QFrame::Raised);
    Frame1->setLineWidth(2);
    Label3->setBuddy(Text1);
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setToolTip(tr("Type your password and press <Enter> in your keyboard."));
    QFont bold = Text1->font();
    bold.setBold(true);
    Text1->setFont(bold);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    palette.setColor(QPalette::Base, Qt::white);
    Text1->setPalette(palette);
    Text1->setMinimumWidth(200);
    selectAllOnFocus(Text1);

    auto* inner = new QHBoxLayout(Frame1);
    inner->setContentsMargins(16, 14, 16, 14);
    inner->addWidget(Label3);
    inner->addWidget(Text1);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Frame1);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(Text1, &QLineEdit::returnPressed, this, &FRM_LOCK::Text1_Enter);
}

void FRM_LOCK::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ModProcedures::center_dialog(this);
    Text1->setFocus();
}

void FRM_LOCK::Text1_Enter()
{
    if (PasswordHash::verify(current_user.Password, Text1->text())) {
        // m_unlocked is set before accept, so a close event that arrives afterwards is accepted.
        m_unlocked = true;
        accept();
        return;
    }
    ui::message(ui::Icon::Critical, tr("Invalid password. Please try again!"));
    // A wrong password keeps the prompt open, and the number of tries has no limit.
    Text1->setFocus();
}

void FRM_LOCK::reject() {}

void FRM_LOCK::closeEvent(QCloseEvent* event)
{
    if (m_unlocked)
        event->accept();
    else
        event->ignore(); // Alt+F4 does not unlock either
}
