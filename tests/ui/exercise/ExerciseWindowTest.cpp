// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises (F2) by keyboard alone, as a learner works them, with the
// answers made by a model of the stages written here on Qt's own hex and
// Base64; and the class set (Ctrl+P there), read back with pdftotext.
#include "FormHarness.h"

#include "DrawnBoxes.h"
#include "ExerciseTablesPanel.h"
#include "ExerciseWindow.h"
#include "Handbook.h"
#include "Memo.h"
#include "QtStageModel.h"
#include "WindowZoom.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

class ExerciseWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void f2OpensTheExercisesBesideTheWindow();
    void anEncodingTaskSolvedStageByStage();
    void aDecodingTaskSolvedStageByStage();
    void aWrongStageNamesItsSlipAndStays();
    void theSolutionIsShownStageByStage();
    void aNewTaskComesNext();
    void everyTaskChangeIsSaidWithTheFields_data();
    void everyTaskChangeIsSaidWithTheFields();
    void theFocusGoesWhereTheLearnerWritesNext_data();
    void theFocusGoesWhereTheLearnerWritesNext();
    void noLabelHidesItsTextFromAScreenReader();
    void utf8MakesAnUmlautTwoBytes();
    void everyControlIsExplained();
    void aClassSetHasADifferentTaskOnEverySheet_data();
    void aClassSetHasADifferentTaskOnEverySheet();
    void theTablesOpenBesideTheTaskAndZoomWithTheWindow();
    void aScreenReaderReadsTheTablesAsTables_data();
    void aScreenReaderReadsTheTablesAsTables();

private:
    [[nodiscard]] bool Type(Stage stage, const QString& answer);
    QString Feedback() const;
    QString FocusedName() const;
    static QString FocusedObjectName();
    std::unique_ptr<FormHarness> h;
    ExerciseWindow* exercises = nullptr;
};

void ExerciseWindowTest::init()
{
    h = std::make_unique<FormHarness>();
    QApplication::setActiveWindow(&h->form);
    QVERIFY(QTest::qWaitForWindowActive(&h->form));
    h->MemoNamed(QStringLiteral("InputMemo"))->setFocus();
    QTest::keyClick(h->MemoNamed(QStringLiteral("InputMemo")), Qt::Key_F2);
    exercises = h->form.findChild<ExerciseWindow*>();
    QVERIFY(exercises);
    QTRY_VERIFY(exercises->isVisible());
    QApplication::setActiveWindow(exercises);
    QVERIFY(QTest::qWaitForWindowActive(exercises));
}

void ExerciseWindowTest::cleanup()
{
    h.reset();
}

// Typed into the field of a stage, then Enter; false if the field has not the
// focus, so that the test stops at the first miss rather than wait at each.
bool ExerciseWindowTest::Type(Stage stage, const QString& answer)
{
    QLineEdit* field = exercises->Field(stage);
    if (!field || !QTest::qWaitFor([field] { return field->hasFocus(); }))
        return false;
    QTest::keyClicks(field, answer);
    QTest::keyClick(field, Qt::Key_Return);
    return true;
}

QString ExerciseWindowTest::Feedback() const
{
    return exercises->findChild<QLabel*>(QStringLiteral("FeedbackLabel"))->text();
}

QString ExerciseWindowTest::FocusedName() const
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->accessibleName() : QString();
}

