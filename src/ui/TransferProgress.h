#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

// The progress window of a long import, export or copy: it appears once the work takes a
// moment, keeps the program painting, and its Cancel (where the work can stop) stops the work.
class TransferProgress {
    Q_DECLARE_TR_FUNCTIONS(TransferProgress)

public:
    TransferProgress(const QString& label, QWidget* parent, bool cancellable = true);
    ~TransferProgress();

    // What the work calls as it goes: false once Cancel was pressed.
    std::function<bool(int done, int total)> callback();
    // The same, for work that reports a percentage.
    std::function<void(int percent)> percent();

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};
