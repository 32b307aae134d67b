// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

// The zoom steps in percent: up for a projector in front of a class, down
// for a small laptop's screen.
inline constexpr int kZoomSteps[] = {75, 85, 100, 125, 150, 175, 200};

// The largest step at which a window of size at 100 % (frame included) fits
// into available, frame margins not zooming with it; the smallest step if none does.
int LargestFittingStep(QSize size, QSize frame, QSize available);

// Zooms one window in steps: Ctrl+Plus, Ctrl+Minus and Ctrl+0, and
// Ctrl+mouse wheel anywhere over it, never beyond the largest step that fits
// the screen it is on. apply lays the window out at a percentage. The step
// stays for the next start, under name in the program's settings.
class WindowZoom : public QObject {
    Q_OBJECT

public:
    WindowZoom(QWidget* window, const QString& name, std::function<void(int percent)> apply);

    int Percent() const { return percent_; }
    // The largest step that fits the window's screen.
    int LargestStep() const;
    // Zooms to the largest step up to percent that fits; remembered for the next start if keep.
    void SetPercent(int percent, bool keep = true);
    // Zooms to a step, whether it fits the window's screen or not (full screen has more room).
    void ApplyStep(int step);
    // Before the window is first shown: at the largest step up to the kept
    // one that fits the screen, its frame's corner at corner where the
    // window fits there, else as near to it as the screen's free area allows.
    // A smaller step chosen here is not kept.
    void PlaceOnScreen(QPoint corner);
    QSize BaseSize() const { return baseSize_; }
    void ZoomIn();
    void ZoomOut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString SettingsKey() const;
    QSize Frame() const;
    bool TakeKey(QKeyEvent* key);
    void TellStep();
    void KeepOnScreen();

    QWidget* window_;
    QString name_;
    std::function<void(int)> apply_;
    QSize baseSize_; // the window's size at 100 %
    int percent_ = 100;
    int wheelTurn_ = 0; // of the wheel, not yet a whole notch
};