// While the focus moves no widget may have it: asked then, the name is empty, and QTRY_ asks again.
QString ExerciseWindowTest::FocusedObjectName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void ExerciseWindowTest::f2OpensTheExercisesBesideTheWindow()
{
    QVERIFY(exercises->isWindow());
    QVERIFY(!exercises->isModal());
    QCOMPARE(exercises->windowTitle(), QStringLiteral("Übungen – Base64-Werkstatt"));
    QTRY_COMPARE(FocusedName(), QStringLiteral("Hex-Codes"));
    const auto* task = exercises->findChild<QLabel*>(QStringLiteral("TaskLabel"));
    QCOMPARE(task->text(),
             QStringLiteral("Aufgabe 1: Kodiere „%1“ in Base64.").arg(QString::fromStdString(exercises->Task().word)));
    // A screen reader says the task with the field's name.
    QCOMPARE(QApplication::focusWidget()->accessibleDescription(), task->text());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!exercises->isVisible());

    // Opened again, it leaves the main window as it was, and usable.
    const QRect layout = h->MemoNamed(QStringLiteral("BASE64Memo"))->geometry();
    const QSize size = h->form.size();
    QApplication::setActiveWindow(&h->form);
    h->MemoNamed(QStringLiteral("InputMemo"))->setFocus();
    QTest::keyClick(h->MemoNamed(QStringLiteral("InputMemo")), Qt::Key_F2);
    QTRY_VERIFY(exercises->isVisible());
    QCOMPARE(h->form.findChildren<ExerciseWindow*>().size(), 1);
    QCOMPARE(h->MemoNamed(QStringLiteral("BASE64Memo"))->geometry(), layout);
    QCOMPARE(h->form.size(), size);
    h->Run(QStringLiteral("type=A"));
    h->Run(QStringLiteral("convert"));
    QCOMPARE(h->Value(QStringLiteral("UTF8HEXMemo")), QStringLiteral("41"));
}

void ExerciseWindowTest::anEncodingTaskSolvedStageByStage()
{
    const QtStageModel model(QByteArray::fromStdString(exercises->Task().bytes));
    const std::pair<Stage, QString> stages[] = {{Stage::HexCodes, model.hex.toLower()},
                                                {Stage::Bits, QString(model.bits).remove(u' ')},
                                                {Stage::SixBitGroups, model.groups},
                                                {Stage::Base64, model.code}};
    const QString solved = exercises->findChild<QLabel*>(QStringLiteral("SolvedCountLabel"))->text();
    QCOMPARE(solved, QStringLiteral("Gelöste Schritte: 0"));
    for (const auto& [stage, answer] : stages) {
        QVERIFY2(Type(stage, answer), "the field has not the focus");
        QVERIFY2(Feedback().startsWith(QStringLiteral("Richtig.")), qPrintable(Feedback()));
        QVERIFY(exercises->Field(stage)->isReadOnly());
    }
    QCOMPARE(Feedback(), QStringLiteral("Richtig. Die Aufgabe ist gelöst."));
    QCOMPARE(exercises->findChild<QLabel*>(QStringLiteral("SolvedCountLabel"))->text(),
             QStringLiteral("Gelöste Schritte: 4"));
}

void ExerciseWindowTest::aDecodingTaskSolvedStageByStage()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier); // "Dekodieren"
    QTRY_COMPARE(exercises->CurrentDirection(), Direction::Decode);
    const QString code = QString::fromStdString(exercises->Task().code);
    QCOMPARE(exercises->findChild<QLabel*>(QStringLiteral("TaskLabel"))->text(),
             QStringLiteral("Aufgabe 1: Dekodiere „%1“.").arg(code));
    const QByteArray bytes = QByteArray::fromBase64(code.toLatin1());
    const QtStageModel model(bytes);
    exercises->Field(Stage::Values)->setFocus();
    const std::pair<Stage, QString> stages[] = {{Stage::Values, model.values},
                                                {Stage::SixBitGroups, model.groups},
                                                {Stage::Bits, model.bits},
                                                {Stage::HexCodes, model.hex},
                                                {Stage::Text, QString::fromLatin1(bytes)}};
    for (const auto& [stage, answer] : stages) {
        QVERIFY2(Type(stage, answer), "the field has not the focus");
        QVERIFY2(Feedback().startsWith(QStringLiteral("Richtig.")), qPrintable(Feedback()));
    }
    QCOMPARE(Feedback(), QStringLiteral("Richtig. Die Aufgabe ist gelöst."));
}

void ExerciseWindowTest::aWrongStageNamesItsSlipAndStays()
{
    QString decimal;
    for (const char byte : exercises->Task().bytes)
        decimal += QString::number(static_cast<unsigned char>(byte)) + u' ';

    QVERIFY2(Type(Stage::HexCodes, decimal), "the field has not the focus");

    QVERIFY2(Feedback().contains(QStringLiteral("(dezimal)")), qPrintable(Feedback()));
    QTRY_COMPARE(FocusedName(), QStringLiteral("Hex-Codes"));
    QVERIFY(!exercises->Field(Stage::HexCodes)->isReadOnly());

    // An answer like no known slip: its first wrong place, and from the second
    // wrong try on what belongs there. An empty answer is no try.
    QLineEdit* bits = exercises->Field(Stage::Bits);
    bits->setFocus();
    for (const auto& [typed, reveals] : {std::pair{"", false}, {"2", false}, {"2", true}}) {
        bits->clear();
        QVERIFY2(Type(Stage::Bits, QString::fromLatin1(typed)), "the field has not the focus");
        QVERIFY2(Feedback().contains(QStringLiteral("Dort gehört „0“ hin.")) == reveals, qPrintable(Feedback()));
    }
}

