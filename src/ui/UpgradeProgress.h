#pragma once

#include "data/schema/Schema.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

class QProgressDialog;
class QWidget;

// A small busy window while a library file is brought up to date. A quick upgrade never
// shows it; a long one keeps it painting while the engine works.
class UpgradeProgress {
    Q_DECLARE_TR_FUNCTIONS(UpgradeProgress)

public:
    explicit UpgradeProgress(QWidget* parent = nullptr);
    ~UpgradeProgress();
    UpgradeProgress(const UpgradeProgress&) = delete;
    UpgradeProgress& operator=(const UpgradeProgress&) = delete;

    // For Schema::upgrade; valid while this object lives.
    Schema::Progress callback();

private:
    void report(int step, int steps);

    QWidget* m_parent;
    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_started;
    QElapsedTimer m_painted;
};
