/*
 * Carries one run of the program with one library through a fixed order. open holds the library
 * against other copies, then opens and upgrades the database. begin, for a file only, clears
 * leftovers, leaves the session mark and may start a check. logIn shows the log-in dialog, and end
 * logs out, keeps an automatic copy if the session wrote, and closes the database. The class
 * shares the globals db_connection, current_user, institution and terminate_app; once
 * terminate_app is set, logIn fails and end skips the log-out. A background LibraryCheck is
 * tracked by a QPointer and deleted before its file is replaced or closed.
 */
#include "LibrarySession.h"

#include "FRM_LOGIN.h"
#include "LibrarySafety.h"
#include "NewLibraryDialog.h"
#include "data/engine/DisplayFormat.h"
#include "data/library/Globals.h"
#include "data/library/LibrarySetup.h"
#include "data/library/UsersLog.h"
#include "data/location/Settings.h"
#include "data/safekeeping/Backup.h"
#include "data/safekeeping/DatabaseKey.h"
#include "data/schema/Schema.h"
#include "ui/Clock.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/UpgradeProgress.h"
#include "ui/WaitCursor.h"

#include <QDir>
#include <QFileInfo>

LibrarySession::LibrarySession(const LibraryLocation& library, QWidget* window,
                               std::function<bool()> closeScreens)
    : m_library(library)
    , m_window(window)
    , m_closeScreens(std::move(closeScreens))
{}

LibrarySession::~LibrarySession()
{
    // The watcher lambda captures this, so it is cleared first. The copy read-back and any running
    // check are stopped before the mark ends; a check that already finished left m_check null, and
    // deleting null does nothing.
    db_connection.setReconnectWatcher({});
    m_settling.reset();
    delete m_check;
    // Also after a start that ended at the log-in: only a crash leaves the mark.
    if (m_mark)
        m_mark->end();
}

void LibrarySession::showStartUpError(const DbError& error)
{
    ui::message(
        ui::Icon::Critical,
        tr("%1\r\n\r\nError Number: %2").arg(error.description(), QString::number(error.number())));
}

bool LibrarySession::holdLibrary()
{
    // The user's first library is guarded before it is made, in the folder it will have.
    if (m_library.offerNew)
        QDir().mkpath(QFileInfo(m_library.databasePath).absolutePath());
    m_instance = SingleInstance::forLibrary(m_library);
    // A non-empty problem text is shown as it is. A holder that is this program, or one with no
    // name, gets the plain already-running note; any other holder is named with its process
    // number.
    if (!m_instance->tryAcquire()) {
        if (!m_instance->problem().isEmpty())
            ui::message(ui::Icon::Critical, m_instance->problem());
        else if (m_instance->heldByThisProgram() || m_instance->holderName().isEmpty())
            ui::message(ui::Icon::Information,
                        tr("You already run the library system application."));
        else
            ui::message(ui::Icon::Information,
                        tr("The library %1 is in use by %2 (process %3). Start "
                           "the program again when it has finished.")
                            .arg(m_library.target(), m_instance->holderName())
                            .arg(m_instance->holderPid()));
        terminate_app = true;
        return false;
    }
    // The new-library offer appears only for the user's own library and only while its file is
    // missing. A declined offer or a failed create ends the program.
    if (m_library.offerNew && !QFileInfo::exists(m_library.databasePath)) {
        NewLibraryDialog offer(m_library.databasePath);
        if (ui::show_modal(offer) != QDialog::Accepted || !offer.create()) {
            terminate_app = true; // declined, or told why not
            return false;
        }
    }
    return true;
}

bool LibrarySession::open()
{
    try {
        if (!holdLibrary())
            return false;
        // A server library gets the password kept in its settings and a watcher that forwards each
        // reconnect stage as serverReconnecting; a file library is opened with its key through
        // DatabaseKey.
        if (m_library.isServer()) {
            db_connection.openServer(m_library.serverUrl,
                                     Settings::serverPassword(m_library.databasePath));
            db_connection.setReconnectWatcher(
                [this](Connection::Reconnect stage) { emit serverReconnecting(stage); });
        } else
            DatabaseKey::open(db_connection, m_library.databasePath);
        // No parent: the main window is not shown yet.
        UpgradeProgress progress;
        // Either kind is upgraded before anything else reads it, and an upgrade failure is caught
        // below like a failure to open.
        Schema::upgrade(db_connection, progress.callback());
    } catch (const SettingsError& error) {
        ui::message(ui::Icon::Critical, error.message());
        return false;
    } catch (const DbError& error) {
        showStartUpError(error);
        return false;
    }
    return true;
}

void LibrarySession::begin()
{
    // Leftovers, the mark, the check and the copy read-back concern only a file library.
    if (db_connection.kind() != Connection::Kind::File)
        return;
    Backup::removeLeftovers(m_library.databasePath);
    // When the new mark's begin returns true, a check starts at once. Because it was not asked
    // for, it reports only damage.
    if (m_mark.emplace(m_library.databasePath).begin())
        check(false);
    m_settling = std::make_unique<CopySettling>(db_connection.access(),
                                                Settings::backupsKept(m_library.databasePath));
}

bool LibrarySession::logIn()
{
    try {
        // The dialog is built inside the try block because constructing it can throw DbError.
        FRM_LOGIN login(m_window);
        ui::show_modal(login);
    } catch (const DbError& error) {
        showStartUpError(error); // the librarian accounts cannot be read
        return false;
    }
    if (terminate_app)
        return false; // nobody logged in: end now, never show a usable window
    readInstitution();
    emit loggedIn();
    // The count is taken after the log-in, so whatever the log-in itself wrote does not count when
    // end decides whether the session wrote.
    m_changesAtLogIn = db_connection.totalChanges();
    return true;
}

