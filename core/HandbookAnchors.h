// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The anchor a link in the handbook uses for a heading (UTF-8): its letters
// and digits in lower case, a blank as "-", every other character left out.
// "Zähler und Verhältnis" becomes "zähler-und-verhältnis". The desktop's
// handbook and the page's name their headings so, from the one Markdown.
std::string HeadingAnchor(std::string_view heading);
