// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook for the page's build: its passages for the page, and the
// anchors of its headings as the desktop's handbook names them.
#include "HandbookText.h"

#include <emscripten/bind.h>

namespace {

std::string AnchorOf(const std::string& heading)
{
    return HeadingAnchor(heading);
}

std::string PageHandbook(const std::string& markdown)
{
    return HandbookFor(markdown, Shell::Page);
}

} // namespace

EMSCRIPTEN_BINDINGS(handbook)
{
    emscripten::function("headingAnchor", &AnchorOf);
    emscripten::function("pageHandbook", &PageHandbook);
}
