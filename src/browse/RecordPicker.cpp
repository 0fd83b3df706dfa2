/*
 * A dialog that lists records and hands the chosen one back through handBack, which a subclass
 * supplies. Its record set is opened in the constructor and read in the background, and Search,
 * Filter and Sort stay disabled until the reading ends. As the user types, TypeAhead moves to the
 * first key match, or failing that the first name match. On Enter, chooseCode looks for the exact
 * key among all rows before Select is pressed. setTypeAhead supplies the two columns and the
 * refusal text these steps use.
 */
#include "RecordPicker.h"

#include "FRM_FILTER.h"
#include "FRM_SEARCH.h"
#include "FRM_SORT.h"
#include "GridRecords.h"
#include "OpenBrowseDialog.h"
#include "data/recordset/SqlText.h"
#include "ui/DialogSetup.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/ScreenPlacement.h"
#include "ui/TypeAhead.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RecordPicker::RecordPicker(const QString& title, const QString& gridCaption,
                           const QString& statement, const QList<GridColumn>& columns,
                           QWidget* parent)
    : QDialog(parent)
    , Caption(DataGrid::captionBar(gridCaption, this))
    , DataGrid1(new DataGrid(this))
    , Command1(new QPushButton(tr("Select"), this))
    , Command2(new QPushButton(tr("Search"), this))
    , Command3(new QPushButton(tr("Filter"), this))
    , Command4(new QPushButton(tr("Sort"), this))
    , Command5(new QPushButton(tr("Reload"), this))
    , Command6(new QPushButton(tr("Cancel"), this))
{
    setWindowTitle(title);
    // CustomizeWindowHint with these hints leaves a title bar with only the close, minimise and
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint);
    ui::setObjectNames({{DataGrid1, "DataGrid1"},
                        {Command1, "Command1"},
                        {Command2, "Command2"},
                        {Command3, "Command3"},
                        {Command4, "Command4"},
                        {Command5, "Command5"},
                        {Command6, "Command6"}});
    Command1->setDefault(true);
    DataGrid1->setAccessibleName(gridCaption); // read out by the bar above it
    DataGrid1->setColumns(columns);
    layOut();

    connect(Command1, &QPushButton::clicked, this, &RecordPicker::Command1_Click);
    connect(Command2, &QPushButton::clicked, this,
            [this] { openBrowseDialog<FRM_SEARCH>(m_rs, DataGrid1, this); });
    connect(Command3, &QPushButton::clicked, this,
            [this] { openBrowseDialog<FRM_FILTER>(m_rs, DataGrid1, this); });
    connect(Command4, &QPushButton::clicked, this,
            [this] { openBrowseDialog<FRM_SORT>(m_rs, DataGrid1, this); });
    connect(Command5, &QPushButton::clicked, this, &RecordPicker::reloadRecord);
    // Cancel rejects; a close by the window's box is handled in closeEvent.
    connect(Command6, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    // A long list fills in while the picker is open; search, filter and sort wait for it.
    const auto showLoading = [this] {
        for (QPushButton* button : {Command2, Command3, Command4})
            button->setEnabled(!m_rs.isLoading());
    };
    connect(&m_rs, &RecordSet::rowsReset, this, showLoading);
    connect(&m_rs, &RecordSet::loaded, this, showLoading);
    GridRecords::readInBackground(m_rs, this);
    // The set is opened only after readInBackground, as GridRecords requires, and no parameters
    // are bound.
    GridRecords::open(m_rs, statement, {}, DataGrid1);
    // Enter after typing takes the record the whole code names, not whichever row is nearest.
    m_typeAhead = new TypeAhead(
        DataGrid1, [this](const QString& typed) { moveToTyped(typed); },
        [this](const QString& code) {
            // A code that matches no key has already been refused by chooseCode, so Select is not
            // pressed.
            if (chooseCode(code))
                Command1_Click();
        });
}

void RecordPicker::layOut()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : {Command1, Command2, Command3, Command4, Command5, Command6})
        row->addWidget(button);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(Caption);
    layout->addWidget(DataGrid1, 1);
    layout->addSpacing(8);
    layout->addWidget(line);
    layout->addSpacing(8);
    layout->addLayout(row);
    resize(900, 480);
}

void RecordPicker::setTypeAhead(const QString& keyColumn, const QString& nameColumn,
                                const QString& noMatch)
{
    m_keyColumn = keyColumn;
    m_nameColumn = nameColumn;
    m_noMatch = noMatch;
}

void RecordPicker::refuseCode(const QString& code)
{
    // arg puts the code into the lowest-numbered % marker of the text given to setTypeAhead.
    ui::message(ui::Icon::Warning, m_noMatch.arg(code));
}

bool RecordPicker::moveTo(const QString& criterion)
{
    // The row before the search is restored when nothing is found or the search fails, but only if
    // it still lies within 1 to the count.
    const int was = m_rs.absolutePosition();
    try {
        // moveFirst runs before find, so each search begins at the first row.
        m_rs.moveFirst();
        m_rs.find(criterion);
        // eof after find means no row matched.
        if (!m_rs.eof())
            return true;
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    if (was >= 1 && was <= m_rs.recordCount())
        m_rs.setAbsolutePosition(was);
    return false;
}

void RecordPicker::moveToTyped(const QString& typed)
{
    if (m_rs.recordCount() == 0)
        return;
    // Example: "Ma" typed, with key StudentID and name StudentName, tries StudentID like Ma*, and
    // StudentName like Ma* only if nothing matched.
    if (!moveTo(m_keyColumn + QStringLiteral(" like ") + typed + QLatin1Char('*')))
        moveTo(m_nameColumn + QStringLiteral(" like ") + typed + QLatin1Char('*'));
}

bool RecordPicker::chooseCode(const QString& code)
{
    m_rs.waitLoaded(); // a code names one record: look among all of them
    // This is an exact match on the key: unlike moveToTyped there is no wildcard and no fallback
    // to the name.
    if (!moveTo(m_keyColumn + QStringLiteral(" = ") + SqlText::quoted(code))) {
        refuseCode(code);
        return false;
    }
    return true;
}

bool RecordPicker::chooseTyped(const QString& typed, bool enter)
{
    const QString code = typed.trimmed();
    // The trimmed text is stored in the type-ahead even when nothing is chosen; it is cleared only
    // when Enter is about to choose.
    m_typeAhead->setTyped(code);
    if (!enter || code.isEmpty())
        return false;
    m_typeAhead->clear();
    // handBack runs only when the code was found, so a refused code returns false without handing
    // anything back.
    return chooseCode(code) && handBack();
}

void RecordPicker::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ScreenPlacement::place(this, ModProcedures::center_on_screen);
    DataGrid1->setFocus(); // on the current row, where the arrows and typing start
}

void RecordPicker::closeEvent(QCloseEvent* event)
{
    // The close box cancels; Esc does not.
    setResult(QDialog::Rejected);
    event->accept();
}

void RecordPicker::reloadRecord()
{
    GridRecords::reload(m_rs);
}

void RecordPicker::Command1_Click()
{
    // With no current row (an empty set, or before the first or after the last row), a warning is
    // shown and the dialog stays open.
    if (m_rs.recordCount() <= 0 || m_rs.bof() || m_rs.eof()) {
        ui::message(ui::Icon::Warning, tr("No record to select."));
        return;
    }
    // A handBack that returns false keeps the dialog open on the same list.
    if (handBack())
        done(QDialog::Accepted);
}
