// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a learner's answer to a stage, and naming the slip a wrong one
// looks like. Each stage tries the slips learners make at it, most telling
// first; an answer that looks like none is shown its first wrong place. A
// slip is found by making what it makes of the task with the core's own
// stages, so that the exercises and the workshop never disagree on a stage.
#include "Exercise.h"

#include "Base64Stage.h"
#include "ExerciseStages.h"
#include "Stages.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <utility>

namespace {

using Feedback = std::optional<std::string>;

// How a stage's answer is read.
enum class Reading {
    Groups,    // items between blanks, compared without the blanks
    HexGroups, // the same, the hex digits a to f read as A to F
    Numbers,   // items between blanks, commas or semicolons, each a number without leading zeros
    Exact,     // character by character, as typed
};

// An answer as read: its items, and its characters without any blank.
struct Answer {
    std::vector<std::string> items;
    // With Reading::Exact the blanks stay in, because there the whole answer counts as typed.
    std::string withoutBlanks;
};

// A blank at a place of a UTF-8 text, and how many bytes it takes.
bool IsBlank(std::string_view text, std::size_t at, std::size_t& length)
{
    // The length is set even if there is no blank, so that the caller can move on by it. At the
    // last byte substr gives a single byte, which cannot match the two-byte space.
    length = text.substr(at, 2) == "\xC2\xA0" ? 2 : 1; // a no-break space
    return length == 2 || text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r';
}

bool IsSeparator(std::string_view text, std::size_t at, std::size_t& length, Reading reading)
{
    // IsBlank has to run first because it sets the length; a comma or semicolon then keeps the
    // length of 1.
    return IsBlank(text, at, length) || (reading == Reading::Numbers && (text[at] == ',' || text[at] == ';'));
}

// The number an item is, if it is nothing but digits that fit.
std::optional<unsigned> NumberIn(const std::string& item)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    return error == std::errc() && end == item.data() + item.size() ? std::optional(value) : std::nullopt;
}

// A number as typed, without leading zeros; anything else as it is.
std::string AsNumber(const std::string& item)
{
    const std::optional<unsigned> value = NumberIn(item);
    return value ? std::to_string(*value) : item;
}

Answer Read(std::string_view typed, Reading reading)
{
    if (reading == Reading::Exact)
        return {Characters(typed), std::string(typed)};
    Answer answer;
    std::string item;
    const auto endItem = [&] {
        if (!item.empty())
            answer.items.push_back(reading == Reading::Numbers ? AsNumber(std::exchange(item, {}))
                                                               : std::exchange(item, {}));
    };
    for (std::size_t at = 0; at < typed.size();) {
        std::size_t length = 1;
        if (IsSeparator(typed, at, length, reading)) {
            endItem();
        } else {
            const char typedCharacter = typed[at];
            const bool lowerHex = reading == Reading::HexGroups && typedCharacter >= 'a' && typedCharacter <= 'f';
            const char character = lowerHex ? static_cast<char>(typedCharacter - 'a' + 'A') : typedCharacter;
            item += character;
            answer.withoutBlanks += character;
        }
        at += length;
    }
    endItem();
    return answer;
}

std::string Number(std::size_t value)
{
    return std::to_string(value);
}

std::string Quoted(std::string_view text)
{
    return "„" + std::string(text) + "“";
}

std::string Concatenated(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += item;
    return text;
}

std::string WithoutMarks(std::string code)
{
    std::erase(code, '=');
    return code;
}

// The items of an answer that holds as many as expected: as typed, or cut
// into items of the expected size where they were typed without blanks.
std::optional<std::vector<std::string>> ItemsLike(const Answer& answer, const std::vector<std::string>& expected)
{
    if (answer.items.size() == expected.size())
        return answer.items;
    if (answer.items.size() == 1 && !expected.empty()
        && answer.withoutBlanks.size() == expected.front().size() * expected.size())
        return CutIntoItems(answer.withoutBlanks, expected.front().size());
    return std::nullopt;
}

// Whether the blanks of an answer stand only where items of the expected
// answer meet (or there are none).
bool BlanksBetweenItems(const std::vector<std::string>& items, const std::vector<std::string>& expected)
{
    // The places where an item may end, counted in characters without blanks. For 4B 75 68 they
    // are 2, 4 and 6: "4B75 68" ends items at 4 and 6 and passes, "4 B7568" ends one at 1 and
    // fails.
    std::vector<std::size_t> ends;
    std::size_t end = 0;
    for (const std::string& item : expected)
        ends.push_back(end += item.size());
    end = 0;
    for (const std::string& item : items) {
        end += item.size();
        if (std::find(ends.begin(), ends.end(), end) == ends.end())
            return false;
    }
    return true;
}

// Where two lists of items first differ, or the shorter one ends.
std::size_t FirstDifference(const std::vector<std::string>& items, const std::vector<std::string>& others)
{
    return static_cast<std::size_t>(std::mismatch(items.begin(), items.end(), others.begin(), others.end()).first
                                    - items.begin());
}

// Where each item of an answer differs from what is expected, if every item
// is either right or as told (a slip of the same kind for each).
std::optional<std::vector<std::size_t>> SlippedItems(const std::vector<std::string>& items,
                                                     const std::vector<std::string>& expected,
                                                     const std::function<bool(std::size_t, const std::string&)>& slip)
{
    // Past this check an index into the answer's items is also valid for the expected ones, which
    // the slip functions passed in rely on.
    if (items.size() != expected.size())
        return std::nullopt;
    std::vector<std::size_t> slipped;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index] == expected[index])
            continue;
        // One item that is neither right nor the slip rejects the whole explanation, so the
        // feedback does not blame a slip that explains only part of the answer.
        if (!slip(index, items[index]))
            return std::nullopt;
        slipped.push_back(index);
    }
    // A result is therefore never empty, and callers take front() without another check.
    if (slipped.empty())
        return std::nullopt;
    return slipped;
}

