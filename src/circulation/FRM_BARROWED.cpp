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
    c.windowTitle = QStringLiteral("Barrowed Books");
    c.title = QStringLiteral("Barrowed Books");
    c.description = QStringLiteral("This form contains all information about the borrowed books.");
    c.icon = ImageLists::Large::BorrowedBooks;
    c.recordSetName = QStringLiteral("RS_Barrowed");
    c.gridCaption = QStringLiteral("List of Barrowed Books");
    c.statement = Loans::outList();
    c.columns = GridColumns::loans();
    c.command1 = QStringLiteral("Add New");
    c.command2 = QStringLiteral("Return");
    c.command6 = QStringLiteral("Remove");
    c.defaultButton = 1;
    return c;
}

} // namespace

FRM_BARROWED::FRM_BARROWED(QWidget* parent)
    : GridScreen(screenConfig(), parent)
    , RS_Barrowed(recordSet())
{
    setAction(Command1, [this] { addNew(); });
    LoanActions::offerReturnAndRemove(
        *this, QStringLiteral("Cannot return because the selected record has "
                              "been changed since it was last read.Please "
                              "check it!"));
}

void FRM_BARROWED::addNew()
{
    frm_barrowed_ae editor(*this, this);
    editor.Form_Load();
    ui::show_modal(editor);
}
