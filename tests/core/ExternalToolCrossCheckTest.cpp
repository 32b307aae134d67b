// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the pipeline against coreutils, an implementation of its own.
#include "Coreutils.h"
#include "Stages.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Runs the same bytes through Convert and EncodeBase64 and through the coreutils commands, and
// expects identical text. Converting happens on construction, so the hex codes and bits can be
// read at once, before Base64 pads the bits. Each Base64 comparison therefore starts from a fresh
// object, and unmarked output is compared after WithoutMarks has stripped the expected text.
struct Pipeline {
    WorkingState state;

    explicit Pipeline(const std::string& bytes) { Convert(state, bytes); }

    std::string Base64(bool withMarks)
    {
        EncodeBase64(state, withMarks);
        return state.Base64String;
    }
};

std::string WithoutMarks(std::string base64)
{
    // If there is nothing but marks, or no text, npos + 1 wraps to 0 and everything is erased.
    base64.erase(base64.find_last_not_of('=') + 1);
    return base64;
}

std::vector<std::string> SampleInputs()
{
    std::vector<std::string> inputs;
    std::string everyByte;
    for (int code = 0; code < 256; ++code)
        everyByte.push_back(static_cast<char>(code));
    inputs.push_back(everyByte);

    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(4648);
    for (const std::size_t length : {1, 2, 3, 4, 5, 7, 64, 255, 256, 300, 7021, 100000}) {
        std::string bytes(length, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        inputs.push_back(bytes);
    }
    return inputs;
}

TEST(ExternalToolCrossCheck, HexAndBitsMatchBasenc)
{
    for (const std::string& bytes : SampleInputs()) {
        Pipeline pipeline(bytes);
        // The option -w0 turns off line wrapping, which would otherwise put line breaks into
        // longer output.
        ASSERT_EQ(pipeline.state.HexString, Coreutils("basenc --base16 -w0", bytes)) << bytes.size();
        ASSERT_EQ(pipeline.state.BitString, Coreutils("basenc --base2msbf -w0", bytes)) << bytes.size();
    }
}

TEST(ExternalToolCrossCheck, Base64MatchesCoreutilsWithAndWithoutMarks)
{
    for (const std::string& bytes : SampleInputs()) {
        const std::string expected = Coreutils("base64 -w0", bytes);
        ASSERT_EQ(Pipeline(bytes).Base64(true), expected) << bytes.size();
        ASSERT_EQ(Pipeline(bytes).Base64(false), WithoutMarks(expected)) << bytes.size();
    }
}

TEST(ExternalToolCrossCheck, Base64MatchesCoreutilsForEveryShortLength)
{
    std::mt19937 random(1);
    // Starts at 0, so empty input must give empty output, and passes through every remainder of
    // three many times.
    for (std::size_t length = 0; length <= 300; ++length) {
        std::string bytes(length, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        ASSERT_EQ(Pipeline(bytes).Base64(true), Coreutils("base64 -w0", bytes)) << length;
    }
}

} // namespace
