/*
 * Runs a lending desk from a single code line. takeCode reads each code and, by what the database
 * finds for it, opens a borrower's turn, lends a book, or starts a return. A return goes through
 * askFine, first through the holder list when several copies are out, and ends in confirmReturn or
 * leaveOut. m_step says which of these waits, Esc backs out of it, and backToScan closes both
 * return groups and gives the code line focus again. m_borrower holds the open turn and is read
 * again after each lend or return; every outcome goes to the log, where refusals show in red and
 * beep.
 */
#include "FRM_CIRCULATION_DESK.h"

#include "LoanActions.h"

#include "data/engine/DisplayFormat.h"
#include "data/library/Globals.h"
#include "data/library/Loans.h"
#include "ui/Clock.h"
#include "ui/ImageLists.h"
#include "ui/KeyFilter.h"
#include "ui/Messages.h"
#include "ui/ScreenHeader.h"
#include "ui/ScreenPlacement.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString bookText(const QString& bookNo, const QString& title)
{
    // With no title only the number shows: "B12" with an empty title gives "B12".
    return title.isEmpty() ? bookNo
                           : QCoreApplication::translate("FRM_CIRCULATION_DESK", "%1 \"%2\"",
                                                         "book number and title")
                                 .arg(bookNo, title);
}

// Labels and rows change only where their text does: an unchanged one is neither laid out
// nor painted again.
void setText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

// The list shows `lines` after touching only the rows between the lines that stay at either
// end: a lend adds one row, a return takes one out.
void setLines(QListWidget* list, const QStringList& lines)
{
    const int shown = list->count();
    int head = 0;
    // head counts the rows that already match, from the top.
    while (head < shown && head < lines.size() && list->item(head)->text() == lines[head])
        ++head;
    int tail = 0;
    // The bounds keep tail from reaching into the rows head already matched: a shown [A, A]
    // against lines [A, A] gives head 2 and tail 0.
    while (tail < shown - head && tail < lines.size() - head &&
           list->item(shown - 1 - tail)->text() == lines[lines.size() - 1 - tail])
        ++tail;
    // Rows are taken from the bottom of the changed middle upward, so the rows still to be taken
    // keep their indices.
    for (int row = shown - tail - 1; row >= head; --row)
        delete list->takeItem(row);
    // Example: shown [A, B, C] against lines [A, X, B, C] gives head 1 and tail 2; nothing is
    // taken and [X] is inserted at row 1.
    if (lines.size() - tail > head)
        list->insertItems(head, lines.mid(head, lines.size() - tail - head));
}

} // namespace

