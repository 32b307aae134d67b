// SPDX-License-Identifier: GPL-3.0-or-later
// The memo against Qt's plain text edit, the same actions on both: what
// the user sees, what the clipboards hold, what a screen reader hears and
// what it reads back must be the same.
#include "Twin.h"

#include "AccessibleTestMain.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace {

struct Script {
    QString text;
    Wrapping wrapping;
    QStringList steps;
};

// The step at which the two sides first differ, and how; -1 if they never
// do. skipped, if given, counts the steps that neither side could take.
std::pair<int, QString> FirstDifference(const Script& script, int* skipped = nullptr)
{
    Twin twin(script.text, script.wrapping);
    for (int index = 0; index < script.steps.size(); ++index) {
        const QString difference = twin.Run(Step(script.steps.at(index)));
        if (!difference.isEmpty())
            return {index, difference};
    }
    if (skipped)
        *skipped += twin.SkippedActions();
    return {-1, QString()};
}

// Leaves out steps one at a time while the sides still differ.
Script Shortest(Script script)
{
    for (bool shorter = true; shorter;) {
        shorter = false;
        for (int index = 0; index < script.steps.size(); ++index) {
            Script fewer = script;
            fewer.steps.removeAt(index);
            if (FirstDifference(fewer).first >= 0) {
                script = fewer;
                shorter = true;
                --index;
            }
        }
    }
    return script;
}

QString Describe(const Script& script, const std::pair<int, QString>& difference)
{
    return QStringLiteral("from \"%1\" (%2), after: %3\n%4")
        .arg(script.text.left(60),
             script.wrapping == Wrapping::Anywhere ? QStringLiteral("anywhere") : QStringLiteral("at words"),
             script.steps.mid(0, difference.first + 1).join(QStringLiteral("; ")), difference.second);
}

const QString kProse
    = QStringLiteral("Die dümmsten Bauern ernten die dicksten Kartoffeln. Agrar-produktivität im „Verhältnis“ 3,5 %\n"
                     "zweite Zeile\n\ndritte  Zeile mit  Blanks und einem Wort, das nicht in eine Zeile passt: "
                     "Donaudampfschifffahrtsgesellschaftskapitänswitwenrentenversicherung. Ende");

// clang-format off
const QStringList kWalkKeys = {
    "Left", "Right", "Up", "Down", "Home", "End", "PgUp", "PgDown", "Ctrl+Left", "Ctrl+Right", "Ctrl+Home",
    "Ctrl+End", "Shift+Left", "Shift+Right", "Shift+Up", "Shift+Down", "Shift+Home", "Shift+End",
    "Ctrl+Shift+Left", "Ctrl+Shift+Right", "Shift+PgDown", "Shift+PgUp", "Backspace", "Del", "Ctrl+Backspace",
    "Ctrl+Del", "Ctrl+K", "Return", "Shift+Return", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y", "Ctrl+A", "Ctrl+C",
    "Ctrl+X", "Ctrl+V", "Shift+Ins", "Ctrl+Ins", "Shift+Del"};
// clang-format on

// A walk must take most of its clicks, drags and drops: at most one in this
// many may point above the rows on screen, where neither box can take it.
constexpr int kMostSkippedShare = 10;

const QStringList kWalkTyping = {"a", " ", "-", ".", "ä", "\u0301", "\U0001F600", "eins zwei", "Agrar-wort "};

