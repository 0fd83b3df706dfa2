/*
 * The book editor: number, ISBN, author, title, a category picker, year, arrival date, price and
 * quantity. Key filters limit what can be typed into year, price and quantity. Those three boxes
 * are checked when the user leaves them and checked again on save. loadRecord fills the boxes from
 * the book named by Old_ID. saveRecord checks, in this order, the required boxes, the three number
 * rules and a free book number, then adds or modifies through Books. The category is stored as
 * Cat_Index. Esc is swallowed so that it never closes the editor.
 */
#include "frm_books_ae.h"

#include <QKeyEvent>

#include "FRM_SELECT_CATEGORY.h"
#include "data/engine/DisplayFormat.h"
#include "data/library/Books.h"
#include "data/library/FieldRules.h"
#include "data/library/Globals.h"
#include "data/library/ModFunctions.h"
#include "ui/Clock.h"
#include "ui/KeyFilter.h"
#include "ui/ModFunctionsWidgets.h"
#include "ui/ModProceduresWidgets.h"

#include <QDateEdit>
#include <QLineEdit>

frm_books_ae::frm_books_ae(RecordSet& rs_book, QWidget* parent)
    : RecordEditor(rs_book, QStringLiteral("BookNo"), parent)
{
    setObjectName(QStringLiteral("frm_books_ae"));
    Text1 = textRow(tr("Book No:"), "Text1", 50, {.label = "Label3"});
    Text2 = textRow(tr("ISBN:"), "Text2", 50, {.label = "Label4"});
    Text3 = textRow(tr("Author:"), "Text3", 100, {.label = "Label5"});
    Text4 = textRow(tr("Book Title:"), "Text4", 255, {.label = "Label6"});
    Text5 =
        pickerRow(tr("Category:"), "Text5", "Command4", Command4,
                  [this](const QString& typed, bool enter) { openCategoryPicker(typed, enter); },
                  {.label = "Label7"});
    Text6 = textRow(tr("Year Published:"), "Text6", 4, {.label = "Label8"});
    DTPicker1 = dateRow(tr("Date Arrived:"), "DTPicker1", {.label = "Label9"});
    Text7 = textRow(tr("Price:"), "Text7", 20, {.label = "Label10"});
    Text8 = textRow(tr("Qty:"), "Text8", 10, {.label = "Label11"});
    // The price and quantity boxes start at their zero texts rather than empty.
    Text7->setText(QStringLiteral("0.00"));
    Text8->setText(QStringLiteral("0"));
    KeyFilter::allowOnly(Text6, KeyFilter::Digits);
    KeyFilter::allowOnly(Text7, KeyFilter::Money);
    KeyFilter::allowOnly(Text8, KeyFilter::Digits);

    // An emptied price or quantity box shows 0.
    for (QLineEdit* box : {Text7, Text8})
        connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
            // The replacement text is "0", so an emptied price box shows "0" rather than its
            // starting "0.00". Setting the text fires textChanged again with "0", which is not
            // empty, so it goes no further.
            if (text.isEmpty())
                box->setText(QStringLiteral("0"));
        });
    // On leaving a box, an empty year and a quantity of exactly "0" pass without a warning.
    // saveRecord still calls all three checks.
    validateOnLeave(Text6, [this] { return Text6->text().isEmpty() || yearIsValid(); });
    validateOnLeave(Text7, [this] { return priceIsValid(); });
    validateOnLeave(Text8,
                    [this] { return Text8->text() == QLatin1String("0") || quantityIsValid(); });
}

bool frm_books_ae::yearIsValid()
{
    if (!FieldRules::isYear(Text6->text()))
        return warn(tr("Please enter a valid year (must be four digits ex. 2004)."), Text6);
    return true;
}

bool frm_books_ae::quantityIsValid()
{
    // The rule is applied to DisplayFormat::leadingNumber of the text, which is the same value
    // saveRecord stores.
    if (!FieldRules::isQuantity(DisplayFormat::leadingNumber(Text8->text())))
        return warn(tr("Please enter a valid number or number not less than 1."), Text8);
    return true;
}

bool frm_books_ae::priceIsValid()
{
    // The dot count is checked first, so text such as "1.2.3" gets the dot warning instead of the
    // number warning.
    if (ModFunctions::count_dots(Text7->text()) >= 2)
        return warn(tr("Only one dot or (.) allowed.Please check it!"), Text7);
    if (!FieldRules::isPrice(DisplayFormat::leadingNumber(Text7->text())))
        return warn(tr("Please enter a valid number or a number not less than 1."), Text7);
    return true;
}

void frm_books_ae::openCategoryPicker(const QString& typed, bool enter)
{
    FRM_SELECT_CATEGORY picker(Cat_Index, Text5, this);
    PickerBox::openPicker(picker, typed, enter);
}

void frm_books_ae::loadRecord()
{
    // Today's date is set before the add_state return, so add mode shows today, and so does a book
    // whose arrival date is not valid.
    DTPicker1->setDate(Clock::today());
    if (add_state)
        return;
    try {
        const std::optional<Book> book = Books::load(db_connection, Old_ID);
        if (!book)
            return;
        // An empty column leaves its box as it was.
        const std::pair<QLineEdit*, QString> boxes[] = {{Text1, book->bookNo},
                                                        {Text2, book->isbn},
                                                        {Text3, book->author},
                                                        {Text4, book->title},
                                                        {Text6, book->yearPublished}};
        for (const auto& [box, text] : boxes)
            if (!text.isNull())
                box->setText(text);
        // Price and quantity may be absent. In that case the box keeps its starting "0.00" or "0".
        if (book->price)
            Text7->setText(QVariant(*book->price).toString());
        if (book->qty)
            Text8->setText(QString::number(*book->qty));
        if (book->dateArrived.isValid())
            DTPicker1->setDate(book->dateArrived);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
}

bool frm_books_ae::saveRecord(QString& savedKey)
{
    // Only number, category, price and quantity must be filled. ISBN, author and title may be
    // empty. The year goes through yearIsValid below.
    for (QLineEdit* box : {Text1, Text5, Text7, Text8})
        if (ModFunctions::field_is_empty(box))
            return false;
    // Short-circuit evaluation means at most one warning shows: year first, then quantity, then
    // price.
    if (!yearIsValid() || !quantityIsValid() || !priceIsValid())
        return false;
    if ((add_state || Text1->text() != Old_ID) && Books::exists(db_connection, Text1->text()))
        return refuseTaken(Text1);

    // The quantity is the leading number converted to qint32. The category comes from Cat_Index,
    // not from Text5's text.
    const Book book{Text1->text(),
                    Text2->text(),
                    Text3->text(),
                    Text4->text(),
                    Cat_Index,
                    Text6->text(),
                    DTPicker1->date(),
                    DisplayFormat::leadingNumber(Text7->text()),
                    qint32(DisplayFormat::leadingNumber(Text8->text()))};
    const Books::Outcome outcome =
        add_state ? Books::add(db_connection, book) : Books::modify(db_connection, Old_ID, book);
    if (outcome == Books::Outcome::NumberTaken) // by another desk since the check above
        return refuseTaken(Text1);
    savedKey = Text1->text();
    return true;
}

// Cat_Index keeps its value, and the date goes back to today instead of being cleared.
void frm_books_ae::resetFields()
{
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8})
        box->clear();
    DTPicker1->setDate(Clock::today());
    Text1->setFocus();
}

void frm_books_ae::keyPressEvent(QKeyEvent* event)
{
    // No button of this editor answers Esc: a stray Esc never throws away a typed book.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    RecordEditor::keyPressEvent(event);
}
