// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFlow.h"

#include "ParagraphLines.h"

namespace {

// Turns requests in whole tenths of a millimetre into items on the sheet's last page. Paragraph
// breaks its text, makes room and moves y_ down itself. Text, Box and BitCells put an item exactly
// where they are told and leave y_ alone, so their caller first calls MakeRoom, then reads Top,
// and calls Skip afterwards.
constexpr double kMillimetresPerTenth = 0.1;
constexpr int kBelowContinuedHeading = 40;

SheetRect InMillimetres(double left, double top, double width, double height)
{
    return {left * kMillimetresPerTenth, top * kMillimetresPerTenth, width * kMillimetresPerTenth,
            height * kMillimetresPerTenth};
}

} // namespace

PageFlow::PageFlow(std::string title)
{
    sheet_.title = std::move(title);
    // Place appends to the last page, so there has to be one from the start.
    sheet_.pages.emplace_back();
}

void PageFlow::NewPage()
{
    sheet_.pages.emplace_back();
    // This comes before the heading: Paragraph calls MakeRoom, which with the old y_ would find
    // the page full and start another one.
    y_ = kMargin;
    if (continuedHeading_.empty())
        return;
    // Below the continued heading as much room again as it takes, and 4 mm.
    const int heading = Paragraph(ItemKind::Heading, FontRole::ContinuedHeading, continuedHeading_);
    Skip(heading + kBelowContinuedHeading);
}

void PageFlow::MakeRoom(int height)
{
    // A part may end exactly on the bottom margin: at y_ 2720 a height of 100 reaches 2820 and
    // stays, 101 goes on a new page.
    if (y_ + height > kPageHeight - kMargin)
        NewPage();
}

int PageFlow::Paragraph(ItemKind kind, FontRole font, std::string_view text)
{
    const ParagraphLines paragraph = BreakIntoLines(text, FontOf(font), Width());
    // Room is made for all lines at once, so a paragraph is not split over pages; y_ is read only
    // after this, as a new page changes it.
    MakeRoom(paragraph.height);
    for (std::size_t line = 0; line < paragraph.lines.size(); ++line)
        Place({kind, paragraph.lines[line],
               InMillimetres(Left(), y_ + paragraph.tops[line], Width(), paragraph.lineHeight), font, Align::Left});
    y_ += paragraph.height;
    return paragraph.height;
}

void PageFlow::Text(ItemKind kind, FontRole font, std::string text, int left, int top, int width, int height,
                    Align align)
{
    Place({kind, std::move(text), InMillimetres(left, top, width, height), font, align});
}

void PageFlow::Box(int left, int top, int width, std::string answer)
{
    // The kind is settled before the answer is moved from.
    const ItemKind kind = answer.empty() ? ItemKind::EmptyBox : ItemKind::FilledBox;
    Place({kind, std::move(answer), InMillimetres(left, top, width, kBoxHeight), FontRole::BoxText, Align::Centre});
}

void PageFlow::BitCells(int left, int top, int width, int bits)
{
    const SheetRect box = InMillimetres(left, top, width, kBoxHeight);
    Place({ItemKind::BitCells, {}, SquaresIn(box, static_cast<std::size_t>(bits)), FontRole::BoxText, Align::Centre});
}

void PageFlow::Place(SheetItem item)
{
    sheet_.pages.back().items.push_back(std::move(item));
}