// The first slipped item, if every item is either right or the slipped one
// at its place.
std::optional<std::size_t> FirstSlipped(const std::vector<std::string>& items, const std::vector<std::string>& expected,
                                        const std::vector<std::string>& slipped)
{
    const auto at = SlippedItems(
        items, expected, [&slipped](std::size_t index, const std::string& item) { return item == slipped[index]; });
    return at ? std::optional(at->front()) : std::nullopt;
}

// The one wrong item, if all the others are right.
std::optional<std::size_t> OnlyWrongItem(const std::vector<std::string>& items,
                                         const std::vector<std::string>& expected)
{
    const auto wrong = SlippedItems(items, expected, [](std::size_t, const std::string&) { return true; });
    return wrong && wrong->size() == 1 ? std::optional(wrong->front()) : std::nullopt;
}

// The codes of bytes in decimal, as a calculator shows them.
std::vector<std::string> DecimalCodesOf(std::string_view bytes)
{
    std::vector<std::string> codes;
    for (const char byte : bytes)
        codes.push_back(Number(static_cast<unsigned char>(byte)));
    return codes;
}

// The bytes a learner means who writes each byte's bits from the lowest one.
std::string WithBitsReversed(const std::vector<std::string>& bytes)
{
    std::string reversed;
    for (const std::string& bits : bytes)
        reversed += static_cast<char>(std::stoul(std::string(bits.rbegin(), bits.rend()), nullptr, 2));
    return reversed;
}

// Bytes written with seven bits where the first is 0: the leading zero dropped.
std::vector<std::string> SevenBitBytesOf(const std::vector<std::string>& bytes)
{
    std::vector<std::string> seven;
    for (const std::string& bits : bytes)
        seven.push_back(bits[0] == '0' ? bits.substr(1) : bits);
    return seven;
}

// Whether an item is a byte written without its leading zeros, as a calculator shows it.
bool DropsLeadingZeros(const std::string& item, const std::string& bits)
{
    const std::size_t dropped = bits.size() - std::min(item.size(), bits.size());
    return dropped > 0 && item.size() > 0 && bits.compare(0, dropped, std::string(dropped, '0')) == 0
        && bits.compare(dropped, std::string::npos, item) == 0;
}

// A number's bits without any leading zero, as a calculator shows them.
std::string WithoutLeadingZeros(const std::string& bits)
{
    return bits.substr(std::min(bits.find('1'), bits.size()));
}

// The same letter in the other case, for the letters of Base64 and of the
// exercise words: ASCII's, and Latin-1's from „À“ to „þ“ (two bytes in
// UTF-8, the cases 0x20 apart), but for „×“, „÷“ and „ß“; none for anything else.
std::optional<std::string> OtherCaseOf(const std::string& character)
{
    if (character.size() == 1) {
        const char letter = character[0];
        if ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))
            return std::string(1, static_cast<char>(letter ^ 0x20));
        return std::nullopt;
    }
    if (character.size() != 2 || character[0] != '\xC3' || character[1] == '\x97' || character[1] == '\xB7'
        || character[1] == '\x9F' || character[1] == '\xBF')
        return std::nullopt;
    return std::string{character[0], static_cast<char>(character[1] ^ 0x20)};
}

// Whether a letter is a capital: A to Z, „À“ to „Þ“.
bool IsCapital(const std::string& letter)
{
    return letter.size() == 1 ? letter[0] >= 'A' && letter[0] <= 'Z' : static_cast<unsigned char>(letter[1]) < 0xA0;
}

// Where characters are typed in the wrong case, if every other one is right.
std::optional<std::vector<std::size_t>> CapitalsMixedUp(const std::vector<std::string>& typed,
                                                        const std::vector<std::string>& expected)
{
    return SlippedItems(typed, expected, [&expected](std::size_t index, const std::string& character) {
        return OtherCaseOf(expected[index]) == character;
    });
}

// The value of a 6-bit group by the Base64 stage's table; none for anything else.
std::optional<unsigned> ValueOfGroup(std::string_view group)
{
    const auto row = std::find_if(SixBitGroupChars.begin(), SixBitGroupChars.end(),
                                  [group](const SixBitGroupRow& candidate) { return candidate.Key() == group; });
    if (row == SixBitGroupChars.end())
        return std::nullopt;
    return static_cast<unsigned>(row - SixBitGroupChars.begin());
}

// How a learner is told which byte is meant. Encoding, by the character it
// belongs to: "Zeichen 2 („u“)", in UTF-8 "Byte 3 (von „ä“)" for a byte of a
// longer character. Decoding, where the characters are still to be found: "Byte 2".
class Place {
public:
    Place(const ExerciseTask& task, Direction direction)
    {
        // Leaves both lists empty, which makes OfByte fall back to plain byte numbers.
        if (direction == Direction::Decode)
            return;
        for (const std::string& character : Characters(task.word)) {
            // In Windows-1252 a character counts as one byte, however many bytes it takes in the
            // UTF-8 word.
            const std::size_t bytes = task.charset == Charset::Utf8 ? character.size() : 1;
            // The bytes are entered before their character is stored, so characters_.size() is the
            // index that character is about to get.
            for (std::size_t byte = 0; byte < bytes; ++byte)
                ofByte_.push_back({characters_.size(), bytes > 1});
            characters_.push_back(character);
        }
    }

