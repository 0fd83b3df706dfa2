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
