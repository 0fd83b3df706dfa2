#pragma once

#include "ui/PickerBox.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// Where an editor's row goes and how its box behaves.
struct RowOptions {
    int column = 0;              // 0 or 1
    const char* label = nullptr; // the caption's object name, where one is referred to
    bool selectAllOnFocus = true;
};

// The frame of every editor that adds, changes, lends or returns: picture and instructions
// on top, labelled rows in one or two columns, buttons at the bottom right. Tab goes down the
// first column, then the second, then along the buttons; the first box that Tab stops at
// takes the focus when the editor opens.
class EditorFrame : public QDialog {
    Q_OBJECT
public:
    QLabel* Image1; // the editor's picture
    QLabel* Label2; // its instructions

protected:
    // Without instructions the editor has no header.
    EditorFrame(const QString& instructions, QWidget* parent);

    QLineEdit* textRow(const QString& caption, const char* box, int maxLength,
                       RowOptions options = {});
    // A box the program fills and the user only reads: Tab passes it by.
    QLineEdit* shownRow(const QString& caption, const char* box, RowOptions options = {});
    // A locked box a picker fills. A key typed or scanned into it is the picker's search (see
    // PickerBox); the browse button beside it opens the picker as it is. Tab stops at the box,
    // not at the button.
    QLineEdit* pickerRow(const QString& caption, const char* box, const char* button,
                         QToolButton*& browse, PickerBox::Open openPicker, RowOptions options = {});
    QDateEdit* dateRow(const QString& caption, const char* box, RowOptions options = {});
    QPlainTextEdit* memoRow(const QString& caption, const char* box, RowOptions options = {});
    QCheckBox* checkRow(const QString& caption, const char* box, RowOptions options = {});
    // A small button beside the last box of the column.
    QToolButton* sideButton(const char* name, int column = 0);
    // A button: Enter presses it while it has the focus, the default button otherwise.
    QPushButton* button(const QString& caption, const char* name);
    // The button that closes the editor without writing; the focus moving to it runs no
    // leave-the-box rule.
    QPushButton* cancelButton(const QString& caption, const char* name);

    // The end of a successful add: the confirmation, then the offer to add another. Yes runs
    // `startAnother` and keeps the editor open; No closes it.
    // Empty texts: the general ones, of any record.
    void offerAnother(const std::function<void()>& startAnother, const QString& added = {},
                      const QString& question = {});

    // A leave-the-box rule, run whenever the focus moves from the box to anything else in the
    // editor but Cancel (so Cancel always cancels), or to a button clicked with the mouse (that
    // button's own checks follow); a false answer keeps the focus in the box.
    void validateOnLeave(QLineEdit* box, std::function<bool()> accept);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(int column, QWidget* field, const QString& caption, const char* label);

    QGridLayout* m_columns[2]; // each its own grid, so a tall box stretches no other row
    int m_rowCount[2] = {0, 0};
    QHBoxLayout* m_lastRow[2] = {nullptr, nullptr};
    QHBoxLayout* m_buttons;
    QPushButton* m_cancel = nullptr;
    QHash<QLineEdit*, std::function<bool()>> m_leaveRules;
    bool m_validating = false;
};
