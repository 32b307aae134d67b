// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The handbook is one Markdown text for both shells. Where they differ, a
// passage stands between "<!-- Fenster -->" and "<!-- /Fenster -->" (the
// desktop window's) or "<!-- Seite -->" and "<!-- /Seite -->" (the page's),
// within a line or over whole lines.
enum class Shell { Window, Page };
// The handbook as one shell shows it: the other's passages left out, the marks taken away.
std::string HandbookFor(std::string_view markdown, Shell shell);

// The anchor a link in the handbook uses for a heading (UTF-8): its letters
// and digits in lower case, a blank as "-", every other character left out.
// "Zähler und Verhältnis" becomes "zähler-und-verhältnis". The desktop's
// handbook and the page's name their headings so, from the one Markdown.
std::string HeadingAnchor(std::string_view heading);
