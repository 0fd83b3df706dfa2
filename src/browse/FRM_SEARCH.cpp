#include "FRM_SEARCH.h"

#include "data/engine/DbError.h"
#include "data/recordset/RecordSet.h"
#include "ui/Messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

FRM_SEARCH::FRM_SEARCH(QWidget* parent)
    : CriterionDialog(tr("Search Records"),
                      tr("Enter a text which you want to search and select a field where to "
                         "locate it. Click 'Cancel' if you want to cancel searching of records"),
                      tr("Search for:"), tr("Search"), parent)
{
    setObjectName(QStringLiteral("FRM_SEARCH"));
    // A new text starts a new search from the top; a new column does not.
    connect(Text1, &QLineEdit::textChanged, this, [this] { next_mode = false; });
}

void FRM_SEARCH::opening()
{
    CriterionDialog::opening();
    Command1->setText(tr("Search"));
    next_mode = false;
}

void FRM_SEARCH::done(int result)
{
    saved_position = 0;
    CriterionDialog::done(result);
}

void FRM_SEARCH::apply(const QString& criterion)
{
    source_rs->find(criterion);
}

void FRM_SEARCH::restorePosition()
{
    // An empty list, or one with no current row, has no row to go back to.
    if (saved_position >= 1 && saved_position <= source_rs->recordCount())
        source_rs->setAbsolutePosition(saved_position);
}

void FRM_SEARCH::Command1_Click()
{
    if (!inputGiven())
        return;
    try {
        saved_position = source_rs->absolutePosition();
        if (!next_mode) {
            source_rs->moveFirst();
            applyText();
            if (!source_rs->eof()) {
                next_mode = true;
                Command1->setText(tr("Search Next"));
            } else {
                ui::message(
                    ui::Icon::Warning,
                    tr("Could not find '%1' in '%2'.").arg(Text1->text(), Combo1->currentText()));
                restorePosition();
            }
        } else {
            source_rs->moveNext();
            applyText();
            if (source_rs->eof()) {
                ui::message(ui::Icon::Information, tr("Search completed."));
                next_mode = false;
                restorePosition();
            }
        }
    } catch (const DbError& error) {
        // Nothing was found: the row the user had stays current.
        restorePosition();
        reportFailure(error);
    }
}
