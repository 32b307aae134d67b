// SPDX-License-Identifier: GPL-3.0-or-later
#include "TracePath.h"

#include "CharacterNames.h"
#include "InputPositions.h"
#include "InputText.h"
#include "WorkingState.h"

#include <charconv>
#include <vector>

namespace {

// Lists longer than this are cut.
constexpr std::uint64_t kListedItems = 8;

// Recovers an input byte from its two hex digits, "41" giving 'A'. The index has to be below the
// number of codes, since the digits are read through a bare pointer.
char ByteAt(const WorkingState& state, std::uint64_t index)
{
    const char* digits = state.HexString.data() + kHexCodeDigits * index;
    unsigned value = 0;
    std::from_chars(digits, digits + kHexCodeDigits, value, 16);
    return static_cast<char>(value);
}

// Turns a zero-based range with its end excluded into numbers counted from 1 with the end
// included: [0, 1) reads "1" and [0, 2) reads "1–2". The range must not be empty.
std::string Range(const char* one, const char* many, std::uint64_t begin, std::uint64_t end)
{
    if (end - begin == 1)
        return std::string(one) + " " + std::to_string(begin + 1);
    return std::string(many) + " " + std::to_string(begin + 1) + "–" + std::to_string(end);
}

std::string Joined(const std::vector<std::string>& items, const std::string& separator)
{
    std::string text;
    for (std::size_t index = 0; index < items.size(); ++index)
        text += (index > 0 ? separator : std::string()) + items[index];
    return text;
}

// Up to kListedItems items, then how many there are.
template <typename ItemText>
std::string List(std::uint64_t begin, std::uint64_t end, const std::string& separator, ItemText itemText)
{
    // itemText runs for eight items at most, so a trace over a very long input costs no more than
    // a short one. For 1000 items the list holds the first eight and then the total.
    std::vector<std::string> items;
    for (std::uint64_t index = begin; index < std::min(end, begin + kListedItems); ++index)
        items.push_back(itemText(index));
    std::string list = Joined(items, separator);
    if (end - begin > kListedItems)
        list += separator + "… (" + std::to_string(end - begin) + " insgesamt)";
    return list;
}

std::string Characters(const WorkingState& state, ItemRange bytes)
{
    const std::string range = Range("Zeichen", "Zeichen", bytes.begin, bytes.end) + " ";
    // The length is tested first, so the second byte is read only when the range holds it. A line
    // break inside a longer range goes through the list below instead.
    const bool lineBreak
        = bytes.end - bytes.begin == 2 && ByteAt(state, bytes.begin) == '\r' && ByteAt(state, bytes.begin + 1) == '\n';
    if (lineBreak)
        return range + "Zeilenumbruch (CR LF)";
    if (bytes.end - bytes.begin == 1)
        return range + CharacterName(ByteAt(state, bytes.begin));
    return range + "„"
        + List(bytes.begin, bytes.end, std::string(),
               [&state](std::uint64_t at) {
                   // CR and LF each become a sign of their own, so a line break shows two of them,
                   // matching the two characters it counts in the range.
                   const char byte = ByteAt(state, at);
                   return byte == '\r' || byte == '\n' ? std::string("↵")
                                                       : Utf8OfWindows1252(std::string_view(&byte, 1));
               })
        + "“";
}

// In UTF-8 the characters that hold the bytes: numbered as the counters count
// them (a line break two, CR and LF), each named by all its bytes.
std::string Utf8Characters(const WorkingState& state, ItemRange bytes, const InputPositions& characters)
{
    // The byte range must not be empty, as its last byte is looked up at end - 1. A trace that
    // touches only some bytes of a character still names the whole character.
    const std::uint64_t first = characters.CharacterOf(bytes.begin);
    const std::uint64_t last = characters.CharacterOf(bytes.end - 1);
    const std::string range = Range("Zeichen", "Zeichen", first, last + 1) + " ";
    const auto textOf = [&](std::uint64_t character) {
        std::string text;
        // The bytes of a character run up to the first byte of the next one, so the lookup has to
        // answer for the number after the last character as well.
        for (std::uint64_t at = characters.FirstByteOfCharacter(character);
             at < characters.FirstByteOfCharacter(character + 1); ++at)
            text += ByteAt(state, at);
        return text;
    };
    if (first == last) {
        const std::string text = textOf(first);
        // Only a character of a single byte can go to CharacterName, which is given one char here;
        // a longer one is quoted as it is.
        return range + (text.size() == 1 ? CharacterName(text[0]) : "„" + text + "“");
    }
    // CR and LF are two characters in this numbering, so a lone line break shows up as two
    // neighbours.
    if (last == first + 1 && textOf(first) == "\r" && textOf(last) == "\n")
        return range + "Zeilenumbruch (CR LF)";
    return range + "„"
        + List(first, last + 1, std::string(),
               [&](std::uint64_t character) {
                   const std::string text = textOf(character);
                   return text == "\r" || text == "\n" ? std::string("↵") : text;
               })
        + "“";
}

// Reads the working state's texts at fixed steps, two digits and eight bits per byte, which works
// because they are kept without blanks. Padding does not disturb this, as it follows the last
// byte's bits.
std::string Bytes(const WorkingState& state, ItemRange bytes, const InputPositions* utf8Characters)
{
    const std::string hex = List(bytes.begin, bytes.end, " ", [&state](std::uint64_t at) {
        return state.HexString.substr(kHexCodeDigits * at, kHexCodeDigits);
    });
    const std::string bits = List(bytes.begin, bytes.end, " ", [&state](std::uint64_t at) {
        return state.BitString.substr(kByteBits * at, kByteBits);
    });
    const std::string characters
        = utf8Characters ? Utf8Characters(state, bytes, *utf8Characters) : Characters(state, bytes);
    return characters + " = Hex " + hex + " = Bits " + bits;
}

std::string SixBitGroups(const WorkingState& state, const TraceRun& run, ItemRange groups)
{
    // BitString has to be padded already, or the last group would come out shorter than six bits.
    std::string step = Range("6-Bit-Gruppe", "6-Bit-Gruppen", groups.begin, groups.end) + " ("
        + List(groups.begin, groups.end, ", ",
               [&state](std::uint64_t at) { return state.BitString.substr(kSixBitGroupBits * at, kSixBitGroupBits); });
    // Padding is shorter than one group, so it can only lie in the last one and is mentioned only
    // when the trace reaches that.
    if (groups.end == run.Groups() && run.paddingBits > 0)
        step += ", darin " + std::to_string(run.paddingBits) + " Padding-Bits";
    return step + ")";
}

// The number of a group is also the index of its character in Base64String. The marks come after
// all of these and are therefore added separately.
std::string Base64Characters(const WorkingState& state, const TraceRun& run, ItemRange groups, bool padding)
{
    std::string code = "Base64 " + List(groups.begin, groups.end, ", ", [&state](std::uint64_t at) {
                           return "„" + std::string(1, state.Base64String[at]) + "“";
                       });
    // A run encoded without marks still has padding bits, so both conditions are needed.
    if (padding && run.marks > 0)
        code += ", Padding-Zeichen „" + std::string(run.marks, '=') + "“";
    return code;
}

} // namespace

std::string DescribeTrace(const WorkingState& state, const TraceRun& run, const BitRange& bits, ShownStages shown,
                          const InputPositions* utf8Characters)
{
    std::vector<std::string> path;
    const ItemRange bytes = TracedBytes(run, bits);
    const bool padding = TracesPadding(run, bits);
    // A caret on a "=" mark traces only padding bits, which belong to no byte. The path then
    // starts with those bits, taken from the end of the last byte to the end of BitString.
    if (!bytes.empty())
        path.push_back(Bytes(state, bytes, utf8Characters));
    else if (padding)
        path.push_back("Padding-Bits " + state.BitString.substr(kByteBits * run.bytes));
    // The Base64 step sits inside this one, so shown.base64 has no effect unless the groups are
    // shown as well.
    if (shown.sixBitGroups) {
        const ItemRange groups = TracedGroups(bits);
        path.push_back(SixBitGroups(state, run, groups));
        if (shown.base64)
            path.push_back(Base64Characters(state, run, groups, padding));
    }
    return Joined(path, " → ");
}
