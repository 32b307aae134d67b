// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom against Qt's own scaling: the window zoomed to 150 % and 200 %
// beside the same window at 100 % in a copy of this program started with
// QT_SCALE_FACTOR 1.5 and 2, control by control and as a picture. And what
// zooming must leave alone, full screen on two screens, and the keys.
#include "FormHarness.h"

#include "ExerciseWindow.h"
#include "Handbook.h"
#include "Memo.h"
#include "WindowZoom.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWheelEvent>

namespace {

// The pictures are compared reduced to an eighth, each pixel the mean of
// 8 x 8: a glyph that Qt's scaling draws from a font of 24.5 pixels without
// hinting and the zoom from one of 25 pixels differs in its shape, not in
// where it stands or how much ink it has. A pixel differs where a channel
// differs by more than kChannelTolerance; at most kDifferingShare of them may:
// at 150 % a memo's rows are 28 or 29 pixels high where Qt's scaling places
// them 28.5 apart (measured: at most 2.5 % at 150 %, 0.3 % at 200 %).
constexpr int kReduction = 8;
constexpr int kChannelTolerance = 48;
constexpr double kDifferingShare = 0.03;

const QStringList kStages = {"start", "convert", "toggle", "base64", "trace"};

// Runs a stage on a fresh window as a learner would, up to the trace of the
// sixth Base64 character, and lets the window settle; false if the trace never shows.
[[nodiscard]] bool RunStage(FormHarness& h, const QString& stage)
{
    const int steps = static_cast<int>(kStages.indexOf(stage));
    const char* actions[] = {"convert", "toggle", "base64"};
    for (int step = 0; step < std::min(steps, 3); ++step)
        h.Run(QString::fromLatin1(actions[step]));
    if (stage == QLatin1String("trace")) {
        Memo* code = h.MemoNamed(QStringLiteral("BASE64Memo"));
        code->setFocus();
        code->SetSelection(5, 5);
        if (!QTest::qWaitFor([&h] { return !h.MemoNamed(QStringLiteral("InputMemo"))->Highlights().isEmpty(); }))
            return false;
    }
    QCoreApplication::processEvents();
    return true;
}

// Every named control's place and size in the window, in device pixels.
QMap<QString, QRect> Controls(const TForm1& form)
{
    const qreal ratio = form.devicePixelRatioF();
    QMap<QString, QRect> controls;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !widget->isVisibleTo(&form))
            continue;
        const QRect rect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
        controls[name] = QRect(qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
                               qRound(rect.height() * ratio));
    }
    controls[QStringLiteral("(window)")] = QRect(QPoint(), form.size() * ratio);
    return controls;
}

// The copy of this program with Qt's scaling: renders a stage and writes
// its controls and picture to a folder.
int Render(int argc, char** argv)
{
    QApplication application(argc, argv);
    FormHarness h;
    if (!RunStage(h, QString::fromLatin1(argv[2])))
        return 1;
    const QDir out(QString::fromLocal8Bit(argv[3]));
    QFile file(out.filePath(QStringLiteral("controls.txt")));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    const QMap<QString, QRect> controls = Controls(h.form);
    for (auto control = controls.begin(); control != controls.end(); ++control)
        file.write(QStringLiteral("%1 %2 %3 %4 %5\n")
                       .arg(control.key())
                       .arg(control->x())
                       .arg(control->y())
                       .arg(control->width())
                       .arg(control->height())
                       .toUtf8());
    return h.form.grab().toImage().save(out.filePath(QStringLiteral("window.png"))) ? 0 : 1;
}

QMap<QString, QRect> ReadControls(const QString& path)
{
    QMap<QString, QRect> controls;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return controls;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 5)
            controls[QString::fromUtf8(fields[0])]
                = QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt());
    }
    return controls;
}

QImage Reduced(const QImage& image, QSize size)
{
    return image.copy(QRect(QPoint(), size))
        .scaled(size / kReduction, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// The share of pixels of the common area where the two pictures, reduced, differ.
double DifferingShare(const QImage& full, const QImage& other)
{
    const QSize common = full.size().boundedTo(other.size());
    const QImage a = Reduced(full, common);
    const QImage b = Reduced(other, common);
    const int width = a.width();
    const int height = a.height();
    qint64 differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())})
                > kChannelTolerance)
                ++differing;
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(width) * height);
}

