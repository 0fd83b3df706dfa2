/*
 * Runs a shelf stocktake at one desk. showState reads the open stocktake from the database and
 * shows either the start form, for administrators, or the scan group. While none is open, a
 * five-second timer keeps looking, so a stocktake started at another desk appears here too. Each
 * Enter in the scan line records one copy under this program's deskId and logs a sentence built
 * from the returned finding, in red with a beep when it is unusual. Start, close and discard all
 * go through change, which reports refusals, clears the log and redraws. showResult loads the open
 * or last stocktake's rows into the table, and export and print work from that loaded copy.
 */
#include "FRM_STOCKTAKE.h"

#include "data/engine/DbError.h"
#include "data/engine/DisplayFormat.h"
#include "data/library/Globals.h"
#include "data/library/Lookups.h"
#include "data/transfer/StocktakeExport.h"
#include "ui/Clock.h"
#include "ui/FileChooser.h"
#include "ui/ImageLists.h"
#include "ui/Messages.h"
#include "ui/ScreenHeader.h"
#include "ui/ScreenPlacement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include <map>

namespace {

// With an empty title, as for a code not in the catalogue, only the number is shown; otherwise the
// number is followed by the quoted title.
QString bookText(const QString& bookNo, const QString& title)
{
    return title.isEmpty()
               ? bookNo
               : QCoreApplication::translate("FRM_STOCKTAKE", "%1 \"%2\"", "book number and title")
                     .arg(bookNo, title);
}

// A scan's line at the desk, and whether it is unusual enough to be heard.
struct ScanLine {
    QString text;
    bool unusual = false;
};

// Builds one sentence for the count, then one per raised flag in a fixed order, all joined by
// spaces. For an unknown code, %n is replaced by seen; otherwise the count reads, for example, "2
// of 3 seen".
ScanLine scanLine(const Stocktake::Finding& f)
{
    QStringList sentences{
        f.unknown ? QCoreApplication::translate("FRM_STOCKTAKE",
                                                "%1 is not in the catalogue (scanned %n time(s)).",
                                                nullptr, f.seen)
                        .arg(f.code)
                  : QCoreApplication::translate("FRM_STOCKTAKE", "%1: %2 of %3 seen.")
                        .arg(bookText(f.code, f.title))
                        .arg(f.seen)
                        .arg(f.expected)};
    if (f.tooMany)
        sentences << QCoreApplication::translate("FRM_STOCKTAKE",
                                                 "More copies seen than the book has.");
    if (f.seenOnLoan)
        sentences << QCoreApplication::translate("FRM_STOCKTAKE",
                                                 "More seen than are on the shelf, with %1 on "
                                                 "loan: a loan never returned?")
                         .arg(f.onLoan);
    if (f.outOfScope)
        sentences << QCoreApplication::translate("FRM_STOCKTAKE",
                                                 "Out of scope: this stocktake does not count it.");
    if (f.repeated)
        sentences << QCoreApplication::translate("FRM_STOCKTAKE",
                                                 "The same number as the scan before: one copy "
                                                 "scanned twice?");
    if (f.addedSince)
        sentences << QCoreApplication::translate("FRM_STOCKTAKE", "Added since the start.");
    // Any flag except addedSince marks the line unusual; addedSince is said but leaves the line
    // black and silent.
    return {sentences.join(QLatin1Char(' ')),
            f.unknown || f.tooMany || f.seenOnLoan || f.outOfScope || f.repeated};
}

// Lists the categories offered at start.
QStringList categoryNames()
{
    QStringList names;
    Statement list(db_connection, Lookups::listQuery(Lookups::Kind::Category));
    const QString nameColumn = Lookups::table(Lookups::Kind::Category).nameColumn;
    // Finds the name column by comparing each column name with the lookup table's nameColumn,
    // ignoring case, then collects that column from every row in the query's order.
    int column = 0;
    while (column < list.columnCount() &&
           list.columnName(column).compare(nameColumn, Qt::CaseInsensitive) != 0)
        ++column;
    while (list.step())
        names << list.value(column).toString();
    return names;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false); // Enter belongs to the scan line
    return b;
}

} // namespace

QString FRM_STOCKTAKE::deskId()
{
    // The function-local static is created once per process, so every call in one run returns the
    // same id and a new run gets a new one.
    static const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return id;
}

