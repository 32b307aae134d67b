// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureWords.h"

#include "CharacterNames.h"

#include <vector>

namespace {

// Turns a PictureBlock into German UTF-8 text: the heading, the sentence for each step, the
// padding note and what a screen reader says of each cell. All functions are stateless and read
// only their arguments. Positions come in counted from 0 and are turned into numbers from 1 here,
// by Columns, Numbered, ByteNumber and GroupNumber. Cell texts go through Said, so they share one
// shape. Sentences about padding are put together from DataBits, Groups, Filled and MissingGroups,
// so the step and the note agree.
constexpr unsigned kBlockGroups = 4;
// Indexed by a group's place in the block, from 0, so the order matters.
constexpr const char* kOrdinals[] = {"erste", "zweite", "dritte", "vierte"};
// Indexed by a count of bytes. CharactersStep reads it for the blocks that do not hold three.
constexpr const char* kCounts[] = {"kein", "ein", "zwei", "drei", "vier"};

std::string Number(std::uint64_t value)
{
    return std::to_string(value);
}

// "Spalte 5", "Spalten 1–8": columns counted from 1, as a learner counts them.
std::string Columns(unsigned column, unsigned columns)
{
    // The last column needs no "+ 1", as column + columns is already its number from 1: column 8
    // with 8 columns gives "Spalten 9–16".
    if (columns == 1)
        return "Spalte " + Number(column + 1);
    return "Spalten " + Number(column + 1) + "–" + Number(column + columns);
}

std::string Quoted(std::string_view text)
{
    return "„" + std::string(text) + "“";
}

// "a", "a und b", "a, b und c".
std::string Listed(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The separator goes before an item, so a single item gets none; " und " stands only
        // before the last. An empty list gives an empty text.
        if (index > 0)
            text += index + 1 == items.size() ? " und " : ", ";
        text += items[index];
    }
    return text;
}

// The one shape of every cell's words: "Byte 5, Spalten 9–16: 01000001".
std::string Said(std::string item, unsigned column, unsigned columns, const std::string& value)
{
    return item + ", " + Columns(column, columns) + ": " + value;
}

// "Zeichen 4", "Bytes 4–6": counted from 1.
std::string Numbered(const char* one, const char* many, std::uint64_t first, std::uint64_t last)
{
    // Both ends are counted from 0 and last is included: 3 and 5 give "4–6", 3 and 3 the singular
    // word with "4".
    if (first == last)
        return std::string(one) + " " + Number(first + 1);
    return std::string(many) + " " + Number(first + 1) + "–" + Number(last + 1);
}

// True only for CR and LF held together as one character. A CR or LF on its own is a text of one
// byte and is named as such.
bool IsLineBreak(const BlockCharacter& character)
{
    return character.text == "\r\n";
}

// As the trace names it: "„ü“", "Leerzeichen", "Zeilenumbruch (CR LF)".
std::string NameOf(const BlockCharacter& character)
{
    if (IsLineBreak(character))
        return "Zeilenumbruch (CR LF)";
    // A single byte is named by CharacterName, since quoting a space or a control character would
    // show nothing a listener could tell.
    if (character.text.size() == 1)
        return CharacterName(character.text[0]);
    return Quoted(character.text);
}

// A character the block holds some of the bytes of: which, and where the others are.
std::string SplitWords(const BlockCharacter& character)
{
    // Bytes are numbered within the character: with one of four bytes in the block before and
    // three here, it says "Bytes 2–4 von 4".
    std::string words = ", "
        + Numbered("Byte", "Bytes", character.bytesBefore, character.bytesBefore + character.bytes - 1) + " von "
        + Number(character.text.size());
    if (character.BeganBefore())
        words += ", begann im Block davor";
    if (character.GoesOn())
        words += ", geht im nächsten Block weiter";
    return words;
}