// Everything the zoom must leave as it was: texts, selections, carets,
// counters, flags, the focus and the working state.
QStringList WindowState(FormHarness& h)
{
    QStringList values;
    for (const Memo* memo : h.form.findChildren<Memo*>())
        values << memo->objectName() << memo->Text() << QString::number(memo->AnchorPosition())
               << QString::number(memo->CaretPosition()) << QString::number(memo->Highlights().size());
    for (int panel = 0; panel < 10; ++panel)
        values << h.Panel(panel);
    values << h.Value(QStringLiteral("caption")) << h.WorkingButtonsEnabled() << h.Value(QStringLiteral("PercentLbl"))
           << h.Value(QStringLiteral("CharacterCounterLbl")) << h.Base64Edit()->text()
           << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    const WorkingState& s = h.state;
    values << QString::fromStdString(s.HexString + s.BitString + s.Base64String)
           << QStringLiteral("%1 %2 %3").arg(s.InputCharCount).arg(s.PaddingBitCount).arg(s.GroupCount);
    return values;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void zoomedAsQtScales_data();
    void zoomedAsQtScales();
    void zoomingLeavesTheWindowsContentAlone_data();
    void zoomingLeavesTheWindowsContentAlone();
    void theKeysAndTheWheelStepThroughTheZoom();
    void neverBeyondTheScreen();
    void fullScreenPicksTheStepThatFits_data();
    void fullScreenPicksTheStepThatFits();
    void theZoomStaysForTheNextStart();
    void aKeptZoomBuildsTheWindowAsZoomingItAfterwards_data();
    void aKeptZoomBuildsTheWindowAsZoomingItAfterwards();
    void everyWayOfZoomingIsKeptForTheNextStart_data();
    void everyWayOfZoomingIsKeptForTheNextStart();
    void theHandbookAndTheExercisesZoomOnTheirOwn();
};

void ZoomTest::init()
{
    QSettings(QStringLiteral("Base64-Werkstatt"), QStringLiteral("base64-werkstatt")).clear();
}

void ZoomTest::zoomedAsQtScales_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("stage");
    for (const int percent : {75, 150, 200}) {
        for (const QString& stage : kStages)
            // clang-format off
            QTest::addRow("%d %% %s", percent, qPrintable(stage)) << percent << stage;
    }
    // clang-format on
}

void ZoomTest::zoomedAsQtScales()
{
    QFETCH(int, percent);
    QFETCH(QString, stage);
    QTemporaryDir out;
    QProcess scaled;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(percent / 100.0));
    scaled.setProcessEnvironment(environment);
    scaled.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--render"), stage, out.path()});
    QVERIFY2(scaled.waitForFinished(60'000), "the scaled copy did not finish within a minute");
    QCOMPARE(scaled.exitCode(), 0);
    const QMap<QString, QRect> expected = ReadControls(out.filePath(QStringLiteral("controls.txt")));
    QVERIFY(expected.size() > 30);

    FormHarness h;
    QVERIFY2(RunStage(h, stage), "the trace never showed");
    h.form.Zoom().SetPercent(percent, false);
    QCOMPARE(h.form.Zoom().Percent(), percent);
    QCoreApplication::processEvents();

    const QMap<QString, QRect> controls = Controls(h.form);
    QStringList misplaced;
    for (auto control = expected.begin(); control != expected.end(); ++control) {
        const QRect zoomed = controls.value(control.key());
        const QRect oracle = *control;
        if (std::abs(zoomed.x() - oracle.x()) > 1 || std::abs(zoomed.y() - oracle.y()) > 1
            || std::abs(zoomed.width() - oracle.width()) > 1 || std::abs(zoomed.height() - oracle.height()) > 1)
            misplaced << QStringLiteral("%1: zoomed %2,%3 %4x%5, Qt's scaling %6,%7 %8x%9")
                             .arg(control.key())
                             .arg(zoomed.x())
                             .arg(zoomed.y())
                             .arg(zoomed.width())
                             .arg(zoomed.height())
                             .arg(oracle.x())
                             .arg(oracle.y())
                             .arg(oracle.width())
                             .arg(oracle.height());
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QStringLiteral("\n"))));
    if (percent < 100)
        return; // Qt's offscreen platform draws a window scaled below 1 only in part: no picture to compare
    const QImage oracle(out.filePath(QStringLiteral("window.png")));
    const QImage zoomed = h.form.grab().toImage();
    const double differing = DifferingShare(zoomed, oracle);
    qInfo("%.2f %% of the pixels differ", 100 * differing);
    if (differing > kDifferingShare) {
        zoomed.save(QDir::temp().filePath(QStringLiteral("zoomed-%1-%2.png").arg(percent).arg(stage)));
        oracle.save(QDir::temp().filePath(QStringLiteral("scaled-%1-%2.png").arg(percent).arg(stage)));
    }
    QVERIFY2(differing <= kDifferingShare, qPrintable(QString::number(100 * differing)));
}

