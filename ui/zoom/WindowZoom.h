// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

class QKeyEvent;
class QWidget;

// The zoom steps in percent: up for a projector in front of a class, down
// for a small laptop's screen.
inline constexpr int kZoomSteps[] = {75, 85, 100, 125, 150, 175, 200};

// The largest step at which a window of size at 100 % (frame included) fits
// into available, frame margins not zooming with it; the smallest step if none does.
int LargestFittingStep(QSize size, QSize frame, QSize available);

class WindowScaler;

// The zoom of one window, in steps: Ctrl+Plus, Ctrl+Minus and Ctrl+0, and
// Ctrl+mouse wheel anywhere over it. The window never grows past the screen
// it is on: beyond the largest step that fits, its layout grows inside it,
// shown by its scroll bars. A screen reader hears each step. scaler lays the
// window out at a step. The step stays for the next start, under name in the
// program's settings.
class WindowZoom : public QObject {
    Q_OBJECT

public:
    WindowZoom(QWidget* window, const QString& name, WindowScaler& scaler);

    int Percent() const { return percent_; }
    // Zoomed beyond the largest step that fits: the layout shows in part, the rest by scroll bars.
    bool Scrolls() const;
    // The largest step that fits the window's screen.
    int LargestStep() const;
    // Zooms to the largest step up to percent that fits; remembered for the next start if keep.
    void SetPercent(int percent, bool keep = true);
    // Zooms to a step, whether it fits the window's screen or not (full screen has more room).
    void ApplyStep(int step);
    // Before the window is first shown: at the largest step up to the kept
    // one that fits the screen, its frame's corner at corner where the
    // window fits there, else as near to it as the screen's free area allows.
    // A smaller step chosen here is not kept. The frame is guessed until the
    // window manager has drawn it: then the step is chosen once more by it.
    void PlaceOnScreen(QPoint corner);
    QSize BaseSize() const { return baseSize_; }
    void ZoomIn();
    void ZoomOut();
    // A window grown past the screen's edge moves back onto it, no larger than the screen.
    void KeepOnScreen();
    // The largest the window may be on its screen, its frame around it.
    QSize Room() const;

signals:
    void Zoomed(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString SettingsKey() const;
    QSize Frame() const;
    bool TakeKey(QKeyEvent* key);
    void TellStep();
    void FitToTheDrawnFrame();

    QWidget* window_;
    QString name_;
    WindowScaler& scaler_;
    QSize baseSize_; // the window's size at 100 %
    int percent_ = 100;
    int wheelTurn_ = 0;                // of the wheel, not yet a whole notch
    std::optional<int> fitOnceFramed_; // the step wanted, while the step placed was told by a guessed frame
};
