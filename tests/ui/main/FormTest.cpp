// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormHarness.h"

#include "BitBtn.h"
#include "Memo.h"
#include "RadioGroup.h"
#include "StatusBar.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Drives the main form through its whole workflow and compares what it shows with fixed values:
// the start state, the conversion to hex codes and bits, the Base64 stage, the reset, and the
// keyboard and focus rules. Each test builds its own FormHarness, whose Run() performs named
// actions such as convert or type=AB and whose Value() and Panel() read the result back. Notices
// are recorded by the harness instead of blocking the test, and h.state lets a test compare the
// form with the data behind it. Tests that depend on the application's focus widget call
// Activate() first.
const QString kInitialText = QStringLiteral("„Das maximale Volumen subterraner \r\n"
                                            "Agrarproduktivität steht im reziproken Verhältnis \r\n"
                                            "zur spirituellen Kapazität ihrer Erzeuger. - Oder \r\n"
                                            "einfacher: Die dümmsten Bauern ernten die \r\n"
                                            "dicksten Kartoffeln.\"\r\n"
                                            "Altes deutsches Sprichwort\r\n");

// "name=value" checks of a table row.
using Checks = QList<QPair<QString, QString>>;

// The separator that the form is expected to use on the machine running the tests. Without the
// environment variable it is a point; a run under a locale with a comma must set the variable to
// match.
QString DecimalPoint()
{
    return qEnvironmentVariable("EXPECTED_DECIMAL_POINT", QStringLiteral("."));
}

// Lets the tables write percentages with a point: with a comma expected, 133.33 becomes 133,33.
QString Percent(const char* withPoint)
{
    return QString::fromLatin1(withPoint).replace(u'.', DecimalPoint());
}

// QApplication::focusWidget() is null while no window of the program is active, so tests that ask
// for it need this first.
void Activate(QWidget& window)
{
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

// Qt Test runs these slots in the order of declaration. A slot whose name ends in _data is not a
// test but fills the table for the one named before the suffix, which then runs once per row.
class FormTest : public QObject {
    Q_OBJECT

private slots:
    void startsAsDescribed();
    void windowGeometryAndStatusBarEdges();
    void fontsResolveToTheMetricTwins();
    void controlsHaveAccessibleNames();

    void convertsInput_data();
    void convertsInput();
    void convertsTheInitialText();
    void refusesEmptyInput();
    void refusesCharacterWithoutWindows1252Code_data();
    void refusesCharacterWithoutWindows1252Code();

    void base64Stage_data();
    void base64Stage();
    void noticeComesBeforeTheNewCode();
    void percentageUsesTheSystemDecimalSeparator();

    void busyCursorWhileAHandlerRuns();
    void theInputCeilingHoldsAtItsEdge_data();
    void theInputCeilingHoldsAtItsEdge();
    void refusesAStageWhenMemoryWouldNotSuffice();
    void focusAfterAButtonDisablesItself_data();
    void focusAfterAButtonDisablesItself();

    void sequences_data();
    void sequences();
    void clearingTheInput_data();
    void clearingTheInput();

    void enterAndEscRoles_data();
    void enterAndEscRoles();
    void accessKeys_data();
    void accessKeys();
    void defaultButtonFrameFollowsTheFocus();
    void focusOrder_data();
    void focusOrder();
};

void FormTest::startsAsDescribed()
{
    FormHarness h;

    QCOMPARE(h.form.windowTitle(), QStringLiteral("BASE64-Codierung auf ASCII-Basis"));
    // One digit for each of UTFBtn, SeperateBtn, BASE64Btn and DelTextBtn, 1 meaning enabled. At
    // the start a text can be converted or cleared, but there is nothing yet to toggle or to
    // encode.
    QCOMPARE(h.WorkingButtonsEnabled(), QStringLiteral("1001"));
    QVERIFY(h.Button(QStringLiteral("RetryBtn"))->isEnabled());
    QVERIFY(h.Button(QStringLiteral("CloseBtn"))->isEnabled());
    QCOMPARE(h.Button(QStringLiteral("RetryBtn"))->text(), QStringLiteral("&Wiederholen"));
    QCOMPARE(h.Button(QStringLiteral("CloseBtn"))->text(), QStringLiteral("S&chließen"));
    // The value named caption is the text of SeperateBtn, which changes with each toggle.
    QCOMPARE(h.Value(QStringLiteral("caption")), QStringLiteral("Trennzeichen einfügen"));
    QVERIFY(!h.Base64Edit()->isEnabled());
    QCOMPARE(h.Base64Edit()->text(), QStringLiteral("0"));
    QCOMPARE(h.Label(QStringLiteral("CharacterCounterLbl"))->text(), QStringLiteral("???"));
    QCOMPARE(h.Label(QStringLiteral("PercentLbl"))->text(), QStringLiteral("???"));
    // Panels come in pairs: a description at an even index, its value at the odd index after it.
    // That is why the other tests read panels 1, 3, 5, 7 and 9.
    const QStringList panels = {QStringLiteral("Zeichenanzahl Eingabetext"), QStringLiteral("???"),
                                QStringLiteral("Anzahl Headezimal-Codes"),   QStringLiteral("???"),
                                QStringLiteral("Anzahl Input-Bits"),         QStringLiteral("???"),
                                QStringLiteral("Anzahl 6-Bit Gruppen"),      QStringLiteral("???"),
                                QStringLiteral("Anzahl Padding-Bits"),       QStringLiteral("???")};
    for (int index = 0; index < panels.size(); ++index)
        QCOMPARE(h.Panel(index), panels[index]);
    // Index 1 is JA: the runs in sequences_data() that choose nothing get a code with padding
    // characters.
    QCOMPARE(h.PaddingRadio()->ItemIndex(), 1);
    QVERIFY(!h.CheckBox()->isChecked());
    QCOMPARE(h.Value(QStringLiteral("InputMemo")), kInitialText);
    for (const char* name : {"UTF8HEXMemo", "UTF8BitstreamMemo", "BASE64BitstreamMemo", "BASE64Memo"})
        QVERIFY(h.MemoNamed(QString::fromLatin1(name))->Text().isEmpty());
    QCOMPARE(h.form.focusWidget(), h.MemoNamed(QStringLiteral("InputMemo")));
    QVERIFY(h.notices.isEmpty());
}

void FormTest::windowGeometryAndStatusBarEdges()
{
    FormHarness h;
    QCOMPARE(h.form.size(), QSize(973, 813));
    QCOMPARE(h.form.pos(), QPoint(382, 125));

    auto* statusBar = h.form.findChild<StatusBar*>(QStringLiteral("BASE64StatusBar"));
    // The bar sits on the bottom edge: 794 + 19 is the form's height of 813. After the resize
    // below it is 381 + 19 = 400.
    QCOMPARE(statusBar->geometry(), QRect(0, 794, 973, 19));
    const QList<QLabel*> panels = statusBar->findChildren<QLabel*>();
    QCOMPARE(panels.size(), 10);
    const int rightEdges[] = {150, 200, 350, 400, 520, 570, 720, 770, 900, 973};
    for (int index = 0; index < 10; ++index) {
        // QRect::right() is the last pixel inside the rectangle, one less than the edge, hence the
        // + 1.
        QCOMPARE(panels[index]->geometry().right() + 1, rightEdges[index]);
        QCOMPARE(panels[index]->frameShadow(), QFrame::Sunken);
    }

    auto* clientArea = h.form.findChild<QScrollArea*>(QStringLiteral("ClientArea"));
    // The scroll bars are settled by the event loop after the layout, so their first check in each
    // size is retried.
    QTRY_VERIFY(!clientArea->verticalScrollBar()->isVisible());
    QVERIFY(!clientArea->horizontalScrollBar()->isVisible());
    h.form.resize(600, 400);
    QCOMPARE(statusBar->geometry(), QRect(0, 381, 600, 19));
    QTRY_VERIFY(clientArea->verticalScrollBar()->isVisible());
    QVERIFY(clientArea->horizontalScrollBar()->isVisible());
}

void FormTest::fontsResolveToTheMetricTwins()
{
    FormHarness h;
    const auto check = [](QWidget* widget, const QString& family, int pixelSize, bool bold, bool italic) {
        // QFontInfo describes the font that was really found, whereas widget->font() would only
        // repeat the request. The test therefore needs the Liberation fonts installed.
        const QFontInfo info(widget->font());
        QCOMPARE(info.family(), family);
        QCOMPARE(info.pixelSize(), pixelSize);
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);
    };
    check(h.Button(QStringLiteral("UTFBtn")), QStringLiteral("Liberation Sans"), 11, false, false);
    check(h.MemoNamed(QStringLiteral("InputMemo")), QStringLiteral("Liberation Mono"), 16, true, false);
    check(h.Label(QStringLiteral("StaticText6")), QStringLiteral("Liberation Serif"), 21, true, true);
    check(h.Label(QStringLiteral("PercentLbl")), QStringLiteral("Liberation Serif"), 19, true, true);
    check(h.Label(QStringLiteral("CharacterCounterLbl")), QStringLiteral("Liberation Serif"), 16, true, true);
    check(h.Label(QStringLiteral("StaticText1")), QStringLiteral("Liberation Serif"), 13, true, true);
}