// A walk either types emoji or breaks lines with Shift+Return, not both: Qt
// gives the taller rows of an emoji only to its run of text, which a line
// separator ends, where the memo gives them to the whole paragraph (one of
// the intended differences).
QString RandomStep(QRandomGenerator& random, bool emoji)
{
    const auto position = [&] { return QString::number(random.bounded(90)); };
    const QStringList dxs = {"0", "1", "4", "5", "8", "9", "-1"};
    const auto dx = [&] { return dxs.at(random.bounded(dxs.size())); };
    switch (random.bounded(12)) {
    case 0:
    case 1:
    case 2:
    case 3: {
        const QString key = kWalkKeys.at(random.bounded(kWalkKeys.size()));
        return QStringLiteral("key ")
            + (emoji && key == QLatin1String("Shift+Return") ? QStringLiteral("Return") : key);
    }
    case 4:
    case 5: {
        const QString typed = kWalkTyping.at(random.bounded(kWalkTyping.size()));
        return QStringLiteral("type ") + (!emoji && typed.at(0).isHighSurrogate() ? QStringLiteral("b") : typed);
    }
    case 6: return QStringLiteral("click %1 %2").arg(position(), dx());
    case 7: {
        const QStringList verbs = {"shift-click", "double-click", "triple-click", "middle-click"};
        return QStringLiteral("%1 %2 %3").arg(verbs.at(random.bounded(verbs.size())), position(), dx());
    }
    case 8: return QStringLiteral("%1 %2 %3").arg(random.bounded(2) ? "drag" : "word-drag", position(), position());
    case 9: return random.bounded(2) ? QStringLiteral("commit ö") : QStringLiteral("drop %1 xy").arg(position());
    case 10: {
        const QStringList verbs = {"a11y-caret %1",        "a11y-select %1 %2", "a11y-insert %1 Q", "a11y-delete %1 %2",
                                   "a11y-replace %1 %2 R", "select %1 %2",      "write neu %1"};
        return verbs.at(random.bounded(verbs.size())).arg(position(), position());
    }
    default: return QStringLiteral("clipboard Kopie\nzwei");
    }
}

QList<std::pair<QString, Wrapping>> WalkTexts()
{
    QRandomGenerator random(7);
    QString bits;
    for (int bit = 0; bit < 150; ++bit)
        bits += random.bounded(2) ? u'1' : u'0';
    return {
        {kProse, Wrapping::AtWords},
        {QStringLiteral("01000001 01000010 01000011 01000100 01000101 01000110 01000111 01001000"), Wrapping::AtWords},
        {bits, Wrapping::Anywhere},
        {QStringLiteral("QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo+/w==QUJD"), Wrapping::Anywhere},
        {QStringLiteral("a\tb e\u0301 \U0001F468\u200D\U0001F469 c\u00A0d \U0001F1E9\U0001F1EA Ende"),
         Wrapping::AtWords},
        {QString(), Wrapping::AtWords}};
}

// The first pixel where two pictures differ, over the area both cover.
QString FirstDifferentPixel(const QImage& memo, const QImage& edit)
{
    const int width = std::min(memo.width(), edit.width());
    const int height = std::min(memo.height(), edit.height());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (memo.pixel(x, y) != edit.pixel(x, y))
                return QStringLiteral("at %1,%2: memo %3, Qt's box %4 (pictures in %5)")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(memo.pixel(x, y)).name(), QColor(edit.pixel(x, y)).name(), QDir::tempPath());
        }
    }
    return QString();
}

} // namespace

class MemoOracleTest : public QObject {
    Q_OBJECT

private slots:
    void actsAsQtsBox_data();
    void actsAsQtsBox();
    void randomWalksAgree_data();
    void randomWalksAgree();
    void aDragPastTheEdgeScrolls();
    void paintsAsQtsBox_data();
    void paintsAsQtsBox();
    void textQueriesAnswerAsQtsBox_data();
    void textQueriesAnswerAsQtsBox();
    void theScrollRangeIsQtsBox_data();
    void theScrollRangeIsQtsBox();
    void intendedDifferences();
};

