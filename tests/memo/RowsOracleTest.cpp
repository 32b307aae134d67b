// SPDX-License-Identifier: GPL-3.0-or-later
// The memo's rows against Qt's text layout of the same paragraphs at the
// same font and width: where rows start, where the caret stands at every
// position, and which position a click at a point gives, near the edges of
// the character cells too.
#include "Memo.h"

#include <QApplication>
#include <QByteArray>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTextLayout>

#include <cmath>

namespace {

QFont MemoFont()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

// Qt's layout of one paragraph as Qt's plain text edit lays it out.
struct Reference {
    QTextLayout layout;
    qreal margin;

    Reference(const QString& paragraph, Wrapping wrapping, const Memo& memo)
        : layout(paragraph, MemoFont(), memo.viewport())
        , margin(4)
    {
        QTextOption option;
        option.setWrapMode(wrapping == Wrapping::Anywhere ? QTextOption::WrapAnywhere
                                                          : QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(memo.viewport()->width() - 2 * margin);
            line.setPosition(QPointF(margin, y));
            y += line.height();
        }
        layout.endLayout();
    }

    // Where position 0 stands.
    QPointF Origin() const { return {layout.lineAt(0).cursorToX(0), layout.lineAt(0).y()}; }

    QString RowStarts() const
    {
        QStringList starts;
        for (int line = 0; line < std::min(layout.lineCount(), 12); ++line)
            starts << QString::number(layout.lineAt(line).textStart());
        return starts.join(u',');
    }
};

struct Sample {
    QString name;
    QString text;
    Wrapping wrapping;
};

// Some 3,000 characters of a pattern, other characters among them every 61
// from 1,500 on.
QString FarIn(const QString& pattern, const QString& other)
{
    QString text = pattern.repeated(3000 / static_cast<int>(pattern.size()));
    for (int at = text.size() - 61; at >= 1500; at -= 61)
        text.insert(at, other);
    return text;
}

QList<Sample> Samples()
{
    QRandomGenerator random(4648);
    QString bits;
    QString base64;
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    for (int index = 0; index < 700; ++index) {
        bits += random.bounded(2) ? u'1' : u'0';
        base64 += alphabet.at(random.bounded(64));
    }
    return {
        {QStringLiteral("block bits"), bits, Wrapping::Anywhere},
        {QStringLiteral("block Base64"), base64 + QStringLiteral("=="), Wrapping::Anywhere},
        {QStringLiteral("grouped bits"), QStringLiteral("01000001 01000010 01000011 ").repeated(12), Wrapping::AtWords},
        {QStringLiteral("grouped hex"), QStringLiteral("41 42 43 0D 0A ").repeated(30), Wrapping::AtWords},
        {QStringLiteral("six-bit groups"), QStringLiteral("010000 010100 001001 000011 ").repeated(16),
         Wrapping::AtWords},
        {QStringLiteral("prose"),
         QStringLiteral("„Das maximale Volumen subterraner Agrarproduktivität steht im reziproken Verhältnis zur "
                        "spirituellen Kapazität ihrer Erzeuger. - Oder einfacher: Die dümmsten Bauern ernten die "
                        "dicksten Kartoffeln.\" Agrar-produktivität, 3,5 % (ca.) – „Zitat“!  Zwei  Blanks; "
                        "Donaudampfschifffahrtsgesellschaftskapitänswitwe und ein\u00A0geschützter Blank."),
         Wrapping::AtWords},
        {QStringLiteral("prose with blank runs"), QStringLiteral("ab ") + QString(60, u' ') + QStringLiteral("cd ef"),
         Wrapping::AtWords},
        // A tab on a row that Qt's layout starts by wrapping takes its width
        // from where the row before ended; the memo measures it from its own
        // row (one of the intended differences), so the tab opens the paragraph.
        {QStringLiteral("tab, emoji and accents"),
         QStringLiteral("\tTab, ")
             + QStringLiteral("e\u0301 und \U0001F468\u200D\U0001F469 Familie, \U0001F1E9\U0001F1EA Flagge ")
                   .repeated(5),
         Wrapping::AtWords},
        {QStringLiteral("accent at the start"), QStringLiteral("\u0301ö01000001 01000010 01000011 01000100 01000101"),
         Wrapping::AtWords},
        {QStringLiteral("block text with an emoji"),
         QString(100, u'0') + QStringLiteral("\U0001F600") + QString(100, u'1'), Wrapping::Anywhere},
        // What a paragraph holds is found once for all its rows: characters far
        // into a long paragraph change the rows around them.
        {QStringLiteral("long grouped bits, an accent far in"),
         FarIn(QStringLiteral("01000001 "), QStringLiteral("e\u0301")), Wrapping::AtWords},
        {QStringLiteral("long block, a blank far in"), FarIn(QStringLiteral("0110"), QStringLiteral(" ")),
         Wrapping::Anywhere},
        {QStringLiteral("long words, a hyphen far in"), FarIn(QStringLiteral("abc def "), QStringLiteral("Agrar-")),
         Wrapping::AtWords},
    };
}

// Where the memo's caret stands at a position of the paragraph that starts at
// start, relative to where the paragraph starts, against where Qt's layout
// puts it; so every row's start too.
QString CaretDifference(const Memo& memo, const Reference& reference, int start = 0)
{
    const QString& text = reference.layout.text();
    const QPointF origin = memo.CharacterRect(start).topLeft();
    const QPointF layoutOrigin = reference.Origin();
    for (int position = 0; position <= text.size(); ++position) {
        if (position > 0 && position < text.size() && text.at(position).isLowSurrogate())
            continue; // no caret stands inside a character
        const QTextLine line = reference.layout.lineForTextPosition(position);
        const QPointF expected(line.cursorToX(position) - layoutOrigin.x(), line.y() - layoutOrigin.y());
        const QPointF actual = memo.CharacterRect(start + position).topLeft() - origin;
        if (std::abs(actual.x() - expected.x()) >= 1 || actual.y() != expected.y()) {
            return QStringLiteral("position %1: memo at %2,%3, Qt's layout at %4,%5 (rows start at %6)")
                .arg(start + position)
                .arg(actual.x())
                .arg(actual.y())
                .arg(expected.x())
                .arg(expected.y())
                .arg(reference.RowStarts());
        }
    }
    return {};
}

// Clicks across every row, at and around the cells' edges and past the row's end.
QString ClickDifference(const Memo& memo, const Reference& reference)
{
    const QPointF origin = memo.CharacterRect(0).topLeft();
    const QPointF layoutOrigin = reference.Origin();
    const qreal advance = QFontMetricsF(MemoFont(), memo.viewport()).horizontalAdvance(u'0');
    for (int row = 0; row < reference.layout.lineCount(); ++row) {
        const QTextLine line = reference.layout.lineAt(row);
        const int y = static_cast<int>(origin.y() + line.y() - layoutOrigin.y() + line.height() / 2);
        for (qreal x = -3; x < memo.viewport()->width(); x += advance / 3) {
            const int point = static_cast<int>(origin.x() + x);
            const int expected = line.xToCursor(point); // the line stands at the margin
            const int actual = memo.PositionAt(QPoint(point, y));
            if (actual != expected)
                return QStringLiteral("row %1, x %2: memo %3, Qt's layout %4")
                    .arg(row)
                    .arg(point)
                    .arg(actual)
                    .arg(expected);
        }
    }
    return {};
}

// text with a blank after every size characters but the last.
QString Grouped(const QString& text, int size)
{
    QStringList groups;
    for (int at = 0; at < text.size(); at += size)
        groups << text.mid(at, size);
    return groups.join(u' ');
}

} // namespace

