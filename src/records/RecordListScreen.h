#pragma once

#include "browse/GridScreen.h"
#include "ui/Modal.h"

#include <QString>

#include <functional>

class RecordListScreen;

// How one list of kept records (books, borrowers, librarians) differs from the others.
struct RecordListConfig {
    GridScreenConfig grid; // texts, list and columns; the screen sets the action buttons
    QString keyColumn;
    // Opens the editor, in add mode or on the list's current row.
    std::function<void(RecordListScreen& screen, bool add)> openEditor;
    // May stop a delete with its own message before the question (it answers true to stop).
    std::function<bool(const QString& key)> refuseDelete;
    // Deletes, re-checking the same rule; false (after its message) when that refused.
    std::function<bool(const QString& key)> remove;
};

// A list screen of kept records: Add New, Modify and Delete work on the list's current row
// through the screen's editor and the data layer's rules.
class RecordListScreen : public GridScreen {
    Q_OBJECT
public:
    RecordListScreen(RecordListConfig config, QWidget* parent);

    const QString& keyColumn() const { return m_config.keyColumn; }
    // The current row's key; empty when the list has none.
    QString currentKey();
    // The keys of the rows the list shows now (after its filter, in its order), once all are
    // read.
    QStringList shownKeys();

    // An opener of an editor class. Modifying, it is given the current row's key before it
    // loads; `afterLoad` then completes it from the list row (its lookup boxes).
    template <typename Editor>
    static auto opener(std::function<void(Editor&, RecordListScreen&)> afterLoad = {})
    {
        return [afterLoad](RecordListScreen& screen, bool add) {
            Editor editor(screen.recordSet(), &screen);
            editor.add_state = add;
            if (!add)
                editor.Old_ID = screen.recordSet().value(screen.keyColumn()).toString();
            editor.Form_Load();
            if (!add && afterLoad)
                afterLoad(editor, screen);
            ui::show_modal(editor);
        };
    }

    // refuseDelete and remove for a row other records may use: refused with the in-use
    // warning before the question, and again when `remove` (true: deleted) finds it taken up
    // meanwhile.
    static void refuseWhileInUse(RecordListConfig& config,
                                 std::function<bool(const QString& key)> inUse,
                                 std::function<bool(const QString& key)> remove);

private:
    void modify();
    void deleteCurrent();

    RecordListConfig m_config;
};
