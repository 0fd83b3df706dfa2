/*
 * Builds a screen's heading strip: a fixed-size picture on the left and, beside it, a bold
 * dark-red title above a word-wrapped description. The three labels are public children with
 * object names, so a screen can reach them after construction.
 */
#include "ScreenHeader.h"

#include "ImageLists.h"

#include <QBoxLayout>
#include <QLabel>

ScreenHeader::ScreenHeader(ImageLists::Large picture, int pictureSize, const QString& title,
                           const QString& description, QWidget* parent)
    : QWidget(parent)
    , Image1(new QLabel(this))
    , Label9(new QLabel(title, this))
    , Label11(new QLabel(description, this))
{
    Image1->setObjectName(QStringLiteral("Image1"));
    Label9->setObjectName(QStringLiteral("Label9"));
    Label11->setObjectName(QStringLiteral("Label11"));
    // The icon is taken from the 32x32 list and drawn at pictureSize, so 48 gives a 48x48 pixmap
    // in a 48x48 label.
    Image1->setPixmap(ImageLists::i32x32(picture).pixmap(pictureSize, pictureSize));
    Image1->setFixedSize(pictureSize, pictureSize);
    QFont titleFont = Label9->font();
    titleFont.setBold(true);
    // The title is 15 per cent larger than the inherited font: 10 points become 11.5.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    Label9->setFont(titleFont);
    QPalette darkRed = Label9->palette();
    darkRed.setColor(QPalette::WindowText, QColor(128, 0, 0));
    Label9->setPalette(darkRed);
    Label11->setWordWrap(true);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(Label9);
    texts->addWidget(Label11);
    texts->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Top alignment keeps the picture level with the title when the description wraps; stretch 1
    // gives the texts all spare width.
    layout->addWidget(Image1, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
}