    std::string OfByte(std::size_t byte) const
    {
        // Applies to every byte when decoding, and when encoding to one past the end of the word.
        if (byte >= ofByte_.size())
            return "Byte " + Number(byte + 1);
        const auto [character, partOfLonger] = ofByte_[byte];
        if (partOfLonger)
            return "Byte " + Number(byte + 1) + " (von " + Quoted(characters_[character]) + ")";
        return "Zeichen " + Number(character + 1) + " (" + Quoted(characters_[character]) + ")";
    }

    // The character a byte belongs to, when encoding.
    std::string CharacterOfByte(std::size_t byte) const
    {
        return byte < ofByte_.size() ? characters_[ofByte_[byte].first] : std::string();
    }

private:
    std::vector<std::string> characters_;
    std::vector<std::pair<std::size_t, bool>> ofByte_; // its character, and whether it is one byte of several
};

// The first place where an answer (without blanks) leaves what is expected,
// counted in characters.
std::string FirstWrongPlace(const std::vector<std::string>& typed, const std::vector<std::string>& expected,
                            int wrongTriesBefore, const char* unit = "Stelle")
{
    const std::size_t place = FirstDifference(typed, expected);
    const std::string at = std::string(unit) + " " + Number(place + 1);
    std::string feedback;
    if (place < typed.size() && place < expected.size())
        feedback = "An " + at + " stimmt etwas nicht. Prüfe deine Antwort von dort an.";
    else if (place == typed.size())
        feedback = "Bis dahin stimmt alles, aber ab " + at + " fehlt noch etwas.";
    else
        feedback = "Bis dahin stimmt alles, aber ab " + at + " ist die Antwort zu lang.";
    if (wrongTriesBefore > 0 && place < expected.size())
        feedback += " Dort gehört " + Quoted(expected[place]) + " hin.";
    return feedback;
}

// The word's bytes in the character set the task does not ask for.
std::string OtherCharsetBytes(const ExerciseTask& task)
{
    return task.charset == Charset::Utf8 ? Windows1252Of(task.word) : task.word;
}

class Checker {
public:
    Checker(const ExerciseTask& task, Direction direction, Stage stage, std::string_view typed, int wrongTriesBefore)
        : task_(task)
        , direction_(direction)
        , stage_(stage)
        , typed_(typed)
        , wrongTriesBefore_(wrongTriesBefore)
        , texts_(RunStages(task.bytes, true))
        , other_(RunStages(OtherCharsetBytes(task), true))
        , place_(task, direction)
    {
    }

    StageCheck Check() const
    {
        if (Read(typed_, Reading::Numbers).withoutBlanks.empty())
            return {false, false, "Trag zuerst deine Antwort ein."};
        const StageRules& rules = RulesOf(stage_);
        const Answer answer = Read(typed_, rules.reading);
        const std::vector<std::string>& expected = (this->*rules.expected)();
        if (IsRight(answer, expected, rules.reading))
            return {true, true, "Richtig."};
        for (const Slip slip : rules.slips) {
            if (Feedback feedback = (this->*slip)(answer))
                return {false, true, *feedback};
        }
        const bool byItem = rules.reading == Reading::Numbers;
        return {false, true,
                FirstWrongPlace(byItem ? answer.items : Characters(answer.withoutBlanks),
                                byItem ? expected : Characters(Concatenated(expected)), wrongTriesBefore_)};
    }

private:
    using Slip = Feedback (Checker::*)(const Answer&) const;

    // What a stage asks for, and the slips tried on a wrong answer, most telling first.
    struct StageRules {
        Reading reading;
        // A pointer to a getter and not to the items: the rules are shared by all checkers, while
        // the items belong to one task.
        const std::vector<std::string>& (Checker::*expected)() const;
        std::vector<Slip> slips;
    };

    static const StageRules& RulesOf(Stage stage)
    {
        static const StageRules kHexCodes{Reading::HexGroups,
                                          &Checker::HexCodes,
                                          {&Checker::MarksAsZeroBytes, &Checker::PaddingBitsKeptAsHex,
                                           &Checker::AsciiCodesForBytes, &Checker::OtherCharset, &Checker::DecimalCodes,
                                           &Checker::BitsReversed, &Checker::OneCodeWrong,
                                           &Checker::BlankInsideAGroup}};
        static const StageRules kBits{Reading::Groups,
                                      &Checker::Bytes,
                                      {&Checker::PaddingBitsKept, &Checker::MarksAsZeroBytes,
                                       &Checker::AsciiCodesForBytes, &Checker::OtherCharset,
                                       &Checker::DecimalCodesCarriedOn, &Checker::SevenBitBytes, &Checker::BitsReversed,
                                       &Checker::OneByteWrong, &Checker::BlankInsideAGroup}};
        static const StageRules kSixBitGroups{
            Reading::Groups,
            &Checker::Groups,
            {&Checker::MarksAsGroupsOfZeros, &Checker::ValuesOneOffCarriedOn, &Checker::AsciiCodesForValuesCarriedOn,
             &Checker::GroupsWithoutLeadingZeros, &Checker::GroupBitsReversed, &Checker::OtherCharset,
             &Checker::GroupsOfEight, &Checker::ZeroBitsMissing, &Checker::ZeroBitsInFront,
             &Checker::ZeroBitsInFrontOfTheLastGroup, &Checker::SevenBitBytesCarriedOn, &Checker::BitsReversed,
             &Checker::BlankInsideAGroup}};
        static const StageRules kBase64{
            Reading::Groups,
            &Checker::CodeCharacters,
            {&Checker::CapitalsMixedUpInTheCode, &Checker::MarksMissing, &Checker::MarkTooMany, &Checker::OtherCharset,
             &Checker::ZeroBitsMissingCarriedOn, &Checker::ZeroBitsInFront, &Checker::SevenBitBytesCarriedOn,
             &Checker::BitsReversed, &Checker::CharacterOnePlaceOff}};
        static const StageRules kValues{Reading::Numbers,
                                        &Checker::Values,
                                        {&Checker::MarksAsValueZero, &Checker::AsciiCodesForValues,
                                         &Checker::ValuesOneOff, &Checker::OneValueWrong}};
        static const StageRules kText{Reading::Exact,
                                      &Checker::WordCharacters,
                                      {&Checker::CapitalsMixedUpInTheText, &Checker::OneCharacterWrong}};
        switch (stage) {
        case Stage::HexCodes: return kHexCodes;
        case Stage::Bits: return kBits;
        case Stage::SixBitGroups: return kSixBitGroups;
        case Stage::Base64: return kBase64;
        case Stage::Values: return kValues;
        case Stage::Text: break;
        }
        return kText;
    }