// The whole of a character of several bytes: how many (a line break says it is CR LF).
std::string LengthWords(const BlockCharacter& character)
{
    // Left out for a single byte, where the length says nothing new.
    if (character.text.size() == 1 || IsLineBreak(character))
        return {};
    return ", " + Number(character.text.size()) + " Bytes";
}

// Counted through the whole text, not within the block: with firstByte 3, byte 0 is number 4.
std::uint64_t ByteNumber(const PictureBlock& block, unsigned byte)
{
    return block.firstByte + byte + 1;
}

// Works because every block before this one is full and has four groups: block index 2, group 1 is
// number 10.
std::uint64_t GroupNumber(const PictureBlock& block, unsigned group)
{
    return kBlockGroups * block.index + group + 1;
}

// The bits that come from the text, without padding bits: 8, 16 or 24.
unsigned DataBits(const PictureBlock& block)
{
    return kByteBits * static_cast<unsigned>(block.bytes.size());
}

// The groups that hold at least one bit of the text: two for one byte, three for two bytes, four
// for three.
unsigned Groups(const PictureBlock& block)
{
    return static_cast<unsigned>(block.stages.groups.size());
}

// As the object of "nimmt": "„A“", "den Anfang von „ü“", "das Ende von „ü“".
std::string TakenPart(const BlockCharacter& character)
{
    // The order of the two tests does not matter for characters of up to four bytes: one that
    // began before and fills the block has 1 + 3 bytes, so it ends here.
    if (character.GoesOn())
        return "den Anfang von " + NameOf(character);
    if (character.BeganBefore())
        return "das Ende von " + NameOf(character);
    return NameOf(character);
}

std::string CharacterList(const PictureBlock& block)
{
    std::vector<std::string> names;
    for (const BlockCharacter& character : block.characters)
        names.push_back(TakenPart(character));
    return Listed(names);
}

// Chooses singular or plural. It is false for a full block too, so ask only when the block is
// padded.
bool OneGroupMissing(const PictureBlock& block)
{
    return Groups(block) + 1 == kBlockGroups;
}

// "die vierte Gruppe fehlt", "die dritte und vierte Gruppe fehlen".
std::string MissingGroups(const PictureBlock& block, const char* article)
{
    // One byte leaves two groups, so the list starts at index 2: "dritte" and "vierte". Two bytes
    // leave only "vierte".
    std::vector<std::string> missing;
    for (unsigned group = Groups(block); group < kBlockGroups; ++group)
        missing.push_back(kOrdinals[group]);
    // The article is the caller's because the words may open a sentence ("Die") or stand inside
    // one ("die"); it is the same in singular and plural.
    return article + (" " + Listed(missing)) + (OneGroupMissing(block) ? " Gruppe fehlt" : " Gruppe fehlen");
}

std::string Filled(const PictureBlock& block)
{
    // The padding bits are always in the last group there is, hence Groups - 1: for one byte "4
    // Null-Bits füllen die zweite Gruppe auf". A block without groups would index before the
    // array.
    return Number(block.stages.paddingBits) + " Null-Bits füllen die " + kOrdinals[Groups(block) - 1] + " Gruppe auf";
}

// In Windows-1252 a block takes three characters; in UTF-8 three bytes, of whole characters or parts.
std::string CharactersStep(const PictureBlock& block)
{
    const std::size_t bytes = block.bytes.size();
    const bool utf8 = block.charset == Charset::Utf8;
    // "Zeichen" is the same in singular and plural; only "Byte" needs the count.
    const std::string unit = !utf8 ? " Zeichen: " : bytes == 1 ? " Byte: " : " Bytes: ";
    // A last block that happens to be full is worded like the others; "nur" is kept for one or two
    // bytes.
    if (bytes == 3)
        return "Block " + Number(block.index + 1) + " nimmt drei" + unit + CharacterList(block) + ".";
    return std::string("Der letzte Block nimmt nur ") + kCounts[bytes] + unit + CharacterList(block) + ".";
}

