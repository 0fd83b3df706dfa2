#include "ReportLayouts.h"

#include "data/library/Globals.h"

namespace reports {

namespace {

// Band geometry in points. The column headings sit at the foot of the heading band.
constexpr qreal HeadingHeight = 112;
constexpr qreal ColumnsTop = 90;
constexpr qreal ColumnsHeight = 18;
constexpr qreal RowHeight = 15;
constexpr qreal GroupIndent = 25; // thousandths of the width, for each group inside another

} // namespace

StandardReport::StandardReport(const QString& name, const QString& caption, const QString& title,
                               const QString& subtitle)
    : ReportLayout(name)
{
    setCaption(caption);
    ReportSection& heading = section(Heading);
    heading.setHeight(ColumnsTop); // until the columns are headed here
    heading.addLabel(QStringLiteral("lblInstitutionName"), institution.InstitutionName)
        .place(0, 1000, 0, 22)
        .style(TextStyle::Institution, Qt::AlignHCenter);
    heading.addLabel(QStringLiteral("lblInstitutionAddress"), institution.InstitutionAddress)
        .place(0, 1000, 22, 14)
        .style(TextStyle::Address, Qt::AlignHCenter);
    heading.addLine(QStringLiteral("linHeading"), 42).style(TextStyle::Title);
    heading.addLabel(QStringLiteral("Label28"), title)
        .place(0, 1000, 48, 20)
        .style(TextStyle::Title, Qt::AlignHCenter);
    heading.addLabel(QStringLiteral("Label7"), subtitle)
        .place(0, 1000, 68, 15)
        .style(TextStyle::Subtitle, Qt::AlignHCenter);

    section(Detail).setHeight(RowHeight);

    ReportSection& foot = addSection(PageFooter, 24);
    foot.addLine(QStringLiteral("linPageFooter"), 8);
    foot.addTextBox(QStringLiteral("txtPrinted"), {})
        .source(ValueSource::PrintDate)
        .pattern(QStringLiteral("Printed %1"))
        .place(0, 300, 10, 12)
        .style(TextStyle::Footer);
    foot.addLabel(QStringLiteral("lblFooterName"), institution.InstitutionName)
        .place(300, 400, 10, 12)
        .style(TextStyle::Footer, Qt::AlignHCenter);
    foot.addTextBox(QStringLiteral("txtPage"), {})
        .source(ValueSource::PageNumber)
        .pattern(QStringLiteral("Page %1 of %2"))
        .place(700, 300, 10, 12)
        .style(TextStyle::Footer, Qt::AlignRight);
}

void StandardReport::addColumns(const QList<Column>& columns)
{
    section(Heading).setHeight(HeadingHeight);
    addColumns(columns, section(Heading), ColumnsTop);
}

void StandardReport::addColumns(const QList<Column>& columns, ReportSection& headings, qreal top)
{
    headings.addShade(QStringLiteral("shdColumns"), top, ColumnsHeight)
        .style(TextStyle::ColumnHeading);
    ReportSection& detail = section(Detail);
    for (const Column& c : columns) {
        headings.addLabel(c.label, c.heading)
            .alignTo(c.box, c.box)
            .place(0, 0, top, ColumnsHeight)
            .style(TextStyle::ColumnHeading, c.alignment);
        detail.addTextBox(c.box, c.field)
            .source(c.source, c.format)
            .alignTo(c.box, c.box)
            .fit(c.fit)
            .place(0, 0, 0, RowHeight)
            .style(TextStyle::Body, c.alignment);
        m_columns[c.box] = {c.field, c.alignment};
    }
    headings.addLine(QStringLiteral("linColumns"), top + ColumnsHeight);
}

ReportSection& StandardReport::addGroupHeader(const QString& field, const QString& pattern,
                                              const QString& emptyText)
{
    const int level = addGroup({field});
    const int indent = int((level - 1) * GroupIndent);
    ReportSection& band = addSection(groupHeader(level), 24);
    band.addShade(QStringLiteral("shdGroup"), 6, 16)
        .place(indent, 1000 - indent, 6, 16)
        .style(TextStyle::Group);
    band.addTextBox(QStringLiteral("txtGroup"), field)
        .pattern(pattern)
        .whenEmpty(emptyText)
        .place(indent, 1000 - indent, 6, 16)
        .style(TextStyle::Group);
    return band;
}

ReportSection& StandardReport::addGroupFooter()
{
    ReportSection& band = addSection(groupFooter(int(groups().size())), 20);
    band.addLine(QStringLiteral("linGroupFooter"), 1);
    return band;
}

ReportSection& StandardReport::addReportFooter()
{
    ReportSection& band = addSection(ReportFooter, 30);
    band.addLine(QStringLiteral("linReportFooter"), 8).style(TextStyle::Total);
    return band;
}

namespace {
// Totals sit just under the band's rule.
qreal totalsTop(const ReportSection& band)
{
    return band.height() - 17;
}
} // namespace

void StandardReport::addCount(ReportSection& band, const QString& name, const QString& pattern,
                              const QString& fromBox, const QString& toBox)
{
    band.addTextBox(name, {})
        .source(ValueSource::Count)
        .pattern(pattern)
        .alignTo(fromBox, toBox)
        .place(0, 0, totalsTop(band), 15)
        .style(TextStyle::Total);
}

void StandardReport::addTotalLabel(ReportSection& band, const QString& name, const QString& text,
                                   const QString& fromBox, const QString& toBox)
{
    band.addLabel(name, text)
        .alignTo(fromBox, toBox)
        .place(0, 0, totalsTop(band), 15)
        .style(TextStyle::Total, Qt::AlignRight);
}

void StandardReport::addSum(ReportSection& band, const QString& name, const QString& box,
                            Format format)
{
    const Placed& column = m_columns.at(box);
    band.addTextBox(name, column.field)
        .source(ValueSource::Sum, format)
        .alignTo(box, box)
        .place(0, 0, totalsTop(band), 15)
        .style(TextStyle::Total, column.alignment);
}

namespace {
constexpr Qt::Alignment Right = Qt::AlignRight;
QString s(const char* text)
{
    return QString::fromUtf8(text);
}
} // namespace

StandardReport::Column StandardReport::runningNumber()
{
    return {s("lblNo"), s("No."), s("txtNo"),   {},
            Fit::Keep,  Right,    Format::Auto, ValueSource::RowNumber};
}

QList<StandardReport::Column> StandardReport::bookColumns()
{
    return {
        {s("lblBookNo"), s("Book No."), s("txtBookNo"), s("BookNo"), Fit::Keep},
        {s("lblTitle"), s("Title"), s("txtTitle"), s("BookTitle"), Fit::Wrap},
        {s("lblAuthor"), s("Author"), s("txtAuthor"), s("Author"), Fit::Wrap},
    };
}

QList<StandardReport::Column> StandardReport::borrowerColumns()
{
    return {
        {s("lblStudentID"), s("Student ID"), s("txtStudentID"), s("StudentID"), Fit::Keep},
        {s("lblStudentName"), s("Name"), s("txtStudentName"), s("StudentName"), Fit::Wrap},
        {s("lblLevel"), s("Level"), s("txtLevel"), s("LevelName"), Fit::Wrap},
    };
}

QList<StandardReport::Column> StandardReport::loanColumns()
{
    return {
        {s("lblBookNo"), s("Book No."), s("txtBookNo"), s("BookNo"), Fit::Keep},
        {s("lblTitle"), s("Book Title"), s("txtTitle"), s("BookTitle"), Fit::Wrap},
        {s("lblStudentID"), s("Student ID"), s("txtStudentID"), s("StudentID"), Fit::Keep},
        {s("lblStudentName"), s("Barrower"), s("txtStudentName"), s("StudentName"), Fit::Wrap},
    };
}

// Books by category with what is on the shelf and what the collection is worth.
RPT_INVENTORY::RPT_INVENTORY()
    : StandardReport(s("RPT_INVENTORY"), s("Quick Inventory Report"), s("Library Inventory"),
                     s("Books by category"))
{
    addColumns(
        bookColumns() +
        QList<Column>{
            {s("lblQty"), s("Copies"), s("txtQty"), s("Qty"), Fit::Keep, Right},
            {s("lblBarrowed"), s("On Loan"), s("txtBarrowed"), s("Barrowed"), Fit::Keep, Right},
            {s("lblAvailable"), s("Available"), s("txtAvailable"), s("Available"), Fit::Keep,
             Right},
            {s("lblPrice"), s("Unit Price"), s("txtPrice"), s("Price"), Fit::Keep, Right,
             Format::Money},
            {s("lblValue"), s("Value"), s("txtValue"), s("TotalValue"), Fit::Keep, Right,
             Format::Money},
        });
    addGroupHeader(s("CategoryName"), s("Category: %1"), s("Category: (none)"));
    ReportSection& group = addGroupFooter();
    ReportSection& total = addReportFooter();
    addCount(group, s("txtGroupCount"), s("Titles in category: %1"), s("txtBookNo"), s("txtTitle"));
    addCount(total, s("txtCount"), s("Number of titles: %1"), s("txtBookNo"), s("txtTitle"));
    addTotalLabel(total, s("lblTotal"), s("Total"), s("txtAuthor"), s("txtAuthor"));
    const std::pair<ReportSection*, QString> bands[] = {{&group, s("txtGroup")},
                                                        {&total, s("txtTotal")}};
    for (const auto& [band, prefix] : bands) {
        addSum(*band, QString(prefix + s("Qty")), s("txtQty"), Format::Integer);
        addSum(*band, QString(prefix + s("Barrowed")), s("txtBarrowed"), Format::Integer);
        addSum(*band, QString(prefix + s("Available")), s("txtAvailable"), Format::Integer);
        addSum(*band, QString(prefix + s("Value")), s("txtValue"), Format::Money);
    }
}

// The borrowers of each course in name order.
RPT_BARROWER::RPT_BARROWER()
    : StandardReport(s("RPT_BARROWER"), s("Barrower Records"), s("List of Barrowers"),
                     s("By course, in name order"))
{
    addColumns(QList<Column>{runningNumber()} + borrowerColumns());
    addGroupHeader(s("CourseName"), s("Course: %1"), s("Course: (none)"));
    addCount(addGroupFooter(), s("txtGroupCount"), s("Barrowers in this course: %1"),
             s("txtStudentID"), s("txtLevel"));
    addCount(addReportFooter(), s("txtCount"), s("Number of barrowers: %1"), s("txtStudentID"),
             s("txtLevel"));
}

// One row per returned loan that carried a fine, by course and borrower.
RPT_FINES::RPT_FINES()
    : StandardReport(s("RPT_FINES"), s("Barrowers w/ Fines"), s("Barrowers with Fines"))
{
    addColumns(
        borrowerColumns() +
        QList<Column>{
            {s("lblTitle"), s("Book Title"), s("txtTitle"), s("BookTitle"), Fit::Wrap},
            {s("lblReturned"), s("Returned"), s("txtReturned"), s("DateRetured"), Fit::Keep},
            {s("lblDelayed"), s("Days Late"), s("txtDelayed"), s("DelayedDays"), Fit::Keep, Right},
            {s("lblFine"), s("Fine"), s("txtFine"), s("TotalFines"), Fit::Keep, Right,
             Format::Money},
        });
    addGroupHeader(s("CourseName"), s("Course: %1"), s("Course: (none)"));
    ReportSection& group = addGroupFooter();
    addTotalLabel(group, s("lblGroupTotal"), s("Fines in this course"), s("txtReturned"),
                  s("txtDelayed"));
    addSum(group, s("txtGroupFines"), s("txtFine"), Format::Money);
    ReportSection& total = addReportFooter();
    addCount(total, s("txtCount"), s("Number of fines: %1"), s("txtStudentID"), s("txtLevel"));
    addTotalLabel(total, s("lblTotal"), s("Total fines"), s("txtReturned"), s("txtDelayed"));
    addSum(total, s("txtTotalFines"), s("txtFine"), Format::Money);
}

// Books in title order, for one title range or all of them.
RPT_BOOKS::RPT_BOOKS()
    : StandardReport(s("RPT_BOOKS"), s("Book Records"), s("List of Books"))
{
    addColumns(
        bookColumns() +
        QList<Column>{
            {s("lblCategory"), s("Category"), s("txtCategory"), s("Category"), Fit::Wrap},
            {s("lblYear"), s("Year"), s("txtYear"), s("YearPublished"), Fit::Keep},
            {s("lblQty"), s("Copies"), s("txtQty"), s("Qty"), Fit::Keep, Right},
            {s("lblAvailable"), s("Available"), s("txtAvailable"), s("Available"), Fit::Keep,
             Right},
            {s("lblPrice"), s("Price"), s("txtPrice"), s("Price"), Fit::Keep, Right, Format::Money},
        });
    ReportSection& total = addReportFooter();
    addCount(total, s("txtCount"), s("Number of books: %1"), s("txtBookNo"), s("txtAuthor"));
    addTotalLabel(total, s("lblTotal"), s("Total"), s("txtCategory"), s("txtYear"));
    addSum(total, s("txtTotalQty"), s("txtQty"), Format::Integer);
    addSum(total, s("txtTotalAvailable"), s("txtAvailable"), Format::Integer);
}

// Loans, newest first. The two date columns are the borrow and due dates unless a request
// relabels and rebinds them (the returned-books list shows due and return dates).
RPT_BARROWED::RPT_BARROWED()
    : StandardReport(s("RPT_BARROWED"), s("Barrowed Books"), s("List of Barrowed Books"))
{
    addColumns(loanColumns() +
               QList<Column>{
                   {s("Label6"), s("Date Barrowed"), s("Text1"), s("DateBarrowed"), Fit::Keep},
                   {s("Label1"), s("Date Due"), s("Text3"), s("DateDue"), Fit::Keep},
               });
    addCount(addReportFooter(), s("txtCount"), s("Number of books: %1"), s("txtBookNo"),
             s("txtTitle"));
}

// The loans due on one day.
RPT_DUE_BOOKS::RPT_DUE_BOOKS()
    : StandardReport(s("RPT_DUE_BOOKS"), s("Due Books"), s("List of Due Barrowed Books"))
{
    addColumns(
        loanColumns() +
        QList<Column>{
            {s("lblCourse"), s("Course"), s("txtCourse"), s("CourseName"), Fit::Wrap},
            {s("lblBarrowed"), s("Date Barrowed"), s("txtBarrowed"), s("DateBarrowed"), Fit::Keep},
            {s("lblDue"), s("Date Due"), s("txtDue"), s("DateDue"), Fit::Keep},
        });
    addCount(addReportFooter(), s("txtCount"), s("Number of books: %1"), s("txtBookNo"),
             s("txtTitle"));
}

// Who logged in and out, in the order of the log-ins.
RPT_LOGIN_HISTORY::RPT_LOGIN_HISTORY()
    : StandardReport(s("RPT_LOGIN_HISTORY"), s("Log-in History"), s("Log-in History"))
{
    addColumns({
        runningNumber(),
        {s("lblLibrarianID"), s("Librarian ID"), s("txtLibrarianID"), s("LibrarianID"), Fit::Keep},
        {s("lblName"), s("Name"), s("txtName"), s("Name"), Fit::Wrap},
        {s("lblUserName"), s("User Name"), s("txtUserName"), s("UserName"), Fit::Keep},
        {s("lblLogin"), s("Log-in"), s("txtLogin"), s("Log-in"), Fit::Keep},
        {s("lblLogout"), s("Log-out"), s("txtLogout"), s("Log-out"), Fit::Keep},
    });
    addCount(addReportFooter(), s("txtCount"), s("Number of log-ins: %1"), s("txtLibrarianID"),
             s("txtUserName"));
}

QList<StandardReport::Column> StandardReport::overdueColumns()
{
    return {
        {s("lblDue"), s("Date Due"), s("txtDue"), s("DateDue"), Fit::Keep},
        {s("lblDaysLate"), s("Days Late"), s("txtDaysLate"), s("DaysLate"), Fit::Keep, Right},
        {s("lblFine"), s("Suggested Fine"), s("txtFine"), s("SuggestedFine"), Fit::Keep, Right,
         Format::Money},
    };
}

// The loans past their due day, by course and level, with the fines the rules suggest.
RPT_OVERDUE::RPT_OVERDUE()
    : StandardReport(s("RPT_OVERDUE"), s("Overdue Books by Course and Level"),
                     s("Overdue Books by Course and Level"))
{
    addColumns(loanColumns() + overdueColumns());
    struct Level {
        const char* field;
        const char* heading;
        const char* count;
        const char* fines;
    };
    const Level levels[] = {
        {"CourseName", "Course", "Overdue books in this course: %1", "Fines in this course"},
        {"LevelName", "Level", "Overdue books in this level: %1", "Fines in this level"},
    };
    for (const Level& level : levels) {
        addGroupHeader(s(level.field), QString(s(level.heading) + s(": %1")),
                       QString(s(level.heading) + s(": (none)")));
        ReportSection& footer = addGroupFooter();
        addCount(footer, s("txtGroupCount"), s(level.count), s("txtBookNo"), s("txtStudentName"));
        addTotalLabel(footer, s("lblGroupTotal"), s(level.fines), s("txtDue"), s("txtDaysLate"));
        addSum(footer, s("txtGroupFines"), s("txtFine"), Format::Money);
    }
    ReportSection& total = addReportFooter();
    addCount(total, s("txtCount"), s("Number of overdue books: %1"), s("txtBookNo"),
             s("txtStudentName"));
    addTotalLabel(total, s("lblTotal"), s("Total fines"), s("txtDue"), s("txtDaysLate"));
    addSum(total, s("txtTotalFines"), s("txtFine"), Format::Money);
}

// A stocktake's findings by group, each group counted; a book may stand in two groups.
RPT_STOCKTAKE::RPT_STOCKTAKE()
    : StandardReport(s("RPT_STOCKTAKE"), s("Stocktake Result"), s("Stocktake Result"))
{
    addColumns({
        {s("lblBookNo"), s("Book No."), s("txtBookNo"), s("BookNo"), Fit::Keep},
        {s("lblTitle"), s("Title"), s("txtTitle"), s("BookTitle"), Fit::Wrap},
        {s("lblExpected"), s("Expected"), s("txtExpected"), s("Expected"), Fit::Keep, Right},
        {s("lblSeen"), s("Seen"), s("txtSeen"), s("Seen"), Fit::Keep, Right},
        {s("lblOnLoan"), s("On Loan"), s("txtOnLoan"), s("OnLoan"), Fit::Keep, Right},
    });
    addGroupHeader(s("Group"), s("%1"), s("(none)"));
    addCount(addGroupFooter(), s("txtGroupCount"), s("Books in this group: %1"), s("txtBookNo"),
             s("txtTitle"));
}

// The readers to tell that a copy waits for them, by course and level as the class teachers
// pass the word on; each with the last day the copy is kept.
RPT_RESERVATIONS_READY::RPT_RESERVATIONS_READY()
    : StandardReport(s("RPT_RESERVATIONS_READY"), s("Reservations ready"), s("Reservations ready"))
{
    addColumns({
        {s("lblStudentID"), s("Student ID"), s("txtStudentID"), s("StudentID"), Fit::Keep},
        {s("lblStudentName"), s("Borrower"), s("txtStudentName"), s("StudentName"), Fit::Wrap},
        {s("lblBookNo"), s("Book No."), s("txtBookNo"), s("BookNo"), Fit::Keep},
        {s("lblTitle"), s("Book Title"), s("txtTitle"), s("BookTitle"), Fit::Wrap},
        {s("lblSince"), s("Since"), s("txtSince"), s("Since"), Fit::Keep},
        {s("lblUntil"), s("Kept Until"), s("txtUntil"), s("ReadyUntil"), Fit::Keep},
    });
    const struct {
        const char* field;
        const char* heading;
        const char* count;
    } levels[] = {
        {"CourseName", "Course", "Copies ready in this course: %1"},
        {"LevelName", "Level", "Copies ready in this level: %1"},
    };
    for (const auto& level : levels) {
        addGroupHeader(s(level.field), QString(s(level.heading) + s(": %1")),
                       QString(s(level.heading) + s(": (none)")));
        addCount(addGroupFooter(), s("txtGroupCount"), s(level.count), s("txtStudentID"),
                 s("txtTitle"));
    }
    addCount(addReportFooter(), s("txtCount"), s("Number of copies ready: %1"), s("txtStudentID"),
             s("txtTitle"));
}

// Each book's queue in the order its readers will be served.
RPT_RESERVATIONS_WAITING::RPT_RESERVATIONS_WAITING()
    : StandardReport(s("RPT_RESERVATIONS_WAITING"), s("Reservations waiting"),
                     s("Reservations waiting"))
{
    addColumns({
        {s("lblPlace"), s("Place"), s("txtPlace"), s("Place"), Fit::Keep, Right},
        {s("lblStudentID"), s("Student ID"), s("txtStudentID"), s("StudentID"), Fit::Keep},
        {s("lblStudentName"), s("Borrower"), s("txtStudentName"), s("StudentName"), Fit::Wrap},
        {s("lblSince"), s("Since"), s("txtSince"), s("Since"), Fit::Keep},
    });
    // Grouped by number, as two books may share a title; the title beside it names the book.
    ReportSection& book = addGroupHeader(s("BookNo"), s("%1"), {});
    book.control(s("txtGroup")).place(0, 250, 6, 16);
    book.addTextBox(s("txtGroupTitle"), s("BookTitle"))
        .place(250, 750, 6, 16)
        .style(TextStyle::Group);
    addCount(addGroupFooter(), s("txtGroupCount"), s("Readers waiting for this book: %1"),
             s("txtPlace"), s("txtStudentName"));
    addCount(addReportFooter(), s("txtCount"), s("Number of reservations waiting: %1"),
             s("txtPlace"), s("txtStudentName"));
}

namespace {
// A slip's bands in points: who (name, ID, course and level) over its own column headings;
// after the totals, room and the line to cut along.
constexpr qreal SlipHeadingHeight = 78;
constexpr qreal SlipColumnsTop = 58;
constexpr qreal SlipEndHeight = 44;
constexpr qreal SlipCut = 34;
} // namespace

// One slip for each borrower with books overdue, to hand to the class teacher. A slip goes
// whole to the next page rather than split across two.
RPT_OVERDUE_NOTICES::RPT_OVERDUE_NOTICES()
    : StandardReport(s("RPT_OVERDUE_NOTICES"), s("Overdue Notices"), s("Overdue Notices"))
{
    addGroup({s("StudentID"), true});
    ReportSection& slip = addSection(groupHeader(1), SlipHeadingHeight);
    slip.addShade(s("shdGroup"), 6, 18).style(TextStyle::Group);
    slip.addTextBox(s("txtStudentName"), s("StudentName"))
        .place(0, 650, 6, 18)
        .style(TextStyle::Group);
    slip.addLabel(s("lblAsOf"), {}).place(650, 350, 6, 18).style(TextStyle::Group, Qt::AlignRight);
    // The ID has the whole line: a key is never cut.
    slip.addTextBox(s("txtStudentID"), s("StudentID"))
        .pattern(s("Student ID: %1"))
        .place(0, 1000, 26, 14);
    slip.addTextBox(s("txtCourse"), s("CourseName"))
        .pattern(s("Course: %1"))
        .whenEmpty(s("Course: (none)"))
        .place(0, 500, 40, 14);
    slip.addTextBox(s("txtLevel"), s("LevelName"))
        .pattern(s("Level: %1"))
        .whenEmpty(s("Level: (none)"))
        .place(500, 500, 40, 14);
    addColumns(QList<Column>{bookColumns().at(0), bookColumns().at(1)} + overdueColumns(), slip,
               SlipColumnsTop);

    ReportSection& slipEnd = addGroupFooter();
    addCount(slipEnd, s("txtSlipCount"), s("Overdue books: %1"), s("txtBookNo"), s("txtTitle"));
    addTotalLabel(slipEnd, s("lblSlipTotal"), s("Total"), s("txtDue"), s("txtDaysLate"));
    addSum(slipEnd, s("txtSlipFines"), s("txtFine"), Format::Money);
    // The totals stand where the footer band put them; below them, room and the cut.
    slipEnd.setHeight(SlipEndHeight);
    slipEnd.addCutLine(s("cutSlip"), SlipCut);
}

} // namespace reports
