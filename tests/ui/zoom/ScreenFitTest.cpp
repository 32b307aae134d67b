// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a learner's screen (SCREEN_SIZE of run-under-x.sh), framed by
// a real window manager: at start the whole window, its title bar and every
// control lie on the screen's free area, at its place where it fits there,
// else moved and, where the screen is smaller than the layout, at the largest
// zoom step that fits; F11 shows the whole layout.
#include "ExerciseTablesPanel.h"
#include "ExerciseWindow.h"
#include "FormHarness.h"
#include "Handbook.h"
#include "Memo.h"
#include "WindowZoom.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

namespace {

constexpr QSize kLayout(973, 813);
constexpr QPoint kPlace(382, 125);

QSettings Settings()
{
    return QSettings(QStringLiteral("Base64-Werkstatt"), QStringLiteral("base64-werkstatt"));
}

// The controls that are not inside the rectangle, in global coordinates.
QStringList OutsideOf(const QWidget& window, const QRect& area)
{
    QStringList outside;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || control->objectName().isEmpty() || control->objectName().startsWith(u"qt_"))
            continue;
        const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
        if (!area.contains(global))
            outside << QStringLiteral("%1 at %2,%3 %4x%5")
                           .arg(control->objectName())
                           .arg(global.x())
                           .arg(global.y())
                           .arg(global.width())
                           .arg(global.height());
    }
    return outside;
}

bool Fits(QSize window, QSize available)
{
    return window.width() <= available.width() && window.height() <= available.height();
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void theWholeWindowIsOnTheScreen();
    void fullScreenShowsTheWholeLayout();
    void beyondTheScreenTheLayoutGrowsInsideTheWindow();
    void theHandbookAndTheExercisesGrowInsideTheirWindows_data();
    void theHandbookAndTheExercisesGrowInsideTheirWindows();
};

void ScreenFitTest::init()
{
    Settings().clear();
}

void ScreenFitTest::theWholeWindowIsOnTheScreen()
{
    FormHarness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.form));
    // Framed once the window manager has told the frame's size.
    QTRY_VERIFY_WITH_TIMEOUT(h.form.frameGeometry().size() != h.form.size(), 10'000);
    const QRect available = h.form.screen()->availableGeometry();
    const QSize frame = h.form.frameGeometry().size() - h.form.size();
    const int percent = h.form.Zoom().Percent();
    qInfo("%d %%, the frame at %d,%d", percent, h.form.frameGeometry().x(), h.form.frameGeometry().y());

    QVERIFY2(available.contains(h.form.frameGeometry()), qPrintable(QStringLiteral("%1 %").arg(percent)));
    const QStringList outside = OutsideOf(h.form, available);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
    // The largest step up to 100 % that fits, told from the frame as drawn.
    const auto sizeAt = [&](int step) { return kLayout * (step / 100.0) + frame; };
    QVERIFY(percent <= 100);
    QVERIFY(Fits(sizeAt(percent), available.size()) || percent == kZoomSteps[0]);
    for (const int step : kZoomSteps) {
        if (step > percent && step <= 100)
            QVERIFY2(!Fits(sizeAt(step), available.size()), qPrintable(QString::number(step)));
    }
    // At its place where it fits there.
    const bool fitsAtPlace = QRect(kPlace, sizeAt(100)).intersected(available) == QRect(kPlace, sizeAt(100));
    QCOMPARE(h.form.frameGeometry().topLeft() == kPlace, fitsAtPlace);
    // A step chosen for the screen is not kept as the learner's own.
    QVERIFY(!Settings().contains(QStringLiteral("Zoom/Hauptfenster")));
}

void ScreenFitTest::fullScreenShowsTheWholeLayout()
{
    FormHarness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.form));
    const QRect screen = h.form.screen()->geometry();

    h.form.ToggleFullScreen();

    QTRY_VERIFY(h.form.isFullScreen());
    QTRY_COMPARE(h.form.geometry(), screen);
    const QStringList outside = OutsideOf(h.form, screen);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
    const int percent = h.form.Zoom().Percent();
    QCOMPARE(percent, LargestFittingStep(kLayout, QSize(), screen.size()));
    QVERIFY(Fits(kLayout * (percent / 100.0), screen.size()));
}