void FormTest::controlsHaveAccessibleNames()
{
    FormHarness h;
    const auto nameOf
        = [](QObject* control) { return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name); };
    QCOMPARE(nameOf(h.MemoNamed(QStringLiteral("InputMemo"))), QStringLiteral("Eingabetext"));
    QCOMPARE(nameOf(h.MemoNamed(QStringLiteral("UTF8BitstreamMemo"))), QStringLiteral("HEX-Code binär  codiert"));
    QCOMPARE(nameOf(h.Base64Edit()), QStringLiteral("Anzahl BASE 64"));
    QCOMPARE(nameOf(h.Button(QStringLiteral("SeperateBtn"))), QStringLiteral("Trennzeichen einfügen"));

    h.SetInput(QStringLiteral("AB"));
    h.Run(QStringLiteral("convert"));
    // The toggle changes the button's caption, and the accessible name must follow it; a name set
    // once and for all would fail here.
    h.Run(QStringLiteral("toggle"));

    QCOMPARE(nameOf(h.Button(QStringLiteral("SeperateBtn"))), QStringLiteral("Blocktext"));
    QCOMPARE(nameOf(h.Label(QStringLiteral("CharacterCounterLbl"))), QStringLiteral("2"));

    // Value panels: their live value as name, what they count as description.
    auto* statusBar = h.form.findChild<StatusBar*>(QStringLiteral("BASE64StatusBar"));
    // Index 5 is the value panel of the input bits: two characters of eight bits make 16.
    QAccessibleInterface* bitCount = QAccessible::queryAccessibleInterface(statusBar->findChildren<QLabel*>().at(5));
    QCOMPARE(bitCount->text(QAccessible::Name), QStringLiteral("16"));
    QCOMPARE(bitCount->text(QAccessible::Description), QStringLiteral("Anzahl Input-Bits"));
    // Each relation is a pair of the related interface and the kind of relation. Exactly one is
    // expected, the description panel beside the value.
    const auto labels = bitCount->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Anzahl Input-Bits"));
    QCOMPARE(nameOf(h.PaddingRadio()), QStringLiteral("Padding-Ausgabe"));
    QCOMPARE(QAccessible::queryAccessibleInterface(h.Label(QStringLiteral("CharacterCounterLbl")))
                 ->text(QAccessible::Description),
             QStringLiteral("Anzahl der Zeichen des Eingabetexts"));
}

