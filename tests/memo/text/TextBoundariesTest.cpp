// SPDX-License-Identifier: GPL-3.0-or-later
// The boundaries worked out from a stretch of a paragraph against Qt's
// boundary finder run over the whole paragraph.
#include "TextBoundaries.h"
#include "ParagraphText.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace {

// Pieces that exercise every rule the stretches rely on: letters, digits,
// blanks, punctuation, combining marks, emoji sequences, flags, no-break
// spaces, brackets, quotes, hyphens, runs without letters.
const QStringList kPieces = {
    // clang-format off
    QStringLiteral("Wort"), QStringLiteral(" "), QStringLiteral("  "), QStringLiteral("."), QStringLiteral(". "),
    QStringLiteral("? "), QStringLiteral("etc. 12 "), QStringLiteral("Ä"), QStringLiteral("ß"),
    QStringLiteral("e\u0301"), QStringLiteral("\u0301"), QStringLiteral("\U0001F468\u200D\U0001F469"),
    QStringLiteral("\U0001F1E9\U0001F1EA"), QStringLiteral("\u00A0"), QStringLiteral("(\""), QStringLiteral("\")"),
    QStringLiteral("„Zitat“"), QStringLiteral("Agrar-"), QStringLiteral("-"), QStringLiteral("3,5"),
    QStringLiteral("010"), QStringLiteral("\t"), QStringLiteral("!!"), QStringLiteral("...."), QStringLiteral("ab"),
    QStringLiteral("\u2028"), QStringLiteral("\uAC00\u1100"), QStringLiteral("\u0E01\u0E33"), QStringLiteral("a.5"),
    QStringLiteral("x:1;y"), QStringLiteral("Zeichen."),
    // clang-format on
};

// The length is counted in pieces, not characters. They are joined without a gap, so rules also
// meet at the seams, as when a lone combining accent lands behind a word.
QString RandomText(QRandomGenerator& random, int pieces)
{
    QString text;
    for (int piece = 0; piece < pieces; ++piece)
        text += kPieces.at(random.bounded(kPieces.size()));
    return text;
}

// Long runs without two letters side by side make the stretches reach far.
QString SparseText(QRandomGenerator& random)
{
    QString text;
    // Each "a" is followed by a stop and a blank, so no two letters ever touch. With pieces of
    // three or five characters the text is between 1200 and 2000 long.
    for (int piece = 0; piece < 400; ++piece)
        text += random.bounded(4) == 0 ? QStringLiteral("a. ") : QStringLiteral(".. 1 ");
    return text;
}

// The same texts on every run: a few short ones, among them the empty one, 60 random ones of 5 to
// 204 pieces, and a sparse one.
QList<QString> Texts()
{
    // The fixed seed makes a failure repeatable. All random texts draw from this one generator in
    // turn, so an added draw changes every text after it.
    QRandomGenerator random(18);
    QList<QString> texts = {QString(), QStringLiteral("Man"), QStringLiteral("„Das"), QStringLiteral("a"),
                            QStringLiteral("Hallo Welt. Wie geht's? Gut.")};
    for (int text = 0; text < 60; ++text)
        texts << RandomText(random, 5 + random.bounded(200));
    texts << SparseText(random);
    return texts;
}

