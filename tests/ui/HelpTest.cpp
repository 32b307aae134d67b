// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook (F1), "What's this?" (Shift+F1) and the worksheet (Ctrl+P),
// each from the keyboard. The worksheet is read back with poppler's pdftotext
// and compared with what the window shows for the same input.
#include "FormHarness.h"

#include "Handbook.h"
#include "HandlerErrors.h"
#include "Memo.h"
#include "PrintDialog.h"
#include "SaveDialog.h"
#include "TForm1.h"
#include "WorksheetPdf.h"
#include "platform/BitBtn.h"

#include <QApplication>
#include <QPrinter>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWhatsThis>

namespace {

// What a poppler tool prints, or an empty text if it fails.
QString Poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30'000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One page of a PDF as pdftotext reads it in mode ("-layout", "-bbox").
QString PdfPage(const QString& file, int page, const QString& mode = QStringLiteral("-layout"))
{
    const QString number = QString::number(page);
    return Poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), number, QStringLiteral("-l"), number, mode, file, QStringLiteral("-")});
}

int PdfPages(const QString& file)
{
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(Poppler(QStringLiteral("pdfinfo"), {file}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// Where pdftotext finds the first word of a page, in points: xMin, yMin, xMax, yMax.
QList<double> FirstWordBox(const QString& file, int page)
{
    const QRegularExpressionMatch word =
        QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                          "yMax=\"([\\d.]+)\">"))
            .match(PdfPage(file, page, QStringLiteral("-bbox")));
    QList<double> box;
    for (int coordinate = 1; word.hasMatch() && coordinate <= 4; ++coordinate)
        box << word.captured(coordinate).toDouble();
    return box;
}

QStringList NonEmptyLines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    lines.removeAll(QString());
    return lines;
}

QString WithoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// How the sheet writes a byte in its character column.
QString SheetName(QChar character)
{
    if (character == u' ')
        return QStringLiteral("SP");
    return QString(character);
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void f1OpensTheHandbookBesideTheWindow();
    void everyLinkOfTheHandbookLeadsToAHeading();
    void shiftF1ExplainsTheFocusedControl_data();
    void shiftF1ExplainsTheFocusedControl();
    void theWorksheetHoldsTheStagesTheWindowShows_data();
    void theWorksheetHoldsTheStagesTheWindowShows();
    void aWorksheetOfNoTextIsRefused_data();
    void aWorksheetOfNoTextIsRefused();
    void aWorksheetThatCannotBeWrittenShowsTheErrorBox();
    void aCancelledDialogWritesNothing();
    void aPrinterGetsTheSameSheet();

private:
    QString MakeWorksheet(const QString& input); // the PDF's path, after Ctrl+P
    std::unique_ptr<FormHarness> h;
    QTemporaryDir folder;
    QString asked;
    SaveFileAsker previousAsker;
    PrinterAsker previousPrinterAsker;
    QStringList errors;
    HandlerErrorSink previousSink;
};

void HelpTest::init()
{
    h = std::make_unique<FormHarness>();
    QApplication::setActiveWindow(&h->form);
    QVERIFY(QTest::qWaitForWindowActive(&h->form));
    asked = folder.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    QFile::remove(asked);
    previousAsker = SetSaveFileAsker([this](const QString&, const QString&, const QString&) { return asked; });
    // As on a machine without printers, whatever this one has.
    previousPrinterAsker = SetPrinterAsker([](QPrinter&) { return PrintChoice::NoPrinter; });
    errors.clear();
    previousSink = SetHandlerErrorSink([this](const std::exception& error) { errors << error.what(); });
}

void HelpTest::cleanup()
{
    SetSaveFileAsker(previousAsker);
    SetPrinterAsker(previousPrinterAsker);
    SetHandlerErrorSink(previousSink);
    h.reset();
}

void HelpTest::f1OpensTheHandbookBesideTheWindow()
{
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
    QVERIFY(anchors.size() >= 12);
    QStringList links;
    for (QTextBlock block = handbook->Browser()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString href = fragment.fragment().charFormat().anchorHref();
            if (!href.isEmpty() && !links.contains(href))
                links << href;
        }
    }
    for (const QString& link : links)
        QVERIFY2(link.startsWith(u'#') && anchors.contains(link.mid(1)), qPrintable(link));
    QCOMPARE(links.size(), anchors.size() - 1); // the table of contents lists every section but the title

    // Tab to the third link of the contents, Enter: the caret stands at that section.
    QTRY_VERIFY(handbook->Browser()->hasFocus());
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
    const QStringList converted{"type=AB", "convert"};
    const QStringList encoded{"type=AB", "convert", "base64"};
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
    QWidget* explained = widget->whatsThis().isEmpty() ? widget->parentWidget() : widget;
    const QString text = explained->whatsThis();
    QVERIFY(text.contains(QStringLiteral("<a href=\"#%1\">").arg(section)));
    QVERIFY(h->form.HandbookWindow().Anchors().contains(section));
    const qsizetype sentences = QString(text).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).count(u'.');
    QVERIFY2(sentences >= 2 && sentences <= 4, qPrintable(text));

    QVERIFY(widget->hasFocus());
    QTest::keyClick(widget, Qt::Key_F1, Qt::ShiftModifier);
    const auto shown = [] { // Qt's "What's this?" popup
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [](QWidget* window) { return window->isVisible() && window->inherits("QWhatsThat"); });
    };
    QTRY_VERIFY2(shown(), "no \"What's this?\" text shown");
    QWhatsThis::hideText();

    // Its link, as Qt sends it when the learner clicks it.
    QWhatsThisClickedEvent clicked(QStringLiteral("#") + section);
    QCoreApplication::sendEvent(explained, &clicked);
    QTRY_VERIFY(h->form.HandbookWindow().isVisible());
    QCOMPARE(HeadingAnchor(h->form.HandbookWindow().Browser()->textCursor().block().text()), section);
}