    static bool IsRight(const Answer& answer, const std::vector<std::string>& expected, Reading reading)
    {
        switch (reading) {
        case Reading::Numbers: return answer.items == expected;
        case Reading::Exact: return answer.withoutBlanks == Concatenated(expected);
        case Reading::Groups:
        case Reading::HexGroups: break;
        }
        return answer.withoutBlanks == Concatenated(expected) && BlanksBetweenItems(answer.items, expected);
    }

    const std::vector<std::string>& HexCodes() const { return texts_.hexCodes; }
    const std::vector<std::string>& Bytes() const { return texts_.bytes; }
    const std::vector<std::string>& Groups() const { return texts_.groups; }
    const std::vector<std::string>& Values() const { return texts_.values; }
    const std::vector<std::string>& CodeCharacters() const { return codeCharacters_; }
    const std::vector<std::string>& WordCharacters() const { return wordCharacters_; }

    // The items the stage asks for.
    const std::vector<std::string>& ExpectedItems() const { return (this->*RulesOf(stage_).expected)(); }

    // A slip made at one stage shows only in the stages the direction does after it.
    bool CarriedFrom(Stage made) const
    {
        const std::vector<Stage>& stages = StagesOf(direction_);
        return made != stage_
            && std::find(std::find(stages.begin(), stages.end(), made), stages.end(), stage_) != stages.end();
    }

    // At the hex codes and the bits, each byte stands on its own.
    bool ShowsEachByte() const { return stage_ == Stage::HexCodes || stage_ == Stage::Bits; }

    // The items of such a stage in texts.
    const std::vector<std::string>& EachByteIn(const StageItems& texts) const
    {
        return stage_ == Stage::HexCodes ? texts.hexCodes : texts.bytes;
    }

    // Whether an answer is what this stage makes of other bytes than the task's
    // (the code with "=" marks or without).
    bool Shows(const Answer& answer, const StageItems& texts) const
    {
        if (ShowsEachByte())
            return answer.withoutBlanks == Concatenated(EachByteIn(texts));
        return ShowsBits(answer, Concatenated(texts.bytes));
    }

    // The same for bits after the bits stage, where a slip can leave them short of whole bytes.
    bool ShowsBits(const Answer& answer, std::string_view bits) const
    {
        if (stage_ == Stage::SixBitGroups)
            return answer.withoutBlanks == Concatenated(SixBitGroupsOf(bits));
        return stage_ == Stage::Base64 && WithoutMarks(answer.withoutBlanks) == Base64Of(bits);
    }

    // The first byte a slip changes, if the answer is what it makes of the
    // bytes: where each byte stands on its own, some may still be right.
    std::optional<std::size_t> SlippedByte(const Answer& answer, const StageItems& slipped) const
    {
        if (ShowsEachByte()) {
            const std::optional<std::vector<std::string>> items = ItemsLike(answer, EachByteIn(texts_));
            return items ? FirstSlipped(*items, EachByteIn(texts_), EachByteIn(slipped)) : std::nullopt;
        }
        const std::size_t byte = FirstDifference(texts_.bytes, slipped.bytes);
        return byte < slipped.bytes.size() && Shows(answer, slipped) ? std::optional(byte) : std::nullopt;
    }

    Feedback MarksAsValueZero(const Answer& answer) const
    {
        std::vector<std::string> withZeros = texts_.values;
        withZeros.insert(withZeros.end(), texts_.marks, "0");
        if (texts_.marks == 0 || answer.items != withZeros)
            return std::nullopt;
        return "„=“ hat keinen Wert: es zeigt nur an, dass am Ende Bits fehlen. Lass es beim Dekodieren weg.";
    }

    Feedback MarksAsGroupsOfZeros(const Answer& answer) const
    {
        const std::size_t marks = texts_.marks;
        if (!CarriedFrom(Stage::Values) || marks == 0
            || answer.withoutBlanks != Concatenated(texts_.groups) + std::string(kSixBitGroupBits * marks, '0'))
            return std::nullopt;
        const std::string tooMany = marks == 1 ? "Am Ende steht eine Gruppe 000000 zu viel"
                                               : "Am Ende stehen " + Number(marks) + " Gruppen 000000 zu viel";
        return tooMany + ": „=“ hat keinen Wert und keine Bits. Lass es beim Dekodieren weg.";
    }

