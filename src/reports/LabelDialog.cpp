/*
 * Builds the label printing dialogs: a base with the sheet and barcode fields, and two subclasses
 * that add which books or borrowers to print. The base fills the sheet combo with the built-in
 * sheets and the custom one; choosing the custom sheet shows its measure fields, and any other
 * sheet hides them. opening restores the options saved for the dialog's kind, and the subclass
 * restores its own extras through openedWith. Command1 gathers the sheet, checks a custom one,
 * lets the subclass add to the options through completeOptions, saves them and calls the
 * subclass's preview with the rows it has chosen.
 */
#include "LabelDialog.h"

#include "LabelRequests.h"
#include "LabelTemplate.h"
#include "data/engine/Connection.h"
#include "data/engine/DbError.h"
#include "data/engine/DisplayFormat.h"
#include "data/library/Globals.h"
#include "data/library/Lookups.h"
#include "ui/Clock.h"
#include "ui/DatePicker.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// A millimetre box with one decimal and half-millimetre steps. The range starts at 0, which a
// caller may lower afterwards, as the constructor does for the printer offsets.
QDoubleSpinBox* millimetres(QWidget* parent, const char* name, qreal most)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(1);
    box->setRange(0, most);
    box->setSingleStep(0.5);
    box->setSuffix(LabelDialog::tr(" mm"));
    return box;
}

// Columns, rows and the start label each range from 1 to 40, until a sheet sets the start label's
// maximum.
QSpinBox* count(QWidget* parent, const char* name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(1, 40);
    return box;
}

QLabel* caption(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Every option joins `group`, and a button group keeps its buttons exclusive, so one choice is
// checked at a time.
QRadioButton* option(QWidget* parent, QButtonGroup* group, const char* name, const QString& text)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    group->addButton(button);
    return button;
}

// The names of a lookup list's entries, in name order.
QStringList lookupNames(Lookups::Kind kind)
{
    QStringList names;
    // A database error is shown to the user, and whatever names were read before it are still
    // returned, possibly none.
    try {
        Statement rows(db_connection, Lookups::listQuery(kind));
        const QString column = Lookups::table(kind).nameColumn;
        int at = -1;
        while (rows.step()) {
            // The name column is found on the first row only, by matching the lookup table's name
            // column ignoring case.
            for (int c = 0; at < 0 && c < rows.columnCount(); ++c)
                if (rows.columnName(c).compare(column, Qt::CaseInsensitive) == 0)
                    at = c;
            names << rows.value(at).toString();
        }
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    return names;
}

// The rows an open list offers, as the first two options say them: `currentText` with the
// current row's name as %1, `shownText` with the number of rows shown as %1.
void offer(const OfferedRows& offered, QRadioButton* current, QRadioButton* shown,
           const QString& currentText, const QString& shownText)
{
    // The current-row option is usable only when the list has a current row, and the shown-rows
    // option only when rows are shown. The count goes into the text whenever the list is open, so
    // an open list with no rows shows 0 on a disabled option.
    current->setEnabled(!offered.currentKey.isEmpty());
    if (!offered.currentKey.isEmpty())
        current->setText(currentText.arg(offered.currentName));
    shown->setEnabled(!offered.shownKeys.isEmpty());
    if (offered.listOpen)
        shown->setText(shownText.arg(offered.shownKeys.size()));
}

} // namespace