QString HelpTest::MakeWorksheet(const QString& input)
{
    h->Run(QStringLiteral("type=") + input);
    Memo* memo = h->MemoNamed(QStringLiteral("InputMemo"));
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_P, Qt::ControlModifier);
    return asked;
}

void HelpTest::theWorksheetHoldsTheStagesTheWindowShows_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("cut");

    const QString pageFull = QString(3 * kWorksheetRows, u'x');
    QTest::newRow("Man") << "Man" << false;
    QTest::newRow("AB") << "AB" << false;
    QTest::newRow("A") << "A" << false;
    QTest::newRow("a line break") << "Zeile 1\nZeile 2" << false;
    QTest::newRow("a full page") << pageFull << false;
    QTest::newRow("one byte more than a page") << pageFull + u'y' << true;
}

// The solution page holds, row by row, the characters and the stages that
// the window shows after converting, grouping and encoding the same text,
// and the window's counters; the exercise page the characters only.
void HelpTest::theWorksheetHoldsTheStagesTheWindowShows()
{
    QFETCH(QString, input);
    QFETCH(bool, cut);
    const QString file = MakeWorksheet(input);
    QVERIFY(errors.isEmpty());
    QTRY_VERIFY(QFile::exists(file));
    QCOMPARE(PdfPages(file), 2);

    // The window's stages of the text the sheet holds.
    const QString shown = cut ? input.left(3 * kWorksheetRows) : input;
    h->Run(QStringLiteral("type=") + shown);
    for (const char* action : {"convert", "toggle", "base64"})
        h->Run(QString::fromLatin1(action));
    const QStringList hex = h->Value(QStringLiteral("UTF8HEXMemo")).split(u' ');
    const QStringList bits = h->Value(QStringLiteral("UTF8BitstreamMemo")).split(u' ');
    const QStringList groups = h->Value(QStringLiteral("BASE64BitstreamMemo")).split(u' ');
    const QString code = h->Value(QStringLiteral("BASE64Memo"));
    QStringList names; // per byte, as the sheet writes its character
    for (const QChar character : shown) {
        if (character == u'\n')
            names << QStringLiteral("CR") << QStringLiteral("LF");
        else
            names << SheetName(character);
    }

    const QString solution = WithoutBlanks(PdfPage(file, 2));
    qsizetype at = 0;
    for (qsizetype row = 0; 3 * row < hex.size(); ++row) {
        const qsizetype bytes = std::min<qsizetype>(3, hex.size() - 3 * row);
        const qsizetype groupCount = std::min<qsizetype>(4, groups.size() - 4 * row);
        const QString expected = names.mid(3 * row, bytes).join(QString()) + hex.mid(3 * row, bytes).join(QString())
            + bits.mid(3 * row, bytes).join(QString()) + groups.mid(4 * row, groupCount).join(QString())
            + code.mid(4 * row, 4);
        const qsizetype found = solution.indexOf(expected, at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(expected)));
        at = found + expected.size();
    }
    QStringList counterLines; // each line of the page, without blanks
    for (const QString& line : PdfPage(file, 2).split(u'\n'))
        counterLines << WithoutBlanks(line);
    for (const auto& [label, value] : {std::pair{"Zeichen:", h->Panel(1)}, {"Hex-Codes:", h->Panel(3)},
                                       {"Bits:", h->Panel(5)}, {"6-Bit-Gruppen:", h->Panel(7)},
                                       {"Padding-Bits:", h->Panel(9)},
                                       {"Base64-Zeichen:", h->Value(QStringLiteral("BASE64Edit"))},
                                       {"Verhältnis:", h->Value(QStringLiteral("PercentLbl")) + u'%'}})
        QVERIFY2(counterLines.contains(QString::fromUtf8(label) + value), qPrintable(QString::fromUtf8(label) + value));

    const QString exercise = WithoutBlanks(PdfPage(file, 1));
    QVERIFY(exercise.contains(QStringLiteral("Arbeitsblatt")));
    QVERIFY(exercise.contains(names.mid(0, 3).join(QString())));
    QVERIFY(!exercise.contains(hex.mid(0, 3).join(QString())));
    QVERIFY(!exercise.contains(code.left(4)));
    const QString cutNote = QStringLiteral("DasBlattzeigtdieersten%1von%2Zeichen").arg(shown.size()).arg(input.size());
    QCOMPARE(exercise.contains(cutNote), cut);
}

