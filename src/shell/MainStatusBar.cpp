/*
 * Lays out thirteen status-bar labels as panels and keeps the date and the four key indicators
 * current. The panels are built from a fixed text list, in which empty texts other than the date's
 * become narrow, unframed spacers. A one-second timer refreshes the date and asks KeyStates to
 * read the keys again. Its changed signal then greys or lights the indicators.
 */
#include "MainStatusBar.h"

#include "data/engine/DisplayFormat.h"
#include "ui/Clock.h"
#include "ui/KeyStates.h"

#include <QLabel>
#include <QTimer>

MainStatusBar::MainStatusBar(QWidget* parent)
    : QStatusBar(parent)
    , m_keys(new KeyStates(this))
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    const QStringList texts = {QString(),
                               tr("User Name:"),
                               tr("Waiting..."),
                               QString(),
                               tr("Time Log-in:"),
                               tr("Waiting..."),
                               QString(),
                               tr("Date:"),
                               QString(),
                               tr("INS", "key indicator"),
                               tr("NUM", "key indicator"),
                               tr("CAPS", "key indicator"),
                               tr("SCRL", "key indicator")};
    for (int i = 0; i < PanelCount; ++i) {
        auto* label = new QLabel(texts[i], this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        label->setMargin(2);
        // Indices 0, 3 and 6 are spacers, 6 pixels wide for the first and 24 for the others; index
        // 8 is empty only until the date is set.
        const bool spacer = texts[i].isEmpty() && i != 8;
        if (spacer)
            label->setFixedWidth(i == 0 ? 6 : 24);
        else
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i >= 9) {
            label->setAlignment(Qt::AlignCenter);
            // Each indicator panel is at least its text's width plus 14 pixels.
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(texts[i]) + 14);
        }
        // Index 6 takes the stretch, so the spare width lies between the left-hand panels and the
        // permanent ones on the right.
        m_panels.append(label);
        // The user and log-in time stand on the left, the date and the keys on the right.
        if (i >= 7)
            addPermanentWidget(label);
        else
            addWidget(label, i == 6 ? 1 : 0);
    }
    m_panels[2]->setMinimumWidth(120);
    m_panels[5]->setMinimumWidth(160);
    m_panels[8]->setMinimumWidth(90);
    refreshDate();
    refreshKeys();
    connect(m_keys, &KeyStates::changed, this, &MainStatusBar::refreshKeys);
    // The date turns over at midnight; the indicators can change outside the program.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
        refreshDate();
        m_keys->refresh();
    });
    timer->start(1000);
}

QLabel* MainStatusBar::panel(int number) const
{
    // Panels are counted from 1; QList::value gives null for a number outside 1 to 13.
    return m_panels.value(number - 1);
}

void MainStatusBar::setUserName(const QString& name)
{
    m_panels[2]->setText(name);
}

void MainStatusBar::setLoginTime(const QDateTime& moment)
{
    m_panels[5]->setText(DisplayFormat::shortDateTime(moment));
}

void MainStatusBar::refreshDate()
{
    m_panels[8]->setText(DisplayFormat::shortDate(Clock::today()));
}

void MainStatusBar::refreshKeys()
{
    // In the order of the INS, NUM, CAPS and SCRL panels at indices 9 to 12.
    const bool states[] = {m_keys->insert(), m_keys->numLock(), m_keys->capsLock(),
                           m_keys->scrollLock()};
    for (int i = 0; i < 4; ++i)
        m_panels[9 + i]->setEnabled(states[i]); // greyed while off
}