void ExerciseWindowTest::theSolutionIsShownStageByStage()
{
    const QtStageModel model(QByteArray::fromStdString(exercises->Task().bytes));

    // A button's access key clicks it a moment later, as Qt shows the press.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier); // "Lösung zeigen"

    QTRY_COMPARE(exercises->Field(Stage::HexCodes)->text(), model.hex);
    QCOMPARE(Feedback(), QStringLiteral("Die Lösung für „Hex-Codes“ steht jetzt im Feld."));
    QTRY_COMPARE(FocusedName(), QStringLiteral("Bits"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(exercises->Field(Stage::Bits)->text(), model.bits);
    QCOMPARE(exercises->findChild<QLabel*>(QStringLiteral("SolvedCountLabel"))->text(),
             QStringLiteral("Gelöste Schritte: 0")); // shown, not solved
}

void ExerciseWindowTest::aNewTaskComesNext()
{
    QVERIFY2(Type(Stage::HexCodes, QStringLiteral("falsch")), "the field has not the focus");
    const std::string first = exercises->Task().word;

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier); // "Neue Aufgabe"

    QTRY_COMPARE(exercises->Task().number, 2);
    QVERIFY(exercises->Task().word != first);
    QCOMPARE(exercises->findChild<QSpinBox*>()->value(), 2);
    QVERIFY(exercises->Field(Stage::HexCodes)->text().isEmpty());
    QTRY_COMPARE(FocusedName(), QStringLiteral("Hex-Codes"));
    QVERIFY(Feedback().isEmpty());
    for (const Stage stage : StagesOf(Direction::Encode)) // the new task, said with the field's name
        QCOMPARE(exercises->Field(stage)->accessibleDescription(),
                 exercises->findChild<QLabel*>(QStringLiteral("TaskLabel"))->text());
}

void ExerciseWindowTest::everyTaskChangeIsSaidWithTheFields_data()
{
    QTest::addColumn<QString>("how");     // "key:<letter>" with Alt, "click:<object name>", "number:<typed>"
    QTest::addColumn<QString>("focused"); // object name of the control the focus is on afterwards
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("decoding");
    QTest::addColumn<bool>("utf8");

    // clang-format off
    QTest::newRow("Neue Aufgabe by Alt+N") << "key:N" << "Hex-CodesField" << 2 << false << false;
    QTest::newRow("Neue Aufgabe by a click") << "click:NextTaskBtn" << "Hex-CodesField" << 2 << false << false;
    QTest::newRow("a number typed") << "number:12" << "TaskNumberBox" << 12 << false << false;
    QTest::newRow("Dekodieren by Alt+D") << "key:D" << "DirectionRadio1" << 1 << true << false;
    QTest::newRow("Dekodieren by a click") << "click:DirectionRadio1" << "DirectionRadio1" << 1 << true << false;
    QTest::newRow("UTF-8 by Alt+U") << "key:U" << "CharsetRadio1" << 1 << false << true;
    QTest::newRow("UTF-8 by a click") << "click:CharsetRadio1" << "CharsetRadio1" << 1 << false << true;
    // clang-format on
}

// However the task changes, the label shows the new one, every field carries
// it as what a screen reader says with the field's name, and the focus is
// where the learner acted or, for a new task, in its first field.
void ExerciseWindowTest::everyTaskChangeIsSaidWithTheFields()
{
    QFETCH(QString, how);
    QFETCH(QString, focused);
    QFETCH(int, number);
    QFETCH(bool, decoding);
    QFETCH(bool, utf8);
    const auto [kind, what] = std::pair(how.section(u':', 0, 0), how.section(u':', 1));

    if (kind == QLatin1String("key")) {
        QTest::keyClick(QApplication::focusWidget(), what[0].toLatin1(), Qt::AltModifier);
    } else if (kind == QLatin1String("click")) {
        auto* button = exercises->findChild<QAbstractButton*>(what);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    } else {
        auto* numberBox = exercises->findChild<QSpinBox*>();
        numberBox->setFocus();
        numberBox->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), what);
    }

    QTRY_COMPARE(exercises->Task().number, number);
    QTRY_COMPARE(exercises->CurrentDirection(), decoding ? Direction::Decode : Direction::Encode);
    QTRY_COMPARE(exercises->Task().charset, utf8 ? Charset::Utf8 : Charset::Windows1252);
    const ExerciseTask task
        = ExerciseTaskNumbered(number, exercises->CurrentDirection(), utf8 ? Charset::Utf8 : Charset::Windows1252);
    const QString sentence = QStringLiteral("Aufgabe %1: %2")
                                 .arg(number)
                                 .arg(QString::fromStdString(TaskSentence(task, exercises->CurrentDirection())));
    QCOMPARE(exercises->findChild<QLabel*>(QStringLiteral("TaskLabel"))->text(), sentence);
    for (const Stage stage : StagesOf(exercises->CurrentDirection()))
        QCOMPARE(exercises->Field(stage)->accessibleDescription(), sentence);
    QTRY_COMPARE(FocusedObjectName(), focused);
}

