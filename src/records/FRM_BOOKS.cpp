#include "FRM_BOOKS.h"

#include "browse/GridColumns.h"

#include "RecordActions.h"
#include "data/Books.h"
#include "data/Globals.h"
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
    c.icon = ImageLists::Large::BookRecords;
    c.recordSetName = QStringLiteral("rs_book");
    c.gridCaption = QStringLiteral("List of Books");
    c.statement = Books::listQuery();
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
    // A book with a copy out would leave a loan that can never be returned.
    RecordActions::deleteUnlessInUse(
        *this, QStringLiteral("BookNo"),
        [](const QString& bookNo) { return Books::hasCopyOut(db_connection, bookNo); },
        [](const QString& bookNo) {
            return Books::remove(db_connection, bookNo) == Books::Outcome::Done;
        });
}
