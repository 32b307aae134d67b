// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryTuning.h"

#include <malloc.h>

void KeepFreedMemoryForReuse()
{
    constexpr int kLargestReusedBlock = 32 * 1024 * 1024; // glibc's upper bound for this setting
    mallopt(M_MMAP_THRESHOLD, kLargestReusedBlock);
    mallopt(M_TRIM_THRESHOLD, 8 * kLargestReusedBlock);
}
