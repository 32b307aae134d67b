// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook's anchors, for the page's build, which names the headings as
// the desktop's handbook does.
#include "HandbookAnchors.h"

#include <emscripten/bind.h>

namespace {

std::string AnchorOf(const std::string& heading)
{
    return HeadingAnchor(heading);
}

} // namespace

EMSCRIPTEN_BINDINGS(handbook)
{
    emscripten::function("headingAnchor", &AnchorOf);
}
