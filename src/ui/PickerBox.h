#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QLineEdit;

// A locked box that a picker fills. What is typed into it is a search for the picker: a
// scanner's burst followed by Enter asks for the record whose key is the whole code; a person's
// first key opens the picker with it once the typing pauses, and the picker takes the rest.
class PickerBox : public QObject {
    Q_OBJECT
public:
    // `enter`: the code ended with Enter, so the record it names is wanted at once.
    using Open = std::function<void(const QString& typed, bool enter)>;

    // Keys typed faster than this belong to one code.
    static constexpr int BurstGapMs = 120;

    PickerBox(QLineEdit* box, Open open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openWith(bool enter);

    QLineEdit* m_box;
    Open m_open;
    QString m_typed;
    QTimer m_pause;
};