    // A decoder that reads "=" as the value 0 gets zero bytes from their bits.
    Feedback MarksAsZeroBytes(const Answer& answer) const
    {
        const std::size_t added
            = kSixBitGroupBits * (texts_.groups.size() + texts_.marks) / kByteBits - task_.bytes.size();
        if (!CarriedFrom(Stage::Values) || added == 0)
            return std::nullopt;
        const StageItems withZeros = RunStages(task_.bytes + std::string(added, '\0'), false);
        if (!Shows(answer, withZeros))
            return std::nullopt;
        const std::string& zero = EachByteIn(withZeros).back();
        const std::string tooMany = added == 1
            ? "Das letzte Byte (" + zero + ") ist zu viel: es kommt von einem „=“, als Wert 0 gelesen."
            : "Die letzten " + Number(added) + " Bytes sind zu viel: sie kommen von „=“, als Wert 0 gelesen.";
        return tooMany + " „=“ hat keinen Wert, lass es beim Dekodieren weg.";
    }

    std::string PaddingBitsFeedback() const
    {
        return "Die letzten " + Number(texts_.paddingBits)
            + " Bits sind Padding-Bits und gehören zu keinem Byte: lass sie weg.";
    }

    // The groups' bits taken for the bytes, the padding bits at their end.
    Feedback PaddingBitsKept(const Answer& answer) const
    {
        if (direction_ != Direction::Decode || texts_.paddingBits == 0
            || answer.withoutBlanks != Concatenated(texts_.groups))
            return std::nullopt;
        return PaddingBitsFeedback();
    }

    // The padding bits written as one more hex code, "0" or "00".
    Feedback PaddingBitsKeptAsHex(const Answer& answer) const
    {
        const std::string hex = Concatenated(texts_.hexCodes);
        if (direction_ != Direction::Decode || texts_.paddingBits == 0
            || (answer.withoutBlanks != hex + "0" && answer.withoutBlanks != hex + "00"))
            return std::nullopt;
        return PaddingBitsFeedback();
    }

    // The code's own characters taken for the bytes, "=" with them or not.
    Feedback AsciiCodesForBytes(const Answer& answer) const
    {
        if (direction_ != Direction::Decode)
            return std::nullopt;
        for (const std::string& characters : {task_.code, WithoutMarks(task_.code)}) {
            if (Shows(answer, RunStages(characters, false)))
                return "Das sind die ASCII-Codes der Zeichen des Codes selbst. Suche jedes Zeichen im "
                       "Base64-Alphabet (A ist 0, B ist 1) und schreibe seinen Wert als sechs Bits.";
        }
        return std::nullopt;
    }

    // Encoding in the other character set, where a character's bytes differ.
    Feedback OtherCharset(const Answer& answer) const
    {
        if (direction_ != Direction::Encode || task_.bytes == OtherCharsetBytes(task_) || !Shows(answer, other_))
            return std::nullopt;
        const std::string character = Quoted(place_.CharacterOfByte(FirstDifference(texts_.hexCodes, other_.hexCodes)));
        if (task_.charset == Charset::Windows1252)
            return "Das ist UTF-8: dort wird " + character
                + " zu zwei Bytes. Hier gilt Windows-1252, da hat jedes Zeichen genau ein Byte.";
        return "Das ist Windows-1252: dort ist " + character + " ein Byte. Hier gilt UTF-8, da wird es zu zwei Bytes.";
    }

    Feedback DecimalCodes(const Answer& answer) const
    {
        const std::vector<std::string> decimal = DecimalCodesOf(task_.bytes);
        const std::optional<std::size_t> byte = FirstSlipped(answer.items, texts_.hexCodes, decimal);
        if (!byte)
            return std::nullopt;
        return decimal[*byte] + " ist der Code von " + place_.OfByte(*byte)
            + " im Zehnersystem (dezimal). Schreibe jeden Code mit zwei Hex-Ziffern, also " + texts_.hexCodes[*byte]
            + ".";
    }

    // The decimal codes' digits taken for hex digits, four bits each.
    Feedback DecimalCodesCarriedOn(const Answer& answer) const
    {
        if (!CarriedFrom(Stage::HexCodes))
            return std::nullopt;
        const std::vector<std::string> decimal = DecimalCodesOf(task_.bytes);
        std::vector<std::string> decimalBits;
        for (const std::string& code : decimal)
            decimalBits.push_back(BitsOfHexDigits(code));
        std::optional<std::size_t> byte = FirstSlipped(answer.items, texts_.bytes, decimalBits);
        if (!byte && answer.withoutBlanks == Concatenated(decimalBits))
            byte = 0;
        if (!byte)
            return std::nullopt;
        return "Die Bits von " + place_.OfByte(*byte) + " kommen von " + decimal[*byte]
            + ", dem Code im Zehnersystem (dezimal). Schreibe die Bits des Hex-Codes " + texts_.hexCodes[*byte]
            + ": jede Hex-Ziffer als vier Bits.";
    }

    // One code or byte wrong, the answer typed with blanks or without.
    std::optional<std::size_t> OnlyWrongByte(const Answer& answer) const
    {
        const std::optional<std::vector<std::string>> items = ItemsLike(answer, ExpectedItems());
        return items ? OnlyWrongItem(*items, ExpectedItems()) : std::nullopt;
    }

    Feedback OneCodeWrong(const Answer& answer) const
    {
        const std::optional<std::size_t> byte = OnlyWrongByte(answer);
        if (!byte)
            return std::nullopt;
        return "Der Code von " + place_.OfByte(*byte) + " stimmt nicht. Sieh noch einmal in der Code-Tabelle nach.";
    }

