#include "TestRegistry.h"

#include "ui/ImageLists.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace {

// Share of pixels that are not fully transparent, 0 to 1.
double coverage(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            painted += qAlpha(argb.pixel(x, y)) > 0;
    return double(painted) / (argb.width() * argb.height());
}

QImage picture(const QIcon& icon, int size)
{
    return icon.pixmap(size, size).toImage();
}

} // namespace

class ImageListsTest : public QObject {
    Q_OBJECT
private slots:
    void pictures_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("number");
        for (int n = 1; n <= ImageLists::LargeCount; ++n)
            QTest::addRow("32x32 #%d", n) << true << n;
        for (int n = 1; n <= ImageLists::SmallCount; ++n)
            QTest::addRow("16x16 #%d", n) << false << n;
    }

    // Drawn at the list's own size (not scaled from another), and big enough to read.
    void pictures()
    {
        QFETCH(bool, large);
        QFETCH(int, number);
        const int size = large ? 32 : 16;
        const QIcon icon = large ? ImageLists::i32x32(ImageLists::Large(number))
                                 : ImageLists::i16x16(ImageLists::Small(number));
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = picture(icon, size);
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY2(coverage(image) > 0.2, qPrintable(QString::number(coverage(image))));
    }

    void largePicturesDifferFromEachOther()
    {
        QList<QImage> images;
        for (int n = 1; n <= ImageLists::LargeCount; ++n)
            images << picture(ImageLists::i32x32(ImageLists::Large(n)), 32)
                          .convertToFormat(QImage::Format_ARGB32);
        for (int a = 0; a < images.size(); ++a)
            for (int b = a + 1; b < images.size(); ++b)
                QVERIFY2(
                    images[a] != images[b],
                    qPrintable(QStringLiteral("#%1 and #%2 are the same").arg(a + 1).arg(b + 1)));
    }

    void drawnOnce()
    {
        QCOMPARE(ImageLists::i32x32(ImageLists::Large::LibrarySetup).cacheKey(),
                 ImageLists::i32x32(ImageLists::Large::LibrarySetup).cacheKey());
        QCOMPARE(ImageLists::i16x16(ImageLists::Small::Browse).cacheKey(),
                 ImageLists::i16x16(ImageLists::Small::Browse).cacheKey());
    }

    void unknownNumbers_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("number");
        for (int n : {0, ImageLists::LargeCount + 1, -1})
            QTest::addRow("32x32 #%d", n) << true << n;
        for (int n : {0, ImageLists::SmallCount + 1, -1})
            QTest::addRow("16x16 #%d", n) << false << n;
    }

    void unknownNumbers()
    {
        QFETCH(bool, large);
        QFETCH(int, number);
        QVERIFY((large ? ImageLists::i32x32(ImageLists::Large(number))
                       : ImageLists::i16x16(ImageLists::Small(number)))
                    .isNull());
    }
};
SHELVANE_TEST(ImageListsTest)

#include "test_image_lists.moc"
