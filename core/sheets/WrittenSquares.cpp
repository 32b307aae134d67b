// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sheet.h"

#include "Utf8Characters.h"

#include <cmath>

namespace {

constexpr double kTenthMm = 0.1;

// The box's middle tenth of a millimetre, of two the left one: the squares
// stand on the same grid of tenths as the boxes.
double MiddleOf(const SheetRect& box)
{
    const long left = std::lround(box.left / kTenthMm);
    const long width = std::lround(box.width / kTenthMm);
    return static_cast<double>(left + (width - 1) / 2) * kTenthMm;
}

} // namespace

std::vector<WrittenCharacter> WrittenSquares(const SheetItem& box)
{
    const std::vector<std::string> characters = Utf8Characters(box.text);
    const double first = MiddleOf(box.rect) - static_cast<double>(characters.size()) * kSquareMm / 2;
    std::vector<WrittenCharacter> squares;
    for (std::size_t index = 0; index < characters.size(); ++index)
        squares.push_back({characters[index],
                           {first + static_cast<double>(index) * kSquareMm, box.rect.top, kSquareMm, box.rect.height}});
    return squares;
}
