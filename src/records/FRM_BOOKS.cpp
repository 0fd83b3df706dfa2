#include "FRM_BOOKS.h"

#include "browse/GridColumns.h"

#include "RecordActions.h"
#include "data/ModFunctions.h"
#include "frm_books_ae.h"

#include <QLineEdit>

namespace {

GridScreenConfig screenConfig()
{
    GridScreenConfig c;
    c.objectName = QStringLiteral("FRM_BOOKS");
    c.windowTitle = QStringLiteral("Book Records");
    c.title = QStringLiteral("Book Records");
    c.description = QStringLiteral("This form contains all information about the book.");
    c.icon = 15;
    c.recordSetName = QStringLiteral("rs_book");
    c.gridCaption = QStringLiteral("List of Books");
    c.statement = QStringLiteral("SELECT * FROM qryBook ORDER BY BookTitle ASC");
    c.columns = GridColumns::books();
    c.command1 = QStringLiteral("Add New");
    c.command2 = QStringLiteral("Modify");
    c.command6 = QStringLiteral("Delete");
    c.defaultButton = 1;
    return c;
}

} // namespace

FRM_BOOKS::FRM_BOOKS(QWidget* parent)
    : GridScreen(screenConfig(), parent)
    , rs_book(recordSet())
{
    setAction(Command1, [this] { addNew(); });
    setAction(Command2, [this] { modify(); });
    setAction(Command6, [this] { deleteBook(); });
}

void FRM_BOOKS::addNew()
{
    RecordActions::openEditor<frm_books_ae>(*this, true, QStringLiteral("BookNo"),
                                            [](frm_books_ae&, RecordSet&) {});
}

void FRM_BOOKS::modify()
{
    RecordActions::openEditor<frm_books_ae>(
        *this, false, QStringLiteral("BookNo"), [](frm_books_ae& editor, RecordSet& row) {
            editor.Text5->setText(row.value(QStringLiteral("Category")).toString());
            editor.Cat_Index = row.value(QStringLiteral("BookCat")).toInt();
        });
}

void FRM_BOOKS::deleteBook()
{
    // A book with a copy still out would leave a loan that can never be returned.
    RecordActions::deleteCurrent(*this, QStringLiteral("tblBooks"), QStringLiteral("BookNo"),
                                 [](const QString& bookNo) {
                                     if (!ModFunctions::record_exists(QStringLiteral("qryBarrowed"),
                                                                      QStringLiteral("BookNo"),
                                                                      bookNo, false))
                                         return false;
                                     RecordActions::refuseInUse();
                                     return true;
                                 });
}
