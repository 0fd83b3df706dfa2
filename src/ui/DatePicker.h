#pragma once

#include <QDateEdit>

// A date box where Tab and Shift+Tab leave for the next or previous control, as in every
// other box; the arrow keys and a typed separator move between day, month and year.
class DatePicker : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};
