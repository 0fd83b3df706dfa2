/*
 * Builds the book list screen from a RecordListConfig handed to the RecordListScreen base: grid
 * titles, the Books list query and columns, BookNo as the row key, an editor opener and a delete
 * refused while a copy is out.
 */
#include "FRM_BOOKS.h"

#include "browse/GridColumns.h"
#include "data/library/Books.h"
#include "data/library/Globals.h"
#include "frm_books_ae.h"

#include <QLineEdit>

#include <QCoreApplication>

namespace {

RecordListConfig screenConfig()
{
    RecordListConfig c;
    c.grid.objectName = QStringLiteral("FRM_BOOKS");
    c.grid.windowTitle = QCoreApplication::translate("FRM_BOOKS", "Book Records");
    c.grid.title = QCoreApplication::translate("FRM_BOOKS", "Book Records");
    c.grid.description = QCoreApplication::translate(
        "FRM_BOOKS", "This form contains all information about the book.");
    c.grid.icon = ImageLists::Large::BookRecords;
    c.grid.recordSetName = QStringLiteral("rs_book");
    c.grid.gridCaption = QCoreApplication::translate("FRM_BOOKS", "List of Books");
    c.grid.statement = Books::listQuery();
    c.grid.columns = GridColumns::books();
    c.keyColumn = QStringLiteral("BookNo");
    c.openEditor =
        RecordListScreen::opener<frm_books_ae>([](frm_books_ae& editor, RecordListScreen& list) {
            // The editor starts with the selected book's category name and its BookCat number from
            // the current record.
            editor.Text5->setText(list.recordSet().value(QStringLiteral("Category")).toString());
            editor.Cat_Index = list.recordSet().value(QStringLiteral("BookCat")).toInt();
        });
    // A book with a copy out would leave a loan that can never be returned.
    RecordListScreen::refuseWhileInUse(
        c, [](const QString& bookNo) { return Books::hasCopyOut(db_connection, bookNo); },
        [](const QString& bookNo) {
            // Only Outcome::Done counts as deleted; any other outcome returns false.
            return Books::remove(db_connection, bookNo) == Books::Outcome::Done;
        });
    return c;
}

} // namespace

FRM_BOOKS::FRM_BOOKS(QWidget* parent)
    : RecordListScreen(screenConfig(), parent)
    , rs_book(recordSet())
{}
