// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandbookText.h"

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

namespace {

struct Marks {
    std::string_view open;
    std::string_view close;
};
constexpr Marks kWindowMarks{"<!-- Fenster -->", "<!-- /Fenster -->"};
constexpr Marks kPageMarks{"<!-- Seite -->", "<!-- /Seite -->"};

// A mark alone on its line goes with its line break.
std::size_t EndWithLineBreak(std::string_view text, std::size_t begin, std::size_t end)
{
    const bool lineStart = begin == 0 || text[begin - 1] == '\n';
    return lineStart && end < text.size() && text[end] == '\n' ? end + 1 : end;
}

// Keeps or drops the passages between marks.
std::string Passages(std::string_view text, const Marks& marks, bool keep)
{
    std::string result;
    std::size_t at = 0;
    for (std::size_t open = text.find(marks.open); open != std::string_view::npos; open = text.find(marks.open, at)) {
        const std::size_t close = text.find(marks.close, open);
        if (close == std::string_view::npos)
            break; // an open mark without its close keeps the rest as it is
        result.append(text.substr(at, open - at));
        const std::size_t inside = EndWithLineBreak(text, open, open + marks.open.size());
        if (keep)
            result.append(text.substr(inside, close - inside));
        at = EndWithLineBreak(text, close, close + marks.close.size());
    }
    result.append(text.substr(at));
    return result;
}

} // namespace

std::string HandbookFor(std::string_view markdown, Shell shell)
{
    const std::string kept = Passages(markdown, kWindowMarks, shell == Shell::Window);
    return Passages(kept, kPageMarks, shell == Shell::Page);
}
