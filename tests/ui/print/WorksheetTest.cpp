// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet (Ctrl+P), printed or written as a PDF file, read back with
// poppler's pdftotext and compared with what the window shows for the same input.
#include "FormHarness.h"

#include "ClassSetPages.h"
#include "DrawnBoxes.h"
#include "Memo.h"
#include "TForm1.h"
#include "WorksheetPages.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <array>

namespace {

QString PdfPage(const QString& file, int page)
{
    return PdfText(file, page, page);
}

// Where pdftotext finds the first word of a page, in points: xMin, yMin, xMax, yMax.
QList<double> FirstWordBox(const QString& file, int page)
{
    const QRegularExpressionMatch word
        = QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                            "yMax=\"([\\d.]+)\">"))
              .match(PdfText(file, page, page, QStringLiteral("-bbox")));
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

// What a box of each row holds, in the words under the row's name; pdftotext reads them before the row's answers.
const std::pair<const char*, const char*> kRowWords[] = {{"Hex-Codes", "je Kästchen zwei Hex-Ziffern"},
                                                         {"Bits", "je Kästchen acht Bits"},
                                                         {"6-Bit-Gruppen", "je Kästchen sechs Bits"},
                                                         {"Base64", "je Kästchen ein Zeichen"}};

QString WithoutRowWords(QString text)
{
    for (const auto& [row, words] : kRowWords)
        text.remove(WithoutBlanks(QString::fromUtf8(words)));
    return text;
}

// The code table a pupil needs for a text, as Qt's encoder makes it: the printable ASCII characters, then each
// other character once, named as the sheet names it.
QList<QPair<QString, QString>> CodeTableFor(const QString& text, const QString& charset)
{
    QStringEncoder encoder(qPrintable(charset));
    const auto hex = [&](const QString& character) {
        return QString::fromLatin1(QByteArray(encoder.encode(character)).toHex(' ').toUpper());
    };
    QList<QPair<QString, QString>> cells;
    for (char16_t code = u' '; code <= u'~'; ++code)
        cells.append({SheetName(QChar(code)), hex(QString(QChar(code)))});
    QString withCrLf = text;
    withCrLf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QString others;
    for (const QChar character : withCrLf) {
        if ((character < u' ' || character > u'~') && !others.contains(character))
            others += character;
    }
    const std::pair<QChar, const char*> unseen[] = {{u'\r', "CR"}, {u'\n', "LF"}};
    for (const QChar character : others) {
        QString name(character);
        for (const auto& [byte, abbreviation] : unseen) {
            if (character == byte)
                name = QString::fromLatin1(abbreviation);
        }
        cells.append({name, hex(QString(character))});
    }
    return cells;
}

// What each box of a worksheet holds, line by line: per block the window's hex codes, bits, 6-bit groups and
// Base64 characters, then the seven counters; each box given its row's figure (characters or bits per box).
QList<QList<int>> PerBoxOfTheWindowsStages(const FormHarness& h, std::array<int, 5> perRow)
{
    const auto [hex, bits, groups, code, counters] = perRow;
    const qsizetype bytes = h.Value(QStringLiteral("UTF8HEXMemo")).split(u' ').size();
    const qsizetype groupCount = h.Value(QStringLiteral("BASE64BitstreamMemo")).split(u' ').size();
    const qsizetype codeLength = h.Value(QStringLiteral("BASE64Memo")).size();
    QList<QList<int>> lines;
    for (qsizetype block = 0; 3 * block < bytes; ++block) {
        const qsizetype blockBytes = std::min<qsizetype>(3, bytes - 3 * block);
        lines << QList<int>(blockBytes, hex) << QList<int>(blockBytes, bits)
              << QList<int>(std::min<qsizetype>(4, groupCount - 4 * block), groups)
              << QList<int>(std::min<qsizetype>(4, codeLength - 4 * block), code);
    }
    for (int counter = 0; counter < 7; ++counter)
        lines << QList<int>{counters};
    return lines;
}

} // namespace

class WorksheetTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theWorksheetHoldsTheStagesTheWindowShows_data();
    void theWorksheetHoldsTheStagesTheWindowShows();
    void aWorksheetOfNoTextIsRefused_data();
    void aWorksheetOfNoTextIsRefused();
    void aWorksheetThatCannotBeWrittenShowsTheErrorBox();
    void aCancelledDialogWritesNothing();
    void aPrinterGetsTheSameSheet();
    void everyBlockHasABoxPerItemAtPenSize_data();
    void everyBlockHasABoxPerItemAtPenSize();
    void everyRowSaysWhatOneOfItsBoxesHolds();
    void theWorksheetCarriesTheCodeTableOfItsText_data();
    void theWorksheetCarriesTheCodeTableOfItsText();
    void aBoxOfBitsHasAFaintCellPerBit_data();
    void aBoxOfBitsHasAFaintCellPerBit();
    void theSaveDialogStartsWhereTheLastFileWent();
    void theSavedSheetSaysWhereItIs_data();
    void theSavedSheetSaysWhereItIs();

private:
    QString WorksheetFileOf(const QString& input); // the PDF's path, after Ctrl+P
    std::unique_ptr<FormHarness> h;
    std::unique_ptr<ReplacedDialogs> dialogs;
    QTemporaryDir folder;
    QString asked;
    std::function<PrintChoice(QPrinter&)> printer;
    std::function<void()> onSaveFile;
    QString suggested; // where the last save dialog started
    QStringList errors;
};

void WorksheetTest::init()
{
    h = std::make_unique<FormHarness>();
    QApplication::setActiveWindow(&h->form);
    QVERIFY(QTest::qWaitForWindowActive(&h->form));
    asked = folder.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    QFile::remove(asked);
    // As on a machine without printers, whatever this one has.
    printer = [](QPrinter&) { return PrintChoice::NoPrinter; };
    onSaveFile = nullptr;
    errors.clear();
    dialogs = std::make_unique<ReplacedDialogs>([this](Dialogs& replaced) {
        replaced.saveFile = [this](const QString&, const QString& suggestedPath, const QString&) {
            suggested = suggestedPath;
            if (onSaveFile)
                onSaveFile();
            return asked;
        };
        replaced.printer = [this](QPrinter& device) { return printer(device); };
        replaced.handlerError = [this](const std::exception& error) { errors << error.what(); };
    });
}

void WorksheetTest::cleanup()
{
    dialogs.reset();
    h.reset();
}

QString WorksheetTest::WorksheetFileOf(const QString& input)
{
    h->Run(QStringLiteral("type=") + input);
    Memo* memo = h->MemoNamed(QStringLiteral("InputMemo"));
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_P, Qt::ControlModifier);
    return asked;
}

void WorksheetTest::theWorksheetHoldsTheStagesTheWindowShows_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("cut");

    const QString sheetFull = QString(3 * kWorksheetRows, u'x');
    // clang-format off
    QTest::newRow("Man") << "Man" << false;
    QTest::newRow("AB") << "AB" << false;
    QTest::newRow("A") << "A" << false;
    QTest::newRow("a line break") << "Zeile 1\nZeile 2" << false;
    QTest::newRow("as much as a sheet holds") << sheetFull << false;
    QTest::newRow("one byte more than a sheet holds") << sheetFull + u'y' << true;
    // clang-format on
}

