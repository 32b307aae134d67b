// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sheet.h"

#include "Utf8Characters.h"

#include <cmath>

namespace {

// The grid step in millimetres. MiddleOf counts in whole steps and converts back only at the end.
constexpr double kTenthMm = 0.1;

// The box's middle tenth of a millimetre, of two the left one: the squares
// stand on the same grid of tenths as the boxes.
double MiddleOf(const SheetRect& box)
{
    // Tenths have no exact binary form, so the quotient can lie just beside a whole number;
    // rounding gets the whole one, where a cast could lose a tenth.
    const long left = std::lround(box.left / kTenthMm);
    const long width = std::lround(box.width / kTenthMm);
    // The integer division picks the left middle: a width of 80 tenths gives 39, one of 81 gives
    // 40.
    return static_cast<double>(left + (width - 1) / 2) * kTenthMm;
}

} // namespace

SheetRect SquaresIn(const SheetRect& box, std::size_t characters)
{
    const double width = static_cast<double>(characters) * kSquareMm;
    return {MiddleOf(box) - width / 2, box.top, width, box.height};
}

std::vector<WrittenCharacter> WrittenSquares(const SheetItem& box)
{
    const std::vector<std::string> characters = Utf8Characters(box.text);
    // Counted in characters, not bytes, so that "é" takes one square.
    const double first = SquaresIn(box.rect, characters.size()).left;
    std::vector<WrittenCharacter> squares;
    for (std::size_t index = 0; index < characters.size(); ++index)
        squares.push_back({characters[index],
                           {first + static_cast<double>(index) * kSquareMm, box.rect.top, kSquareMm, box.rect.height}});
    return squares;
}

std::vector<double> CellBorders(const SheetItem& cells)
{
    // Only the borders between squares are listed: four squares give three, one or none give an
    // empty list.
    const long squares = std::lround(cells.rect.width / kSquareMm);
    std::vector<double> borders;
    for (long border = 1; border < squares; ++border)
        borders.push_back(cells.rect.left + static_cast<double>(border) * kSquareMm);
    return borders;
}
