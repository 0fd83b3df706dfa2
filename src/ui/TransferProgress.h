#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

// The progress window of a long import or export: it appears once the work takes a moment,
// keeps the program painting, and its Cancel stops the work.
class TransferProgress {
    Q_DECLARE_TR_FUNCTIONS(TransferProgress)

public:
    TransferProgress(const QString& label, QWidget* parent);
    ~TransferProgress();

    // What the work calls as it goes: false once Cancel was pressed.
    std::function<bool(int done, int total)> callback();

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};
