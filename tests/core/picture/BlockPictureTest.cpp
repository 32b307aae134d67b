// SPDX-License-Identifier: GPL-3.0-or-later
// The block picture's cells against a drawing made here: the bits of each
// byte by shifting, the 6-bit groups by counting, the values by arithmetic,
// the characters by the alphabet of RFC 4648; for every block of a table of
// texts, each padding case with and without the "=" marks. In UTF-8 the
// characters from texts written out character by character, each over the
// columns of its bytes and numbered as the counters count.
#include "BlockPicture.h"
#include "InputText.h"
#include "WorkshopSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

namespace {

// A character's position is the 6-bit value it stands for: 0 is "A", 26 is "a", 52 is "0" and 63
// is "/". Code() indexes it with Value(), which reads six bits and so cannot pass 63. Changing the
// order would change every expected code character.
const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The steps of "Abspielen": characters, hex codes, bytes and bits, groups and padding bits, values, code.
enum Step : std::size_t { kCharacters, kHex, kBits, kGroups, kValues, kCode };

// A flat copy of what a PictureCell holds, used for the expected and the actual side alike, so
// that whole rows compare as vectors and a failed comparison prints both rows in readable form.
struct Drawn {
    std::string text;
    // Counted from 0 across the 24 bit columns of a block; the spoken words count from 1, which
    // Columns() takes care of.
    unsigned column;
    unsigned columns;
    CellKind kind;
    // Index of the byte within its block, 0 to 2, or -1 where the cell does not stand for exactly
    // one byte of the text: empty cells, padding bits, groups, values, code, and UTF-8 characters
    // with several bytes in the block.
    int byte;
    // The Step at which the cell appears. Cells of one row can differ: in the row of bits, data
    // bits come with kBits and padding bits with kGroups.
    std::size_t step;
    std::string words;
    // Compares every field, so a wrong column, kind, step or wording fails a test even when the
    // visible text is right.
    bool operator==(const Drawn&) const = default;
};

// GoogleTest finds this operator through the argument's namespace and uses it in failure messages;
// without it a mismatch would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const Drawn& cell)
{
    return out << "{\"" << cell.text << "\" at " << cell.column << "+" << cell.columns << " kind "
               << static_cast<int>(cell.kind) << " byte " << cell.byte << " step " << cell.step << " \"" << cell.words
               << "\"}";
}

// The values are matched to Drawn's fields by position, so this list and the order of the
// declarations above have to change together.
Drawn DrawnOf(const PictureCell& cell)
{
    return {cell.text, cell.column, cell.columns, cell.kind, cell.byte, cell.step, cell.words};
}

// Makes the form in which the tests hand a text to PictureOfBlock: two uppercase digits per byte
// with nothing between them, so "Man" becomes "4D616E".
std::string HexDigitsOf(std::string_view bytes)
{
    std::string digits;
    for (const char byte : bytes) {
        // Two digits and the terminating zero.
        char code[3];
        // The cast matters where char is signed: byte 0x84 would be widened to a negative int and
        // formatted as "FFFFFF84", of which the buffer would keep "FF".
        std::snprintf(code, sizeof code, "%02X", static_cast<unsigned char>(byte));
        digits += code;
    }
    return digits;
}

// Highest bit first, the order in which Base64 cuts the bits into groups: "M", 0x4D, gives
// "01001101".
std::string BitsOf(char byte)
{
    std::string bits;
    for (int shift = 7; shift >= 0; --shift)
        bits += (static_cast<unsigned char>(byte) >> shift) & 1 ? '1' : '0';
    return bits;
}

// As a learner reads a byte: the invisible ones by name.
std::string Shown(char byte)
{
    // Works on single bytes of a Windows-1252 text and returns UTF-8. 0x84 therefore needs its own
    // case: returned as it is, it would be a lone byte that is not valid UTF-8. A test text with
    // another byte above 0x7F needs a case here too.
    switch (byte) {
    case '\r': return "CR";
    case '\n': return "LF";
    case ' ': return "SP";
    case '\t': return "TAB";
    case '\x84': return "„";
    case '\x01': return "·";
    }
    return std::string(1, byte);
}

// The spoken form of a byte, where Shown() gives the short form for the cell. Whatever has no name
// of its own is put in German quotation marks around its Shown() text, so 0x84 reads as a
// quotation mark within quotation marks.
std::string Named(char byte)
{
    switch (byte) {
    case '\r': return "Wagenrücklauf (CR)";
    case '\n': return "Zeilenvorschub (LF)";
    case ' ': return "Leerzeichen";
    case '\t': return "Tabulator";
    case '\x01': return "Steuerzeichen";
    }
    return "„" + Shown(byte) + "“";
}

// Turns a start counted from 0 and a width into an inclusive range counted from 1. Columns(8, 8)
// gives "Spalten 9–16": the last column is first + count because the +1 of the start and the -1 of
// the inclusive end cancel out. A single column uses the singular word.
std::string Columns(unsigned first, unsigned count)
{
    if (count == 1)
        return "Spalte " + std::to_string(first + 1);
    return "Spalten " + std::to_string(first + 1) + "–" + std::to_string(first + count);
}

// The drawing of block k of bytes, row by row.
struct Model {
    std::string bytes; // the block's
    // Position of bytes[0] in the whole text, counted from 0. It keeps the numbering going from
    // block to block.
    std::uint64_t firstByte;
    std::uint64_t block;
    bool withMarks;

