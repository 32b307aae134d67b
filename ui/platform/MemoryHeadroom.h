// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The bytes that this process may still take: the least of what its address
// space limit (ulimit -v), its control group's limit and the system's
// available memory leave, with what the allocator holds free for reuse.
std::uint64_t MemoryHeadroom();

