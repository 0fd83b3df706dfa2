// Writes the program's icon for the desktop's icon theme: a PNG at each size asked for and a
// scalable SVG, all painted by the same code as the window icon. Run by the build; not
// installed.
//
//   shelvane-icons OUTDIR NAME SIZE...
//     OUTDIR/hicolor/SIZExSIZE/apps/NAME.png for each SIZE
//     OUTDIR/hicolor/scalable/apps/NAME.svg

#include "ui/ImageLists.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>

namespace {

// The SVG is painted at the size of the grid the pictures are drawn on, where the rims are
// as wide as the pictures were designed with.
constexpr int SvgSize = 64;

int fail(const QString& message)
{
    QTextStream(stderr) << "shelvane-icons: " << message << Qt::endl;
    return 1;
}

QString folder(const QString& root, const QString& theme)
{
    return root + QStringLiteral("/hicolor/") + theme + QStringLiteral("/apps");
}

bool writePng(const QString& root, const QString& name, int size)
{
    const QString dir = folder(root, QStringLiteral("%1x%1").arg(size));
    if (!QDir().mkpath(dir))
        return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ImageLists::paint(painter, ImageLists::ProgramPicture, size);
    painter.end();
    return image.save(dir + u'/' + name + QStringLiteral(".png"), "PNG");
}

bool writeSvg(const QString& root, const QString& name, const QString& title)
{
    const QString dir = folder(root, QStringLiteral("scalable"));
    if (!QDir().mkpath(dir))
        return false;
    QSvgGenerator svg;
    svg.setFileName(dir + u'/' + name + QStringLiteral(".svg"));
    svg.setSize(QSize(SvgSize, SvgSize));
    // The generator gives the size in millimetres: at 96 dpi they come to 64 CSS pixels.
    svg.setResolution(96);
    svg.setViewBox(QRect(0, 0, SvgSize, SvgSize));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    ImageLists::paint(painter, ImageLists::ProgramPicture, SvgSize);
    return painter.end();
}

} // namespace

int main(int argc, char* argv[])
{
    // Painting needs the GUI library set up; the build runs this on the offscreen platform.
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4)
        return fail(QStringLiteral("usage: shelvane-icons OUTDIR NAME SIZE..."));
    const QString root = args[1];
    const QString name = args[2];
    for (const QString& text : args.mid(3)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size < 1)
            return fail(QStringLiteral("not a size: ") + text);
        if (!writePng(root, name, size))
            return fail(QStringLiteral("cannot write the %1 px icon under ").arg(size) + root);
    }
    if (!writeSvg(root, name, QStringLiteral("Ostrel Shelvane")))
        return fail(QStringLiteral("cannot write the scalable icon under ") + root);
    return 0;
}