// Each character becomes one Windows-1252 byte, so the euro sign is 80 and not its longer UTF-8
// form. The memo turns a line feed into CR LF, so A, line break, B gives 41 0D 0A 42 and counts
// four characters. Byte 81 has no character assigned in Windows-1252, yet U+0081 is converted to
// it and not refused.
void FormTest::convertsInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("count");

    // clang-format off
    QTest::newRow("AB") << "AB" << "4142" << "0100000101000010" << "2";
    QTest::newRow("ABC") << "ABC" << "414243" << "010000010100001001000011" << "3";
    QTest::newRow("a-umlaut") << "ä" << "E4" << "11100100" << "1";
    QTest::newRow("euro") << "€" << "80" << "10000000" << "1";
    QTest::newRow("two lines") << "A\nB" << "410D0A42" << "01000001000011010000101001000010" << "4";
    QTest::newRow("single blank") << " " << "20" << "00100000" << "1";
    QTest::newRow("no-break space") << QStringLiteral("\u00A0") << "A0" << "10100000" << "1";
    QTest::newRow("unassigned byte 0x81") << QStringLiteral("\u0081") << "81" << "10000001" << "1";
    // clang-format on
}

void FormTest::convertsInput()
{
    QFETCH(QString, input);
    QFETCH(QString, hex);
    QFETCH(QString, bits);
    QFETCH(QString, count);
    FormHarness h;
    h.SetInput(input);

    h.Run(QStringLiteral("convert"));

    QCOMPARE(h.Value(QStringLiteral("UTF8HEXMemo")), hex);
    QCOMPARE(h.Value(QStringLiteral("UTF8BitstreamMemo")), bits);
    QCOMPARE(h.Panel(1), count);
    QCOMPARE(h.Value(QStringLiteral("CharacterCounterLbl")), count);
    // The number of hex codes equals the number of characters, because a character always takes
    // one byte here.
    QCOMPARE(h.Panel(3), count);
    // Eight bits for each character, so the length of the expected bit string is also the bit
    // count.
    QCOMPARE(h.Panel(5), QString::number(bits.size()));
    // The conversion switches UTFBtn and DelTextBtn off and SeperateBtn and BASE64Btn on.
    QCOMPARE(h.WorkingButtonsEnabled(), QStringLiteral("0110"));
    // The codes kept in the state are compared too, since the later stages build on the state.
    QCOMPARE(QString::fromLatin1(h.state.HexString), hex);
    QCOMPARE(h.state.InputCharCount, static_cast<std::uint64_t>(count.toInt()));
    QCOMPARE(h.MemoNamed(QStringLiteral("InputMemo"))->Text().isEmpty(), false);
    QVERIFY(h.notices.isEmpty());
}

void FormTest::convertsTheInitialText()
{
    FormHarness h;

    h.Run(QStringLiteral("convert"));

    // The initial text has 223 visible characters and blanks and six line breaks of two
    // characters, 235 in all; times eight that makes 1880 bits.
    QCOMPARE(h.Panel(1), QStringLiteral("235"));
    QCOMPARE(h.Panel(3), QStringLiteral("235"));
    QCOMPARE(h.Panel(5), QStringLiteral("1880"));
    // 84 is the low opening quotation mark in Windows-1252 and 44 61 73 is Das. The codes end with
    // 72 74 for rt and 0D 0A for the last line break.
    QVERIFY(h.Value(QStringLiteral("UTF8HEXMemo")).startsWith(QLatin1String("84446173")));
    QVERIFY(h.Value(QStringLiteral("UTF8HEXMemo")).endsWith(QLatin1String("72740D0A")));
    QVERIFY(h.Value(QStringLiteral("UTF8BitstreamMemo")).startsWith(QLatin1String("10000100")));
}

void FormTest::refusesEmptyInput()
{
    FormHarness h;
    h.SetInput(QString());

    h.Run(QStringLiteral("convert"));

    QCOMPARE(h.notices,
             (QList<FormHarness::Notice>{
                 {QStringLiteral("Die Eingabeseite darf nicht leer sein!"), QStringLiteral("Achtung")}}));
    // The refusal is not without trace: the bit count goes to 0, while the character and code
    // counts keep their question marks.
    QCOMPARE(h.Panel(5), QStringLiteral("0"));
    QCOMPARE(h.Panel(1), QStringLiteral("???"));
    QCOMPARE(h.Panel(3), QStringLiteral("???"));
    QCOMPARE(h.Value(QStringLiteral("CharacterCounterLbl")), QStringLiteral("???"));
    // DelTextBtn is switched off as well, but UTFBtn stays on, so that the user can type a text
    // and try again.
    QCOMPARE(h.WorkingButtonsEnabled(), QStringLiteral("1000"));

    // The user types a text and converts it after all.
    h.SetInput(QStringLiteral("A"));
    h.Run(QStringLiteral("convert"));
    QCOMPARE(h.Value(QStringLiteral("UTF8HEXMemo")), QStringLiteral("41"));
}

// Positions count from 1 and name only the first character that cannot be converted. A line break
// counts two: in the second row A is 1, CR and LF are 2 and 3, and the letter after them is 4. The
// emoji takes two UTF-16 units but is one character with one code point.
void FormTest::refusesCharacterWithoutWindows1252Code_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("codePoint");
    QTest::addColumn<int>("position");

    // clang-format off
    QTest::newRow("arrow first") << QStringLiteral("→AB") << QStringLiteral("→") << "U+2192" << 1;
    QTest::newRow("after a line break") << QStringLiteral("A\nŁ→") << QStringLiteral("Ł") << "U+0141" << 4;
    QTest::newRow("emoji is one character")
        << QStringLiteral("x\U0001F600y") << QStringLiteral("\U0001F600") << "U+1F600" << 2;
    QTest::newRow("right-to-left override")
        << QStringLiteral("ab\u202Ecd") << QStringLiteral("\u202E") << "U+202E" << 3;
    QTest::newRow("byte order mark in the middle")
        << QStringLiteral("a\uFEFFb") << QStringLiteral("\uFEFF") << "U+FEFF" << 2;
    QTest::newRow("zero-width space") << QStringLiteral("a\u200Bb") << QStringLiteral("\u200B") << "U+200B" << 2;
    QTest::newRow("lone combining accent") << QStringLiteral("\u0301") << QStringLiteral("\u0301") << "U+0301" << 1;
    // clang-format on
}

