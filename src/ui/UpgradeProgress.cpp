#include "UpgradeProgress.h"

#include "Messages.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {

// Shorter upgrades pass without a window flashing up.
constexpr int showAfterMs = 500;
// Painting more often only slows the engine down.
constexpr int paintEveryMs = 50;

} // namespace

UpgradeProgress::UpgradeProgress(QWidget* parent)
    : m_parent(parent)
{
    m_started.start();
}

UpgradeProgress::~UpgradeProgress() = default;

Schema::Progress UpgradeProgress::callback()
{
    return [this](int step, int steps) { report(step, steps); };
}

void UpgradeProgress::report(int step, int steps)
{
    if (m_painted.isValid() && m_painted.elapsed() < paintEveryMs)
        return;
    if (!m_dialog) {
        if (m_started.elapsed() < showAfterMs)
            return;
        // No Cancel: the program cannot work on the file until it is up to date.
        m_dialog = std::make_unique<QProgressDialog>(m_parent);
        m_dialog->setWindowTitle(ui::applicationTitle());
        m_dialog->setWindowFlag(Qt::WindowCloseButtonHint, false);
        m_dialog->setCancelButton(nullptr);
        m_dialog->setRange(0, 0); // how long an index takes to build is not known
        m_dialog->setMinimumDuration(0);
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->show();
    }
    const QString text = steps > 1
                             ? tr("Updating the library file for this version…\n(step %1 of %2)")
                                   .arg(step)
                                   .arg(steps)
                             : tr("Updating the library file for this version…");
    m_dialog->setLabelText(text);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_painted.start();
}
