// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandbookAnchors.h"

#include "InputText.h"

namespace {

// Letters and digits as far as German headings go: ASCII, the Latin-1
// letters (but × and ÷), and anything beyond Latin-1 as it is.
bool IsLetterOrDigit(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'))
        return true;
    if (c >= 0xC0 && c <= 0xFF)
        return c != 0xD7 && c != 0xF7;
    return c > 0xFF;
}

char32_t Lower(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    return c;
}

// The code points of UTF-8 text; a byte that starts no character stands for itself.
std::u32string CodePoints(std::string_view utf8)
{
    std::u32string points;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t next = 1; next < length && at + next < utf8.size(); ++next)
            point = (point << 6) | (static_cast<unsigned char>(utf8[at + next]) & 0x3F);
        points.push_back(point);
        at += length;
    }
    return points;
}

} // namespace

std::string HeadingAnchor(std::string_view heading)
{
    std::u32string anchor;
    for (const char32_t c : CodePoints(heading)) {
        if (IsLetterOrDigit(c) || c == U'-')
            anchor.push_back(Lower(c));
        else if (c == U' ')
            anchor.push_back(U'-');
    }
    return Utf8OfCodePoints(anchor);
}
