// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the pipeline against coreutils, an implementation of its own.
#include "Stages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

namespace {

// Runs a coreutils encoder on bytes and returns what it prints, without line breaks.
std::string RunEncoder(const std::string& command, const std::string& bytes)
{
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() / ("base64-werkstatt-" + std::to_string(::getpid()));
    std::ofstream(input, std::ios::binary) << bytes;
    std::string output;
    if (FILE* pipe = ::popen((command + " -w0 " + input.string()).c_str(), "r")) {
        char buffer[65536];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, read);
        EXPECT_EQ(::pclose(pipe), 0) << command;
    }
    std::filesystem::remove(input);
    return output;
}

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
        ASSERT_EQ(pipeline.state.HexString, RunEncoder("basenc --base16", bytes)) << bytes.size();
        ASSERT_EQ(pipeline.state.BitString, RunEncoder("basenc --base2msbf", bytes)) << bytes.size();
    }
}

TEST(ExternalToolCrossCheck, Base64MatchesCoreutilsWithAndWithoutMarks)
{
    for (const std::string& bytes : SampleInputs()) {
        const std::string expected = RunEncoder("base64", bytes);
        ASSERT_EQ(Pipeline(bytes).Base64(true), expected) << bytes.size();
        ASSERT_EQ(Pipeline(bytes).Base64(false), WithoutMarks(expected)) << bytes.size();
    }
}

TEST(ExternalToolCrossCheck, Base64MatchesCoreutilsForEveryShortLength)
{
    std::mt19937 random(1);
    for (std::size_t length = 0; length <= 300; ++length) {
        std::string bytes(length, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        ASSERT_EQ(Pipeline(bytes).Base64(true), RunEncoder("base64", bytes)) << length;
    }
}

} // namespace
