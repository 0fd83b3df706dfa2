#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace labels {

// Code 128 reads every printable ASCII character; Code 39 is for older scanners that know
// nothing else, and carries only upper-case letters, digits and - . $ / + % and space.
enum class Symbology { Code128, Code39 };

// The bars of one symbol, in millimetres from the top left of its quiet zone on the left.
// `size` is the whole symbol with both quiet zones: at most the width asked for, less when the
// bars would otherwise grow wider than scanners read comfortably.
struct Barcode {
    QList<QRectF> bars;
    QSizeF size;
    qreal module = 0; // the narrowest bar, in millimetres
};

// Bars drawn narrower than this do not scan reliably off a laser printer.
constexpr qreal NarrowestBarMm = 0.25;

// The symbol of `key` in a room of `widthMm` by `heightMm`, its quiet zones included; nothing,
// with a sentence naming the key in `why`, for a key a scanner could not give back exactly (a
// character outside printable ASCII, or one the symbology cannot carry) or one whose bars would
// be narrower than NarrowestBarMm in that width.
std::optional<Barcode> encode(const QString& key, Symbology symbology, qreal widthMm,
                              qreal heightMm, QString* why);

} // namespace labels
