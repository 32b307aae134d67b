// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fuzz targets' check: a violated property ends the run, and libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

inline void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}