FRM_CIRCULATION_DESK::FRM_CIRCULATION_DESK(QWidget* parent)
    : QWidget(parent)
    , txtCode(new QLineEdit(this))
    , grpBorrower(new QGroupBox(tr("Borrower"), this))
    , lblBorrower(new QLabel(grpBorrower))
    , lblClass(new QLabel(grpBorrower))
    , lblStatus(new QLabel(grpBorrower))
    , lstLoans(new QListWidget(grpBorrower))
    , lblReservations(new QLabel(grpBorrower))
    , grpReturn(new QGroupBox(tr("Return"), this))
    , lblReturn(new QLabel(grpReturn))
    , txtFine(new QLineEdit(grpReturn))
    , grpHolders(new QGroupBox(tr("Which borrower returns it?"), this))
    , lstHolders(new QListWidget(grpHolders))
    , lstLog(new QListWidget(this))
{
    setObjectName(QStringLiteral("FRM_CIRCULATION_DESK"));
    setWindowTitle(tr("Circulation Desk"));
    setWindowIcon(ImageLists::i32x32(ImageLists::Large::BorrowedBooks));
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setPlaceholderText(tr("Scan or type a student ID or a book number, then Enter"));
    txtCode->setAccessibleName(txtCode->placeholderText()); // the only caption the line has
    txtFine->setObjectName(QStringLiteral("txtFine"));
    KeyFilter::allowOnly(txtFine, KeyFilter::Money);
    // The loans list is shown only, and Tab never lands on it.
    lstLoans->setFocusPolicy(Qt::NoFocus);
    lblReservations->setObjectName(QStringLiteral("lblReservations"));
    lblReservations->setWordWrap(true);
    lstLoans->setObjectName(QStringLiteral("lstLoans"));
    lstLoans->setAccessibleName(tr("Books out"));
    lstHolders->setObjectName(QStringLiteral("lstHolders"));
    lstLog->setObjectName(QStringLiteral("lstLog"));
    lstLog->setFocusPolicy(Qt::NoFocus);
    // A day's log runs to hundreds of lines: each line is measured once as it comes (log()),
    // not all of them again for every new one.
    lstLog->setUniformItemSizes(true);
    // The fine's box comes and goes at every return: its room stays, so the lists beside it
    // keep their places and are not laid out and painted again.
    QSizePolicy keepRoom = grpReturn->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    grpReturn->setSizePolicy(keepRoom);
    lblReturn->setWordWrap(true);

    auto* borrower = new QVBoxLayout(grpBorrower);
    borrower->addWidget(lblBorrower);
    borrower->addWidget(lblClass);
    borrower->addWidget(lblStatus);
    borrower->addWidget(lstLoans);
    borrower->addWidget(lblReservations);
    auto* giveBack = new QVBoxLayout(grpReturn);
    giveBack->addWidget(lblReturn);
    auto* fineLabel =
        new QLabel(tr("&Fine (Enter returns the book, Esc leaves it out):"), grpReturn);
    // The & in the caption lets Alt+F put focus in the fine box.
    fineLabel->setBuddy(txtFine);
    giveBack->addWidget(fineLabel);
    giveBack->addWidget(txtFine);
    lstHolders->setAccessibleName(grpHolders->title());
    auto* holders = new QVBoxLayout(grpHolders);
    holders->addWidget(lstHolders);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new ScreenHeader(ImageLists::Large::BorrowedBooks, 32, tr("Circulation Desk"),
                                       tr("Scan a student's card, then the books to "
                                          "lend or take back. Esc ends the turn."),
                                       this));
    layout->addWidget(txtCode);
    layout->addWidget(grpBorrower, 1);
    layout->addWidget(grpReturn);
    layout->addWidget(grpHolders);
    auto* logLabel = new QLabel(tr("Done at this desk:"), this);
    lstLog->setAccessibleName(logLabel->text());
    layout->addWidget(logLabel);
    layout->addWidget(lstLog, 1);

    connect(txtCode, &QLineEdit::returnPressed, this, &FRM_CIRCULATION_DESK::takeCode);
    connect(txtFine, &QLineEdit::returnPressed, this, &FRM_CIRCULATION_DESK::confirmReturn);
    connect(lstHolders, &QListWidget::itemActivated, this, &FRM_CIRCULATION_DESK::chooseHolder);
    // The desk opens with no turn, in the scan step, with both return groups hidden and focus on
    // the code line.
    endTurn();
    backToScan();
}

// Borrower, loans and log readable at once: the size it was left at, else the room its
// contents ask for.
void FRM_CIRCULATION_DESK::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ScreenPlacement::placeDesk(this);
}

QSize FRM_CIRCULATION_DESK::sizeHint() const
{
    // Each dimension is at least the given size: a natural hint of 400×700 becomes 560×700.
    return QWidget::sizeHint().expandedTo(QSize(560, 600));
}

void FRM_CIRCULATION_DESK::keyPressEvent(QKeyEvent* event)
{
    // Any other key is handled by QWidget as usual.
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (m_step) {
    case Step::Fine:
        leaveOut();
        break;
    case Step::Holder:
        // The step is Holder only after returnBook found more than one loan of one book number, so
        // the first holder names the book.
        log(tr("%1 stays out.")
                .arg(bookText(m_holders.value(0).bookNo, m_holders.value(0).bookTitle)));
        backToScan();
        break;
    case Step::Scan:
        // With no turn open, this only redraws the empty borrower panel.
        endTurn();
        break;
    }
}