void ZoomTest::zoomingLeavesTheWindowsContentAlone_data()
{
    QTest::addColumn<QString>("stage");
    for (const QString& stage : kStages)
        // clang-format off
        QTest::newRow(qPrintable(stage)) << stage;
    // clang-format on
}

void ZoomTest::zoomingLeavesTheWindowsContentAlone()
{
    QFETCH(QString, stage);
    FormHarness h;
    QApplication::setActiveWindow(&h.form);
    QVERIFY(QTest::qWaitForWindowActive(&h.form));
    QVERIFY2(RunStage(h, stage), "the trace never showed");
    Memo* input = h.MemoNamed(QStringLiteral("InputMemo"));
    if (stage != QLatin1String("trace")) {
        input->setFocus();
        input->SetSelection(40, 12); // a selection made backwards
    }
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QCoreApplication::processEvents();
    const QStringList before = WindowState(h);
    const QSize size = h.form.size();
    // What a screen reader finds: every control by its name, as large as it
    // is shown, or (a radio button: its indicator and text) inside it.
    const auto reader = [&h] {
        QStringList controls;
        for (QWidget* widget : h.form.findChildren<QWidget*>()) {
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
            if (!control || !widget->isVisible() || control->text(QAccessible::Name).isEmpty())
                continue;
            const QRect shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            const QRect told = control->rect();
            controls << control->text(QAccessible::Name)
                     << (told == shown              ? QStringLiteral("as shown")
                             : shown.contains(told) ? QStringLiteral("inside")
                                                    : QStringLiteral("elsewhere"));
        }
        return controls;
    };
    const QStringList unzoomed = reader();
    QVERIFY(!unzoomed.contains(QStringLiteral("elsewhere")));

    for (const int percent : {125, 200, 175, 100, 150, 100}) {
        h.form.Zoom().SetPercent(percent, false);
        QCoreApplication::processEvents();
        QCOMPARE(WindowState(h), before);
        QCOMPARE(reader(), unzoomed);
    }
    QCOMPARE(h.form.size(), size);
}

