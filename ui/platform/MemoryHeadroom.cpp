// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryHeadroom.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>

namespace {

// Asks the kernel for three separate memory limits and takes the smallest remainder. A helper that
// finds no limit returns kUnlimited, the largest 64-bit number, so that it drops out of the
// minimum. Where use has passed a limit, the remainder is 0.
constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();

// A number from a file of the kernel's, or kUnlimited where it has none ("max").
std::uint64_t ReadNumber(const char* path)
{
    std::ifstream file(path);
    std::string text;
    if (!(file >> text) || text.find_first_not_of("0123456789") != std::string::npos)
        return kUnlimited;
    return std::stoull(text);
}

std::uint64_t AddressSpaceLeft()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kUnlimited;
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    // The first number in statm is the size of the whole address space in pages, the measure that
    // RLIMIT_AS limits.
    statm >> pages;
    const std::uint64_t used = pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    // Subtracting only below the limit keeps the unsigned result from wrapping round to a huge
    // number.
    return limit.rlim_cur > used ? limit.rlim_cur - used : 0;
}

std::uint64_t ControlGroupLeft()
{
    const std::uint64_t limit = ReadNumber("/sys/fs/cgroup/memory.max");
    const std::uint64_t used = ReadNumber("/sys/fs/cgroup/memory.current");
    if (limit == kUnlimited || used == kUnlimited)
        return kUnlimited;
    return limit > used ? limit - used : 0;
}

std::uint64_t SystemAvailable()
{
    std::ifstream meminfo("/proc/meminfo");
    for (std::string key; meminfo >> key;) {
        std::uint64_t kilobytes = 0;
        meminfo >> kilobytes;
        if (key == "MemAvailable:")
            return kilobytes * 1024;
        meminfo.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return kUnlimited;
}

} // namespace

std::uint64_t MemoryHeadroom()
{
    return std::min({AddressSpaceLeft(), ControlGroupLeft(), SystemAvailable()});
}