// Every zoom key does something: past the largest step that fits, the window
// stays on the screen and its layout grows inside it, the control in use in view.
void ScreenFitTest::beyondTheScreenTheLayoutGrowsInsideTheWindow()
{
    FormHarness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.form));
    QTRY_VERIFY_WITH_TIMEOUT(h.form.frameGeometry().size() != h.form.size(), 10'000);
    const QRect available = h.form.screen()->availableGeometry();
    auto* memo = h.MemoNamed(QStringLiteral("BASE64Memo"));
    memo->setFocus();

    for (int press = 0; press < 3; ++press)
        h.form.Zoom().ZoomIn();

    const int percent = h.form.Zoom().Percent();
    QVERIFY2(percent > h.form.Zoom().LargestStep(), qPrintable(QString::number(percent)));
    QCOMPARE(h.form.Zoom().Scrolls(), true);
    QTRY_VERIFY2(available.contains(h.form.frameGeometry()), qPrintable(QStringLiteral("%1 %").arg(percent)));
    auto* area = h.form.findChild<QScrollArea*>(QStringLiteral("ClientArea"));
    QTRY_VERIFY(area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(QApplication::focusWidget() == memo);
    const QRect shown(memo->mapTo(area->viewport(), QPoint(0, 0)), memo->size());
    QVERIFY2(area->viewport()->rect().intersects(shown), "the memo in use out of view");
}

void ScreenFitTest::theHandbookAndTheExercisesGrowInsideTheirWindows_data()
{
    QTest::addColumn<bool>("exercises");

    QTest::newRow("exercises") << true;
    QTest::newRow("handbook") << false;
}

// Opened within the screen, and at every step up to the largest still on it, the
// rest shown by scroll bars inside, the control in use in view.
void ScreenFitTest::theHandbookAndTheExercisesGrowInsideTheirWindows()
{
    QFETCH(bool, exercises);
    FormHarness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.form));
    QWidget* window = nullptr;
    WindowZoom* zoom = nullptr;
    QWidget* inUse = nullptr;
    QAbstractScrollArea* area = nullptr;
    if (exercises) {
        ExerciseWindow& shown = h.form.ExercisesWindow();
        shown.ShowWindow();
        window = &shown;
        zoom = &shown.Zoom();
        inUse = shown.Tables().Codes(); // at the window's right, once the tables show
        area = shown.findChild<QScrollArea*>(QStringLiteral("ExerciseArea"));
    } else {
        Handbook& shown = h.form.HandbookWindow();
        shown.ShowSection(QStringLiteral("üben"));
        window = &shown;
        zoom = &shown.Zoom();
        inUse = area = shown.Browser();
    }
    QVERIFY(area);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry().size() != window->size(), 10'000);
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry()), "opened off the screen");
    if (exercises) {
        // The alphabet and the code table beside the task: the widest the window gets.
        window->findChild<QPushButton*>(QStringLiteral("TablesBtn"))->click();
        QTRY_VERIFY2(available.contains(window->frameGeometry()), "grown off the screen by the tables");
    }
    window->activateWindow();
    inUse->setFocus();

    for (const int step : kZoomSteps) {
        if (step > zoom->Percent())
            zoom->ZoomIn();
    }

    QCOMPARE(zoom->Percent(), kZoomSteps[std::size(kZoomSteps) - 1]);
    QTRY_VERIFY2(
        available.contains(window->frameGeometry()),
        qPrintable(
            QStringLiteral("%1 on %2").arg(QDebug::toString(window->frameGeometry()), QDebug::toString(available))));
    QTRY_VERIFY2(area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible(),
                 "the rest not shown by scroll bars");
    QTRY_VERIFY(QApplication::focusWidget() == inUse);
    const auto inWindow
        = [window](const QWidget* control) { return QRect(control->mapTo(window, QPoint(0, 0)), control->size()); };
    QTRY_VERIFY2(inWindow(area->viewport()).intersects(inWindow(inUse)), "the control in use out of view");
}

QTEST_MAIN(ScreenFitTest)

#include "ScreenFitTest.moc"
