// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every stage of some bytes as items with a blank between them, made here
// from Qt's own hex and Base64 and its numbers in base 2: a model of the
// stages that is not the program's.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct QtStageModel {
    QString hex, bits, groups, values, code;

    explicit QtStageModel(const QByteArray& bytes)
    {
        hex = QString::fromLatin1(bytes.toHex(' ').toUpper());
        QString allBits;
        for (const char byte : bytes)
            allBits += QString::number(static_cast<unsigned char>(byte), 2).rightJustified(8, u'0');
        QStringList bytesBits, groupList, valueList;
        for (qsizetype at = 0; at < allBits.size(); at += 8)
            bytesBits << allBits.mid(at, 8);
        while (allBits.size() % 6 != 0)
            allBits += u'0';
        for (qsizetype at = 0; at < allBits.size(); at += 6) {
            groupList << allBits.mid(at, 6);
            valueList << QString::number(allBits.mid(at, 6).toInt(nullptr, 2));
        }
        bits = bytesBits.join(u' ');
        groups = groupList.join(u' ');
        values = valueList.join(u' ');
        code = QString::fromLatin1(bytes.toBase64());
    }
};
