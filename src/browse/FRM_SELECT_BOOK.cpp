/*
 * A book picker with two purposes. For Reserve it lists only books with no copy on the shelf;
 * otherwise it lists all books. handBack refuses a pick that cannot be used: when reserving, a
 * book that now has a copy on the shelf, checked fresh against the database; otherwise a row whose
 * Available is below 1. When reserving, a typed code missing from the list is checked for the
 * on-shelf case before the generic not-found refusal.
 */
#include "FRM_SELECT_BOOK.h"

#include "GridColumns.h"
#include "data/engine/DbError.h"
#include "data/library/Books.h"
#include "data/library/Globals.h"
#include "data/library/Reservations.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"

#include <QLineEdit>

FRM_SELECT_BOOK::FRM_SELECT_BOOK(QLineEdit* bookNo, QLineEdit* bookTitle, QWidget* parent,
                                 Purpose purpose)
    : RecordPicker(tr("Select a Book"), tr("List of Books"),
                   purpose == Purpose::Reserve ? Books::noCopyOnShelfQuery() : Books::listQuery(),
                   GridColumns::books(), parent)
    , RS_BOOK_SEL(recordSet())
    , m_bookNo(bookNo)
    , m_bookTitle(bookTitle)
    , m_purpose(purpose)
{
    setObjectName(QStringLiteral("FRM_SELECT_BOOK"));
    RS_BOOK_SEL.setObjectName(QStringLiteral("RS_BOOK_SEL"));
    setTypeAhead(QStringLiteral("BookNo"), QStringLiteral("BookTitle"),
                 tr("There is no book with the number '%1'."));
}

void FRM_SELECT_BOOK::refuseNoCopyLeft(const QString& title)
{
    ui::message(ui::Icon::Warning, tr("There is no available for the book '%1'.").arg(title));
}

bool FRM_SELECT_BOOK::refusedOnShelf(const QString& bookNo)
{
    // The book as it is now: the list was read when the picker opened.
    try {
        // A missing book, or one with no copy on the shelf, is not refused (false). A DbError is
        // shown and still counts as refused (true), so a book that could not be read is never
        // handed back.
        const std::optional<Book> book = Books::load(db_connection, bookNo);
        if (!book || !Books::hasCopyOnShelf(db_connection, bookNo))
            return false;
        ui::message(ui::Icon::Warning,
                    Reservations::refusal(Reservations::Outcome::OnShelf, book->title));
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    return true;
}

void FRM_SELECT_BOOK::refuseCode(const QString& code)
{
    // The reserving list leaves out the books with a copy on the shelf.
    if (m_purpose == Purpose::Reserve && refusedOnShelf(code))
        return;
    RecordPicker::refuseCode(code);
}

bool FRM_SELECT_BOOK::handBack()
{
    const QString bookNo = RS_BOOK_SEL.value(QStringLiteral("BookNo")).toString();
    const QString title = RS_BOOK_SEL.value(QStringLiteral("BookTitle")).toString();
    if (m_purpose == Purpose::Reserve) {
        if (refusedOnShelf(bookNo))
            return false;
    } else if (RS_BOOK_SEL.value(QStringLiteral("Available")).toLongLong() < 1) {
        refuseNoCopyLeft(title);
        return false;
    }
    // The editor's boxes are written only after the checks pass; a false return leaves them
    // untouched.
    m_bookNo->setText(bookNo);
    m_bookTitle->setText(title);
    return true;
}