class RowsOracleTest : public QObject {
    Q_OBJECT

private slots:
    void rowsCaretsAndClicksAreQtsLayout_data();
    void rowsCaretsAndClicksAreQtsLayout();
    void everyParagraphOfANewTextIsQtsLayout_data();
    void everyParagraphOfANewTextIsQtsLayout();
    void theProgramsTextsAreQtsLayoutAtEveryWidth_data();
    void theProgramsTextsAreQtsLayoutAtEveryWidth();
};

void RowsOracleTest::rowsCaretsAndClicksAreQtsLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");
    QTest::addColumn<int>("width");

    for (const Sample& sample : Samples()) {
        for (int width = 300; width <= 520; width += 44) {
            // clang-format off
            QTest::addRow("%s at %d px", qPrintable(sample.name), width)
                << sample.text << (sample.wrapping == Wrapping::Anywhere) << width;
        }
    }
    // clang-format on
}

void RowsOracleTest::rowsCaretsAndClicksAreQtsLayout()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    QFETCH(int, width);
    const Wrapping wrapping = anywhere ? Wrapping::Anywhere : Wrapping::AtWords;
    Memo memo;
    memo.setFont(MemoFont());
    memo.SetWrapping(wrapping);
    memo.resize(width, 3000);
    memo.show();
    memo.SetText(text);
    const Reference reference(text, wrapping, memo);

    const QString caret = CaretDifference(memo, reference);
    QVERIFY2(caret.isEmpty(), qPrintable(caret));
    const QString click = ClickDifference(memo, reference);
    QVERIFY2(click.isEmpty(), qPrintable(click));
}

