// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorksheetLayout.h"

#include "CharacterNames.h"
#include "InputText.h"
#include "LookUpTables.h"
#include "PageFlow.h"
#include "PercentText.h"
#include "SheetTexts.h"
#include "StageBlocks.h"

#include <algorithm>

namespace {

// The sheet's bytes, in its character set.
std::string BytesOf(const Worksheet& sheet)
{
    // The rows are joined without separators. CharactersOf finds a block at byte 3 * index, which
    // holds as long as each row before it has three bytes.
    std::string bytes;
    for (const WorksheetRow& row : sheet.rows)
        bytes += row.bytes;
    return bytes;
}

// The text on the sheet, a line break shown as "↵".
std::string InputText(const Worksheet& sheet)
{
    // The rows are joined before they are read as text, since a UTF-8 character may begin in one
    // row and end in the next.
    std::string text = sheet.charset == Charset::Utf8 ? BytesOf(sheet) : Utf8OfWindows1252(BytesOf(sheet));
    // The search goes on from the replaced place, as the replacement holds no CR LF itself. A CR
    // or LF on its own stays as it is.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.replace(at, 2, " ↵ ");
    return text;
}

// The characters over the bytes of block index, as a table names them ("SP" for a blank): in
// Windows-1252 one a byte, in UTF-8 each over all its bytes, one that two blocks share in both.
std::vector<CharacterOverBytes> CharactersOf(const Worksheet& sheet, std::size_t index)
{
    // The whole sheet's bytes are needed, not just the block's, because a character may reach over
    // either edge of the block.
    const std::string bytes = BytesOf(sheet);
    const std::size_t first = 3 * index;
    // The last block may be short: of 7 bytes, block 2 runs from 6 to 7 and has one byte.
    const std::size_t end = std::min(first + 3, bytes.size());
    std::vector<CharacterOverBytes> characters;
    if (sheet.charset == Charset::Windows1252) {
        for (std::size_t byte = first; byte < end; ++byte)
            characters.push_back({CharacterAbbreviation(bytes[byte]), static_cast<int>(byte - first), 1});
        return characters;
    }
    std::size_t start = first;
    // Goes back to the first byte of a character that began in an earlier block, so that this
    // block can name it too.
    while (start > 0 && !StartsUtf8Character(bytes[start]))
        --start;
    for (std::size_t at = start; at < end;) {
        std::size_t next = at + 1;
        // May run past end on purpose: the text keeps all the character's bytes, even those that
        // belong to the next block.
        while (next < bytes.size() && !StartsUtf8Character(bytes[next]))
            ++next;
        const std::string text = next - at == 1 ? CharacterAbbreviation(bytes[at]) : bytes.substr(at, next - at);
        const std::size_t from = std::max(at, first);
        // The place and width are cut to this block. "€" at bytes 2 to 4 gives {"€", 2, 1} in
        // block 0; block 1 goes back to 2, takes from = 3 and gives {"€", 0, 2}.
        characters.push_back({text, static_cast<int>(from - first), static_cast<int>(std::min(next, end) - from)});
        at = next;
    }
    return characters;
}

// The characters on the sheet, as the counters count them.
struct Counter {
    // Label and unit only point to their texts, while value owns its own. An empty unit means that
    // no unit is drawn after the box.
    const char* label;
    std::string value;
    std::string_view unit = {};
};

void Counters(PageFlow& flow, const Worksheet& sheet, std::string_view decimalSeparator, bool solved)
{
    const Counter counters[] = {{"Zeichen:", std::to_string(sheet.shownCharacters)},
                                {"Hex-Codes:", std::to_string(sheet.shownBytes)},
                                {"Bits:", std::to_string(sheet.bits)},
                                {"Padding-Bits:", std::to_string(sheet.paddingBits)},
                                {"6-Bit-Gruppen:", std::to_string(sheet.groups)},
                                {"Base64-Zeichen:", std::to_string(sheet.codeLength)},
                                {"Verhältnis:", FormatPercent(sheet.ratioPercent, decimalSeparator), kRatioUnit}};
    constexpr int kLabelWidth = 320;
    constexpr int kPitch = PageFlow::kBoxHeight + 20;
    constexpr int kBoxWidth = PageFlow::BoxWidth(8);
    constexpr int kUnitGap = 29;
    // Room is asked for once, for the heading and all the rows, before anything is placed, so that
    // the list stays together. The two gaps of 20 take half of the 80.
    flow.MakeRoom(80 + kPitch * static_cast<int>(std::size(counters)));
    flow.Skip(20);
    flow.Paragraph(ItemKind::Heading, FontRole::SectionHeading, kCountersHeading);
    flow.Skip(20);
    for (const Counter& counter : counters) {
        // Read once per row, so that name, box and unit share one top edge; the Skip at the end of
        // the loop moves on to the next row.
        const int top = flow.Top();
        flow.Text(ItemKind::RowName, FontRole::Text, counter.label, PageFlow::Left(), top, kLabelWidth,
                  PageFlow::kBoxHeight, Align::Left);
        const int boxLeft = PageFlow::Left() + kLabelWidth;
        // The exercise draws the same box with an empty text, so both versions have the same
        // layout here.
        flow.Box(boxLeft, top, kBoxWidth, solved ? counter.value : std::string());
        if (!counter.unit.empty())
            flow.Text(ItemKind::Unit, FontRole::Text, std::string(counter.unit), boxLeft + kBoxWidth + kUnitGap, top,
                      100, PageFlow::kBoxHeight, Align::Left);
        flow.Skip(kPitch);
    }
}

// The exercise or its solution, from the flow's page on.
void Pages(PageFlow& flow, const Worksheet& sheet, std::string_view decimalSeparator, bool solved)
{
    const std::string_view title = solved ? kWorksheetSolutionTitle : kWorksheetTitle;
    flow.SetContinuedHeading(ContinuedHeading(title));
    flow.Paragraph(ItemKind::Heading, FontRole::Heading, title);
    flow.Skip(30);
    flow.Paragraph(ItemKind::Paragraph, FontRole::Text, InputTextLine(InputText(sheet)));
    if (sheet.IsCut())
        flow.Paragraph(ItemKind::Paragraph, FontRole::Text, CutTextLine(sheet.shownCharacters, sheet.inputCharacters));
    if (!solved)
        flow.Paragraph(ItemKind::Paragraph, FontRole::Text, WorksheetInstructions());
    flow.Skip(50);
    for (std::size_t index = 0; index < sheet.rows.size(); ++index)
        EncodingBlock(flow, sheet.rows[index], CharactersOf(sheet, index), solved);
    // The tables are an aid for working by hand, so only the exercise has them, like the
    // instructions above.
    if (!solved)
        LookUpTables(flow, BytesOf(sheet), sheet.charset, 0);
    Counters(flow, sheet, decimalSeparator, solved);
}

} // namespace

LaidOutSheet LayOutWorksheet(const Worksheet& sheet, std::string_view decimalSeparator)
{
    PageFlow flow{std::string(kWorksheetTitle)};
    Pages(flow, sheet, decimalSeparator, false);
    // The exercise's continued heading is cleared before the page break, so that the solution's
    // first page does not open with it; Pages then sets the solution's own.
    flow.SetContinuedHeading({});
    flow.NewPage();
    Pages(flow, sheet, decimalSeparator, true);
    // Finish takes the flow as an rvalue, so flow must not be used after this.
    return std::move(flow).Finish();
}
