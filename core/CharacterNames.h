// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// How the program names a Windows-1252 byte to a learner, in UTF-8: a
// character that cannot be seen (a line break's CR and LF, a blank, a tab, a
// control character) by a name, any other as itself.

// In a sentence: "Wagenrücklauf (CR)", "Leerzeichen", "„a“".
std::string CharacterName(char byte);
// In a cell of a table: "CR", "SP", "a".
std::string CharacterAbbreviation(char byte);