void ExerciseWindowTest::theFocusGoesWhereTheLearnerWritesNext_data()
{
    QTest::addColumn<bool>("right");  // the hex codes typed are the right ones, else a slip
    QTest::addColumn<QString>("how"); // "enter", "key:<letter>" with Alt, "click:<object name>"
    QTest::addColumn<QString>("focused");

    // clang-format off
    QTest::newRow("right, checked by Enter") << true << "enter" << "BitsField";
    QTest::newRow("right, checked by Alt+P") << true << "key:P" << "BitsField";
    QTest::newRow("right, checked by a click") << true << "click:CheckBtn" << "BitsField";
    QTest::newRow("wrong, checked by Enter") << false << "enter" << "Hex-CodesField";
    QTest::newRow("wrong, checked by Alt+P") << false << "key:P" << "Hex-CodesField";
    QTest::newRow("wrong, checked by a click") << false << "click:CheckBtn" << "Hex-CodesField";
    QTest::newRow("the solution by Alt+L") << false << "key:L" << "BitsField";
    QTest::newRow("the solution by a click") << false << "click:SolutionBtn" << "BitsField";
    QTest::newRow("a new task by Alt+N") << true << "key:N" << "Hex-CodesField";
    QTest::newRow("a new task by a click") << true << "click:NextTaskBtn" << "Hex-CodesField";
    // clang-format on
}

// By key or by mouse, the focus lands in the field the learner writes in next:
// the next stage's once one is solved or shown, the same one after a slip.
void ExerciseWindowTest::theFocusGoesWhereTheLearnerWritesNext()
{
    QFETCH(bool, right);
    QFETCH(QString, how);
    QFETCH(QString, focused);
    const QtStageModel model(QByteArray::fromStdString(exercises->Task().bytes));
    QLineEdit* hex = exercises->Field(Stage::HexCodes);
    QTRY_VERIFY(hex->hasFocus());
    QTest::keyClicks(hex, right ? model.hex : QStringLiteral("41 42"));
    const auto [kind, what] = std::pair(how.section(u':', 0, 0), how.section(u':', 1));

    if (kind == QLatin1String("enter")) {
        QTest::keyClick(hex, Qt::Key_Return);
    } else if (kind == QLatin1String("key")) {
        QTest::keyClick(hex, what[0].toLatin1(), Qt::AltModifier);
    } else {
        auto* button = exercises->findChild<QAbstractButton*>(what);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // An access key clicks its button a moment later.
    QTRY_VERIFY(!Feedback().isEmpty() || exercises->Task().number == 2);
    QTRY_COMPARE(FocusedObjectName(), focused); // a new field takes it once shown
}

// A label's text reaches a screen reader only as its accessible name: one
// set over it would hide the text.
void ExerciseWindowTest::noLabelHidesItsTextFromAScreenReader()
{
    const QList<QWidget*> windows = {&h->form, exercises, &h->form.HandbookWindow()};
    int labels = 0;
    for (QWidget* window : windows) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            QVERIFY2(label->accessibleName().isEmpty(), qPrintable(label->objectName()));
            ++labels;
        }
    }
    QVERIFY(labels > 20);
}

