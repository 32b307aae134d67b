// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// What a screen reader says after a button has changed the window: short
// German sentences on what the learner would see change.
QString ConvertedSpeech(std::uint64_t characters);
QString SeparatorsSpeech(bool inserted, const QString& newCaption);
QString Base64Speech(const QString& code);
QString ResetSpeech();
QString InputClearedSpeech();
