// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalizedPercent.h"

#include "PercentText.h"

#include <QLocale>

// Formatting is left to FormatPercent, which gets the system locale's decimal point as UTF-8.
QString LocalizedPercent(double value)
{
    return QString::fromStdString(FormatPercent(value, QLocale::system().decimalPoint().toStdString()));
}