void MemoOracleTest::actsAsQtsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");
    QTest::addColumn<QStringList>("steps");

    const QString start = QStringLiteral("„Das maximale Volumen subterraner \nAgrarproduktivität steht im reziproken "
                                         "Verhältnis \nzur spirituellen Kapazität ihrer Erzeuger. - Oder \n");
    QTest::newRow("typing, deleting and undo move the caret")
        << QStringLiteral("Man") << false
        << QStringList{"key End", "type A", "key Backspace", "key Return", "key Ctrl+Z", "key Ctrl+Shift+Z"};
    QTest::newRow("undo takes back the whole typed run")
        << QString() << false << QStringList{"type eins zwei drei", "key Ctrl+Z", "key Ctrl+Y", "key Ctrl+Z"};
    QTest::newRow("undo of backspaces and deletes")
        << start << false << QStringList{"click 10 0", "key Backspace", "key Backspace", "key Del",
                                         "key Del",    "key Ctrl+Z",    "key Ctrl+Z"};
    QTest::newRow("a click resets the column that Down keeps")
        << start << false << QStringList{"click 30 0", "key Down", "key Down", "click 40 0", "key Down", "key Up"};
    QTest::newRow("the program's caret resets the column too")
        << start << false << QStringList{"key Down", "key End", "a11y-caret 3", "key Down"};
    QTest::newRow("a pasted word does not change how prose wraps")
        << QString() << false
        << QStringList{"clipboard " + QString(300, u'x'),
                       "key Ctrl+V",
                       "key Return",
                       "type Die dümmsten Bauern ernten die dicksten Kartoffeln",
                       "key Up",
                       "key End"};
    QTest::newRow("word moves stop at a line's start")
        << start << false << QStringList{"click 36 0", "key Ctrl+Left", "key Ctrl+Left", "key Ctrl+Right"};
    QTest::newRow("Ctrl+Backspace at a line's start takes the line break only")
        << start << false << QStringList{"click 36 0", "key Ctrl+Backspace", "key Ctrl+Backspace"};
    QTest::newRow("Right and Delete step over a combining accent")
        << QStringLiteral("ae\u0301b \U0001F468\u200D\U0001F469 x") << false
        << QStringList{"key Right", "key Right", "key Right", "key Right",
                       "key Right", "key Left",  "key Del",   "key Backspace"};
    QTest::newRow("Shift+arrows, Ctrl+A and a double-click set the primary selection")
        << start << false << QStringList{"key Shift+Right", "key Shift+Right", "key Ctrl+A", "double-click 12 3"};
    QTest::newRow("a triple-click selects the line")
        << start << false << QStringList{"triple-click 40 2", "key Ctrl+C"};
    QTest::newRow("a drag after a double-click selects word by word")
        << start << false << QStringList{"word-drag 5 20", "word-drag 20 3"};
    QTest::newRow("the middle button pastes the primary selection")
        << start << false << QStringList{"double-click 5 2", "middle-click 40 0"};
    QTest::newRow("Ctrl+K deletes to the line's end")
        << start << false << QStringList{"click 3 0", "key Ctrl+K", "key Ctrl+K"};
    QTest::newRow("PageDown and PageUp keep the column and the place on screen")
        << start.repeated(6) << false << QStringList{"click 15 0",       "key PgDown",   "key PgDown", "key PgUp",
                                                     "key Shift+PgDown", "key Ctrl+End", "key PgUp"};
    QTest::newRow("a dropped text goes in where it is dropped")
        << start << false << QStringList{"drop 12 Wort", "key Ctrl+Z"};
    QTest::newRow("an input method commits")
        << QStringLiteral("ab") << false << QStringList{"key End", "preedit o", "commit ö", "key Ctrl+Z"};
    QTest::newRow("a screen reader edits")
        << start << false
        << QStringList{"a11y-insert 3 neu", "a11y-delete 0 2", "a11y-replace 1 4 X", "a11y-select 5 9", "key Ctrl+Z"};
    // Delete takes another way in a paragraph longer than 20,000 characters, its line break counted.
    const QString words = QStringLiteral("Bauern ernten Kartoffeln ").repeated(1000);
    for (const int length : {19'999, 20'000}) {
        QTest::addRow("Delete in a paragraph of %d characters", length)
            << words.left(length) << false << QStringList{"click 5 0",  "key Del",          "key Del", "key Ctrl+Del",
                                                          "key Ctrl+Z", "key Ctrl+Shift+Z", "key End", "key Del"};
    }
    QTest::newRow("the program selects backwards and writes")
        << start << false << QStringList{"select 20 5", "key Shift+Right", "key Ctrl+C", "write neu\nzwei drei",
                                         "key End",     "key Ctrl+Z",      "select 0 9", "key Shift+Left"};
    QTest::newRow("blanks hang at a row's end")
        << QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh      iiii jjjj") << false
        << QStringList{"click 38 0", "key End", "key Down", "key Home", "click 44 9"};
    QTest::newRow("block text: a click right of a row's end")
        << QString(200, u'0') << true << QStringList{"click 38 9", "key Down", "key End"};
    // Texts as the program writes them, one paragraph of hundreds of rows:
    // the scroll range, a page's rows and the last row shown follow from
    // the rows' count and height.
    const QStringList pages = {"key Ctrl+End", "key PgUp",   "key PgUp",      "key Up",     "key PgDown",
                               "key PgDown",   "key PgDown", "key Ctrl+Home", "key PgDown", "key Shift+PgUp"};
    QTest::newRow("a long grouped text, page by page")
        << QStringLiteral("01000001 01000010 01000011 ").repeated(150).trimmed() << false << pages;
    QTest::newRow("a long block text, page by page")
        << QStringLiteral("0100000101000010").repeated(300) << true << pages;
}

