#pragma once

#include <QFrame>
#include <QStyle>

class QLabel;
class QLineEdit;
class QToolButton;
class RecordSet;

// The record counter under a list: first and previous, the current row's number (typed to go
// there) of the count, next and last. The buttons take no focus, so the keys stay where they are.
class RecordNavigator : public QFrame {
    Q_OBJECT
public:
    // The record set is only kept: it need not be open, nor made, yet.
    RecordNavigator(RecordSet& records, QWidget* parent);

    // Shows the current row's number and the count anew.
    void fill_rec_track_info();

    QLineEdit* txtcount;
    QLabel* Label12;
    QLabel* lblmax;
    QToolButton* Command11; // first
    QToolButton* Command12; // previous
    QToolButton* Command13; // next
    QToolButton* Command14; // last

private:
    QToolButton* navButton(const char* name, QStyle::StandardPixmap pixmap, const QString& caption);
    void txtcount_Change();
    void navigate(QToolButton* button);

    RecordSet& m_rs;
};
