#pragma once

#include <QToolButton>

// A button that shows a picture only. The style draws no focus frame on a tool button, so
// this one draws its own: the keyboard's place stays in sight.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr)
        : QToolButton(parent)
    {}

protected:
    void paintEvent(QPaintEvent* event) override;
};
