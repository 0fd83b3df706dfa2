#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

// The record set's cells are UTF-8 text. These read them as the filter and the sort need:
// inline, since both call them for every row.
namespace CellText {

inline bool isAscii(std::string_view text)
{
    unsigned char any = 0;
    for (char c : text)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

inline char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

// The code point at text[i], moving i past it; false for what is not UTF-8 (an overlong form,
// a surrogate, a cut sequence), which the callers leave to QString.
inline bool nextCodePoint(std::string_view text, std::size_t& i, char32_t& c)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t n = lead < 0x80   ? 1
                          : lead < 0xC2 ? 0
                          : lead < 0xE0 ? 2
                          : lead < 0xF0 ? 3
                          : lead < 0xF5 ? 4
                                        : 0;
    if (n == 0 || i + n > text.size())
        return false;
    c = n == 1 ? lead : lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[n] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return false;
    i += n;
    return true;
}

inline void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The text case-folded as QString::toCaseFolded folds it (simple folding, one code point at a
// time), as UTF-8 in out; false when the text is not UTF-8.
inline bool foldUtf8(std::string_view text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            out += lower(text[i++]);
            continue;
        }
        char32_t c = 0;
        if (!nextCodePoint(text, i, c))
            return false;
        appendUtf8(out, QChar::toCaseFolded(c));
    }
    return true;
}

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline std::optional<double> parseNumber(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    bool ok = false;
    const double value = QByteArray(text.data(), qsizetype(text.size())).trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Case-insensitive three-way comparison of two UTF-8 texts.
inline int foldCompare(std::string_view a, std::string_view b)
{
    if (isAscii(a) && isAscii(b)) {
        const std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            const char x = lower(a[i]);
            const char y = lower(b[i]);
            if (x != y)
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
        }
        return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
    }
    return fromUtf8(a).compare(fromUtf8(b), Qt::CaseInsensitive);
}

} // namespace CellText