void MemoOracleTest::actsAsQtsBox()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    QFETCH(QStringList, steps);
    const Script script{text, anywhere ? Wrapping::Anywhere : Wrapping::AtWords, steps};

    const std::pair<int, QString> difference = FirstDifference(script);

    QVERIFY2(difference.first < 0, qPrintable(Describe(script, difference)));
}

void MemoOracleTest::randomWalksAgree_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("seed");

    // 300 walks of 20 steps, 50 from each start text.
    for (int text = 0; text < WalkTexts().size(); ++text)
        QTest::addRow("start text %d", text) << text << 1000 + text;
}

void MemoOracleTest::randomWalksAgree()
{
    QFETCH(int, text);
    QFETCH(int, seed);
    const auto [start, wrapping] = WalkTexts().at(text);
    QRandomGenerator random(static_cast<quint32>(seed));
    int skipped = 0;
    int pointed = 0; // steps at a point on screen
    for (int walk = 0; walk < 50; ++walk) {
        Script script{start, wrapping, {}};
        for (int step = 0; step < 20; ++step) {
            script.steps << RandomStep(random, walk % 2 == 0);
            pointed += script.steps.last().contains(QRegularExpression(QStringLiteral("click|drag|drop"))) ? 1 : 0;
        }
        if (FirstDifference(script, &skipped).first >= 0) {
            const Script shortest = Shortest(script);
            QFAIL(qPrintable(QStringLiteral("walk %1 differs; the shortest sequence that does: %2")
                                 .arg(walk)
                                 .arg(Describe(shortest, FirstDifference(shortest)))));
        }
    }
    qInfo("%d of %d steps at a point on screen could not be taken on either side", skipped, pointed);
    QVERIFY2(skipped <= pointed / kMostSkippedShare,
             qPrintable(QStringLiteral("%1 of %2 steps at a point were skipped").arg(skipped).arg(pointed)));
}