// Measure ranges: page and label up to 1000 mm, margins up to 500, gaps up to 100, offsets up to
// 20 (their minimum is lowered to -20 below).
LabelDialog::LabelDialog(const QString& title, labels::LabelKind kind, const QString& usualTemplate,
                         QWidget* parent)
    : PrintOptionDialog(parent)
    , lblTemplate(caption(this, "lblTemplate", tr("Sheet:")))
    , cboTemplate(new QComboBox(this))
    , lblPage(caption(this, "lblPage", tr("Page width, height:")))
    , txtPageWidth(millimetres(this, "txtPageWidth", 1000))
    , txtPageHeight(millimetres(this, "txtPageHeight", 1000))
    , lblMargins(caption(this, "lblMargins", tr("Left and top margins:")))
    , txtMarginLeft(millimetres(this, "txtMarginLeft", 500))
    , txtMarginTop(millimetres(this, "txtMarginTop", 500))
    , lblGrid(caption(this, "lblGrid", tr("Columns, rows:")))
    , txtColumns(count(this, "txtColumns"))
    , txtRows(count(this, "txtRows"))
    , lblLabel(caption(this, "lblLabel", tr("Label width, height:")))
    , txtLabelWidth(millimetres(this, "txtLabelWidth", 1000))
    , txtLabelHeight(millimetres(this, "txtLabelHeight", 1000))
    , lblGap(caption(this, "lblGap", tr("Gaps across, down:")))
    , txtGapAcross(millimetres(this, "txtGapAcross", 100))
    , txtGapDown(millimetres(this, "txtGapDown", 100))
    , lblOffset(caption(this, "lblOffset", tr("Printer offset right, down:")))
    , txtOffsetX(millimetres(this, "txtOffsetX", 20))
    , txtOffsetY(millimetres(this, "txtOffsetY", 20))
    , lblStart(caption(this, "lblStart", tr("Start at label:")))
    , txtStart(count(this, "txtStart"))
    , lblSymbology(caption(this, "lblSymbology", tr("Barcode:")))
    , cboSymbology(new QComboBox(this))
    , m_kind(kind)
{
    setWindowTitle(title);
    cboTemplate->setObjectName(QStringLiteral("cboTemplate"));
    // The name in the data is the one the settings keep; the custom sheet's shown name is
    // translated.
    for (const labels::LabelTemplate& sheet : labels::builtInTemplates())
        cboTemplate->addItem(labels::shownName(sheet.name), sheet.name);
    // The custom sheet is the last entry, after the built-ins.
    cboTemplate->addItem(labels::shownName(labels::CustomTemplateName), labels::CustomTemplateName);
    cboSymbology->setObjectName(QStringLiteral("cboSymbology"));
    // The item data is the enum's integer, which sheetOptions casts back to Symbology.
    cboSymbology->addItem(tr("Code 128"), int(labels::Symbology::Code128));
    cboSymbology->addItem(tr("Code 39, for older scanners"), int(labels::Symbology::Code39));
    // A printer that feeds the sheet a little aside is corrected either way.
    txtOffsetX->setMinimum(-20);
    txtOffsetY->setMinimum(-20);
    txtStart->setToolTip(tr("On a sheet already partly used, the first label still free."));
    // When the usual sheet is known, its measures fill the fields before any saved options are
    // read, so the custom fields have starting values.
    if (const auto usual = labels::templateNamed(usualTemplate))
        showTemplate(*usual);
    // Connected only after the items are added: the first addItem moves the index from -1 to 0,
    // which would otherwise run templateChosen during construction.
    connect(cboTemplate, &QComboBox::currentIndexChanged, this, &LabelDialog::templateChosen);
    // Keeps the start label within the sheet: with 3 columns and 7 rows it can be at most 21.
    for (QSpinBox* box : {txtColumns, txtRows})
        connect(box, &QSpinBox::valueChanged, this,
                [this] { txtStart->setMaximum(txtColumns->value() * txtRows->value()); });
}