    Feedback OneByteWrong(const Answer& answer) const
    {
        const std::optional<std::size_t> byte = OnlyWrongByte(answer);
        if (!byte)
            return std::nullopt;
        return "Die Bits von " + place_.OfByte(*byte) + " stimmen nicht. Schreibe jede Hex-Ziffer als vier Bits.";
    }

    // The right characters, but a blank inside a code, byte or group.
    Feedback BlankInsideAGroup(const Answer& answer) const
    {
        if (answer.withoutBlanks != Concatenated(ExpectedItems()))
            return std::nullopt;
        return "Die Zeichen stimmen, aber ein Leerzeichen steht mitten in einer Gruppe. Setze Leerzeichen nur "
               "zwischen die Gruppen, oder lass sie weg.";
    }

    std::string LeadingZeroFeedback(std::size_t byte, std::size_t written) const
    {
        return place_.OfByte(byte) + " hat nur " + Number(written)
            + " Bits: die führende Null fehlt. Jedes Byte hat genau acht Bits.";
    }

    // Bytes written without their leading zeros, each on its own or all
    // without blanks, seven bits where the first is 0.
    Feedback SevenBitBytes(const Answer& answer) const
    {
        if (const auto slipped
            = SlippedItems(answer.items, texts_.bytes, [this](std::size_t index, const std::string& item) {
                  return DropsLeadingZeros(item, texts_.bytes[index]);
              }))
            return LeadingZeroFeedback(slipped->front(), answer.items[slipped->front()].size());
        const std::vector<std::string> seven = SevenBitBytesOf(texts_.bytes);
        const std::size_t byte = FirstDifference(texts_.bytes, seven);
        if (answer.items.size() != 1 || byte == seven.size() || answer.withoutBlanks != Concatenated(seven))
            return std::nullopt;
        return LeadingZeroFeedback(byte, kByteBits - 1);
    }

    Feedback SevenBitBytesCarriedOn(const Answer& answer) const
    {
        const std::vector<std::string> seven = SevenBitBytesOf(texts_.bytes);
        const std::size_t byte = FirstDifference(texts_.bytes, seven);
        if (!CarriedFrom(Stage::Bits) || byte == seven.size() || !ShowsBits(answer, Concatenated(seven)))
            return std::nullopt;
        return LeadingZeroFeedback(byte, kByteBits - 1);
    }

    // Each byte's bits written from the lowest one, at the bits and in every stage after them.
    Feedback BitsReversed(const Answer& answer) const
    {
        if (stage_ != Stage::Bits && !CarriedFrom(Stage::Bits))
            return std::nullopt;
        const std::optional<std::size_t> byte = SlippedByte(answer, RunStages(WithBitsReversed(texts_.bytes), false));
        if (!byte)
            return std::nullopt;
        return "Die Bits von " + place_.OfByte(*byte)
            + " stehen in umgekehrter Reihenfolge. Das Bit mit dem höchsten Wert steht links.";
    }

    // Bits cut into bytes instead of 6-bit groups, with the padding bits or without.
    Feedback GroupsOfEight(const Answer& answer) const
    {
        const std::vector<std::string>& items = answer.items;
        const bool inEights = items.size() >= 2
            && std::all_of(items.begin(), items.end() - 1,
                           [](const std::string& item) { return item.size() == kByteBits; });
        if (!inEights
            || (answer.withoutBlanks != Concatenated(texts_.bytes)
                && answer.withoutBlanks != Concatenated(texts_.groups)))
            return std::nullopt;
        return "Das sind Gruppen zu acht Bits. Für Base64 schneidest du die Bits in Gruppen zu sechs.";
    }

    Feedback ZeroBitsMissing(const Answer& answer) const
    {
        const std::size_t padding = texts_.paddingBits;
        if (direction_ != Direction::Encode || padding == 0 || answer.withoutBlanks != Concatenated(texts_.bytes))
            return std::nullopt;
        return "Die letzte Gruppe hat nur " + Number(kSixBitGroupBits - padding) + " Bits: hänge " + Number(padding)
            + " Null-Bits an, damit sie sechs Bits hat.";
    }

    // The last group looked up with its bits short of six: as if the zero
    // bits stood in front of them.
    Feedback ZeroBitsMissingCarriedOn(const Answer& answer) const
    {
        const std::size_t padding = texts_.paddingBits;
        if (!CarriedFrom(Stage::SixBitGroups) || padding == 0 || !ShowsBits(answer, LastGroupPaddedInFront()))
            return std::nullopt;
        return "Das letzte Zeichen kommt von einer Gruppe mit nur " + Number(kSixBitGroupBits - padding)
            + " Bits: hänge " + Number(padding) + " Null-Bits an, damit sie sechs Bits hat.";
    }

    // The bits with the zero bits before the last group's own bits instead of after them.
    std::string LastGroupPaddedInFront() const
    {
        std::string bits = Concatenated(texts_.bytes);
        bits.insert(kSixBitGroupBits * (texts_.groups.size() - 1), texts_.paddingBits, '0');
        return bits;
    }

    Feedback ZeroBitsInFrontOfTheLastGroup(const Answer& answer) const
    {
        if (direction_ != Direction::Encode || texts_.paddingBits == 0 || !ShowsBits(answer, LastGroupPaddedInFront()))
            return std::nullopt;
        return "Die Null-Bits gehören ans Ende der letzten Gruppe, nicht an ihren Anfang: also " + texts_.groups.back()
            + " statt " + SixBitGroupsOf(LastGroupPaddedInFront()).back() + ".";
    }

