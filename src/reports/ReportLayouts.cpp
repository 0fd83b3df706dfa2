/*
 * Builds the library's printed report layouts. StandardReport's constructor lays down the shared
 * page heading and page footer, and each RPT_ constructor then adds its columns, group bands and
 * totals. Columns must come first: addColumns records each detail box's field and alignment in
 * m_columns, and addSum later reads that map by box name. Group headers and footers pair up by
 * order, because addGroupFooter always serves the group added last. Totals take their vertical
 * place from the footer band's height at the moment they are added, so later height changes leave
 * them where they are.
 */
#include "ReportLayouts.h"

#include "data/library/Globals.h"

namespace reports {

namespace {

// Band geometry in points. The column headings sit at the foot of the heading band.
constexpr qreal HeadingHeight = 112;
// The headings strip runs from 90 to 108 points (ColumnsTop plus ColumnsHeight). With
// HeadingHeight at 112, that leaves 4 points under the rule drawn at 108.
constexpr qreal ColumnsTop = 90;
constexpr qreal ColumnsHeight = 18;
constexpr qreal RowHeight = 15;
// Example: a group nested inside one other has level 2, so addGroupHeader starts its band (2 - 1)
// * 25 = 25 thousandths in and makes it 1000 - 25 = 975 wide, reaching the right edge.
constexpr qreal GroupIndent = 25; // thousandths of the width, for each group inside another

} // namespace

// Lays out the heading band from the top down: institution name 0–22, address 22–36, rule at 42,
// title 48–68, subtitle 68–83. All of them span the full 1000-thousandths width. An empty subtitle
// still gets its label, with empty text.
StandardReport::StandardReport(const QString& name, const QString& caption, const QString& title,
                               const QString& subtitle)
    : ReportLayout(name)
{
    setCaption(caption);
    ReportSection& heading = section(Heading);
    // A layout that never calls the one-argument addColumns keeps this 90-point heading, which
    // clears the subtitle's end at 83. The overdue notices rely on that, since their headings sit
    // in each slip instead.
    heading.setHeight(ColumnsTop); // until the columns are headed here
    heading.addLabel(QStringLiteral("lblInstitutionName"), institution.InstitutionName)
        .place(0, 1000, 0, 22)
        .style(TextStyle::Institution, Qt::AlignHCenter);
    heading.addLabel(QStringLiteral("lblInstitutionAddress"), institution.InstitutionAddress)
        .place(0, 1000, 22, 14)
        .style(TextStyle::Address, Qt::AlignHCenter);
    // The rule sits 6 points under the address, which ends at 36.
    heading.addLine(QStringLiteral("linHeading"), 42).style(TextStyle::Title);
    heading.addLabel(QStringLiteral("Label28"), title)
        .place(0, 1000, 48, 20)
        .style(TextStyle::Title, Qt::AlignHCenter);
    heading.addLabel(QStringLiteral("Label7"), subtitle)
        .place(0, 1000, 68, 15)
        .style(TextStyle::Subtitle, Qt::AlignHCenter);

    // Matches the RowHeight given to every detail box in addColumns; change the two together.
    section(Detail).setHeight(RowHeight);

    // The 24-point footer holds a rule at 8, then three 12-point items from 10 to 22. Reading
    // place's first two arguments as start and width, the items tile the width as 0–300, 300–700
    // and 700–1000.
    ReportSection& foot = addSection(PageFooter, 24);
    foot.addLine(QStringLiteral("linPageFooter"), 8);
    // No field is bound; the print date comes from the source and fills %1 in the pattern.
    foot.addTextBox(QStringLiteral("txtPrinted"), {})
        .source(ValueSource::PrintDate)
        .pattern(tr("Printed %1"))
        .place(0, 300, 10, 12)
        .style(TextStyle::Footer);
    foot.addLabel(QStringLiteral("lblFooterName"), institution.InstitutionName)
        .place(300, 400, 10, 12)
        .style(TextStyle::Footer, Qt::AlignHCenter);
    // The page number and page count fill %1 and %2, right-aligned at the far edge.
    foot.addTextBox(QStringLiteral("txtPage"), {})
        .source(ValueSource::PageNumber)
        .pattern(tr("Page %1 of %2"))
        .place(700, 300, 10, 12)
        .style(TextStyle::Footer, Qt::AlignRight);
}

// Raises the heading band to 112 before placing the strip at 90, so the strip and its rule at 108
// fit inside it.
void StandardReport::addColumns(const QList<Column>& columns)
{
    section(Heading).setHeight(HeadingHeight);
    addColumns(columns, section(Heading), ColumnsTop);
}

// For each column, adds a heading label to `headings` and a text box to the detail band. Both are
// aligned to the detail box's own name, so the heading takes the box's horizontal span. Each place
// call passes zero start and width and supplies only the vertical position and height.
void StandardReport::addColumns(const QList<Column>& columns, ReportSection& headings, qreal top)
{
    // The shade lies behind the whole headings strip, from top to top + 18.
    headings.addShade(QStringLiteral("shdColumns"), top, ColumnsHeight)
        .style(TextStyle::ColumnHeading);
    ReportSection& detail = section(Detail);
    for (const Column& c : columns) {
        headings.addLabel(c.label, c.heading)
            .alignTo(c.box, c.box)
            .place(0, 0, top, ColumnsHeight)
            .style(TextStyle::ColumnHeading, c.alignment);
        // Binds the column's field through its source and format. For runningNumber the field is
        // empty and the source is RowNumber.
        detail.addTextBox(c.box, c.field)
            .source(c.source, c.format)
            .alignTo(c.box, c.box)
            .fit(c.fit)
            .place(0, 0, 0, RowHeight)
            .style(TextStyle::Body, c.alignment);
        // Stored per box name so addSum can sum the same field under the same alignment. A box
        // name used twice keeps the later column's entry, because operator[] overwrites.
        m_columns[c.box] = {c.field, c.alignment};
    }
    // The rule sits at the strip's bottom edge: 108 on the page heading, 76 in a slip.
    headings.addLine(QStringLiteral("linColumns"), top + ColumnsHeight);
}

// addGroup returns the new group's level, counted from 1, which sets the indent. The 24-point band
// has its shade and text box both at 6–22, from the indent to the right edge. The text box is
// always named txtGroup, and RPT_RESERVATIONS_WAITING looks it up by that name to narrow it.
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
    // The footer takes the current number of groups, which is the level of the group added last.
    // Call it after that group's addGroupHeader and before the next one, as the loops in
    // RPT_OVERDUE do. The 20-point band has its rule at 1 and its totals at 3–18.
    ReportSection& band = addSection(groupFooter(int(groups().size())), 20);
    band.addLine(QStringLiteral("linGroupFooter"), 1);
    return band;
}

