/*
 * Shows the loans still out as a grid screen. screenConfig fills in what GridScreen is built from:
 * titles, icon, record set name, statement, columns and button captions, with the first button as
 * the default. The constructor wires Add New to a modal editor and hands Return and Remove to
 * LoanActions, along with the message for a record changed since it was read.
 */
#include "FRM_BARROWED.h"

#include "LoanActions.h"
#include "browse/GridColumns.h"
#include "data/library/Loans.h"
#include "frm_barrowed_ae.h"
#include "ui/Modal.h"

namespace {

GridScreenConfig screenConfig()
{
    GridScreenConfig c;
    c.objectName = QStringLiteral("FRM_BARROWED");
    c.windowTitle = FRM_BARROWED::tr("Barrowed Books");
    c.title = FRM_BARROWED::tr("Barrowed Books");
    c.description =
        FRM_BARROWED::tr("This form contains all information about the borrowed books.");
    c.icon = ImageLists::Large::BorrowedBooks;
    c.recordSetName = QStringLiteral("RS_Barrowed");
    c.gridCaption = FRM_BARROWED::tr("List of Barrowed Books");
    c.statement = Loans::outList();
    c.columns = GridColumns::loans();
    c.command1 = FRM_BARROWED::tr("Add New");
    c.command2 = FRM_BARROWED::tr("Return");
    c.command2Picture = ImageLists::Large::ReturnedBooks;
    c.command6 = FRM_BARROWED::tr("Remove");
    c.defaultButton = 1;
    return c;
}

} // namespace

FRM_BARROWED::FRM_BARROWED(QWidget* parent)
    : GridScreen(screenConfig(), parent)
    , RS_Barrowed(recordSet())
{
    setAction(Command1, [this] { addNew(); });
    LoanActions::offerReturnAndRemove(*this, tr("Cannot return because the selected record has "
                                                "been changed since it was last read.Please "
                                                "check it!"));
}

void FRM_BARROWED::addNew()
{
    // The editor gets this screen as well as its parent, and Form_Load runs before show_modal,
    // while the editor is not yet visible.
    frm_barrowed_ae editor(*this, this);
    editor.Form_Load();
    ui::show_modal(editor);
}
