// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowZoom.h"

#include "ZoomWords.h"

#include "Announce.h"
#include "WindowScaler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// One full notch of a mouse wheel; a touchpad sends it in smaller parts.
constexpr int kWheelNotch = 120;
// A window manager's frame before it has framed the window: a classic
// frame's, 8 pixels each side and a title bar of 30.
constexpr QSize kFrameBeforeShown(16, 38);

QSettings Settings()
{
    return QSettings(QStringLiteral("Base64-Werkstatt"), QStringLiteral("base64-werkstatt"));
}

} // namespace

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

WindowZoom::WindowZoom(QWidget* window, const QString& name, WindowScaler& scaler)
    : QObject(window)
    , window_(window)
    , name_(name)
    , scaler_(scaler)
    , baseSize_(window->size())
{
    // The keys and the wheel are taken before any control of the window sees
    // them: a text browser would zoom its own text, a memo scroll.
    qApp->installEventFilter(this);
    const int kept = Settings().value(SettingsKey(), 100).toInt();
    if (kept != 100)
        SetPercent(kept, false);
}

QString WindowZoom::SettingsKey() const
{
    return QStringLiteral("Zoom/") + name_;
}

QSize WindowZoom::Frame() const
{
    return window_->isVisible() ? window_->frameGeometry().size() - window_->size() : kFrameBeforeShown;
}

int WindowZoom::LargestStep() const
{
    return LargestFittingStep(baseSize_, Frame(), window_->screen()->availableGeometry().size());
}

void WindowZoom::PlaceOnScreen(QPoint corner)
{
    if (!window_->isVisible())
        fitOnceFramed_ = percent_;
    ApplyStep(std::min(percent_, LargestStep()));
    const QRect available = window_->screen()->availableGeometry();
    const QSize outer = window_->size() + Frame();
    const int x = std::max(available.left(), std::min(corner.x(), available.right() + 1 - outer.width()));
    const int y = std::max(available.top(), std::min(corner.y(), available.bottom() + 1 - outer.height()));
    window_->move(x, y);
}

// The frame as the window manager drew it may be smaller than guessed (a step
// more fits) or larger (the window grew past the free area).
void WindowZoom::FitToTheDrawnFrame()
{
    if (!fitOnceFramed_ || window_->frameGeometry().size() == window_->size())
        return;
    const int wanted = *std::exchange(fitOnceFramed_, std::nullopt);
    ApplyStep(std::min(wanted, LargestStep()));
    KeepOnScreen();
}

void WindowZoom::SetPercent(int percent, bool keep)
{
    fitOnceFramed_.reset();
    // Beyond the largest step that fits, the layout grows inside the window,
    // which stays on the screen and shows the rest by its scroll bars.
    int step = kZoomSteps[0];
    for (const int candidate : kZoomSteps) {
        if (candidate <= percent)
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
    percent_ = step;
    scaler_.Apply(step / 100.0);
    KeepOnScreen();
    emit Zoomed(step);
}

QSize WindowZoom::Room() const
{
    return window_->screen()->availableGeometry().size() - Frame();
}

void WindowZoom::KeepOnScreen()
{
    if (window_->isFullScreen() || !window_->isVisible())
        return;
    const QRect available = window_->screen()->availableGeometry();
    const QSize room = Room();
    if (window_->width() > room.width() || window_->height() > room.height())
        window_->resize(window_->size().boundedTo(room));
    const QRect frame = window_->frameGeometry();
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        window_->move(x, y);
}

bool WindowZoom::Scrolls() const
{
    return percent_ > LargestStep();
}

void WindowZoom::ZoomIn()
{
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

// A learner who cannot see the window hears the step, also where it stays.
void WindowZoom::TellStep()
{
    Announce(window_->focusWidget(), QString::fromStdString(ZoomStepSpeech(percent_, Scrolls())));
}

bool WindowZoom::TakeKey(QKeyEvent* key)
{
    // Ctrl with Plus (or "=" where Plus takes Shift), Minus or 0, on the keypad too.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::ControlModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (key->type() == QEvent::KeyPress)
            ZoomIn();
        break;
    case Qt::Key_Minus:
        if (key->type() == QEvent::KeyPress)
            ZoomOut();
        break;
    case Qt::Key_0:
        if (key->type() == QEvent::KeyPress)
            SetPercent(100);
        break;
    default: return false;
    }
    if (key->type() == QEvent::KeyPress)
        TellStep();
    key->accept();
    return true;
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_)
        return false;
    if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        FitToTheDrawnFrame();
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        return TakeKey(static_cast<QKeyEvent*>(event));
    if (event->type() != QEvent::Wheel)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    wheelTurn_ += wheel->angleDelta().y();
    const int before = percent_;
    for (; wheelTurn_ >= kWheelNotch; wheelTurn_ -= kWheelNotch)
        ZoomIn();
    for (; wheelTurn_ <= -kWheelNotch; wheelTurn_ += kWheelNotch)
        ZoomOut();
    if (percent_ != before)
        TellStep();
    return true;
}
