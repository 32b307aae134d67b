// SPDX-License-Identifier: GPL-3.0-or-later
#include "StageBlocks.h"

#include "Base64Stage.h"
#include "SheetPainter.h"
#include "Stages.h"

namespace {

using Family = SheetPainter::Family;

// Paints the rows of boxes in which three bytes turn into four Base64 characters or back, and also
// the alphabet and plain character boxes. The columns come from one grid: ItemLeft and ItemCentre
// place bytes by the width of their bits and groups by the width of theirs, and BoxRow hangs
// narrower boxes on the same centres. A block asks for its whole height first, paints its rows
// from a fixed top and only then skips the sheet on.
constexpr int kLabelWidth = 320;   // the column of the rows' names
constexpr int kGap = 20;           // between neighbouring boxes
constexpr int kRowPitch = SheetPainter::kBoxHeight + 25;
constexpr int kCharactersRow = 55; // the characters given, above the boxes
constexpr int kBlockGap = 45;
constexpr int kFirstBox = SheetPainter::Left() + kLabelWidth;

// Boxes for eight bits are 8 * 50 + 20 = 420 wide, so bytes start at 470, 910 and 1350; those for
// six bits are 320 wide, so groups start at 470, 810, 1150 and 1490. Both rows end before the
// right margin at 1950.
int ItemLeft(int index, int characters)
{
    return kFirstBox + index * (SheetPainter::BoxWidth(characters) + kGap);
}

int ItemCentre(int index, int characters)
{
    return ItemLeft(index, characters) + SheetPainter::BoxWidth(characters) / 2;
}

int ByteCentre(int byte)
{
    return ItemCentre(byte, kByteBits);
}

int GroupCentre(int group)
{
    return ItemCentre(group, kSixBitGroupBits);
}

QString Written(const std::string& answer, bool solved)
{
    // Unsolved boxes get an empty text, so exercise and solution share one layout.
    return solved ? QString::fromStdString(answer) : QString();
}

void RowName(SheetPainter& sheet, const QString& name, int top, int height = SheetPainter::kBoxHeight)
{
    sheet.TextIn(QRect(SheetPainter::Left(), top, kLabelWidth, height), name,
                 SheetPainter::Font(Family::Sans, 9, true), Qt::AlignLeft | Qt::AlignVCenter);
}

// A row of boxes of one size: each at its left edge, or centred on its centre.
void BoxRow(SheetPainter& sheet, const QString& name, int top, const std::vector<std::string>& answers,
            int characters, bool solved, int (*centre)(int))
{
    RowName(sheet, name, top);
    const int width = SheetPainter::BoxWidth(characters);
    for (std::size_t index = 0; index < answers.size(); ++index) {
        // A hex code's box is 120 wide, so under the first byte's centre at 680 it starts at 620.
        const int left = centre(static_cast<int>(index)) - width / 2;
        sheet.Box(QRect(left, top, width, SheetPainter::kBoxHeight), Written(answers[index], solved));
    }
}

std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> characters;
    // One string per character, as BoxRow draws one box per string.
    for (const char character : text)
        characters.emplace_back(1, character);
    return characters;
}

// The given characters, centred over their columns.
void GivenRow(SheetPainter& sheet, const QString& name, int top, const QList<QPair<QString, QRect>>& given)
{
    RowName(sheet, name, top, kCharactersRow);
    for (const auto& [text, rect] : given)
        sheet.TextIn(rect, text, SheetPainter::Font(Family::Mono, 13, true));
}

} // namespace

void PaintEncodingBlock(SheetPainter& sheet, const WorksheetRow& row, const QList<BlockCharacter>& characters,
                        bool solved)
{
    // Asked for in one piece, 55 + 4 * 100 = 455 units, because the rows below are placed from top
    // without further checks. The gap after the block is left out, so a block may end right at the
    // margin.
    sheet.MakeRoom(kCharactersRow + 4 * kRowPitch);
    int top = sheet.Top();
    QList<QPair<QString, QRect>> given;
    for (const BlockCharacter& character : characters) {
        const int left = ItemLeft(character.firstByte, kByteBits);
        // The right edge of the character's last byte: a character of two bytes from byte 0 spans
        // 470 to 1330 and is centred over both.
        const int right = ItemLeft(character.firstByte + character.bytes - 1, kByteBits) + SheetPainter::BoxWidth(kByteBits);
        given.append({character.text, QRect(left, top, right - left, kCharactersRow)});
    }
    GivenRow(sheet, QStringLiteral("Zeichen"), top, given);
    top += kCharactersRow;
    BoxRow(sheet, QStringLiteral("Hex-Codes"), top, row.hex, kHexCodeDigits, solved, ByteCentre);
    BoxRow(sheet, QStringLiteral("Bits"), top += kRowPitch, row.bits, kByteBits, solved, ByteCentre);
    BoxRow(sheet, QStringLiteral("6-Bit-Gruppen"), top += kRowPitch, row.groups, kSixBitGroupBits, solved, GroupCentre);
    BoxRow(sheet, QStringLiteral("Base64"), top += kRowPitch, Characters(row.code), 1, solved, GroupCentre);
    sheet.Skip(kCharactersRow + 4 * kRowPitch + kBlockGap);
}