void FRM_CIRCULATION_DESK::takeCode()
{
    const QString code = txtCode->text().trimmed();
    // The line is cleared before the lookups, so the next scan starts on an empty line even when
    // this one fails.
    txtCode->clear();
    if (code.isEmpty())
        return;
    try {
        // A turn's codes are books first; otherwise a card is looked for first.
        const std::optional<QString> title = Circulation::bookTitle(db_connection, code);
        std::optional<Circulation::Borrower> card;
        // The card is not looked up only when a turn is open and the code is a book. So with no
        // turn, a code that is both a student ID and a book number opens a turn; during a turn,
        // the same code lends or returns the book.
        if (!(m_borrower && title))
            card = Circulation::borrower(db_connection, code, Clock::today());
        if (card)
            startTurn(std::move(*card));
        else if (title && m_borrower)
            lend(code, *title);
        else if (title)
            returnBook(code, *title);
        else
            log(tr("No book or borrower has the number %1.").arg(code), true);
    } catch (const DbError& error) {
        // The lookups, lend and returnBook all run inside the try, so a database error from any of
        // them is logged as a refusal.
        log(error.description(), true);
    }
}

void FRM_CIRCULATION_DESK::startTurn(Circulation::Borrower borrower)
{
    // The rules read here set the fine suggested for any return made during this turn.
    m_rules = Circulation::load(db_connection);
    m_borrower = std::move(borrower);
    showBorrower();
}

// After a lend or a return in the turn: the borrower as they now stand, another desk's
// changes included.
void FRM_CIRCULATION_DESK::rereadBorrower()
{
    // Needs an open turn. If the card is no longer found, the optional comes back empty and the
    // panel shows no borrower.
    m_borrower = Circulation::borrower(db_connection, m_borrower->studentId, Clock::today());
    showBorrower();
}

void FRM_CIRCULATION_DESK::endTurn()
{
    m_borrower.reset();
    showBorrower();
}

void FRM_CIRCULATION_DESK::showBorrower()
{
    if (!m_borrower) {
        setLines(lstLoans, {});
        setText(lblReservations, {});
        setText(lblBorrower, tr("No borrower: scan a student's card."));
        setText(lblClass, {});
        setText(lblStatus, {});
        return;
    }
    const Circulation::Borrower& b = *m_borrower;
    setText(lblBorrower, QStringLiteral("%1 (%2)").arg(b.name, b.studentId));
    setText(lblClass, tr("Course: %1    Level: %2").arg(b.course, b.level));
    QStringList fines;
    for (double fine : b.recentFines)
        fines << DisplayFormat::money(fine);
    setText(lblStatus,
            tr("Books out: %1    Overdue: %2    Fines of the last returns: %3")
                .arg(b.loansOut.size())
                .arg(b.overdue)
                .arg(fines.isEmpty() ? tr("none", "no fines") : fines.join(QStringLiteral(", "))));
    const QDate today = Clock::today();
    QStringList loans;
    for (const Circulation::LoanOut& loan : b.loansOut)
        loans << (loan.due < today ? tr("%1, due %2 (overdue)") : tr("%1, due %2"))
                     .arg(bookText(loan.bookNo, loan.bookTitle),
                          DisplayFormat::shortDate(loan.due));
    setLines(lstLoans, loans);
    QStringList reserved;
    // Reservations are read from the database at every redraw and are not kept on the borrower.
    for (const Reservations::Waiting& r :
         Reservations::ofBorrower(db_connection, b.studentId, today))
        reserved << (r.readyUntil.isValid() ? tr("%1, ready until %2")
                                                  .arg(bookText(r.bookNo, r.title),
                                                       DisplayFormat::shortDate(r.readyUntil))
                                            : tr("%1, place %2 in the queue")
                                                  .arg(bookText(r.bookNo, r.title))
                                                  .arg(r.place));
    setText(lblReservations, reserved.isEmpty()
                                 ? QString()
                                 : tr("Reservations: %1").arg(reserved.join(QStringLiteral("; "))));
}

