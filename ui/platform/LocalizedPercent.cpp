// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalizedPercent.h"

#include "PercentText.h"

#include <QLocale>

// Formats with FormatPercent, then replaces each '.' by the system's decimal point.
QString LocalizedPercent(double value)
{
    QString text = QString::fromLatin1(FormatPercent(value));
    return text.replace(u'.', QLocale::system().decimalPoint());
}