// Lays the sheet fields out from grid row `row` down, under the subclass's choices. It must run
// after those choices exist, because the tab order continues from `lastChoice`. Each measure pair
// shares one caption, and every caption and box goes into m_customFields so templateChosen can
// show or hide them together.
void LabelDialog::addSheetFields(int row, QWidget* lastChoice)
{
    QGridLayout* grid = options();
    grid->addWidget(lblTemplate, row, 0);
    grid->addWidget(cboTemplate, row, 1);
    // One caption stands for two boxes: a screen reader says which of the two it is in.
    struct Pair {
        QLabel* label;
        QWidget* first;
        QWidget* second;
        const char* firstName;
        const char* secondName;
    };
    // The names are only marked for translation here; tr in the loop turns them into the shown
    // language.
    const Pair custom[] = {
        {lblPage, txtPageWidth, txtPageHeight, QT_TRANSLATE_NOOP("LabelDialog", "Page width"),
         QT_TRANSLATE_NOOP("LabelDialog", "Page height")},
        {lblMargins, txtMarginLeft, txtMarginTop, QT_TRANSLATE_NOOP("LabelDialog", "Left margin"),
         QT_TRANSLATE_NOOP("LabelDialog", "Top margin")},
        {lblGrid, txtColumns, txtRows, QT_TRANSLATE_NOOP("LabelDialog", "Columns"),
         QT_TRANSLATE_NOOP("LabelDialog", "Rows")},
        {lblLabel, txtLabelWidth, txtLabelHeight, QT_TRANSLATE_NOOP("LabelDialog", "Label width"),
         QT_TRANSLATE_NOOP("LabelDialog", "Label height")},
        {lblGap, txtGapAcross, txtGapDown, QT_TRANSLATE_NOOP("LabelDialog", "Gaps across"),
         QT_TRANSLATE_NOOP("LabelDialog", "Gaps down")},
        {lblOffset, txtOffsetX, txtOffsetY,
         QT_TRANSLATE_NOOP("LabelDialog", "Printer offset right"),
         QT_TRANSLATE_NOOP("LabelDialog", "Printer offset down")},
    };
    for (const auto& [label, first, second, firstName, secondName] : custom) {
        first->setAccessibleName(tr(firstName));
        second->setAccessibleName(tr(secondName));
        auto* pair = new QHBoxLayout;
        pair->addWidget(first);
        pair->addWidget(second);
        // ++row puts each pair on the row below the previous one, starting right under the sheet
        // combo.
        grid->addWidget(label, ++row, 0);
        grid->addLayout(pair, row, 1);
        m_customFields << label << first << second;
    }
    lblTemplate->setBuddy(cboTemplate);
    lblStart->setBuddy(txtStart);
    lblSymbology->setBuddy(cboSymbology);
    // Start label and barcode follow the custom rows and are not in m_customFields, so they show
    // for every sheet.
    grid->addWidget(lblStart, ++row, 0);
    grid->addWidget(txtStart, row, 1, Qt::AlignLeft);
    grid->addWidget(lblSymbology, ++row, 0);
    grid->addWidget(cboSymbology, row, 1, Qt::AlignLeft);
    // Made before the choices, the fields follow them as they are read.
    QWidget* previous = lastChoice;
    const QList<QWidget*> fields{cboTemplate,    txtPageWidth, txtPageHeight, txtMarginLeft,
                                 txtMarginTop,   txtColumns,   txtRows,       txtLabelWidth,
                                 txtLabelHeight, txtGapAcross, txtGapDown,    txtOffsetX,
                                 txtOffsetY,     txtStart,     cboSymbology};
    // Each field is linked after the one before it, starting from the subclass's last choice.
    for (QWidget* next : fields) {
        setTabOrder(previous, next);
        previous = next;
    }
}

// The start label is not restored: it returns to 1 on every opening.
void LabelDialog::opening()
{
    const labels::SheetOptions saved = labels::savedOptions(m_kind);
    // A saved sheet that is not in the list falls back to the first entry: findData gives -1,
    // which qMax turns into 0.
    cboTemplate->setCurrentIndex(qMax(0, cboTemplate->findData(saved.sheet.name)));
    // setCurrentIndex signals only a change, so this call is what makes the measures and field
    // visibility follow a sheet that was already selected.
    templateChosen(); // even when the index did not change
    txtStart->setValue(1);
    cboSymbology->setCurrentIndex(qMax(0, cboSymbology->findData(int(saved.symbology))));
    // Subclasses restore their own saved extras here, after the shared fields are set.
    openedWith(saved);
}

// A built-in sheet shows its measures for reading; the custom one opens them for typing.
// The current row when the list has one, else all; the arrows go on from there.
void LabelDialog::openOnFirstChoice(QRadioButton* current, QRadioButton* all)
{
    QRadioButton* first = current->isEnabled() ? current : all;
    first->setChecked(true);
    first->setFocus();
}