void FRM_CIRCULATION_DESK::lend(const QString& bookNo, const QString& title)
{
    // The match ignores case, so scanning "b12" against a loan of "B12" goes to the return and
    // nothing is lent.
    for (const Circulation::LoanOut& loan : m_borrower->loansOut)
        if (loan.bookNo.compare(bookNo, Qt::CaseInsensitive) == 0) {
            askFine(loan); // the borrower brings it back
            return;
        }
    QDate due;
    std::optional<Reservations::Hold> keptFor;
    const Loans::Outcome outcome = Loans::lendForLoanPeriod(
        db_connection, bookNo, m_borrower->studentId, Clock::today(), &due, &keptFor);
    if (outcome == Loans::Outcome::Done)
        log(tr("Lent %1 to %2, due %3.")
                .arg(bookText(bookNo, title), m_borrower->name, DisplayFormat::shortDate(due)));
    else if (outcome == Loans::Outcome::Held && keptFor)
        log(tr("Not lent: %1").arg(Reservations::keptForMessage(*keptFor)), true);
    else
        log(tr("Not lent: %1. %2").arg(bookText(bookNo, title), Loans::refusal(outcome)), true);
    // Only these two outcomes offer a reservation, whichever message was logged.
    if (outcome == Loans::Outcome::NoCopyLeft || outcome == Loans::Outcome::Held)
        offerReservation(bookNo, title);
    // The borrower is read again even after a refusal.
    rereadBorrower();
}