void ExerciseWindowTest::utf8MakesAnUmlautTwoBytes()
{
    exercises->findChild<QSpinBox*>()->setValue(5); // "Öl"
    QCOMPARE(exercises->Task().word, "Öl");
    exercises->Field(Stage::HexCodes)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier); // "UTF-8"
    QTRY_COMPARE(exercises->Task().charset, Charset::Utf8);
    const QByteArray utf8 = QStringLiteral("Öl").toUtf8();

    exercises->Field(Stage::HexCodes)->setFocus();
    QVERIFY2(Type(Stage::HexCodes, QString::fromLatin1(utf8.toHex(' '))), "the field has not the focus");

    QCOMPARE(Feedback(), QStringLiteral("Richtig."));
}

// Shift+F1 on the new controls explains them, with a link to the section "Üben".
void ExerciseWindowTest::everyControlIsExplained()
{
    QVERIFY(h->form.HandbookWindow().Anchors().contains(QStringLiteral("üben")));
    int explained = 0;
    for (QWidget* control : exercises->findChildren<QWidget*>()) {
        if (control->whatsThis().isEmpty())
            continue;
        QVERIFY2(control->whatsThis().contains(QStringLiteral("<a href=\"#üben\">")),
                 qPrintable(control->objectName()));
        ++explained;
    }
    QVERIFY(explained >= 10); // the choices, the number, the task, every field and every button
    QWhatsThisClickedEvent clicked(QStringLiteral("#üben"));
    QCoreApplication::sendEvent(exercises->Field(Stage::Bits), &clicked);
    QTRY_VERIFY(h->form.HandbookWindow().isVisible());
}

namespace {

QString WithoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The printable ASCII characters, the blank as "SP", then each other character of the word, with their hex
// codes from Qt's encoder.
QList<QPair<QString, QString>> CodeTableOf(const QString& word, const char* charset)
{
    const auto hex = [&](const QString& character) {
        QStringEncoder encoder(charset);
        return QString::fromLatin1(QByteArray(encoder.encode(character)).toHex(' ').toUpper());
    };
    QList<QPair<QString, QString>> cells;
    for (char16_t code = u' '; code <= u'~'; ++code)
        cells.append({code == u' ' ? QStringLiteral("SP") : QString(QChar(code)), hex(QString(QChar(code)))});
    QString others;
    for (const QChar character : word) {
        if (character > u'~' && !others.contains(character))
            others += character;
    }
    for (const QChar character : others)
        cells.append({QString(character), hex(QString(character))});
    return cells;
}

} // namespace

void ExerciseWindowTest::aClassSetHasADifferentTaskOnEverySheet_data()
{
    QTest::addColumn<bool>("decoding");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<int>("learners");
    QTest::addColumn<int>("first");

    // clang-format off
    QTest::newRow("a class of 30 encodes") << false << false << 30 << 1;
    QTest::newRow("one learner decodes") << true << false << 1 << 7;
    QTest::newRow("40 from the last task on") << true << false << 40 << -1;
    QTest::newRow("a long word in UTF-8 over two pages") << false << true << 2 << 221;
    // clang-format on
}

