// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseStages.h"

#include "InputText.h"

#include <stdexcept>

// Throws std::logic_error when the reader flags the word as unmappable.
std::string Windows1252Of(std::string_view utf8)
{
    InputBytes word = ReadInputText(utf8);
    if (word.unmappable)
        throw std::logic_error("an exercise word outside Windows-1252");
    // A member of a local is not moved implicitly on return, hence the explicit move.
    return std::move(word.bytes);
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : " ") + item;
    return joined;
}