// Both boxes scroll on their own timers while the mouse rests below them, so
// how far each has come is not compared: that both scroll and select on.
void MemoOracleTest::aDragPastTheEdgeScrolls()
{
    Twin twin(kProse.repeated(4), Wrapping::AtWords);
    const QPoint pressed(20, 10);
    const int pressedPosition = twin.edit().cursorForPosition(pressed).position();
    for (const Twin::Side side : {Twin::Side::Memo, Twin::Side::Edit}) {
        QWidget* viewport = twin.Viewport(side);
        const QScrollBar* bar
            = side == Twin::Side::Memo ? twin.memo().verticalScrollBar() : twin.edit().verticalScrollBar();
        const QPoint below(20, viewport->height() + 30);
        QTest::mousePress(viewport, Qt::LeftButton, {}, pressed);
        QTest::mouseMove(viewport, below);

        QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 3, 5000);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);

        const auto [anchor, caret] = side == Twin::Side::Memo
            ? std::pair{twin.memo().AnchorPosition(), twin.memo().CaretPosition()}
            : std::pair{twin.edit().textCursor().anchor(), twin.edit().textCursor().position()};
        QCOMPARE(anchor, pressedPosition);
        QVERIFY2(caret > 3 * 40, qPrintable(QStringLiteral("the selection ends at %1").arg(caret)));
    }
}

void MemoOracleTest::paintsAsQtsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("steps");

    const QString endOfSecondLine = QString::number(kProse.indexOf(QStringLiteral("zweite Zeile")) + 12);
    QTest::newRow("prose") << kProse << QStringList{};
    QTest::newRow("a selection") << kProse << QStringList{"select 70 12"};
    QTest::newRow("a selection over line breaks") << kProse << QStringList{"select 80 200"};
    QTest::newRow("everything selected") << kProse << QStringList{"key Ctrl+A"};
    // Where the pre-edit still fits on its row: the memo does not move the
    // row's other characters to the next row while composing (one of the
    // intended differences).
    QTest::newRow("a pre-edit at the caret")
        << kProse << QStringList{"select " + endOfSecondLine + " " + endOfSecondLine, "preedit abc"};
    QTest::newRow("tab, emoji and accent")
        << QStringLiteral("a\tb e\u0301 \U0001F468\u200D\U0001F469 c\u00A0d Ende") << QStringList{"select 2 9"};
}

void MemoOracleTest::paintsAsQtsBox()
{
    QFETCH(QString, text);
    QFETCH(QStringList, steps);
    Twin twin(text, Wrapping::AtWords);
    for (const QString& step : steps)
        twin.Run(Step(step));
    // Neither has the focus, so no caret blinks into the pictures.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));

    const QImage memo = twin.Viewport(Twin::Side::Memo)->grab().toImage();
    const QImage edit = twin.Viewport(Twin::Side::Edit)->grab().toImage();

    const QString difference = FirstDifferentPixel(memo, edit);
    if (!difference.isEmpty()) {
        memo.save(QDir::temp().filePath(QStringLiteral("memo-painted.png")));
        edit.save(QDir::temp().filePath(QStringLiteral("qt-box-painted.png")));
    }
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void MemoOracleTest::textQueriesAnswerAsQtsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("Man") << QStringLiteral("Man") << false;
    QTest::newRow("the start text") << QStringLiteral("„Das maximale Volumen subterraner \nAgrarproduktivität steht "
                                                      "im reziproken Verhältnis \nAltes deutsches Sprichwort\n")
                                    << false;
    QTest::newRow("prose") << kProse << false;
    QTest::newRow("grouped bits") << QStringLiteral("01000001 ").repeated(30) << false;
    QTest::newRow("block text") << QStringLiteral("QUJDREVG+/w==").repeated(12) << true;
    QTest::newRow("tab, emoji, accent") << QStringLiteral(
        "a\tb e\u0301 \U0001F468\u200D\U0001F469 c. Zwei? Drei!\n\nvier")
                                        << false;
}

void MemoOracleTest::textQueriesAnswerAsQtsBox()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    Twin twin(text, anywhere ? Wrapping::Anywhere : Wrapping::AtWords);

    const QString difference = twin.CompareTextQueries();

    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The scroll bar's range and page as Qt's box sets them: for texts as the