// The solution pages hold, block by block, the characters and the stages
// that the window shows after converting, grouping and encoding the same
// text, each row after its name, and the window's counters; the exercise
// pages the characters only.
void WorksheetTest::theWorksheetHoldsTheStagesTheWindowShows()
{
    QFETCH(QString, input);
    QFETCH(bool, cut);
    const QString file = WorksheetFileOf(input);
    QVERIFY(errors.isEmpty());
    QTRY_VERIFY(QFile::exists(file));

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

    const QString text = PdfText(file);
    const qsizetype solutionStart = text.indexOf(QStringLiteral("Lösung: Base64 von Hand"));
    QVERIFY(solutionStart > 0);
    const QString solution = WithoutRowWords(WithoutBlanks(text.mid(solutionStart)));
    QVERIFY(text.left(solutionStart).endsWith(u'\f')); // on a page of its own
    qsizetype at = 0;
    for (qsizetype block = 0; 3 * block < hex.size(); ++block) {
        const qsizetype bytes = std::min<qsizetype>(3, hex.size() - 3 * block);
        const qsizetype groupCount = std::min<qsizetype>(4, groups.size() - 4 * block);
        const QString expected = QStringLiteral("Zeichen") + names.mid(3 * block, bytes).join(QString())
            + QStringLiteral("Hex-Codes") + hex.mid(3 * block, bytes).join(QString()) + QStringLiteral("Bits")
            + bits.mid(3 * block, bytes).join(QString()) + QStringLiteral("6-Bit-Gruppen")
            + groups.mid(4 * block, groupCount).join(QString()) + QStringLiteral("Base64") + code.mid(4 * block, 4);
        const qsizetype found = solution.indexOf(expected, at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("block %1: %2").arg(block).arg(expected)));
        at = found + expected.size();
    }
    QStringList counterLines; // each line of the solution, without blanks
    for (const QString& line : text.mid(solutionStart).split(u'\n'))
        counterLines << WithoutBlanks(line);
    for (const auto& [label, value] : {std::pair{"Zeichen:", h->Panel(1)},
                                       {"Hex-Codes:", h->Panel(3)},
                                       {"Bits:", h->Panel(5)},
                                       {"6-Bit-Gruppen:", h->Panel(7)},
                                       {"Padding-Bits:", h->Panel(9)},
                                       {"Base64-Zeichen:", h->Value(QStringLiteral("BASE64Edit"))},
                                       {"Verhältnis:", h->Value(QStringLiteral("PercentLbl")) + u'%'}})
        QVERIFY2(counterLines.contains(QString::fromUtf8(label) + value), qPrintable(QString::fromUtf8(label) + value));

    const QString exercise = WithoutBlanks(text.left(solutionStart));
    QVERIFY(exercise.contains(QStringLiteral("Arbeitsblatt")));
    QVERIFY(exercise.contains(QStringLiteral("Zeichen") + names.mid(0, 3).join(QString())));
    // Empty boxes: one row's name and words after the other.
    QVERIFY(exercise.contains(QStringLiteral("Hex-CodesjeKästchenzweiHex-ZiffernBitsjeKästchenachtBits")));
    QVERIFY(!exercise.contains(QStringLiteral("Hex-Codes") + hex.mid(0, 3).join(QString())));
    QVERIFY(!exercise.contains(QStringLiteral("Base64") + code.left(4)));
    const QString cutNote = QStringLiteral("DasBlattzeigtdieersten%1von%2Zeichen").arg(shown.size()).arg(input.size());
    QCOMPARE(exercise.contains(cutNote), cut);
}

void WorksheetTest::aWorksheetOfNoTextIsRefused_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("notice");

    // clang-format off
    QTest::newRow("empty") << "" << "Die Eingabeseite darf nicht leer sein!";
    QTest::newRow("a character outside Windows-1252") << "aŁ" << "(U+0141) an Position 2";
    // clang-format on
}

// Refused as the conversion refuses it, before any file is asked for.
void WorksheetTest::aWorksheetOfNoTextIsRefused()
{
    QFETCH(QString, input);
    QFETCH(QString, notice);
    bool askedForFile = false;
    onSaveFile = [&] { askedForFile = true; };

    WorksheetFileOf(input);

    QCOMPARE(h->notices.size(), 1);
    QVERIFY2(h->notices[0].text.contains(notice), qPrintable(h->notices[0].text));
    QCOMPARE(h->notices[0].caption, QStringLiteral("Achtung"));
    QVERIFY(!askedForFile);
    QVERIFY(QDir(folder.path()).isEmpty());
}

void WorksheetTest::aWorksheetThatCannotBeWrittenShowsTheErrorBox()
{
    asked = folder.filePath(QStringLiteral("kein Ordner/Arbeitsblatt.pdf"));
    h->Run(QStringLiteral("type=Man"));
    h->Run(QStringLiteral("convert"));
    const QString hexBefore = h->Value(QStringLiteral("UTF8HEXMemo"));

    WorksheetFileOf(QStringLiteral("Man"));

    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(QStringLiteral("Das Arbeitsblatt konnte nicht")), qPrintable(errors[0]));
    QCOMPARE(h->Value(QStringLiteral("UTF8HEXMemo")), hexBefore);
    QCOMPARE(h->Value(QStringLiteral("InputMemo")), QStringLiteral("Man"));
}