    // 8, 16 or 24, since a block holds one to three bytes.
    unsigned DataBits() const { return 8 * static_cast<unsigned>(bytes.size()); }
    // Rounds up to whole groups: 8 bits give 13 / 6 = 2 groups, 16 bits give 21 / 6 = 3, and 24
    // bits give 29 / 6 = 4. Groups from this number up to 3 are the missing ones.
    unsigned Groups() const { return (DataBits() + 5) / 6; }
    // The block's bits in text order, filled with zeros up to the end of the last group present.
    // One byte gets 4 zeros, two bytes get 2, three get none; "M" becomes "010011010000".
    std::string PaddedBits() const
    {
        std::string bits;
        for (const char byte : bytes)
            bits += BitsOf(byte);
        return bits + std::string(6 * Groups() - DataBits(), '0');
    }
    // Reads one group as a binary number: the first group of "Man" is "010011", which is 19. The
    // group must be below Groups(), because past the end of the padded bits either substr or stoul
    // throws; Values() and Code() therefore test for missing groups before they call it.
    unsigned Value(unsigned group) const { return std::stoul(PaddedBits().substr(6 * group, 6), nullptr, 2); }
    // Counts from 1 over the whole text, not within the block: the first byte of block 1 is 3 + 0
    // + 1 = 4.
    std::string ByteNumber(unsigned byte) const { return std::to_string(firstByte + byte + 1); }
    // Each block before this one accounts for four groups, so the first group of block 1 has
    // number 5.
    std::string GroupNumber(unsigned group) const { return std::to_string(4 * block + group + 1); }

    // Characters, hex codes and brackets of eight: one cell per byte.
    template <typename Present>
    std::vector<Drawn> PerByte(Step step, const std::string& item, const std::string& none, Present present) const
    {
        // Three cells are made whatever the length of the block, so that the 24 columns are always
        // covered. The item word opens the description of filled and empty cells; the word in none
        // is used when the byte is absent.
        std::vector<Drawn> cells;
        for (unsigned byte = 0; byte < 3; ++byte) {
            const std::string where = ", " + Columns(8 * byte, 8) + ": ";
            // present is called only for bytes that exist, which lets the callers index the block
            // without a check of their own.
            if (byte < bytes.size()) {
                // The first part is what the cell shows, the second what its description says; for
                // an invisible byte they differ, such as "LF" and "Zeilenvorschub (LF)".
                const auto [text, value] = present(byte);
                cells.push_back({text, 8 * byte, 8, CellKind::Data, static_cast<int>(byte), step,
                                 item + " " + ByteNumber(byte) + where + value});
            } else {
                // An empty cell keeps its place and its step but has no byte index, and its words
                // carry no number because there is no byte to count.
                cells.push_back({"", 8 * byte, 8, CellKind::Empty, -1, step, item + where + none});
            }
        }
        return cells;
    }

    // Takes one byte for one character, which holds for Windows-1252 only. For UTF-8 the test
    // replaces this row with the result of Utf8CharacterCells().
    std::vector<Drawn> Characters() const
    {
        return PerByte(kCharacters, "Zeichen", "keines", [&](unsigned byte) {
            return std::pair{Shown(bytes[byte]), Named(bytes[byte])};
        });
    }
    std::vector<Drawn> Hex() const
    {
        return PerByte(kHex, "Hex-Code", "keiner", [&](unsigned byte) {
            // A string of one byte gives exactly two digits, and the same digits serve as the
            // cell's text and as its description.
            const std::string hex = HexDigitsOf(bytes.substr(byte, 1));
            return std::pair{hex, hex};
        });
    }
    // The brackets over the bits. They share kBits with the data bits of the next row, so both
    // appear in the same step.
    std::vector<Drawn> Bytes() const
    {
        return PerByte(kBits, "Byte", "keines", [&](unsigned byte) {
            return std::pair{"Byte " + ByteNumber(byte), BitsOf(bytes[byte])};
        });
    }

    std::vector<Drawn> Bits() const
    {
        // The length of this string separates padding from empty columns: for "M", columns 0 to 7
        // are data, 8 to 11 padding and 12 to 23 empty.
        const std::string bits = PaddedBits();
        std::vector<Drawn> cells;
        for (unsigned column = 0; column < 24; ++column) {
            const std::string where = "Bits, " + Columns(column, 1) + ": ";
            // The order of the tests matters: data columns also lie below bits.size(), so asking
            // for padding first would claim them. Padding bits wait for kGroups because they come
            // into being only when the bits are cut into groups of six.
            if (column < DataBits())
                cells.push_back({bits.substr(column, 1), column, 1, CellKind::Data, static_cast<int>(column / 8), kBits,
                                 where + bits.substr(column, 1) + ", aus Byte " + ByteNumber(column / 8)});
            else if (column < bits.size())
                cells.push_back({"0", column, 1, CellKind::Padding, -1, kGroups, where + "0, Padding-Bit"});
            else
                cells.push_back({"", column, 1, CellKind::Empty, -1, kBits, where + "leer"});
        }
        return cells;
    }

    // One bracket of six columns per group, with missing groups kept as labelled empty cells. A
    // group that contains padding bits gets the kind Padding as a whole, even though some of its
    // bits come from the text.
    std::vector<Drawn> GroupBrackets() const
    {
        std::vector<Drawn> cells;
        for (unsigned group = 0; group < 4; ++group) {
            const std::string where = ", " + Columns(6 * group, 6) + ": ";
            // How far the group reaches past the data. In "Ma" group 2 ends at bit 18, so 18 - 16
            // = 2 bits are padding, while group 1 ends at 12 and has none. The comparison comes
            // first because the unsigned subtraction would wrap round for groups that lie wholly
            // within the data.
            const unsigned paddingBits = 6 * (group + 1) > DataBits() ? 6 * (group + 1) - DataBits() : 0;
            if (group >= Groups())
                cells.push_back(
                    {"fehlt", 6 * group, 6, CellKind::Empty, -1, kGroups, "6-Bit-Gruppe" + where + "fehlt"});
            else
                cells.push_back(
                    {"Gruppe " + GroupNumber(group), 6 * group, 6, paddingBits > 0 ? CellKind::Padding : CellKind::Data,
                     -1, kGroups,
                     "6-Bit-Gruppe " + GroupNumber(group) + where + PaddedBits().substr(6 * group, 6)
                         + (paddingBits > 0 ? ", darin " + std::to_string(paddingBits) + " Padding-Bits" : "")});
        }
        return cells;
    }

