// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of slip at every stage it shows in, for words of every padding
// case and with bytes outside ASCII in both character sets: the slipped
// answer is made here, from a model of the stages written in the test, and
// the feedback must name the kind. And every way of writing a right answer.
#include "Exercise.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// The position of a character is its six-bit value, so the order must stay as it is: the model
// looks characters up by value, and one slip searches the other way, from character to value.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The stages of some bytes, made here, not by the program.
struct Model {
    // The fields below are successive spellings of these bytes, filled in by the constructor. The
    // slips copy what they need from them and change the copy.
    std::string bytes;
    // hex holds two capital digits per byte, bits eight characters per byte, groups six characters
    // each with the zero bits filled in, and values the same groups as decimal numbers without
    // leading zeros.
    std::vector<std::string> hex, bits, groups, values;
    std::string code;
    // paddingBits counts the zero bits added to fill the last group (0, 2 or 4), marks the "=" at
    // the end of the code (0, 1 or 2). Both are 0 when the byte count is a multiple of three.
    std::size_t paddingBits = 0, marks = 0;

    // Strings the bytes together as bits, fills up to a multiple of six and cuts the result into
    // groups. "Ei" is 45 69, so 01000101 01101001 gets two zero bits and becomes 010001 010110
    // 100100, the values 17 22 36 and the code "RWk=".
    explicit Model(std::string of)
        : bytes(std::move(of))
    {
        std::string stream;
        for (const char byte : bytes) {
            char digits[3];
            // The cast matters for bytes from 0x80 on: where char is signed, F6 would be widened
            // to FFFFFFF6 and cut to "FF" by the three-character buffer.
            std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(byte));
            hex.emplace_back(digits);
            bits.push_back(std::bitset<8>(static_cast<unsigned char>(byte)).to_string());
            stream += bits.back();
        }
        // Sixteen bits grow to eighteen and eight grow to twelve, while twenty-four stay as they
        // are. An empty word has no bits, so it gets no groups and an empty code.
        while (stream.size() % 6 != 0) {
            stream += '0';
            ++paddingBits;
        }
        for (std::size_t at = 0; at < stream.size(); at += 6) {
            groups.push_back(stream.substr(at, 6));
            values.push_back(std::to_string(std::stoul(groups.back(), nullptr, 2)));
            code += kAlphabet[std::stoul(groups.back(), nullptr, 2)];
        }
        // The outer remainder turns 4 into 0 when the code already fills its last four characters.
        // Three characters give one mark, two give two.
        marks = (4 - code.size() % 4) % 4;
        code += std::string(marks, '=');
    }
};

// One blank goes between items and none at either end, so a slip that appends an item to the
// joined text has to bring its own blank.
std::string Joined(const std::vector<std::string>& items)
{
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : " ") + item;
    return joined;
}

// The groups and the code of a bit stream.
Model OfBits(const std::string& stream)
{
    // Whole bytes are cut from the front, and up to seven bits left over are dropped here. They
    // survive in the groups below.
    std::string bytes;
    for (std::size_t at = 0; at + 8 <= stream.size(); at += 8)
        bytes += static_cast<char>(std::stoul(stream.substr(at, 8), nullptr, 2));
    // The constructor fills in the whole model from those bytes, but just groups and code are then
    // replaced with those of the full stream. hex, bits, values, paddingBits and marks still
    // describe the whole bytes, so callers should read no more than groups and code.
    Model model(bytes);
    // The leftover bits (fewer than eight) go into the groups as they are.
    std::string padded = stream;
    while (padded.size() % 6 != 0)
        padded += '0';
    model.groups.clear();
    model.code.clear();
    // The code made here gets no "=". For "Ei" with seven-bit bytes the stream 1000101 1101001
    // becomes 100010 111010 010000, which gives "i6Q".
    for (std::size_t at = 0; at < padded.size(); at += 6) {
        model.groups.push_back(padded.substr(at, 6));
        model.code += kAlphabet[std::stoul(model.groups.back(), nullptr, 2)];
    }
    return model;
}

// Joins without blanks, so the borders between items are lost. That is what lets items of seven
// bits shift everything after them when OfBits cuts the stream again.
std::string Stream(const std::vector<std::string>& items)
{
    std::string stream;
    for (const std::string& item : items)
        stream += item;
    return stream;
}