void WorksheetTest::aCancelledDialogWritesNothing()
{
    asked.clear();
    WorksheetFileOf(QStringLiteral("Man"));
    QVERIFY(errors.isEmpty());
    QVERIFY(QDir(folder.path()).isEmpty());
}

// Where a printer exists the print dialog takes over; the printer, at its
// own resolution, gets the same pages as the PDF file, word for word and in
// the same places: pdftotext's layout (only the blank lines it puts between
// rows follow sub-point differences) and the first word's box in points.
void WorksheetTest::aPrinterGetsTheSameSheet()
{
    const QString written = WorksheetFileOf(QStringLiteral("Hallo\nWelt"));
    QTRY_VERIFY(QFile::exists(written));
    const QString printed = folder.filePath(QStringLiteral("gedruckt.pdf"));
    bool dialogShown = false;
    printer = [&](QPrinter& device) {
        dialogShown = true;
        device.setOutputFormat(QPrinter::PdfFormat); // as "Print to file" in Qt's dialog
        device.setOutputFileName(printed);
        return PrintChoice::Print;
    };
    asked = folder.filePath(QStringLiteral("nicht gefragt.pdf"));

    Memo* memo = h->MemoNamed(QStringLiteral("InputMemo"));
    QTest::keyClick(memo, Qt::Key_P, Qt::ControlModifier);

    QVERIFY(dialogShown);
    QTRY_VERIFY(QFile::exists(printed));
    QVERIFY(!QFile::exists(asked)); // no file dialog as well
    for (const int page : {1, 2}) {
        const QString text = PdfPage(printed, page);
        QVERIFY(text.contains(QStringLiteral("Base64 von Hand")));
        QCOMPARE(NonEmptyLines(text), NonEmptyLines(PdfPage(written, page)));
        const QList<double> printedBox = FirstWordBox(printed, page);
        const QList<double> writtenBox = FirstWordBox(written, page);
        QCOMPARE(printedBox.size(), 4);
        QCOMPARE(writtenBox.size(), 4);
        for (int coordinate = 0; coordinate < 4; ++coordinate) // the same place and size on the page, to a point
            QVERIFY2(
                std::abs(printedBox[coordinate] - writtenBox[coordinate]) < 1.0,
                qPrintable(QStringLiteral("%1 against %2").arg(printedBox[coordinate]).arg(writtenBox[coordinate])));
    }
}

void WorksheetTest::everyBlockHasABoxPerItemAtPenSize_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("withMarks");

    // clang-format off
    QTest::newRow("three bytes a block") << "Man Man" << true;
    QTest::newRow("two marks in the last block") << "Hallo Welt" << true;
    QTest::newRow("one mark") << "AB" << true;
    QTest::newRow("no marks asked for") << "Hallo Welt" << false;
    QTest::newRow("a line break") << "A\nB" << true;
    QTest::newRow("blocks over several pages") << "Base64 macht aus drei Bytes vier Zeichen." << true;
    // clang-format on
}

// The exercise pages and the solution pages as drawn, measured in
// millimetres: for each block of three bytes four lines of boxes, in them
// one box per hex code, per byte's bits, per 6-bit group and per Base64
// character ("=" included); then a box per counter. Every character to be
// written has the 5 mm of a school square, every box is 7 mm high. The
// model is the window's own stages of the text.
void WorksheetTest::everyBlockHasABoxPerItemAtPenSize()
{
    QFETCH(QString, input);
    QFETCH(bool, withMarks);
    if (!withMarks)
        h->Run(QStringLiteral("NEIN"));
    const QString file = WorksheetFileOf(input);
    QTRY_VERIFY(QFile::exists(file));
    h->Run(QStringLiteral("type=") + input);
    for (const char* action : {"convert", "toggle", "base64"})
        h->Run(QString::fromLatin1(action));
    const QList<QList<int>> expected = PerBoxOfTheWindowsStages(*h, {2, 8, 6, 1, 8}); // characters

    constexpr int kDpi = 144;
    const QString text = PdfText(file);
    const int solutionPage = static_cast<int>(text.left(text.indexOf(QStringLiteral("Lösung:"))).count(u'\f')) + 1;
    const int pages = PdfPageCount(file);
    QVERIFY(solutionPage > 1);
    for (const auto& [first, last] : {std::pair{1, solutionPage - 1}, {solutionPage, pages}}) {
        const QList<QList<QRect>> lines = BoxLinesOfPages(file, first, last, kDpi);
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype line = 0; line < lines.size(); ++line) {
            QCOMPARE(lines[line].size(), expected[line].size());
            for (qsizetype box = 0; box < lines[line].size(); ++box) {
                const QRect drawn = lines[line][box];
                const QString where
                    = QStringLiteral("pages %1-%2, line %3, box %4").arg(first).arg(last).arg(line).arg(box);
                QVERIFY2(Millimetres(drawn.width(), kDpi) >= 5.0 * expected[line][box], qPrintable(where));
                QVERIFY2(Millimetres(drawn.height(), kDpi) >= 7.0, qPrintable(where));
            }
        }
    }
}