std::string HexStep(const PictureBlock& block)
{
    // Only UTF-8 needs the sentence on length, as there a byte need not be a character.
    if (block.charset == Charset::Utf8)
        return std::string("In UTF-8 ist ein Zeichen ein bis vier Bytes lang. ")
            + (block.bytes.size() == 1 ? "Das Byte in Hex: " : "Die Bytes in Hex: ") + Listed(block.stages.hexCodes)
            + ".";
    if (block.bytes.size() == 1)
        return "Das Zeichen ist ein Byte, in Hex " + block.stages.hexCodes[0] + ".";
    return "Jedes Zeichen ist ein Byte, in Hex " + Listed(block.stages.hexCodes) + ".";
}

std::string BitsStep(const PictureBlock& block)
{
    if (block.bytes.size() == 1)
        return "Das Byte hat 8 Bits.";
    return "Jedes Byte hat 8 Bits: zusammen " + Number(DataBits(block)) + " Bits.";
}

std::string GroupsStep(const PictureBlock& block)
{
    // Without padding the block has three bytes, so 24 bits and four groups can be written out.
    if (!block.Padded())
        return "Base64 teilt die 24 Bits in vier Gruppen zu je 6 Bits.";
    // For two bytes: "Base64 teilt die 16 Bits in Gruppen zu je 6 Bits: 2 Null-Bits füllen die
    // dritte Gruppe auf, die vierte Gruppe fehlt."
    return "Base64 teilt die " + Number(DataBits(block)) + " Bits in Gruppen zu je 6 Bits: " + Filled(block) + ", "
        + MissingGroups(block, "die") + ".";
}

std::string ValuesStep(const PictureBlock& block)
{
    return "Jede Gruppe ist eine Zahl von 0 bis 63: " + Listed(block.stages.values) + ".";
}

std::string CodeStep(const PictureBlock& block)
{
    const std::string code = Quoted(block.stages.code);
    // A full block has no missing group, so withMarks makes no difference to it and is asked only
    // afterwards.
    if (!block.Padded())
        return "Jede Zahl steht für ein Zeichen des Base64-Alphabets: " + code + ".";
    if (block.withMarks)
        return "Jede Zahl steht für ein Zeichen des Base64-Alphabets, jede fehlende Gruppe für ein „=“: " + code + ".";
    return "Jede Zahl steht für ein Zeichen des Base64-Alphabets: " + code
        + ". Ohne „=“, denn Padding-Ausgabe steht auf NEIN.";
}

std::string StepName(const PictureBlock& block, std::size_t step)
{
    // In the order of the numbers StepOfRow returns; a step must be below kPictureSteps.
    constexpr const char* kNames[kPictureSteps]
        = {"Zeichen", "Hex-Codes", "Bytes und Bits", "6-Bit-Gruppen", "Werte", "Base64-Zeichen"};
    if (step == StepOfRow(PictureRow::Groups) && block.Padded())
        return "6-Bit-Gruppen und Padding-Bits";
    return kNames[step];
}

} // namespace

// In UTF-8 the bytes too, as they are no longer the characters.
std::string PictureHeading(const PictureBlock& block)
{
    // Needs at least one character and one byte: front() and back() have no meaning on an empty
    // list. The range runs from the first character's number to the last one's, so a closing line
    // break counts its LF.
    std::string heading = "Block " + Number(block.index + 1) + " von " + Number(block.count) + ": "
        + Numbered("Zeichen", "Zeichen", block.characters.front().first, block.characters.back().last);
    if (block.charset == Charset::Utf8)
        heading += ", " + Numbered("Byte", "Bytes", block.firstByte, block.firstByte + block.bytes.size() - 1);
    return heading;
}

std::string NoRunHeading()
{
    return "Blockbild: noch kein Text umgewandelt";
}

std::string NoRunNote()
{
    return "Schreibe einen Text in das Eingabefeld und drücke „UTF-8 Bitmuster konvertieren“.";
}

