// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineBreaks.h"

QString WithCrLfLineBreaks(QStringView text)
{
    // A plain loop: a regular expression gives up on text with a lone surrogate
    // and would leave every line break as it was.
    QString result;
    result.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text[index];
        if (character == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n')
            ++index;
        if (character == u'\r' || character == u'\n' || character == QChar::LineSeparator
            || character == QChar::ParagraphSeparator)
            result += QStringLiteral("\r\n");
        else
            result += character;
    }
    return result;
}