void ExerciseWindowTest::aClassSetHasADifferentTaskOnEverySheet()
{
    QFETCH(bool, decoding);
    QFETCH(bool, utf8);
    QFETCH(int, learners);
    QFETCH(int, first);
    if (decoding)
        exercises->findChild<QRadioButton*>(QStringLiteral("DirectionRadio1"))->click();
    if (utf8)
        exercises->findChild<QRadioButton*>(QStringLiteral("CharsetRadio1"))->click();
    exercises->findChild<QSpinBox*>()->setValue(first > 0 ? first : ExerciseTaskCount());
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Klassensatz.pdf"));
    QList<int> asked; // value, minimum, maximum
    const ReplacedDialogs answered([&](Dialogs& dialogs) {
        dialogs.number = [&](const QString&, const QString&, int value, int minimum, int maximum) {
            asked = {value, minimum, maximum};
            return std::optional(learners);
        };
        dialogs.saveFile = [&](const QString&, const QString&, const QString&) { return file; };
    });

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);

    QCOMPARE(asked, (QList<int>{30, 1, 40}));
    QTRY_VERIFY(QFile::exists(file));
    const QStringList pages = PdfText(file).split(u'\f', Qt::SkipEmptyParts);
    // A sheet each, from a page of its own on, then the solutions.
    QList<int> numbers, firstPages;
    const QRegularExpression heading(QStringLiteral("^\\s*Übungsblatt Base64 – Aufgabe (\\d+)\\s*\\n"));
    for (int page = 0; page < pages.size(); ++page) {
        const QRegularExpressionMatch match = heading.match(pages[page]);
        if (match.hasMatch()) {
            numbers << match.captured(1).toInt();
            firstPages << page + 1;
        }
    }
    QCOMPARE(numbers.size(), learners);
    QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), learners);
    QVERIFY(pages.last().contains(QStringLiteral("Lösungen des Klassensatzes")));
    firstPages << static_cast<int>(pages.size());
    if (utf8) // Überraschung's five blocks need a second page
        QCOMPARE(firstPages[1] - firstPages[0], 2);

    // The first sheets and the last, as drawn and measured: a line of boxes
    // for each stage of each block of three bytes, as Qt's Base64 has them,
    // and decoding, the text's characters; a square of 5 mm for each
    // character to be written, every box 7 mm high; in a box of bits a
    // faint line between every two bits, a square of 5 mm each in the
    // middle of the box. Read back: each row says what one box holds, and
    // the code table holds every printable ASCII character and the word's
    // others, as Qt's encoder of the sheet's character set has them.
    constexpr int kDpi = 144;
    for (int sheet : {0, 1, 2, learners - 1}) {
        if (sheet >= learners)
            continue;
        const ExerciseTask task = ExerciseTaskNumbered(numbers[sheet], exercises->CurrentDirection(),
                                                       utf8 ? Charset::Utf8 : Charset::Windows1252);
        const QtStageModel model(QByteArray::fromStdString(task.bytes));
        const qsizetype bytes = model.hex.split(u' ').size();
        const qsizetype groups = model.groups.split(u' ').size();
        QList<QList<int>> expected; // characters per box, line by line
        QList<int> bits;            // per line, a box's bits or none
        for (qsizetype block = 0; 3 * block < bytes; ++block) {
            const QList<int> hex(std::min<qsizetype>(3, bytes - 3 * block), 2);
            const QList<int> byteBits(hex.size(), 8);
            const QList<int> groupBits(std::min<qsizetype>(4, groups - 4 * block), 6);
            if (decoding)
                expected << QList<int>(groupBits.size(), 2) << groupBits << byteBits << hex;
            else
                expected << hex << byteBits << groupBits << QList<int>(4, 1);
            bits << (decoding ? QList<int>{0, 6, 8, 0} : QList<int>{0, 8, 6, 0});
        }
        if (decoding) {
            expected << QList<int>(QString::fromStdString(task.word).size(), 1);
            bits << 0;
        }
        QList<QList<QRect>> lines;
        QList<QImage> images; // each line's page
        for (int page = firstPages[sheet]; page < firstPages[sheet + 1]; ++page) {
            const QImage image = RenderedPdfPage(file, page, kDpi);
            for (const QList<QRect>& line : BoxLines(DrawnBoxes(image))) {
                lines << line;
                images << image;
            }
        }
        QCOMPARE(lines.size(), expected.size());
        for (qsizetype line = 0; line < lines.size(); ++line) {
            QCOMPARE(lines[line].size(), expected[line].size());
            for (qsizetype box = 0; box < lines[line].size(); ++box) {
                const QString where = QStringLiteral("sheet %1, line %2, box %3").arg(sheet).arg(line).arg(box);
                QVERIFY2(Millimetres(lines[line][box].width(), kDpi) >= 5.0 * expected[line][box], qPrintable(where));
                QVERIFY2(Millimetres(lines[line][box].height(), kDpi) >= 7.0, qPrintable(where));
                const QRect& drawn = lines[line][box];
                const QList<double> faint = FaintLinesIn(images[line], drawn);
                QVERIFY2(faint.size() == std::max(bits[line] - 1, 0), qPrintable(where));
                const double firstCell = drawn.left() + drawn.width() / 2.0 - bits[line] * 2.5 * kDpi / 25.4;
                for (qsizetype border = 0; border < faint.size(); ++border)
                    QVERIFY2(std::abs(Millimetres(1, kDpi) * (faint[border] - firstCell) - 5.0 * (border + 1)) < 0.5,
                             qPrintable(where));
            }
        }
        const QString text = PdfText(file, firstPages[sheet], firstPages[sheet + 1] - 1);
        const qsizetype blocks = (bytes + 2) / 3;
        QCOMPARE(WithoutBlanks(text).count(QStringLiteral("BitsjeKästchenachtBits")), blocks);
        QCOMPARE(WithoutBlanks(text).count(QStringLiteral("6-Bit-GruppenjeKästchensechsBits")), blocks);
        QVERIFY(!text.contains(QStringLiteral("In jedes Kästchen kommt ein Zeichen")));
        const QString heading
            = utf8 ? QStringLiteral("Hex-Codes in UTF-8") : QStringLiteral("Hex-Codes in Windows-1252");
        const qsizetype start = text.indexOf(heading) + heading.size();
        const qsizetype end = text.indexOf(QStringLiteral("Prüfen im Programm"), start);
        QVERIFY(start > heading.size() && end > start);
        QCOMPARE(CodeCells(text.mid(start, end - start)),
                 CodeTableOf(QString::fromStdString(task.word), utf8 ? "UTF-8" : "windows-1252"));
    }

    // One line per sheet, each right: the word's Base64 from Qt, or the code's word.
    const QString solutions = pages.last();
    for (const int number : numbers) {
        const ExerciseTask task
            = ExerciseTaskNumbered(number, exercises->CurrentDirection(), utf8 ? Charset::Utf8 : Charset::Windows1252);
        const QByteArray bytes = QByteArray::fromStdString(task.bytes);
        const QString word = QString::fromStdString(task.word);
        const QString code = QString::fromLatin1(bytes.toBase64());
        const QString hex = QString::fromLatin1(bytes.toHex(' ').toUpper());
        const QString row = decoding ? QStringLiteral("%1: %2 → %3 |").arg(number).arg(code, word)
                                     : QStringLiteral("%1: %2 → %3 | %4").arg(number).arg(word, code, hex);
        QVERIFY2(solutions.contains(row), qPrintable(row));
    }
}