void FormTest::refusesCharacterWithoutWindows1252Code()
{
    QFETCH(QString, input);
    QFETCH(QString, character);
    QFETCH(QString, codePoint);
    QFETCH(int, position);
    FormHarness h;
    h.SetInput(input);
    // Read back from the memo and not taken from the row, because the memo returns line breaks as
    // CR LF.
    const QString typed = h.Value(QStringLiteral("InputMemo"));

    h.Run(QStringLiteral("convert"));

    // The character between isolate marks, so that the message reads left to right whatever it is.
    const QString expected = QStringLiteral("Das Zeichen „") + QChar(0x2068) + character + QChar(0x2069)
        + QStringLiteral("“ (%1) an Position %2 ist im Zeichensatz Windows-1252 nicht enthalten.")
              .arg(codePoint)
              .arg(position);
    QCOMPARE(h.notices, (QList<FormHarness::Notice>{{expected, QStringLiteral("Achtung")}}));
    QCOMPARE(h.WorkingButtonsEnabled(), QStringLiteral("1001"));
    QCOMPARE(h.Value(QStringLiteral("InputMemo")), typed);
    // Here the bit count keeps its question marks, unlike after the refusal of an empty input, and
    // the state stays empty: nothing of the part before the character is kept.
    QCOMPARE(h.Panel(5), QStringLiteral("???"));
    QVERIFY(h.Value(QStringLiteral("UTF8HEXMemo")).isEmpty());
    QVERIFY(h.state.HexString.empty());
    QCOMPARE(h.state.InputCharCount, 0u);
}

// The percentage is the length of the code over the number of characters, padding included: AB
// with JA is QUI=, 4 / 2 = 200, and with NEIN it is QUI, 3 / 2 = 150. The bits of A, 01000001,
// make the groups 010000 and 010000 with four zero bits added. The group count leaves the padding
// characters out, so A has two groups with either choice.
void FormTest::base64Stage_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("padding");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("paddingBits");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("groupCount");

    // clang-format off
    QTest::newRow("ABC JA") << "ABC" << "JA" << "010000 010100 001001 000011" << "0" << "QUJD" << "133.33" << "4";
    QTest::newRow("ABC NEIN") << "ABC" << "NEIN" << "010000 010100 001001 000011" << "0" << "QUJD" << "133.33" << "4";
    QTest::newRow("AB JA") << "AB" << "JA" << "010000 010100 001000" << "2" << "QUI=" << "200.00" << "3";
    QTest::newRow("AB NEIN") << "AB" << "NEIN" << "010000 010100 001000" << "2" << "QUI" << "150.00" << "3";
    QTest::newRow("A JA") << "A" << "JA" << "010000 010000" << "4" << "QQ==" << "400.00" << "2";
    QTest::newRow("A NEIN") << "A" << "NEIN" << "010000 010000" << "4" << "QQ" << "200.00" << "2";
    // clang-format on
}

void FormTest::base64Stage()
{
    QFETCH(QString, input);
    QFETCH(QString, padding);
    QFETCH(QString, groups);
    QFETCH(QString, paddingBits);
    QFETCH(QString, code);
    QFETCH(QString, percent);
    QFETCH(QString, groupCount);
    FormHarness h;
    // The choice is made before the text is typed; it takes effect only in the Base64 stage.
    h.Run(padding);
    h.SetInput(input);
    h.Run(QStringLiteral("convert"));

    h.Run(QStringLiteral("base64"));

    QCOMPARE(h.Value(QStringLiteral("BASE64BitstreamMemo")), groups);
    QCOMPARE(h.Panel(9), paddingBits);
    QCOMPARE(h.Value(QStringLiteral("BASE64Memo")), code);
    QCOMPARE(h.Value(QStringLiteral("BASE64Edit")), QString::number(code.size()));
    QCOMPARE(h.Value(QStringLiteral("PercentLbl")), Percent(percent.toLatin1()));
    QCOMPARE(h.Panel(7), groupCount);
    // The zero bits added to fill the last group do not count as input bits; they appear in panel
    // 9 alone.
    QCOMPARE(h.Panel(5), QString::number(8 * input.size()));
    // After this stage only the toggle is left; a new run needs a reset first.
    QCOMPARE(h.WorkingButtonsEnabled(), QStringLiteral("0100"));
    const QList<FormHarness::Notice> notNotified;
    const QList<FormHarness::Notice> notified
        = {{QStringLiteral("Es wrden keine zusätzlichen Zero-Bits eingetragen!"), QStringLiteral("Hinweis")}};
    // The notice depends on the choice alone: with NEIN it also comes for ABC, whose 24 bits need
    // no filling.
    QCOMPARE(h.notices, padding == QLatin1String("NEIN") ? notified : notNotified);
}

// Fixes the order of the steps inside the stage: the bit groups are shown and the buttons
// switched, then the notice opens, and only after it closes does the code appear.
void FormTest::noticeComesBeforeTheNewCode()
{
    FormHarness h;
    h.Run(QStringLiteral("NEIN"));
    h.SetInput(QStringLiteral("AB"));
    h.Run(QStringLiteral("convert"));
    QStringList seenWhileOpen;
    // The harness calls this while the notice counts as open, which is the one moment at which the
    // form can be seen halfway through the stage.
    h.onNotice = [&] {
        seenWhileOpen << h.Value(QStringLiteral("BASE64BitstreamMemo")) << h.Value(QStringLiteral("BASE64Memo"))
                      << h.WorkingButtonsEnabled();
    };

    h.Run(QStringLiteral("base64"));

    QCOMPARE(seenWhileOpen, (QStringList{QStringLiteral("010000 010100 001000"), QString(), QStringLiteral("0100")}));
    QCOMPARE(h.Value(QStringLiteral("BASE64Memo")), QStringLiteral("QUI"));
}

