#include "FRM_LIBRARIAN.h"

#include "RecordActions.h"
#include "data/Globals.h"
#include "data/Librarians.h"
#include "frm_librarian_ae.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

namespace {

GridScreenConfig screenConfig()
{
    GridScreenConfig c;
    c.objectName = QStringLiteral("FRM_LIBRARIAN");
    c.windowTitle = QStringLiteral("Librarian Records");
    c.title = QStringLiteral("Librarian Records");
    c.description = QStringLiteral("This form contains all information about the librarian.");
    c.icon = ImageLists::Large::Librarian;
    c.recordSetName = QStringLiteral("RS_LIBRARIAN");
    c.gridCaption = QStringLiteral("List of Librarian");
    c.statement = Librarians::listQuery();
    c.columns = {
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
    c.command1 = QStringLiteral("Add New");
    c.command2 = QStringLiteral("Modify");
    c.command6 = QStringLiteral("Delete");
    c.defaultButton = 1;
    return c;
}

} // namespace

FRM_LIBRARIAN::FRM_LIBRARIAN(QWidget* parent)
    : GridScreen(screenConfig(), parent)
    , RS_LIBRARIAN(recordSet())
{
    setAction(Command1, [this] { addNew(); });
    setAction(Command2, [this] { modify(); });
    setAction(Command6, [this] { deleteLibrarian(); });
}

void FRM_LIBRARIAN::addNew()
{
    frm_librarian_ae editor(RS_LIBRARIAN, this);
    editor.add_state = true;
    editor.Form_Load();
    ui::show_modal(editor);
}

void FRM_LIBRARIAN::modify()
{
    if (!RecordActions::hasRowToModify(*this))
        return;
    frm_librarian_ae editor(RS_LIBRARIAN, this);
    connect(&editor, &frm_librarian_ae::ownUserNameChanged, this,
            &FRM_LIBRARIAN::ownUserNameChanged);
    editor.add_state = false;
    editor.Old_ID = RS_LIBRARIAN.value(QStringLiteral("LibrarianID")).toString();
    editor.Form_Load();
    ui::show_modal(editor);
}

void FRM_LIBRARIAN::deleteLibrarian()
{
    const auto refuseOwnAccount = [] {
        ui::message(ui::Icon::Warning,
                    QStringLiteral(
                        "You cannot delete your own record because you are currently using it."));
    };
    RecordActions::deleteCurrent(
        *this, QStringLiteral("LibrarianID"),
        [&](const QString& librarianId) {
            if (librarianId != current_user.LibrarianID)
                return false;
            refuseOwnAccount();
            return true;
        },
        [&](const QString& librarianId) {
            switch (Librarians::remove(db_connection, librarianId, current_user.LibrarianID)) {
            case Librarians::Outcome::Done:
                return true;
            case Librarians::Outcome::OwnAccount:
                refuseOwnAccount();
                return false;
            default:
                ui::message(
                    ui::Icon::Warning,
                    QStringLiteral(
                        "You cannot delete the only remaining administrator in the system."));
                return false;
            }
        });
}