namespace {

QWidget* TablesPanel(ExerciseWindow* exercises)
{
    return exercises->findChild<QWidget*>(QStringLiteral("ExerciseTables"));
}

// Whether every column of a table is in its view, none cut.
bool ColumnsFit(const QTableWidget* table)
{
    return table->horizontalHeader()->length() <= table->viewport()->width();
}

} // namespace

void ExerciseWindowTest::theTablesOpenBesideTheTaskAndZoomWithTheWindow()
{
    QVERIFY(TablesPanel(exercises)->isHidden());
    const int width = exercises->width();
    const int fieldWidth = exercises->Field(Stage::HexCodes)->width();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier); // "Alphabet und Code-Tabelle"

    QTRY_VERIFY(TablesPanel(exercises)->isVisible());
    QTRY_COMPARE(exercises->width(), width + exercises->layout()->spacing() + TablesPanel(exercises)->width());
    QCOMPARE(exercises->Field(Stage::HexCodes)->width(), fieldWidth); // the task keeps its room
    QVERIFY(TablesPanel(exercises)->geometry().left() > exercises->Field(Stage::HexCodes)->geometry().right());
    for (const QTableWidget* table : {exercises->Tables().Alphabet(), exercises->Tables().Codes()})
        QVERIFY2(ColumnsFit(table), qPrintable(table->objectName()));
    // By Tab from the last field into the tables, also once a new task has made its fields anew.
    for (int task = 0; task < 2; ++task) {
        QTRY_VERIFY(exercises->Field(Stage::Base64)->isVisible());
        exercises->Field(Stage::Base64)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), exercises->Tables().Alphabet());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), exercises->Tables().Codes());
        exercises->NextTask();
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(exercises->Zoom().Percent(), 125);
    for (const QTableWidget* table : {exercises->Tables().Alphabet(), exercises->Tables().Codes()}) {
        QCOMPARE(table->font().pixelSize(), 20); // 16 at 100 %
        QTRY_VERIFY2(ColumnsFit(table), qPrintable(table->objectName()));
    }
    QTRY_VERIFY(exercises->Field(Stage::HexCodes)->width() > fieldWidth);
    QVERIFY(TablesPanel(exercises)->geometry().right() < exercises->width());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(TablesPanel(exercises)->isHidden());
    QTRY_COMPARE(exercises->width(), width);
}

