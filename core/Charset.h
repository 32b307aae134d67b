// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a text's characters become bytes: one byte each in Windows-1252, one
// to four in UTF-8.
enum class Charset { Windows1252, Utf8 };
