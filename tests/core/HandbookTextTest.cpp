// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook's one Markdown for two shells, and the anchors of its headings.
#include "HandbookText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

struct PassagesCase {
    const char* markdown;
    std::string window;
    std::string page;
};

class HandbookPassagesTest : public testing::TestWithParam<PassagesCase> { };

TEST_P(HandbookPassagesTest, EachShellKeepsItsOwnAndDropsTheOthers)
{
    EXPECT_EQ(HandbookFor(GetParam().markdown, Shell::Window), GetParam().window);
    EXPECT_EQ(HandbookFor(GetParam().markdown, Shell::Page), GetParam().page);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Marks, HandbookPassagesTest,
    testing::Values(PassagesCase{"Kein Unterschied.\n", "Kein Unterschied.\n", "Kein Unterschied.\n"},
                    // Whole lines: the marks go with their line breaks.
                    PassagesCase{"A\n<!-- Fenster -->\nF2\n<!-- /Fenster -->\n<!-- Seite -->\nLink\n<!-- /Seite -->\nB\n",
                                 "A\nF2\nB\n", "A\nLink\nB\n"},
                    // Within a line, over a line break.
                    PassagesCase{"erprobt<!-- Seite --> (in\nChromium)<!-- /Seite -->.", "erprobt.",
                                 "erprobt (in\nChromium)."},
                    PassagesCase{"beim Öffnen<!-- Fenster --> (F2)<!-- /Fenster -->, bei", "beim Öffnen (F2), bei",
                                 "beim Öffnen, bei"},
                    // An open mark without its close keeps the rest.
                    PassagesCase{"A <!-- Seite --> B", "A <!-- Seite --> B", "A <!-- Seite --> B"}));
// clang-format on

TEST(HandbookTextTest, HeadingsAreNamedAsTheirLinksName)
{
    EXPECT_EQ(HeadingAnchor("Zähler und Verhältnis"), "zähler-und-verhältnis");
    EXPECT_EQ(HeadingAnchor("Üben"), "üben");
    EXPECT_EQ(HeadingAnchor("Wiederholen, Eingabetext löschen, Schließen"),
              "wiederholen-eingabetext-löschen-schließen");
    EXPECT_EQ(HeadingAnchor("UTF-8 Bitmuster konvertieren"), "utf-8-bitmuster-konvertieren");
    EXPECT_EQ(HeadingAnchor("Wozu Base64?"), "wozu-base64");
    EXPECT_EQ(HeadingAnchor("3 × 8 = 24 ÷ 6"), "3--8--24--6");
}

// The handbook itself: every mark closed, and each shell's text without the other's.
TEST(HandbookTextTest, TheHandbookHoldsOnlyClosedMarks)
{
    std::ifstream file(HANDBOOK_FILE);
    std::stringstream markdown;
    markdown << file.rdbuf();
    for (const Shell shell : {Shell::Window, Shell::Page})
        EXPECT_EQ(HandbookFor(markdown.str(), shell).find("<!--"), std::string::npos);
    EXPECT_NE(HandbookFor(markdown.str(), Shell::Window).find("**F2** öffnet"), std::string::npos);
    EXPECT_EQ(HandbookFor(markdown.str(), Shell::Page).find("**F2**"), std::string::npos);
}

} // namespace