    // The zero bits put before the first group, in the groups and in the code.
    Feedback ZeroBitsInFront(const Answer& answer) const
    {
        const std::size_t padding = texts_.paddingBits;
        if (direction_ != Direction::Encode || padding == 0
            || !ShowsBits(answer, std::string(padding, '0') + Concatenated(texts_.bytes)))
            return std::nullopt;
        return "Die Null-Bits gehören ans Ende, nicht an den Anfang: hänge sie an die letzte Gruppe an.";
    }

    // How many "=" an answer has, if it is the code but for them.
    std::optional<std::size_t> MarksTyped(const Answer& answer) const
    {
        if (WithoutMarks(answer.withoutBlanks) != WithoutMarks(texts_.code))
            return std::nullopt;
        return std::count(answer.withoutBlanks.begin(), answer.withoutBlanks.end(), '=');
    }

    Feedback MarksMissing(const Answer& answer) const
    {
        const std::optional<std::size_t> marks = MarksTyped(answer);
        if (!marks || *marks >= texts_.marks)
            return std::nullopt;
        return "Am Ende fehlt „=“: füll den Code mit „=“ auf, bis seine Länge durch vier teilbar ist.";
    }

    Feedback MarkTooMany(const Answer& answer) const
    {
        const std::optional<std::size_t> marks = MarksTyped(answer);
        if (!marks || *marks <= texts_.marks)
            return std::nullopt;
        return "Da steht „=“ zu viel: „=“ füllt den Code nur auf, bis seine Länge durch vier teilbar ist.";
    }

    // Whether a typed character is next to the expected one in the Base64 alphabet.
    static bool NextInAlphabet(const std::string& typed, const std::string& expected)
    {
        if (typed.size() != 1)
            return false;
        const std::size_t found = kBase64Alphabet.find(typed[0]);
        const std::size_t wanted = kBase64Alphabet.find(expected[0]);
        return found != std::string_view::npos && wanted != std::string_view::npos
            && (found + 1 == wanted || wanted + 1 == found);
    }

    Feedback CharacterOnePlaceOff(const Answer& answer) const
    {
        const auto slipped = SlippedItems(Characters(answer.withoutBlanks), codeCharacters_,
                                          [this](std::size_t index, const std::string& item) {
                                              return NextInAlphabet(item, codeCharacters_[index]);
                                          });
        if (!slipped)
            return std::nullopt;
        return "Zeichen " + Number(slipped->front() + 1)
            + " ist im Alphabet um eine Stelle verrutscht. Zähle im Base64-Alphabet von 0 an: A ist 0, B ist 1.";
    }

    std::string AsciiFeedback(std::size_t index) const
    {
        const std::string character = Quoted(task_.code.substr(index, 1));
        return Number(static_cast<unsigned char>(task_.code[index])) + " ist der ASCII-Code von " + character
            + ", nicht sein Wert in Base64. Suche " + character + " im Base64-Alphabet: A ist 0, B ist 1.";
    }

    Feedback AsciiCodesForValues(const Answer& answer) const
    {
        const std::optional<std::size_t> index = FirstSlipped(answer.items, texts_.values, DecimalCodesOf(task_.code));
        return index ? Feedback(AsciiFeedback(*index)) : std::nullopt;
    }

    // The ASCII codes written in base 2, with their leading zeros or without.
    Feedback AsciiCodesForValuesCarriedOn(const Answer& answer) const
    {
        if (!CarriedFrom(Stage::Values))
            return std::nullopt;
        const std::vector<std::string> ascii = RunStages(task_.code, false).bytes;
        const auto slipped
            = SlippedItems(answer.items, texts_.groups, [&ascii](std::size_t index, const std::string& item) {
                  return item == ascii[index] || item == WithoutLeadingZeros(ascii[index]);
              });
        return slipped ? Feedback(AsciiFeedback(slipped->front())) : std::nullopt;
    }

    // A character of the code to decode, and so its value and its group: "Zeichen 2 („W“)".
    std::string CodeCharacter(std::size_t index) const
    {
        return "Zeichen " + Number(index + 1) + " (" + Quoted(task_.code.substr(index, 1)) + ")";
    }

    std::string OneOffFeedback(std::size_t index) const
    {
        return "Der Wert von " + CodeCharacter(index)
            + " ist im Alphabet um eine Stelle verrutscht. Zähle von 0 an: A ist 0, B ist 1.";
    }

    // Whether a written value is one off the value of group index.
    bool OneOff(std::size_t index, unsigned written) const
    {
        const unsigned value = static_cast<unsigned>(std::stoul(texts_.values[index]));
        // Written as two additions so that a value of 0 is not lowered below zero in unsigned
        // arithmetic. For 18, both 17 and 19 fit.
        return written == value + 1 || written + 1 == value;
    }

    Feedback ValuesOneOff(const Answer& answer) const
    {
        const auto slipped
            = SlippedItems(answer.items, texts_.values, [this](std::size_t index, const std::string& item) {
                  const std::optional<unsigned> written = NumberIn(item);
                  return written && OneOff(index, *written);
              });
        return slipped ? Feedback(OneOffFeedback(slipped->front())) : std::nullopt;
    }

    Feedback ValuesOneOffCarriedOn(const Answer& answer) const
    {
        const std::optional<std::vector<std::string>> items = ItemsLike(answer, texts_.groups);
        if (!CarriedFrom(Stage::Values) || !items)
            return std::nullopt;
        const auto slipped = SlippedItems(*items, texts_.groups, [this](std::size_t index, const std::string& item) {
            const std::optional<unsigned> written = ValueOfGroup(item);
            return written && OneOff(index, *written);
        });
        return slipped ? Feedback(OneOffFeedback(slipped->front())) : std::nullopt;
    }

