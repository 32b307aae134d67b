// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParagraphLines.h"

#include "Utf8Characters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <string_view>

namespace {

// Text is set on a grid of 1/64 of a tenth of a millimetre, as Qt sets it.
using Fixed = std::int64_t;
constexpr Fixed kFixedPerTenth = 64;
constexpr char32_t kSoftHyphen = U'\u00AD';

Fixed FloorDivide(Fixed value, Fixed divisor)
{
    return value / divisor - (value % divisor != 0 && (value < 0) != (divisor < 0) ? 1 : 0);
}

Fixed CeilToTenth(Fixed value)
{
    return -FloorDivide(-value, kFixedPerTenth) * kFixedPerTenth;
}

// A face at a size: advances cut to the grid, kerning and the lines'
// heights rounded to it, as Qt's design metrics and HarfBuzz have them.
class Measure {
public:
    explicit Measure(const SheetFont& font)
        : metrics_(MetricsOf(FaceOf(font)))
        , tenths_(static_cast<Fixed>(std::lround(font.sizeMm * 10)))
    {
    }

    Fixed Advance(char32_t character) const
    {
        if (character == kSoftHyphen)
            return 0; // it takes room only where a line breaks at it
        const std::span<const char16_t> measured = MeasuredCharacters();
        const auto found = std::lower_bound(measured.begin(), measured.end(), character);
        // A character the face lacks comes from another one: an em, as a symbol font has it.
        const int units = found != measured.end() && *found == character
            ? metrics_.advances[static_cast<std::size_t>(found - measured.begin())]
            : metrics_.unitsPerEm;
        return FloorDivide(units * tenths_ * kFixedPerTenth, metrics_.unitsPerEm);
    }

    Fixed Kerning(char32_t first, char32_t second) const
    {
        const auto found = std::lower_bound(metrics_.kerning.begin(), metrics_.kerning.end(), std::pair(first, second),
                                            [](const KerningPair& pair, const auto& wanted) {
                                                return std::pair<char32_t, char32_t>(pair.first, pair.second) < wanted;
                                            });
        const bool kerned = found != metrics_.kerning.end() && found->first == first && found->second == second;
        return kerned ? Rounded(found->adjustment) : 0;
    }

    Fixed Overhang(char32_t character) const
    {
        for (const ::Overhang& overhang : metrics_.overhangs) {
            if (overhang.character == character)
                return Rounded(overhang.units);
        }
        return 0;
    }

    Fixed LineHeight() const { return Rounded(metrics_.ascender) + Rounded(metrics_.descender); }
    Fixed Leading() const { return Rounded(metrics_.lineGap); }

private:
    Fixed Rounded(int units) const
    {
        return FloorDivide(2 * units * tenths_ * kFixedPerTenth + metrics_.unitsPerEm, 2 * metrics_.unitsPerEm);
    }