void ExerciseWindowTest::aScreenReaderReadsTheTablesAsTables_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QString>("otherCharacter"); // of the word, after the printable ASCII; none if empty

    // clang-format off
    QTest::newRow("Arm, Windows-1252") << 1 << false << QString();
    QTest::newRow("Öl, Windows-1252") << 5 << false << QStringLiteral("Ö");
    QTest::newRow("Öl, UTF-8") << 5 << true << QStringLiteral("Ö");
    // clang-format on
}

// The alphabet as Qt's Base64 writes each value, the codes as Qt's encoders
// make them, read through the accessibility interface a screen reader uses.
void ExerciseWindowTest::aScreenReaderReadsTheTablesAsTables()
{
    QFETCH(int, number);
    QFETCH(bool, utf8);
    QFETCH(QString, otherCharacter);
    exercises->findChild<QSpinBox*>()->setValue(number);
    if (utf8)
        exercises->findChild<QRadioButton*>(QStringLiteral("CharsetRadio1"))->click();
    exercises->ShowTables(true);
    QTRY_VERIFY(TablesPanel(exercises)->isVisible());

    QAccessibleInterface* alphabet = QAccessible::queryAccessibleInterface(exercises->Tables().Alphabet());
    QCOMPARE(alphabet->role(), QAccessible::Table);
    QCOMPARE(alphabet->text(QAccessible::Name), QStringLiteral("Das Base64-Alphabet"));
    QAccessibleTableInterface* values = alphabet->tableInterface();
    QCOMPARE(values->columnDescription(0), QStringLiteral("Zeichen"));
    QCOMPARE(values->columnDescription(1), QStringLiteral("Wert"));
    QCOMPARE(values->rowCount(), 64);
    for (int value = 0; value < 64; ++value) {
        const QString character = QString::fromLatin1(QByteArray(1, static_cast<char>(value << 2)).toBase64().left(1));
        QCOMPARE(values->cellAt(value, 0)->text(QAccessible::Name), character);
        QCOMPARE(values->cellAt(value, 1)->text(QAccessible::Name), QString::number(value));
    }

    const char* charset = utf8 ? "UTF-8" : "windows-1252";
    QAccessibleInterface* codeTable = QAccessible::queryAccessibleInterface(exercises->Tables().Codes());
    QCOMPARE(codeTable->role(), QAccessible::Table);
    QCOMPARE(codeTable->text(QAccessible::Name),
             utf8 ? QStringLiteral("Hex-Codes in UTF-8") : QStringLiteral("Hex-Codes in Windows-1252"));
    QAccessibleTableInterface* codes = codeTable->tableInterface();
    QCOMPARE(codes->columnDescription(1), QStringLiteral("Hex-Codes"));
    QStringList characters;
    for (char16_t printable = u' '; printable <= u'~'; ++printable)
        characters << QString(QChar(printable));
    if (!otherCharacter.isEmpty())
        characters << otherCharacter;
    QCOMPARE(codes->rowCount(), characters.size());
    for (int row = 0; row < characters.size(); ++row) {
        QStringEncoder encoder(charset);
        const QByteArray bytes = encoder.encode(characters[row]);
        const QString shown = characters[row] == u' ' ? QStringLiteral("Leerzeichen") : characters[row];
        QCOMPARE(codes->cellAt(row, 0)->text(QAccessible::Name), shown);
        QCOMPARE(codes->cellAt(row, 1)->text(QAccessible::Name), QString::fromLatin1(bytes.toHex(' ').toUpper()));
    }
}

QTEST_MAIN(ExerciseWindowTest)

#include "ExerciseWindowTest.moc"
