// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The bytes that this process may still take: the least of what its address
// space limit (ulimit -v), its control group's limit and the system's
// available memory leave. What the allocator holds free counts as taken: a
// long text needs one piece of many megabytes, which scattered free space
// may not hold.
std::uint64_t MemoryHeadroom();
