/*
 * A grid screen for one kind of kept record, whose Add New, Modify and Delete buttons work through
 * the RecordListConfig it holds. Add New and Modify call openEditor. Delete calls refuseDelete,
 * asks the question, then calls remove. withActions sets the three button captions before the base
 * grid is built, so all these lists share them. refuseWhileInUse builds the config's delete pair
 * from an in-use test and a delete, so the same warning appears both before the question and when
 * the delete itself is refused.
 */
#include "RecordListScreen.h"

#include "data/library/Globals.h"
#include "data/library/ModProcedures.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/WaitCursor.h"

#include <QCoreApplication>

#include <optional>

namespace {

GridScreenConfig withActions(GridScreenConfig grid)
{
    grid.command1 = QCoreApplication::translate("RecordListScreen", "Add New");
    grid.command2 = QCoreApplication::translate("RecordListScreen", "Modify");
    grid.command6 = QCoreApplication::translate("RecordListScreen", "Delete");
    grid.defaultButton = 1;
    return grid;
}

void refuseInUse()
{
    ui::message(
        ui::Icon::Warning,
        QCoreApplication::translate(
            "RecordListScreen",
            "Record cannot be deleted becuase it already used by other records.\r\n"
            "If you really want to delete this record, first delete all records that uses this "
            "record (ex. Barrowed Books)."));
}

} // namespace

RecordListScreen::RecordListScreen(RecordListConfig config, QWidget* parent)
    : GridScreen(withActions(config.grid), parent)
    , m_config(std::move(config))
{
    setAction(Command1, [this] { m_config.openEditor(*this, true); });
    setAction(Command2, [this] { modify(); });
    setAction(Command6, [this] { deleteCurrent(); });
}

QString RecordListScreen::currentKey()
{
    RecordSet& rs = recordSet();
    // A non-positive absolutePosition() is taken to mean there is no current row, so the key comes
    // back empty instead of being read from the record set.
    return rs.absolutePosition() > 0 ? rs.value(m_config.keyColumn).toString() : QString();
}

QStringList RecordListScreen::shownKeys()
{
    RecordSet& rs = recordSet();
    if (!rs.isOpen()) // its read failed: it shows nothing
        return {};
    // The method waits first so that recordCount() covers every row, not only the rows read so
    // far. The key column's index is looked up once, outside the loop.
    rs.waitLoaded();
    const int key = rs.fieldIndex(m_config.keyColumn);
    QStringList keys;
    keys.reserve(rs.recordCount());
    for (int row = 0; row < rs.recordCount(); ++row)
        keys << rs.valueAt(row, key).toString();
    return keys;
}

void RecordListScreen::modify()
{
    RecordSet& rs = recordSet();
    // With rows present, bof or eof means the cursor is before the first row or after the last, so
    // there is no row to open the editor on.
    if (rs.recordCount() == 0 || rs.bof() || rs.eof()) {
        ui::message(ui::Icon::Warning, tr("No record to modify."));
        return;
    }
    m_config.openEditor(*this, false);
}

void RecordListScreen::deleteCurrent()
{
    RecordSet& rs = recordSet();
    if (rs.recordCount() == 0) {
        ui::message(ui::Icon::Warning, tr("No record to delete."));
        return;
    }
    // Each failing step is reported and the next one runs.
    QString key;
    try {
        key = rs.value(m_config.keyColumn).toString();
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    try {
        if (m_config.refuseDelete(key))
            return;
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
    }
    if (ui::message(ui::Icon::Critical, tr("Are you sure you want to delete the selected record?"),
                    tr("Confirm Record Delete"), ui::Buttons::YesNoDefaultNo) != ui::Answer::Yes)
        return;

    bool deleted = false;
    {
        WaitCursor wait;
        // The position is taken before the delete so that reloadAt can return the cursor to the
        // same place. reloadAt runs whether the delete succeeded, was refused or threw.
        const int position = rs.absolutePosition(); // a catalogue runs past 16 bits
        try {
            deleted = m_config.remove(key);
        } catch (const DbError& error) {
            ModProcedures::show_error(error);
        }
        reloadAt(position);
    }
    // Only a delete that remove confirmed gets the success message. A refused delete has already
    // shown its own warning, and a failed one has shown its error.
    if (deleted)
        ui::message(ui::Icon::Information, tr("Record has been successfully deleted."),
                    tr("Confirm"));
}

void RecordListScreen::refuseWhileInUse(RecordListConfig& config,
                                        std::function<bool(const QString& key)> inUse,
                                        std::function<bool(const QString& key)> remove)
{
    // When inUse answers false, the question follows. When it answers true, the warning shows and
    // Delete stops before asking.
    config.refuseDelete = [inUse](const QString& key) {
        if (!inUse(key))
            return false;
        refuseInUse();
        return true;
    };
    config.remove = [remove](const QString& key) {
        if (remove(key))
            return true;
        refuseInUse(); // taken up at another desk meanwhile
        return false;
    };
}
