// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A coreutils command run on bytes, an implementation of its own to check
// the program's stages against.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

// What command (e.g. "base64 -w0", "basenc --base16 -w0") prints for input;
// throws if it fails.
inline std::string Coreutils(const std::string& command, const std::string& input)
{
    const std::filesystem::path file
        = std::filesystem::temp_directory_path() / ("base64-werkstatt-coreutils-" + std::to_string(::getpid()));
    std::ofstream(file, std::ios::binary) << input;
    std::string output;
    FILE* pipe = ::popen((command + " " + file.string()).c_str(), "r");
    if (pipe) {
        char buffer[65536];
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, read);
    }
    const int status = pipe ? ::pclose(pipe) : -1;
    std::filesystem::remove(file);
    if (status != 0)
        throw std::runtime_error(command + " failed");
    return output;
}
