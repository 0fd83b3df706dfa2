#pragma once

#include "ui/Modal.h"
#include "ui/TypedCode.h"

#include <QTimer>

#include <functional>

class QLineEdit;

// A locked box that a picker fills. What is typed into it is a search for the picker: a
// scanner's burst followed by Enter asks for the record whose key is the whole code; a person's
// first key opens the picker with it once the typing pauses, and the picker takes the rest.
class PickerBox : public TypedCode {
    Q_OBJECT
public:
    // `enter`: the code ended with Enter, so the record it names is wanted at once.
    using Open = std::function<void(const QString& typed, bool enter)>;

    // Keys typed faster than this belong to one code.
    static constexpr int BurstGapMs = 120;

    PickerBox(QLineEdit* box, Open open);

    // Hands what was typed to a picker just made for it, which shows itself only when the code
    // did not choose its record at once.
    template <typename Picker>
    static void openPicker(Picker& picker, const QString& typed, bool enter)
    {
        if (!picker.chooseTyped(typed, enter))
            ui::show_modal(picker);
    }

protected:
    OwnKey ownKey(const QKeyEvent& key) override;
    void grown() override;
    void entered(const QString& code) override;

private:
    Open m_open;
    QTimer m_pause;
};