void FormTest::percentageUsesTheSystemDecimalSeparator()
{
    FormHarness h;
    h.Run(QStringLiteral("NEIN"));
    // 800 characters are 6400 bits, which need 1067 groups of six. With NEIN there are no padding
    // characters, so 1067 / 800 is exactly 133.375 percent. The expected 38 shows that the value
    // is rounded; cutting it off would give 37.
    h.SetInput(QString(800, u'x'));
    h.Run(QStringLiteral("convert"));

    h.Run(QStringLiteral("base64"));

    QCOMPARE(h.Value(QStringLiteral("BASE64Edit")), QStringLiteral("1067"));
    QCOMPARE(h.Value(QStringLiteral("PercentLbl")), QStringLiteral("133") + DecimalPoint() + QStringLiteral("38"));
}

void FormTest::busyCursorWhileAHandlerRuns()
{
    FormHarness h;
    // An empty input is the simplest way to make the conversion open a notice, and with it the
    // callback below.
    h.SetInput(QString());
    QList<Qt::CursorShape> seenWhileOpen;
    h.onNotice = [&] { seenWhileOpen << QGuiApplication::overrideCursor()->shape(); };

    h.Run(QStringLiteral("convert"));

    QCOMPARE(seenWhileOpen, QList<Qt::CursorShape>{Qt::WaitCursor});
    // No cursor may be left over once the handler has returned; otherwise the whole program would
    // keep the busy cursor.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// One million characters are still converted and one more is refused. The rows with line breaks
// show that the limit applies to the text with CR LF: 500,000 breaks reach it exactly, and a
// single letter goes over it.
void FormTest::theInputCeilingHoldsAtItsEdge_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("converted");

    // A line break counts two characters.
    // clang-format off
    QTest::newRow("1,000,000 letters") << QString(1'000'000, u'x') << true;
    QTest::newRow("500,000 line breaks") << QString(500'000, u'\n') << true;
    QTest::newRow("1,000,001 letters") << QString(1'000'001, u'x') << false;
    QTest::newRow("500,000 line breaks and a letter") << QString(500'000, u'\n') + u'x' << false;
    // clang-format on
}

void FormTest::theInputCeilingHoldsAtItsEdge()
{
    QFETCH(QString, input);
    QFETCH(bool, converted);
    FormHarness h;
    h.SetInput(input);
    // A picture of the form before the click. A refused conversion must leave it exactly as it
    // was, so the same values in the same order are read again below.
    const QStringList before = {h.WorkingButtonsEnabled(), h.Panel(5), h.Value(QStringLiteral("CharacterCounterLbl")),
                                h.Value(QStringLiteral("UTF8HEXMemo")), h.Value(QStringLiteral("InputMemo"))};

    h.Run(QStringLiteral("convert"));

    if (converted) {
        QCOMPARE(h.notices, QList<FormHarness::Notice>{});
        QCOMPARE(h.Value(QStringLiteral("CharacterCounterLbl")), QStringLiteral("1000000"));
        // Two hex digits for each of the million characters.
        QCOMPARE(h.state.HexString.size(), 2'000'000u);
        return;
    }
    // Both refused rows have 1,000,001 characters by the program's count, so one expected text
    // serves for both.
    QCOMPARE(h.notices,
             (QList<FormHarness::Notice>{
                 {QStringLiteral("Der Eingabetext hat 1000001 Zeichen; umgewandelt werden höchstens 1000000 "
                                 "Zeichen (ein Zeilenumbruch zählt zwei)."),
                  QStringLiteral("Achtung")}}));
    const QStringList after = {h.WorkingButtonsEnabled(), h.Panel(5), h.Value(QStringLiteral("CharacterCounterLbl")),
                               h.Value(QStringLiteral("UTF8HEXMemo")), h.Value(QStringLiteral("InputMemo"))};
    QCOMPARE(after, before);
    QVERIFY(h.state.HexString.empty());
}

// Lowers the limit on the process's address space for the length of one click, to make the program
// refuse the conversion before it starts. Such a refusal must come as a notice, change nothing,
// and leave the form usable.
void FormTest::refusesAStageWhenMemoryWouldNotSuffice()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer needs more address space than any limit this test sets");
#endif
    FormHarness h;
    // Typed before the limit is set, so that only the conversion has to manage with the small
    // rest.
    h.SetInput(QString(200'000, u'x'));
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_AS, &before) == 0);
    // On Linux the first number in this file is the size of the process's address space in pages.
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    // Room for 5 MB more: far less than the two million characters the conversion would show.
    rlimit tight = before;
    // Pages times page size gives the bytes in use, and 5 MiB come on top. The conversion would
    // show 400,000 hex digits and 1,600,000 bits. Only the soft limit is lowered; the hard limit
    // stays, so the process may raise the soft one again.
    tight.rlim_cur = pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)) + 5 * 1024 * 1024;
    QVERIFY(setrlimit(RLIMIT_AS, &tight) == 0);

    h.Run(QStringLiteral("convert"));
    // Put back before the first check of the result: a failed check leaves the function at once,
    // and the limit would then stay in force for the tests after it.
    QVERIFY(setrlimit(RLIMIT_AS, &before) == 0);

    // The number is checked before first() is used, which must not be called on an empty list.
    QCOMPARE(h.notices.size(), 1);
    QVERIFY2(h.notices.first().text.startsWith(QStringLiteral("Für diesen Schritt reicht der Arbeitsspeicher nicht")),
             qPrintable(h.notices.first().text));
    QCOMPARE(h.notices.first().caption, QStringLiteral("Achtung"));
    QCOMPARE(h.WorkingButtonsEnabled(), QStringLiteral("1001"));
    QVERIFY(h.state.HexString.empty());

    // With the memory back, the same click converts.
    h.Run(QStringLiteral("convert"));
    QCOMPARE(h.Panel(1), QStringLiteral("200000"));
}

