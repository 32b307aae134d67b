// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows1252.h"
#include "InputText.h"
#include "LineBreaks.h"
#include "Memo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

// Holds the project's Windows-1252 conversion against the codec Qt provides under the name
// "windows-1252", then holds the core's reading of input against the window's. The window's path
// turns line breaks into CR LF first and encodes afterwards, so a reported position counts from 1
// in the text with its lengthened breaks. The core gets the same text as bytes and has to arrive
// at the same result in one call. A slot ending in _data fills a table, and Qt Test runs the slot
// of the same name once for each row, so the column names and types in both must agree.
class Windows1252Test : public QObject {
    Q_OBJECT

private slots:
    void everyByteRoundTripsAndMatchesIcu();
    void aByteOfTheHighRangeIsDecodedWhereverItStands();
    void refusesFirstCharacterWithoutCode_data();
    void refusesFirstCharacterWithoutCode();
    void memoReadsWhatTheUserSees_data();
    void memoReadsWhatTheUserSees();
    void theCoresCodePageIsIcus();
    void theCoreReadsAsTheWindowReads_data();
    void theCoreReadsAsTheWindowReads();
};

namespace {

// UTF-8 as a browser writes a JavaScript string: a lone surrogate as three bytes of its own.
std::string Wtf8(const QString& text)
{
    std::string bytes;
    for (qsizetype at = 0; at < text.size(); ++at) {
        char32_t code = text[at].unicode();
        // A complete pair is joined first, so U+1F600 becomes one four-byte sequence and not two
        // surrogates of three bytes. The bounds check lets a high surrogate at the very end count
        // as a lone one.
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[at], text[at + 1]);
            ++at;
        }
        const QString one = QString::fromUcs4(&code, 1);
        // QString's own UTF-8 conversion would replace a lone surrogate, so its bits are packed by
        // hand: U+D800 gives ED A0 80.
        if (QChar::isSurrogate(code))
            bytes += {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                      static_cast<char>(0x80 | (code & 0x3F))};
        else
            bytes += one.toStdString();
    }
    return bytes;
}

} // namespace

void Windows1252Test::everyByteRoundTripsAndMatchesIcu()
{
    // The string starts with a zero byte, so its length has to be passed along explicitly; a plain
    // C string would end before the first character.
    std::string everyByte;
    for (int code = 0; code < 256; ++code)
        everyByte.push_back(static_cast<char>(code));

    const QString text = FromWindows1252(everyByte);
    const Windows1252Text bytes = ToWindows1252(text);

    QStringDecoder icu("windows-1252");
    QVERIFY(icu.isValid());
    QCOMPARE(text, QString(icu.decode(QByteArrayView(everyByte.data(), 256))));
    // Checked before the bytes are compared: each of the 256 decoded characters must have a way
    // back, including those of the bytes without a printable character, such as 0x81.
    QVERIFY(!bytes.unmappable);
    QCOMPARE(bytes.bytes, everyByte);
}

// The decoder looks for bytes 0x80 to 0x9F 64 at a time: one such byte at
// every place of a longer text, on both sides of each 64 bytes' edge.
void Windows1252Test::aByteOfTheHighRangeIsDecodedWhereverItStands()
{
    QStringDecoder icu("windows-1252");
    // The two ends of the range and one value between them. With 200 bytes the edges fall at
    // 63/64, 127/128 and 191/192, and the last 8 bytes form a remainder shorter than a block.
    for (const char high : {'\x80', '\x8A', '\x9F'}) {
        for (std::size_t at = 0; at < 200; ++at) {
            std::string bytes(200, 'A');
            bytes[at] = high;
            const QString expected = icu.decode(QByteArrayView(bytes.data(), 200));
            QVERIFY2(FromWindows1252(bytes) == expected,
                     qPrintable(QStringLiteral("byte %1 at %2").arg(static_cast<unsigned char>(high), 0, 16).arg(at)));
        }
    }
}

void Windows1252Test::refusesFirstCharacterWithoutCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("position");

    // clang-format off
    QTest::newRow("arrow") << QStringLiteral("→") << QStringLiteral("→") << 1;
    // Positions start at 1 and count CR and LF separately: a, b, CR and LF take 1 to 4, so Ł
    // stands at 5.
    QTest::newRow("after CR LF") << QStringLiteral("ab\r\nŁ") << QStringLiteral("Ł") << 5;
    // The euro sign has a byte (0x80) and is passed over; the arrow at 2 is reported and the later
    // Ł is not.
    QTest::newRow("first of two") << QStringLiteral("€→Ł") << QStringLiteral("→") << 2;
    // The reported character holds both halves of the pair, not just the first code unit.
    QTest::newRow("surrogate pair") << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600") << 1;
    QTest::newRow("lone surrogate") << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"))
                                    << QString(QChar(0xD800)) << 2;
    // Byte 0x80 belongs to the euro sign, so the control character U+0080 is left without one,
    // unlike U+0081, which byte 0x81 decodes to.
    QTest::newRow("C1 control without byte") << QStringLiteral("\u0080") << QStringLiteral("\u0080") << 1;
    // clang-format on
}

