/*
 * Provides shared modify and delete steps for grid screens. deleteCurrent runs the steps in order:
 * read the key, ask refuse, confirm, remove, then requery at the old position. deleteUnlessInUse
 * wraps it so that an entry in use is refused both before the question and when removal reports
 * it.
 */
#include "RecordActions.h"

#include "browse/GridScreen.h"
#include "data/Globals.h"
#include "data/ModProcedures.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/WaitCursor.h"

#include <optional>

namespace RecordActions {

bool hasRowToModify(GridScreen& screen)
{
    RecordSet& rs = screen.recordSet();
    // The record set must sit on a record: a count above 0 is not enough while it is before the
    // first or after the last.
    if (rs.recordCount() > 0 && !rs.bof() && !rs.eof())
        return true;
    ui::message(ui::Icon::Warning, QStringLiteral("No record to modify."));
    return false;
}

void refuseInUse()
{
    ui::message(
        ui::Icon::Warning,
        QStringLiteral("Record cannot be deleted becuase it already used by other records.") +
            QStringLiteral("\r\n") +
            QStringLiteral("If you really want to delete this record, first delete all "
                           "records that uses this record (ex. Barrowed Books)."));
}

void deleteCurrent(GridScreen& screen, const QString& keyColumn,
                   const std::function<bool(const QString& key)>& refuse,
                   const std::function<bool(const QString& key)>& remove)
{
    RecordSet& rs = screen.recordSet();
    if (rs.recordCount() == 0) {
        ui::message(ui::Icon::Warning, QStringLiteral("No record to delete."));
        return;
    }
    // Each failing step is reported and the next one runs.
    QString key;
    try {
        key = rs.value(keyColumn).toString();
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    try {
        if (refuse(key))
            return;
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    if (ui::message(ui::Icon::Critical,
                    QStringLiteral("Are you sure you want to delete the selected record?"),
                    QStringLiteral("Confirm Record Delete"),
                    ui::Buttons::YesNoDefaultNo) != ui::Answer::Yes)
        return;

    bool deleted = false;
    {
        WaitCursor wait;
        // The position is taken before removing, so the requery can return to the same place.
        const qint16 position = qint16(rs.absolutePosition());
        try {
            // A DbError from remove leaves deleted false, and the requery still runs.
            deleted = remove(key);
        } catch (const DbError& error) {
            ModProcedures::show_error(error);
        }
        try {
            rs.requeryAt(position);
        } catch (const DbError& error) {
            ModProcedures::show_error(error);
        }
    }
    // The success message needs remove to have returned true; a refusal inside remove shows its
    // own warning.
    if (deleted)
        ui::message(ui::Icon::Information, QStringLiteral("Record has been successfully deleted."),
                    QStringLiteral("Confirm"));
}

void deleteUnlessInUse(GridScreen& screen, const QString& keyColumn,
                       const std::function<bool(const QString& key)>& inUse,
                       const std::function<bool(const QString& key)>& remove)
{
    deleteCurrent(
        screen, keyColumn,
        [&](const QString& key) {
            // true means refused: the warning has been shown and deleteCurrent stops before
            // asking.
            if (!inUse(key))
                return false;
            refuseInUse();
            return true;
        },
        [&](const QString& key) {
            // false after a refusal here keeps deleteCurrent from reporting success, though it
            // still requeries.
            if (remove(key))
                return true;
            refuseInUse(); // taken up at another desk meanwhile
            return false;
        });
}

} // namespace RecordActions