// Each row of boxes, on the exercise pages and the solution pages, says
// under its name what one box holds; the instructions say where to look.
void WorksheetTest::everyRowSaysWhatOneOfItsBoxesHolds()
{
    const QString file = WorksheetFileOf(QStringLiteral("Hallo Welt"));
    QTRY_VERIFY(QFile::exists(file));
    const QString text = WithoutBlanks(PdfText(file));
    constexpr int kBlocks = 4;
    for (const auto& [row, words] : kRowWords) {
        const QString named = WithoutBlanks(QString::fromUtf8(row) + QString::fromUtf8(words));
        QCOMPARE(text.count(named), 2 * kBlocks);
    }
    QVERIFY(text.contains(QStringLiteral("VorjederReihesteht,wasineinKästchenkommt.")));
    QVERIFY(!text.contains(QStringLiteral("InjedesKästchenkommteinZeichen")));
}

void WorksheetTest::theWorksheetCarriesTheCodeTableOfItsText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("charset");

    // clang-format off
    QTest::newRow("printable ASCII") << "Man" << "Windows-1252";
    QTest::newRow("umlauts, a line break and the euro") << "Grüße, Welt!\nfür 5 €" << "Windows-1252";
    QTest::newRow("the same in UTF-8") << "Grüße, Welt!\nfür 5 €" << "UTF-8";
    // clang-format on
}

// The exercise pages hold the code table a pupil needs, after the blocks:
// every printable ASCII character with its hex code, then every other
// character of the text, in the character set chosen as Qt's encoder has
// it; the solution pages need none.
void WorksheetTest::theWorksheetCarriesTheCodeTableOfItsText()
{
    QFETCH(QString, input);
    QFETCH(QString, charset);
    if (charset == QStringLiteral("UTF-8"))
        h->form.findChild<QRadioButton*>(QStringLiteral("CharsetRadioUtf8"))->setChecked(true);
    const QString file = WorksheetFileOf(input);
    QTRY_VERIFY(QFile::exists(file));
    const QString text = PdfText(file);
    const QString heading = QStringLiteral("Hex-Codes in ") + charset;
    const qsizetype start = text.indexOf(heading);
    // Up to the counters, or the page's end where they go on to the next.
    const qsizetype end = std::min(text.indexOf(QStringLiteral("Zähler"), start), text.indexOf(u'\f', start));
    const qsizetype solution = text.indexOf(QStringLiteral("Lösung: Base64 von Hand"));
    QVERIFY(start > text.indexOf(QStringLiteral("Das Base64-Alphabet")));
    QVERIFY(text.indexOf(QStringLiteral("je Kästchen ein Zeichen"), start) > solution); // after the last block
    QVERIFY(end > start);
    QCOMPARE(CodeCells(text.mid(start + heading.size(), end - start - heading.size())), CodeTableFor(input, charset));
    QCOMPARE(text.count(heading), 1);
}

void WorksheetTest::aBoxOfBitsHasAFaintCellPerBit_data()
{
    QTest::addColumn<QString>("input");

    // clang-format off
    QTest::newRow("three bytes a block") << "Man";
    QTest::newRow("two marks in the last block") << "Hallo Welt";
    // clang-format on
}

