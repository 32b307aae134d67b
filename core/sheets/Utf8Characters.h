// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The characters of a UTF-8 text the core wrote, each as its own bytes.
std::vector<std::string> Utf8Characters(std::string_view utf8);
// The code point of one character's UTF-8 bytes.
char32_t CodePointOfUtf8(std::string_view character);