void PaintDecodingBlock(SheetPainter& sheet, const WorksheetRow& row, bool solved)
{
    sheet.MakeRoom(kCharactersRow + 4 * kRowPitch);
    int top = sheet.Top();
    QList<QPair<QString, QRect>> given;
    for (std::size_t index = 0; index < row.code.size(); ++index) {
        // Centred on the groups, not the bytes, as a Base64 character stands for six bits.
        const int width = SheetPainter::BoxWidth(kSixBitGroupBits);
        given.append({QString(QChar::fromLatin1(row.code[index])),
                      QRect(GroupCentre(static_cast<int>(index)) - width / 2, top, width, kCharactersRow)});
    }
    GivenRow(sheet, QStringLiteral("Base64"), top, given);
    top += kCharactersRow;
    BoxRow(sheet, QStringLiteral("Werte"), top, row.values, 2, solved, GroupCentre);
    BoxRow(sheet, QStringLiteral("6-Bit-Gruppen"), top += kRowPitch, row.groups, kSixBitGroupBits, solved, GroupCentre);
    BoxRow(sheet, QStringLiteral("Bits"), top += kRowPitch, row.bits, kByteBits, solved, ByteCentre);
    BoxRow(sheet, QStringLiteral("Hex-Codes"), top += kRowPitch, row.hex, kHexCodeDigits, solved, ByteCentre);
    sheet.Skip(kCharactersRow + 4 * kRowPitch + kBlockGap);
}

void PaintCharacterBoxes(SheetPainter& sheet, const QString& label, const QStringList& characters, bool solved)
{
    const int width = SheetPainter::BoxWidth(1);
    // The last box needs no gap after it, hence the added kGap: (1950 - 470 + 20) / 90 gives 16
    // boxes.
    const int perRow = (SheetPainter::Left() + SheetPainter::Width() - kFirstBox + kGap) / (width + kGap);
    for (qsizetype first = 0; first < characters.size(); first += perRow) {
        // Room is asked for row by row, so a long list may go on over a page break; an empty one
        // paints nothing, not even the label.
        sheet.MakeRoom(kRowPitch);
        if (first == 0)
            RowName(sheet, label, sheet.Top());
        for (qsizetype index = first; index < std::min<qsizetype>(first + perRow, characters.size()); ++index)
            sheet.Box(QRect(ItemLeft(static_cast<int>(index - first), 1), sheet.Top(), width, SheetPainter::kBoxHeight),
                      solved ? characters[index] : QString());
        sheet.Skip(kRowPitch);
    }
}

void PaintAlphabet(SheetPainter& sheet)
{
    constexpr int kColumns = 16;
    constexpr int kRowHeight = 50;
    const int width = SheetPainter::Width() / kColumns;
    const int rows = static_cast<int>(kBase64Alphabet.size()) / kColumns;
    // Room for heading and table at once, so that no page break parts them: 64 characters make 4
    // rows, 60 + 4 * 50 = 260 units.
    sheet.MakeRoom(60 + rows * kRowHeight);
    sheet.Paragraph(QStringLiteral("Das Base64-Alphabet"), SheetPainter::Font(Family::Sans, 10, true));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Row 1, column 10 is value 26, shown as a=26.
            const int value = row * kColumns + column;
            sheet.TextIn(QRect(SheetPainter::Left() + column * width, sheet.Top(), width, kRowHeight),
                         QStringLiteral("%1=%2").arg(QChar::fromLatin1(kBase64Alphabet[value])).arg(value),
                         SheetPainter::Font(Family::Mono, 9), Qt::AlignLeft | Qt::AlignVCenter);
        }
        sheet.Skip(kRowHeight);
    }
}
