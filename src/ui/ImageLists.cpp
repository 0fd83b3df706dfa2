/*
 * Draws every program picture with QPainter paths and hands them out as cached icons, or paints
 * them straight onto a caller's painter. Each drawing function paints on a 64-unit grid.
 * paintDrawing scales the painter to the requested pixel size and picks an outline width, render
 * turns one drawing at one size into a pixmap, and cached builds an icon from several sizes on
 * first request. The two drawing tables are indexed by the enum value minus one, and the icon
 * caches are emptied when the application object goes away.
 */
#include "ImageLists.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QTransform>

#include <array>
#include <cmath>
#include <numbers>

// Every picture is drawn on a 64x64 grid and scaled to each size, so one drawing serves all sizes.
namespace {

namespace Colour {
// The palette shared by the drawings; further shades are made from these with darker and lighter.
constexpr QRgb Blue = 0x4a8fd9;
constexpr QRgb Green = 0x4caf50;
constexpr QRgb Red = 0xe0584f;
constexpr QRgb Orange = 0xf39c33;
constexpr QRgb Yellow = 0xf6c343;
constexpr QRgb Purple = 0x8e6ccb;
constexpr QRgb Teal = 0x26a69a;
constexpr QRgb Navy = 0x34465e;
constexpr QRgb Slate = 0x56677a;
constexpr QRgb Steel = 0x9aa8b6;
constexpr QRgb Stone = 0x9db2c7;
constexpr QRgb Skin = 0xf5c9a3;
constexpr QRgb Hair = 0x6b4f3a;
constexpr QRgb Paper = 0xfdfdfb;
constexpr QRgb PaperShade = 0xdde4eb;
constexpr QRgb PaperEdge = 0x8c98a4;
constexpr QRgb Text = 0xb3bfcb;
constexpr QRgb Pink = 0xef8f9c;
constexpr QRgb Wood = 0xf3d2a2;
constexpr QRgb Card = 0xeef2f6;
constexpr QRgb CardLine = 0xc9d2db;
constexpr QRgb Glass = 0xdcebfa;
} // namespace Colour

// The side of the drawing square. paintDrawing scales it to the requested size, so at 32 pixels
// one unit is half a pixel.
constexpr qreal Grid = 64.0;

// What every drawing step needs: the painter, already scaled to the grid, and the rim width for
// the size being drawn.
struct Ink {
    QPainter& p;
    qreal line; // outline width in grid units, wider at small sizes so it stays visible
};

// Filled shape with a darker rim; the optional shadow sits just below to lift it off the toolbar.
void shape(Ink& ink, const QPainterPath& path, QColor fill, QColor edge, bool shadow = false)
{
    // The shadow is the same path shifted 0.8 right and 2.2 down in grid units, filled with
    // translucent black and no rim. It is painted first, so the shape covers all of it but its
    // lower edge.
    if (shadow)
        ink.p.fillPath(path.translated(0.8, 2.2), QColor(0, 0, 0, 42));
    // Round caps and joins keep the corners of thick rims from spiking.
    ink.p.setPen(QPen(edge, ink.line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    ink.p.setBrush(fill);
    ink.p.drawPath(path);
}

void shape(Ink& ink, const QPainterPath& path, QColor fill, bool shadow = false)
{
    // The rim defaults to the fill darkened by darker(165), so a shape needs only one colour.
    shape(ink, path, fill, fill.darker(165), shadow);
}

// Rimless marks drawn on top of shapes (text lines, hands of a clock).
void stroke(Ink& ink, QPointF a, QPointF b, QColor colour, qreal width)
{
    ink.p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    ink.p.drawLine(a, b);
}

// A thick line turned into an outlined shape, for cords and shackles.
QPainterPath thick(const QPainterPath& centre, qreal width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    // The stroker turns the centre line into the outline of a line of that width. simplified
    // merges overlapping pieces, so the rim runs only around the outside.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centre).simplified();
}

// A rectangle with equal corner radii; radius 0 gives sharp corners, which person and librarian
// use to cut the hair out of the face.
QPainterPath rounded(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// The points are joined in order and the path is closed back to the first.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Only the top corners are rounded. The path starts at the bottom left, climbs to the first arc,
// sweeps a quarter turn from 180 to 90 degrees, crosses the top, sweeps from 90 to 0, then drops
// to the bottom right. The square bottom lets a body sit flush on an edge.
QPainterPath topRounded(const QRectF& r, qreal radius)
{
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + radius);
    path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
    path.lineTo(r.right() - radius, r.top());
    path.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    return path;
}

// Builds the arrow along the x axis from the origin, then turns it towards `to` and moves it to
// `from`. For borrowedBooks, (24, 38) to (62, 38) gives length 38 and neck 24: a shaft 10 high for
// 24 units, then a head 23 high over the last 14.
QPainterPath arrow(QPointF from, QPointF to, qreal shaft, qreal head, qreal headLength)
{
    const qreal length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const qreal neck = length - headLength;
    QPainterPath local = polygon({{0, -shaft / 2},
                                  {neck, -shaft / 2},
                                  {neck, -head / 2},
                                  {length, 0},
                                  {neck, head / 2},
                                  {neck, shaft / 2},
                                  {0, shaft / 2}});
    QTransform t;
    t.translate(from.x(), from.y());
    // QTransform applies this rotation to the points before the translation, so the arrow turns
    // about its tail.
    t.rotateRadians(std::atan2(to.y() - from.y(), to.x() - from.x()));
    return t.map(local);
}

QPainterPath gear(QPointF centre, qreal outer, qreal inner, qreal hole, int teeth)
{
    QPolygonF points;
    // Each tooth takes one step of the circle: its base spans ±0.30 step on the inner radius and
    // its top ±0.17 step on the outer. With 8 teeth a step is 45 degrees, so a top spans about 15
    // degrees, a base 27, and the gap between bases 18.
    const qreal step = 2 * std::numbers::pi / teeth;
    auto at = [&](qreal angle, qreal radius) {
        return centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    };
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * step;
        points << at(a - 0.30 * step, inner) << at(a - 0.17 * step, outer)
               << at(a + 0.17 * step, outer) << at(a + 0.30 * step, inner);
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    // The centre hole is cut out of the path, so whatever lies beneath shows through it.
    return path.subtracted(circle(centre, hole));
}

// --- shared pieces ---------------------------------------------------------------------------

void person(Ink& ink, QPointF head, qreal s, QColor shirt, qreal bottom)
{
    // The factor s scales the figure about its head. The body starts 10.5*s below the head's
    // centre and runs down to `bottom`, which is an absolute grid y and is not scaled.
    const QRectF body(head.x() - 15 * s, head.y() + 10.5 * s, 30 * s, bottom - head.y() - 10.5 * s);
    shape(ink, topRounded(body, 11 * s), shirt, true);
    const QPainterPath face = circle(head, 9 * s);
    shape(ink, face, Colour::Skin, QColor(Colour::Skin).darker(150), true);
    // The hair is the part of the face circle inside a strip from 10*s above the head's centre to
    // 2.5*s above it, so it follows the outline of the face.
    const QPainterPath hair =
        face.intersected(rounded(QRectF(head.x() - 10 * s, head.y() - 10 * s, 20 * s, 7.5 * s), 0));
    shape(ink, hair, Colour::Hair);
}

// A sheet with a folded corner and a few lines of text.
void document(Ink& ink, const QRectF& r, int lines)
{
    // The top right corner is cut off 12 units each way; the small triangle drawn next is the fold
    // over it.
    const qreal fold = 12;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    shape(ink, page, Colour::Paper, Colour::PaperEdge, true);
    shape(ink,
          polygon({{r.right() - fold, r.top()},
                   {r.right() - fold, r.top() + fold},
                   {r.right(), r.top() + fold}}),
          Colour::PaperShade, Colour::PaperEdge);
    // Text lines start 10 below the top and 8 apart, with the first kept short of the fold. With
    // top 4 and four lines they fall at 14, 22, 30 and 38, as in add and modify.
    for (int i = 0; i < lines; ++i) {
        const qreal y = r.top() + 10 + i * 8;
        const qreal right = i == 0 ? r.right() - fold - 4 : r.right() - 7;
        stroke(ink, {r.left() + 7, y}, {right, y}, Colour::Text, 3.2);
    }
}

// A closed book standing upright, seen from the front, with the page block along the bottom.
void closedBook(Ink& ink, const QRectF& r, QColor cover)
{
    // Drawn back to front: first the whole rectangle in a darker cover colour with the shadow,
    // then the page block near its bottom. Next comes the front cover, 9 shorter so the pages show
    // below it, then a spine line and a white label.
    shape(ink, rounded(r, 3.5), cover.darker(125), true);
    shape(ink, rounded(QRectF(r.left() + 5, r.bottom() - 8, r.width() - 7, 5.5), 1.5),
          Colour::Paper, Colour::PaperEdge);
    const QRectF front(r.left(), r.top(), r.width(), r.height() - 9);
    shape(ink, rounded(front, 3.5), cover);
    stroke(ink, {front.left() + 6, front.top() + 2.5}, {front.left() + 6, front.bottom() - 2.5},
           cover.darker(130), 2.5);
    shape(ink, rounded(QRectF(front.left() + 11, front.top() + 7, front.width() - 16, 8), 1.5),
          QColor(255, 255, 255, 215), cover.darker(140));
}

// A book lying flat, spine towards the viewer, pages showing at the right end.
void lyingBook(Ink& ink, const QRectF& r, QColor cover)
{
    // The page edge is an inset strip 10 from the right end; two lighter bands near the left mark
    // the spine.
    shape(ink, rounded(r, 3), cover, true);
    shape(ink, rounded(QRectF(r.right() - 10, r.top() + 2.5, 8, r.height() - 5), 1.5),
          Colour::Paper, Colour::PaperEdge);
    const QColor band = cover.lighter(135);
    stroke(ink, {r.left() + 7, r.top() + 3}, {r.left() + 7, r.bottom() - 3}, band, 2.2);
    stroke(ink, {r.left() + 11.5, r.top() + 3}, {r.left() + 11.5, r.bottom() - 3}, band, 2.2);
}

void clockFace(Ink& ink, QPointF c, qreal r)
{
    // The blue ring is a full disc with a paper disc 4.5 smaller on top. The hands stop 9 and 10
    // short of the rim and meet under a red pin.
    shape(ink, circle(c, r), Colour::Blue, true);
    shape(ink, circle(c, r - 4.5), Colour::Paper, QColor(Colour::Blue).darker(150));
    stroke(ink, c, c + QPointF(0, -(r - 9)), Colour::Navy, 3.4);
    stroke(ink, c, c + QPointF(r - 10, 2), Colour::Navy, 3.4);
    ink.p.setPen(Qt::NoPen);
    ink.p.setBrush(QColor(Colour::Red));
    ink.p.drawEllipse(c, 2.4, 2.4);
}

// --- the 32x32 pictures ----------------------------------------------------------------------

void borrowers(Ink& ink)
{
    // The farther figure is drawn first and smaller, so the nearer one overlaps it.
    person(ink, {42, 16}, 0.85, Colour::Blue, 56);
    person(ink, {24, 24}, 1.0, Colour::Green, 60);
}

void books(Ink& ink)
{
    lyingBook(ink, {6, 46, 52, 13}, Colour::Red);
    lyingBook(ink, {11, 33, 46, 13}, Colour::Blue);
    // The top book is tilted 7 degrees about (32, 26), with its rectangle given around that point;
    // save and restore keep the turn off later drawing.
    ink.p.save();
    ink.p.translate(32, 26);
    ink.p.rotate(-7);
    lyingBook(ink, {-24, -7, 46, 13}, Colour::Green);
    ink.p.restore();
}

void librarian(Ink& ink)
{
    const QPointF head(32, 15);
    const qreal s = 1.15;
    const QRectF body(head.x() - 17 * s, head.y() + 11 * s, 34 * s, 60 - head.y() - 11 * s);
    shape(ink, topRounded(body, 12 * s), Colour::Navy, true);
    const qreal top = body.top();
    shape(ink, polygon({{25, top}, {39, top}, {32, top + 14}}), Colour::Paper, Colour::PaperEdge);
    shape(
        ink,
        polygon(
            {{30, top + 1.5}, {34, top + 1.5}, {35.5, top + 17}, {32, top + 22}, {28.5, top + 17}}),
        Colour::Red);
    shape(ink, rounded(QRectF(39, top + 9, 9, 6.5), 1.5), Colour::Yellow);
    const QPainterPath face = circle(head, 10);
    shape(ink, face, Colour::Skin, QColor(Colour::Skin).darker(150), true);
    shape(ink, face.intersected(rounded(QRectF(head.x() - 11, head.y() - 11, 22, 8), 0)),
          Colour::Hair);
}

void level(Ink& ink)
{
    const QPainterPath stairs = polygon({{5, 59},
                                         {5, 49},
                                         {17, 49},
                                         {17, 39},
                                         {29, 39},
                                         {29, 29},
                                         {41, 29},
                                         {41, 19},
                                         {58, 19},
                                         {58, 59}});
    shape(ink, stairs, Colour::Teal, true);
    const QColor tread = QColor(Colour::Teal).lighter(140);
    // Each tread gets a highlight 3 in from its corner. The top tread is 17 wide rather than 12,
    // so its line runs 14 instead of 9.
    for (const QPointF& step : {QPointF(5, 49), QPointF(17, 39), QPointF(29, 29), QPointF(41, 19)})
        stroke(ink, step + QPointF(3, 3), step + QPointF(step.x() == 41 ? 14 : 9, 3), tread, 2.2);
    // The pole stands on the top step, and the pennant hangs from its head.
    stroke(ink, {51, 19}, {51, 3}, Colour::Slate, 2.6);
    shape(ink, polygon({{52, 3.5}, {62, 7.5}, {52, 11.5}}), Colour::Red);
}

void course(Ink& ink)
{
    QPainterPath cap;
    cap.moveTo(16, 26);
    cap.lineTo(16, 40);
    cap.cubicTo(22, 47, 42, 47, 48, 40);
    cap.lineTo(48, 26);
    cap.closeSubpath();
    // The crown is drawn before the board so the board covers its top; the cord then starts at the
    // board's centre button.
    shape(ink, cap, Colour::Navy, true);
    shape(ink, polygon({{32, 8}, {61, 21}, {32, 34}, {3, 21}}), QColor(Colour::Navy).lighter(135),
          QColor(Colour::Navy).darker(140), true);
    QPainterPath cord;
    cord.moveTo(32, 21);
    cord.lineTo(53, 27);
    cord.lineTo(53, 41);
    // The cord is a stroked path, so it takes a rim like any other shape.
    shape(ink, thick(cord, 2.6), Colour::Yellow, QColor(Colour::Yellow).darker(150));
    shape(ink, polygon({{50, 39}, {56, 39}, {58, 51}, {48, 51}}), Colour::Yellow);
    shape(ink, circle({32, 21}, 3), Colour::Yellow);
}

// A tag pointing left with its tip at the origin and a hole 11 in from it, so callers place and
// turn it with the painter.
QPainterPath tag()
{
    return polygon({{0, 0}, {12, -12}, {38, -12}, {38, 12}, {12, 12}})
        .subtracted(circle({11, 0}, 3.6));
}

void category(Ink& ink)
{
    // Two tags hanging from the top left, the front one carrying a label.
    ink.p.save();
    // Both tags turn 45 degrees about their tips: the blue one at (20, 5), then the orange one at
    // (5, 20) in front of it. The label lines use the orange tag's turned coordinates.
    ink.p.translate(20, 5);
    ink.p.rotate(45);
    shape(ink, tag(), Colour::Blue, true);
    ink.p.restore();
    ink.p.save();
    ink.p.translate(5, 20);
    ink.p.rotate(45);
    shape(ink, tag(), Colour::Orange, true);
    stroke(ink, {20, -4}, {33, -4}, QColor(255, 255, 255, 210), 2.8);
    stroke(ink, {20, 3.5}, {29, 3.5}, QColor(255, 255, 255, 210), 2.8);
    ink.p.restore();
}

void librarySetup(Ink& ink)
{
    const QColor stone(Colour::Stone);
    // A temple front of roof, beam, four columns and base, each a shade of stone, with the gear
    // over its lower right corner.
    shape(ink, polygon({{4, 22}, {32, 6}, {60, 22}}), stone, true);
    shape(ink, rounded(QRectF(7, 22, 50, 5), 1), stone.darker(112));
    for (qreal x : {10.0, 21.0, 32.0, 43.0})
        shape(ink, rounded(QRectF(x, 27, 7, 21), 1), stone.lighter(112));
    shape(ink, rounded(QRectF(4, 48, 56, 7), 1.5), stone.darker(112), true);
    shape(ink, gear({47, 46}, 15, 11, 4.8, 8), Colour::Orange, true);
}

void about(Ink& ink)
{
    // A blue disc with a white dot above a white bar, both drawn without rims.
    shape(ink, circle({32, 32}, 27), Colour::Blue, true);
    ink.p.setPen(Qt::NoPen);
    ink.p.setBrush(Qt::white);
    ink.p.drawEllipse(QPointF(32, 18.5), 5, 5);
    ink.p.drawPath(rounded(QRectF(27.5, 27, 9, 24), 3));
}

void add(Ink& ink)
{
    // The green badge overlaps the sheet's lower right. Its white cross is two 18 by 7 bars, both
    // centred on (44, 44).
    document(ink, {8, 4, 38, 52}, 4);
    shape(ink, circle({44, 44}, 16), Colour::Green, true);
    ink.p.setPen(Qt::NoPen);
    ink.p.setBrush(Qt::white);
    ink.p.drawPath(rounded(QRectF(35, 40.5, 18, 7), 1.5));
    ink.p.drawPath(rounded(QRectF(40.5, 35, 7, 18), 1.5));
}

void modify(Ink& ink)
{
    document(ink, {8, 4, 38, 52}, 4);
    ink.p.save();
    // The pencil is built along the x axis with its point at the origin, then moved to (24, 56)
    // and turned 45 degrees up to the right, across the sheet.
    ink.p.translate(24, 56);
    ink.p.rotate(-45);
    const qreal half = 5.5;
    // One shadow is filled for the pencil's whole outline before any piece, instead of one per
    // piece.
    ink.p.fillPath(
        polygon({{0, 0}, {11, -half}, {50, -half}, {50, half}, {11, half}}).translated(1.5, 2),
        QColor(0, 0, 0, 42));
    // From the point outwards: bare wood to 11, a dark tip to 4, the yellow body to 39, a steel
    // band to 44 and the eraser to 50.
    shape(ink, polygon({{0, 0}, {11, -half}, {11, half}}), Colour::Wood);
    shape(ink, polygon({{0, 0}, {4, -2}, {4, 2}}), Colour::Navy);
    shape(ink, rounded(QRectF(11, -half, 28, 2 * half), 0.5), Colour::Yellow);
    stroke(ink, {13, 0}, {37, 0}, QColor(Colour::Yellow).darker(120), 1.6);
    shape(ink, rounded(QRectF(39, -half, 5, 2 * half), 0.5), Colour::Steel);
    shape(ink, rounded(QRectF(44, -half, 6, 2 * half), 2), Colour::Pink);
    ink.p.restore();
}

void lock(Ink& ink)
{
    QPainterPath shackle;
    // The shackle is a half circle over (32, 21) with straight legs down to 32. Flat caps end the
    // legs square, and the body drawn next covers them from 28 down.
    shackle.moveTo(21, 32);
    shackle.lineTo(21, 21);
    shackle.arcTo(QRectF(21, 10, 22, 22), 180, -180);
    shackle.lineTo(43, 32);
    shape(ink, thick(shackle, 7, Qt::FlatCap), Colour::Steel, true);
    shape(ink, rounded(QRectF(11, 28, 42, 31), 5), Colour::Yellow, true);
    stroke(ink, {16, 33}, {48, 33}, QColor(Colour::Yellow).lighter(125), 2.2);
    shape(ink,
          circle({32, 41}, 4.6).united(polygon({{29.6, 43}, {34.4, 43}, {35.5, 52}, {28.5, 52}})),
          Colour::Navy);
}

void unused(Ink& ink)
{
    // A blank card with one line across its top.
    shape(ink, rounded(QRectF(6, 14, 52, 36), 4), Colour::Card, Colour::PaperEdge, true);
    stroke(ink, {12, 24}, {52, 24}, Colour::CardLine, 2.2);
}

void loginHistory(Ink& ink)
{
    // A list sheet whose rows alternate long and short lines, with the clock over its lower right
    // corner.
    shape(ink, rounded(QRectF(4, 4, 42, 52), 3.5), Colour::Paper, Colour::PaperEdge, true);
    for (int row = 0; row < 4; ++row) {
        const qreal y = 14 + row * 10.5;
        shape(ink, rounded(QRectF(9.5, y - 3, 6, 6), 1), Colour::Blue);
        stroke(ink, {21, y}, {row % 2 ? 34.0 : 39.0, y}, Colour::Text, 3.2);
    }
    clockFace(ink, {45, 45}, 16.5);
}

void reports(Ink& ink)
{
    // Back to front: the sheet going in at the top, then the body with its highlight and green
    // light, then the slot. Last comes the sheet coming out, with three blue lines.
    shape(ink, rounded(QRectF(17, 4, 30, 22), 1), Colour::Paper, Colour::PaperEdge, true);
    stroke(ink, {22, 11}, {42, 11}, Colour::Text, 2.8);
    stroke(ink, {22, 17}, {36, 17}, Colour::Text, 2.8);
    shape(ink, rounded(QRectF(4, 21, 56, 27), 5), Colour::Slate, true);
    stroke(ink, {9, 25.5}, {55, 25.5}, QColor(Colour::Slate).lighter(130), 2.2);
    ink.p.setPen(Qt::NoPen);
    ink.p.setBrush(QColor(Colour::Green).lighter(115));
    ink.p.drawEllipse(QPointF(52, 32), 2.6, 2.6);
    shape(ink, rounded(QRectF(12, 37, 40, 5), 2), QColor(Colour::Navy).darker(115));
    shape(ink, rounded(QRectF(15, 39.5, 34, 21), 1), Colour::Paper, Colour::PaperEdge);
    for (int i = 0; i < 3; ++i)
        stroke(ink, {20, 45.5 + i * 5.5}, {i == 2 ? 34.0 : 44.0, 45.5 + i * 5.5}, Colour::Blue,
               2.6);
}

void bookRecords(Ink& ink)
{
    // The cover is wider than the pages and dips under the centre at the bottom.
    QPainterPath cover;
    cover.moveTo(2, 20);
    cover.lineTo(2, 55);
    cover.lineTo(27, 55);
    cover.quadTo(32, 60, 37, 55);
    cover.lineTo(62, 55);
    cover.lineTo(62, 20);
    cover.closeSubpath();
    shape(ink, cover, Colour::Blue, true);
    QPainterPath left;
    left.moveTo(32, 17);
    left.cubicTo(25, 11, 15, 10, 6, 13);
    left.lineTo(6, 50);
    left.cubicTo(15, 47, 25, 48, 32, 54);
    left.closeSubpath();
    // The right page is the left one mirrored about x = 32: the transform maps x to 64 - x.
    const QPainterPath right = QTransform(-1, 0, 0, 1, 64, 0).map(left);
    shape(ink, left, Colour::Paper, Colour::PaperEdge);
    shape(ink, right, Colour::Paper, Colour::PaperEdge);
    // Each left line slopes down towards the gutter, and the right line mirrors it; the last right
    // line is shorter.
    for (int i = 0; i < 4; ++i) {
        const qreal y = 21 + i * 7.5;
        stroke(ink, {11, y}, {27, y + 1.5}, Colour::Text, 2.6);
        stroke(ink, {37, y + 1.5}, {i == 3 ? 46.0 : 53.0, y}, Colour::Text, 2.6);
    }
}

void borrowedBooks(Ink& ink)
{
    closedBook(ink, {5, 6, 32, 52}, Colour::Purple);
    // The arrow starts inside the book and points out to the right.
    shape(ink, arrow({24, 38}, {62, 38}, 10, 23, 14), Colour::Green, true);
}

void dueBooks(Ink& ink)
{
    // A calendar: sheet, red header and two rings, then a 4 by 3 grid of day boxes. The box in the
    // second column of the second row is red, and the warning badge goes on top.
    shape(ink, rounded(QRectF(5, 8, 50, 48), 4), Colour::Paper, Colour::PaperEdge, true);
    shape(ink, topRounded(QRectF(5, 8, 50, 13), 4), Colour::Red);
    for (qreal x : {16.0, 39.0})
        shape(ink, rounded(QRectF(x, 2.5, 5, 12), 2.5), Colour::Slate);
    ink.p.setPen(Qt::NoPen);
    ink.p.setBrush(QColor(Colour::PaperShade));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            ink.p.drawRoundedRect(QRectF(10.5 + col * 11, 26 + row * 9.5, 8, 6.5), 1.5, 1.5);
    ink.p.setBrush(QColor(Colour::Red).lighter(125));
    ink.p.drawRoundedRect(QRectF(21.5, 35.5, 8, 6.5), 1.5, 1.5);
    // The warning badge: the day has come.
    shape(ink, circle({46, 46}, 15), Colour::Orange, true);
    ink.p.setPen(Qt::NoPen);
    ink.p.setBrush(Qt::white);
    ink.p.drawPath(rounded(QRectF(42.5, 35, 7, 14), 3));
    ink.p.drawEllipse(QPointF(46, 54), 3.6, 3.6);
}

void returnedBooks(Ink& ink)
{
    closedBook(ink, {5, 6, 32, 52}, Colour::Teal);
    QPainterPath curve;
    curve.moveTo(40, 24);
    curve.cubicTo(60, 20, 64, 48, 44, 46);
    // The curved shaft and the head are united into one path, so a single rim and shadow go round
    // both.
    shape(ink, thick(curve, 8, Qt::FlatCap).united(arrow({46, 46}, {26, 46.5}, 8, 22, 13)),
          Colour::Orange, true);
}

// --- the 16x16 pictures ----------------------------------------------------------------------

void browse(Ink& ink)
{
    const QPointF lens(25, 25);
    QPainterPath handle;
    handle.moveTo(37, 37);
    handle.lineTo(56, 56);
    // The handle is drawn before the lens ring so the ring covers its inner end; the white arc is
    // a glint on the glass.
    shape(ink, thick(handle, 12), Colour::Slate);
    shape(ink, circle(lens, 21), Colour::Slate);
    shape(ink, circle(lens, 13.5), Colour::Glass, QColor(Colour::Slate).darker(130));
    ink.p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    ink.p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree: the arc starts at 100 degrees and sweeps 70.
    ink.p.drawArc(QRectF(lens.x() - 8, lens.y() - 8, 16, 16), 100 * 16, 70 * 16);
}

using Drawing = void (*)(Ink&);

// The order must follow the enum Large: entry number - 1 holds picture number, so Borrowers = 1 is
// index 0.
constexpr std::array<Drawing, ImageLists::LargeCount> LargeDrawings = {
    borrowers,    books,   librarian,   level,         course,   category,
    librarySetup, about,   add,         modify,        lock,     unused,
    loginHistory, reports, bookRecords, borrowedBooks, dueBooks, returnedBooks};

constexpr std::array<Drawing, ImageLists::SmallCount> SmallDrawings = {browse};

void paintDrawing(QPainter& painter, Drawing draw, int size)
{
    // save and restore leave the caller's painter as it was, as paint promises.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / Grid, size / Grid);
    // About 1 px of rim at 16, 2 px at 64.
    const qreal rimPixels = 0.75 + 1.25 * size / Grid;
    // The rim width is converted to grid units, pixels times 64 over size. At 16 pixels, 0.75 +
    // 1.25 × 0.25 = 1.0625 pixels becomes 4.25 units; at 64 it is 2 pixels and 2 units.
    Ink ink{painter, rimPixels * Grid / size};
    draw(ink);
    painter.restore();
}

QPixmap render(Drawing draw, int size)
{
    // A transparent premultiplied image gives the pixmap an alpha channel around the drawing.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintDrawing(painter, draw, size);
    // The painter is ended before the image is converted, so all of the painting is in it.
    painter.end();
    return QPixmap::fromImage(image);
}

template <std::size_t N>
QIcon cached(std::array<QIcon, N>& cache, const std::array<Drawing, N>& drawings, int number,
             std::initializer_list<int> sizes)
{
    // Numbers outside 1..N give a null icon.
    if (number < 1 || number > int(N))
        return {};
    QIcon& icon = cache[std::size_t(number - 1)];
    // An icon is built only on first request, with one pixmap per listed size, so QIcon can pick
    // the nearest size when it is shown.
    if (icon.isNull()) {
        for (int size : sizes)
            icon.addPixmap(render(drawings[std::size_t(number - 1)], size));
    }
    return icon;
}

// Shared by all calls: filled lazily by cached and cleared by dropCaches.
std::array<QIcon, ImageLists::LargeCount> largeCache;
std::array<QIcon, ImageLists::SmallCount> smallCache;
bool watching = false;

// Pixmaps must not outlive the application object, so the caches empty when it goes.
void dropCaches()
{
    largeCache.fill(QIcon());
    smallCache.fill(QIcon());
    // Reset so that a later application object registers the routine again.
    watching = false;
}

void watchApplication()
{
    if (!watching) {
        // qAddPostRoutine runs dropCaches when the QCoreApplication is destroyed.
        qAddPostRoutine(dropCaches);
        watching = true;
    }
}

} // namespace

namespace ImageLists {

QIcon i32x32(Large picture)
{
    // Called on every request; only the first call registers the cleanup.
    watchApplication();
    // Toolbar-sized icons carry pixmaps from 16 to 64 pixels; the small ones stop at 32.
    return cached(largeCache, LargeDrawings, int(picture), {16, 24, 32, 48, 64});
}

QIcon i16x16(Small picture)
{
    watchApplication();
    return cached(smallCache, SmallDrawings, int(picture), {16, 24, 32});
}

bool paint(QPainter& painter, Large picture, int size)
{
    const int number = int(picture);
    // Paints uncached and at any size, using the same table and range check as the icons.
    if (number < 1 || number > LargeCount)
        return false;
    paintDrawing(painter, LargeDrawings[std::size_t(number - 1)], size);
    return true;
}

} // namespace ImageLists
