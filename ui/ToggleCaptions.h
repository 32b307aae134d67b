#pragma once

#include <QString>

// The separator toggle's only state is its caption, which names what the next press does.
inline const QString kInsertSeparatorsCaption = QStringLiteral("Trennzeichen einfügen");
inline const QString kBlockTextCaption = QStringLiteral("Blocktext");