// As drawn: in each box of eight bits seven faint lines, in each of six bits
// five, a school square (5 mm) apart in the middle of the box and lighter
// than its edges, on the exercise pages and between the written bits of the
// solution; no other box has any. The model is the window's own stages.
void WorksheetTest::aBoxOfBitsHasAFaintCellPerBit()
{
    QFETCH(QString, input);
    const QString file = WorksheetFileOf(input);
    QTRY_VERIFY(QFile::exists(file));
    h->Run(QStringLiteral("type=") + input);
    for (const char* action : {"convert", "toggle", "base64"})
        h->Run(QString::fromLatin1(action));
    const QList<QList<int>> bitsPerBox = PerBoxOfTheWindowsStages(*h, {0, 8, 6, 0, 0});

    constexpr int kDpi = 144;
    const QString text = PdfText(file);
    const int solutionPage = static_cast<int>(text.left(text.indexOf(QStringLiteral("Lösung:"))).count(u'\f')) + 1;
    for (const auto& [first, last] : {std::pair{1, solutionPage - 1}, {solutionPage, PdfPageCount(file)}}) {
        QList<std::pair<QImage, QList<QRect>>> lines; // each with its page
        for (int page = first; page <= last; ++page) {
            const QImage image = RenderedPdfPage(file, page, kDpi);
            for (const QList<QRect>& line : BoxLines(DrawnBoxes(image)))
                lines.append({image, line});
        }
        QCOMPARE(lines.size(), bitsPerBox.size());
        for (qsizetype line = 0; line < lines.size(); ++line) {
            const auto& [image, boxes] = lines[line];
            QCOMPARE(boxes.size(), bitsPerBox[line].size());
            for (qsizetype box = 0; box < boxes.size(); ++box) {
                const int bits = bitsPerBox[line][box];
                const QList<double> faint = FaintLinesIn(image, boxes[box]);
                const QString where
                    = QStringLiteral("pages %1-%2, line %3, box %4").arg(first).arg(last).arg(line).arg(box);
                QVERIFY2(faint.size() == std::max(bits - 1, 0),
                         qPrintable(where + QStringLiteral(": %1 lines").arg(faint.size())));
                const double firstCell = boxes[box].left() + boxes[box].width() / 2.0 - bits * 2.5 * kDpi / 25.4;
                for (qsizetype border = 0; border < faint.size(); ++border)
                    QVERIFY2(std::abs(Millimetres(1, kDpi) * (faint[border] - firstCell) - 5.0 * (border + 1)) < 0.5,
                             qPrintable(where + QStringLiteral(", line %1 at %2").arg(border).arg(faint[border])));
            }
        }
    }
}

// The second save dialog starts in the folder the first file went to, a cancelled one moves it nowhere.
void WorksheetTest::theSaveDialogStartsWhereTheLastFileWent()
{
    for (const QString& name : {QStringLiteral("erster Ordner"), QStringLiteral("zweiter Ordner")}) {
        QVERIFY(QDir(folder.path()).mkpath(name));
        asked = QDir(folder.filePath(name)).filePath(QStringLiteral("Blatt.pdf"));
        WorksheetFileOf(QStringLiteral("Man"));
        QTRY_VERIFY(QFile::exists(asked));
        const QString chosen = asked;
        asked.clear(); // cancelled
        WorksheetFileOf(QStringLiteral("Man"));
        QCOMPARE(QFileInfo(suggested).absolutePath(), QFileInfo(chosen).absolutePath());
        QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("Arbeitsblatt.pdf"));
        WorksheetFileOf(QStringLiteral("Man"));
        QCOMPARE(QFileInfo(suggested).absolutePath(), QFileInfo(chosen).absolutePath());
    }
}

void WorksheetTest::theSavedSheetSaysWhereItIs_data()
{
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("expected");

    const QString file = QStringLiteral("/tmp/Klasse 7b/Blatt.pdf");
    // clang-format off
    QTest::newRow("the worksheet") << SavedWorksheetSpeech(file) << "Arbeitsblatt gespeichert in /tmp/Klasse 7b.";
    QTest::newRow("a class set") << SavedClassSetSpeech(30, file)
                                 << "Klassensatz mit 30 Blättern gespeichert in /tmp/Klasse 7b.";
    // clang-format on
}

void WorksheetTest::theSavedSheetSaysWhereItIs()
{
    QFETCH(QString, said);
    QFETCH(QString, expected);
    QCOMPARE(said, expected);
}

QTEST_MAIN(WorksheetTest)

#include "WorksheetTest.moc"
