#include "reports/Barcode.h"

#include <QCoreApplication>

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace labels {

namespace {

// Scanners want ten modules of nothing on either side of the bars.
constexpr int QuietModules = 10;
// Wider bars make a symbol longer than a hand scanner's window without reading any better.
constexpr qreal WidestModuleMm = 0.5;
// One dot of a 600 dpi printer, which a 300 dpi one prints as half a dot of its own: bars of
// whole dots come out as wide as drawn.
constexpr qreal PrinterDotMm = 25.4 / 600;

QString quoted(const QString& key)
{
    return QStringLiteral("\u201c") + key + QStringLiteral("\u201d");
}

// The first character of `key` that `symbology` cannot carry so that a scanner gives it back
// as it is, or a null character.
QChar uncarried(const QString& key, Symbology symbology)
{
    static const QString code39 = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%");
    for (const QChar c : key) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return c;
        if (symbology == Symbology::Code39 && !code39.contains(c))
            return c;
    }
    return {};
}

QString symbologyName(Symbology symbology)
{
    return symbology == Symbology::Code39 ? QStringLiteral("Code 39") : QStringLiteral("Code 128");
}

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

} // namespace

std::optional<Barcode> encode(const QString& key, Symbology symbology, qreal widthMm,
                              qreal heightMm, QString* why)
{
    auto refuse = [why](const QString& sentence) {
        if (why)
            *why = sentence;
        return std::nullopt;
    };
    if (key.isEmpty())
        return refuse(QCoreApplication::translate("Barcode", "An empty key has no barcode."));
    if (const QChar c = uncarried(key, symbology); !c.isNull())
        return refuse(QCoreApplication::translate(
                          "Barcode", "%1 has the character %2, which %3 cannot carry so that "
                                     "a scanner gives it back.")
                          .arg(quoted(key),
                               c.isPrint() ? quoted(QString(c))
                                           : QStringLiteral("U+%1").arg(uint(c.unicode()), 4, 16,
                                                                        QLatin1Char('0')),
                               symbologyName(symbology)));

    const std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return refuse(
            QCoreApplication::translate("Barcode", "There was no memory to make the barcode of %1.")
                .arg(quoted(key)));
    symbol->symbology = symbology == Symbology::Code39 ? BARCODE_CODE39 : BARCODE_CODE128;
    symbol->show_hrt = 0; // the label prints the key in its own type
    symbol->output_options |= BARCODE_NO_QUIET_ZONES;
    const QByteArray data = key.toLatin1();
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                        int(data.size())) >= ZINT_ERROR ||
        ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector ||
        symbol->width <= 0)
        return refuse(
            QCoreApplication::translate("Barcode", "%1 has no %2 barcode: %3")
                .arg(quoted(key), symbologyName(symbology), QString::fromLatin1(symbol->errtxt)));

    const int modules = symbol->width + 2 * QuietModules;
    const qreal room = widthMm / modules;
    if (room < NarrowestBarMm)
        return refuse(QCoreApplication::translate(
                          "Barcode", "%1 is too long for this label: its narrowest bars would "
                                     "be %2 mm wide, and scanners need %3 mm.")
                          .arg(quoted(key))
                          .arg(room, 0, 'f', 2)
                          .arg(NarrowestBarMm, 0, 'f', 2));
    qreal module = std::min(room, WidestModuleMm);
    if (const qreal whole = std::floor(module / PrinterDotMm) * PrinterDotMm;
        whole >= NarrowestBarMm)
        module = whole;

    // zint's vector units: the symbol's width in them over its width in modules.
    const qreal unit = module * symbol->width / symbol->vector->width;
    const qreal left = QuietModules * module;
    Barcode barcode;
    barcode.module = module;
    barcode.size = QSizeF(modules * module, heightMm);
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        barcode.bars.append(QRectF(left + r->x * unit, 0, r->width * unit, heightMm));
    return barcode;
}

} // namespace labels
