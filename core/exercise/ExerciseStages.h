// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"

#include <string>
#include <string_view>
#include <vector>

// The Windows-1252 bytes of an exercise word (UTF-8), read as the input box is.
std::string Windows1252Of(std::string_view utf8);

// The items with a blank between neighbours.
std::string Joined(const std::vector<std::string>& items);

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Characters(std::string_view text);

// "Windows-1252", "UTF-8".
std::string CharsetName(Charset charset);