    // A group filled up with zeros is an ordinary number here, so its cell is Data, unlike its
    // bracket in the row above. Only a missing group has no value.
    std::vector<Drawn> Values() const
    {
        std::vector<Drawn> cells;
        for (unsigned group = 0; group < 4; ++group) {
            const std::string where = ", " + Columns(6 * group, 6) + ": ";
            if (group >= Groups())
                cells.push_back({"", 6 * group, 6, CellKind::Empty, -1, kValues, "Wert" + where + "keiner"});
            else
                cells.push_back({std::to_string(Value(group)), 6 * group, 6, CellKind::Data, -1, kValues,
                                 "Wert " + GroupNumber(group) + where + std::to_string(Value(group))});
        }
        return cells;
    }

    std::vector<Drawn> Code() const
    {
        std::vector<Drawn> cells;
        for (unsigned group = 0; group < 4; ++group) {
            const std::string where = ", " + Columns(6 * group, 6) + ": ";
            // A missing group has two possible drawings, depending on withMarks: a "=" cell or an
            // empty one. A present group gets its character in either case, even when padding bits
            // complete it.
            if (group < Groups()) {
                const std::string character(1, kAlphabet[Value(group)]);
                cells.push_back({character, 6 * group, 6, CellKind::Data, -1, kCode,
                                 "Base64-Zeichen " + GroupNumber(group) + where + "„" + character + "“"});
            } else if (withMarks) {
                // The mark has a kind of its own and no group number, since it stands in for a
                // group that does not exist.
                cells.push_back(
                    {"=", 6 * group, 6, CellKind::Mark, -1, kCode, "Base64" + where + "„=“ für die fehlende Gruppe"});
            } else {
                cells.push_back(
                    {"", 6 * group, 6, CellKind::Empty, -1, kCode, "Base64" + where + "keines, Padding-Ausgabe NEIN"});
            }
        }
        return cells;
    }

