// SPDX-License-Identifier: GPL-3.0-or-later
#include "TaskLink.h"

#include <array>
#include <charconv>

namespace {

// Translates between the text values of a task link and the typed task number, direction and
// character set. Reading and writing share the two word tables, so a word written into a link is
// read back as the same value. Each value is read on its own: one that is not recognised leaves
// only its own field empty.
constexpr std::array<std::pair<Direction, std::string_view>, 2> kDirectionWords
    = {{{Direction::Encode, "kodieren"}, {Direction::Decode, "dekodieren"}}};
constexpr std::array<std::pair<Charset, std::string_view>, 2> kCharsetWords
    = {{{Charset::Windows1252, "windows-1252"}, {Charset::Utf8, "utf-8"}}};

// The comparison is exact, so upper case does not match, and neither does an empty word.
template <typename Value, std::size_t Count>
std::optional<Value> Named(const std::array<std::pair<Value, std::string_view>, Count>& words, std::string_view word)
{
    for (const auto& [value, known] : words) {
        if (known == word)
            return value;
    }
    return std::nullopt;
}

// A value without an entry gives an empty string, so a new enumerator needs its word in the table.
template <typename Value, std::size_t Count>
std::string WordOf(const std::array<std::pair<Value, std::string_view>, Count>& words, Value value)
{
    for (const auto& [known, word] : words) {
        if (known == value)
            return std::string(word);
    }
    return {};
}

} // namespace

TaskLink ReadTaskLink(std::string_view number, std::string_view direction, std::string_view charset)
{
    TaskLink link;
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must fill the whole text: "7" counts, "7a" stops before the end, an empty or
    // overflowing text gives an error, and 0 or a number past the last task is out of range.
    if (error == std::errc() && end == number.data() + number.size() && value >= 1 && value <= ExerciseTaskCount())
        link.number = value;
    link.direction = Named(kDirectionWords, direction);
    link.charset = Named(kCharsetWords, charset);
    return link;
}

std::vector<std::pair<std::string, std::string>> TaskLinkParameters(int number, Direction direction, Charset charset)
{
    return {{std::string(kTaskParameter), std::to_string(number)},
            {std::string(kDirectionParameter), WordOf(kDirectionWords, direction)},
            {std::string(kCharsetParameter), WordOf(kCharsetWords, charset)}};
}