// Every widget is parented to this form or to one of its group boxes, so Qt deletes them with the
// form. All buttons come from button(), so none takes Enter.
FRM_STOCKTAKE::FRM_STOCKTAKE(QWidget* parent)
    : QWidget(parent)
    , lblNoneOpen(new QLabel(this))
    , grpStart(new QGroupBox(tr("Start a Stocktake"), this))
    , txtName(new QLineEdit(grpStart))
    , optAllBooks(new QRadioButton(tr("&All books"), grpStart))
    , optCategories(new QRadioButton(tr("C&hosen categories:"), grpStart))
    , lstCategories(new QListWidget(grpStart))
    , cmdStart(button(tr("&Start Stocktake"), "cmdStart", grpStart))
    , grpScan(new QGroupBox(this))
    , txtCode(new QLineEdit(grpScan))
    , lblTitle(new QLabel(grpScan))
    , lblSeen(new QLabel(grpScan))
    , lstScans(new QListWidget(grpScan))
    , cmdUndo(button(tr("&Undo Last Scan"), "cmdUndo", grpScan))
    , cmdClose(button(tr("&Close Stocktake..."), "cmdClose", grpScan))
    , cmdDiscard(button(tr("&Discard Stocktake..."), "cmdDiscard", grpScan))
    , cmdResult(button(tr("&Result"), "cmdResult", this))
    , grpResult(new QGroupBox(tr("Result"), this))
    , lblCounts(new QLabel(grpResult))
    , tblResult(new QTableWidget(0, 6, grpResult))
    , cmdExport(button(tr("E&xport CSV..."), "cmdExport", grpResult))
    , cmdPrint(button(tr("&Print..."), "cmdPrint", grpResult))
    , m_watch(new QTimer(this))
{
    setObjectName(QStringLiteral("FRM_STOCKTAKE"));
    setWindowTitle(tr("Stocktake"));
    setWindowIcon(ImageLists::i32x32(ImageLists::Large::BookRecords));
    lblNoneOpen->setObjectName(QStringLiteral("lblNoneOpen"));
    txtName->setObjectName(QStringLiteral("txtName"));
    optAllBooks->setObjectName(QStringLiteral("optAllBooks"));
    optCategories->setObjectName(QStringLiteral("optCategories"));
    lstCategories->setObjectName(QStringLiteral("lstCategories"));
    lstCategories->setAccessibleName(tr("Chosen categories"));
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setPlaceholderText(tr("Scan or type a book number, then Enter"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblSeen->setObjectName(QStringLiteral("lblSeen"));
    lstScans->setObjectName(QStringLiteral("lstScans"));
    lstScans->setFocusPolicy(Qt::NoFocus);
    lblNoneOpen->setWordWrap(true);
    // The seen count is drawn bold at one and a half times the label's font size, so a 10 pt font
    // becomes 15 pt.
    QFont large = lblSeen->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    lblSeen->setFont(large);
    tblResult->setObjectName(QStringLiteral("tblResult"));
    tblResult->setHorizontalHeaderLabels(
        {tr("Group"), tr("Book No."), tr("Title"), tr("Expected"), tr("Seen"), tr("On Loan")});
    tblResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblResult->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblResult->verticalHeader()->hide();
    // Column 2 is Title, which takes the spare width.
    tblResult->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // All books starts checked, so the category list starts disabled; the toggled connection below
    // enables it only while Chosen categories is checked.
    optAllBooks->setChecked(true);
    lstCategories->setEnabled(false);

    auto* name = new QLabel(tr("&Name:"), grpStart);
    name->setBuddy(txtName);
    auto* startLayout = new QVBoxLayout(grpStart);
    startLayout->addWidget(name);
    startLayout->addWidget(txtName);
    startLayout->addWidget(optAllBooks);
    startLayout->addWidget(optCategories);
    startLayout->addWidget(lstCategories);
    startLayout->addWidget(cmdStart, 0, Qt::AlignRight);

    auto* scanButtons = new QHBoxLayout;
    scanButtons->addWidget(cmdUndo);
    scanButtons->addStretch();
    scanButtons->addWidget(cmdClose);
    scanButtons->addWidget(cmdDiscard);
    auto* scanLayout = new QVBoxLayout(grpScan);
    scanLayout->addWidget(txtCode);
    scanLayout->addWidget(lblTitle);
    scanLayout->addWidget(lblSeen);
    auto* scansLabel = new QLabel(tr("Last scans at this desk:"), grpScan);
    lstScans->setAccessibleName(scansLabel->text());
    scanLayout->addWidget(scansLabel);
    scanLayout->addWidget(lstScans, 1);
    scanLayout->addLayout(scanButtons);

    auto* resultButtons = new QHBoxLayout;
    resultButtons->addWidget(lblCounts, 1);
    resultButtons->addWidget(cmdExport);
    resultButtons->addWidget(cmdPrint);
    auto* resultLayout = new QVBoxLayout(grpResult);
    resultLayout->addLayout(resultButtons);
    resultLayout->addWidget(tblResult, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new ScreenHeader(ImageLists::Large::BookRecords, 32, tr("Stocktake"),
                                       tr("Scan every copy on the shelves; each "
                                          "Enter counts one. Anything unusual is "
                                          "said in red."),
                                       this));
    layout->addWidget(lblNoneOpen);
    layout->addWidget(grpStart);
    layout->addWidget(grpScan, 1);
    layout->addWidget(cmdResult, 0, Qt::AlignLeft);
    layout->addWidget(grpResult, 1);

    connect(optCategories, &QRadioButton::toggled, lstCategories, &QWidget::setEnabled);
    connect(cmdStart, &QPushButton::clicked, this, &FRM_STOCKTAKE::start);
    // Enter in the name field also starts, since no button claims Enter.
    connect(txtName, &QLineEdit::returnPressed, this, &FRM_STOCKTAKE::start);
    connect(txtCode, &QLineEdit::returnPressed, this, &FRM_STOCKTAKE::takeCode);
    connect(cmdUndo, &QPushButton::clicked, this, &FRM_STOCKTAKE::undoLast);
    connect(cmdResult, &QPushButton::clicked, this, &FRM_STOCKTAKE::showResult);
    connect(cmdExport, &QPushButton::clicked, this, &FRM_STOCKTAKE::exportResult);
    // Prints only once a result has been loaded; the signal carries the shown stocktake and its
    // rows.
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        if (m_shownResult)
            emit printRequested(*m_shownResult, m_result);
    });
    m_watch->setObjectName(QStringLiteral("tmrWatch"));
    // Fires every 5000 ms; showState runs it only while no stocktake is open.
    m_watch->setInterval(5000);
    connect(m_watch, &QTimer::timeout, this, &FRM_STOCKTAKE::watchForStart);
    connect(cmdClose, &QPushButton::clicked, this, &FRM_STOCKTAKE::closeStocktake);
    connect(cmdDiscard, &QPushButton::clicked, this, &FRM_STOCKTAKE::discardStocktake);
    // The result stays hidden until Result is pressed. showState runs last, once every connection
    // exists.
    grpResult->hide();
    showState();
}

