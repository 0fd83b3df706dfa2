#pragma once

#include <QApplication>

// The program's application object: an error that no screen caught is reported with
// show_error at the event loop, and the program goes on, instead of aborting with every
// unsaved change lost.
class GuardedApplication : public QApplication {
    Q_DECLARE_TR_FUNCTIONS(GuardedApplication)

public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;

    // Reports the exception being handled; call only inside a catch block.
    static void reportEscapedError();
};