// The name becomes part of a test's name, so it has to keep to ASCII letters and digits, which is
// why it is kept apart from the word itself.
struct Word {
    const char* name;
    const char* word;
    Charset charset;
};

const ExerciseTask& TaskOf(const Word& word)
{
    // Tasks already found are kept between calls. A returned reference points into this vector and
    // may become invalid as soon as a later call adds another task, so use it before asking for a
    // different word.
    static std::vector<ExerciseTask> tasks;
    for (const ExerciseTask& task : tasks) {
        // Both parts have to match, because "Größe" is listed once for each character set and its
        // bytes differ between them.
        if (task.word == word.word && task.charset == word.charset)
            return task;
    }
    // Task numbers start at 1, and the last one is the count itself.
    for (int number = 1; number <= ExerciseTaskCount(); ++number) {
        const ExerciseTask task = ExerciseTaskNumbered(number, word.charset);
        if (task.word == word.word)
            return tasks.emplace_back(task);
    }
    // A word missing from the program's tasks stops the run with its name, rather than quietly
    // leaving out its rows.
    throw std::runtime_error(std::string("no task for ") + word.word);
}

// Words with an umlaut and „ß“ in both character sets, and one for each padding case.
const Word kWords[] = {
    {"GroesseWindows1252", "Größe", Charset::Windows1252}, // five bytes: "=", two padding bits
    {"GroesseUtf8", "Größe", Charset::Utf8},               // seven bytes: "==", four padding bits
    {"Arm", "Arm", Charset::Windows1252},                  // no "="
    {"Ei", "Ei", Charset::Windows1252},                    // "="
    {"Affe", "Affe", Charset::Windows1252},                // "=="
};

// A slip, named as the checker's function for it: the stage it shows in, the
// answer it makes of the task (none where it cannot show), and a word its
// feedback holds.
struct SlipKind {
    const char* name;
    Direction direction;
    Stage stage;
    // An empty result means that the slip cannot show in this word, and Rows then makes no row for
    // it.
    std::function<std::optional<std::string>(const ExerciseTask& task, const Model& model)> answer;
    // Two values are treated specially by the test: an empty text stands for "Padding-Bits", and
    // "Zeichensatz" is replaced by a sentence naming the character set.
    const char* named;
};

// The answer is worked out before this check is made, so a slip's code also runs for words without
// padding and must cope with paddingBits being 0.
std::optional<std::string> IfPadded(const Model& model, std::string answer)
{
    return model.paddingBits > 0 ? std::optional(answer) : std::nullopt;
}

// As with IfPadded, the answer already exists when the marks are looked at. "Arm" has none and so
// yields no answer.
std::optional<std::string> IfMarks(const Model& model, std::string answer)
{
    return model.marks > 0 ? std::optional(answer) : std::nullopt;
}

// The items a slip makes, where it changes any.
std::optional<std::string> IfChanged(const std::vector<std::string>& right, const std::vector<std::string>& slipped)
{
    // A slip that leaves the items as they were would hand in a right answer, and the test would
    // then wrongly expect it to be refused.
    return slipped != right ? std::optional(Joined(slipped)) : std::nullopt;
}

std::vector<std::string> Decimal(const Model& model)
{
    std::vector<std::string> decimal;
    for (const char byte : model.bytes)
        decimal.push_back(std::to_string(static_cast<unsigned char>(byte)));
    return decimal;
}

std::vector<std::string> SevenBits(const Model& model)
{
    std::vector<std::string> seven;
    // Just a leading 0 is dropped. A byte from 0x80 on begins with 1 and keeps its eight bits, so
    // F6 stays 11110110 while 45 becomes 1000101.
    for (const std::string& bits : model.bits)
        seven.push_back(bits[0] == '0' ? bits.substr(1) : bits);
    return seven;
}

// Turns round the characters within each item and leaves the order of the items alone: 01000101
// 01101001 becomes 10100010 10010110.
std::vector<std::string> Reversed(const std::vector<std::string>& items)
{
    std::vector<std::string> reversed;
    for (const std::string& item : items)
        reversed.emplace_back(item.rbegin(), item.rend());
    return reversed;
}

