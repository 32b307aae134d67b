// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenResults.h"

namespace {

// A longer code is cut: a listener hears its start and its length.
constexpr qsizetype kSpokenCodeLength = 40;

} // namespace

QString ConvertedSpeech(std::uint64_t characters)
{
    return QStringLiteral("%1 Zeichen in Hex-Code und Bitmuster umgewandelt.").arg(characters);
}

QString SeparatorsSpeech(bool inserted, const QString& newCaption)
{
    // Both texts go in through one arg() call, so a "%1" inside newCaption would not be replaced
    // in its turn.
    return QStringLiteral("%1. Die Schaltfläche heißt jetzt %2.")
        .arg(inserted ? QStringLiteral("Trennzeichen eingefügt") : QStringLiteral("Trennzeichen entfernt"), newCaption);
}

QString Base64Speech(const QString& code)
{
    // A code of exactly 40 characters is still spoken whole; one of 41 is announced with "41
    // Zeichen", its first 40 characters and an ellipsis.
    if (code.size() <= kSpokenCodeLength)
        return QStringLiteral("BASE64-Code: %1").arg(code);
    return QStringLiteral("BASE64-Code, %1 Zeichen: %2 …").arg(code.size()).arg(code.left(kSpokenCodeLength));
}

QString ResetSpeech()
{
    return QStringLiteral("Zurückgesetzt, alle Felder sind leer.");
}

QString InputClearedSpeech()
{
    return QStringLiteral("Eingabetext gelöscht.");
}
