// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a learner's answer to a stage, and naming the slip a wrong one
// looks like. Each stage tries the slips learners make at it, most telling
// first; an answer that looks like none is shown its first wrong place.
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

// A number as typed, without leading zeros; anything else as it is.
std::string AsNumber(const std::string& item)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    // The whole item must be a number that fits: "007" becomes "7", while "7a" or a number too
    // large for unsigned stays as typed and is compared like that.
    return error == std::errc() && end == item.data() + item.size() ? std::to_string(value) : item;
}

bool IsLeadByte(char byte)
{
    // In UTF-8 a byte of the form 10xxxxxx continues a character. For "ä" (C3 A4), C3 starts one
    // and A4 does not.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Characters(std::string_view text)
{
    std::vector<std::string> characters;
    for (const char byte : text) {
        // A text that begins with a continuation byte still opens an item, as back() needs one to
        // exist.
        if (IsLeadByte(byte) || characters.empty())
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

Answer Read(std::string_view typed, Reading reading)
{
    // Nothing is stripped or split at blanks here: a space in the answer is a character like any
    // other and can be wrong.
    if (reading == Reading::Exact)
        return {Characters(typed), std::string(typed)};
    Answer answer;
    std::string item;
    // std::exchange hands over the item and empties it for the next one. Empty items are dropped,
    // so double blanks or a separator at either end add nothing.
    const auto endItem = [&] {
        if (!item.empty())
            answer.items.push_back(reading == Reading::Numbers ? AsNumber(std::exchange(item, {})) : std::exchange(item, {}));
    };
    for (std::size_t at = 0; at < typed.size();) {
        std::size_t length = 1;
        if (IsSeparator(typed, at, length, reading)) {
            endItem();
        } else {
            const char typedCharacter = typed[at];
            // Only hex codes are raised to upper case; for the Base64 stage, upper and lower case
            // are different characters.
            const bool lowerHex = reading == Reading::HexGroups && typedCharacter >= 'a' && typedCharacter <= 'f';
            const char character = lowerHex ? static_cast<char>(typedCharacter - 'a' + 'A') : typedCharacter;
            item += character;
            // These are the characters as typed, so leading zeros of numbers remain here although
            // the items have lost them.
            answer.withoutBlanks += character;
        }
        at += length;
    }
    // The last item usually has no separator behind it to end it.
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

std::string Repeated(std::string_view item, std::size_t times)
{
    std::string text;
    for (std::size_t time = 0; time < times; ++time)
        text += item;
    return text;
}

std::string Concatenated(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += item;
    return text;
}

// Cuts a text into items of size characters; none if it does not divide.
std::optional<std::vector<std::string>> Cut(std::string_view text, std::size_t size, std::size_t count)
{
    // The exact length is required, so a run with a digit missing or too many is not cut at
    // shifted places: "4B7568" divides into three codes of two, "4B756" does not.
    if (text.size() != size * count)
        return std::nullopt;
    std::vector<std::string> items;
    for (std::size_t at = 0; at < text.size(); at += size)
        items.emplace_back(text.substr(at, size));
    return items;
}

// The items of an answer that holds as many as expected: as typed, or cut
// into items of the expected size where they were typed without blanks.
std::optional<std::vector<std::string>> ItemsLike(const Answer& answer, const std::vector<std::string>& expected)
{
    // Only the number of items is compared; an item may still be shorter or longer than the
    // expected one.
    if (answer.items.size() == expected.size())
        return answer.items;
    // The size of the first expected item stands for all of them. That holds for hex codes, bytes
    // and 6-bit groups, the kinds of items passed here.
    if (answer.items.size() == 1 && !expected.empty())
        return Cut(answer.withoutBlanks, expected.front().size(), expected.size());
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

// Bits cut into 6-bit groups, the last filled up with zero bits.
std::vector<std::string> SixBitGroupsOf(std::string bits)
{
    // Eight bits get four zeros and become two groups; 24 bits get none. No bits give no groups.
    while (bits.size() % kSixBitGroupBits != 0)
        bits += '0';
    std::vector<std::string> groups;
    for (std::size_t at = 0; at < bits.size(); at += kSixBitGroupBits)
        groups.push_back(bits.substr(at, kSixBitGroupBits));
    return groups;
}

// The Base64 characters of 6-bit groups.
std::string Base64Of(const std::vector<std::string>& groups)
{
    std::string code;
    // A group must consist of binary digits and have at most six of them, so that its value stays
    // within the 64 characters of the alphabet.
    for (const std::string& group : groups)
        code += kBase64Alphabet[std::stoul(group, nullptr, 2)];
    return code;
}

// A number in base 2, with at least width digits.
std::string Binary(unsigned value, std::size_t width)
{
    // Width 0 gives the number without leading zeros: 83 becomes 1010011, and with width 8 it
    // becomes 01010011. The value 0 with width 0 gives an empty text.
    std::string digits;
    for (; value > 0; value /= 2)
        digits.insert(digits.begin(), static_cast<char>('0' + value % 2));
    // The smaller of the two lengths is taken off so that the unsigned difference cannot wrap when
    // the number is longer than width.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string WithoutMarks(std::string code)
{
    std::erase(code, '=');
    return code;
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
    // Callers come here only with an answer that differs from what is expected; equal lists would
    // end in the branch for an answer that is too short.
    std::size_t place = 0;
    while (place < typed.size() && place < expected.size() && typed[place] == expected[place])
        ++place;
    const std::string at = std::string(unit) + " " + Number(place + 1);
    std::string feedback;
    if (place < typed.size() && place < expected.size())
        feedback = "An " + at + " stimmt etwas nicht. Prüfe deine Antwort von dort an.";
    else if (place == typed.size())
        feedback = "Bis dahin stimmt alles, aber ab " + at + " fehlt noch etwas.";
    else
        feedback = "Bis dahin stimmt alles, aber ab " + at + " ist die Antwort zu lang.";
    // An answer that is too long has nothing expected at that place, so there is nothing to reveal
    // even after several tries.
    if (wrongTriesBefore > 0 && place < expected.size())
        feedback += " Dort gehört " + Quoted(expected[place]) + " hin.";
    return feedback;
}

// Judges one answer. The constructor runs the stages for the task's own bytes and for the word in
// the other charset; Check then reads the answer by the rules of its stage, compares it and tries
// the slips. A slip method returns its feedback if the answer fits, otherwise nullopt. It gets the
// whole answer and decides for itself whether it applies to the direction.
class Checker {
public:
    // The members are initialised in the order of their declaration: OtherCharsetBytes reads
    // task_, so task_ must stay declared before other_.
    Checker(const ExerciseTask& task, Direction direction, Stage stage, std::string_view typed, int wrongTriesBefore)
        : task_(task)
        , direction_(direction)
        , stage_(stage)
        , typed_(typed)
        , wrongTriesBefore_(wrongTriesBefore)
        , texts_(RunStages(task.bytes, true))
        , other_(RunStages(OtherCharsetBytes(), true))
        , place_(task, direction)
    {
    }

    StageCheck Check() const
    {
        // Reading::Numbers knows the most separators, so an answer of nothing but blanks, commas
        // and semicolons counts as empty at every stage. It is reported as not answered and is no
        // wrong try.
        if (Read(typed_, Reading::Numbers).withoutBlanks.empty())
            return {false, false, "Trag zuerst deine Antwort ein."};
        const StageRules& rules = RulesOf(stage_);
        const Answer answer = Read(typed_, rules.reading);
        const std::vector<std::string>& expected = (this->*rules.expected)();
        if (IsRight(answer, expected, rules.reading))
            return {true, true, "Richtig."};
        // The first slip that fits decides the feedback, so the order in the tables of RulesOf is
        // part of the behaviour.
        for (const Slip slip : rules.slips) {
            if (Feedback feedback = (this->*slip)(answer))
                return {false, true, *feedback};
        }
        // Numbers are compared and counted as whole items. At the other stages the place is
        // counted in characters with the separating blanks left out.
        const bool byItem = rules.reading == Reading::Numbers;
        return {false, true, FirstWrongPlace(byItem ? answer.items : Characters(answer.withoutBlanks),
                                             byItem ? expected : Characters(Concatenated(expected)),
                                             wrongTriesBefore_)};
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
        // Decimal and BitsReversedCarried must come before OneItemWrong, which accepts any single
        // wrong code: 75 for 4B would otherwise only be called wrong. ZeroBytesForMarks comes
        // before PaddingBitsKept, because with one "=" a last code 00 fits both.
        static const StageRules kHexCodes{
            Reading::HexGroups, &Checker::HexCodes,
            {&Checker::ZeroBytesForMarks, &Checker::PaddingBitsKept, &Checker::AsciiBytesCarried,
             &Checker::OtherCharset, &Checker::Decimal, &Checker::BitsReversedCarried, &Checker::OneItemWrong,
             &Checker::BlanksInsideItems}};
        // The slips with a known cause stand before OneItemWrong here too, since a single byte
        // reversed or without its leading zero would fit that one as well.
        static const StageRules kBits{
            Reading::Groups, &Checker::Bytes,
            {&Checker::PaddingBitsKept, &Checker::ZeroBytesForMarks, &Checker::AsciiBytesCarried,
             &Checker::OtherCharset, &Checker::DecimalCarried, &Checker::LeadingZeroDropped, &Checker::BitsReversed,
             &Checker::OneItemWrong, &Checker::BlanksInsideItems}};
        // CutInEights stands before ZeroBitsMissing: "01001011 01110101" holds all the right bits
        // without padding and fits both, but the blanks show that it was cut into eights.
        static const StageRules kSixBitGroups{
            Reading::Groups, &Checker::Groups,
            {&Checker::ZeroGroupsForMarks, &Checker::ValuesOffByOneCarried, &Checker::AsciiCodesCarried,
             &Checker::OtherCharset, &Checker::CutInEights, &Checker::ZeroBitsMissing, &Checker::LeadingZeroCarried,
             &Checker::BitsReversedCarried, &Checker::BlanksInsideItems}};
        // Every character is an item of its own, so blanks may stand anywhere in the code, for
        // example after each four characters.
        static const StageRules kBase64{
            Reading::Groups, &Checker::CodeCharacters,
            {&Checker::MarksWrong, &Checker::OtherCharset, &Checker::ZeroBitsMissingCarried,
             &Checker::LeadingZeroCarried, &Checker::BitsReversedCarried, &Checker::AlphabetOffByOne}};
        // OneValueWrong accepts any single wrong number, so it must stay behind the slips that can
        // explain the number.
        static const StageRules kValues{
            Reading::Numbers, &Checker::Values,
            {&Checker::ZeroValuesForMarks, &Checker::AsciiCodes, &Checker::ValuesOffByOne, &Checker::OneValueWrong}};
        static const StageRules kText{Reading::Exact, &Checker::WordCharacters, {&Checker::OneCharacterWrong}};
        switch (stage) {
        case Stage::HexCodes:
            return kHexCodes;
        case Stage::Bits:
            return kBits;
        case Stage::SixBitGroups:
            return kSixBitGroups;
        case Stage::Base64:
            return kBase64;
        case Stage::Values:
            return kValues;
        case Stage::Text:
            break;
        }
        return kText;
    }

    static bool IsRight(const Answer& answer, const std::vector<std::string>& expected, Reading reading)
    {
        switch (reading) {
        case Reading::Numbers:
            // Blanks are needed between numbers, since values have one or two digits and a run of
            // digits could be cut in several ways.
            return answer.items == expected;
        case Reading::Exact:
            return answer.withoutBlanks == Concatenated(expected);
        case Reading::Groups:
        case Reading::HexGroups:
            break;
        }
        // Without any blanks the answer has one item that ends where the last expected one ends,
        // so it passes the second test as well.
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

    // A stage's items in texts.
    const std::vector<std::string>& ItemsOf(const StageItems& texts) const
    {
        // The default stands for the 6-bit groups. A caller has to deal with the Base64 stage
        // itself, as OtherCharset does.
        switch (stage_) {
        case Stage::HexCodes:
            return texts.hexCodes;
        case Stage::Bits:
            return texts.bytes;
        default:
            return texts.groups;
        }
    }

    // Whether an answer holds what the later stages make of bits a slip has
    // changed: their 6-bit groups, or their Base64 characters ("=" or not).
    bool CarriesBits(const Answer& answer, const std::string& bits) const
    {
        const std::vector<std::string> groups = SixBitGroupsOf(bits);
        // A slip that changes no bit, such as reversing a byte that reads the same both ways,
        // explains nothing. Without this check, right groups with a misplaced blank would be
        // blamed on it.
        if (bits == Concatenated(texts_.bytes))
            return false;
        if (stage_ == Stage::SixBitGroups)
            return answer.withoutBlanks == Concatenated(groups);
        // The marks are left out of the comparison, because the slip is in the characters before
        // them. At the hex, bit, value and text stages the result is false.
        return stage_ == Stage::Base64 && WithoutMarks(answer.withoutBlanks) == Base64Of(groups);
    }

    std::string OtherCharsetBytes() const
    {
        return task_.charset == Charset::Utf8 ? Windows1252Of(task_.word) : task_.word;
    }

    // The first byte whose code differs between the two character sets.
    std::size_t FirstCharsetDifference() const
    {
        // For "Bär" the codes are 42 E4 72 and 42 C3 A4 72, so the result is 1. Up to there both
        // charsets agree, which makes the index valid for the task's own bytes.
        std::size_t byte = 0;
        while (byte < task_.bytes.size() && byte < other_.hexCodes.size()
               && texts_.hexCodes[byte] == other_.hexCodes[byte])
            ++byte;
        return byte;
    }

    // How many zero bytes a decoder that reads "=" as the value 0 adds.
    std::size_t ZeroBytesAdded() const
    {
        // The code for "K" has two groups and two marks: 6 * 4 / 8 = 3 bytes, less the one real
        // byte, gives 2. A code without marks gives 0.
        return (6 * (texts_.groups.size() + texts_.marks)) / 8 - task_.bytes.size();
    }

    Feedback ZeroBytesForMarks(const Answer& answer) const
    {
        // For "Sw==" the answer "4B 00 00" fits; every zero byte must be there and nothing else
        // may differ.
        const std::size_t added = ZeroBytesAdded();
        const std::string zero = stage_ == Stage::HexCodes ? "00" : "00000000";
        if (direction_ != Direction::Decode || added == 0
            || answer.withoutBlanks != Concatenated(ExpectedItems()) + Repeated(zero, added))
            return std::nullopt;
        const std::string tooMany = added == 1
            ? "Das letzte Byte (" + zero + ") ist zu viel: es kommt von einem „=“, als Wert 0 gelesen."
            : "Die letzten " + Number(added) + " Bytes sind zu viel: sie kommen von „=“, als Wert 0 gelesen.";
        return tooMany + " „=“ hat keinen Wert, lass es beim Dekodieren weg.";
    }

    Feedback ZeroGroupsForMarks(const Answer& answer) const
    {
        // One group of zeros is expected for every mark, so a code ending in two marks needs two
        // of them at the end.
        if (direction_ != Direction::Decode || texts_.marks == 0
            || answer.withoutBlanks != Concatenated(texts_.groups) + Repeated("000000", texts_.marks))
            return std::nullopt;
        const std::string tooMany = texts_.marks == 1 ? "Am Ende steht eine Gruppe 000000 zu viel"
                                                       : "Am Ende stehen " + Number(texts_.marks) + " Gruppen 000000 zu viel";
        return tooMany + ": „=“ hat keinen Wert und keine Bits. Lass es beim Dekodieren weg.";
    }

    // The padding bits written as bits at the end, or as one more hex code ("0" or "00").
    Feedback PaddingBitsKept(const Answer& answer) const
    {
        // Without padding a further "0" cannot come from padding bits, so the comparison below
        // must not be reached.
        if (direction_ != Direction::Decode || texts_.paddingBits == 0)
            return std::nullopt;
        const std::string& joined = answer.withoutBlanks;
        // One byte leaves four padding bits: at the bit stage four zeros follow 01001011, at the
        // hex stage they appear as "4B0" or "4B00".
        const bool kept = stage_ == Stage::Bits
            ? joined == Concatenated(texts_.bytes) + Repeated("0", texts_.paddingBits)
            : joined == Concatenated(texts_.hexCodes) + "0" || joined == Concatenated(texts_.hexCodes) + "00";
        if (!kept)
            return std::nullopt;
        return "Die letzten " + Number(texts_.paddingBits) + " Bits sind Padding-Bits und gehören zu keinem Byte: "
               "lass sie weg.";
    }

    // Encoding in the other character set, where a character's bytes differ.
    Feedback OtherCharset(const Answer& answer) const
    {
        // A word whose bytes are the same in both charsets, such as plain ASCII, offers nothing to
        // confuse.
        if (direction_ != Direction::Encode || task_.bytes == OtherCharsetBytes())
            return std::nullopt;
        // At the Base64 stage the marks are ignored on both sides, since the other charset may
        // need a different number of them.
        const bool other = stage_ == Stage::Base64 ? WithoutMarks(answer.withoutBlanks) == WithoutMarks(other_.code)
                                                   : answer.withoutBlanks == Concatenated(ItemsOf(other_));
        if (!other)
            return std::nullopt;
        const std::size_t byte = FirstCharsetDifference();
        const std::string character = Quoted(place_.CharacterOfByte(byte));
        if (task_.charset == Charset::Windows1252)
            return "Das ist UTF-8: dort wird " + character + " zu zwei Bytes. Hier gilt Windows-1252, da hat jedes "
                   "Zeichen genau ein Byte.";
        return "Das ist Windows-1252: dort ist " + character + " ein Byte. Hier gilt UTF-8, da wird es zu zwei Bytes.";
    }

    Feedback Decimal(const Answer& answer) const
    {
        const auto slipped = SlippedItems(answer.items, texts_.hexCodes, [this](std::size_t index, const std::string& item) {
            // The cast to unsigned char keeps codes from 128 on positive where char is signed: E4
            // must read 228.
            return item == Number(static_cast<unsigned char>(task_.bytes[index]));
        });
        if (!slipped)
            return std::nullopt;
        // The feedback names the first item in decimal even if several are; for "75 117 104" in
        // place of 4B 75 68 that is 75.
        const std::size_t byte = slipped->front();
        return answer.items[byte] + " ist der Code von " + place_.OfByte(byte) + " im Zehnersystem (dezimal). "
               "Schreibe jeden Code mit zwei Hex-Ziffern, also " + texts_.hexCodes[byte] + ".";
    }

    Feedback OneItemWrong(const Answer& answer) const
    {
        const std::optional<std::vector<std::string>> items = ItemsLike(answer, ExpectedItems());
        if (!items)
            return std::nullopt;
        // The function accepts any difference, so the result is simply the list of wrong items.
        // With more than one wrong, the check goes on to the first wrong place.
        const auto slipped = SlippedItems(*items, ExpectedItems(), [](std::size_t, const std::string&) { return true; });
        if (!slipped || slipped->size() != 1)
            return std::nullopt;
        const std::string place = place_.OfByte(slipped->front());
        // Only the hex and bit stages list this slip, so whatever is not a hex code is a byte in
        // bits.
        if (stage_ == Stage::HexCodes)
            return "Der Code von " + place + " stimmt nicht. Sieh noch einmal in der Code-Tabelle nach.";
        return "Die Bits von " + place + " stimmen nicht. Schreibe jede Hex-Ziffer als vier Bits.";
    }

    // A byte written without its leading zeros, as a calculator shows it.
    static bool WithoutLeadingZeros(const std::string& item, const std::string& bits)
    {
        // For 01000001 written as 1000001 one bit is dropped. The smaller length is taken off so
        // that an item longer than the byte gives 0 and not a wrapped number.
        const std::size_t dropped = bits.size() - std::min(item.size(), bits.size());
        // What was dropped must be zeros and the rest must match exactly. An empty item is
        // refused, while a single "0" for 00000000 is accepted.
        return dropped > 0 && item.size() > 0 && bits.compare(0, dropped, std::string(dropped, '0')) == 0
            && bits.compare(dropped, std::string::npos, item) == 0;
    }

    Feedback LeadingZeroDropped(const Answer& answer) const
    {
        std::optional<std::size_t> first;
        // Seven is the length in the case without blanks below; with blanks it is replaced by the
        // length of the item really typed.
        std::size_t written = 7;
        if (const auto slipped = SlippedItems(answer.items, texts_.bytes, [this](std::size_t index, const std::string& item) {
                return WithoutLeadingZeros(item, texts_.bytes[index]);
            })) {
            first = slipped->front();
            written = answer.items[*first].size();
        } else if (answer.items.size() == 1) {
            // Without blanks: every byte that starts with 0 written with seven bits.
            std::string sevenBits;
            for (std::size_t byte = 0; byte < texts_.bytes.size(); ++byte) {
                const std::string& bits = texts_.bytes[byte];
                // Takes off a single zero, so 00001010 adds 0001010. That is narrower than
                // WithoutLeadingZeros, because without blanks the places where bytes end cannot be
                // seen.
                sevenBits += bits[0] == '0' ? bits.substr(1) : bits;
                if (bits[0] == '0' && !first)
                    first = byte;
            }
            // The byte was noted while the comparison text was built, so it has to be forgotten
            // again if the answer does not match.
            if (answer.withoutBlanks != sevenBits)
                first.reset();
        }
        if (!first)
            return std::nullopt;
        return LeadingZeroFeedback(*first, written);
    }

    Feedback BitsReversed(const Answer& answer) const
    {
        // Reversing keeps the length at eight, so an answer without blanks can be cut into bytes
        // as well.
        const std::optional<std::vector<std::string>> items = ItemsLike(answer, texts_.bytes);
        if (!items)
            return std::nullopt;
        const auto slipped = SlippedItems(*items, texts_.bytes, [this](std::size_t index, const std::string& item) {
            // A byte that reads the same both ways never gets here, since SlippedItems already
            // counts it as right.
            return std::string(item.rbegin(), item.rend()) == texts_.bytes[index];
        });
        if (!slipped)
            return std::nullopt;
        return BitsReversedFeedback(slipped->front());
    }

    // The bits of a code written in decimal, each digit as four bits.
    Feedback DecimalCarried(const Answer& answer) const
    {
        if (direction_ != Direction::Encode)
            return std::nullopt;
        // The decimal code of "K" is 75, written 0111 0101; that of "u" is 117, written 0001 0001
        // 0111. Lengths therefore vary from byte to byte, and the answer is compared item by item
        // or as a whole but not cut.
        std::vector<std::string> decimalBits;
        for (const char byte : task_.bytes) {
            std::string bits;
            for (const char digit : Number(static_cast<unsigned char>(byte)))
                bits += Binary(static_cast<unsigned>(digit - '0'), 4);
            decimalBits.push_back(bits);
        }
        // With blanks the first byte that carries the slip is named. Without them the whole answer
        // must be built from decimal codes, and the first byte stands for all.
        std::optional<std::size_t> first;
        if (const auto slipped = SlippedItems(answer.items, texts_.bytes, [&](std::size_t index, const std::string& item) {
                return item == decimalBits[index];
            }))
            first = slipped->front();
        else if (answer.withoutBlanks == Concatenated(decimalBits))
            first = 0;
        if (!first)
            return std::nullopt;
        return "Die Bits von " + place_.OfByte(*first) + " kommen von "
               + Number(static_cast<unsigned char>(task_.bytes[*first]))
               + ", dem Code im Zehnersystem (dezimal). Schreibe die Bits des Hex-Codes " + texts_.hexCodes[*first]
               + ": jede Hex-Ziffer als vier Bits.";
    }

    std::string LeadingZeroFeedback(std::size_t byte, std::size_t written) const
    {
        return place_.OfByte(byte) + " hat nur " + Number(written)
               + " Bits: die führende Null fehlt. Jedes Byte hat genau acht Bits.";
    }

    // Bytes of seven bits carried on into the groups and the code.
    Feedback LeadingZeroCarried(const Answer& answer) const
    {
        if (direction_ != Direction::Encode)
            return std::nullopt;
        // A missing bit moves everything after it. For "K" 1001011 is left, which makes the groups
        // 100101 and 100000 and the code "lg" instead of "Sw".
        std::string sevenBits;
        std::optional<std::size_t> first;
        for (std::size_t byte = 0; byte < texts_.bytes.size(); ++byte) {
            const std::string& bits = texts_.bytes[byte];
            sevenBits += bits[0] == '0' ? bits.substr(1) : bits;
            if (bits[0] == '0' && !first)
                first = byte;
        }
        // If every byte starts with 1 there is no leading zero to lose, so the slip is ruled out.
        if (!first || !CarriesBits(answer, sevenBits))
            return std::nullopt;
        return LeadingZeroFeedback(*first, 7);
    }

    std::string BitsReversedFeedback(std::size_t byte) const
    {
        return "Die Bits von " + place_.OfByte(byte)
               + " stehen in umgekehrter Reihenfolge. Das Bit mit dem höchsten Wert steht links.";
    }

    // Reversed bytes carried on: into the groups and the code when encoding,
    // into the hex codes when decoding.
    Feedback BitsReversedCarried(const Answer& answer) const
    {
        // Both forms are gathered in one pass: the joined bits for encoding, and one hex code per
        // byte for decoding.
        std::string reversed;
        std::vector<std::string> reversedHex;
        std::optional<std::size_t> first;
        for (std::size_t byte = 0; byte < texts_.bytes.size(); ++byte) {
            const std::string bits(texts_.bytes[byte].rbegin(), texts_.bytes[byte].rend());
            reversed += bits;
            reversedHex.push_back(HexOf(bits));
            // Bytes that read the same both ways are passed over, so that the feedback names one
            // that the slip really changes.
            if (bits != texts_.bytes[byte] && !first)
                first = byte;
        }
        if (!first)
            return std::nullopt;
        // When encoding, hex codes come before the bits and cannot carry a reversal; CarriesBits
        // finds no match at that stage.
        if (direction_ == Direction::Encode)
            return CarriesBits(answer, reversed) ? Feedback(BitsReversedFeedback(*first)) : std::nullopt;
        // For "K" the byte 01001011 reversed is 11010010, so D2 is recognised where 4B is
        // expected.
        const std::optional<std::vector<std::string>> items = ItemsLike(answer, texts_.hexCodes);
        if (stage_ != Stage::HexCodes || !items)
            return std::nullopt;
        const auto slipped = SlippedItems(*items, texts_.hexCodes, [&](std::size_t index, const std::string& item) {
            return item == reversedHex[index];
        });
        return slipped ? Feedback(BitsReversedFeedback(slipped->front())) : std::nullopt;
    }

    static std::string HexOf(const std::string& bits)
    {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        // The argument must hold at least one binary digit and at most eight, or the first index
        // below would leave the table. 11010010 is 210, which gives 13 and 2 and so "D2".
        const unsigned value = static_cast<unsigned>(std::stoul(bits, nullptr, 2));
        return {kDigits[value / 16], kDigits[value % 16]};
    }

    // The last group looked up with its bits short of six.
    Feedback ZeroBitsMissingCarried(const Answer& answer) const
    {
        const std::size_t padding = texts_.paddingBits;
        if (direction_ != Direction::Encode || padding == 0)
            return std::nullopt;
        const std::string bits = Concatenated(texts_.bytes);
        // The bits of the last group before it is filled up: "K" has four padding bits, so two
        // bits remain, and 01001011 ends in 11.
        const std::string shortGroup = bits.substr(bits.size() - (kSixBitGroupBits - padding));
        // Counted by groups and not by the length of the code, which also holds the marks. For "K"
        // this leaves "S", and 11 looked up as 3 adds "D", where "Sw" is right.
        std::string code = texts_.code.substr(0, texts_.groups.size() - 1);
        code += kBase64Alphabet[std::stoul(shortGroup, nullptr, 2)];
        if (WithoutMarks(answer.withoutBlanks) == code)
            return "Das letzte Zeichen kommt von einer Gruppe mit nur " + Number(kSixBitGroupBits - padding)
                   + " Bits: hänge " + Number(padding) + " Null-Bits an, damit sie sechs Bits hat.";
        // Zeros put in front also make the length divisible by six but shift every group: 0000
        // before 01001011 gives 000001 and 001011, that is "BL".
        if (CarriesBits(answer, Repeated("0", padding) + bits))
            return "Die Null-Bits gehören ans Ende, nicht an den Anfang: hänge sie an die letzte Gruppe an.";
        return std::nullopt;
    }

    // The right characters, but a blank inside a code, byte or group.
    Feedback BlanksInsideItems(const Answer& answer) const
    {
        // Slips are tried only on an answer that is not right, so equal characters here mean that
        // only the blanks are misplaced.
        if (answer.withoutBlanks != Concatenated(ExpectedItems()))
            return std::nullopt;
        return "Die Zeichen stimmen, aber ein Leerzeichen steht mitten in einer Gruppe. Setze Leerzeichen nur "
               "zwischen die Gruppen, oder lass sie weg.";
    }

    Feedback CutInEights(const Answer& answer) const
    {
        // A single run without blanks does not show how the learner cut the bits, so at least two
        // items are needed.
        if (answer.items.size() < 2)
            return std::nullopt;
        // The last item is left out of the test, because it may be short or hold only the added
        // zeros.
        for (std::size_t index = 0; index + 1 < answer.items.size(); ++index) {
            if (answer.items[index].size() != 8)
                return std::nullopt;
        }
        const std::string bits = Concatenated(texts_.bytes);
        // The bits must be right, with or without the padding zeros. For two bytes that is 16
        // bits, or 18 with two zeros behind them.
        if (answer.withoutBlanks != bits && answer.withoutBlanks != Concatenated(texts_.groups))
            return std::nullopt;
        return "Das sind Gruppen zu acht Bits. Für Base64 schneidest du die Bits in Gruppen zu sechs.";
    }

    Feedback ZeroBitsMissing(const Answer& answer) const
    {
        const std::size_t padding = texts_.paddingBits;
        const std::string bits = Concatenated(texts_.bytes);
        if (direction_ != Direction::Encode || padding == 0)
            return std::nullopt;
        // Blanks play no part, so "010010 11" for "K" fits as well as the same eight bits in one
        // run.
        if (answer.withoutBlanks == bits)
            return "Die letzte Gruppe hat nur " + Number(6 - padding) + " Bits: hänge " + Number(padding)
                   + " Null-Bits an, damit sie sechs Bits hat.";
        if (answer.withoutBlanks == Repeated("0", padding) + bits)
            return "Die Null-Bits gehören ans Ende, nicht an den Anfang: hänge sie an die letzte Gruppe an.";
        return std::nullopt;
    }

    Feedback MarksWrong(const Answer& answer) const
    {
        const std::size_t typedMarks = std::count(answer.withoutBlanks.begin(), answer.withoutBlanks.end(), '=');
        std::string withoutMarks = answer.withoutBlanks;
        std::erase(withoutMarks, '=');
        // The characters before the marks must all be right and only the number of marks may
        // differ. The right number in a wrong position is left to the later checks.
        if (withoutMarks != texts_.code.substr(0, texts_.groups.size()) || typedMarks == texts_.marks)
            return std::nullopt;
        if (typedMarks < texts_.marks)
            return "Am Ende fehlt „=“: füll den Code mit „=“ auf, bis seine Länge durch vier teilbar ist.";
        return "Da steht „=“ zu viel: „=“ füllt den Code nur auf, bis seine Länge durch vier teilbar ist.";
    }

    Feedback AlphabetOffByOne(const Answer& answer) const
    {
        const std::vector<std::string> typed = Characters(answer.withoutBlanks);
        // The typed code must have as many characters as the expected one, marks included. The
        // length test keeps out characters of several bytes, so that looking at the first byte
        // below is enough.
        const auto slipped = SlippedItems(typed, codeCharacters_, [](std::size_t, const std::string& item) {
            return item.size() == 1;
        });
        if (!slipped)
            return std::nullopt;
        for (const std::size_t index : *slipped) {
            // A "=" is not in the alphabet and gives npos, so a mark replaced by a letter, or the
            // reverse, is not taken for this slip.
            const std::size_t expected = kBase64Alphabet.find(codeCharacters_[index][0]);
            const std::size_t found = kBase64Alphabet.find(typed[index][0]);
            // One is added on either side and nothing subtracted, so index 0 cannot wrap. "T" for
            // "S" is 19 for 18 and fits; "/" for "A" is 63 for 0 and does not.
            if (found == std::string_view::npos || expected == std::string_view::npos
                || (found + 1 != expected && expected + 1 != found))
                return std::nullopt;
        }
        return "Zeichen " + Number(slipped->front() + 1)
               + " ist im Alphabet um eine Stelle verrutscht. Zähle im Base64-Alphabet von 0 an: A ist 0, B ist 1.";
    }

    Feedback ZeroValuesForMarks(const Answer& answer) const
    {
        const std::vector<std::string>& numbers = answer.items;
        // For "Sw==" the list is 18 48 0 0. Reading has already turned a typed "00" into "0", so
        // that form fits too.
        std::vector<std::string> withZeros = texts_.values;
        withZeros.insert(withZeros.end(), texts_.marks, "0");
        if (texts_.marks == 0 || numbers != withZeros)
            return std::nullopt;
        return "„=“ hat keinen Wert: es zeigt nur an, dass am Ende Bits fehlen. Lass es beim Dekodieren weg.";
    }

    // The index of a value is also the index of its character in the code, since the marks stand
    // behind all characters that have a value.
    std::string AsciiFeedback(std::size_t index) const
    {
        const std::string character = Quoted(task_.code.substr(index, 1));
        return Number(static_cast<unsigned char>(task_.code[index])) + " ist der ASCII-Code von " + character
               + ", nicht sein Wert in Base64. Suche " + character + " im Base64-Alphabet: A ist 0, B ist 1.";
    }

    Feedback AsciiCodes(const Answer& answer) const
    {
        // The answer must have as many items as there are values, so the index cannot reach a
        // mark. For "S" the slip is 83 in place of 18.
        const auto slipped = SlippedItems(answer.items, texts_.values, [this](std::size_t index, const std::string& item) {
            return item == Number(static_cast<unsigned char>(task_.code[index]));
        });
        return slipped ? Feedback(AsciiFeedback(slipped->front())) : std::nullopt;
    }

    // ASCII codes for values, carried into the groups: written in base 2.
    Feedback AsciiCodesCarried(const Answer& answer) const
    {
        if (direction_ != Direction::Decode)
            return std::nullopt;
        const auto slipped = SlippedItems(answer.items, texts_.groups, [this](std::size_t index, const std::string& item) {
            const auto ascii = static_cast<unsigned char>(task_.code[index]);
            // Accepts the code as a calculator shows it and as a full byte: "S" is 83, so 1010011
            // and 01010011 both fit.
            return item == Binary(ascii, 0) || item == Binary(ascii, 8);
        });
        return slipped ? Feedback(AsciiFeedback(slipped->front())) : std::nullopt;
    }

    // The code's own characters as bytes, their ASCII codes, "=" with them or not.
    Feedback AsciiBytesCarried(const Answer& answer) const
    {
        if (direction_ != Direction::Decode)
            return std::nullopt;
        // For "Sw==" the hex codes 53 77 3D 3D and 53 77 are both recognised, as learners may or
        // may not have carried the marks along.
        for (const std::string& characters : {task_.code, WithoutMarks(task_.code)}) {
            const StageItems ascii = RunStages(characters, true);
            if (answer.withoutBlanks == Concatenated(ItemsOf(ascii)))
                return "Das sind die ASCII-Codes der Zeichen des Codes selbst. Suche jedes Zeichen im "
                       "Base64-Alphabet (A ist 0, B ist 1) und schreibe seinen Wert als sechs Bits.";
        }
        return std::nullopt;
    }

    std::string OffByOneFeedback(std::size_t index) const
    {
        return "Der Wert von Zeichen " + Number(index + 1) + " (" + Quoted(task_.code.substr(index, 1))
               + ") ist im Alphabet um eine Stelle verrutscht. Zähle von 0 an: A ist 0, B ist 1.";
    }

    // Whether a written value is one off the value of group index.
    bool OneOff(std::size_t index, unsigned written) const
    {
        const unsigned value = static_cast<unsigned>(std::stoul(texts_.values[index]));
        // Written as two additions so that a value of 0 is not lowered below zero in unsigned
        // arithmetic. For 18, both 17 and 19 fit.
        return written == value + 1 || written + 1 == value;
    }

    Feedback ValuesOffByOne(const Answer& answer) const
    {
        const auto slipped = SlippedItems(answer.items, texts_.values, [this](std::size_t index, const std::string& item) {
            unsigned written = 0;
            const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), written);
            // An item that is not a number through to its end cannot be one off, so it is refused
            // before OneOff compares it.
            return error == std::errc() && end == item.data() + item.size() && OneOff(index, written);
        });
        return slipped ? Feedback(OffByOneFeedback(slipped->front())) : std::nullopt;
    }

    // Values one off, carried into the groups.
    Feedback ValuesOffByOneCarried(const Answer& answer) const
    {
        // Groups written from wrong values still have six bits, so an answer without blanks can be
        // cut as well.
        const std::optional<std::vector<std::string>> items = ItemsLike(answer, texts_.groups);
        if (direction_ != Direction::Decode || !items)
            return std::nullopt;
        const auto slipped = SlippedItems(*items, texts_.groups, [this](std::size_t index, const std::string& item) {
            // The form is tested before the conversion, because std::stoul throws if it finds no
            // digit and would stop at the first one that is not binary. For 010010, the groups
            // 010001 and 010011 fit.
            return item.size() == kSixBitGroupBits && item.find_first_not_of("01") == std::string::npos
                && OneOff(index, static_cast<unsigned>(std::stoul(item, nullptr, 2)));
        });
        return slipped ? Feedback(OffByOneFeedback(slipped->front())) : std::nullopt;
    }

    Feedback OneValueWrong(const Answer& answer) const
    {
        // Like OneItemWrong, this takes any difference but only a single one; several wrong values
        // go on to the first wrong place.
        const auto slipped = SlippedItems(answer.items, texts_.values, [](std::size_t, const std::string&) { return true; });
        if (!slipped || slipped->size() != 1)
            return std::nullopt;
        const std::size_t index = slipped->front();
        return "Der Wert von Zeichen " + Number(index + 1) + " (" + Quoted(task_.code.substr(index, 1))
               + ") stimmt nicht. Sieh noch einmal im Base64-Alphabet nach.";
    }

    Feedback OneCharacterWrong(const Answer& answer) const
    {
        // Counted in characters and not in bytes, so a wrong "ä" is one slip. An answer with a
        // character too many or too few does not fit.
        const auto slipped = SlippedItems(answer.items, wordCharacters_, [](std::size_t, const std::string&) { return true; });
        if (!slipped || slipped->size() != 1)
            return std::nullopt;
        return "Zeichen " + Number(slipped->front() + 1)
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