// The word's bytes in the other character set.
Model Other(const ExerciseTask& task)
{
    std::string bytes;
    // The word is held as UTF-8, so for a UTF-8 task it has to be converted to single bytes. A
    // byte from 0x80 on is taken as the lead of a two-byte character: C3 B6 gives 3 << 6 | 36
    // (hex), which is F6, "ö". This holds for characters up to U+00FF, so a word with others needs
    // more than this loop.
    if (task.charset == Charset::Utf8) {
        for (std::size_t at = 0; at < task.word.size(); ++at) {
            // Read as unsigned, since a negative char would pass the comparison with 0x80 and be
            // taken for ASCII.
            const auto lead = static_cast<unsigned char>(task.word[at]);
            bytes += lead < 0x80 ? static_cast<char>(lead)
                                 : static_cast<char>(((lead & 0x03) << 6) | (task.word[++at] & 0x3F));
        }
    } else {
        // For a Windows-1252 task the other character set is UTF-8, and the word's own bytes are
        // already that.
        bytes = task.word;
    }
    return Model(bytes);
}

// ASCII's letters in the other case.
std::string SwappedCase(std::string text)
{
    for (char& character : text) {
        // The two cases of an ASCII letter differ in the bit 0x20, as in 45 and 65 for "E" and
        // "e". The range check keeps digits, "+", "/", "=" and the bytes of umlauts from being
        // changed.
        if ((character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z'))
            character = static_cast<char>(character ^ 0x20);
    }
    return text;
}

std::optional<std::string> IfOtherDiffers(const ExerciseTask& task, std::string answer)
{
    // A word of ASCII alone has the same bytes in both character sets, so mixing them up would
    // still give the right answer. "Arm", "Ei" and "Affe" therefore get no such row.
    return Other(task).bytes != task.bytes ? std::optional(answer) : std::nullopt;
}

std::string OtherCharsetName(const ExerciseTask& task)
{
    // Names the set in which the slipped answer was made, not the task's own.
    return task.charset == Charset::Utf8 ? "Windows-1252" : "UTF-8";
}

constexpr Direction kEncode = Direction::Encode;
constexpr Direction kDecode = Direction::Decode;
using Answer = std::optional<std::string>;

// A name may return at another stage or in the other direction, but name, stage and direction
// together must be unique, as the test names are built from them and GoogleTest refuses
// duplicates.
const SlipKind kSlipKinds[] = {
    {"DecimalCodes", kEncode, Stage::HexCodes, [](auto&, auto& m) -> Answer { return Joined(Decimal(m)); }, "dezimal"},
    {"DecimalCodesCarriedOn", kEncode, Stage::Bits,
     [](auto&, auto& m) -> Answer {
         // Writes every decimal digit as four bits: 69 becomes 01101001, and a number of three
         // digits such as 246 becomes twelve bits, 001001000110.
         std::vector<std::string> nibbles;
         for (const std::string& number : Decimal(m)) {
             std::string bits;
             for (const char digit : number)
                 bits += std::bitset<4>(static_cast<unsigned>(digit - '0')).to_string();
             nibbles.push_back(bits);
         }
         return Joined(nibbles);
     },
     "dezimal"},
    {"OtherCharset", kEncode, Stage::HexCodes, [](auto& t, auto&) { return IfOtherDiffers(t, Joined(Other(t).hex)); },
     "Zeichensatz"},
    {"OtherCharset", kEncode, Stage::Bits, [](auto& t, auto&) { return IfOtherDiffers(t, Joined(Other(t).bits)); },
     "Zeichensatz"},
    {"OtherCharset", kEncode, Stage::SixBitGroups,
     [](auto& t, auto&) { return IfOtherDiffers(t, Joined(Other(t).groups)); }, "Zeichensatz"},
    {"OtherCharset", kEncode, Stage::Base64, [](auto& t, auto&) { return IfOtherDiffers(t, Other(t).code); },
     "Zeichensatz"},
    {"SevenBitBytes", kEncode, Stage::Bits, [](auto&, auto& m) -> Answer { return Joined(SevenBits(m)); },
     "führende Null"},
    {"SevenBitBytesCarriedOn", kEncode, Stage::SixBitGroups,
     [](auto&, auto& m) -> Answer { return Joined(OfBits(Stream(SevenBits(m))).groups); }, "führende Null"},
    {"SevenBitBytesCarriedOn", kEncode, Stage::Base64,
     [](auto&, auto& m) -> Answer { return OfBits(Stream(SevenBits(m))).code; }, "führende Null"},
    {"BitsReversed", kEncode, Stage::Bits, [](auto&, auto& m) -> Answer { return Joined(Reversed(m.bits)); },
     "umgekehrter Reihenfolge"},
    {"BitsReversed", kEncode, Stage::SixBitGroups,
     [](auto&, auto& m) -> Answer { return Joined(OfBits(Stream(Reversed(m.bits))).groups); },
     "umgekehrter Reihenfolge"},
    {"BitsReversed", kEncode, Stage::Base64,
     [](auto&, auto& m) -> Answer { return OfBits(Stream(Reversed(m.bits))).code; }, "umgekehrter Reihenfolge"},
    {"GroupsOfEight", kEncode, Stage::SixBitGroups, [](auto&, auto& m) -> Answer { return Joined(m.bits); },
     "Gruppen zu acht"},
    {"ZeroBitsMissing", kEncode, Stage::SixBitGroups,
     [](auto&, auto& m) {
         std::string stream = Stream(m.bits);
         std::vector<std::string> groups;
         // substr stops at the end of the stream, so the last group simply stays short: "Ei" gives
         // 010001 010110 1001.
         for (std::size_t at = 0; at < stream.size(); at += 6)
             groups.push_back(stream.substr(at, 6));
         return IfPadded(m, Joined(groups));
     },
     "Null-Bits an"},
    {"ZeroBitsMissingCarriedOn", kEncode, Stage::Base64,
     [](auto&, auto& m) {
         const std::string stream = Stream(m.bits);
         std::string code = m.code.substr(0, m.groups.size() - 1);
         // The bits left for the last group are read as a number of their own. For "Ei" they are
         // 1001, so 9 and "J" instead of 100100, 36 and "k", and the answer is "RWJ".
         code += kAlphabet[std::stoul(stream.substr(stream.size() - (6 - m.paddingBits)), nullptr, 2)];
         return IfPadded(m, code);
     },
     "Null-Bits an"},
    {"ZeroBitsInFrontOfTheLastGroup", kEncode, Stage::SixBitGroups,
     [](auto&, auto& m) {
         std::vector<std::string> groups = m.groups;
         // Takes the last group's real bits without the zeros behind them, so that the zeros can
         // go in front: 100100 becomes 001001 for "Ei".
         const std::string bits = groups.back().substr(0, 6 - m.paddingBits);
         groups.back() = std::string(m.paddingBits, '0') + bits;
         return IfPadded(m, Joined(groups));
     },
     "ans Ende der letzten Gruppe"},
    {"ZeroBitsInFront", kEncode, Stage::SixBitGroups,
     [](auto&, auto& m) {
         // With the zeros in front the stream is already a multiple of six, so OfBits adds none of
         // its own. Every group shifts: "Ei" gives 000100 010101 101001.
         return IfPadded(m, Joined(OfBits(std::string(m.paddingBits, '0') + Stream(m.bits)).groups));
     },
     "ans Ende"},
    {"ZeroBitsInFront", kEncode, Stage::Base64,
     [](auto&, auto& m) { return IfPadded(m, OfBits(std::string(m.paddingBits, '0') + Stream(m.bits)).code); },
     "ans Ende"},
    {"MarksMissing", kEncode, Stage::Base64,
     [](auto&, auto& m) { return IfMarks(m, m.code.substr(0, m.groups.size())); }, "fehlt „=“"},
    {"MarkTooMany", kEncode, Stage::Base64, [](auto&, auto& m) -> Answer { return m.code + "="; }, "zu viel"},
    {"CharacterOnePlaceOff", kEncode, Stage::Base64,
     [](auto&, auto& m) -> Answer {
         std::string code = m.code;
         // Takes the next character of the alphabet, and the remainder leads from "/" back to "A".
         // "RWk=" becomes "SWk=".
         code[0] = kAlphabet[(kAlphabet.find(code[0]) + 1) % 64];
         return code;
     },
     "verrutscht"},
    {"CapitalsMixedUpInTheCode", kEncode, Stage::Base64, [](auto&, auto& m) -> Answer { return SwappedCase(m.code); },
     "Groß- und Kleinschreibung"},
    {"AsciiCodesForValues", kDecode, Stage::Values,
     [](auto& t, auto& m) -> Answer {
         std::vector<std::string> ascii;
         // Counting by groups stops before the "=" marks, which have no group. For "Ei" the first
         // number is 82, the code of "R", where 17 would be right.
         for (std::size_t index = 0; index < m.groups.size(); ++index)
             ascii.push_back(std::to_string(static_cast<unsigned char>(t.code[index])));
         return Joined(ascii);
     },
     "ASCII-Code"},
    {"ValuesOneOff", kDecode, Stage::Values,
     [](auto&, auto& m) -> Answer {
         std::vector<std::string> values = m.values;
         // Changing the first value is enough to make this slip: 17 22 36 becomes 18 22 36.
         values[0] = std::to_string(std::stoul(values[0]) + 1);
         return Joined(values);
     },
     "verrutscht"},
    {"MarksAsValueZero", kDecode, Stage::Values,
     [](auto&, auto& m) {
         std::vector<std::string> values = m.values;
         // One 0 is added for each mark, so "Ei" gives 17 22 36 0.
         values.insert(values.end(), m.marks, "0");
         return IfMarks(m, Joined(values));
     },
     "„=“ hat keinen Wert"},
    {"MarksAsGroupsOfZeros", kDecode, Stage::SixBitGroups,
     [](auto&, auto& m) {
         std::vector<std::string> groups = m.groups;
         // The same reading of the marks one stage later, now as a whole group of six zeros for
         // each.
         groups.insert(groups.end(), m.marks, "000000");
         return IfMarks(m, Joined(groups));
     },
     "000000 zu viel"},
    {"ValuesOneOffCarriedOn", kDecode, Stage::SixBitGroups,
     [](auto&, auto& m) -> Answer {
         std::vector<std::string> groups = m.groups;
         // Flipping the lowest bit moves the value by one and can never leave the six bits: an
         // even value goes up, an odd one down. For "Ei" 17 becomes 16, so 010001 turns into
         // 010000.
         groups[0] = std::bitset<6>(std::stoul(groups[0], nullptr, 2) ^ 1).to_string();
         return Joined(groups);
     },
     "verrutscht"},
    {"AsciiCodesForValuesCarriedOn", kDecode, Stage::SixBitGroups,
     [](auto& t, auto& m) -> Answer {
         std::vector<std::string> groups;
         // These items are eight bits wide, because a character code such as 82 is written out as
         // a byte, 01010010.
         for (std::size_t index = 0; index < m.groups.size(); ++index)
             groups.push_back(std::bitset<8>(static_cast<unsigned char>(t.code[index])).to_string());
         return Joined(groups);
     },
     "ASCII-Code"},
    {"GroupsWithoutLeadingZeros", kDecode, Stage::SixBitGroups,
     [](auto&, auto& m) {
         std::vector<std::string> groups;
         // Cuts before the first 1, so 010110 becomes 10110. A group of zeros has no 1, and the
         // minimum then keeps its last digit, leaving "0" rather than an empty item.
         for (const std::string& group : m.groups)
             groups.push_back(group.substr(std::min(group.find('1'), group.size() - 1)));
         return IfChanged(m.groups, groups);
     },
     "führende"},
    {"GroupBitsReversed", kDecode, Stage::SixBitGroups,
     [](auto&, auto& m) { return IfChanged(m.groups, Reversed(m.groups)); }, "umgekehrter Reihenfolge"},
    {"PaddingBitsKept", kDecode, Stage::Bits,
     [](auto&, auto& m) { return IfPadded(m, Joined(m.bits) + " " + std::string(m.paddingBits, '0')); },
     "Padding-Bits"},
    {"PaddingBitsKeptAsHex", kDecode, Stage::HexCodes, [](auto&, auto& m) { return IfPadded(m, Joined(m.hex) + " 0"); },
     ""},
    {"MarksAsZeroBytes", kDecode, Stage::Bits,
     [](auto&, auto& m) {
         // Counts the extra bytes that appear when each mark is read as six zero bits. "Ei" has
         // three groups and one mark, so 24 bits or three bytes, one more than the word; "Affe"
         // gets two more.
         const std::size_t added = (6 * (m.groups.size() + m.marks)) / 8 - m.bytes.size();
         std::vector<std::string> bits = m.bits;
         bits.insert(bits.end(), added, "00000000");
         return IfMarks(m, Joined(bits));
     },
     "als Wert 0 gelesen"},
    {"MarksAsZeroBytes", kDecode, Stage::HexCodes,
     [](auto&, auto& m) {
         const std::size_t added = (6 * (m.groups.size() + m.marks)) / 8 - m.bytes.size();
         std::vector<std::string> hex = m.hex;
         hex.insert(hex.end(), added, "00");
         return IfMarks(m, Joined(hex));
     },
     "als Wert 0 gelesen"},
    {"SevenBitBytes", kDecode, Stage::Bits, [](auto&, auto& m) -> Answer { return Joined(SevenBits(m)); },
     "führende Null"},
    {"BitsReversed", kDecode, Stage::Bits, [](auto&, auto& m) -> Answer { return Joined(Reversed(m.bits)); },
     "umgekehrter Reihenfolge"},
    {"BitsReversed", kDecode, Stage::HexCodes,
     [](auto&, auto& m) -> Answer {
         std::vector<std::string> hex;
         // Goes back from the reversed bits to hex codes: 45 is 01000101, reversed 10100010, and
         // so becomes A2.
         for (const std::string& bits : Reversed(m.bits)) {
             char digits[3];
             std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(std::stoul(bits, nullptr, 2)));
             hex.emplace_back(digits);
         }
         return Joined(hex);
     },
     "umgekehrter Reihenfolge"},
    {"AsciiCodesForBytes", kDecode, Stage::Bits, [](auto& t, auto&) -> Answer { return Joined(Model(t.code).bits); },
     "ASCII-Codes"},
    {"AsciiCodesForBytes", kDecode, Stage::HexCodes, [](auto& t, auto&) -> Answer { return Joined(Model(t.code).hex); },
     "ASCII-Codes"},
    {"CapitalsMixedUpInTheText", kDecode, Stage::Text,
     [](auto& t, auto&) -> Answer { return SwappedCase(t.word.substr(0, 1)) + t.word.substr(1); },
     "Groß- und Kleinschreibung"},
    {"OneCharacterWrong", kDecode, Stage::Text, [](auto& t, auto&) -> Answer { return "X" + t.word.substr(1); },
     "Zeichen 1 stimmt nicht"},
};

// A slip in a word where it can show (a padding slip needs padding), its answer made.
struct Row {
    Word word;
    SlipKind kind;
    std::string answer;
};

// Pairs each word with each slip and keeps the pairs that yield an answer, so the number of tests
// follows from the two tables.
std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (const Word& word : kWords) {
        const ExerciseTask& task = TaskOf(word);
        for (const SlipKind& kind : kSlipKinds) {
            // The model is built from the task's bytes, which are already in the task's character
            // set, and not from the UTF-8 word.
            if (const std::optional<std::string> answer = kind.answer(task, Model(task.bytes)))
                rows.push_back({word, kind, *answer});
        }
    }
    return rows;
}