// A button that switches itself off cannot keep the focus, so it must go to the result of the step
// and not to whatever control comes next. Where the button stays enabled, as after a refusal, a
// toggle or a reset, the focus must not move.
void FormTest::focusAfterAButtonDisablesItself_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("byClick"); // a click gives the button the focus first; a key goes to the focused one

    const struct {
        const char* name;
        QStringList before;
        const char* button;
        const char* focus;
    } cases[] = {
        {"the conversion: its hex codes", {"type=AB"}, "UTFBtn", "UTF8HEXMemo"},
        {"the Base64 stage: its code, not Schließen", {"type=AB", "convert"}, "BASE64Btn", "BASE64Memo"},
        {"with NEIN, after the notice", {"type=AB", "convert", "NEIN"}, "BASE64Btn", "BASE64Memo"},
        {"a refused conversion keeps its button", {"type="}, "UTFBtn", "UTFBtn"},
        {"the toggle stays on its button", {"type=AB", "convert"}, "SeperateBtn", "SeperateBtn"},
        {"Wiederholen stays on its button", {"type=AB", "convert"}, "RetryBtn", "RetryBtn"},
    };
    // Six cases, each once by Space and once by a click, make twelve rows.
    for (const bool byClick : {false, true}) {
        for (const auto& c : cases)
            // clang-format off
            QTest::addRow("%s, %s", c.name, byClick ? "by a click" : "by Space") << c.before << c.button << c.focus
                                                                                 << byClick;
    }
    // clang-format on
}

void FormTest::focusAfterAButtonDisablesItself()
{
    QFETCH(QStringList, before);
    QFETCH(QString, button);
    QFETCH(QString, focus);
    QFETCH(bool, byClick);
    FormHarness h;
    Activate(h.form);
    for (const QString& action : before)
        h.Run(action);
    // Gives the rows the same starting point, whatever the actions before them did to the focus.
    h.MemoNamed(QStringLiteral("InputMemo"))->setFocus();

    if (byClick) {
        QTest::mouseClick(h.Button(button), Qt::LeftButton);
    } else {
        // A key goes to the control that has the focus, so the button gets it first; a mouse click
        // brings the focus with it.
        h.Button(button)->setFocus();
        QTest::keyClick(h.Button(button), Qt::Key_Space);
    }

    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

// Each row is a run of actions and the values expected at its end. Many of them rest on one rule:
// a reset empties the form but keeps the converted data, so that a toggle or the Base64 stage
// afterwards works on the previous text.
void FormTest::sequences_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<Checks>("checks");
    const QString insert = QStringLiteral("Trennzeichen einfügen");
    const QString block = QStringLiteral("Blocktext");
    using C = QPair<QString, QString>;

    // clang-format off
    QTest::newRow("toggle groups Hi")
        << QStringList{"type=Hi", "convert", "toggle"}
        << Checks{C("UTF8HEXMemo", "48 69"), C("UTF8BitstreamMemo", "01001000 01101001"), C("caption", block),
                  C("enabled", "0110")};
    QTest::newRow("second toggle shows the block form")
        << QStringList{"type=Hi", "convert", "toggle", "toggle"}
        << Checks{C("UTF8HEXMemo", "4869"), C("UTF8BitstreamMemo", "0100100001101001"), C("caption", insert)};
    QTest::newRow("toggle groups Hey")
        << QStringList{"type=Hey", "convert", "toggle"}
        << Checks{C("UTF8HEXMemo", "48 65 79"), C("UTF8BitstreamMemo", "01001000 01100101 01111001")};
    // The Base64 stage adds the zero bits to the bit text, and the next toggle shows them:
    // 01000001 for A is followed by 0000. Panel 5 still counts the eight input bits.
    QTest::newRow("toggle after Base64 stage shows zero bits of A")
        << QStringList{"type=A", "convert", "base64", "toggle"}
        << Checks{C("UTF8HEXMemo", "41"), C("UTF8BitstreamMemo", "01000001 0000"), C("caption", block),
                  C("panel5", "8"), C("enabled", "0100")};
    QTest::newRow("toggle after Base64 stage shows zero bits of Hi")
        << QStringList{"type=Hi", "convert", "base64", "toggle"}
        << Checks{C("UTF8BitstreamMemo", "01001000 01101001 00")};
    // The reset empties the boxes, but the toggle brings the codes of Hi back from the state while
    // the input box stays empty. All four buttons are enabled at this point.
    QTest::newRow("toggle after reset shows the previous texts")
        << QStringList{"type=Hi", "convert", "reset", "toggle"}
        << Checks{C("UTF8HEXMemo", "48 69"), C("UTF8BitstreamMemo", "01001000 01101001"), C("InputMemo", ""),
                  C("caption", block), C("enabled", "1111")};
    // The caption changes even when there is nothing to group.
    QTest::newRow("reset at start-up, then toggle")
        << QStringList{"reset", "toggle"}
        << Checks{C("UTF8HEXMemo", ""), C("UTF8BitstreamMemo", ""), C("caption", block), C("enabled", "1101")};
    QTest::newRow("reset at start-up, then toggle twice")
        << QStringList{"reset", "toggle", "toggle"}
        << Checks{C("UTF8HEXMemo", ""), C("UTF8BitstreamMemo", ""), C("caption", insert)};
    // A conversion writes the block form and leaves the caption alone. If the caption already says
    // Blocktext, the first press therefore shows the block form once more and only the second one
    // groups the codes, as the next two rows show.
    QTest::newRow("caption Blocktext at a conversion")
        << QStringList{"reset", "toggle", "type=Hi", "convert"}
        << Checks{C("UTF8HEXMemo", "4869"), C("caption", block)};
    QTest::newRow("caption Blocktext at a conversion, one press")
        << QStringList{"reset", "toggle", "type=Hi", "convert", "toggle"}
        << Checks{C("UTF8HEXMemo", "4869"), C("UTF8BitstreamMemo", "0100100001101001"), C("caption", insert)};
    QTest::newRow("caption Blocktext at a conversion, two presses")
        << QStringList{"reset", "toggle", "type=Hi", "convert", "toggle", "toggle"}
        << Checks{C("UTF8HEXMemo", "48 69"), C("caption", block)};
    // The reset does not bring back the start state everywhere: the character counter shows 0
    // instead of question marks, the percentage of the last run stays, and SeperateBtn remains
    // enabled.
    QTest::newRow("reset after a full run")
        << QStringList{"type=AB", "convert", "toggle", "base64", "reset"}
        << Checks{C("InputMemo", ""), C("UTF8HEXMemo", ""), C("UTF8BitstreamMemo", ""),
                  C("BASE64BitstreamMemo", ""), C("BASE64Memo", ""), C("panel1", "???"), C("panel3", "???"),
                  C("panel5", "???"), C("panel7", "???"), C("panel9", "???"), C("CharacterCounterLbl", "0"),
                  C("BASE64Edit", "0"), C("PercentLbl", Percent("200.00")), C("caption", insert),
                  C("enabled", "1101")};
    QTest::newRow("reset twice leaves what the first left")
        << QStringList{"type=AB", "convert", "toggle", "base64", "reset", "reset"}
        << Checks{C("CharacterCounterLbl", "0"), C("PercentLbl", Percent("200.00")), C("caption", insert),
                  C("enabled", "1101")};
    // The input box is empty, yet the stage encodes the bits of AB, which the reset has kept.
    QTest::newRow("Base64 stage after a reset runs on the previous bits")
        << QStringList{"type=AB", "convert", "reset", "base64"}
        << Checks{C("InputMemo", ""), C("BASE64Memo", "QUI="), C("panel7", "3"), C("PercentLbl", Percent("200.00")),
                  C("enabled", "0101")};
    // Guards against a count that goes on from run to run: the second run must show 4 groups, not
    // 3 + 4 = 7.
    QTest::newRow("group count of the second run alone")
        << QStringList{"type=AB", "convert", "base64", "reset", "type=ABC", "convert", "base64"}
        << Checks{C("BASE64Memo", "QUJD"), C("panel7", "4"), C("PercentLbl", Percent("133.33"))};
    QTest::newRow("padding choice survives the reset")
        << QStringList{"NEIN", "type=A", "convert", "reset", "type=A", "convert", "base64"}
        << Checks{C("BASE64Memo", "QQ"), C("BASE64Edit", "2")};
    // clang-format on
}