    Feedback OneValueWrong(const Answer& answer) const
    {
        const std::optional<std::size_t> index = OnlyWrongItem(answer.items, texts_.values);
        if (!index)
            return std::nullopt;
        return "Der Wert von " + CodeCharacter(*index) + " stimmt nicht. Sieh noch einmal im Base64-Alphabet nach.";
    }

    // Values written as bits without their leading zeros, as a calculator shows them.
    Feedback GroupsWithoutLeadingZeros(const Answer& answer) const
    {
        if (direction_ != Direction::Decode)
            return std::nullopt;
        const auto slipped
            = SlippedItems(answer.items, texts_.groups, [this](std::size_t index, const std::string& item) {
                  return DropsLeadingZeros(item, texts_.groups[index]);
              });
        if (!slipped)
            return std::nullopt;
        const std::size_t written = answer.items[slipped->front()].size();
        const bool oneDropped = written + 1 == kSixBitGroupBits;
        return "Die Gruppe von " + CodeCharacter(slipped->front()) + " hat nur " + Number(written)
            + (written == 1 ? " Bit: " : " Bits: ")
            + (oneDropped ? "die führende Null fehlt." : "die führenden Nullen fehlen.")
            + " Jede Gruppe hat genau sechs Bits.";
    }

    // Each value's bits written from the lowest one.
    Feedback GroupBitsReversed(const Answer& answer) const
    {
        const std::optional<std::vector<std::string>> items = ItemsLike(answer, texts_.groups);
        if (direction_ != Direction::Decode || !items)
            return std::nullopt;
        const auto slipped = SlippedItems(*items, texts_.groups, [this](std::size_t index, const std::string& item) {
            return std::equal(item.rbegin(), item.rend(), texts_.groups[index].begin(), texts_.groups[index].end());
        });
        if (!slipped)
            return std::nullopt;
        return "Die Bits der Gruppe von " + CodeCharacter(slipped->front())
            + " stehen in umgekehrter Reihenfolge. Das Bit mit dem höchsten Wert steht links.";
    }

    // The character a learner meant and the one typed, each with its code, as a slip of capitals.
    static std::string CapitalsFeedback(std::size_t index, const std::string& meant, const std::string& meantCode,
                                        const std::string& typedCode)
    {
        const bool capital = IsCapital(meant);
        return "Achte auf Groß- und Kleinschreibung: Zeichen " + Number(index + 1) + " ist ein "
            + (capital ? "großes " : "kleines ") + Quoted(meant) + " (" + meantCode + "), kein "
            + (capital ? "kleines " : "großes ") + Quoted(*OtherCaseOf(meant)) + " (" + typedCode + ").";
    }

    Feedback CapitalsMixedUpInTheCode(const Answer& answer) const
    {
        const auto slipped = CapitalsMixedUp(Characters(answer.withoutBlanks), codeCharacters_);
        if (!slipped)
            return std::nullopt;
        const std::string& meant = codeCharacters_[slipped->front()];
        return CapitalsFeedback(slipped->front(), meant, "Wert " + Number(kBase64Alphabet.find(meant)),
                                Number(kBase64Alphabet.find(*OtherCaseOf(meant))));
    }

    // A character's hex codes in the task's character set: "41", in UTF-8 "C3 A4" for „ä“.
    std::string HexCodesOfCharacter(const std::string& character) const
    {
        return Joined(RunStages(task_.charset == Charset::Utf8 ? character : Windows1252Of(character), false).hexCodes);
    }

    Feedback CapitalsMixedUpInTheText(const Answer& answer) const
    {
        const auto slipped = CapitalsMixedUp(Characters(answer.withoutBlanks), wordCharacters_);
        if (!slipped)
            return std::nullopt;
        const std::string& meant = wordCharacters_[slipped->front()];
        const std::string codes = HexCodesOfCharacter(meant);
        return CapitalsFeedback(slipped->front(), meant,
                                (codes.size() > kHexCodeDigits ? "Hex-Codes " : "Hex-Code ") + codes,
                                HexCodesOfCharacter(*OtherCaseOf(meant)));
    }

    Feedback OneCharacterWrong(const Answer& answer) const
    {
        const std::optional<std::size_t> index = OnlyWrongItem(answer.items, wordCharacters_);
        if (!index)
            return std::nullopt;
        return "Zeichen " + Number(*index + 1)
            + " stimmt nicht. Sieh bei seinem Hex-Code nach, welches Zeichen er ist.";
    }

    // A reference, as typed_ is a view: the task and the answer text must outlive the checker.
    // CheckStage uses it as a temporary, so both last for the whole check.
    const ExerciseTask& task_;
    const Direction direction_;
    const Stage stage_;
    const std::string_view typed_;
    const int wrongTriesBefore_;
    const StageItems texts_;
    const StageItems other_; // of the word's bytes in the other character set
    // This initialiser and the next read texts_ and task_, so both have to stay declared above
    // them.
    const std::vector<std::string> codeCharacters_ = Characters(texts_.code);
    const std::vector<std::string> wordCharacters_ = Characters(task_.word);
    const Place place_;
};

} // namespace

StageCheck CheckStage(const ExerciseTask& task, Direction direction, Stage stage, std::string_view answer,
                      int wrongTriesBefore)
{
    // The checker lives for this one call and nothing is kept between calls, so the caller has to
    // count the wrong tries.
    return Checker(task, direction, stage, answer, wrongTriesBefore).Check();
}