    const FaceMetrics& metrics_;
    Fixed tenths_;
};

// The classes of Unicode's line breaking (UAX #14) that Windows-1252's
// characters fall in; SP stands for every blank a line may end in.
enum class Breaking { AL, NU, OP, CL, CP, QU, GL, EX, SY, IS, PR, PO, HY, BA, BB, B2, IN, CM, SP };
using enum Breaking;

struct ClassMembers {
    std::u32string_view characters;
    Breaking breaking;
};

constexpr ClassMembers kClassMembers[] = {
    {U" \t\r\n", SP},  {U"\u00A0", GL}, {U"([{¡¿‚„", OP}, {U"}", CL},         {U")]", CP},   {U"\"'«»‘’“”‹›", QU},
    {U"!?", EX},       {U"/", SY},      {U",.:;", IS},    {U"$+\\£¤¥±€", PR}, {U"%¢°‰", PO}, {U"-", HY},
    {U"|\u00AD–", BA}, {U"´", BB},      {U"—", B2},       {U"…", IN},
};

Breaking ClassOf(char32_t character)
{
    for (const ClassMembers& members : kClassMembers) {
        if (members.characters.find(character) != std::u32string_view::npos)
            return members.breaking;
    }
    if (character >= U'0' && character <= U'9')
        return NU;
    if (character < U' ' || (character >= U'\u007F' && character < U'\u00A0'))
        return CM;
    return AL;
}

using Classes = std::uint32_t;

constexpr Classes Set(std::initializer_list<Breaking> classes)
{
    Classes set = 0;
    for (const Breaking member : classes)
        set |= Classes{1} << static_cast<int>(member);
    return set;
}

// Before which classes a line may break right after a character of a class,
// with no blank between them; Qt's pair table for these classes.
constexpr Classes kBreaksAfter[] = {
    /* AL */ Set({BB, B2}),
    /* NU */ Set({BB, B2}),
    /* OP */ Set({}),
    /* CL */ Set({AL, NU, OP, PR, PO, BB, B2}),
    /* CP */ Set({OP, PR, PO, BB, B2}),
    /* QU */ Set({}),
    /* GL */ Set({}),
    /* EX */ Set({AL, NU, OP, PR, PO, BB, B2}),
    /* SY */ Set({AL, NU, OP, PR, PO, BB, B2}),
    /* IS */ Set({NU, OP, PR, PO, BB, B2}),
    /* PR */ Set({OP, PR, PO, BB, B2}),
    /* PO */ Set({OP, PR, PO, BB, B2}),
    /* HY */ Set({AL, OP, GL, PR, PO, BB, B2}),
    /* BA */ Set({AL, NU, OP, GL, PR, PO, BB, B2}),
    /* BB */ Set({}),
    /* B2 */ Set({AL, NU, OP, PR, PO, BB}),
    /* IN */ Set({AL, NU, OP, PR, PO, BB, B2}),
};

bool BreaksBetween(Breaking before, Breaking after)
{
    return (kBreaksAfter[static_cast<int>(before)] & Set({after})) != 0;
}

// Where a line may start: after blanks, always (Qt's wrap ends a word at
// any blank), or between two characters as the pair table says, though
// never inside a number (digits with their separators, "1.000" or "3/4").
std::vector<bool> LineChances(const std::vector<char32_t>& text)
{
    std::vector<bool> chances(text.size(), false);
    if (text.empty())
        return chances;
    Breaking before = ClassOf(text[0]) == CM ? AL : ClassOf(text[0]);
    bool afterBlanks = before == SP;
    bool inNumber = before == NU;
    for (std::size_t at = 1; at < text.size(); ++at) {
        Breaking current = ClassOf(text[at]);
        if (current == SP) {
            afterBlanks = true;
            inNumber = false;
            continue;
        }
        if (current == CM && !afterBlanks)
            continue; // a control character goes with the one before it
        if (current == CM)
            current = AL;
        chances[at] = afterBlanks || (BreaksBetween(before, current) && !(inNumber && current == NU));
        inNumber = current == NU || (inNumber && (current == SY || current == IS));
        before = current;
        afterBlanks = false;
    }
    return chances;
}

bool IsBlank(char32_t character)
{
    return ClassOf(character) == SP;
}

struct Span {
    std::size_t begin;
    std::size_t end;
};

// Each character's advance, kerned against the next one.
std::vector<Fixed> WidthsOf(const std::vector<char32_t>& text, const Measure& measure)
{
    std::vector<Fixed> widths(text.size());
    for (std::size_t at = 0; at < text.size(); ++at)
        widths[at] = measure.Advance(text[at]) + (at + 1 < text.size() ? measure.Kerning(text[at], text[at + 1]) : 0);
    return widths;
}

// The lines' characters, each line without the blanks it ends in.
std::vector<Span> Lines(const std::vector<char32_t>& text, const Measure& measure, int width)
{
    const std::vector<Fixed> widths = WidthsOf(text, measure);
    const auto sum = [&](std::size_t from, std::size_t to) {
        return std::accumulate(widths.begin() + static_cast<std::ptrdiff_t>(from),
                               widths.begin() + static_cast<std::ptrdiff_t>(to), Fixed{0});
    };
    const std::vector<bool> chances = LineChances(text);
    std::vector<Span> lines;
    Span line{0, 0};
    Fixed filled = 0;
    Fixed blanks = 0;
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = begin + 1;
        while (end < text.size() && !chances[end])
            ++end;
        std::size_t wordEnd = end;
        while (wordEnd > begin && IsBlank(text[wordEnd - 1]))
            --wordEnd;
        const Fixed word = sum(begin, wordEnd);
        const Fixed overhang = wordEnd > begin ? measure.Overhang(text[wordEnd - 1]) : 0;
        if (begin > line.begin && wordEnd > begin && filled + blanks + word + overhang > width * kFixedPerTenth) {
            lines.push_back(line);
            line = {begin, begin};
            filled = 0;
            blanks = 0;
        }
        filled += blanks + word;
        blanks = sum(wordEnd, end);
        if (wordEnd > begin)
            line.end = wordEnd;
        begin = end;
    }
    lines.push_back(line);
    return lines;
}

std::vector<char32_t> CodePoints(const std::vector<std::string>& characters)
{
    std::vector<char32_t> text;
    for (const std::string& character : characters)
        text.push_back(CodePointOfUtf8(character));
    return text;
}

} // namespace

ParagraphLines BreakIntoLines(std::string_view utf8, const SheetFont& font, int width)
{
    ParagraphLines paragraph;
    if (utf8.empty())
        return paragraph;
    const std::vector<std::string> characters = Utf8Characters(utf8);
    const std::vector<char32_t> text = CodePoints(characters);
    const Measure measure(font);
    const Fixed lineHeight = measure.LineHeight();
    Fixed top = 0;
    for (const Span& line : Lines(text, measure, width)) {
        if (!paragraph.lines.empty())
            top = CeilToTenth(top + lineHeight + measure.Leading());
        std::string written;
        for (std::size_t at = line.begin; at < line.end; ++at)
            written += characters[at];
        paragraph.lines.push_back(written);
        paragraph.tops.push_back(static_cast<int>(top / kFixedPerTenth));
        paragraph.height = static_cast<int>(CeilToTenth(top + lineHeight) / kFixedPerTenth);
    }
    paragraph.lineHeight = static_cast<double>(lineHeight) / kFixedPerTenth;
    return paragraph;
}

int LineWidth(std::string_view utf8, const SheetFont& font)
{
    const std::vector<char32_t> text = CodePoints(Utf8Characters(utf8));
    if (text.empty())
        return 0;
    const Measure measure(font);
    const std::vector<Fixed> widths = WidthsOf(text, measure);
    const Fixed width = std::accumulate(widths.begin(), widths.end(), measure.Overhang(text.back()));
    return static_cast<int>(CeilToTenth(width) / kFixedPerTenth);
}