// No copy is left for the borrower: they may wait for the next one.
void FRM_CIRCULATION_DESK::offerReservation(const QString& bookNo, const QString& title)
{
    // Any answer but Yes reserves nothing and logs nothing.
    if (ui::message(
            ui::Icon::Question,
            tr("All copies of '%1' are out. Reserve it for %2?").arg(title, m_borrower->name),
            ui::applicationTitle(), ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    const Reservations::Outcome outcome =
        Reservations::reserve(db_connection, bookNo, m_borrower->studentId, Clock::now());
    if (outcome == Reservations::Outcome::Done)
        log(tr("Reserved %1 for %2.").arg(bookText(bookNo, title), m_borrower->name));
    else
        log(tr("Not reserved: %1").arg(Reservations::refusal(outcome, title)), true);
}

void FRM_CIRCULATION_DESK::returnBook(const QString& bookNo, const QString& title)
{
    m_holders = Circulation::loansOfBook(db_connection, bookNo);
    if (m_holders.isEmpty()) {
        log(tr("%1 is not out.").arg(bookText(bookNo, title)), true);
        return;
    }
    m_rules = Circulation::load(db_connection); // no card read them; the fine follows them
    // A single holder needs no choice.
    if (m_holders.size() == 1) {
        askFine(m_holders.constFirst());
        return;
    }
    // A book number names a title with copies, not one copy.
    lstHolders->clear();
    for (const Circulation::LoanOut& loan : m_holders)
        lstHolders->addItem(
            tr("%1 (%2), due %3")
                .arg(loan.studentName, loan.studentId, DisplayFormat::shortDate(loan.due)));
    grpHolders->setTitle(tr("%1 copies of %2 are out. Which borrower returns one?")
                             .arg(m_holders.size())
                             .arg(bookText(bookNo, title)));
    m_step = Step::Holder;
    grpHolders->show();
    lstHolders->setCurrentRow(0);
    // While the choice waits, the desk no longer hands its own focus to the code line.
    setFocusProxy(nullptr);
    lstHolders->setFocus();
}

void FRM_CIRCULATION_DESK::chooseHolder()
{
    const int row = lstHolders->currentRow();
    // The step check ignores an activation after the step has moved on, and the bounds check keeps
    // the row inside m_holders.
    if (m_step == Step::Holder && row >= 0 && row < m_holders.size())
        askFine(m_holders[row]);
}

void FRM_CIRCULATION_DESK::askFine(const Circulation::LoanOut& loan)
{
    // Kept as a copy: the loan passed in may live in m_holders, which backToScan clears, or in the
    // borrower's loansOut, which rereadBorrower replaces.
    m_returning = loan;
    const int late = Circulation::daysLate(loan.due, Clock::today());
    grpHolders->hide();
    lblReturn->setText((late > 0 ? tr("%1 from %2, due %3: %n day(s) late.", nullptr, late)
                                 : tr("%1 from %2, due %3: on time."))
                           .arg(bookText(loan.bookNo, loan.bookTitle), loan.studentName,
                                DisplayFormat::shortDate(loan.due)));
    // The suggestion follows the rules read at the card or at the return's scan, and selectAll
    // below lets typing replace it.
    txtFine->setText(DisplayFormat::money(Circulation::suggestedFine(m_rules, late)));
    m_step = Step::Fine;
    grpReturn->show();
    setFocusProxy(nullptr);
    txtFine->setFocus();
    txtFine->selectAll();
}

void FRM_CIRCULATION_DESK::confirmReturn()
{
    if (m_step != Step::Fine)
        return;
    bool ok = false;
    const double fine = txtFine->text().toDouble(&ok);
    // Empty text converts to 0 with ok false, so an empty box returns the book with no fine; any
    // other text that is not a number beeps and waits.
    if (!ok && !txtFine->text().isEmpty()) {
        QApplication::beep();
        txtFine->selectAll(); // an amount such as 2.50, with one dot
        return;
    }
    // Example: 0.50 is refused, while 0 and 1.00 pass.
    if (fine > 0 && fine < 1) { // as the return editor takes a fine
        ui::message(ui::Icon::Warning, tr("A fine below 1 cannot be entered."));
        txtFine->setFocus();
        txtFine->selectAll();
        return;
    }
    const Circulation::LoanOut loan = m_returning;
    const int late = Circulation::daysLate(loan.due, Clock::today());
    try {
        QList<Reservations::Hold> holds;
        // Every outcome but Done is logged as a loan already returned or removed elsewhere.
        if (Loans::giveBack(db_connection, loan.sort, {Clock::today(), late, fine, {}}, &holds) ==
            Loans::Outcome::Done) {
            log((late > 0 ? tr("Returned %1 from %2: %n day(s) late, fine %3.", nullptr, late)
                          : tr("Returned %1 from %2: on time, fine %3."))
                    .arg(bookText(loan.bookNo, loan.bookTitle), loan.studentName,
                         DisplayFormat::money(fine)));
            for (const Reservations::Hold& hold : holds)
                log(Reservations::keepMessage(hold));
            LoanActions::announceHolds(holds);
        } else
            log(tr("Not returned: %1 was returned or removed at another desk.")
                    .arg(bookText(loan.bookNo, loan.bookTitle)),
                true);
    } catch (const DbError& error) {
        log(error.description(), true);
    }
    // Reached after a return, a refusal or a database error alike. The borrower is read again only
    // when a turn is open, because a return with no turn has no borrower to show.
    backToScan();
    if (m_borrower)
        rereadBorrower();
}

void FRM_CIRCULATION_DESK::leaveOut()
{
    // Nothing is written to the database: the loan stays out and only the log records it.
    log(tr("%1 stays out.").arg(bookText(m_returning.bookNo, m_returning.bookTitle)));
    backToScan();
}

void FRM_CIRCULATION_DESK::backToScan()
{
    m_step = Step::Scan;
    grpReturn->hide();
    grpHolders->hide();
    m_holders.clear();
    // From here on, focus given to the desk passes on to the code line.
    setFocusProxy(txtCode);
    txtCode->setFocus();
}

void FRM_CIRCULATION_DESK::log(const QString& line, bool refused)
{
    auto* item = new QListWidgetItem(line, lstLog);
    // The view takes every row's size from the newest: it carries the widest line's width.
    const QSize natural = lstLog->sizeHintForIndex(lstLog->model()->index(lstLog->row(item), 0));
    m_logWidth = std::max(m_logWidth, natural.width());
    item->setSizeHint(QSize(m_logWidth, natural.height()));
    if (refused) {
        item->setForeground(Qt::darkRed);
        QApplication::beep(); // heard by a librarian who looks at the books, not the screen
    }
    // Keeps the newest line in view.
    lstLog->scrollToItem(item);
    // A librarian who cannot see the screen hears each line as it comes.
    lstLog->setAccessibleDescription(line);
    QAccessibleEvent said(lstLog, QAccessible::Alert);
    QAccessible::updateAccessibility(&said);
}
