// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook (F1) and "What's this?" (Shift+F1), each from the keyboard.
#include "FormHarness.h"

#include "Handbook.h"
#include "Memo.h"
#include "TForm1.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWhatsThis>

// Runs the form's two kinds of help from the keyboard: the handbook window and the "What's this?"
// texts. Each test function, and each row of the data-driven one, gets a fresh form from init()
// and gives it up in cleanup(), so no action leaks into the next run. The tests bring the form
// into a state, send a key, and then read the handbook's browser or the popup. The row table ties
// each control to a section anchor, and its test follows that anchor from the help text to the
// caret in the handbook.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void f1OpensTheHandbookBesideTheWindow();
    void everyLinkOfTheHandbookLeadsToAHeading();
    void shiftF1ExplainsTheFocusedControl_data();
    void shiftF1ExplainsTheFocusedControl();

private:
    std::unique_ptr<FormHarness> h;
};

void HelpTest::init()
{
    h = std::make_unique<FormHarness>();
    QApplication::setActiveWindow(&h->form);
    // Without an active window hasFocus() is false for its controls, so the focus checks in the
    // tests depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&h->form));
}

void HelpTest::cleanup()
{
    h.reset();
}

void HelpTest::f1OpensTheHandbookBesideTheWindow()
{
    // Taken before F1 and compared afterwards: the handbook must not move or resize the form's own
    // controls.
    const QRect layout = h->MemoNamed(QStringLiteral("BASE64Memo"))->geometry();
    Memo* input = h->MemoNamed(QStringLiteral("InputMemo"));
    input->setFocus();

    QTest::keyClick(input, Qt::Key_F1);

    Handbook* handbook = &h->form.HandbookWindow();
    QTRY_VERIFY(handbook->isVisible());
    QVERIFY(handbook->isWindow());
    QVERIFY(!handbook->isModal());
    QCOMPARE(h->MemoNamed(QStringLiteral("BASE64Memo"))->geometry(), layout);
    QVERIFY(handbook->Browser()->toPlainText().startsWith(QStringLiteral("Handbuch der Base64-Werkstatt")));
    // The main window stays usable while the handbook is open.
    h->Run(QStringLiteral("type=A"));
    h->Run(QStringLiteral("convert"));
    QCOMPARE(h->Value(QStringLiteral("UTF8HEXMemo")), QStringLiteral("41"));

    // Esc belongs to the handbook, so its window is made active again after the work in the main
    // form.
    handbook->activateWindow();
    QTest::keyClick(handbook->Browser(), Qt::Key_Escape);
    QTRY_VERIFY(!handbook->isVisible());
}

// Every link leads to a heading, every section is listed, and the keyboard follows a link.
void HelpTest::everyLinkOfTheHandbookLeadsToAHeading()
{
    Handbook* handbook = &h->form.HandbookWindow();
    handbook->ShowSection();
    const QStringList anchors = handbook->Anchors();
    // A lower bound, so that the checks below cannot pass on an empty handbook.
    QVERIFY(anchors.size() >= 12);
    QStringList links;
    // A text block falls into fragments of equal format, so one link can span several of them and
    // a section can be linked more than once; contains() keeps each target once.
    for (QTextBlock block = handbook->Browser()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString href = fragment.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && !links.contains(href))
                links << href;
        }
    }
    // mid(1) cuts the leading #, because Anchors() lists the bare names.
    for (const QString& link : links)
        QVERIFY2(link.startsWith(u'#') && anchors.contains(link.mid(1)), qPrintable(link));
    QCOMPARE(links.size(), anchors.size() - 1); // the table of contents lists every section but the title

    // Tab to the third link of the contents, Enter: the caret stands at that section.
    QTRY_VERIFY(handbook->Browser()->hasFocus());
    // In the text browser each Tab selects the next link, so three presses reach the third.
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(handbook->Browser(), Qt::Key_Tab);
    QTest::keyClick(handbook->Browser(), Qt::Key_Return);
    QTRY_COMPARE(handbook->Browser()->textCursor().block().text(), QStringLiteral("UTF-8 Bitmuster konvertieren"));
}

