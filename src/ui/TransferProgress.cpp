#include "TransferProgress.h"

#include "Messages.h"

#include <QCoreApplication>
#include <QProgressDialog>

TransferProgress::TransferProgress(const QString& label, QWidget* parent, bool cancellable)
    : m_dialog(std::make_unique<QProgressDialog>(label, tr("Cancel"), 0, 100, parent))
{
    if (!cancellable)
        m_dialog->setCancelButton(nullptr);
    m_dialog->setObjectName(QStringLiteral("TransferProgress"));
    m_dialog->setWindowTitle(ui::applicationTitle());
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(400);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
}

TransferProgress::~TransferProgress() = default;

std::function<bool(int, int)> TransferProgress::callback()
{
    return [dialog = m_dialog.get()](int done, int total) {
        // setValue lets a modal progress window take events: painting, and Cancel.
        dialog->setValue(total > 0 ? int(qint64(done) * 100 / total) : 100);
        return !dialog->wasCanceled();
    };
}

std::function<void(int)> TransferProgress::percent()
{
    return [dialog = m_dialog.get(), report = callback()](int percent) {
        // The same figure again (a long step reporting that it still runs) moves no bar, and
        // setValue then takes no events: the window is painted here instead.
        if (percent == dialog->value() && dialog->isVisible())
            QCoreApplication::processEvents();
        else
            report(percent, 100);
    };
}