void Windows1252Test::refusesFirstCharacterWithoutCode()
{
    QFETCH(QString, text);
    QFETCH(QString, character);
    QFETCH(int, position);

    const Windows1252Text bytes = ToWindows1252(text);

    // QVERIFY leaves the slot on failure, so the optional is not dereferenced when it is empty.
    QVERIFY(bytes.unmappable.has_value());
    QCOMPARE(bytes.unmappable->character, character);
    QCOMPARE(bytes.unmappable->position, static_cast<std::uint64_t>(position));
}

void Windows1252Test::memoReadsWhatTheUserSees_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");

    // clang-format off
    QTest::newRow("no-break space") << QStringLiteral("a\u00A0b") << QStringLiteral("a\u00A0b");
    QTest::newRow("LF") << QStringLiteral("a\nb") << QStringLiteral("a\r\nb");
    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb");
    QTest::newRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("a\r\nb");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a\r\nb");
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << QStringLiteral("a\r\nb");
    QTest::newRow("trailing line break") << QStringLiteral("a\n") << QStringLiteral("a\r\n");
    // A surrogate without its partner must neither stop the line break from being converted nor be
    // replaced itself.
    QTest::newRow("line break beside a lone surrogate")
        << (QStringLiteral("a\nb") + QChar(0xDC00)) << (QStringLiteral("a\r\nb") + QChar(0xDC00));
    // clang-format on
}

void Windows1252Test::memoReadsWhatTheUserSees()
{
    QFETCH(QString, typed);
    QFETCH(QString, read);
    Memo memo;
    QGuiApplication::clipboard()->setText(typed);

    // The text comes in through a real paste, so whatever the control does to pasted characters
    // and line breaks is part of what is compared.
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(WithCrLfLineBreaks(memo.Text()), read); // as the window reads its input
}

// The core's code page, which the page in the browser reads with, is ICU's,
// code point by code point and byte by byte.
void Windows1252Test::theCoresCodePageIsIcus()
{
    // A fresh encoder each: ICU's keeps its error once it has one. ICU drops
    // U+FEFF (a byte order mark) without an error; it has no byte.
    QStringList differing;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (QChar::isSurrogate(code) || code == 0xFEFF)
            continue;
        QStringEncoder icu("windows-1252");
        const QByteArray encoded = icu.encode(QString::fromUcs4(&code, 1));
        const std::optional<char> byte = Windows1252Byte(code);
        // Where the core has a byte, ICU must produce exactly that byte without an error; where it
        // has none, ICU must report an error. The optional is tested for presence, not value, so
        // U+0000 with its byte 0 takes the first branch.
        if (byte ? icu.hasError() || encoded != QByteArray(1, *byte) : !icu.hasError())
            differing << QString::number(code, 16);
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.mid(0, 20).join(u' ')));
    QStringDecoder decoder("windows-1252");
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        QCOMPARE(QString(decoder.decode(QByteArrayView(&byte, 1))),
                 QString::fromStdString(Utf8OfWindows1252({&byte, 1})));
    }
}

void Windows1252Test::theCoreReadsAsTheWindowReads_data()
{
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("every line break") << QStringLiteral("a\nb\r\nc\rd\u2028e\u2029f\n");
    // All 32 bytes from 0x80 to 0x9F are covered: 27 printable characters and the five controls
    // that keep their own code.
    QTest::newRow("the high range") << QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ\u0081\u008D\u008F\u0090\u009D äöüß");
    QTest::newRow("an arrow after a line break") << QStringLiteral("ab\r\nŁ→");
    QTest::newRow("an emoji") << QStringLiteral("x\U0001F600y");
    // The break grows to CR LF before positions are counted, so both sides must report the
    // surrogate at 4, not at 3.
    QTest::newRow("a lone surrogate") << (QStringLiteral("a\n") + QChar(0xD800) + QStringLiteral("b"));
    QTest::newRow("a C1 control without byte") << QStringLiteral("a\u0080");
    QTest::newRow("a right-to-left override") << QStringLiteral("ab\u202Ecd");
    // clang-format on
}

// Bytes, and the first character without a byte with its position: the
// core's reading, as the page reads a browser's text, and the window's.
void Windows1252Test::theCoreReadsAsTheWindowReads()
{
    QFETCH(QString, text);
    const Windows1252Text window = ToWindows1252(WithCrLfLineBreaks(text));
    const InputBytes core = ReadInputText(Wtf8(text));

    // Comparing presence first makes it valid to read the window's value below once the core has
    // one.
    QCOMPARE(core.unmappable.has_value(), window.unmappable.has_value());
    // Compared for refused texts too, so both sides must also agree on the bytes they return
    // beside an unmappable character.
    QCOMPARE(core.bytes, window.bytes);
    if (core.unmappable) {
        const QString& character = window.unmappable->character; // a lone surrogate stays itself
        // The window reports a string and the core a code point, so a pair is joined before
        // comparing: D83D DE00 becomes 1F600.
        const char32_t codePoint
            = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
        QCOMPARE(core.unmappable->codePoint, codePoint);
        QCOMPARE(core.unmappable->position, window.unmappable->position);
    }
}

// Creates the application object, which the clipboard and the Memo need, before any slot runs.
QTEST_MAIN(Windows1252Test)
#include "Windows1252Test.moc"
