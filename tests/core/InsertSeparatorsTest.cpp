// SPDX-License-Identifier: GPL-3.0-or-later
#include "InsertSeparators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Compares InsertSeparators with fixed examples, with a slow blank-by-blank model on random texts,
// and with one long text near the 16-bit limit. The period counts the blank, so 3 means two
// characters and a blank. The length is passed in as the text's size and comes back grown by the
// blanks.
struct GroupingCase {
    std::string text;
    unsigned period;
    std::string grouped;
};

class InsertSeparatorsExample : public testing::TestWithParam<GroupingCase> { };

TEST_P(InsertSeparatorsExample, GroupsTextAndCountsBlanksInWorkLength)
{
    const GroupingCase& example = GetParam();
    std::string text = example.text;
    std::uint64_t workLength = text.size();

    InsertSeparators(text, example.period, workLength);

    EXPECT_EQ(text, example.grouped);
    EXPECT_EQ(workLength, example.grouped.size());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, InsertSeparatorsExample, testing::Values(
    GroupingCase{"414243", 3, "41 42 43"},
    GroupingCase{"41424", 3, "41 42 4"},
    GroupingCase{"41", 3, "41"},
    GroupingCase{"A", 7, "A"},
    GroupingCase{"A", 9, "A"},
    GroupingCase{"0100000101000010", 9, "01000001 01000010"},
    GroupingCase{"010000010100", 7, "010000 010100"},
    GroupingCase{"010000", 7, "010000"},
    GroupingCase{"", 3, ""}));
// clang-format on

// Inserts blank by blank into the growing text, the way the one-pass version
// must behave.
std::string InsertBlankByBlank(std::string text, unsigned period)
{
    // The loop below moves before it tests, so it would step past a length of 0 and never meet it.
    if (text.empty())
        return text;
    std::size_t workLength = text.size();
    std::size_t position = 0;
    do {
        ++position;
        // Positions count the blanks already inserted. With "414243" and period 3, blanks go in at
        // indexes 2 and 5, and the loop ends at length 8. A full last group gets none, because the
        // end comes before its blank's position.
        if (position % period == 0) {
            text.insert(position - 1, 1, ' ');
            ++workLength;
        }
    } while (position != workLength);
    return text;
}

TEST(InsertSeparators, MatchesBlankByBlankInsertionForEveryLength)
{
    std::mt19937 random(7);
    for (const unsigned period : {3u, 7u, 9u}) {
        for (std::size_t length = 0; length <= 200; ++length) {
            std::string text(length, '0');
            for (char& character : text)
                character = static_cast<char>('0' + random() % 2);
            std::string grouped = text;
            std::uint64_t workLength = length;

            InsertSeparators(grouped, period, workLength);

            ASSERT_EQ(grouped, InsertBlankByBlank(text, period)) << "period " << period << ", length " << length;
            ASSERT_EQ(workLength, grouped.size());
        }
    }
}

// The 56172 bits and 9361 blanks make 65533, just within 65535. One more character would need 9363
// groups and 65540 positions.
TEST(InsertSeparators, GroupsTheLongestBitTextOfSixteenBitCountersExactly)
{
    // 7021 characters give 9362 six-bit groups.
    std::string bits(56172, '1');
    std::uint64_t workLength = bits.size();

    InsertSeparators(bits, 7, workLength);

    EXPECT_EQ(workLength, 65533u);
    EXPECT_EQ(std::count(bits.begin(), bits.end(), ' '), 9361);
}

} // namespace
