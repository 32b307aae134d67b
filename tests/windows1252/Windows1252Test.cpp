// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows1252.h"
#include "LineBreaks.h"
#include "Memo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringDecoder>
#include <QTest>

class Windows1252Test : public QObject {
    Q_OBJECT

private slots:
    void everyByteRoundTripsAndMatchesIcu();
    void aByteOfTheHighRangeIsDecodedWhereverItStands();
    void refusesFirstCharacterWithoutCode_data();
    void refusesFirstCharacterWithoutCode();
    void memoReadsWhatTheUserSees_data();
    void memoReadsWhatTheUserSees();
};

void Windows1252Test::everyByteRoundTripsAndMatchesIcu()
{
    std::string everyByte;
    for (int code = 0; code < 256; ++code)
        everyByte.push_back(static_cast<char>(code));

    const QString text = FromWindows1252(everyByte);
    const Windows1252Text bytes = ToWindows1252(text);

    QStringDecoder icu("windows-1252");
    QVERIFY(icu.isValid());
    QCOMPARE(text, QString(icu.decode(QByteArrayView(everyByte.data(), 256))));
    QVERIFY(!bytes.unmappable);
    QCOMPARE(bytes.bytes, everyByte);
}

// The decoder looks for bytes 0x80 to 0x9F 64 at a time: one such byte at
// every place of a longer text, on both sides of each 64 bytes' edge.
void Windows1252Test::aByteOfTheHighRangeIsDecodedWhereverItStands()
{
    QStringDecoder icu("windows-1252");
    for (const char high : {'\x80', '\x8A', '\x9F'}) {
        for (std::size_t at = 0; at < 200; ++at) {
            std::string bytes(200, 'A');
            bytes[at] = high;
            const QString expected = icu.decode(QByteArrayView(bytes.data(), 200));
            QVERIFY2(FromWindows1252(bytes) == expected, qPrintable(QStringLiteral("byte %1 at %2")
                                                                        .arg(static_cast<unsigned char>(high), 0, 16)
                                                                        .arg(at)));
        }
    }
}

void Windows1252Test::refusesFirstCharacterWithoutCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("position");

    QTest::newRow("arrow") << QStringLiteral("→") << QStringLiteral("→") << 1;
    QTest::newRow("after CR LF") << QStringLiteral("ab\r\nŁ") << QStringLiteral("Ł") << 5;
    QTest::newRow("first of two") << QStringLiteral("€→Ł") << QStringLiteral("→") << 2;
    QTest::newRow("surrogate pair") << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600") << 1;
    QTest::newRow("lone surrogate") << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"))
                                    << QString(QChar(0xD800)) << 2;
    QTest::newRow("C1 control without byte") << QStringLiteral("\u0080") << QStringLiteral("\u0080") << 1;
}

void Windows1252Test::refusesFirstCharacterWithoutCode()
{
    QFETCH(QString, text);
    QFETCH(QString, character);
    QFETCH(int, position);

    const Windows1252Text bytes = ToWindows1252(text);

    QVERIFY(bytes.unmappable.has_value());
    QCOMPARE(bytes.unmappable->character, character);
    QCOMPARE(bytes.unmappable->position, static_cast<std::uint64_t>(position));
}

void Windows1252Test::memoReadsWhatTheUserSees_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");

    QTest::newRow("no-break space") << QStringLiteral("a\u00A0b") << QStringLiteral("a\u00A0b");
    QTest::newRow("LF") << QStringLiteral("a\nb") << QStringLiteral("a\r\nb");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb");
    QTest::newRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("a\r\nb");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a\r\nb");
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << QStringLiteral("a\r\nb");
    QTest::newRow("trailing line break") << QStringLiteral("a\n") << QStringLiteral("a\r\n");
    QTest::newRow("line break beside a lone surrogate")
        << (QStringLiteral("a\nb") + QChar(0xDC00)) << (QStringLiteral("a\r\nb") + QChar(0xDC00));
}

void Windows1252Test::memoReadsWhatTheUserSees()
{
    QFETCH(QString, typed);
    QFETCH(QString, read);
    Memo memo;
    QGuiApplication::clipboard()->setText(typed);

    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(WithCrLfLineBreaks(memo.Text()), read); // as the window reads its input
}

QTEST_MAIN(Windows1252Test)
#include "Windows1252Test.moc"
