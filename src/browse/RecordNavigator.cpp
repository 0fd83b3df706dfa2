/*
 * Shows and moves the current row of a record set it shares with its screen. The four tool buttons
 * go through navigate(), a number typed into txtcount jumps to that row, and fill_rec_track_info
 * writes the position and the count back after each move. GridScreen also calls
 * fill_rec_track_info when the grid's row changes and as rows arrive.
 */
#include "RecordNavigator.h"

#include "data/engine/DbError.h"
#include "data/recordset/RecordSet.h"
#include "ui/KeyFilter.h"
#include "ui/ModProceduresWidgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

RecordNavigator::RecordNavigator(RecordSet& records, QWidget* parent)
    : QFrame(parent)
    , txtcount(new QLineEdit(this))
    , Label12(new QLabel(tr("  of"), this))
    , lblmax(new QLabel(this))
    , m_rs(records)
{
    setObjectName(QStringLiteral("Frame1"));
    txtcount->setObjectName(QStringLiteral("txtcount"));
    Label12->setObjectName(QStringLiteral("Label12"));
    lblmax->setObjectName(QStringLiteral("lblmax"));
    Command11 = navButton("Command11", QStyle::SP_MediaSkipBackward, tr("First Record"));
    Command12 = navButton("Command12", QStyle::SP_MediaSeekBackward, tr("Previous Record"));
    Command13 = navButton("Command13", QStyle::SP_MediaSeekForward, tr("Next Record"));
    Command14 = navButton("Command14", QStyle::SP_MediaSkipForward, tr("Last Record"));
    txtcount->setAccessibleName(tr("Record number"));
    txtcount->setFrame(false);
    txtcount->setAlignment(Qt::AlignCenter);
    txtcount->setFixedWidth(70);
    txtcount->setBackgroundRole(QPalette::Button);
    txtcount->setAutoFillBackground(false);
    // The box's base colour is set to the button colour, so the number reads as part of the bar
    // rather than as an input box.
    QPalette faceColour = txtcount->palette();
    faceColour.setColor(QPalette::Base, faceColour.color(QPalette::Button));
    txtcount->setPalette(faceColour);
    KeyFilter::allowOnly(txtcount, KeyFilter::Digits, true);
    lblmax->setAlignment(Qt::AlignCenter);
    lblmax->setMinimumWidth(70);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* nav = new QHBoxLayout(this);
    nav->setContentsMargins(4, 2, 4, 2);
    nav->setSpacing(2);
    nav->addWidget(Command11);
    nav->addWidget(Command12);
    nav->addWidget(txtcount);
    nav->addWidget(Label12);
    nav->addWidget(lblmax);
    nav->addWidget(Command13);
    nav->addWidget(Command14);
    connect(txtcount, &QLineEdit::textChanged, this, &RecordNavigator::txtcount_Change);
}

QToolButton* RecordNavigator::navButton(const char* name, QStyle::StandardPixmap pixmap,
                                        const QString& caption)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(caption);
    b->setAccessibleName(caption);
    b->setIcon(QApplication::style()->standardIcon(pixmap));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    // The lambda passes the button along, so a single navigate() tells the four buttons apart.
    connect(b, &QToolButton::clicked, this, [this, b] { navigate(b); });
    return b;
}

void RecordNavigator::fill_rec_track_info()
{
    try {
        // An empty set shows 0 of 0 rather than asking for a position.
        txtcount->setText(m_rs.recordCount() > 0 ? QString::number(m_rs.absolutePosition())
                                                 : QStringLiteral("0"));
        lblmax->setText(QString::number(m_rs.recordCount()));
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

void RecordNavigator::txtcount_Change()
{
    const QString text = txtcount->text();
    if (text.isEmpty())
        return;
    // Only the leading digits count: "12a" reads as 12, and "a" reads as 0, which the range check
    // then refuses.
    int digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    const long long value = text.left(digits).toLongLong(); // not a number: 0
    // Example: 0, or 15 of 12, is ignored, leaving the current row and the typed text as they are.
    if (value < 1 || value > m_rs.recordCount())
        return;
    try {
        m_rs.setAbsolutePosition(int(value));
        fill_rec_track_info();
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

void RecordNavigator::navigate(QToolButton* button)
{
    // Previous needs a position above 1 and Next one below the count, while First and Last need
    // more than one row. Example: at 3 of 3, Next does nothing and First moves to 1; with a single
    // row no button moves.
    const int count = m_rs.recordCount();
    const int position = m_rs.absolutePosition();
    if (button == Command11 && count > 1)
        m_rs.moveFirst();
    else if (button == Command12 && position > 1)
        m_rs.movePrevious();
    else if (button == Command13 && position < count && count > 1)
        m_rs.moveNext();
    else if (button == Command14 && count > 1)
        m_rs.moveLast();
    // The counter is refreshed even when no button moved the row.
    fill_rec_track_info();
}
