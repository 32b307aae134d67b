// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Sheet.h"
#include "Worksheet.h"

#include <string_view>

// The worksheet of a learner's own text (MakeWorksheet's): the exercise,
// then its solution from a page of its own on, the ratio written with the
// shell's decimal separator.
LaidOutSheet LayOutWorksheet(const Worksheet& sheet, std::string_view decimalSeparator);
