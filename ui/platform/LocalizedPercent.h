// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A percentage with two decimals, written with the system's decimal point.
QString LocalizedPercent(double value);
