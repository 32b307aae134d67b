// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineBreaks.h"

namespace {

bool IsLineBreak(QChar character)
{
    return character == u'\r' || character == u'\n' || character == QChar::LineSeparator
        || character == QChar::ParagraphSeparator;
}

} // namespace

QString WithCrLfLineBreaks(const QString& text)
{
    // A plain loop: a regular expression gives up on text with a lone surrogate
    // and would leave every line break as it was. The runs between line breaks
    // are copied whole, and a text without any is the text itself.
    const QChar* const characters = text.constData();
    const qsizetype length = text.size();
    qsizetype index = 0;
    while (index < length && !IsLineBreak(characters[index]))
        ++index;
    if (index == length)
        return text;
    QString result;
    result.reserve(length + length / 8);
    qsizetype runStart = 0;
    for (; index < length; ++index) {
        if (!IsLineBreak(characters[index]))
            continue;
        result.append(characters + runStart, index - runStart);
        result.append(QStringLiteral("\r\n"));
        if (characters[index] == u'\r' && index + 1 < length && characters[index + 1] == u'\n')
            ++index;
        runStart = index + 1;
    }
    result.append(characters + runStart, length - runStart);
    return result;
}