ReportSection& StandardReport::addReportFooter()
{
    // Report totals end at 28 inside this 30-point band. The rule is at 8, and totalsTop gives 30
    // - 17 = 13.
    ReportSection& band = addSection(ReportFooter, 30);
    band.addLine(QStringLiteral("linReportFooter"), 8).style(TextStyle::Total);
    return band;
}

namespace {
// Totals sit just under the band's rule.
qreal totalsTop(const ReportSection& band)
{
    // Uses the height at the moment a total is added: 3 in a 20-point group footer, 13 in a
    // 30-point report footer. The slip footer relies on this, raising its height only after its
    // totals are in place.
    return band.height() - 17;
}
} // namespace

void StandardReport::addCount(ReportSection& band, const QString& name, const QString& pattern,
                              const QString& fromBox, const QString& toBox)
{
    // Has no field; the Count source fills %1, and the box spans the columns from fromBox to
    // toBox.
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
    // Right-aligned so the text ends against toBox. In each report here the column after toBox is
    // the first summed one, so label and sum sit side by side.
    band.addLabel(name, text)
        .alignTo(fromBox, toBox)
        .place(0, 0, totalsTop(band), 15)
        .style(TextStyle::Total, Qt::AlignRight);
}

void StandardReport::addSum(ReportSection& band, const QString& name, const QString& box,
                            Format format)
{
    // map::at throws std::out_of_range for a box that addColumns has not placed, so every sum must
    // come after the columns. The sum reuses the column's field and alignment; only its format is
    // chosen here.
    const Placed& column = m_columns.at(box);
    band.addTextBox(name, column.field)
        .source(ValueSource::Sum, format)
        .alignTo(box, box)
        .place(0, 0, totalsTop(band), 15)
        .style(TextStyle::Total, column.alignment);
}

