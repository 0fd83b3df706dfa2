#pragma once

#include "ImageLists.h"
#include <QWidget>

class QLabel;

// The picture, title and description a list screen carries: the title bold and dark red, the
// description wrapped below it.
class ScreenHeader : public QWidget {
    Q_OBJECT
public:
    ScreenHeader(ImageLists::Large picture, int pictureSize, const QString& title,
                 const QString& description, QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label9;  // the title
    QLabel* Label11; // the description
};
