// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The text with every line break as CR LF: a CR LF pair, a lone CR or LF,
// a line separator (U+2028) or a paragraph separator (U+2029).
QString WithCrLfLineBreaks(const QString& text);
