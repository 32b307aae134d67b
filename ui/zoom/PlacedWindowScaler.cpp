// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlacedWindowScaler.h"

#include "Memo.h"
#include "StatusBar.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QMainWindow>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScrollArea>

// The application's style with every size it gives scaled: the widths of
// scroll bars, frames and indicators, the margins of buttons.
class ZoomStyle : public QProxyStyle {
public:
    // Only stores the scale. Widgets pick it up when they next ask for a metric, which is why
    // Apply calls this before it sets the style on them.
    void SetScale(qreal scale) { scale_ = scale; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return qRound(QProxyStyle::pixelMetric(metric, option, widget) * scale_);
    }

private:
    qreal scale_ = 1.0;
};

namespace {

int Scaled(int value, qreal scale)
{
    return qRound(value * scale);
}

// Place and size are rounded separately, so controls of equal size stay equal wherever they stand.
// The input is a QRectF because a place converted back to 100 % can have fractions.
QRect Scaled(const QRectF& rect, qreal scale)
{
    return {qRound(rect.x() * scale), qRound(rect.y() * scale), qRound(rect.width() * scale),
            qRound(rect.height() * scale)};
}

// Replaces each whole number that stands directly before px and copies the text between the
// matches as it is. At 1.5, "border: 1px; padding: 3px" becomes "border: 2px; padding: 5px".
// Without a match the last line returns the sheet unchanged.
QString ScaledStyleSheet(const QString& styleSheet, qreal scale)
{
    static const QRegularExpression pixels(QStringLiteral("(\\d+)px"));
    QString scaled;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : pixels.globalMatch(styleSheet)) {
        scaled += styleSheet.mid(from, match.capturedStart() - from);
        scaled += QString::number(Scaled(match.captured(1).toInt(), scale)) + QStringLiteral("px");
        from = match.capturedEnd();
    }
    return scaled + styleSheet.mid(from);
}

// A control its parent places itself: a scroll area's viewport and bars,
// what a layout holds, the status bar's panels.
bool PlacedByParent(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent || parent->layout() || qobject_cast<const QAbstractScrollArea*>(parent))
        return true;
    // Looks through all ancestors, since the panels are not direct children of the bar but sit in
    // its holder.
    for (const QWidget* ancestor = parent; ancestor; ancestor = ancestor->parentWidget()) {
        if (qobject_cast<const QStatusBar*>(ancestor))
            return true;
    }
    // Inside a scroll area's viewport only its one widget, which it leaves where it is put.
    if (const auto* area = qobject_cast<const QScrollArea*>(parent->parentWidget()))
        return area->widget() != widget;
    // In the viewport of any other kind of scroll area, everything counts as placed by the area.
    return qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) != nullptr;
}

// Qt passes the style of a control with a style sheet on to the controls
// below it, down to any with a style sheet of its own: setting the zoom
// style there restyles them once, not once for each control above them too.
bool StyledByAncestor(const QWidget* widget)
{
    if (!widget->styleSheet().isEmpty())
        return false;
    for (const QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (!ancestor->styleSheet().isEmpty())
            return true;
        if (ancestor->isWindow())
            return false;
    }
    return false;
}

} // namespace

// Has to run when all controls are made and the window is at 100 %: Apply reaches only what is
// remembered here and takes these sizes as its base.
PlacedWindowScaler::PlacedWindowScaler(QMainWindow* window)
    : QObject(window)
    , window_(window)
    , windowSize_(window->size())
    , style_(new ZoomStyle)
{
    // setStyle() on a widget does not take ownership of the style, so the scaler owns it.
    style_->setParent(this);
    Remember(window);
    for (QWidget* widget : window->findChildren<QWidget*>())
        Remember(widget);
}

void PlacedWindowScaler::Remember(QWidget* widget)
{
    Control control;
    control.widget = widget;
    control.placed = widget != window_ && !PlacedByParent(widget);
    control.geometry = widget->geometry();
    if (control.placed)
        widget->installEventFilter(this);
    control.styleSheet = widget->styleSheet();
    control.styledByAncestor = widget != window_ && StyledByAncestor(widget);
    control.font = widget->font();
    if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        control.iconSize = button->iconSize();
    if (const auto* frame = qobject_cast<QFrame*>(widget))
        control.lineWidth = frame->lineWidth();
    const QSize minimum = widget->minimumSize();
    const QSize maximum = widget->maximumSize();
    control.fixedSize = QSize(minimum.width() == maximum.width() ? minimum.width() : -1,
                              minimum.height() == maximum.height() ? minimum.height() : -1);
    controls_.push_back(control);
}

bool PlacedWindowScaler::eventFilter(QObject* watched, QEvent* event)
{
    if (!applying_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        for (Control& control : controls_) {
            if (control.widget == watched) {
                const QRect now = control.widget->geometry();
                control.geometry
                    = QRectF(now.x() / scale_, now.y() / scale_, now.width() / scale_, now.height() / scale_);
            }
        }
    }
    return false;
}

void PlacedWindowScaler::Apply(qreal scale)
{
    applying_ = true;
    scale_ = scale;
    window_->setUpdatesEnabled(false);
    style_->SetScale(scale);
    const bool zoomed = !qFuzzyCompare(scale, 1.0);
    for (const Control& control : controls_) {
        QWidget* widget = control.widget;
        if (!widget)
            continue;
        if (!control.styledByAncestor)
            widget->setStyle(zoomed ? style_ : nullptr);
        if (!control.styleSheet.isEmpty())
            widget->setStyleSheet(ScaledStyleSheet(control.styleSheet, scale));
        // Every control's font is set: a style sheet above it keeps it from
        // inheriting a font set later. One of its own style sheet still wins.
        widget->setFont(ScaledFont(control.font, scale));
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && control.iconSize.isValid())
            button->setIconSize(control.iconSize * scale);
        if (auto* frame = qobject_cast<QFrame*>(widget))
            frame->setLineWidth(Scaled(control.lineWidth, scale));
        if (control.fixedSize.width() >= 0)
            widget->setFixedWidth(Scaled(control.fixedSize.width(), scale));
        if (control.fixedSize.height() >= 0)
            widget->setFixedHeight(Scaled(control.fixedSize.height(), scale));
        if (auto* statusBar = qobject_cast<StatusBar*>(widget))
            statusBar->SetScale(scale);
        if (auto* memo = qobject_cast<Memo*>(widget))
            memo->SetZoom(scale);
        if (control.placed)
            widget->setGeometry(Scaled(control.geometry, scale));
    }
    if (!window_->isFullScreen())
        window_->resize(windowSize_ * scale);
    window_->setUpdatesEnabled(true);
    applying_ = false;
}