class SlipKindIsNamed : public testing::TestWithParam<Row> { };

TEST_P(SlipKindIsNamed, AtItsStage)
{
    const auto& [word, kind, answer] = GetParam();
    const ExerciseTask& task = TaskOf(word);
    ASSERT_EQ(Model(task.bytes).code, task.code) << "the model"; // the model is right before it judges
    // "Padding-Bits" is the word of both kept padding bits and the hex code they would make.
    const std::string named = std::string(kind.named).empty() ? "Padding-Bits" : kind.named;
    // For a mixed-up character set the feedback has to say which one was used, as in "Das ist
    // UTF-8" for a Windows-1252 task, so the bare word is not enough.
    const std::string expected = named == "Zeichensatz" ? "Das ist " + OtherCharsetName(task) : named;

    const StageCheck check = CheckStage(task, kind.direction, kind.stage, answer, 0);

    EXPECT_FALSE(check.right) << answer;
    // Looks for the expected words anywhere in the feedback, so the sentence around them may
    // change without breaking the test.
    EXPECT_NE(check.feedback.find(expected), std::string::npos) << answer << ": " << check.feedback;
}

// A slip named at several stages has a row at each: "Bits", "Base64", "BitsWhileDecoding".
std::string WhereItShows(const SlipKind& kind)
{
    std::string stage = StageName(kind.stage);
    // GoogleTest allows just ASCII letters, digits and underscores in the name of a parameter, so
    // the hyphens have to go.
    std::erase(stage, '-');
    // The ending keeps names apart where a slip shows at the same stage in both directions, as
    // "BitsReversed" does at the bits.
    return stage + (kind.direction == kDecode ? "WhileDecoding" : "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Exercise, SlipKindIsNamed, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& info) {
                             // The result reads like "Ei_BitsReversed_BitsWhileDecoding", which
                             // can be used to run a single row.
                             return std::string(info.param.word.name) + "_" + info.param.kind.name + "_"
                                 + WhereItShows(info.param.kind);
                         });
