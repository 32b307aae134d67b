// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exercise.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A link to a task, as a teacher hands it out for the page: its parameters
// "aufgabe=7", "richtung=dekodieren", "zeichensatz=utf-8" name the task
// number, the direction and the character set; any may be missing.
struct TaskLink {
    std::optional<int> number;
    std::optional<Direction> direction;
    std::optional<Charset> charset;
};

// The parameters' names.
inline constexpr std::string_view kTaskParameter = "aufgabe";
inline constexpr std::string_view kDirectionParameter = "richtung";
inline constexpr std::string_view kCharsetParameter = "zeichensatz";
inline constexpr std::string_view kTextParameter = "text"; // the workshop's input

// What the values of a link name; a value that names nothing is left out.
TaskLink ReadTaskLink(std::string_view number, std::string_view direction, std::string_view charset);
// The parameters of a link to a task, in their order.
std::vector<std::pair<std::string, std::string>> TaskLinkParameters(int number, Direction direction, Charset charset);