// Qt's sentence boundaries for a text edit (qAccessibleTextBoundaryHelper) over the whole paragraph.
std::pair<int, int> WholeSentence(const QString& text, int offset)
{
    int first = 0;
    int second = static_cast<int>(text.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
    finder.setPosition(offset);
    qsizetype previous = offset;
    // An offset where a sentence starts belongs to that sentence, so only other offsets go back.
    // In "Hallo Welt. Wie geht's? Gut." offset 14 goes back to 12, and the next boundary from
    // there is 24; offset 12 gives 12 and 24 as well.
    if (!(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
        previous = finder.toPreviousBoundary();
    const qsizetype next = finder.toNextBoundary();
    // Here first is still 0, so next is taken as it is. Were first moved before this, the example
    // above would end at 36. A result of -1 means there is no boundary that way, and the edge of
    // the text stands.
    if (next != -1)
        second = first + static_cast<int>(next);
    if (previous != -1)
        first += static_cast<int>(previous);
    return {first, second};
}

} // namespace

// Characters, sentences and line breaks are checked against Qt's finder, paragraph reading against
// a QTextBlock, and scripts and word moves against values written out in tables. A slot ending in
// _data fills the table for the slot it is named after, which QTest then runs once for each row.
class TextBoundariesTest : public QObject {
    Q_OBJECT

private slots:
    void charactersAreGraphemes();
    void sentencesAreThoseOfTheWholeParagraph();
    void lineBreaksAreThoseOfTheWholeParagraph();
    void scriptsWithRulesOfTheirOwnAreFoundAnywhere_data();
    void scriptsWithRulesOfTheirOwnAreFoundAnywhere();
    void wordMovesStopAtBlanksAndSeparators_data();
    void wordMovesStopAtBlanksAndSeparators();
    void aParagraphIsReadStretchByStretch_data();
    void aParagraphIsReadStretchByStretch();
};

void TextBoundariesTest::charactersAreGraphemes()
{
    for (const QString& text : Texts()) {
        const ParagraphText paragraph(text);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        for (int offset = 0; offset <= text.size(); ++offset) {
            // Only the second half of a surrogate pair is left out. Offsets inside a longer
            // grapheme, as between an e and its combining accent, are still compared.
            if (offset > 0 && offset < text.size() && text.at(offset).isLowSurrogate())
                continue; // no caret stands inside a character
            finder.setPosition(offset);
            // At the ends the finder has nowhere to go and would return -1, while a caret is
            // expected to stay where it is. The position is set again below because toNextBoundary
            // has moved the finder.
            const qsizetype next = offset == text.size() ? offset : finder.toNextBoundary();
            finder.setPosition(offset);
            const qsizetype previous = offset == 0 ? 0 : finder.toPreviousBoundary();
            const QString where = QStringLiteral("at %1 of \"%2\"").arg(offset).arg(text);
            QVERIFY2(TextBoundaries::NextCharacter(paragraph, offset) == next, qPrintable(where));
            QVERIFY2(TextBoundaries::PreviousCharacter(paragraph, offset) == previous, qPrintable(where));
        }
    }
}

void TextBoundariesTest::sentencesAreThoseOfTheWholeParagraph()
{
    for (const QString& text : Texts()) {
        const ParagraphText paragraph(text);
        // Includes the offset behind the last character, which belongs to the last sentence, and
        // for the empty text is the only one.
        for (int offset = 0; offset <= text.size(); ++offset) {
            const auto [start, end] = TextBoundaries::SentenceAround(paragraph, offset);
            const auto [wholeStart, wholeEnd] = WholeSentence(text, offset);
            QVERIFY2(start == wholeStart && end == wholeEnd,
                     qPrintable(QStringLiteral("at %1: %2-%3 instead of %4-%5 in \"%6\"")
                                    .arg(offset)
                                    .arg(start)
                                    .arg(end)
                                    .arg(wholeStart)
                                    .arg(wholeEnd)
                                    .arg(text)));
        }
    }
}

void TextBoundariesTest::lineBreaksAreThoseOfTheWholeParagraph()
{
    QList<QString> texts = Texts();
    texts << QStringLiteral("01000001 01000010 ").repeated(40) << QStringLiteral("( abc ) def  ghi")
          << QStringLiteral("  Anfang");
    // Words of letters, digits and the stops inside them, where rows are broken without Qt's rules.
    QRandomGenerator random(14);
    const QString plain = QStringLiteral("aZä9.,:; ");
    for (int text = 0; text < 30; ++text) {
        QString words;
        for (int character = 0; character < 200; ++character)
            words += plain.at(random.bounded(plain.size()));
        texts << words;
    }
    for (const QString& text : texts) {
        const ParagraphText paragraph(text);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
        // Stretches of up to 45 characters start every 7, so they overlap and begin at all sorts
        // of places inside words. What a stretch finds must not depend on where it starts.
        for (int from = 0; from < text.size(); from += 7) {
            // Ends at the last character at most, as there is no break to judge behind it. An
            // empty text never gets here.
            const int to = std::min(static_cast<int>(text.size()) - 1, from + 45);
            const std::vector<bool> breaks = TextBoundaries::LineBreaks(paragraph, from, to);
            for (int at = from + 1; at <= to; ++at) {
                // The rows break at blanks themselves; the rules matter inside words.
                if (TextBoundaries::IsBreakableSpace(text.at(at - 1)) || TextBoundaries::IsBreakableSpace(text.at(at)))
                    continue;
                finder.setPosition(at);
                // The first entry stands for the position from + 1: with from = 7, position 10 is
                // entry 2. An entry is true where a row may break in front of that character.
                QVERIFY2(
                    breaks[static_cast<std::size_t>(at - from - 1)] == finder.isAtBoundary(),
                    qPrintable(QStringLiteral("at %1 (\"%3\") of \"%2\"").arg(at).arg(text).arg(text.mid(at - 4, 8))));
            }
        }
    }
}

void TextBoundariesTest::scriptsWithRulesOfTheirOwnAreFoundAnywhere_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("found");

    // The search looks at 4096 characters at a time: on both sides of that edge.
    for (const int at : {0, 4095, 4096, 9999}) {
        QTest::addRow("Thai at %d", at) << QStringLiteral("\u0E01") << at << true;
        QTest::addRow("Khmer at %d", at) << QStringLiteral("\u1780") << at << true;
    }
    QTest::newRow("Devanagari") << QStringLiteral("\u0915") << 5000 << true;
    // Not every script beyond Latin counts: this row and the next three must not be found, so a
    // search that simply reports any character outside Latin fails here.
    QTest::newRow("a Hangul syllable") << QStringLiteral("\uAC00") << 5000 << false;
    QTest::newRow("Arabic") << QStringLiteral("\u0628") << 5000 << false;
    QTest::newRow("a general punctuation mark") << QStringLiteral("\u2014") << 4096 << false;
    QTest::newRow("Latin only") << QStringLiteral("x") << 5000 << false;
}

void TextBoundariesTest::scriptsWithRulesOfTheirOwnAreFoundAnywhere()
{
    QFETCH(QString, letter);
    QFETCH(int, at);
    QFETCH(bool, found);
    // 10000 characters, so 9999 is the last one. Replacing one character by one keeps the length,
    // and the letter stands exactly at the offset asked for.
    QString text = QStringLiteral("Wort ").repeated(2000);
    text.replace(at, 1, letter);

    // The static search over a string and the answer of a ParagraphText made from it have to
    // agree.
    QCOMPARE(ParagraphText::HasTailoredScript(text), found);
    QCOMPARE(ParagraphText(text).Tailored(), found);
}

void TextBoundariesTest::wordMovesStopAtBlanksAndSeparators_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    // Hand-worked from QTextLayout's cursor moves and QTextCursor's StartOfWord and EndOfWord.
    QTest::newRow("inside a word") << QStringLiteral("eins zwei") << 2 << 5 << 0 << 0 << 4;
    QTest::newRow("end of the text") << QStringLiteral("Man") << 3 << 3 << 0 << 0 << 3;
    // Behind the last blank there is no word, so start and end are both the offset itself, but the
    // move back still reaches "Man" at 0.
    QTest::newRow("after a blank at the end") << QStringLiteral("Man ") << 4 << 4 << 0 << 4 << 4;
    // The two hyphens form a word of their own, from 1 to 3, between "a" and "b".
    QTest::newRow("separators are words") << QStringLiteral("a--b") << 1 << 3 << 0 << 1 << 3;
    QTest::newRow("start of the text") << QStringLiteral("„Das") << 0 << 4 << 0 << 0 << 4;
    QTest::newRow("empty") << QString() << 0 << 0 << 0 << 0 << 0;
}