// clang-format on

// Every hex letter in both cases, every separator, the values with commas
// and semicolons: each a right answer.
struct Variant {
    // Serves unchanged as the test's name, so it must be unique and free of blanks and hyphens.
    const char* name;
    Stage stage;
    Direction direction;
    const char* answer;
};

class RightVariant : public testing::TestWithParam<Variant> { };

TEST_P(RightVariant, IsRight)
{
    // The bytes AB CD EF 12 34 5E: every hex letter, as « Í ï and three more in Windows-1252.
    ExerciseTask task;
    // This task is filled in by hand and not looked up by TaskOf, so word, bytes, code and the
    // answers in the table below have to be changed together.
    task.number = 1;
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "4" would be read as part of \x12.
    task.word = "«Íï\x12"
                "4^";
    task.charset = Charset::Windows1252;
    task.bytes = "\xAB\xCD\xEF\x12\x34\x5E";
    // Six bytes make eight characters without padding: the values are 42 60 55 47 4 35 17 30, so
    // the variants need no "=".
    task.code = "q83vEjRe";
    const Variant& variant = GetParam();

    const StageCheck check = CheckStage(task, variant.direction, variant.stage, variant.answer, 0);

    // On failure the feedback is printed, which shows what the checker took the answer for.
    EXPECT_TRUE(check.right) << check.feedback;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Exercise, RightVariant,
    testing::Values(Variant{"upper", Stage::HexCodes, kEncode, "AB CD EF 12 34 5E"},
                    Variant{"lower", Stage::HexCodes, kEncode, "ab cd ef 12 34 5e"},
                    Variant{"mixedWithinCodes", Stage::HexCodes, kEncode, "aB Cd eF 12 34 5E"},
                    Variant{"withoutBlanks", Stage::HexCodes, kEncode, "abcdef12345e"},
                    Variant{"tabs", Stage::HexCodes, kEncode, "AB\tCD\tEF\t12\t34\t5E"},
                    Variant{"noBreakSpaces", Stage::HexCodes, kEncode, "AB\u00A0CD\u00A0EF\u00A012\u00A034\u00A05E"},
                    Variant{"lineBreaks", Stage::HexCodes, kEncode, "AB\nCD\r\nEF 12 34 5E"},
                    Variant{"manyBlanksAround", Stage::HexCodes, kEncode, "  AB   CD EF 12 34 5E  "},
                    Variant{"someBlanks", Stage::HexCodes, kDecode, "ABCD EF1234 5e"},
                    Variant{"bitsWithTabs", Stage::Bits, kEncode,
                            "10101011\t11001101\t11101111\t00010010\t00110100\t01011110"},
                    Variant{"groupsWithoutBlanks", Stage::SixBitGroups, kEncode,
                            "101010111100110111101111000100100011010001011110"},
                    Variant{"valuesWithCommas", Stage::Values, kDecode, "42, 60, 55, 47, 4, 35, 17, 30"},
                    Variant{"valuesWithSemicolons", Stage::Values, kDecode, "42;60;55;47;4;35;17;30"},
                    Variant{"valuesWithLeadingZeros", Stage::Values, kDecode, "42 60 55 47 04 35 17 30"},
                    Variant{"codeWithBlanks", Stage::Base64, kEncode, "q83v EjRe"}),
    [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
