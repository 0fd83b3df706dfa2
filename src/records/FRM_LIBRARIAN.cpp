#include "FRM_LIBRARIAN.h"

#include "data/library/Globals.h"
#include "data/library/Librarians.h"
#include "frm_librarian_ae.h"
#include "ui/Messages.h"

namespace {

void refuseOwnAccount()
{
    ui::message(
        ui::Icon::Warning,
        QStringLiteral("You cannot delete your own record because you are currently using it."));
}

RecordListConfig screenConfig()
{
    RecordListConfig c;
    c.grid.objectName = QStringLiteral("FRM_LIBRARIAN");
    c.grid.windowTitle = QStringLiteral("Librarian Records");
    c.grid.title = QStringLiteral("Librarian Records");
    c.grid.description = QStringLiteral("This form contains all information about the librarian.");
    c.grid.icon = ImageLists::Large::Librarian;
    c.grid.recordSetName = QStringLiteral("RS_LIBRARIAN");
    c.grid.gridCaption = QStringLiteral("List of Librarian");
    c.grid.statement = Librarians::listQuery();
    c.grid.columns = {
        {QStringLiteral("LibrarianID"), QStringLiteral("LibrarianID"), 2085, true},
        {QStringLiteral("Name"), QStringLiteral("Name"), 3090, true},
        {QStringLiteral("ContactNo"), QStringLiteral("ContactNo"), 0, false},
        {QStringLiteral("Address"), QStringLiteral("Address"), 3090, true},
        {QStringLiteral("City/Town"), QStringLiteral("City/Town"), 2085, true},
        {QStringLiteral("State/Province"), QStringLiteral("State/Province"), 2085, true},
        {QStringLiteral("ZipCode"), QStringLiteral("ZipCode"), 1095, true},
        {QStringLiteral("UserName"), QStringLiteral("UserName"), 2085, true},
        {QStringLiteral("Password"), QStringLiteral("Password"), 0, false},
        {QStringLiteral("Admin"), QStringLiteral("Admin"), 0, false},
    };
    c.keyColumn = QStringLiteral("LibrarianID");
    c.openEditor = RecordListScreen::opener<frm_librarian_ae>([](frm_librarian_ae& editor,
                                                                 RecordListScreen& list) {
        QObject::connect(&editor, &frm_librarian_ae::ownUserNameChanged,
                         static_cast<FRM_LIBRARIAN*>(&list), &FRM_LIBRARIAN::ownUserNameChanged);
    });
    c.refuseDelete = [](const QString& librarianId) {
        if (librarianId != current_user.LibrarianID)
            return false;
        refuseOwnAccount();
        return true;
    };
    c.remove = [](const QString& librarianId) {
        switch (Librarians::remove(db_connection, librarianId, current_user.LibrarianID)) {
        case Librarians::Outcome::Done:
            return true;
        case Librarians::Outcome::OwnAccount:
            refuseOwnAccount();
            return false;
        default:
            ui::message(ui::Icon::Warning,
                        QStringLiteral(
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
