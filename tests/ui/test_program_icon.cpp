#include "TestRegistry.h"

#include "ui/ImageLists.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cstdlib>

// The icon files the build painted for the desktop (build/icons), checked against the
// picture the program shows as its window icon.
namespace {

QString iconFile(const QString& theme, const char* extension)
{
    return QStringLiteral(SHELVANE_ICON_DIR "/hicolor/") + theme +
           QStringLiteral("/apps/" SHELVANE_APP_ID ".") + QLatin1String(extension);
}

QImage windowPicture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ImageLists::paint(painter, ImageLists::ProgramPicture, size);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Mean difference of the two images over every channel of every pixel, 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return total / (4.0 * a.width() * a.height());
}

} // namespace

class ProgramIconTest : public QObject {
    Q_OBJECT
private slots:
    void pngs_data()
    {
        QTest::addColumn<int>("size");
        for (const QString& size : QStringLiteral(SHELVANE_ICON_SIZES).split(u' '))
            QTest::addRow("%s", qPrintable(size)) << size.toInt();
    }

    // Each size is the window icon's picture painted at that size, not another scaled.
    void pngs()
    {
        QFETCH(int, size);
        const QString file = iconFile(QStringLiteral("%1x%1").arg(size), "png");
        QImage image;
        QVERIFY2(image.load(file), qPrintable(file));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), windowPicture(size));
    }

    // The SVG keeps everything the picture is made of: drawn at the grid's size it is the PNG
    // of that size, give or take the edges' smoothing; larger, only the rims are thinner in
    // the PNG.
    void svg()
    {
        QSvgRenderer svg(iconFile(QStringLiteral("scalable"), "svg"));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(0, 0, 64, 64));
        for (int size : {64, 256}) {
            QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            svg.render(&painter);
            painter.end();
            const QImage expected = windowPicture(size);
            const double difference =
                meanDifference(drawn.convertToFormat(QImage::Format_ARGB32), expected);
            QVERIFY2(difference < (size == 64 ? 0.5 : 6.0),
                     qPrintable(QStringLiteral("%1 px: %2").arg(size).arg(difference)));
        }
    }
};
SHELVANE_TEST(ProgramIconTest)

#include "test_program_icon.moc"