// m_customFields holds the captions and boxes of the six measure pairs, which are visible only for
// the custom sheet.
void LabelDialog::templateChosen()
{
    const QString name = cboTemplate->currentData().toString();
    const bool custom = name == labels::CustomTemplateName;
    // With no custom sheet saved yet, the custom one starts from the sheet shown before.
    if (const auto sheet = labels::templateNamed(name))
        showTemplate(*sheet);
    for (QWidget* w : m_customFields)
        w->setVisible(custom);
}

// Also keeps the sheet's inset, which has no field, so customTemplate can carry it to a custom
// sheet. The start maximum becomes columns × rows: a 2 × 5 sheet allows labels 1 to 10.
void LabelDialog::showTemplate(const labels::LabelTemplate& sheet)
{
    txtPageWidth->setValue(sheet.page.width());
    txtPageHeight->setValue(sheet.page.height());
    txtMarginLeft->setValue(sheet.margins.left());
    txtMarginTop->setValue(sheet.margins.top());
    txtColumns->setValue(sheet.columns);
    txtRows->setValue(sheet.rows);
    txtLabelWidth->setValue(sheet.label.width());
    txtLabelHeight->setValue(sheet.label.height());
    txtGapAcross->setValue(sheet.gap.width());
    txtGapDown->setValue(sheet.gap.height());
    txtOffsetX->setValue(sheet.offset.x());
    txtOffsetY->setValue(sheet.offset.y());
    txtStart->setMaximum(sheet.columns * sheet.rows);
    m_customInset = sheet.inset;
}

// The right and bottom margins are not typed but worked out from what the labels leave. Example:
// page 210 wide, left margin 7, 3 columns of 63.5 and gaps of 2.5 give right = 210 − 7 − 190.5 − 5
// = 7.5. A negative remainder is clamped to 0.
labels::LabelTemplate LabelDialog::customTemplate() const
{
    labels::LabelTemplate sheet;
    sheet.name = labels::CustomTemplateName;
    sheet.page = {txtPageWidth->value(), txtPageHeight->value()};
    sheet.columns = txtColumns->value();
    sheet.rows = txtRows->value();
    sheet.label = {txtLabelWidth->value(), txtLabelHeight->value()};
    sheet.gap = {txtGapAcross->value(), txtGapDown->value()};
    sheet.offset = {txtOffsetX->value(), txtOffsetY->value()};
    sheet.inset = m_customInset;
    // What the labels leave on the right and at the bottom.
    const qreal right = sheet.page.width() - txtMarginLeft->value() -
                        sheet.columns * sheet.label.width() -
                        (sheet.columns - 1) * sheet.gap.width();
    const qreal bottom = sheet.page.height() - txtMarginTop->value() -
                         sheet.rows * sheet.label.height() - (sheet.rows - 1) * sheet.gap.height();
    sheet.margins = {txtMarginLeft->value(), txtMarginTop->value(), qMax(0.0, right),
                     qMax(0.0, bottom)};
    return sheet;
}

// Nothing is returned, and so nothing is saved, when the custom sheet is refused (after a warning
// saying why) or when the chosen name is no known sheet.
std::optional<labels::SheetOptions> LabelDialog::sheetOptions() const
{
    labels::SheetOptions options;
    const QString name = cboTemplate->currentData().toString();
    if (name == labels::CustomTemplateName) {
        options.sheet = customTemplate();
        if (const QString why = labels::whyUnusable(options.sheet); !why.isEmpty()) {
            ui::message(ui::Icon::Warning, why);
            return std::nullopt;
        }
    } else if (const auto sheet = labels::templateNamed(name)) {
        options.sheet = *sheet;
    } else {
        return std::nullopt; // the combo holds the built-ins only
    }
    options.start = txtStart->value();
    options.symbology = labels::Symbology(cboSymbology->currentData().toInt());
    // The subclass adds its own choices before the options are returned.
    completeOptions(options);
    return options;
}

// The options are saved before the preview runs, so they are kept whatever the preview returns.
void LabelDialog::Command1_Click()
{
    const std::optional<labels::SheetOptions> options = sheetOptions();
    if (!options)
        return;
    labels::saveOptions(m_kind, *options);
    preview(*options);
}

