/*
 * Runs a save-file dialog and returns the chosen path, or an empty string on cancel.
 */
#include "FileChooser.h"

#include "Modal.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace ui {

QString askSaveFile(QWidget* parent, const QString& title, const QString& nameFilter,
                    const QString& suffix, const QString& suggestedName)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(nameFilter);
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(suggestedName);
    // A dialog accepted with no file selected counts as a cancel, so constFirst never meets an
    // empty list.
    if (show_modal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace ui