void FRM_STOCKTAKE::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placement is redone each time the form is shown, after Qt's own handling.
    ScreenPlacement::placeDesk(this);
}

QSize FRM_STOCKTAKE::sizeHint() const
{
    // At least 620 by 620 pixels, or larger if the layout asks for more.
    return QWidget::sizeHint().expandedTo(QSize(620, 620));
}

void FRM_STOCKTAKE::showState()
{
    // Read again on every call; a read error is shown and then treated as no stocktake being open.
    try {
        m_open = Stocktake::open(db_connection);
    } catch (const DbError& error) {
        ui::message(ui::Icon::Critical, error.description());
        m_open.reset();
    }
    const bool admin = current_user.Admin;
    lblNoneOpen->setVisible(!m_open);
    grpStart->setVisible(!m_open && admin);
    grpScan->setVisible(m_open.has_value());
    // Close and discard depend only on admin rights, not on whether a stocktake is open.
    cmdClose->setVisible(admin);
    cmdDiscard->setVisible(admin);
    // Once this desk sees an open stocktake the timer is stopped; it restarts whenever none is
    // open.
    if (m_open)
        m_watch->stop();
    else
        m_watch->start();
    if (!m_open) {
        lblNoneOpen->setText(admin ? tr("No stocktake is open. Name one and choose "
                                        "its books to start it.")
                                   : tr("No stocktake is open. Only an "
                                        "administrator can start one."));
        if (admin) {
            // Refilled from the database each time, all unchecked, so earlier checks are dropped.
            lstCategories->clear();
            for (const QString& category : categoryNames()) {
                auto* item = new QListWidgetItem(category, lstCategories);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
            setFocusProxy(txtName);
            txtName->setFocus();
        } else {
            // Without the start form, focus falls on the Result button.
            setFocusProxy(cmdResult);
        }
        return;
    }
    const QString started = DisplayFormat::shortDate(m_open->started.date());
    // An empty category list means all books, the same rule start() follows when it clears the
    // list.
    grpScan->setTitle(m_open->categories.isEmpty()
                          ? tr("Stocktake \"%1\", started %2 by %3: all books")
                                .arg(m_open->name, started, m_open->startedBy)
                          : tr("Stocktake \"%1\", started %2 by %3: %4")
                                .arg(m_open->name, started, m_open->startedBy,
                                     m_open->categories.join(QStringLiteral(", "))));
    backToScan();
}

void FRM_STOCKTAKE::start()
{
    if (!current_user.Admin)
        return; // the part is not shown to other librarians
    // Checked categories are gathered first but kept only when Chosen categories is picked; with
    // All books they are cleared even if some are still checked.
    const QString name = txtName->text().trimmed();
    QStringList categories;
    for (int i = 0; i < lstCategories->count(); ++i)
        if (lstCategories->item(i)->checkState() == Qt::Checked)
            categories << lstCategories->item(i)->text();
    if (name.isEmpty()) {
        ui::message(ui::Icon::Warning, tr("Give the stocktake a name."));
        txtName->setFocus();
        return;
    }
    if (optCategories->isChecked() && categories.isEmpty()) {
        ui::message(ui::Icon::Warning, tr("Check the categories to count, or choose all books."));
        lstCategories->setFocus();
        return;
    }
    if (optAllBooks->isChecked())
        categories.clear();
    // change reports any refusal or error and then redraws, so once started the scan group
    // replaces the start form.
    change([&] {
        return Stocktake::start(db_connection, name, categories, current_user.LibrarianID,
                                Clock::now());
    });
}

// The field is cleared before scanning so the next code can be scanned at once, and an empty Enter
// does nothing. A refused scan is logged in red with its code and reason before the state is
// reloaded, and a database error is logged in red too.
void FRM_STOCKTAKE::takeCode()
{
    const QString code = txtCode->text().trimmed();
    txtCode->clear();
    if (code.isEmpty())
        return;
    try {
        const Stocktake::Finding finding =
            Stocktake::scan(db_connection, code, deskId(), Clock::now());
        if (finding.outcome != Stocktake::Outcome::Done) {
            log(tr("%1 was not counted: %2").arg(code, Stocktake::refusal(finding.outcome)), true);
            showState(); // closed or discarded at another desk
            return;
        }
        const ScanLine line = scanLine(finding);
        lblTitle->setText(finding.unknown ? tr("%1: not in the catalogue").arg(code)
                                          : finding.title);
        // For example, seen 2 and expected 3 read "2 of 3 seen".
        lblSeen->setText(tr("%1 of %2 seen").arg(finding.seen).arg(finding.expected));
        log(line.text, line.unusual);
    } catch (const DbError& error) {
        log(error.description(), true);
    }
    backToScan();
}

// Takes back the last scan recorded under this desk's id, and undone receives what the log line
// names. On success the title and count labels are cleared, since they described the undone scan.
// A refusal is logged in red, and only NoneOpen reloads the state.
void FRM_STOCKTAKE::undoLast()
{
    try {
        QString undone;
        const Stocktake::Outcome outcome = Stocktake::undoLast(db_connection, deskId(), &undone);
        if (outcome == Stocktake::Outcome::Done) {
            log(tr("Took back the last scan of %1.").arg(undone), false);
            lblTitle->clear();
            lblSeen->clear();
        } else {
            log(Stocktake::refusal(outcome), true);
            if (outcome == Stocktake::Outcome::NoneOpen)
                showState();
        }
    } catch (const DbError& error) {
        log(error.description(), true);
    }
    backToScan();
}

void FRM_STOCKTAKE::showResult()
{
    try {
        // If none is found, m_shownResult becomes empty, so export and print do nothing until a
        // result loads, even while an earlier table is still visible.
        m_shownResult = Stocktake::reported(db_connection);
        if (!m_shownResult) {
            ui::message(ui::Icon::Information,
                        tr("There is no stocktake, open or closed, to show."));
            return;
        }
        m_result = Stocktake::result(db_connection, m_shownResult->id);
    } catch (const DbError& error) {
        ui::message(ui::Icon::Critical, error.description());
        return;
    }
    // operator[] inserts zero, so a group with no rows shows 0 in the summary.
    std::map<Stocktake::Group, int> counts;
    tblResult->setRowCount(int(m_result.size()));
    int row = 0;
    for (const Stocktake::Row& r : m_result) {
        ++counts[r.group];
        const QStringList cells{Stocktake::groupHeading(r.group),
                                r.bookNo,
                                r.title,
                                QString::number(r.expected),
                                QString::number(r.seen),
                                QString::number(r.onLoan)};
        for (int column = 0; column < cells.size(); ++column)
            tblResult->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    QStringList summary;
    // The summary names these six groups in this fixed order, each with its row count, for example
    // "Missing: 3".
    for (const auto group :
         {Stocktake::Group::Missing, Stocktake::Group::SeenOnLoan, Stocktake::Group::TooMany,
          Stocktake::Group::Unknown, Stocktake::Group::OutOfScope, Stocktake::Group::AddedSince})
        summary << QStringLiteral("%1: %2").arg(Stocktake::groupHeading(group)).arg(counts[group]);
    lblCounts->setText((m_shownResult->state == Stocktake::State::Open ? tr("\"%1\" (open). %2")
                                                                       : tr("\"%1\" (closed). %2"))
                           .arg(m_shownResult->name, summary.join(QStringLiteral(", "))));
    grpResult->show();
    // Focus returns to the scan line only while a stocktake is open.
    if (m_open)
        backToScan();
}

// Writes m_result, the rows last loaded by showResult, without reading the database again; the
// suggested file name is Stocktake followed by its name. A cancelled dialog returns an empty path,
// and nothing is written.
void FRM_STOCKTAKE::exportResult()
{
    if (!m_shownResult)
        return;
    const QString path = ui::askSaveFile(this, tr("Export the Stocktake's Result"),
                                         tr("CSV files (*.csv)"), QStringLiteral("csv"),
                                         QStringLiteral("Stocktake %1").arg(m_shownResult->name));
    if (path.isEmpty())
        return;
    QString error;
    // On failure, write fills error with the reason that is shown.
    if (StocktakeExport::write(m_result, path, &error))
        ui::message(ui::Icon::Information,
                    tr("Wrote %1 findings to %2.").arg(m_result.size()).arg(path));
    else
        ui::message(ui::Icon::Critical, tr("%1 was not written: %2").arg(path, error));
}

// Cancel keeps the stocktake open and refocuses the scan line. Yes closes it and records the
// missing copies. No closes it without changing any book. Both closing answers go through change
// and then showResult.
void FRM_STOCKTAKE::closeStocktake()
{
    if (!current_user.Admin || !m_open)
        return;
    const ui::Answer answer =
        ui::message(ui::Icon::Question,
                    tr("Close the stocktake \"%1\"?\r\n\r\nRecord the missing copies, lowering "
                       "each book's Qty by them?\r\nYes records them, No closes it without "
                       "changing any book, Cancel keeps it open.")
                        .arg(m_open->name),
                    ui::applicationTitle(), ui::Buttons::YesNoCancelDefaultNo);
    if (answer == ui::Answer::Cancel) {
        backToScan();
        return;
    }
    change(
        [&] { return Stocktake::close(db_connection, answer == ui::Answer::Yes, Clock::now()); });
    showResult(); // the closed one's findings stay in view
}

// After confirmation, the result group is hidden before discarding, and Result must be pressed
// again to load a result.
void FRM_STOCKTAKE::discardStocktake()
{
    if (!current_user.Admin || !m_open)
        return;
    if (ui::message(ui::Icon::Question,
                    tr("Discard the stocktake \"%1\"? Its scans are dropped and no "
                       "book is changed.")
                        .arg(m_open->name),
                    ui::applicationTitle(), ui::Buttons::YesNoDefaultNo) != ui::Answer::Yes) {
        backToScan();
        return;
    }
    grpResult->hide();
    change([] { return Stocktake::discard(db_connection, Clock::now()); });
}

// Starts, closes or discards, saying why when the library refuses, and shows what follows.
void FRM_STOCKTAKE::change(const std::function<Stocktake::Outcome()>& operation)
{
    // Refusals and database errors are only reported; in every case the scan log is cleared and
    // the state redrawn.
    try {
        if (const Stocktake::Outcome outcome = operation(); outcome != Stocktake::Outcome::Done)
            ui::message(ui::Icon::Warning, Stocktake::refusal(outcome));
    } catch (const DbError& error) {
        ui::message(ui::Icon::Critical, error.description());
    }
    lstScans->clear();
    showState();
}

void FRM_STOCKTAKE::log(const QString& line, bool unusual)
{
    // Each line is inserted at row 0 and the list is scrolled to the top, so the newest is in
    // view.
    auto* item = new QListWidgetItem(line);
    if (unusual) {
        item->setForeground(Qt::red);
        QApplication::beep(); // heard by a librarian who looks at the shelf, not the screen
    }
    lstScans->insertItem(0, item);
    lstScans->scrollToTop();
}

// Skipped while the form is hidden; once a stocktake is found open, showState redraws and stops
// the timer.
void FRM_STOCKTAKE::watchForStart()
{
    if (!isVisible())
        return;
    try {
        if (Stocktake::open(db_connection))
            showState();
    } catch (const DbError&) {
        // The next look, or the librarian's next step, says what is wrong.
    }
}

// Also makes the code line the focus proxy, so focus given to the form later lands there.
void FRM_STOCKTAKE::backToScan()
{
    setFocusProxy(txtCode);
    txtCode->setFocus();
}