// A new text replaces one of the same length or of another: its rows are
// broken from the text given, whose offsets stop matching the document's
// where a CR LF becomes one paragraph end.
void RowsOracleTest::everyParagraphOfANewTextIsQtsLayout_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");

    const QString words = QStringLiteral("01000001 01000010 01000011 ").repeated(5);
    const QString prose = QStringLiteral("Die dümmsten Bauern ernten die dicksten Kartoffeln, sagt man. ").repeated(3);
    const QList<std::pair<const char*, QString>> texts = {
        {"one paragraph", words + prose},
        {"line feeds", words + u'\n' + prose + u'\n' + u'\n' + words},
        {"CR LF", words + QStringLiteral("\r\n") + prose + QStringLiteral("\r\n") + words},
        {"carriage returns", prose + u'\r' + words + u'\r' + prose},
        {"paragraph separators", words + QChar::ParagraphSeparator + prose},
    };
    for (const auto& [name, text] : texts) {
        // clang-format off
        QTest::addRow("%s after an empty box", name) << QString() << text;
        QTest::addRow("%s after a text as long", name) << QString(text.size(), u'x') << text;
        QTest::addRow("%s after other paragraphs", name) << prose + u'\n' + words << text;
    }
    // clang-format on
}

void RowsOracleTest::everyParagraphOfANewTextIsQtsLayout()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    Memo memo;
    memo.setFont(MemoFont());
    memo.SetWrapping(Wrapping::AtWords);
    memo.resize(340, 3000);
    memo.show();
    memo.SetText(before);
    memo.SetText(text);

    // The paragraphs as the document holds them: Qt's box is the oracle.
    QPlainTextEdit edit;
    edit.setPlainText(text);
    const QStringList paragraphs = edit.toPlainText().split(u'\n');
    QCOMPARE(memo.Text(), edit.toPlainText());
    int start = 0;
    for (const QString& paragraph : paragraphs) {
        const Reference reference(paragraph, Wrapping::AtWords, memo);
        const QString caret = CaretDifference(memo, reference, start);
        QVERIFY2(caret.isEmpty(), qPrintable(caret));
        start += static_cast<int>(paragraph.size()) + 1;
    }
}

// The texts the program writes, whose rows follow from counting alone: at
// every width, wherever the blanks fall against the row's edge, and both
// from the text given and broken anew from the document.
void RowsOracleTest::theProgramsTextsAreQtsLayoutAtEveryWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");

    QRandomGenerator random(4648);
    QByteArray bytes;
    for (int index = 0; index < 40; ++index)
        bytes.append(static_cast<char>(random.bounded(256)));
    const QString hex = QString::fromLatin1(bytes.toHex().toUpper());
    QString bits;
    for (const char byte : bytes)
        bits += QString::number(static_cast<unsigned char>(byte), 2).rightJustified(8, u'0');
    const QString padded = bits + QString((6 - bits.size() % 6) % 6, u'0');
    // clang-format off
    QTest::newRow("hex codes") << Grouped(hex, 2) << false;
    QTest::newRow("bytes") << Grouped(bits, 8) << false;
    QTest::newRow("six-bit groups") << Grouped(padded, 6) << false;
    QTest::newRow("six-bit groups and a blank at the end") << Grouped(padded, 6) + u' ' << false;
    QTest::newRow("one word longer than any row") << bits << false;
    QTest::newRow("block hex") << hex << true;
    QTest::newRow("block bits") << bits << true;
    QTest::newRow("Base64") << QString::fromLatin1(bytes.left(38).toBase64()) << true;
    // clang-format on
}

void RowsOracleTest::theProgramsTextsAreQtsLayoutAtEveryWidth()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    const Wrapping wrapping = anywhere ? Wrapping::Anywhere : Wrapping::AtWords;
    Memo memo;
    memo.setFont(MemoFont());
    memo.SetWrapping(wrapping);
    memo.show();
    memo.SetText(text);
    // Every row length from 10 columns to 33, a column every 9.6 pixels: a
    // row's edge at every place within groups of 2, 6 and 8.
    for (int width = 130; width <= 350; width += 5) {
        memo.resize(width, 3000);
        const QString resized = CaretDifference(memo, Reference(text, wrapping, memo));
        QVERIFY2(resized.isEmpty(), qPrintable(QStringLiteral("%1 px, broken anew: %2").arg(width).arg(resized)));
        memo.SetText(text);
        const QString written = CaretDifference(memo, Reference(text, wrapping, memo));
        QVERIFY2(written.isEmpty(), qPrintable(QStringLiteral("%1 px, written: %2").arg(width).arg(written)));
    }
}

QTEST_MAIN(RowsOracleTest)
#include "RowsOracleTest.moc"
