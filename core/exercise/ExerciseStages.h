// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The bytes of a UTF-8 text of characters up to U+00FF in Windows-1252,
// where each such character is the byte of its code point.
std::string Windows1252Of(std::string_view utf8);

// The items with a blank between neighbours.
std::string Joined(const std::vector<std::string>& items);