namespace {
constexpr Qt::Alignment Right = Qt::AlignRight;
// Wraps a UTF-8 literal as a QString. Used for control and field names, which stay untranslated,
// unlike the tr() texts.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}
} // namespace

// A row-number column with no field, filled from the RowNumber source and right-aligned.
StandardReport::Column StandardReport::runningNumber()
{
    return {s("lblNo"),   tr("No.", "number"),   s("txtNo"), {}, Fit::Keep, Right,
            Format::Auto, ValueSource::RowNumber};
}

// Each call returns a fresh list, so reports append their own columns with +. Because box names
// are shared across these lists, counts and sums in any report can name txtBookNo, txtTitle and
// the rest.
QList<StandardReport::Column> StandardReport::bookColumns()
{
    return {
        {s("lblBookNo"), tr("Book No."), s("txtBookNo"), s("BookNo"), Fit::Keep},
        {s("lblTitle"), tr("Title"), s("txtTitle"), s("BookTitle"), Fit::Wrap},
        {s("lblAuthor"), tr("Author"), s("txtAuthor"), s("Author"), Fit::Wrap},
    };
}

QList<StandardReport::Column> StandardReport::borrowerColumns()
{
    return {
        {s("lblStudentID"), tr("Student ID"), s("txtStudentID"), s("StudentID"), Fit::Keep},
        {s("lblStudentName"), tr("Name"), s("txtStudentName"), s("StudentName"), Fit::Wrap},
        {s("lblLevel"), tr("Level"), s("txtLevel"), s("LevelName"), Fit::Wrap},
    };
}

QList<StandardReport::Column> StandardReport::loanColumns()
{
    return {
        {s("lblBookNo"), tr("Book No."), s("txtBookNo"), s("BookNo"), Fit::Keep},
        {s("lblTitle"), tr("Book Title"), s("txtTitle"), s("BookTitle"), Fit::Wrap},
        {s("lblStudentID"), tr("Student ID"), s("txtStudentID"), s("StudentID"), Fit::Keep},
        {s("lblStudentName"), tr("Barrower"), s("txtStudentName"), s("StudentName"), Fit::Wrap},
    };
}