void TextBoundariesTest::wordMovesStopAtBlanksAndSeparators()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    const ParagraphText paragraph(text);

    QTEST(TextBoundaries::NextWord(paragraph, offset), "next");
    QTEST(TextBoundaries::PreviousWord(paragraph, offset), "previous");
    // The end is looked for from the start of the word, not from the offset, so the last column
    // belongs to the start found here.
    const int start = TextBoundaries::StartOfWord(paragraph, offset);
    QTEST(start, "start");
    QTEST(TextBoundaries::EndOfWord(paragraph, start), "end");
}

void TextBoundariesTest::aParagraphIsReadStretchByStretch_data()
{
    QTest::addColumn<int>("paragraph");

    QTest::newRow("the first paragraph") << 0;
    QTest::newRow("one after other paragraphs") << 2;
}

// A paragraph read from the document a stretch at a time (forwards, backwards,
// across the stretches' edges) holds what Qt's block holds; its line break
// and the other paragraphs never show in it.
void TextBoundariesTest::aParagraphIsReadStretchByStretch()
{
    QFETCH(int, paragraph);
    QRandomGenerator random(7);
    const QString first = RandomText(random, 20);
    const QString long1 = RandomText(random, 1500); // several stretches long
    QTextDocument document;
    document.setPlainText(first + u'\n' + QStringLiteral("kurz") + u'\n' + long1);
    const QTextBlock block = document.findBlockByNumber(paragraph);
    // The expected text comes from the block and not from the string put in, so whatever Qt does
    // to a text on the way in is not held against the reader.
    const QString expected = block.text();
    // Makes sure the random text really is longer than 4096 characters; otherwise the long
    // paragraph could pass without crossing an edge between stretches. The first paragraph is
    // short on purpose.
    QVERIFY(paragraph == 0 || expected.size() > 4 * 1024);

    // Two readers of the same block, so that each is asked in one direction only, although their
    // calls take turns in the loop.
    const ParagraphText forwards(block, std::nullopt);
    const ParagraphText backwards(block, std::nullopt);
    QCOMPARE(forwards.Length(), expected.size());
    for (int offset = 0; offset < expected.size(); ++offset) {
        QCOMPARE(forwards.At(offset), expected.at(offset));
        const int back = static_cast<int>(expected.size()) - 1 - offset;
        QCOMPARE(backwards.At(back), expected.at(back));
    }
    const int length = static_cast<int>(expected.size());
    // The ranges cover the whole paragraph, a long piece, two characters across offset 1024, and
    // both ends overshot.
    for (const auto& [from, to] :
         {std::pair{0, length}, {500, 1600}, {1023, 1025}, {-5, 3}, {length - 2, length + 9}}) {
        // Mid is expected to cut a range to the paragraph: -5 to 3 gives the first three
        // characters. In the first paragraph, shorter than 500, the range 500 to 1600 shrinks to
        // nothing and an empty string is expected.
        const int begin = std::clamp(from, 0, length);
        QCOMPARE(forwards.Mid(from, to), expected.mid(begin, std::clamp(to, begin, length) - begin));
    }
}

// Runs with a QCoreApplication only, so no test here may create a widget.
QTEST_GUILESS_MAIN(TextBoundariesTest)
#include "TextBoundariesTest.moc"
