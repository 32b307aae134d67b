// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomWords.h"

// Words the zoom announcements from a percentage: a zoom step adds the hint about the scroll bars
// only when the layout is larger than the window can show.
std::string ZoomStepSpeech(int percent, bool scrolls)
{
    const std::string step = std::to_string(percent) + " Prozent";
    if (!scrolls)
        return step;
    return step + ". Das Fenster ist so größer als der Bildschirm; was nicht hineinpasst, zeigen die Rollbalken.";
}

std::string FullScreenSpeech(int percent)
{
    return "Vollbild, " + std::to_string(percent) + " Prozent. F11 beendet es.";
}

std::string FullScreenEndedSpeech(int percent)
{
    return "Vollbild beendet, " + std::to_string(percent) + " Prozent";
}