// A4-3x7 is the sheet whose measures fill the fields before the saved options are read.
BookLabelDialog::BookLabelDialog(OfferedRows offered, QWidget* parent)
    : LabelDialog(tr("Print Labels"), labels::LabelKind::Books, QStringLiteral("A4-3x7"), parent)
    , m_offered(std::move(offered))
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("BookLabelDialog"));
    optCurrent = option(this, m_group, "optCurrent", tr("The current book"));
    optShown = option(this, m_group, "optShown", tr("The books now shown in the list"));
    optAll = option(this, m_group, "optAll", tr("All books"));
    optArrived = option(this, m_group, "optArrived", tr("Books arrived since:"));
    dtpArrived = new DatePicker(this);
    dtpArrived->setObjectName(QStringLiteral("dtpArrived"));
    dtpArrived->setAccessibleName(tr("Books arrived since"));
    dtpArrived->setCalendarPopup(true);
    dtpArrived->setDisplayFormat(DisplayFormat::shortDateFormat());
    chkPerCopy = new QCheckBox(tr("One label for each copy"), this);
    chkPerCopy->setObjectName(QStringLiteral("chkPerCopy"));
    chkAuthor = new QCheckBox(tr("Author's first letters (spine label)"), this);
    chkAuthor->setObjectName(QStringLiteral("chkAuthor"));
    chkCategory = new QCheckBox(tr("Category"), this);
    chkCategory->setObjectName(QStringLiteral("chkCategory"));
    // Names the current book and counts the books shown in the first two choices, and disables
    // either one when the list offers nothing for it.
    offer(m_offered, optCurrent, optShown, tr("The current book: %1"),
          tr("The %1 books now shown in the list"));
    // The day is what the librarian types first after choosing it.
    connect(optArrived, &QRadioButton::toggled, dtpArrived, &QWidget::setEnabled);

    QGridLayout* grid = options();
    grid->addWidget(optCurrent, 0, 0, 1, 2);
    grid->addWidget(optShown, 1, 0, 1, 2);
    grid->addWidget(optAll, 2, 0, 1, 2);
    grid->addWidget(optArrived, 3, 0);
    grid->addWidget(dtpArrived, 3, 1);
    grid->addWidget(chkPerCopy, 4, 0, 1, 2);
    grid->addWidget(chkAuthor, 5, 0, 1, 2);
    grid->addWidget(chkCategory, 6, 0, 1, 2);
    // The sheet fields go below the seven rows of choices, and tabbing continues from the category
    // box.
    addSheetFields(7, chkCategory);
    // Called from this constructor, opening resolves to BookLabelDialog's own version, so the
    // choice and date setup runs as well as the base restore.
    opening();
}

void BookLabelDialog::openedWith(const labels::SheetOptions& saved)
{
    chkAuthor->setChecked(saved.authorLetters);
    chkCategory->setChecked(saved.category);
}

// chkPerCopy is not part of these options: it goes into the row choice instead.
void BookLabelDialog::completeOptions(labels::SheetOptions& options) const
{
    options.authorLetters = chkAuthor->isChecked();
    options.category = chkCategory->isChecked();
}

void BookLabelDialog::opening()
{
    LabelDialog::opening();
    openOnFirstChoice(optCurrent, optAll);
    // The arrival day is reset to one month before today on every opening.
    dtpArrived->setDate(Clock::today().addMonths(-1));
    // The toggled connection handles later changes; this call matches the date box to the option
    // just set above.
    dtpArrived->setEnabled(optArrived->isChecked());
}

// The current and shown choices both become a list of book keys; the current one holds a single
// key. Any other state, including no option checked, means all books.
LabelRows::BookChoice BookLabelDialog::choice() const
{
    LabelRows::BookChoice choice;
    if (optCurrent->isChecked()) {
        choice.which = LabelRows::BookChoice::Which::These;
        choice.bookNumbers = {m_offered.currentKey};
    } else if (optShown->isChecked()) {
        choice.which = LabelRows::BookChoice::Which::These;
        choice.bookNumbers = m_offered.shownKeys;
    } else if (optArrived->isChecked()) {
        choice.which = LabelRows::BookChoice::Which::ArrivedSince;
        choice.since = dtpArrived->date();
    } else {
        choice.which = LabelRows::BookChoice::Which::All;
    }
    choice.perCopy = chkPerCopy->isChecked();
    return choice;
}