void FormTest::sequences()
{
    QFETCH(QStringList, actions);
    QFETCH(Checks, checks);
    FormHarness h;

    for (const QString& action : actions)
        h.Run(action);

    // Both sides carry the name of the value, so that a failed comparison says which control was
    // wrong.
    for (const auto& [what, expected] : checks)
        QCOMPARE(what + u'=' + h.Value(what), what + u'=' + expected);
}

// Blanks and line breaks count as text and are cleared without a word; only a box that is really
// empty brings the notice.
void FormTest::clearingTheInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("notices");

    // clang-format off
    QTest::newRow("text") << "Hallo" << 0;
    QTest::newRow("blanks only") << "   " << 0;
    QTest::newRow("line break only") << "\n" << 0;
    QTest::newRow("empty") << "" << 1;
    // clang-format on
}

void FormTest::clearingTheInput()
{
    QFETCH(QString, input);
    QFETCH(int, notices);
    FormHarness h;
    h.SetInput(input);

    h.Run(QStringLiteral("clear"));

    QVERIFY(h.Value(QStringLiteral("InputMemo")).isEmpty());
    QCOMPARE(h.notices.size(), notices);
    if (notices)
        QCOMPARE(h.notices.first(),
                 (FormHarness::Notice{QStringLiteral("Das Eingabefeld ist bereits leer geschrieben!"),
                                      QStringLiteral("Achtung")}));
    // DelTextBtn stays enabled even after the notice, in contrast to the refused conversion of an
    // empty input.
    QCOMPARE(h.WorkingButtonsEnabled(), QStringLiteral("1001"));
    QCOMPARE(h.Panel(5), QStringLiteral("???"));
}

// Enter stands for UTFBtn and Esc for SeperateBtn, but only where the focused control has no use
// for the key itself: a memo takes Enter as a line break, and a focused button clicks itself. Esc
// in a memo does nothing at all.
void FormTest::enterAndEscRoles_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("hexMemo");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("input");

    const QString insert = QStringLiteral("Trennzeichen einfügen");
    // clang-format off
    QTest::newRow("Enter in the input box types a line break")
        << QStringList{"type=A"} << "InputMemo" << int(Qt::Key_Return) << "" << insert << "A\r\n";
    QTest::newRow("Enter on the check box converts")
        << QStringList{"type=A"} << "CheckBox1" << int(Qt::Key_Return) << "41" << insert << "A";
    QTest::newRow("keypad Enter on the radio converts")
        << QStringList{"type=A"} << "PaddingRadioJA" << int(Qt::Key_Enter) << "41" << insert << "A";
    QTest::newRow("Enter on a focused button clicks that button")
        << QStringList{"type=A"} << "DelTextBtn" << int(Qt::Key_Return) << "" << insert << "";
    // The second conversion leaves UTFBtn disabled. With C typed, Enter would show 43 if it still
    // converted; the expected 42 is the code of B from before.
    QTest::newRow("Enter does nothing while UTFBtn is disabled")
        << QStringList{"type=A", "convert", "reset", "type=B", "convert", "type=C"} << "CheckBox1"
        << int(Qt::Key_Return) << "42" << insert << "C";
    QTest::newRow("Esc on the check box toggles")
        << QStringList{"type=A", "convert"} << "CheckBox1" << int(Qt::Key_Escape) << "41"
        << "Blocktext" << "A";
    QTest::newRow("Esc does nothing while SeperateBtn is disabled")
        << QStringList{"type=A"} << "CheckBox1" << int(Qt::Key_Escape) << "" << insert << "A";
    QTest::newRow("Esc in a memo does nothing")
        << QStringList{"type=A", "convert"} << "InputMemo" << int(Qt::Key_Escape) << "41" << insert << "A";
    // clang-format on
}

