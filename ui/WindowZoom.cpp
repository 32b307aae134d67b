// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowZoom.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {

// One full notch of a mouse wheel; a touchpad sends it in smaller parts.
constexpr int kWheelNotch = 120;

// QSettings cannot be copied; returning the temporary directly builds it in the caller's place.
QSettings Settings()
{
    return QSettings(QStringLiteral("Base64-Werkstatt"), QStringLiteral("base64-werkstatt"));
}

} // namespace

// The last step that fits wins, so kZoomSteps must ascend. A window of 800x600 with a frame of
// 10x30 needs 1210x930 at 150 percent. If no step fits, the smallest is returned.
int LargestFittingStep(QSize size, QSize frame, QSize available)
{
    int largest = kZoomSteps[0];
    for (const int step : kZoomSteps) {
        const QSize zoomed = size * (step / 100.0) + frame;
        if (zoomed.width() <= available.width() && zoomed.height() <= available.height())
            largest = step;
    }
    return largest;
}

// The window's size at this moment counts as 100 percent, so it must have its unzoomed size before
// this object is built.
WindowZoom::WindowZoom(QWidget* window, const QString& name, std::function<void(int percent)> apply)
    : QObject(window)
    , window_(window)
    , name_(name)
    , apply_(std::move(apply))
    , baseSize_(window->size())
{
    const auto bind = [this, window](const QKeySequence& keys, void (WindowZoom::*zoom)()) {
        auto* shortcut = new QShortcut(keys, window);
        connect(shortcut, &QShortcut::activated, this, zoom);
    };
    bind(QKeySequence::ZoomIn, &WindowZoom::ZoomIn);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Equal), &WindowZoom::ZoomIn); // Ctrl+Plus where Plus needs Shift
    bind(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus), &WindowZoom::ZoomIn);
    bind(QKeySequence::ZoomOut, &WindowZoom::ZoomOut);
    bind(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus), &WindowZoom::ZoomOut);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), window), &QShortcut::activated, this,
            [this] { SetPercent(100); });
    // Wheel events go to the child widget under the pointer, so a filter on the window alone would
    // miss them.
    qApp->installEventFilter(this);
    const int kept = Settings().value(SettingsKey(), 100).toInt();
    // Not saved again: a step lowered for a small screen must not replace the user's choice. A
    // stored value that is no number reads as 0 and gives the smallest step.
    if (kept != 100)
        SetPercent(kept, false);
}

QString WindowZoom::SettingsKey() const
{
    return QStringLiteral("Zoom/") + name_;
}

int WindowZoom::LargestStep() const
{
    const QScreen* screen = window_->screen();
    // Title bar and borders do not grow with the zoom, so they are measured apart from the
    // content.
    const QSize frame = window_->frameGeometry().size() - window_->size();
    return LargestFittingStep(baseSize_, frame, screen->availableGeometry().size());
}

// Rounds down to a step that is neither above percent nor too large for the current screen. The
// step reached is what gets saved, not the percent asked for.
void WindowZoom::SetPercent(int percent, bool keep)
{
    const int largest = LargestStep();
    int step = kZoomSteps[0];
    for (const int candidate : kZoomSteps) {
        if (candidate <= std::min(percent, largest))
            step = candidate;
    }
    if (keep)
        Settings().setValue(SettingsKey(), step);
    ApplyStep(step);
}

void WindowZoom::ApplyStep(int step)
{
    if (step == percent_)
        return;
    // Set before the callback, so that code run by apply_ already meets the new value.
    percent_ = step;
    apply_(step);
}

void WindowZoom::ZoomIn()
{
    // The first step above the current one. If it is too large for the screen, SetPercent falls
    // back to one that fits.
    const auto next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent_);
    if (next != std::end(kZoomSteps))
        SetPercent(*next);
}

void WindowZoom::ZoomOut()
{
    const auto current = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent_);
    if (current != std::begin(kZoomSteps))
        SetPercent(*std::prev(current));
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the events of the whole application; those for other windows, dialogs
    // included, pass on untouched.
    if (event->type() != QEvent::Wheel || !watched->isWidgetType()
        || static_cast<QWidget*>(watched)->window() != window_)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    // Parts of a notch add up across events: three turns of 40 make one step, and a turn of 300
    // makes two and keeps 60 for later.
    wheelTurn_ += wheel->angleDelta().y();
    for (; wheelTurn_ >= kWheelNotch; wheelTurn_ -= kWheelNotch)
        ZoomIn();
    for (; wheelTurn_ <= -kWheelNotch; wheelTurn_ += kWheelNotch)
        ZoomOut();
    // Consumes the event, so the widget under the pointer does not scroll while zooming.
    return true;
}