void ZoomTest::theKeysAndTheWheelStepThroughTheZoom()
{
    FormHarness h;
    QApplication::setActiveWindow(&h.form);
    Memo* input = h.MemoNamed(QStringLiteral("InputMemo"));
    input->setFocus();
    const int topRow = input->verticalScrollBar()->value();

    QTest::keyClick(input, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(h.form.Zoom().Percent(), 125);
    QTest::keyClick(input, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(h.form.Zoom().Percent(), 150);
    QTest::keyClick(input, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(h.form.Zoom().Percent(), 125);
    QTest::keyClick(input, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(h.form.Zoom().Percent(), 100);
    QTest::keyClick(input, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(h.form.Zoom().Percent(), 85);
    QTest::keyClick(input, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(h.form.Zoom().Percent(), 75);
    QTest::keyClick(input, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(h.form.Zoom().Percent(), 75); // no step below 75 %
    QTest::keyClick(input, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(h.form.Zoom().Percent(), 100);

    // Over a memo the wheel zooms with Ctrl, in whole notches, and scrolls without.
    const QPoint middle = input->viewport()->rect().center();
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(middle, input->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(input->viewport(), &event);
    };
    wheel(60, Qt::ControlModifier);
    QCOMPARE(h.form.Zoom().Percent(), 100);
    wheel(60, Qt::ControlModifier);
    QCOMPARE(h.form.Zoom().Percent(), 125);
    wheel(-240, Qt::ControlModifier);
    QCOMPARE(h.form.Zoom().Percent(), 85);
    QCOMPARE(input->verticalScrollBar()->value(), topRow);
    QCOMPARE(QApplication::focusWidget(), input);
}

void ZoomTest::neverBeyondTheScreen()
{
    FormHarness h;
    const QSize frame = h.form.frameGeometry().size() - h.form.size();
    const QSize available = h.form.screen()->availableGeometry().size();
    const int largest = h.form.Zoom().LargestStep();
    QCOMPARE(largest, LargestFittingStep(QSize(973, 813), frame, available));

    h.form.Zoom().SetPercent(200, false);

    QCOMPARE(h.form.Zoom().Percent(), largest);
    QVERIFY(h.form.frameGeometry().width() <= available.width() || largest == 100);
    QVERIFY(h.form.frameGeometry().height() <= available.height() || largest == 100);
}

void ZoomTest::fullScreenPicksTheStepThatFits_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("window"); // as it started, and is again after full screen

    // clang-format off
    QTest::newRow("1024 x 768") << QSize(1024, 768) << 85 << QSize(827, 691);
    QTest::newRow("1280 x 800") << QSize(1280, 800) << 85 << QSize(827, 691);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 125 << QSize(973, 813);
    QTest::newRow("2560 x 1600") << QSize(2560, 1600) << 175 << QSize(973, 813);
    // clang-format on
}

// A copy of this program on a screen of that size, as a projector gives it.
void ZoomTest::fullScreenPicksTheStepThatFits()
{
    QFETCH(QSize, screen);
    QFETCH(int, percent);
    QFETCH(QSize, window);
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral("{\"screens\": [{\"name\": \"Projektor\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                       "\"logicalDpi\": 96, \"logicalBpp\": 32, \"dpr\": 1}]}")
            .arg(screen.width())
            .arg(screen.height())
            .toUtf8());
    file.close();
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    copy.setProcessEnvironment(environment);
    copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--full-screen")});
    QVERIFY2(copy.waitForFinished(60'000), "the copy did not finish within a minute");
    QCOMPARE(copy.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(copy.readAllStandardOutput()).trimmed(),
             QStringLiteral("%1 full screen, back to %2x%3").arg(percent).arg(window.width()).arg(window.height()));
}

void ZoomTest::theZoomStaysForTheNextStart()
{
    {
        FormHarness h;
        h.form.Zoom().SetPercent(125);
    }
    FormHarness again;
    QCOMPARE(again.form.Zoom().Percent(), 125);
    QCOMPARE(again.form.size(), QSize(1216, 1016));
}

void ZoomTest::aKeptZoomBuildsTheWindowAsZoomingItAfterwards_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("stage");
    for (const int percent : {75, 150, 200}) {
        for (const QString& stage : {QStringLiteral("start"), QStringLiteral("base64"), QStringLiteral("trace")})
            // clang-format off
            QTest::addRow("%d %% %s", percent, qPrintable(stage)) << percent << stage;
    }
    // clang-format on
}

// A window that starts at the zoom kept from the start before is built at
// it at once: it is the window started at 100 % and zoomed afterwards,
// control by control and pixel by pixel, before a step and after.
void ZoomTest::aKeptZoomBuildsTheWindowAsZoomingItAfterwards()
{
    QFETCH(int, percent);
    QFETCH(QString, stage);
    QMap<QString, QRect> afterwards;
    QImage zoomedAfterwards;
    {
        FormHarness h;
        h.form.Zoom().SetPercent(percent); // and kept
        QVERIFY(RunStage(h, stage));
        afterwards = Controls(h.form);
        zoomedAfterwards = h.form.grab().toImage();
    }
    FormHarness h;
    QCOMPARE(h.form.Zoom().Percent(), percent);
    QVERIFY(RunStage(h, stage));

    QCOMPARE(Controls(h.form), afterwards);
    QCOMPARE(h.form.grab().toImage(), zoomedAfterwards);
}

void ZoomTest::everyWayOfZoomingIsKeptForTheNextStart_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("way"); // a key with Ctrl, "wheel:<angle>" with Ctrl, or F11
    QTest::addColumn<int>("kept");    // at the next start, from 125 % kept from the start before

    const std::pair<const char*, int> ways[]
        = {{"+", 150}, {"=", 150}, {"-", 100}, {"0", 100}, {"wheel:120", 150}, {"wheel:-120", 100}};
    for (const char* window : {"main", "handbook", "exercises"}) {
        for (const auto& [way, kept] : ways)
            // clang-format off
            QTest::addRow("%s, %s", window, way) << QString::fromLatin1(window) << QString::fromLatin1(way) << kept;
    }
    // Full screen picks a step for the screen, which is not the learner's own.
    QTest::newRow("main, F11") << "main" << "F11" << 125;
    // clang-format on
}

// Each window's zoom, however it changed, is where the next start begins.
void ZoomTest::everyWayOfZoomingIsKeptForTheNextStart()
{
    QFETCH(QString, window);
    QFETCH(QString, way);
    QFETCH(int, kept);
    // The window's zoom and the control that has the keys and the wheel.
    const auto opened = [&window](FormHarness& h) -> std::pair<WindowZoom*, QWidget*> {
        if (window == QLatin1String("handbook")) {
            h.form.HandbookWindow().ShowSection();
            return {&h.form.HandbookWindow().Zoom(), h.form.HandbookWindow().Browser()->viewport()};
        }
        if (window == QLatin1String("exercises")) {
            h.form.ExercisesWindow().ShowWindow();
            return {&h.form.ExercisesWindow().Zoom(), h.form.ExercisesWindow().Field(Stage::HexCodes)};
        }
        return {&h.form.Zoom(), h.MemoNamed(QStringLiteral("InputMemo"))->viewport()};
    };
    {
        FormHarness first;
        opened(first).first->SetPercent(125);
    }
    {
        FormHarness second;
        const auto [zoom, control] = opened(second);
        QCOMPARE(zoom->Percent(), 125);
        if (way.startsWith(QLatin1String("wheel:"))) {
            const QPoint middle = control->rect().center();
            QWheelEvent turn(middle, control->mapToGlobal(middle), QPoint(), QPoint(0, way.mid(6).toInt()),
                             Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(control, &turn);
        } else if (way == QLatin1String("F11")) {
            QApplication::setActiveWindow(&second.form); // a window's shortcut needs it active
            QTest::keyClick(control, Qt::Key_F11);
            QVERIFY(second.form.isFullScreen());
        } else {
            QTest::keyClick(control, way[0].toLatin1(), Qt::ControlModifier);
        }
        QVERIFY(zoom->Percent() != 125);
    }
    FormHarness third;
    QCOMPARE(opened(third).first->Percent(), kept);
}

void ZoomTest::theHandbookAndTheExercisesZoomOnTheirOwn()
{
    FormHarness h;
    Handbook& handbook = h.form.HandbookWindow();
    handbook.ShowSection();
    const qreal text = handbook.Browser()->font().pointSizeF();
    const QSize handbookSize = handbook.size();
    QTest::keyClick(handbook.Browser(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(handbook.Zoom().Percent(), 125);
    QCOMPARE(handbook.Browser()->font().pointSizeF(), text * 1.25);
    QCOMPARE(handbook.size(), handbookSize * 1.25);
    QCOMPARE(h.form.Zoom().Percent(), 100);

    ExerciseWindow& exercises = h.form.ExercisesWindow();
    exercises.ShowWindow();
    QLineEdit* field = exercises.Field(Stage::HexCodes);
    const int answer = field->font().pixelSize();
    QTest::keyClick(field, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(exercises.Zoom().Percent(), 150);
    QCOMPARE(field->font().pixelSize(), answer * 3 / 2);
    // The fields of a new task, and their names, made at the step, not twice scaled.
    const int name = exercises.findChild<QLabel*>(QStringLiteral("SolvedCountLabel"))->font().pixelSize();
    exercises.NextTask();
    QLineEdit* newField = exercises.Field(Stage::HexCodes);
    QVERIFY(newField != field);
    QCOMPARE(newField->font().pixelSize(), answer * 3 / 2);
    const auto* newName = qobject_cast<QLabel*>(exercises.findChild<QFormLayout*>()->labelForField(newField));
    QVERIFY(newName);
    QCOMPARE(newName->font().pixelSize(), name);
    QCOMPARE(handbook.Zoom().Percent(), 125);
    QCOMPARE(h.form.Zoom().Percent(), 100);
}

// The copy of this program on a screen of its own: F11 and back; prints the step in full screen.
int FullScreen(int argc, char** argv)
{
    QApplication application(argc, argv);
    FormHarness h;
    const QSize size = h.form.size();
    h.form.ToggleFullScreen();
    const int percent = h.form.Zoom().Percent();
    const bool full = h.form.isFullScreen();
    h.form.ToggleFullScreen();
    std::printf("%d %s, back to %dx%d\n", percent, full ? "full screen" : "not full screen", h.form.width(),
                h.form.height());
    return size == h.form.size() && !h.form.isFullScreen() ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--render")
        return Render(argc, argv);
    if (argc == 2 && QByteArray(argv[1]) == "--full-screen")
        return FullScreen(argc, argv);
    QApplication application(argc, argv);
    ZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ZoomTest.moc"