void FormTest::enterAndEscRoles()
{
    QFETCH(QStringList, before);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, hexMemo);
    QFETCH(QString, caption);
    QFETCH(QString, input);
    FormHarness h;
    for (const QString& action : before)
        h.Run(action);
    auto* target = h.form.findChild<QWidget*>(focus);
    target->setFocus();
    // Puts the caret at the end, so that Enter turns A into A and a line break, not the other way
    // round.
    if (auto* memo = qobject_cast<Memo*>(target))
        memo->SetSelection(memo->Length(), memo->Length());

    QTest::keyClick(target, Qt::Key(key));

    QCOMPARE(h.Value(QStringLiteral("UTF8HEXMemo")), hexMemo);
    QCOMPARE(h.Value(QStringLiteral("caption")), caption);
    QCOMPARE(h.Value(QStringLiteral("InputMemo")), input);
}

// The letters underlined on RetryBtn and CloseBtn work with Alt everywhere, and without Alt
// wherever the focused control does not take text. In the input box a plain W is typed.
void FormTest::accessKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("resets");
    QTest::addColumn<bool>("closes");

    // clang-format off
    QTest::newRow("Alt+W in the input box resets") << "InputMemo" << int(Qt::Key_W) << int(Qt::AltModifier) << true << false;
    QTest::newRow("Alt+C in the input box closes") << "InputMemo" << int(Qt::Key_C) << int(Qt::AltModifier) << false << true;
    QTest::newRow("W on a button resets") << "CloseBtn" << int(Qt::Key_W) << int(Qt::NoModifier) << true << false;
    QTest::newRow("C on the check box closes") << "CheckBox1" << int(Qt::Key_C) << int(Qt::NoModifier) << false << true;
    QTest::newRow("W on the radio resets") << "PaddingRadioJA" << int(Qt::Key_W) << int(Qt::NoModifier) << true << false;
    QTest::newRow("W in the input box types") << "InputMemo" << int(Qt::Key_W) << int(Qt::NoModifier) << false << false;
    // clang-format on
}

void FormTest::accessKeys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, resets);
    QFETCH(bool, closes);
    FormHarness h;
    Activate(h.form);
    // With a text in the box, an empty box afterwards is proof of a reset.
    h.SetInput(QStringLiteral("A"));
    auto* target = h.form.findChild<QWidget*>(focus);
    target->setFocus();

    // Through the window, as the system delivers keys, so that shortcuts are seen.
    QTest::keyClick(h.form.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(h.form.isVisible(), !closes);
    QCOMPARE(h.Value(QStringLiteral("InputMemo")).isEmpty(), resets);
    // No row converts anything, so the counter still has its question marks unless the reset has
    // written a 0.
    QCOMPARE(h.Value(QStringLiteral("CharacterCounterLbl")), resets ? QStringLiteral("0") : QStringLiteral("???"));
    // Once the form has closed there is no focus left in it to compare.
    if (!closes)
        QCOMPARE(QApplication::focusWidget(), target); // the focus stays where it was
}

// UTFBtn is the default button while the focus is on a control that is not a button. A focused
// button takes the role over, and the last step shows that UTFBtn gets it back.
void FormTest::defaultButtonFrameFollowsTheFocus()
{
    FormHarness h;
    Activate(h.form);
    BitBtn* defaultButton = h.Button(QStringLiteral("UTFBtn"));

    h.CheckBox()->setFocus();
    QVERIFY(defaultButton->isDefault());
    h.Button(QStringLiteral("CloseBtn"))->setFocus();
    QVERIFY(!defaultButton->isDefault());
    h.MemoNamed(QStringLiteral("InputMemo"))->setFocus();
    QVERIFY(defaultButton->isDefault());
}

// The first name is repeated at the end, so that the test also covers the step that closes the
// circle. Disabled buttons are left out: SeperateBtn and BASE64Btn at the start, UTFBtn and
// DelTextBtn after a conversion. A radio group is a single stop, at its selected button, so the
// second row expects PaddingRadioNEIN.
void FormTest::focusOrder_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("order");

    // clang-format off
    QTest::newRow("start-up") << QStringList{}
                              << QStringList{"InputMemo", "UTFBtn", "UTF8HEXMemo", "UTF8BitstreamMemo", "DelTextBtn",
                                             "CloseBtn", "RetryBtn", "PaddingRadioJA", "CheckBox1",
                                             "BASE64BitstreamMemo", "BASE64Memo", "CharsetRadioWindows1252",
                                             "PictureBtn", "InputMemo"};
    QTest::newRow("after a conversion, NEIN selected")
        << QStringList{"type=A", "convert", "NEIN"}
        << QStringList{"InputMemo", "UTF8HEXMemo", "UTF8BitstreamMemo", "SeperateBtn", "BASE64Btn", "CloseBtn",
                       "RetryBtn", "PaddingRadioNEIN", "CheckBox1", "BASE64BitstreamMemo", "BASE64Memo",
                       "CharsetRadioWindows1252", "PictureBtn", "InputMemo"};
    // clang-format on
}

void FormTest::focusOrder()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, order);
    FormHarness h;
    Activate(h.form);
    for (const QString& action : before)
        h.Run(action);
    h.MemoNamed(QStringLiteral("InputMemo"))->setFocus();

    QStringList forward{QApplication::focusWidget()->objectName()};
    // The first name is already in the list, so 14 names take 13 key presses. Each press goes to
    // the control that has the focus at that moment; a memo, too, must pass Tab on and not type
    // it.
    for (int step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    // Starts where the way forward ended, which is the input box again if the circle closes.
    QStringList backward{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Put in front, so that the way back reads in forward order and can be compared with the
        // same list.
        backward.prepend(QApplication::focusWidget()->objectName());
    }

    QCOMPARE(forward, order);
    QCOMPARE(backward, order);
}

// A plain QApplication is enough here, because these tests look at the form and its notices and
// not at the program's own error box.
QTEST_MAIN(FormTest)
#include "FormTest.moc"
