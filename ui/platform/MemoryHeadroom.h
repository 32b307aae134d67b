// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The bytes that this process may still take: the least of what its address
// space limit (ulimit -v), its control group's limit and the system's
// available memory leave. What the allocator holds free counts as taken: a
// long text needs one piece of many megabytes, which scattered free space
// may not hold.
std::uint64_t MemoryHeadroom();

// The bytes that putting shownCharacters more characters on display takes,
// with a margin: a full run of 1,000,000 characters peaks at some 5 bytes per
// character that a stage adds (the working text, the Qt text and the memo's
// copy while it is built).
constexpr std::uint64_t MemoryNeededToShow(std::uint64_t shownCharacters)
{
    return shownCharacters * 8;
}
