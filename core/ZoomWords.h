// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What a screen reader says of a window's zoom: each step, and full screen.
// scrolls: the window shows its layout in part, the rest by its scroll bars.
std::string ZoomStepSpeech(int percent, bool scrolls);
std::string FullScreenSpeech(int percent);
std::string FullScreenEndedSpeech(int percent);
