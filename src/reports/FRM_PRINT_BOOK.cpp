/*
 * Builds a dialog of ten radio choices, nine title ranges and one for every book, in one button
 * group whose ids run from 1 to 10. On Command1 the checked id goes to ReportRequests twice: once
 * to get the report's statement, which statement() returns until the dialog hides, and once to run
 * the books report.
 */
#include "FRM_PRINT_BOOK.h"

#include "ReportRequests.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

FRM_PRINT_BOOK::FRM_PRINT_BOOK(QWidget* parent)
    : PrintOptionDialog(parent)
    , Label8(new QLabel(tr("Select Books From:"), this))
    , Label1(new QLabel(tr("Optional:"), this))
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("FRM_PRINT_BOOK"));
    Label8->setObjectName(QStringLiteral("Label8"));
    Label1->setObjectName(QStringLiteral("Label1"));
    // The ranges name the letters the titles begin with; only the last choice is words.
    const char* const ranges[] = {"A - C", "D - F", "G - I", "J - L", "M - O",
                                  "P - R", "S - U", "V - X", "Y -Z"};
    QRadioButton** const members[] = {&Option1, &Option2, &Option3, &Option4, &Option5,
                                      &Option6, &Option7, &Option8, &Option9, &Option10};
    // Button ids start at 1, so each id equals the option's number, Option1 to Option10, and
    // selectedOption passes it on unchanged.
    for (int i = 0; i < 10; ++i) {
        auto* option =
            new QRadioButton(i < 9 ? QString::fromLatin1(ranges[i]) : tr("Print all"), this);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        m_group->addButton(option, i + 1);
        *members[i] = option;
    }
    // Two columns of ranges, then the one choice that takes every book.
    QGridLayout* grid = options();
    grid->addWidget(Label8, 0, 0, 1, 2);
    // The first five ranges fill column 0, rows 1 to 5; the other four fill column 1, rows 1 to 4,
    // beside them.
    for (int i = 0; i < 5; ++i)
        grid->addWidget(*members[i], i + 1, 0);
    for (int i = 5; i < 9; ++i)
        grid->addWidget(*members[i], i - 4, 1);
    grid->addWidget(Label1, 6, 0, 1, 2);
    grid->addWidget(Option10, 7, 0);
    grid->setColumnMinimumWidth(0, 110);
    grid->setColumnMinimumWidth(1, 110);
    // Checks the first range, so a choice is set when the dialog first shows.
    opening();
}

void FRM_PRINT_BOOK::opening()
{
    Option1->setChecked(true);
}

int FRM_PRINT_BOOK::selectedOption() const
{
    // checkedId is -1 when no button is checked; qMax turns that into 1, the first range.
    return qMax(1, m_group->checkedId());
}

void FRM_PRINT_BOOK::Command1_Click()
{
    const int option = selectedOption();
    m_statement = ReportRequests::bookStatement(option).sql;
    ReportRequests::books(option);
}

void FRM_PRINT_BOOK::hideEvent(QHideEvent* event)
{
    // The kept statement lasts only while the dialog is shown.
    m_statement.clear();
    PrintOptionDialog::hideEvent(event);
}