std::string PaddingNote(const PictureBlock& block)
{
    if (!block.Padded())
        return {};
    const std::size_t bytes = block.bytes.size();
    // For one byte: "Der letzte Block hat nur 1 Byte, 8 Bits: 4 Null-Bits füllen die zweite Gruppe
    // auf. Die dritte und vierte Gruppe fehlen". The full stop is left to the endings below, which
    // continue the sentence.
    const std::string note = "Der letzte Block hat nur " + Number(bytes) + (bytes == 1 ? " Byte, " : " Bytes, ")
        + Number(DataBits(block)) + " Bits: " + Filled(block) + ". " + MissingGroups(block, "Die");
    if (!block.withMarks)
        return note + "; Padding-Ausgabe steht auf NEIN, also kein „=“.";
    return note + (OneGroupMissing(block) ? ": für sie steht ein „=“." : ": für jede steht ein „=“.");
}

std::string RowName(PictureRow row)
{
    // Without a default a compiler can warn when a row is added but not named here. The return
    // below serves values outside the enum.
    switch (row) {
    case PictureRow::Characters: return "Zeichen";
    case PictureRow::HexCodes: return "Hex-Codes";
    case PictureRow::Bytes: return "Bytes";
    case PictureRow::Bits: return "Bits";
    case PictureRow::Groups: return "6-Bit-Gruppen";
    case PictureRow::Values: return "Werte";
    case PictureRow::Code: return "Base64";
    }
    return {};
}

// Bytes and Bits come in the same step, so seven rows make six steps. The numbers index the names
// in StepName and the sentences in StepOf; change all three together.
std::size_t StepOfRow(PictureRow row)
{
    switch (row) {
    case PictureRow::Characters: return 0;
    case PictureRow::HexCodes: return 1;
    case PictureRow::Bytes:
    case PictureRow::Bits: return 2;
    case PictureRow::Groups: return 3;
    case PictureRow::Values: return 4;
    case PictureRow::Code: return 5;
    }
    return 0;
}

// Tied to the groups' step because padding bits exist only to fill up a group.
std::size_t PaddingBitsStep()
{
    return StepOfRow(PictureRow::Groups);
}

PictureStep StepOf(const PictureBlock& block, std::size_t step)
{
    using Sentence = std::string (*)(const PictureBlock&);
    // One function per step, in the order of StepOfRow. The step is used as an index unchecked, so
    // it must be below kPictureSteps; the learner sees it counted from 1.
    constexpr Sentence kSentences[kPictureSteps]
        = {CharactersStep, HexStep, BitsStep, GroupsStep, ValuesStep, CodeStep};
    return {"Schritt " + Number(step + 1) + " von " + Number(kPictureSteps) + ": " + StepName(block, step),
            kSentences[step](block)};
}

std::string CharacterText(const BlockCharacter& character)
{
    // The line break is tested first, as its text has two bytes and would otherwise be shown raw.
    std::string shown = IsLineBreak(character) ? "CR LF"
        : character.text.size() == 1           ? CharacterAbbreviation(character.text[0])
                                               : character.text;
    // The character is shown whole even if the block holds only some of its bytes; the dots tell
    // on which side the others are.
    return (character.BeganBefore() ? "…" : "") + shown + (character.GoesOn() ? "…" : "");
}

std::string CharacterWords(const BlockCharacter& character)
{
    // SplitWords already gives the character's full length, so LengthWords is used only for a
    // whole one.
    const bool split = character.BeganBefore() || character.GoesOn();
    // A byte is eight columns wide: "ü" on the block's second and third bytes (firstByte 1, bytes
    // 2) is said as "Spalten 9–24".
    return Said(Numbered("Zeichen", "Zeichen", character.first, character.last), kByteBits * character.firstByte,
                kByteBits * character.bytes,
                NameOf(character) + (split ? SplitWords(character) : LengthWords(character)));
}

std::string NoCharacterWords(unsigned column)
{
    return Said("Zeichen", column, kByteBits, "keines");
}

