/*
 * Checks the ImageLists pictures. Every numbered large (32x32) and small (16x16) picture exists at
 * its own size and paints more than a fifth of its pixels, and no two large pictures are alike.
 * Asking twice returns an icon with the same cacheKey. Numbers outside the range give null icons
 * and paint nothing. ImageLists::paint draws a large picture into a given square on a caller's
 * painter and leaves its pen, brush, transform and antialiasing as they were. The helpers turn
 * icons into images and inspect pixels, and comparisons convert to ARGB32 so that pixel formats do
 * not make equal pictures differ.
 */
#include "TestRegistry.h"

#include "ui/ImageLists.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

namespace {

// Share of pixels that are not fully transparent, 0 to 1.
double coverage(const QImage& image)
{
    // Converting first lets qAlpha read a real alpha value whatever format the source had.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            painted += qAlpha(argb.pixel(x, y)) > 0;
    // Example: a 16x16 image with 64 painted pixels gives 64 / 256 = 0.25.
    return double(painted) / (argb.width() * argb.height());
}

QImage picture(const QIcon& icon, int size)
{
    // The pixmap can come back smaller than asked when the icon lacks that size; pictures() checks
    // both the available sizes and the result's size.
    return icon.pixmap(size, size).toImage();
}

QImage blank(int size)
{
    // Premultiplied ARGB filled with transparent makes every pixel 0, which clearOutside and the
    // blank comparisons rely on.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Every pixel outside the square (x, y, size, size) is untouched.
bool clearOutside(const QImage& image, int x, int y, int size)
{
    // The square's pixels may hold anything.
    const QRect square(x, y, size, size);
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px)
            if (!square.contains(px, py) && image.pixel(px, py) != 0)
                return false;
    return true;
}

} // namespace

class ImageListsTest : public QObject {
    Q_OBJECT
private slots:
    void pictures_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("number");
        // Pictures are numbered from 1 up to the count; 0 and count + 1 are covered by
        // unknownNumbers.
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
        // The row's int is cast straight to the Large or Small enum.
        const QIcon icon = large ? ImageLists::i32x32(ImageLists::Large(number))
                                 : ImageLists::i16x16(ImageLists::Small(number));
        QVERIFY(!icon.isNull());
        // The icon must hold that exact size, so it was drawn at it rather than scaled from
        // another.
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = picture(icon, size);
        QCOMPARE(image.size(), QSize(size, size));
        // The failure message shows the measured share.
        QVERIFY2(coverage(image) > 0.2, qPrintable(QString::number(coverage(image))));
    }

    void largePicturesDifferFromEachOther()
    {
        QList<QImage> images;
        for (int n = 1; n <= ImageLists::LargeCount; ++n)
            images << picture(ImageLists::i32x32(ImageLists::Large(n)), 32)
                          .convertToFormat(QImage::Format_ARGB32);
        // Each pair is compared once (b > a); the message gives 1-based numbers.
        for (int a = 0; a < images.size(); ++a)
            for (int b = a + 1; b < images.size(); ++b)
                QVERIFY2(
                    images[a] != images[b],
                    qPrintable(QStringLiteral("#%1 and #%2 are the same").arg(a + 1).arg(b + 1)));
    }

    void drawnOnce()
    {
        // Equal cache keys show the icon was built once and handed out again.
        QCOMPARE(ImageLists::i32x32(ImageLists::Large::LibrarySetup).cacheKey(),
                 ImageLists::i32x32(ImageLists::Large::LibrarySetup).cacheKey());
        QCOMPARE(ImageLists::i16x16(ImageLists::Small::Browse).cacheKey(),
                 ImageLists::i16x16(ImageLists::Small::Browse).cacheKey());
    }

    void unknownNumbers_data()
    {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("number");
        // Zero, one past the last, and a negative number.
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
        // paint takes only the Large enum, so only large numbers are tried on a painter. It must
        // return false and leave the canvas blank.
        if (large) {
            QImage image = blank(32);
            QPainter painter(&image);
            QVERIFY(!ImageLists::paint(painter, ImageLists::Large(number), 32));
            // Ends the painter before the image is compared.
            painter.end();
            QCOMPARE(image, blank(32));
        }
    }

    void paintedOnAnyPainter_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("size");
        QTest::addColumn<QPoint>("at");
        // The sizes the icons hold, each somewhere else on a larger surface.
        QTest::addRow("program picture at 16")
            << int(ImageLists::ProgramPicture) << 16 << QPoint(0, 0);
        QTest::addRow("program picture at 32")
            << int(ImageLists::ProgramPicture) << 32 << QPoint(7, 3);
        QTest::addRow("program picture at 64")
            << int(ImageLists::ProgramPicture) << 64 << QPoint(20, 41);
        QTest::addRow("a rotated one at 48")
            << int(ImageLists::Large::Category) << 48 << QPoint(9, 30);
        QTest::addRow("the last one at 24") << ImageLists::LargeCount << 24 << QPoint(50, 1);
    }

    // The picture painted on someone else's painter is the icon's at that size, in the square
    // asked for, and the painter is left as it was for whatever it paints next.
    void paintedOnAnyPainter()
    {
        QFETCH(int, number);
        QFETCH(int, size);
        QFETCH(QPoint, at);
        const auto large = ImageLists::Large(number);
        // 80 px of blank margin lets clearOutside catch drawing outside the square.
        QImage canvas = blank(size + 80);
        QPainter painter(&canvas);
        // The offset comes only from the painter's translation, so paint must draw at its own
        // origin and keep the transform it found.
        painter.translate(at);
        // A pen, brush and transform are set so the test can see that paint restores them
        // afterwards.
        const QPen pen(Qt::magenta, 3);
        painter.setPen(pen);
        painter.setBrush(Qt::cyan);
        const QTransform before = painter.transform();
        QVERIFY(ImageLists::paint(painter, large, size));
        QCOMPARE(painter.transform(), before);
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.brush(), QBrush(Qt::cyan));
        // The test never turned antialiasing on, so it must still be off.
        QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
        painter.end();

        QVERIFY(clearOutside(canvas, at.x(), at.y(), size));
        const QImage painted =
            canvas.copy(at.x(), at.y(), size, size).convertToFormat(QImage::Format_ARGB32);
        // The painted square must match the i32x32 icon's pixmap at that size pixel for pixel, so
        // paint and the icon draw the same picture.
        QCOMPARE(painted,
                 picture(ImageLists::i32x32(large), size).convertToFormat(QImage::Format_ARGB32));
    }
};
SHELVANE_TEST(ImageListsTest)

#include "test_image_lists.moc"