bool BookLabelDialog::preview(const labels::SheetOptions& options)
{
    return LabelRequests::bookLabels(choice(), options, this);
}

LibraryCardDialog::LibraryCardDialog(OfferedRows offered, QWidget* parent)
    : LabelDialog(tr("Print Library Cards"), labels::LabelKind::Cards, QStringLiteral("card"),
                  parent)
    , m_offered(std::move(offered))
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("LibraryCardDialog"));
    optCurrent = option(this, m_group, "optCurrent", tr("The current borrower"));
    optShown = option(this, m_group, "optShown", tr("The borrowers now shown in the list"));
    optAll = option(this, m_group, "optAll", tr("All borrowers"));
    optCourse = option(this, m_group, "optCourse", tr("The borrowers of the course:"));
    cboCourse = new QComboBox(this);
    cboCourse->setObjectName(QStringLiteral("cboCourse"));
    // The course and level lists are read once, at construction.
    cboCourse->addItems(lookupNames(Lookups::Kind::Course));
    optLevel = option(this, m_group, "optLevel", tr("The borrowers of the level:"));
    cboLevel = new QComboBox(this);
    cboLevel->setObjectName(QStringLiteral("cboLevel"));
    cboLevel->addItems(lookupNames(Lookups::Kind::Level));
    offer(m_offered, optCurrent, optShown, tr("The current borrower: %1"),
          tr("The %1 borrowers now shown in the list"));
    // An option whose list is empty cannot be chosen.
    optCourse->setEnabled(cboCourse->count() > 0);
    optLevel->setEnabled(cboLevel->count() > 0);
    connect(optCourse, &QRadioButton::toggled, cboCourse, &QWidget::setEnabled);
    connect(optLevel, &QRadioButton::toggled, cboLevel, &QWidget::setEnabled);

    QGridLayout* grid = options();
    grid->addWidget(optCurrent, 0, 0, 1, 2);
    grid->addWidget(optShown, 1, 0, 1, 2);
    grid->addWidget(optAll, 2, 0, 1, 2);
    grid->addWidget(optCourse, 3, 0);
    grid->addWidget(cboCourse, 3, 1);
    grid->addWidget(optLevel, 4, 0);
    grid->addWidget(cboLevel, 4, 1);
    addSheetFields(5, cboLevel);
    opening();
}

void LibraryCardDialog::opening()
{
    LabelDialog::opening();
    openOnFirstChoice(optCurrent, optAll);
    // Each combo is enabled only while its option is checked; the toggled connections keep this
    // true afterwards.
    cboCourse->setEnabled(optCourse->isChecked());
    cboLevel->setEnabled(optLevel->isChecked());
}

// Course and level are passed by their shown name, not by a key.
LabelRows::CardChoice LibraryCardDialog::choice() const
{
    LabelRows::CardChoice choice;
    if (optCurrent->isChecked()) {
        choice.which = LabelRows::CardChoice::Which::These;
        choice.studentIds = {m_offered.currentKey};
    } else if (optShown->isChecked()) {
        choice.which = LabelRows::CardChoice::Which::These;
        choice.studentIds = m_offered.shownKeys;
    } else if (optCourse->isChecked()) {
        choice.which = LabelRows::CardChoice::Which::Course;
        choice.name = cboCourse->currentText();
    } else if (optLevel->isChecked()) {
        choice.which = LabelRows::CardChoice::Which::Level;
        choice.name = cboLevel->currentText();
    } else {
        choice.which = LabelRows::CardChoice::Which::All;
    }
    return choice;
}

bool LibraryCardDialog::preview(const labels::SheetOptions& options)
{
    // The dialog is passed on to the label request along with the rows chosen and the sheet
    // options.
    return LabelRequests::libraryCards(choice(), options, this);
}
