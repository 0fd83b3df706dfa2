/*
 * Runs the File menu's library-care dialogs on the global db_connection: a backup copy the
 * librarian places, the automatic copy made at log-out, the preparation of a restore, and a new
 * database password. Each public function asks through modal dialogs, does its work under a wait
 * cursor, and catches the database errors it expects, reporting them through ui::message instead
 * of passing them on. chooseBackup only stages and confirms a restore; the caller does the
 * replacement with the returned Staged value. The helpers in the unnamed namespace serve only this
 * file.
 */
#include "LibrarySafety.h"

#include "data/library/Globals.h"
#include "data/location/Settings.h"
#include "data/safekeeping/Backup.h"
#include "data/safekeeping/DatabaseKey.h"
#include "ui/Clock.h"
#include "ui/FileChooser.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/TransferProgress.h"
#include "ui/WaitCursor.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QStandardPaths>

namespace LibrarySafety {

namespace {

QString shown(const QString& path)
{
    // Paths shown in messages use the platform's separators, for example backslashes on Windows.
    return QDir::toNativeSeparators(path);
}

QString chooseBackupFile(QWidget* parent, const QString& databasePath)
{
    QFileDialog chooser(parent, QCoreApplication::translate("LibrarySafety", "Restore"));
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setNameFilters({QCoreApplication::translate("LibrarySafety", "Library files (*.mdb)"),
                            QCoreApplication::translate("LibrarySafety", "All files (*)")});
    // The chooser opens in this library's backup folder when that folder exists, otherwise in the
    // user's Documents folder.
    const QString copies = Backup::folderFor(databasePath);
    chooser.setDirectory(QFileInfo::exists(copies)
                             ? copies
                             : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // A cancelled chooser, or one that returns no file, gives an empty path, which chooseBackup
    // treats as a cancel.
    if (ui::show_modal(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return {};
    return chooser.selectedFiles().constFirst();
}

// The password a backup was made with; empty when cancelled.
QString askBackupPassword(QWidget* parent, const QString& why)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("LibrarySafety", "Restore"));
    dialog.setLabelText(
        QCoreApplication::translate("LibrarySafety", "%1\n\nPassword of the backup:").arg(why));
    dialog.setTextEchoMode(QLineEdit::Password);
    if (ui::show_modal(dialog) != QDialog::Accepted)
        return {};
    // An accepted dialog with an empty box also returns empty, and chooseBackup treats that the
    // same as a cancel.
    return dialog.textValue();
}

// The new password, typed twice.
class NewPasswordDialog : public QDialog {
public:
    // txtNew and txtAgain are built by their in-class initializers before this body runs, each
    // parented to the dialog, so the loop and the form can use them and the dialog deletes them.
    explicit NewPasswordDialog(QWidget* parent)
        : QDialog(parent)
    {
        setWindowTitle(QCoreApplication::translate("LibrarySafety", "Database Password"));
        auto* form = new QFormLayout(this);
        for (QLineEdit* box : {txtNew, txtAgain}) {
            box->setEchoMode(QLineEdit::Password);
            box->setMinimumWidth(220);
        }
        txtNew->setObjectName(QStringLiteral("txtNew"));
        txtAgain->setObjectName(QStringLiteral("txtAgain"));
        form->addRow(QCoreApplication::translate("LibrarySafety", "&New password:"), txtNew);
        form->addRow(QCoreApplication::translate("LibrarySafety", "&Once more:"), txtAgain);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form->addRow(buttons);
    }

    QLineEdit* txtNew = new QLineEdit(this);
    QLineEdit* txtAgain = new QLineEdit(this);
};

} // namespace

void backUp(QWidget* parent, const QString& databasePath)
{
    // The suggested name is the library's base name plus the current date, so library.mdb suggests
    // library-YYYY-MM-DD.mdb. An empty answer is taken as a cancel.
    const QString target = ui::askSaveFile(
        parent, QCoreApplication::translate("LibrarySafety", "Backup"),
        QCoreApplication::translate("LibrarySafety", "Library files (*.mdb)"),
        QStringLiteral("mdb"),
        QFileInfo(databasePath).completeBaseName() +
            Clock::now().toString(QStringLiteral("-yyyy-MM-dd")) + QStringLiteral(".mdb"));
    if (target.isEmpty())
        return;
    try {
        // The wait cursor and the progress window are scoped to the try block, so both are gone
        // before either message appears.
        WaitCursor wait;
        TransferProgress progress(
            QCoreApplication::translate("LibrarySafety", "Copying the library..."), parent, false);
        // The save dialog has asked before a file is replaced; the library's own files are
        // refused even so.
        Backup::copyTo(db_connection, target, Backup::Existing::Replace, progress.percent());
    } catch (const DbError& error) {
        // A failed copy shows only the error and skips the success message.
        ui::message(ui::Icon::Warning, error.description());
        return;
    }
    ui::message(ui::Icon::Information,
                QCoreApplication::translate("LibrarySafety", "The library was backed up to %1.")
                    .arg(shown(target)));
}

void keepAutomaticCopy(const QString& databasePath)
{
    // Only a database file is copied; a server connection returns at once.
    if (db_connection.kind() != Connection::Kind::File)
        return;
    try {
        WaitCursor wait;
        // At 1,000,000 books even the bytes take a moment: the log-out says what it waits
        // for. The copy is read back at the next start, in the background.
        TransferProgress progress(
            QCoreApplication::translate("LibrarySafety", "Keeping a copy of the library..."),
            nullptr, false);
        Backup::setAsideCopy(db_connection, databasePath, Clock::now(), progress.percent());
    } catch (const DbError& error) {
        // The failure is shown and not thrown, so the caller's log-out and close carry on.
        ui::message(ui::Icon::Warning,
                    QCoreApplication::translate("LibrarySafety",
                                                "The automatic backup could not be made: %1")
                        .arg(error.description()));
    }
}

std::optional<Restore::Staged> chooseBackup(QWidget* parent, const QString& databasePath)
{
    const QString backup = chooseBackupFile(parent, databasePath);
    if (backup.isEmpty())
        return std::nullopt;
    // The first attempt uses the library's own key and an empty backup password; the librarian is
    // asked for a password only after a Password refusal.
    const QString key = QString::fromUtf8(db_connection.access().key);
    std::optional<Restore::Staged> staged;
    QString backupPassword;
    // Repeats until staging succeeds. Each Password refusal asks again with that refusal's message
    // and retries, so a wrong password leads to another prompt. Any other refusal, a DbError, or
    // an empty or cancelled prompt ends with nothing staged.
    while (!staged) {
        try {
            WaitCursor wait;
            staged.emplace(Restore::stage(backup, databasePath, key, backupPassword));
        } catch (const Restore::Refused& refused) {
            // Refusals other than a password problem are final, and the message adds that the
            // library was not changed.
            if (refused.check != Restore::Check::Password) {
                ui::message(ui::Icon::Warning,
                            QCoreApplication::translate("LibrarySafety", "%1 Nothing was changed.")
                                .arg(refused.message),
                            QCoreApplication::translate("LibrarySafety", "Restore"));
                return std::nullopt;
            }
            backupPassword = askBackupPassword(parent, refused.message);
            if (backupPassword.isEmpty())
                return std::nullopt;
        } catch (const DbError& error) {
            ui::message(ui::Icon::Warning, error.description(),
                        QCoreApplication::translate("LibrarySafety", "Restore"));
            return std::nullopt;
        }
    }
    // Staging has already succeeded by this point, so the question concerns a backup stage
    // accepted. No discards the staged value and leaves the library as it is.
    if (ui::message(ui::Icon::Question,
                    QCoreApplication::translate(
                        "LibrarySafety",
                        "Put %1 in the library's place? Everything written since that "
                        "backup was made is replaced. The library as it is now is "
                        "kept in %2, and you log in again.")
                        .arg(shown(backup), shown(Backup::folderFor(databasePath))),
                    QCoreApplication::translate("LibrarySafety", "Restore"),
                    ui::Buttons::YesNoDefaultNo) != ui::Answer::Yes)
        return std::nullopt;
    return staged;
}

void changePassword(QWidget* parent, const QString& databasePath)
{
    // A non-empty reason from whyUnchangeable stops the change before the password dialog opens.
    if (const QString why = DatabaseKey::whyUnchangeable(db_connection, databasePath);
        !why.isEmpty()) {
        ui::message(ui::Icon::Warning, why,
                    QCoreApplication::translate("LibrarySafety", "Database Password"));
        return;
    }
    NewPasswordDialog dialog(parent);
    if (ui::show_modal(dialog) != QDialog::Accepted)
        return;
    // The emptiness test comes first, so an empty first box is reported as empty even when the
    // second differs; otherwise the two boxes must match exactly.
    if (dialog.txtNew->text().isEmpty() || dialog.txtNew->text() != dialog.txtAgain->text()) {
        ui::message(ui::Icon::Warning,
                    dialog.txtNew->text().isEmpty()
                        ? QCoreApplication::translate(
                              "LibrarySafety", "The new password is empty. Nothing was changed.")
                        : QCoreApplication::translate(
                              "LibrarySafety", "The two passwords differ. Nothing was changed."),
                    QCoreApplication::translate("LibrarySafety", "Database Password"));
        return;
    }
    try {
        WaitCursor wait;
        // On failure only the error is shown, and the message naming the settings file is skipped.
        DatabaseKey::change(db_connection, databasePath, dialog.txtNew->text());
    } catch (const DbError& error) {
        ui::message(ui::Icon::Warning, error.description(),
                    QCoreApplication::translate("LibrarySafety", "Database Password"));
        return;
    }
    ui::message(ui::Icon::Information,
                QCoreApplication::translate(
                    "LibrarySafety", "The database password was changed, and %1 gives the new one. "
                                     "Backups made before keep the old password: to restore one, "
                                     "give that password when asked.")
                    .arg(shown(Settings::settingsPath(databasePath))),
                QCoreApplication::translate("LibrarySafety", "Database Password"));
}

} // namespace LibrarySafety
