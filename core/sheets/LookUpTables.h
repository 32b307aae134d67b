// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"
#include "PageFlow.h"

#include <string_view>

// What a pupil looks a character up in after a sheet's blocks, so that the
// sheet can be done without the program: the Base64 alphabet, every
// character with its value, and the code table of the sheet's text (its
// bytes in charset), the printable ASCII characters a row of sixteen each
// as an ASCII table has them, then the text's other characters. Both on one
// page, with so much room below them (tenths of a millimetre) for what goes
// with them; the next page where this one has too little left.
void LookUpTables(PageFlow& flow, std::string_view bytes, Charset charset, int roomBelow);
