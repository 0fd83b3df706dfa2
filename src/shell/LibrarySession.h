#pragma once

#include "data/engine/Connection.h"
#include "data/engine/DbError.h"
#include "data/location/LibraryLocation.h"
#include "data/location/SingleInstance.h"
#include "data/safekeeping/CopySettling.h"
#include "data/safekeeping/LibraryCheck.h"
#include "data/safekeeping/SessionMark.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// This copy's time with its library, from the start to the main window's close: the one copy
// allowed, the database opened and brought up to date, the log-in and the log-out, the mark
// left while the file is open, its check, a restore and a new password.
class LibrarySession : public QObject {
    Q_OBJECT
public:
    // window: the parent of the session's dialogs; closeScreens closes every child screen and
    // is false when one refused.
    LibrarySession(const LibraryLocation& library, QWidget* window,
                   std::function<bool()> closeScreens);
    ~LibrarySession() override;

    // Refuses a second copy, opens the database (offering to make the user's own library
    // when there is none yet) and brings it up to date. False when the program must end at
    // once; the librarian has been told why.
    bool open();
    // Once open: a file's leftovers removed and its mark left; after a run that did not end
    // cleanly the file may hold a damaged page, so it is checked. The copy the last log-out
    // set aside is read back in the background.
    void begin();
    bool logIn();  // false when nobody logged in
    void logOut(); // the log-out time written and told
    // At the main window's close: the log-out, and the automatic copy after a session that
    // wrote, unless the program is ending; then the database closed.
    void end();

    void backUp();
    // A backup in the file's place: every screen closed, the session ended, and the
    // librarian logs in again to the restored library. False when the program must end.
    bool restore();
    void changePassword();
    // Reads the library's pages in the background; `asked` tells a whole file too.
    void check(bool asked);
    bool checking() const { return m_check != nullptr; }

    // The institution's name and address into `institution`; the title is no reason to stop
    // the program, so every failure is ignored.
    static void readInstitution();

signals:
    void loggedIn();
    void checkingChanged(); // a check began or ended
    void serverReconnecting(Connection::Reconnect stage);

private:
    bool holdLibrary(); // this copy alone on the library, which exists; false: the program ends
    static void showStartUpError(const DbError& error);

    LibraryLocation m_library;
    QWidget* m_window;
    std::function<bool()> m_closeScreens;
    std::optional<SingleInstance> m_instance; // taken at the start, once the database is known
    std::optional<SessionMark> m_mark;        // while this copy has the file open
    QPointer<LibraryCheck> m_check;
    std::unique_ptr<CopySettling> m_settling; // while the last log-out's copy is read back
    qint64 m_changesAtLogIn = 0;              // rows written by this desk before the session began
};