    // The order is part of the expectation: the tests compare row by row with the picture's rows,
    // and single tests pick row 0 for the characters, row 1 for the hex codes and row 6 for the
    // code.
    std::vector<std::vector<Drawn>> Rows() const
    {
        return {Characters(), Hex(), Bytes(), Bits(), GroupBrackets(), Values(), Code()};
    }
};

// Cuts the block out of the whole text. substr stops at the end of the text, so block 1 of "ManMa"
// holds just "Ma", with firstByte 3. The block must not start beyond the end of the text, where
// substr throws.
Model ModelOf(std::string_view text, std::uint64_t block, bool withMarks)
{
    return {std::string(text.substr(3 * block, 3)), 3 * block, block, withMarks};
}

// The model takes the bytes from ReadInputText as given and draws them; what these cases check is
// the drawing, not the conversion of the input.
std::string BytesOf(std::string_view utf8)
{
    return ReadInputText(utf8).bytes;
}

struct TextCase {
    // Becomes the last part of the test's name, so it must be unique within its table and made of
    // characters GoogleTest accepts there, without blanks.
    const char* name;
    std::string bytes;
    bool withMarks;
};

// PrintToStringParamName builds the test names from this output. Printing more than the name, such
// as the bytes, would put characters into it that a test name may not contain.
std::ostream& operator<<(std::ostream& out, const TextCase& example)
{
    return out << example.name;
}

class EveryBlock : public testing::TestWithParam<TextCase> { };

// Each text is walked block by block, and every row of the picture is compared with the model's in
// full, including empty cells and spoken words.
TEST_P(EveryBlock, DrawsEachStageInItsColumns)
{
    const TextCase& example = GetParam();
    const std::string hexDigits = HexDigitsOf(example.bytes);
    // Rounds up, so that a block of one or two bytes counts: 3 bytes make 1 block, 4 bytes make 2.
    const std::uint64_t blocks = (example.bytes.size() + 2) / 3;
    // Stops the test at once if the counts disagree, since the loop below asks for blocks by this
    // number.
    ASSERT_EQ(PictureBlockCount(hexDigits), blocks);
    for (std::uint64_t block = 0; block < blocks; ++block) {
        SCOPED_TRACE("block " + std::to_string(block));
        // The picture is given the digits of the whole text and a block number counted from 0; the
        // model is given the same number and cuts its own three bytes.
        const BlockPicture picture = PictureOfBlock(hexDigits, block, example.withMarks, Charset::Windows1252);
        const std::vector<std::vector<Drawn>> expected = ModelOf(example.bytes, block, example.withMarks).Rows();
        EXPECT_EQ(picture.block, block);
        EXPECT_EQ(picture.blockCount, blocks);
        // Has to be fatal, because the loop below indexes the picture's rows by the length of the
        // expected list.
        ASSERT_EQ(picture.rows.size(), expected.size());
        for (std::size_t row = 0; row < expected.size(); ++row) {
            std::vector<Drawn> drawn;
            // The cells are copied in the order in which the picture holds them, so a right cell
            // in the wrong place fails as well.
            for (const PictureCell& cell : picture.rows[row].cells)
                drawn.push_back(DrawnOf(cell));
            EXPECT_EQ(drawn, expected[row]) << "row " << picture.rows[row].name;
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, EveryBlock,
    testing::Values(TextCase{"ThreeBytesInTheLastBlock", "Man", true}, TextCase{"TwoBytesInTheLastBlock", "Ma", true},
                    TextCase{"OneByteInTheLastBlock", "M", true}, TextCase{"TwoBytesWithoutMarks", "Ma", false},
                    TextCase{"OneByteWithoutMarks", "M", false},
                    // Both sides of every block edge: 3, then 4, 5 and 6 bytes.
                    TextCase{"FourBytes", "ManM", true}, TextCase{"FiveBytesWithoutMarks", "ManMa", false},
                    TextCase{"SixBytes", "ManMan", true}, TextCase{"ALineBreakAcrossTheEdge", BytesOf("AB\nCD"), true},
                    TextCase{"ALineBreakInsideABlock", BytesOf("A\nB"), false},
                    TextCase{"BlanksTabsAndControls", std::string("a b\t\x01", 5), true},
                    TextCase{"TheStartText", BytesOf(kStartText).substr(0, 7), true}),
    testing::PrintToStringParamName());
// clang-format on

TEST(BlockPicture, TheStartTextBeginsWithItsOpeningQuote)
{
    // The digits of the entire text are passed, not only of its first block, because the heading
    // also names the number of blocks.
    const std::string bytes = BytesOf(kStartText);
    const BlockPicture picture = PictureOfBlock(HexDigitsOf(bytes), 0, true, Charset::Windows1252);
    EXPECT_EQ(picture.heading, "Block 1 von " + std::to_string((bytes.size() + 2) / 3) + ": Zeichen 1–3");
    EXPECT_EQ(picture.rows[0].cells[0].text, "„");
    // The opening mark appears twice: once as the quotation around the character and once as the
    // character itself.
    EXPECT_EQ(picture.rows[0].cells[0].words, "Zeichen 1, Spalten 1–8: „„“");
    EXPECT_EQ(picture.rows[1].cells[0].text, "84");
    // 84 is 10000100 in bits; its first six, 100001, make 33, and position 33 of the alphabet is
    // "h".
    EXPECT_EQ(picture.rows[6].cells[0].text, "h");
}

// ---- UTF-8: a character once, over the columns of all its bytes in the block.

// A text written out character by character; a line break is "\r\n", which the counters count as two.
struct Utf8Case {
    const char* name;
    // One entry per character, none of them empty, since the model works out a character's last
    // byte from its size. "\r\n" must be a single entry: written as two it would be drawn as two
    // characters even inside one block.
    std::vector<std::string> characters;
    bool withMarks;
    std::vector<std::string> headings; // of every block, counted by hand
};

std::ostream& operator<<(std::ostream& out, const Utf8Case& example)
{
    return out << example.name;
}

std::string Joined(const std::vector<std::string>& characters)
{
    std::string text;
    for (const std::string& character : characters)
        text += character;
    return text;
}

// One character as the model draws it: its bytes in the text and its numbers as the counters count.
struct ModelCharacter {
    std::string text;
    // Offset of the first byte in the whole text, counted from 0. It can lie before the block when
    // the character began in an earlier one.
    std::uint64_t at;
    // Character numbers start at 1 and run through the whole text. first and last differ only for
    // a line break that lies within one block, which counts as two.
    std::uint64_t first;
    std::uint64_t last;
};

// A line break in one block is one character there; across an edge its CR and LF are one each.
std::vector<ModelCharacter> ModelCharactersOf(const std::vector<std::string>& characters, std::uint64_t block)
{
    // Walks the text from its beginning for every block, because the byte offset and the number of
    // a character depend on everything before it. Only characters with at least one byte in the
    // requested block are kept.
    std::vector<ModelCharacter> model;
    std::uint64_t at = 0;
    std::uint64_t number = 1;
    for (const std::string& character : characters) {
        // CR lies at offset at and LF one further, so the break is split when the two offsets fall
        // into different blocks. With "ü", "\r\n", "A" it starts at 2: 2 / 3 is 0 and 3 / 3 is 1,
        // so block 0 gets CR as character 2 and block 1 gets LF as character 3.
        const bool splitLineBreak = character == "\r\n" && (at + 1) / 3 != at / 3;
        // A split break gives each block its own half as a complete character. Any other entry is
        // kept whole in every block it touches: "😀" after "A" covers offsets 1 to 4 and so appears
        // in blocks 0 and 1, with the same number in both.
        if (splitLineBreak && at / 3 == block)
            model.push_back({"\r", at, number, number});
        else if (splitLineBreak && (at + 1) / 3 == block)
            model.push_back({"\n", at + 1, number + 1, number + 1});
        else if (!splitLineBreak && at / 3 <= block && block <= (at + character.size() - 1) / 3)
            model.push_back({character, at, number, number + (character == "\r\n" ? 1 : 0)});
        // Both counters move on for skipped characters too; otherwise offsets and numbers would
        // begin anew in each block.
        at += character.size();
        number += character == "\r\n" ? 2 : 1;
    }
    return model;
}

// One-byte characters go through Shown(), which also names the halves of a split line break, "CR"
// and "LF". Longer ones are UTF-8 already and are shown as they are.
std::string Utf8Shown(const std::string& character)
{
    return character == "\r\n" ? "CR LF" : character.size() == 1 ? Shown(character[0]) : character;
}

// The spoken counterpart of Utf8Shown(). The complete line break has to be tested first, or its
// two bytes would be quoted like a multibyte character.
std::string Utf8Named(const std::string& character)
{
    return character == "\r\n"  ? "Zeilenumbruch (CR LF)"
        : character.size() == 1 ? Named(character[0])
                                : "„" + character + "“";
}

// Builds the first row for UTF-8: every character that touches the block becomes one cell as wide
// as its bytes there, and the columns after the end of the text are filled with empty cells.
std::vector<Drawn> Utf8CharacterCells(const std::vector<std::string>& characters, std::uint64_t block,
                                      std::uint64_t bytes)
{
    const std::uint64_t begin = 3 * block;
    // One past the block's last byte. In the last block it is limited by the length of the text,
    // which also decides how many empty cells follow.
    const std::uint64_t end = std::min(begin + 3, bytes);
    std::vector<Drawn> cells;
    for (const ModelCharacter& character : ModelCharactersOf(characters, block)) {
        // Cuts the character's bytes to the part inside the block, with to exclusive. For "ü"
        // after "AB", at offset 2, block 0 gets bytes 2 to 3 and has after set; block 1 gets 3 to
        // 4 and has before set.
        const std::uint64_t from = std::max(character.at, begin);
        const std::uint64_t to = std::min(character.at + character.text.size(), end);
        const bool before = from > character.at;
        const bool after = to < character.at + character.text.size();
        std::string item = "Zeichen " + std::to_string(character.first);
        if (character.last > character.first)
            item += "–" + std::to_string(character.last);
        std::string value = Utf8Named(character.text);
        if (before || after) {
            // Counted within the character from 1. The end needs no +1 because to is already one
            // past the last byte: "😀" at offset 1 has bytes 1–2 of 4 in block 0 and 3–4 of 4 in
            // block 1.
            const std::uint64_t firstOfIt = from - character.at + 1;
            const std::uint64_t lastOfIt = to - character.at;
            value += firstOfIt == lastOfIt ? ", Byte " + std::to_string(firstOfIt)
                                           : ", Bytes " + std::to_string(firstOfIt) + "–" + std::to_string(lastOfIt);
            value += " von " + std::to_string(character.text.size());
            // For characters of up to four bytes at most one of the two endings applies, since
            // reaching into three blocks takes at least five bytes.
            value += before ? ", begann im Block davor" : "";
            value += after ? ", geht im nächsten Block weiter" : "";
        } else if (character.text.size() > 1 && character.text != "\r\n") {
            // A whole multibyte character states its length. The line break is left out: its two
            // bytes are two characters, and the number range has said so already.
            value += ", " + std::to_string(character.text.size()) + " Bytes";
        }
        // Relative to the block, at eight columns per byte, so a character continued from the
        // block before starts at column 0.
        const auto column = static_cast<unsigned>(8 * (from - begin));
        const auto columns = static_cast<unsigned>(8 * (to - from));
        // The ellipses stand on the side where bytes are missing. A cell covering one byte names
        // that byte's index, even if the character is longer; a wider cell has -1 because no
        // single index fits.
        cells.push_back({(before ? "…" : "") + Utf8Shown(character.text) + (after ? "…" : ""), column, columns,
                         CellKind::Data, to - from == 1 ? static_cast<int>(from - begin) : -1, kCharacters,
                         item + ", " + Columns(column, columns) + ": " + value});
    }
    // The characters cover the bytes present without gaps, so empty cells are needed only behind
    // them: a block with one byte gets them for bytes 1 and 2, a full block gets none.
    for (auto byte = static_cast<unsigned>(end - begin); byte < 3; ++byte)
        cells.push_back(
            {"", 8 * byte, 8, CellKind::Empty, -1, kCharacters, "Zeichen, " + Columns(8 * byte, 8) + ": keines"});
    return cells;
}

class EveryUtf8Block : public testing::TestWithParam<Utf8Case> { };

TEST_P(EveryUtf8Block, DrawsEachCharacterOverItsBytesAndTheBytesAsBefore)
{
    const Utf8Case& example = GetParam();
    // The bytes are the written characters put end to end, without ReadInputText, so the table
    // alone decides which bytes are drawn.
    const std::string bytes = Joined(example.characters);
    const std::uint64_t blocks = (bytes.size() + 2) / 3;
    // Guards the indexing of headings below and at the same time catches a table entry with too
    // few or too many of them.
    ASSERT_EQ(example.headings.size(), blocks);
    for (std::uint64_t block = 0; block < blocks; ++block) {
        SCOPED_TRACE("block " + std::to_string(block));
        const BlockPicture picture = PictureOfBlock(HexDigitsOf(bytes), block, example.withMarks, Charset::Utf8);
        EXPECT_EQ(picture.heading, example.headings[block]);
        // The rows from the hex codes downward deal in bytes and bits, so the same model serves
        // both charsets. Only row 0 depends on what a character is, and it is replaced in the next
        // step.
        std::vector<std::vector<Drawn>> expected = ModelOf(bytes, block, example.withMarks).Rows();
        expected[0] = Utf8CharacterCells(example.characters, block, bytes.size());
        ASSERT_EQ(picture.rows.size(), expected.size());
        for (std::size_t row = 0; row < expected.size(); ++row) {
            std::vector<Drawn> drawn;
            for (const PictureCell& cell : picture.rows[row].cells)
                drawn.push_back(DrawnOf(cell));
            EXPECT_EQ(drawn, expected[row]) << "row " << picture.rows[row].name;
        }
    }
}

// Both sides of every block edge: a character ends before it, at it or after it.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, EveryUtf8Block,
    testing::Values(Utf8Case{"AnUmlautInsideABlock",
                             {"A", "ü", "B", "C"},
                             true,
                             {"Block 1 von 2: Zeichen 1–2, Bytes 1–3", "Block 2 von 2: Zeichen 3–4, Bytes 4–5"}},
                    Utf8Case{"AnUmlautAcrossTheEdge",
                             {"A", "B", "ü", "C"},
                             false,
                             {"Block 1 von 2: Zeichen 1–3, Bytes 1–3", "Block 2 von 2: Zeichen 3–4, Bytes 4–5"}},
                    Utf8Case{"ThreeBytesAFullBlockAndAcrossTheNextEdge",
                             {"€", "A", "€"},
                             true,
                             {"Block 1 von 3: Zeichen 1, Bytes 1–3", "Block 2 von 3: Zeichen 2–3, Bytes 4–6",
                              "Block 3 von 3: Zeichen 3, Byte 7"}},
                    Utf8Case{"FourBytesFromTheStart",
                             {"😀", "A"},
                             true,
                             {"Block 1 von 2: Zeichen 1, Bytes 1–3", "Block 2 von 2: Zeichen 1–2, Bytes 4–5"}},
                    Utf8Case{"FourBytesFromTheMiddle",
                             {"A", "😀"},
                             false,
                             {"Block 1 von 2: Zeichen 1–2, Bytes 1–3", "Block 2 von 2: Zeichen 2, Bytes 4–5"}},
                    Utf8Case{"FourBytesFillingTheNextBlock",
                             {"A", "B", "😀"},
                             true,
                             {"Block 1 von 2: Zeichen 1–3, Bytes 1–3", "Block 2 von 2: Zeichen 3, Bytes 4–6"}},
                    Utf8Case{"ALineBreakInsideABlock",
                             {"A", "\r\n", "B", "ü"},
                             true,
                             {"Block 1 von 2: Zeichen 1–3, Bytes 1–3", "Block 2 von 2: Zeichen 4–5, Bytes 4–6"}},
                    Utf8Case{"ALineBreakAcrossTheEdge",
                             {"ü", "\r\n", "A"},
                             true,
                             {"Block 1 von 2: Zeichen 1–2, Bytes 1–3", "Block 2 von 2: Zeichen 3–4, Bytes 4–5"}},
                    Utf8Case{"ALineBreakAfterTheEdge",
                             {"A", " ", "\t", "\r\n"},
                             false,
                             {"Block 1 von 2: Zeichen 1–3, Bytes 1–3", "Block 2 von 2: Zeichen 4–5, Bytes 4–5"}}),
    testing::PrintToStringParamName());
// clang-format on

// The words a screen reader says, as a learner hears them.
TEST(Utf8BlockPicture, SaysWhereACharacterGoesOnAndWhereItBegan)
{
    // Six bytes in two blocks: A, B and C3, then BC, CR and LF. The edge thus falls inside "ü",
    // while the line break stays whole.
    const std::string hexDigits = HexDigitsOf("AB\xC3\xBC\r\n");
    // Reduces a block's first row to what is seen and what is said, leaving columns and kinds to
    // the table-driven test.
    const auto characters = [&](std::uint64_t block) {
        const BlockPicture picture = PictureOfBlock(hexDigits, block, true, Charset::Utf8);
        std::vector<std::pair<std::string, std::string>> cells;
        for (const PictureCell& cell : picture.rows[0].cells)
            cells.emplace_back(cell.text, cell.words);
        return cells;
    };
    using Cells = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(characters(0),
              (Cells{{"A", "Zeichen 1, Spalten 1–8: „A“"},
                     {"B", "Zeichen 2, Spalten 9–16: „B“"},
                     {"ü…", "Zeichen 3, Spalten 17–24: „ü“, Byte 1 von 2, geht im nächsten Block weiter"}}));
    // The continued character keeps its number 3, and the line break after it takes 4 and 5,
    // though it is a single cell.
    EXPECT_EQ(characters(1),
              (Cells{{"…ü", "Zeichen 3, Spalten 1–8: „ü“, Byte 2 von 2, begann im Block davor"},
                     {"CR LF", "Zeichen 4–5, Spalten 9–24: Zeilenumbruch (CR LF)"}}));
    // A character that fills the block exactly is not continued, so only its length is added to
    // the words.
    EXPECT_EQ(PictureOfBlock(HexDigitsOf("\xE2\x82\xAC"), 0, true, Charset::Utf8).rows[0].cells[0].words,
              "Zeichen 1, Spalten 1–24: „€“, 3 Bytes");
}

struct WordsCase {
    const char* name;
    std::string bytes;
    bool withMarks;
    // May lie past the end: block 7 of the two-block text "ManMan" is expected to give the last
    // block, worded as "Block 2 von 2". With no bytes at all, block 0 is expected to give the
    // prompt to enter a text.
    std::uint64_t block;
    std::string heading;
    // Empty for a full block. For a shorter one it explains the zero bits and the missing groups,
    // and its last part depends on withMarks.
    std::string note;
};

std::ostream& operator<<(std::ostream& out, const WordsCase& example)
{
    return out << example.name;
}

class HeadingAndNote : public testing::TestWithParam<WordsCase> { };

// Checks the texts around the drawing, which EveryBlock does not look at apart from the block
// numbers.
TEST_P(HeadingAndNote, SayWhichBlockAndWhyItIsPadded)
{
    const WordsCase& example = GetParam();
    const BlockPicture picture
        = PictureOfBlock(HexDigitsOf(example.bytes), example.block, example.withMarks, Charset::Windows1252);
    EXPECT_EQ(picture.heading, example.heading);
    EXPECT_EQ(picture.note, example.note);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Blocks, HeadingAndNote,
    testing::Values(
        WordsCase{"AFullBlock", "Man", true, 0, "Block 1 von 1: Zeichen 1–3", ""},
        WordsCase{"TwoBytes", "ManMa", true, 1, "Block 2 von 2: Zeichen 4–5",
                  "Der letzte Block hat nur 2 Bytes, 16 Bits: 2 Null-Bits füllen die dritte Gruppe auf. Die vierte "
                  "Gruppe fehlt: für sie steht ein „=“."},
        WordsCase{"OneByte", "ManM", true, 1, "Block 2 von 2: Zeichen 4",
                  "Der letzte Block hat nur 1 Byte, 8 Bits: 4 Null-Bits füllen die zweite Gruppe auf. Die dritte "
                  "und vierte Gruppe fehlen: für jede steht ein „=“."},
        WordsCase{"TwoBytesWithoutMarks", "Ma", false, 0, "Block 1 von 1: Zeichen 1–2",
                  "Der letzte Block hat nur 2 Bytes, 16 Bits: 2 Null-Bits füllen die dritte Gruppe auf. Die vierte "
                  "Gruppe fehlt; Padding-Ausgabe steht auf NEIN, also kein „=“."},
        WordsCase{"BeforeTheEdge", "ManM", true, 0, "Block 1 von 2: Zeichen 1–3", ""},
        WordsCase{"BeyondTheEndTheLastBlock", "ManMan", true, 7, "Block 2 von 2: Zeichen 4–6", ""},
        WordsCase{"NoRunYet", "", true, 0, "Blockbild: noch kein Text umgewandelt",
                  "Schreibe einen Text in das Eingabefeld und drücke „UTF-8 Bitmuster konvertieren“."}),
    testing::PrintToStringParamName());
// clang-format on

struct StepsCase {
    const char* name;
    std::string bytes;
    bool withMarks;
    // In playing order, the title of what the step adds and then the sentence spoken with it.
    std::vector<std::pair<std::string, std::string>> steps;
    // This field and the next stand last and have defaults, so that the Windows-1252 cases about
    // block 0 can leave them out of their initializer lists.
    Charset charset = Charset::Windows1252;
    std::uint64_t block = 0;
};

std::ostream& operator<<(std::ostream& out, const StepsCase& example)
{
    return out << example.name;
}

class PlayingSteps : public testing::TestWithParam<StepsCase> { };

TEST_P(PlayingSteps, AddRowByRowWithASentenceEach)
{
    const StepsCase& example = GetParam();
    const BlockPicture picture
        = PictureOfBlock(HexDigitsOf(example.bytes), example.block, example.withMarks, example.charset);
    // Fatal, because the loop below reads the expected steps at the picture's indices.
    ASSERT_EQ(picture.steps.size(), example.steps.size());
    for (std::size_t step = 0; step < picture.steps.size(); ++step) {
        EXPECT_EQ(picture.steps[step].adds, example.steps[step].first);
        EXPECT_EQ(picture.steps[step].spoken, example.steps[step].second);
    }
    // A row's own step has to agree with its cells. This is worked out from the picture itself, so
    // it holds for every case without an entry in the table.
    for (const PictureRowCells& row : picture.rows) {
        // Starts one past the last step, so any cell with a valid step lowers it.
        std::size_t first = picture.steps.size();
        for (const PictureCell& cell : row.cells)
            first = std::min(first, cell.step);
        // The earliest cell decides: the row of bits belongs to kBits although its padding bits
        // come only with kGroups.
        EXPECT_EQ(row.step, first) << row.name;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Blocks, PlayingSteps,
    testing::Values(
        StepsCase{
            "AFullBlock",
            "Man",
            true,
            {{"Schritt 1 von 6: Zeichen", "Block 1 nimmt drei Zeichen: „M“, „a“ und „n“."},
             {"Schritt 2 von 6: Hex-Codes", "Jedes Zeichen ist ein Byte, in Hex 4D, 61 und 6E."},
             {"Schritt 3 von 6: Bytes und Bits", "Jedes Byte hat 8 Bits: zusammen 24 Bits."},
             {"Schritt 4 von 6: 6-Bit-Gruppen", "Base64 teilt die 24 Bits in vier Gruppen zu je 6 Bits."},
             {"Schritt 5 von 6: Werte", "Jede Gruppe ist eine Zahl von 0 bis 63: 19, 22, 5 und 46."},
             {"Schritt 6 von 6: Base64-Zeichen", "Jede Zahl steht für ein Zeichen des Base64-Alphabets: „TWFu“."}}},
        StepsCase{
            "OneByteWithMarks",
            "M",
            true,
            {{"Schritt 1 von 6: Zeichen", "Der letzte Block nimmt nur ein Zeichen: „M“."},
             {"Schritt 2 von 6: Hex-Codes", "Das Zeichen ist ein Byte, in Hex 4D."},
             {"Schritt 3 von 6: Bytes und Bits", "Das Byte hat 8 Bits."},
             {"Schritt 4 von 6: 6-Bit-Gruppen und Padding-Bits",
              "Base64 teilt die 8 Bits in Gruppen zu je 6 Bits: 4 Null-Bits füllen die zweite Gruppe auf, die "
              "dritte und vierte Gruppe fehlen."},
             {"Schritt 5 von 6: Werte", "Jede Gruppe ist eine Zahl von 0 bis 63: 19 und 16."},
             {"Schritt 6 von 6: Base64-Zeichen",
              "Jede Zahl steht für ein Zeichen des Base64-Alphabets, jede fehlende Gruppe für ein „=“: „TQ==“."}}},
        StepsCase{"ALineBreakWithoutMarks",
                  "a\r",
                  false,
                  {{"Schritt 1 von 6: Zeichen", "Der letzte Block nimmt nur zwei Zeichen: „a“ und Wagenrücklauf (CR)."},
                   {"Schritt 2 von 6: Hex-Codes", "Jedes Zeichen ist ein Byte, in Hex 61 und 0D."},
                   {"Schritt 3 von 6: Bytes und Bits", "Jedes Byte hat 8 Bits: zusammen 16 Bits."},
                   {"Schritt 4 von 6: 6-Bit-Gruppen und Padding-Bits",
                    "Base64 teilt die 16 Bits in Gruppen zu je 6 Bits: 2 Null-Bits füllen die dritte Gruppe auf, die "
                    "vierte Gruppe fehlt."},
                   {"Schritt 5 von 6: Werte", "Jede Gruppe ist eine Zahl von 0 bis 63: 24, 16 und 52."},
                   {"Schritt 6 von 6: Base64-Zeichen",
                    "Jede Zahl steht für ein Zeichen des Base64-Alphabets: „YQ0“. Ohne „=“, denn Padding-Ausgabe steht "
                    "auf NEIN."}}},
        StepsCase{
            "Utf8AnUmlautAndTheStartOfAEuroSign",
            "ü€",
            true,
            {{"Schritt 1 von 6: Zeichen", "Block 1 nimmt drei Bytes: „ü“ und den Anfang von „€“."},
             {"Schritt 2 von 6: Hex-Codes",
              "In UTF-8 ist ein Zeichen ein bis vier Bytes lang. Die Bytes in Hex: C3, BC und E2."},
             {"Schritt 3 von 6: Bytes und Bits", "Jedes Byte hat 8 Bits: zusammen 24 Bits."},
             {"Schritt 4 von 6: 6-Bit-Gruppen", "Base64 teilt die 24 Bits in vier Gruppen zu je 6 Bits."},
             {"Schritt 5 von 6: Werte", "Jede Gruppe ist eine Zahl von 0 bis 63: 48, 59, 51 und 34."},
             {"Schritt 6 von 6: Base64-Zeichen", "Jede Zahl steht für ein Zeichen des Base64-Alphabets: „w7zi“."}},
            Charset::Utf8},
        StepsCase{"Utf8TheEndOfAnEmojiInTheLastBlock",
                  "A😀",
                  true,
                  {{"Schritt 1 von 6: Zeichen", "Der letzte Block nimmt nur zwei Bytes: das Ende von „😀“."},
                   {"Schritt 2 von 6: Hex-Codes",
                    "In UTF-8 ist ein Zeichen ein bis vier Bytes lang. Die Bytes in Hex: 98 und 80."},
                   {"Schritt 3 von 6: Bytes und Bits", "Jedes Byte hat 8 Bits: zusammen 16 Bits."},
                   {"Schritt 4 von 6: 6-Bit-Gruppen und Padding-Bits",
                    "Base64 teilt die 16 Bits in Gruppen zu je 6 Bits: 2 Null-Bits füllen die dritte Gruppe auf, die "
                    "vierte Gruppe fehlt."},
                   {"Schritt 5 von 6: Werte", "Jede Gruppe ist eine Zahl von 0 bis 63: 38, 8 und 0."},
                   {"Schritt 6 von 6: Base64-Zeichen",
                    "Jede Zahl steht für ein Zeichen des Base64-Alphabets, jede fehlende Gruppe für ein „=“: „mIA=“."}},
                  Charset::Utf8,
                  1},
        StepsCase{"Utf8ALineBreakAloneInTheLastBlock",
                  "€\r\n",
                  false,
                  {{"Schritt 1 von 6: Zeichen", "Der letzte Block nimmt nur zwei Bytes: Zeilenumbruch (CR LF)."},
                   {"Schritt 2 von 6: Hex-Codes",
                    "In UTF-8 ist ein Zeichen ein bis vier Bytes lang. Die Bytes in Hex: 0D und 0A."},
                   {"Schritt 3 von 6: Bytes und Bits", "Jedes Byte hat 8 Bits: zusammen 16 Bits."},
                   {"Schritt 4 von 6: 6-Bit-Gruppen und Padding-Bits",
                    "Base64 teilt die 16 Bits in Gruppen zu je 6 Bits: 2 Null-Bits füllen die dritte Gruppe auf, die "
                    "vierte Gruppe fehlt."},
                   {"Schritt 5 von 6: Werte", "Jede Gruppe ist eine Zahl von 0 bis 63: 3, 16 und 40."},
                   {"Schritt 6 von 6: Base64-Zeichen",
                    "Jede Zahl steht für ein Zeichen des Base64-Alphabets: „DQo“. Ohne „=“, denn Padding-Ausgabe steht "
                    "auf NEIN."}},
                  Charset::Utf8,
                  1},
        StepsCase{
            "Utf8OneByteInTheLastBlock",
            "€B",
            true,
            {{"Schritt 1 von 6: Zeichen", "Der letzte Block nimmt nur ein Byte: „B“."},
             {"Schritt 2 von 6: Hex-Codes", "In UTF-8 ist ein Zeichen ein bis vier Bytes lang. Das Byte in Hex: 42."},
             {"Schritt 3 von 6: Bytes und Bits", "Das Byte hat 8 Bits."},
             {"Schritt 4 von 6: 6-Bit-Gruppen und Padding-Bits",
              "Base64 teilt die 8 Bits in Gruppen zu je 6 Bits: 4 Null-Bits füllen die zweite Gruppe auf, die "
              "dritte und vierte Gruppe fehlen."},
             {"Schritt 5 von 6: Werte", "Jede Gruppe ist eine Zahl von 0 bis 63: 16 und 32."},
             {"Schritt 6 von 6: Base64-Zeichen",
              "Jede Zahl steht für ein Zeichen des Base64-Alphabets, jede fehlende Gruppe für ein „=“: „Qg==“."}},
            Charset::Utf8,
            1}),
    testing::PrintToStringParamName());
// clang-format on

} // namespace