// program writes them, one paragraph of hundreds of rows, and for many short
// paragraphs, at heights where the last row shows whole and in part.
void MemoOracleTest::theScrollRangeIsQtsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");
    QTest::addColumn<int>("height");

    const QList<std::tuple<const char*, QString, bool>> texts
        = {{"grouped bits", QStringLiteral("01000001 01000010 01000011 ").repeated(150).trimmed(), false},
           {"block bits", QStringLiteral("0100000101000010").repeated(300), true},
           {"short lines", QStringLiteral("abcdefgh\n").repeated(300), false}};
    for (const auto& [name, text, anywhere] : texts) {
        for (const int height : {150, 200, 211})
            QTest::addRow("%s, %d px", name, height) << text << anywhere << height;
    }
}

void MemoOracleTest::theScrollRangeIsQtsBox()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    QFETCH(int, height);
    Twin twin(text, anywhere ? Wrapping::Anywhere : Wrapping::AtWords, QSize(400, height));

    QCOMPARE(twin.memo().verticalScrollBar()->maximum(), twin.edit().verticalScrollBar()->maximum());
    QCOMPARE(twin.memo().verticalScrollBar()->pageStep(), twin.edit().verticalScrollBar()->pageStep());
}

// Where the memo differs from Qt's box on purpose, and why. Checked below:
// - Tab leaves a memo (the window's focus order); Qt's box types a tab.
// - Esc stops at a memo, so the window's cancel button does not fire from it.
// - A copied no-break space stays one, so a copied text converts to the same
//   bytes; and a copy is plain text only, with no HTML or ODF beside it.
// - A screen reader asking for the character under the mouse gets it; Qt's
//   box answers -1 everywhere.
// Kept out of the comparisons instead, where they would show:
// - An emoji's taller row height counts for its whole paragraph; Qt gives it
//   only to its run of text, which a tab or a line separator ends. One row
//   height per paragraph keeps a position's place arithmetic.
// - A tab on a row that Qt starts by wrapping takes its width in Qt from
//   where the row before ended; the memo measures it from its own row.
// - A point above the rows on screen maps to the first row shown; Qt's box
//   maps it to a row counted from the document's start.
// - An input method is told 1,000 characters either side of the caret, not
//   the caret's whole paragraph (1,600,000 characters in the bit box).
// - Delete in a paragraph longer than 20,000 characters takes Backspace's way
//   (the same text, caret and events) so it never lays out the paragraph.
// - While an input method composes, the composed text widens the caret's row
//   instead of moving the row's last words to the next: rows stay put until
//   the text is committed.
// - Screen readers get no text attributes: every character has the one font.
// - Rows of right-to-left text and of scripts with break rules of their own
//   (Thai, Lao, Khmer, ...) are Qt's rows of a stretch, not of the whole
//   paragraph, and may break elsewhere in very long paragraphs.
void MemoOracleTest::intendedDifferences()
{
    Twin twin(QStringLiteral("a\u00A0b"), Wrapping::AtWords);
    // Tab
    twin.edit().setTabChangesFocus(false);
    twin.memo().setFocus();
    QTest::keyClick(&twin.memo(), Qt::Key_Tab);
    QTest::keyClick(&twin.edit(), Qt::Key_Tab);
    QCOMPARE(twin.memo().Text(), QStringLiteral("a\u00A0b"));
    QVERIFY(twin.edit().toPlainText().contains(u'\t'));
    // Esc
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&twin.memo(), &escape);
    QVERIFY(escape.isAccepted());
    // Copy
    QTest::keyClick(&twin.memo(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&twin.memo(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\u00A0b"));
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
    // The character under the mouse
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(&twin.memo())->textInterface();
    const QRect cell = reader->characterRect(2);
    QCOMPARE(reader->offsetAtPoint(cell.center()), 2);
    QAccessibleTextInterface* edit = QAccessible::queryAccessibleInterface(&twin.edit())->textInterface();
    QCOMPARE(edit->offsetAtPoint(edit->characterRect(2).center()), -1);
}

ACCESSIBLE_TEST_MAIN(MemoOracleTest)

#include "MemoOracleTest.moc"
