/*
 * Builds the librarian list screen from a RecordListConfig: the grid with its own column list,
 * LibrarianID as the row key, an editor whose own-user-name signal the screen passes on, and two
 * guards on deleting. The librarian logged in as current_user is refused before any delete, and
 * the outcome of Librarians::remove is checked again afterwards, where it may also refuse the last
 * administrator.
 */
#include "FRM_LIBRARIAN.h"

#include "data/library/Globals.h"
#include "data/library/Librarians.h"
#include "frm_librarian_ae.h"
#include "ui/Messages.h"

#include <QCoreApplication>

namespace {

// Shared by the pre-check and by the OwnAccount outcome so both show the same warning.
void refuseOwnAccount()
{
    ui::message(ui::Icon::Warning,
                QCoreApplication::translate(
                    "FRM_LIBRARIAN",
                    "You cannot delete your own record because you are currently using it."));
}

RecordListConfig screenConfig()
{
    RecordListConfig c;
    c.grid.objectName = QStringLiteral("FRM_LIBRARIAN");
    c.grid.windowTitle = QCoreApplication::translate("FRM_LIBRARIAN", "Librarian Records");
    c.grid.title = QCoreApplication::translate("FRM_LIBRARIAN", "Librarian Records");
    c.grid.description = QCoreApplication::translate(
        "FRM_LIBRARIAN", "This form contains all information about the librarian.");
    c.grid.icon = ImageLists::Large::Librarian;
    c.grid.recordSetName = QStringLiteral("RS_LIBRARIAN");
    c.grid.gridCaption = QCoreApplication::translate("FRM_LIBRARIAN", "List of Librarian");
    c.grid.statement = Librarians::listQuery();
    // ContactNo, Password and Admin get width 0, the false flag and untranslated headings, unlike
    // every other column.
    c.grid.columns = {
        {QStringLiteral("LibrarianID"), QCoreApplication::translate("FRM_LIBRARIAN", "LibrarianID"),
         2085, true},
        {QStringLiteral("Name"), QCoreApplication::translate("FRM_LIBRARIAN", "Name"), 3090, true},
        {QStringLiteral("ContactNo"), QStringLiteral("ContactNo"), 0, false},
        {QStringLiteral("Address"), QCoreApplication::translate("FRM_LIBRARIAN", "Address"), 3090,
         true},
        {QStringLiteral("City/Town"), QCoreApplication::translate("FRM_LIBRARIAN", "City/Town"),
         2085, true},
        {QStringLiteral("State/Province"),
         QCoreApplication::translate("FRM_LIBRARIAN", "State/Province"), 2085, true},
        {QStringLiteral("ZipCode"), QCoreApplication::translate("FRM_LIBRARIAN", "ZipCode"), 1095,
         true},
        {QStringLiteral("UserName"), QCoreApplication::translate("FRM_LIBRARIAN", "UserName"), 2085,
         true},
        {QStringLiteral("Password"), QStringLiteral("Password"), 0, false},
        {QStringLiteral("Admin"), QStringLiteral("Admin"), 0, false},
    };
    c.keyColumn = QStringLiteral("LibrarianID");
    c.openEditor = RecordListScreen::opener<frm_librarian_ae>([](frm_librarian_ae& editor,
                                                                 RecordListScreen& list) {
        // The static_cast holds because this config only ever builds an FRM_LIBRARIAN.
        QObject::connect(&editor, &frm_librarian_ae::ownUserNameChanged,
                         static_cast<FRM_LIBRARIAN*>(&list), &FRM_LIBRARIAN::ownUserNameChanged);
    });
    // Returns true to refuse; the warning is shown here, before any delete is tried.
    c.refuseDelete = [](const QString& librarianId) {
        if (librarianId != current_user.LibrarianID)
            return false;
        refuseOwnAccount();
        return true;
    };
    c.remove = [](const QString& librarianId) {
        // The current user's ID goes along so the data layer can refuse the own account too.
        switch (Librarians::remove(db_connection, librarianId, current_user.LibrarianID)) {
        case Librarians::Outcome::Done:
            return true;
        case Librarians::Outcome::OwnAccount:
            refuseOwnAccount();
            return false;
        // Every outcome other than Done and OwnAccount is reported as the last administrator.
        default:
            ui::message(ui::Icon::Warning,
                        QCoreApplication::translate(
                            "FRM_LIBRARIAN",
                            "You cannot delete the only remaining administrator in the system."));
            return false;
        }
    };
    return c;
}

} // namespace

FRM_LIBRARIAN::FRM_LIBRARIAN(QWidget* parent)
    : RecordListScreen(screenConfig(), parent)
    , RS_LIBRARIAN(recordSet())
{}
