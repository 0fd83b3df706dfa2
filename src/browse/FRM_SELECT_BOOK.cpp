#include "FRM_SELECT_BOOK.h"

#include "GridColumns.h"
#include "data/library/Books.h"
#include "ui/Messages.h"

#include <QLineEdit>

FRM_SELECT_BOOK::FRM_SELECT_BOOK(QLineEdit* bookNo, QLineEdit* bookTitle, QWidget* parent)
    : RecordPicker(QStringLiteral("Select a Book"), QStringLiteral("List of Books"),
                   Books::listQuery(), GridColumns::books(), parent)
    , RS_BOOK_SEL(recordSet())
    , m_bookNo(bookNo)
    , m_bookTitle(bookTitle)
{
    setObjectName(QStringLiteral("FRM_SELECT_BOOK"));
    RS_BOOK_SEL.setObjectName(QStringLiteral("RS_BOOK_SEL"));
    setTypeAhead(QStringLiteral("BookNo"), QStringLiteral("BookTitle"),
                 QStringLiteral("There is no book with the number '%1'."));
}

void FRM_SELECT_BOOK::refuseNoCopyLeft(const QString& title)
{
    ui::message(ui::Icon::Warning, QStringLiteral("There is no available for the book '") + title +
                                       QStringLiteral("'."));
}

bool FRM_SELECT_BOOK::handBack()
{
    const QString title = RS_BOOK_SEL.value(QStringLiteral("BookTitle")).toString();
    if (RS_BOOK_SEL.value(QStringLiteral("Available")).toLongLong() < 1) {
        refuseNoCopyLeft(title);
        return false;
    }
    m_bookNo->setText(RS_BOOK_SEL.value(QStringLiteral("BookNo")).toString());
    m_bookTitle->setText(title);
    return true;
}