void LibrarySession::readInstitution()
{
    try {
        const std::optional<Institution> setup = LibrarySetup::load(db_connection);
        if (!setup)
            return;
        // Only non-null fields overwrite the global, so a missing name keeps the earlier value;
        // when there is no setup at all, nothing changes.
        if (!setup->InstitutionName.isNull())
            institution.InstitutionName = setup->InstitutionName;
        if (!setup->InstitutionAddress.isNull())
            institution.InstitutionAddress = setup->InstitutionAddress;
    } catch (const DbError&) {
    }
}

void LibrarySession::logOut()
{
    current_user.LogoutTime = Clock::now();
    // The row written at this log-in, by its key: a changed own ID or a clock that ticked
    // below the second cannot lose it. A cleared history leaves nothing to complete.
    try {
        if (current_user.LogRow > 0)
            UsersLog::logOut(db_connection, current_user.LogRow, current_user.LogoutTime);
    } catch (const DbError&) {
    }
    // The log-out message is shown even when writing the log-out time failed.
    ui::message(ui::Icon::Information,
                tr("%1 has been sucessfully log-out.").arg(current_user.UserName),
                tr("Log-out Time: %1").arg(DisplayFormat::shortDateTime(current_user.LogoutTime)));
}

void LibrarySession::end()
{
    m_settling.reset(); // what it has not read back yet, the next start reads
    // With terminate_app set nobody logged in, so there is no log-out and no copy.
    if (!terminate_app && db_connection.isOpen()) {
        // Measured before logOut, whose own write of the log-out time would otherwise always count
        // as a change.
        const bool wrote = db_connection.totalChanges() > m_changesAtLogIn;
        logOut();
        if (wrote)
            LibrarySafety::keepAutomaticCopy(m_library.databasePath);
    }
    // The check reads the file, so it goes before the close.
    delete m_check;
    db_connection.close();
}

void LibrarySession::backUp()
{
    LibrarySafety::backUp(m_window, m_library.databasePath);
}

bool LibrarySession::restore()
{
    // True means the program carries on; only a replaced file that will not reopen returns false.
    if (db_connection.kind() != Connection::Kind::File) {
        ui::message(ui::Icon::Information,
                    tr("A library on a PostgreSQL server is restored with the "
                       "server's own tools (pg_restore); nothing was changed."),
                    tr("Restore"));
        return true;
    }
    // A screen that refuses to close stops the restore before any backup is chosen.
    if (!m_closeScreens())
        return true;
    std::optional<Restore::Staged> staged =
        LibrarySafety::chooseBackup(m_window, m_library.databasePath);
    if (!staged)
        return true;
    delete m_check; // it reads the file about to go
    QString safety;
    try {
        WaitCursor wait;
        // The log-out time goes into the current file's history before that file is replaced.
        if (current_user.LogRow > 0)
            UsersLog::logOut(db_connection, current_user.LogRow, Clock::now());
        // replace returns the place where the library as it was is kept, and the success message
        // names it.
        safety = Restore::replace(db_connection, m_library.databasePath, *staged);
        DatabaseKey::open(db_connection, m_library.databasePath);
    } catch (const DbError& error) {
        // While the connection is still open the error is only reported and the program continues;
        // a closed connection ends the program.
        if (db_connection.isOpen()) {
            ui::message(ui::Icon::Warning, error.description(), tr("Restore"));
            return true;
        }
        // Put in place, but it would not open again: nothing more can be done here.
        showStartUpError(error);
        return false;
    }
    ui::message(ui::Icon::Information,
                tr("The library was restored. The library as it was is kept in %1. "
                   "Log in again.")
                    .arg(QDir::toNativeSeparators(safety)),
                tr("Restore"));
    // current_user is emptied so nothing from the old log-in outlives the replaced file, and
    // logIn's result decides whether the program goes on.
    current_user = {};
    return logIn();
}

void LibrarySession::changePassword()
{
    // A list that reads in the background holds the old password.
    if (db_connection.kind() == Connection::Kind::File && !m_closeScreens())
        return;
    LibrarySafety::changePassword(m_window, m_library.databasePath);
}

void LibrarySession::check(bool asked)
{
    // A server library is not read; the note appears only when the librarian asked for a check.
    if (db_connection.kind() != Connection::Kind::File) {
        if (asked)
            ui::message(ui::Icon::Information,
                        tr("A library on a PostgreSQL server is checked by the "
                           "server itself; nothing was read."));
        return;
    }
    // A check that is already running is not started twice.
    if (m_check)
        return;
    m_check = new LibraryCheck(db_connection.access(), !asked, this);
    connect(m_check, &LibraryCheck::finished, this,
            [this, asked, check = m_check.data()](const QString& verdict, const QString& goodCopy) {
                if (m_check != check)
                    return; // stopped already, its verdict told while it was going
                m_check->deleteLater();
                m_check = nullptr;
                emit checkingChanged();
                // Any verdict other than "ok" is reported as damage, described by Backup together
                // with the good copy; a whole file is reported only when the check was asked for.
                if (verdict != QLatin1String("ok"))
                    ui::message(ui::Icon::Critical,
                                Backup::describeDamage(m_library.databasePath, verdict, goodCopy));
                else if (asked)
                    ui::message(ui::Icon::Information,
                                tr("The library file %1 is whole.")
                                    .arg(QDir::toNativeSeparators(m_library.databasePath)));
            });
    // Emitted at the start and again in the lambda at the end, so checking() reads correctly on
    // each signal.
    emit checkingChanged();
}
