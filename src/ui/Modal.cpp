/*
 * Runs every modal dialog. With no driver it calls exec(). With a driver it shows the dialog,
 * processes events, lets the driver act, and rejects a dialog still open so that result() has an
 * answer.
 */
#include "Modal.h"

#include <QApplication>

namespace ui {

namespace {
ModalDriver& driver()
{
    static ModalDriver instance;
    return instance;
}
} // namespace

void setModalDriver(ModalDriver d)
{
    driver() = std::move(d);
}

int show_modal(QDialog& dialog)
{
    if (!driver())
        return dialog.exec();
    dialog.setModal(true);
    dialog.show();
    QApplication::processEvents();
    driver()(dialog);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

} // namespace ui