void HelpTest::shiftF1ExplainsTheFocusedControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("before"); // so that the control is enabled
    QTest::addColumn<QString>("section");

    const QStringList start;
    // These actions come first because a disabled control cannot take the focus: SeperateBtn and
    // BASE64Btn need a conversion.
    const QStringList converted{"type=AB", "convert"};
    const QStringList encoded{"type=AB", "convert", "base64"};
    // clang-format off
    QTest::newRow("input box") << "InputMemo" << start << "eingabetext";
    QTest::newRow("conversion") << "UTFBtn" << start << "utf-8-bitmuster-konvertieren";
    QTest::newRow("hex box") << "UTF8HEXMemo" << converted << "utf-8-bitmuster-konvertieren";
    QTest::newRow("bit box") << "UTF8BitstreamMemo" << converted << "utf-8-bitmuster-konvertieren";
    QTest::newRow("toggle") << "SeperateBtn" << converted << "trennzeichen-einfügen-und-blocktext";
    QTest::newRow("Base64 button") << "BASE64Btn" << converted << "base64-code";
    QTest::newRow("clearing") << "DelTextBtn" << start << "wiederholen-eingabetext-löschen-schließen";
    QTest::newRow("closing") << "CloseBtn" << start << "wiederholen-eingabetext-löschen-schließen";
    QTest::newRow("reset") << "RetryBtn" << start << "wiederholen-eingabetext-löschen-schließen";
    QTest::newRow("padding choice") << "PaddingRadioJA" << start << "padding-ausgabe";
    QTest::newRow("6-bit groups") << "BASE64BitstreamMemo" << encoded << "base64-code";
    QTest::newRow("Base64 box") << "BASE64Memo" << encoded << "base64-code";
    // clang-format on
}

// Shift+F1 on the focused control: two or three sentences and a link that opens its section.
void HelpTest::shiftF1ExplainsTheFocusedControl()
{
    QFETCH(QString, control);
    QFETCH(QStringList, before);
    QFETCH(QString, section);
    for (const QString& action : before)
        h->Run(action);
    auto* widget = h->form.findChild<QWidget*>(control);
    QVERIFY(widget);
    widget->setFocus();
    // A control without a text of its own is explained by its direct parent, which is then also
    // the receiver of the link click below.
    QWidget* explained = widget->whatsThis().isEmpty() ? widget->parentWidget() : widget;
    const QString text = explained->whatsThis();
    QVERIFY(text.contains(QStringLiteral("<a href=\"#%1\">").arg(section)));
    QVERIFY(h->form.HandbookWindow().Anchors().contains(section));
    // Full stops stand in for sentences. The tags are removed first, so that a point inside one
    // does not count, and the work is done on a copy because remove() changes its string.
    const qsizetype sentences = QString(text).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).count(u'.');
    QVERIFY2(sentences >= 2 && sentences <= 4, qPrintable(text));

    // keyClick() delivers to the given widget whether or not it has the focus, so the focus is
    // checked separately.
    QVERIFY(widget->hasFocus());
    QTest::keyClick(widget, Qt::Key_F1, Qt::ShiftModifier);
    // The popup's class is internal to Qt and can only be recognised by its name.
    const auto shown = [] { // Qt's "What's this?" popup
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [](QWidget* window) { return window->isVisible() && window->inherits("QWhatsThat"); });
    };
    QTRY_VERIFY2(shown(), "no \"What's this?\" text shown");
    // Closes the popup, so that it cannot count as shown in the next row.
    QWhatsThis::hideText();

    // Its link, as Qt sends it when the learner clicks it.
    QWhatsThisClickedEvent clicked(QStringLiteral("#") + section);
    QCoreApplication::sendEvent(explained, &clicked);
    QTRY_VERIFY(h->form.HandbookWindow().isVisible());
    // The heading under the caret is turned back into its anchor, which shows that the right
    // section was opened and not merely the window.
    QCOMPARE(HeadingAnchor(h->form.HandbookWindow().Browser()->textCursor().block().text()), section);
}

QTEST_MAIN(HelpTest)

#include "HelpTest.moc"
