// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sheet.h"

#include <string>
#include <string_view>

// Lays a sheet out from the top of a page down, in tenths of a millimetre:
// each part asks for the room it needs first and goes on a new page, under
// the sheet's continued heading, where this one has too little left.
class PageFlow {
public:
    static constexpr int kPageWidth = 2100;
    static constexpr int kPageHeight = 2970;
    static constexpr int kMargin = 150;
    // A box is higher than the squares (kSquareMm), so a pen's letters fit.
    static constexpr int kSquare = 50;
    static constexpr int kBoxHeight = 75;
    // A box for so many characters, with a millimetre to spare each side.
    static constexpr int BoxWidth(int characters) { return characters * kSquare + 20; }
    static constexpr int Left() { return kMargin; }
    static constexpr int Width() { return kPageWidth - 2 * kMargin; }

    explicit PageFlow(std::string title);

    // The heading a page gets that goes on with the sheet of the page before.
    void SetContinuedHeading(std::string heading) { continuedHeading_ = std::move(heading); }
    void NewPage();
    // Goes on a new page unless height fits below on this one.
    void MakeRoom(int height);
    int Top() const { return y_; }
    void Skip(int height) { y_ += height; }

    // A paragraph between the margins, a line at a time; how high it was.
    int Paragraph(ItemKind kind, FontRole font, std::string_view text);
    // A text on one line in a rectangle.
    void Text(ItemKind kind, FontRole font, std::string text, int left, int top, int width, int height,
              Align align = Align::Centre);
    // A box to write in; with an answer, if any, a solution's box.
    void Box(int left, int top, int width, std::string answer = {});
    // A faint cell per bit in the box to come at the same place, a square each.
    void BitCells(int left, int top, int width, int bits);

    LaidOutSheet Finish() && { return std::move(sheet_); }

private:
    void Place(SheetItem item);

    LaidOutSheet sheet_;
    std::string continuedHeading_;
    int y_ = kMargin;
};