void HelpTest::aWorksheetOfNoTextIsRefused_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("notice");

    QTest::newRow("empty") << "" << "Die Eingabeseite darf nicht leer sein!";
    QTest::newRow("a character outside Windows-1252") << "aŁ" << "(U+0141) an Position 2";
}

// Refused as the conversion refuses it, before any file is asked for.
void HelpTest::aWorksheetOfNoTextIsRefused()
{
    QFETCH(QString, input);
    QFETCH(QString, notice);
    bool askedForFile = false;
    SetSaveFileAsker([&](const QString&, const QString&, const QString&) {
        askedForFile = true;
        return asked;
    });

    MakeWorksheet(input);

    QCOMPARE(h->notices.size(), 1);
    QVERIFY2(h->notices[0].text.contains(notice), qPrintable(h->notices[0].text));
    QCOMPARE(h->notices[0].caption, QStringLiteral("Achtung"));
    QVERIFY(!askedForFile);
    QVERIFY(QDir(folder.path()).isEmpty());
}

void HelpTest::aWorksheetThatCannotBeWrittenShowsTheErrorBox()
{
    asked = folder.filePath(QStringLiteral("kein Ordner/Arbeitsblatt.pdf"));
    h->Run(QStringLiteral("type=Man"));
    h->Run(QStringLiteral("convert"));
    const QString hexBefore = h->Value(QStringLiteral("UTF8HEXMemo"));

    MakeWorksheet(QStringLiteral("Man"));

    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(QStringLiteral("Das Arbeitsblatt konnte nicht")), qPrintable(errors[0]));
    QCOMPARE(h->Value(QStringLiteral("UTF8HEXMemo")), hexBefore);
    QCOMPARE(h->Value(QStringLiteral("InputMemo")), QStringLiteral("Man"));
}

void HelpTest::aCancelledDialogWritesNothing()
{
    asked.clear();
    MakeWorksheet(QStringLiteral("Man"));
    QVERIFY(errors.isEmpty());
    QVERIFY(QDir(folder.path()).isEmpty());
}

// Where a printer exists the print dialog takes over; the printer, at its
// own resolution, gets the same pages as the PDF file, word for word and in
// the same places: pdftotext's layout (only the blank lines it puts between
// rows follow sub-point differences) and the first word's box in points.
void HelpTest::aPrinterGetsTheSameSheet()
{
    const QString written = MakeWorksheet(QStringLiteral("Hallo\nWelt"));
    QTRY_VERIFY(QFile::exists(written));
    const QString printed = folder.filePath(QStringLiteral("gedruckt.pdf"));
    bool dialogShown = false;
    SetPrinterAsker([&](QPrinter& printer) {
        dialogShown = true;
        printer.setOutputFormat(QPrinter::PdfFormat); // as "Print to file" in Qt's dialog
        printer.setOutputFileName(printed);
        return PrintChoice::Print;
    });
    asked = folder.filePath(QStringLiteral("nicht gefragt.pdf"));

    Memo* memo = h->MemoNamed(QStringLiteral("InputMemo"));
    QTest::keyClick(memo, Qt::Key_P, Qt::ControlModifier);

    QVERIFY(dialogShown);
    QTRY_VERIFY(QFile::exists(printed));
    QVERIFY(!QFile::exists(asked)); // no file dialog as well
    QVERIFY(QPrinter(QPrinter::HighResolution).resolution() > 72);
    for (const int page : {1, 2}) {
        const QString text = PdfPage(printed, page);
        QVERIFY(text.contains(QStringLiteral("Base64 von Hand")));
        QCOMPARE(NonEmptyLines(text), NonEmptyLines(PdfPage(written, page)));
        const QList<double> printedBox = FirstWordBox(printed, page);
        const QList<double> writtenBox = FirstWordBox(written, page);
        QCOMPARE(printedBox.size(), 4);
        QCOMPARE(writtenBox.size(), 4);
        for (int coordinate = 0; coordinate < 4; ++coordinate) // the same place and size on the page, to a point
            QVERIFY2(std::abs(printedBox[coordinate] - writtenBox[coordinate]) < 1.0,
                     qPrintable(QStringLiteral("%1 against %2").arg(printedBox[coordinate]).arg(writtenBox[coordinate])));
    }
}

QTEST_MAIN(HelpTest)

#include "HelpTest.moc"
