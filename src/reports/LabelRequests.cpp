/*
 * Turns a librarian's choice of books or borrowers into a label sheet and shows it. Each request
 * reads the rows under a wait cursor and builds the sheet only when rows came back. It then hands
 * the result to show, which chooses between a "nothing found" note, a list of warnings and the
 * modal preview. A database error ends the request with show_error before anything else is shown.
 */
#include "LabelRequests.h"

#include "LabelPreview.h"
#include "data/engine/DbError.h"
#include "data/engine/DisplayFormat.h"
#include "data/library/Globals.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"
#include "ui/WaitCursor.h"

#include <QCoreApplication>

namespace LabelRequests {

namespace {

QString nothingToPrint(const LabelRows::BookChoice& choice)
{
    using Which = LabelRows::BookChoice::Which;
    // All breaks out of the switch to the general message below it.
    switch (choice.which) {
    case Which::These:
        return QCoreApplication::translate("LabelRequests",
                                           "The books chosen are no longer in the catalogue.");
    case Which::ArrivedSince:
        // The date is shown in the program's short date format.
        return QCoreApplication::translate("LabelRequests", "No books arrived since %1.")
            .arg(DisplayFormat::shortDate(choice.since));
    case Which::All:
        break;
    }
    return QCoreApplication::translate("LabelRequests", "There are no books in the catalogue.");
}

QString nothingToPrint(const LabelRows::CardChoice& choice)
{
    using Which = LabelRows::CardChoice::Which;
    switch (choice.which) {
    case Which::These:
        return QCoreApplication::translate("LabelRequests",
                                           "The borrowers chosen are no longer in the records.");
    case Which::Course:
        return QCoreApplication::translate("LabelRequests", "No borrowers take the course %1.")
            .arg(choice.name);
    case Which::Level:
        return QCoreApplication::translate("LabelRequests", "No borrowers are in the level %1.")
            .arg(choice.name);
    case Which::All:
        break;
    }
    return QCoreApplication::translate("LabelRequests", "There are no borrowers in the records.");
}

// What the sheet left out, each with why, told before the sheet is seen.
void tellLeftOut(const QStringList& warnings)
{
    // At most ten warnings are listed; with 14 warnings the message shows ten and then "... and 4
    // more."
    constexpr int Listed = 10;
    QStringList lines = warnings.mid(0, Listed);
    if (warnings.size() > Listed)
        lines << QCoreApplication::translate("LabelRequests", "... and %1 more.")
                     .arg(warnings.size() - Listed);
    ui::message(
        ui::Icon::Warning,
        QCoreApplication::translate("LabelRequests", "Not everything chosen can be printed:\n\n%1")
            .arg(lines.join(QLatin1Char('\n'))));
}

// A sheet built from no rows says what the choice found none of.
bool show(const labels::LabelSheet& sheet, const QString& noRows,
          const labels::LabelTemplate& paper, QWidget* parent)
{
    // Nothing printed and nothing left out means the choice found no rows, so the choice's own
    // message is shown.
    if (sheet.labels == 0 && sheet.warnings.isEmpty()) {
        ui::message(ui::Icon::Information, noRows);
        return false;
    }
    // Warnings are told first, even when some labels remain to be previewed.
    if (!sheet.warnings.isEmpty())
        tellLeftOut(sheet.warnings);
    // Every row was left out, so after the warnings there is no sheet to preview.
    if (sheet.labels == 0)
        return false;
    labels::LabelPreview preview(sheet, paper, parent);
    // The preview is modal and lives in this function's scope, so the sheet it refers to stays
    // alive until the preview closes.
    ui::show_modal(preview);
    return true;
}

} // namespace

bool bookLabels(const LabelRows::BookChoice& choice, const labels::SheetOptions& options,
                QWidget* parent)
{
    labels::LabelSheet sheet;
    try {
        WaitCursor wait;
        const QList<LabelRows::BookLabelRow> rows = LabelRows::books(db_connection, choice);
        // With no rows the sheet stays default-built, and show reports the choice's own message.
        if (!rows.isEmpty())
            sheet = labels::bookLabels(rows, options);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return false;
    }
    return show(sheet, nothingToPrint(choice), options.sheet, parent);
}

bool libraryCards(const LabelRows::CardChoice& choice, const labels::SheetOptions& options,
                  QWidget* parent)
{
    labels::LabelSheet sheet;
    try {
        WaitCursor wait;
        const QList<LabelRows::CardRow> rows = LabelRows::cards(db_connection, choice);
        if (!rows.isEmpty())
            sheet = labels::libraryCards(LabelRows::institutionName(db_connection), rows, options);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return false;
    }
    return show(sheet, nothingToPrint(choice), options.sheet, parent);
}

} // namespace LabelRequests
