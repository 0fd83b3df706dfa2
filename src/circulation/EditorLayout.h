#pragma once

#include <QString>

class QDateEdit;
class QDialog;
class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

// Lays out a loan editor: picture and instructions on top, labelled boxes in one or two
// columns, buttons at the bottom right.
class EditorLayout {
public:
    enum Shade { Cream, Grey, White };

    EditorLayout(QDialog* dialog, const QString& instructions);

    QLabel* image() const { return m_image; }
    QLabel* instructions() const { return m_instructions; }

    // A box the user cannot type into, showing the start of its text; with `browse` a small
    // picture button beside it.
    QLineEdit* lockedRow(int column, const char* caption, const char* name, Shade shade,
                         QToolButton** browse = nullptr, const char* browseName = nullptr);
    QLineEdit* textRow(int column, const char* caption, const char* name);
    QDateEdit* dateRow(int column, const char* caption, const char* name);
    QPlainTextEdit* memoRow(int column, const char* caption, const char* name);
    // A small button placed beside the last box of the column.
    QToolButton* sideButton(int column, const char* name);
    QPushButton* button(const char* caption, const char* name);

private:
    QLabel* rowLabel(int column, const char* caption);
    void place(int column, QWidget* field, QToolButton* side = nullptr);

    QDialog* m_dialog;
    QLabel* m_image;
    QLabel* m_instructions;
    QGridLayout* m_grid[2]; // each column its own grid, so a tall box stretches no other row
    QHBoxLayout* m_buttons;
    int m_rows[2] = {0, 0};
    QHBoxLayout* m_lastRow[2] = {nullptr, nullptr};
};