std::string HexWords(const PictureBlock& block, unsigned byte, unsigned column)
{
    // A place past the block's end gets no number, as the text has no such byte; the test also
    // keeps the index below in range.
    if (byte >= block.bytes.size())
        return Said("Hex-Code", column, kByteBits, "keiner");
    return Said("Hex-Code " + Number(ByteNumber(block, byte)), column, kByteBits, block.stages.hexCodes[byte]);
}

std::string ByteWords(const PictureBlock& block, unsigned byte, unsigned column)
{
    if (byte >= block.bytes.size())
        return Said("Byte", column, kByteBits, "keines");
    return Said("Byte " + Number(ByteNumber(block, byte)), column, kByteBits, block.stages.bytes[byte]);
}

std::string BitWords(const PictureBlock& block, unsigned column)
{
    // The 24 columns fall into data, padding and empty, tested in this order. With one byte,
    // columns 0 to 7 are data, 8 to 11 padding and 12 to 23 empty.
    if (column < DataBits(block)) {
        // Each byte's item is its eight bits as digits: column 10 is digit 2 of byte 1.
        const std::string bit(1, block.stages.bytes[column / kByteBits][column % kByteBits]);
        return Said("Bits", column, 1, bit + ", aus Byte " + Number(ByteNumber(block, column / kByteBits)));
    }
    // The data columns are already dealt with, so what is left inside a group is padding.
    if (column < kSixBitGroupBits * Groups(block))
        return Said("Bits", column, 1, "0, Padding-Bit");
    return Said("Bits", column, 1, "leer");
}

std::string GroupWords(const PictureBlock& block, unsigned group, unsigned column)
{
    if (group >= Groups(block))
        return Said("6-Bit-Gruppe", column, kSixBitGroupBits, "fehlt");
    std::string value = block.stages.groups[group];
    const unsigned end = kSixBitGroupBits * (group + 1);
    // Only the last group there is can reach past the data. With two bytes, group 2 ends at bit 18
    // and the data at 16: two padding bits. The count is 2 or 4, so the plural always fits.
    if (end > DataBits(block))
        value += ", darin " + Number(end - DataBits(block)) + " Padding-Bits";
    return Said("6-Bit-Gruppe " + Number(GroupNumber(block, group)), column, kSixBitGroupBits, value);
}

std::string ValueWords(const PictureBlock& block, unsigned group, unsigned column)
{
    if (group >= Groups(block))
        return Said("Wert", column, kSixBitGroupBits, "keiner");
    return Said("Wert " + Number(GroupNumber(block, group)), column, kSixBitGroupBits, block.stages.values[group]);
}

std::string CodeWords(const PictureBlock& block, unsigned group, unsigned column)
{
    // The code has one character per group, in the same order, so the group is also the index.
    if (group < Groups(block))
        return Said("Base64-Zeichen " + Number(GroupNumber(block, group)), column, kSixBitGroupBits,
                    Quoted(block.stages.code.substr(group, 1)));
    // Reached only for a missing group; the choice of padding output decides between the mark and
    // "keines".
    if (block.withMarks)
        return Said("Base64", column, kSixBitGroupBits, "„=“ für die fehlende Gruppe");
    return Said("Base64", column, kSixBitGroupBits, "keines, Padding-Ausgabe NEIN");
}

// Takes no block, so neither the item's value nor its number can be told before its step.
std::string PendingWords(PictureRow row, unsigned column, unsigned columns)
{
    return Said(RowName(row), column, columns, "noch leer");
}

// Uses the same number as HexWords and ByteWords, so bracket and cells agree.
std::string ByteBracketText(const PictureBlock& block, unsigned byte)
{
    return "Byte " + Number(ByteNumber(block, byte));
}

// The same number as in GroupWords, ValueWords and CodeWords.
std::string GroupBracketText(const PictureBlock& block, unsigned group)
{
    return "Gruppe " + Number(GroupNumber(block, group));
}

std::string MissingGroupText()
{
    return "fehlt";
}