// Books by category with what is on the shelf and what the collection is worth.
RPT_INVENTORY::RPT_INVENTORY()
    : StandardReport(s("RPT_INVENTORY"), StandardReport::tr("Quick Inventory Report"),
                     StandardReport::tr("Library Inventory"),
                     StandardReport::tr("Books by category"))
{
    // Unit Price is placed but never summed. The four summed columns are Copies, On Loan,
    // Available and Value.
    addColumns(bookColumns() + QList<Column>{
                                   {s("lblQty"), StandardReport::tr("Copies"), s("txtQty"),
                                    s("Qty"), Fit::Keep, Right},
                                   {s("lblBarrowed"), StandardReport::tr("On Loan"),
                                    s("txtBarrowed"), s("Barrowed"), Fit::Keep, Right},
                                   {s("lblAvailable"), StandardReport::tr("Available"),
                                    s("txtAvailable"), s("Available"), Fit::Keep, Right},
                                   {s("lblPrice"), StandardReport::tr("Unit Price"), s("txtPrice"),
                                    s("Price"), Fit::Keep, Right, Format::Money},
                                   {s("lblValue"), StandardReport::tr("Value"), s("txtValue"),
                                    s("TotalValue"), Fit::Keep, Right, Format::Money},
                               });
    // The only grouping level, by category. Its footer and the report footer are both fetched
    // before any totals, so the loop below can fill the two alike.
    addGroupHeader(s("CategoryName"), StandardReport::tr("Category: %1"),
                   StandardReport::tr("Category: (none)"));
    ReportSection& group = addGroupFooter();
    ReportSection& total = addReportFooter();
    addCount(group, s("txtGroupCount"), StandardReport::tr("Titles in category: %1"),
             s("txtBookNo"), s("txtTitle"));
    addCount(total, s("txtCount"), StandardReport::tr("Number of titles: %1"), s("txtBookNo"),
             s("txtTitle"));
    // Total names only the Author column. The group footer carries no label, just its count and
    // sums.
    addTotalLabel(total, s("lblTotal"), StandardReport::tr("Total"), s("txtAuthor"),
                  s("txtAuthor"));
    // The same four sums go into both bands, named by prefix: "txtGroup" + "Qty" gives txtGroupQty
    // in the category footer, and "txtTotal" gives txtTotalQty in the report footer. The counts
    // are summed as Integer, although their columns use the default format.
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
    : StandardReport(s("RPT_BARROWER"), StandardReport::tr("Barrower Records"),
                     StandardReport::tr("List of Barrowers"),
                     StandardReport::tr("By course, in name order"))
{
    // The running number comes first, so the counts below start at txtStudentID rather than txtNo.
    addColumns(QList<Column>{runningNumber()} + borrowerColumns());
    addGroupHeader(s("CourseName"), StandardReport::tr("Course: %1"),
                   StandardReport::tr("Course: (none)"));
    // The footer is created inline, right after the course header, so it serves that group.
    addCount(addGroupFooter(), s("txtGroupCount"),
             StandardReport::tr("Barrowers in this course: %1"), s("txtStudentID"), s("txtLevel"));
    addCount(addReportFooter(), s("txtCount"), StandardReport::tr("Number of barrowers: %1"),
             s("txtStudentID"), s("txtLevel"));
}

// One row per returned loan that carried a fine, by course and borrower.
RPT_FINES::RPT_FINES()
    : StandardReport(s("RPT_FINES"), StandardReport::tr("Barrowers w/ Fines"),
                     StandardReport::tr("Barrowers with Fines"))
{
    // No subtitle is passed, so the subtitle label is added with empty text.
    addColumns(borrowerColumns() + QList<Column>{
                                       {s("lblTitle"), StandardReport::tr("Book Title"),
                                        s("txtTitle"), s("BookTitle"), Fit::Wrap},
                                       {s("lblReturned"), StandardReport::tr("Returned"),
                                        s("txtReturned"), s("DateRetured"), Fit::Keep},
                                       {s("lblDelayed"), StandardReport::tr("Days Late"),
                                        s("txtDelayed"), s("DelayedDays"), Fit::Keep, Right},
                                       {s("lblFine"), StandardReport::tr("Fine"), s("txtFine"),
                                        s("TotalFines"), Fit::Keep, Right, Format::Money},
                                   });
    addGroupHeader(s("CourseName"), StandardReport::tr("Course: %1"),
                   StandardReport::tr("Course: (none)"));
    ReportSection& group = addGroupFooter();
    // The label fills Returned and Days Late, right-aligned against the Fine column, where the sum
    // sits.
    addTotalLabel(group, s("lblGroupTotal"), StandardReport::tr("Fines in this course"),
                  s("txtReturned"), s("txtDelayed"));
    addSum(group, s("txtGroupFines"), s("txtFine"), Format::Money);
    ReportSection& total = addReportFooter();
    // Counts rows across the three borrower columns.
    addCount(total, s("txtCount"), StandardReport::tr("Number of fines: %1"), s("txtStudentID"),
             s("txtLevel"));
    addTotalLabel(total, s("lblTotal"), StandardReport::tr("Total fines"), s("txtReturned"),
                  s("txtDelayed"));
    addSum(total, s("txtTotalFines"), s("txtFine"), Format::Money);
}

// Books in title order, for one title range or all of them.
RPT_BOOKS::RPT_BOOKS()
    : StandardReport(s("RPT_BOOKS"), StandardReport::tr("Book Records"),
                     StandardReport::tr("List of Books"))
{
    // No groups, so the only totals are in the report footer.
    addColumns(
        bookColumns() +
        QList<Column>{
            {s("lblCategory"), StandardReport::tr("Category"), s("txtCategory"), s("Category"),
             Fit::Wrap},
            {s("lblYear"), StandardReport::tr("Year"), s("txtYear"), s("YearPublished"), Fit::Keep},
            {s("lblQty"), StandardReport::tr("Copies"), s("txtQty"), s("Qty"), Fit::Keep, Right},
            {s("lblAvailable"), StandardReport::tr("Available"), s("txtAvailable"), s("Available"),
             Fit::Keep, Right},
            {s("lblPrice"), StandardReport::tr("Price"), s("txtPrice"), s("Price"), Fit::Keep,
             Right, Format::Money},
        });
    ReportSection& total = addReportFooter();
    // The count spans the three book columns. The total label takes Category and Year, leaving
    // Copies and Available for the sums.
    addCount(total, s("txtCount"), StandardReport::tr("Number of books: %1"), s("txtBookNo"),
             s("txtAuthor"));
    addTotalLabel(total, s("lblTotal"), StandardReport::tr("Total"), s("txtCategory"),
                  s("txtYear"));
    addSum(total, s("txtTotalQty"), s("txtQty"), Format::Integer);
    addSum(total, s("txtTotalAvailable"), s("txtAvailable"), Format::Integer);
}

// Loans, newest first. The two date columns are the borrow and due dates unless a request
// relabels and rebinds them (the returned-books list shows due and return dates).
RPT_BARROWED::RPT_BARROWED()
    : StandardReport(s("RPT_BARROWED"), StandardReport::tr("Barrowed Books"),
                     StandardReport::tr("List of Barrowed Books"))
{
    // These two date columns do not follow the lbl/txt naming. Names are how a control is found
    // again, as with control() in RPT_RESERVATIONS_WAITING, so renaming them affects any lookup by
    // name.
    addColumns(loanColumns() + QList<Column>{
                                   {s("Label6"), StandardReport::tr("Date Barrowed"), s("Text1"),
                                    s("DateBarrowed"), Fit::Keep},
                                   {s("Label1"), StandardReport::tr("Date Due"), s("Text3"),
                                    s("DateDue"), Fit::Keep},
                               });
    addCount(addReportFooter(), s("txtCount"), StandardReport::tr("Number of books: %1"),
             s("txtBookNo"), s("txtTitle"));
}

// The loans due on one day.
RPT_DUE_BOOKS::RPT_DUE_BOOKS()
    : StandardReport(s("RPT_DUE_BOOKS"), StandardReport::tr("Due Books"),
                     StandardReport::tr("List of Due Barrowed Books"))
{
    // Here txtBarrowed is a date column, while in RPT_INVENTORY the same box name holds the
    // on-loan count. Each report object has its own m_columns, so the two never meet.
    addColumns(loanColumns() + QList<Column>{
                                   {s("lblCourse"), StandardReport::tr("Course"), s("txtCourse"),
                                    s("CourseName"), Fit::Wrap},
                                   {s("lblBarrowed"), StandardReport::tr("Date Barrowed"),
                                    s("txtBarrowed"), s("DateBarrowed"), Fit::Keep},
                                   {s("lblDue"), StandardReport::tr("Date Due"), s("txtDue"),
                                    s("DateDue"), Fit::Keep},
                               });
    addCount(addReportFooter(), s("txtCount"), StandardReport::tr("Number of books: %1"),
             s("txtBookNo"), s("txtTitle"));
}

// Who logged in and out, in the order of the log-ins.
RPT_LOGIN_HISTORY::RPT_LOGIN_HISTORY()
    : StandardReport(s("RPT_LOGIN_HISTORY"), StandardReport::tr("Log-in History"),
                     StandardReport::tr("Log-in History"))
{
    addColumns({
        runningNumber(),
        {s("lblLibrarianID"), StandardReport::tr("Librarian ID"), s("txtLibrarianID"),
         s("LibrarianID"), Fit::Keep},
        {s("lblName"), StandardReport::tr("Name"), s("txtName"), s("Name"), Fit::Wrap},
        {s("lblUserName"), StandardReport::tr("User Name"), s("txtUserName"), s("UserName"),
         Fit::Keep},
        {s("lblLogin"), StandardReport::tr("Log-in"), s("txtLogin"), s("Log-in"), Fit::Keep},
        {s("lblLogout"), StandardReport::tr("Log-out"), s("txtLogout"), s("Log-out"), Fit::Keep},
    });
    // The count spans Librarian ID through User Name.
    addCount(addReportFooter(), s("txtCount"), StandardReport::tr("Number of log-ins: %1"),
             s("txtLibrarianID"), s("txtUserName"));
}

// Shared by RPT_OVERDUE and the notices. Both put their total label across txtDue..txtDaysLate and
// their sum under txtFine.
QList<StandardReport::Column> StandardReport::overdueColumns()
{
    return {
        {s("lblDue"), tr("Date Due"), s("txtDue"), s("DateDue"), Fit::Keep},
        {s("lblDaysLate"), tr("Days Late"), s("txtDaysLate"), s("DaysLate"), Fit::Keep, Right},
        {s("lblFine"), tr("Suggested Fine"), s("txtFine"), s("SuggestedFine"), Fit::Keep, Right,
         Format::Money},
    };
}

// The loans past their due day, by course and level, with the fines the rules suggest.
RPT_OVERDUE::RPT_OVERDUE()
    : StandardReport(s("RPT_OVERDUE"), StandardReport::tr("Overdue Books by Course and Level"),
                     StandardReport::tr("Overdue Books by Course and Level"))
{
    // Columns come first so the sums in the loop can find txtFine in m_columns.
    addColumns(loanColumns() + overdueColumns());
    struct Level {
        const char* field;
        const char* heading;
        const char* none;
        const char* count;
        const char* fines;
    };
    // The texts are stored untranslated. QT_TRANSLATE_NOOP only marks them for extraction under
    // the StandardReport context, and StandardReport::tr translates them when the bands are built.
    // That context must match the one declared by Q_DECLARE_TR_FUNCTIONS.
    const Level levels[] = {
        {"CourseName", QT_TRANSLATE_NOOP("StandardReport", "Course: %1"),
         QT_TRANSLATE_NOOP("StandardReport", "Course: (none)"),
         QT_TRANSLATE_NOOP("StandardReport", "Overdue books in this course: %1"),
         QT_TRANSLATE_NOOP("StandardReport", "Fines in this course")},
        {"LevelName", QT_TRANSLATE_NOOP("StandardReport", "Level: %1"),
         QT_TRANSLATE_NOOP("StandardReport", "Level: (none)"),
         QT_TRANSLATE_NOOP("StandardReport", "Overdue books in this level: %1"),
         QT_TRANSLATE_NOOP("StandardReport", "Fines in this level")},
    };
    // Course comes before level, so level groups nest inside courses at level 2 and are indented
    // by 25. Each header is followed at once by its footer, since addGroupFooter takes the latest
    // group. Both footers reuse the names txtGroupCount, lblGroupTotal and txtGroupFines, each in
    // its own band.
    for (const Level& level : levels) {
        addGroupHeader(s(level.field), StandardReport::tr(level.heading),
                       StandardReport::tr(level.none));
        ReportSection& footer = addGroupFooter();
        addCount(footer, s("txtGroupCount"), StandardReport::tr(level.count), s("txtBookNo"),
                 s("txtStudentName"));
        addTotalLabel(footer, s("lblGroupTotal"), StandardReport::tr(level.fines), s("txtDue"),
                      s("txtDaysLate"));
        addSum(footer, s("txtGroupFines"), s("txtFine"), Format::Money);
    }
    // The grand totals repeat the group layout in the report footer.
    ReportSection& total = addReportFooter();
    addCount(total, s("txtCount"), StandardReport::tr("Number of overdue books: %1"),
             s("txtBookNo"), s("txtStudentName"));
    addTotalLabel(total, s("lblTotal"), StandardReport::tr("Total fines"), s("txtDue"),
                  s("txtDaysLate"));
    addSum(total, s("txtTotalFines"), s("txtFine"), Format::Money);
}

// A stocktake's findings by group, each group counted; a book may stand in two groups.
RPT_STOCKTAKE::RPT_STOCKTAKE()
    : StandardReport(s("RPT_STOCKTAKE"), StandardReport::tr("Stocktake Result"),
                     StandardReport::tr("Stocktake Result"))
{
    addColumns({
        {s("lblBookNo"), StandardReport::tr("Book No."), s("txtBookNo"), s("BookNo"), Fit::Keep},
        {s("lblTitle"), StandardReport::tr("Title"), s("txtTitle"), s("BookTitle"), Fit::Wrap},
        {s("lblExpected"), StandardReport::tr("Expected"), s("txtExpected"), s("Expected"),
         Fit::Keep, Right},
        {s("lblSeen"), StandardReport::tr("Seen"), s("txtSeen"), s("Seen"), Fit::Keep, Right},
        {s("lblOnLoan"), StandardReport::tr("On Loan"), s("txtOnLoan"), s("OnLoan"), Fit::Keep,
         Right},
    });
    // The "%1" pattern prints the group value alone. No report footer is added, so the report has
    // no grand count.
    addGroupHeader(s("Group"), s("%1"), StandardReport::tr("(none)"));
    addCount(addGroupFooter(), s("txtGroupCount"), StandardReport::tr("Books in this group: %1"),
             s("txtBookNo"), s("txtTitle"));
}

// The readers to tell that a copy waits for them, by course and level as the class teachers
// pass the word on; each with the last day the copy is kept.
RPT_RESERVATIONS_READY::RPT_RESERVATIONS_READY()
    : StandardReport(s("RPT_RESERVATIONS_READY"), StandardReport::tr("Reservations ready"),
                     StandardReport::tr("Reservations ready"))
{
    addColumns({
        {s("lblStudentID"), StandardReport::tr("Student ID"), s("txtStudentID"), s("StudentID"),
         Fit::Keep},
        {s("lblStudentName"), StandardReport::tr("Borrower"), s("txtStudentName"), s("StudentName"),
         Fit::Wrap},
        {s("lblBookNo"), StandardReport::tr("Book No."), s("txtBookNo"), s("BookNo"), Fit::Keep},
        {s("lblTitle"), StandardReport::tr("Book Title"), s("txtTitle"), s("BookTitle"), Fit::Wrap},
        {s("lblSince"), StandardReport::tr("Since"), s("txtSince"), s("Since"), Fit::Keep},
        {s("lblUntil"), StandardReport::tr("Kept Until"), s("txtUntil"), s("ReadyUntil"),
         Fit::Keep},
    });
    // The same scheme as RPT_OVERDUE, minus the fines text; tr() translates the texts when they
    // are used.
    const struct {
        const char* field;
        const char* heading;
        const char* none;
        const char* count;
    } levels[] = {
        {"CourseName", QT_TRANSLATE_NOOP("StandardReport", "Course: %1"),
         QT_TRANSLATE_NOOP("StandardReport", "Course: (none)"),
         QT_TRANSLATE_NOOP("StandardReport", "Copies ready in this course: %1")},
        {"LevelName", QT_TRANSLATE_NOOP("StandardReport", "Level: %1"),
         QT_TRANSLATE_NOOP("StandardReport", "Level: (none)"),
         QT_TRANSLATE_NOOP("StandardReport", "Copies ready in this level: %1")},
    };
    // Course, then level, with each footer added right after its own header.
    for (const auto& level : levels) {
        addGroupHeader(s(level.field), StandardReport::tr(level.heading),
                       StandardReport::tr(level.none));
        addCount(addGroupFooter(), s("txtGroupCount"), StandardReport::tr(level.count),
                 s("txtStudentID"), s("txtTitle"));
    }
    addCount(addReportFooter(), s("txtCount"), StandardReport::tr("Number of copies ready: %1"),
             s("txtStudentID"), s("txtTitle"));
}

// Each book's queue in the order its readers will be served.
RPT_RESERVATIONS_WAITING::RPT_RESERVATIONS_WAITING()
    : StandardReport(s("RPT_RESERVATIONS_WAITING"), StandardReport::tr("Reservations waiting"),
                     StandardReport::tr("Reservations waiting"))
{
    addColumns({
        {s("lblPlace"), StandardReport::tr("Place"), s("txtPlace"), s("Place"), Fit::Keep, Right},
        {s("lblStudentID"), StandardReport::tr("Student ID"), s("txtStudentID"), s("StudentID"),
         Fit::Keep},
        {s("lblStudentName"), StandardReport::tr("Borrower"), s("txtStudentName"), s("StudentName"),
         Fit::Wrap},
        {s("lblSince"), StandardReport::tr("Since"), s("txtSince"), s("Since"), Fit::Keep},
    });
    // Grouped by number, as two books may share a title; the title beside it names the book.
    ReportSection& book = addGroupHeader(s("BookNo"), s("%1"), {});
    // Shrinks the txtGroup box that addGroupHeader placed across the whole width down to the first
    // 250 thousandths. The title box then starts at 250 with width 750, ending at the right edge.
    // This must follow addGroupHeader, which is what creates txtGroup.
    book.control(s("txtGroup")).place(0, 250, 6, 16);
    book.addTextBox(s("txtGroupTitle"), s("BookTitle"))
        .place(250, 750, 6, 16)
        .style(TextStyle::Group);
    // Both counts span Place through Borrower.
    addCount(addGroupFooter(), s("txtGroupCount"),
             StandardReport::tr("Readers waiting for this book: %1"), s("txtPlace"),
             s("txtStudentName"));
    addCount(addReportFooter(), s("txtCount"),
             StandardReport::tr("Number of reservations waiting: %1"), s("txtPlace"),
             s("txtStudentName"));
}

namespace {
// A slip's bands in points: who (name, ID, course and level) over its own column headings;
// after the totals, room and the line to cut along.
constexpr qreal SlipHeadingHeight = 78;
// Slip headings run from 58 to 76, with the rule at 76, inside the 78-point slip heading. The
// name, ID and course/level lines above them end at 54.
constexpr qreal SlipColumnsTop = 58;
// The slip end grows from 20 to 44 points after its totals are placed at 3–18. The cut line at 34
// then falls between the totals and the band's bottom.
constexpr qreal SlipEndHeight = 44;
constexpr qreal SlipCut = 34;
} // namespace

// One slip for each borrower with books overdue, to hand to the class teacher. A slip goes
// whole to the next page rather than split across two.
RPT_OVERDUE_NOTICES::RPT_OVERDUE_NOTICES()
    : StandardReport(s("RPT_OVERDUE_NOTICES"), StandardReport::tr("Overdue Notices"),
                     StandardReport::tr("Overdue Notices"))
{
    // The slip heading is built by hand rather than with addGroupHeader, to get a 78-point band
    // that also holds the column headings. This is the constructor's only group, so its header and
    // footer are level 1.
    addGroup({s("StudentID"), true});
    ReportSection& slip = addSection(groupHeader(1), SlipHeadingHeight);
    slip.addShade(s("shdGroup"), 6, 18).style(TextStyle::Group);
    slip.addTextBox(s("txtStudentName"), s("StudentName"))
        .place(0, 650, 6, 18)
        .style(TextStyle::Group);
    // Added with no text, right-aligned in the 650–1000 stretch beside the name.
    slip.addLabel(s("lblAsOf"), {}).place(650, 350, 6, 18).style(TextStyle::Group, Qt::AlignRight);
    // The ID has the whole line: a key is never cut.
    slip.addTextBox(s("txtStudentID"), s("StudentID"))
        .pattern(StandardReport::tr("Student ID: %1"))
        .place(0, 1000, 26, 14);
    // Course and level split their line at 500 thousandths.
    slip.addTextBox(s("txtCourse"), s("CourseName"))
        .pattern(StandardReport::tr("Course: %1"))
        .whenEmpty(StandardReport::tr("Course: (none)"))
        .place(0, 500, 40, 14);
    slip.addTextBox(s("txtLevel"), s("LevelName"))
        .pattern(StandardReport::tr("Level: %1"))
        .whenEmpty(StandardReport::tr("Level: (none)"))
        .place(500, 500, 40, 14);
    // The two-argument overload heads the columns inside the slip at 58 and leaves the page
    // heading at 90, so the page itself has no column headings. Only Book No. and Title come from
    // bookColumns, followed by the overdue columns.
    addColumns(QList<Column>{bookColumns().at(0), bookColumns().at(1)} + overdueColumns(), slip,
               SlipColumnsTop);

    // The totals below are added while this footer is still 20 points, so totalsTop places them at
    // 3.
    ReportSection& slipEnd = addGroupFooter();
    addCount(slipEnd, s("txtSlipCount"), StandardReport::tr("Overdue books: %1"), s("txtBookNo"),
             s("txtTitle"));
    addTotalLabel(slipEnd, s("lblSlipTotal"), StandardReport::tr("Total"), s("txtDue"),
                  s("txtDaysLate"));
    addSum(slipEnd, s("txtSlipFines"), s("txtFine"), Format::Money);
    // The totals stand where the footer band put them; below them, room and the cut.
    slipEnd.setHeight(SlipEndHeight);
    // The cut line lies 16 points under the totals' bottom at 18 and 10 points above the band's
    // end at 44.
    slipEnd.addCutLine(s("cutSlip"), SlipCut);
}

} // namespace reports
