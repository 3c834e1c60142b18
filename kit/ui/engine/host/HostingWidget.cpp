/*
 * A Qt widget that shows a ViewHost. It passes its size, visibility, palette, left-button pointer
 * events and arrow, Home, End and Escape keys to the host, and paints the host's display list with
 * an outline around the element the keyboard is on. The host calls back through onNeedsRepaint and
 * onAccessibilityFocusChanged to schedule a Qt repaint, and the second callback also announces the
 * new focus. pressed_ tracks a left-button press in progress: while it is set, moves drive
 * gestures instead of hover, and losing the mouse grab or window activation cancels the gesture.
 * The focus policy follows whether the host has any focusable stops, and is checked again at each
 * paint and show.
 */
#include "kit/ui/HostingWidget.h"

#include "kit/ui/engine/accessibility/HostAccessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kit {

HostingWidget::HostingWidget(View root, QWidget* parent)
    : QWidget(parent), host_(std::make_unique<ViewHost>(std::move(root)))
{
    // The static local runs the lambda once per process, on the first construction, so the
    // accessibility factory is installed only once however many widgets exist.
    static const bool installed = [] {
        QAccessible::installFactory(hostingWidgetAccessibility);
        return true;
    }();
    (void)installed;
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus); // until the view has a stop (syncFocusPolicy)
    // The host ticks only while visible and animating, so it does not tick before showEvent makes
    // it visible.
    host_->setVisible(false);    // until shown
    // Both callbacks capture this, so the destructor clears them before the host goes away.
    host_->onNeedsRepaint = [this] { QWidget::update(); };
    host_->onAccessibilityFocusChanged = [this] {
        QWidget::update();
        detail::announceFocus(*this);
    };
    syncColorScheme();
}

HostingWidget::~HostingWidget()
{
    // The callbacks are cleared before host_.reset() so that nothing the host does while being
    // destroyed calls back into this widget, which is partly destroyed.
    host_->onNeedsRepaint = nullptr;
    host_->onAccessibilityFocusChanged = nullptr;
    host_.reset();
}

void HostingWidget::setRootView(View root)
{
    host_->setRoot(std::move(root));
    // Layouts ask for sizeHint again, which is measured from the new root.
    updateGeometry();
}

QSize HostingWidget::sizeHint() const
{
    const Size s = host_->idealSize();
    // Rounded up so the content is not cut off: an ideal size of 120.2 x 33.5 gives 121 x 34.
    return QSize(int(std::ceil(s.width)), int(std::ceil(s.height)));
}

void HostingWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    host_->paint(painter);
    // Painting goes through displayList(), which first runs any pending pass, so the stops checked
    // here belong to the tree just drawn.
    syncFocusPolicy();
    if (hasFocus()) {
        paintFocus(painter);
        // A pass may have renamed the element the keyboard is on.
        detail::refreshAccessibility(*this);
    }
}

void HostingWidget::syncFocusPolicy()
{
    // StrongFocus lets Tab and clicks give the widget the keyboard only while the view has at
    // least one stop.
    const Qt::FocusPolicy policy = host_->hasFocusableElements() ? Qt::StrongFocus : Qt::NoFocus;
    if (focusPolicy() != policy)
        setFocusPolicy(policy);
}

void HostingWidget::paintFocus(QPainter& painter)
{
    const AccessibilityElement* focus = detail::accessibleFocus(host_->accessibilityElements(),
                                                                host_->accessibilityFocusIdentity(), true);
    if (!focus)
        return;
    QPainterPath outline;
    // The element's own shape is used only when the host reports a focus identity. Otherwise the
    // frame is inset by 1 on each side so the 2-pixel pen, which is centred on the path, stays
    // inside it: a frame of 0,0,100,40 is drawn at 1,1,98,38.
    if (focus->area && host_->accessibilityFocusIdentity())
        outline = focus->area->toQPainterPath();
    else
        outline.addRect(QRectF(focus->frame.minX(), focus->frame.minY(), focus->frame.width(), focus->frame.height())
                            .adjusted(1, 1, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawPath(outline);
}

void HostingWidget::resizeEvent(QResizeEvent*)
{
    host_->setSize({double(width()), double(height())});
}

void HostingWidget::showEvent(QShowEvent*)
{
    // The size is set before visibility so the host's first visible work uses the widget's real
    // size.
    host_->setSize({double(width()), double(height())});
    host_->setVisible(true);
    syncFocusPolicy();
}

void HostingWidget::hideEvent(QHideEvent*)
{
    host_->setVisible(false);
}

void HostingWidget::mousePressEvent(QMouseEvent* event)
{
    // Only the left button drives gestures, and other buttons are ignored.
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    host_->pointerPressed({event->position().x(), event->position().y()});
}

void HostingWidget::mouseMoveEvent(QMouseEvent* event)
{
    const Point p{event->position().x(), event->position().y()};
    if (pressed_)
        host_->pointerMoved(p);
    else
        host_->pointerHovered(p);
}

void HostingWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no matching press, for example after a press outside the widget, is ignored.
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    host_->pointerReleased({event->position().x(), event->position().y()});
}

void HostingWidget::leaveEvent(QEvent*)
{
    // Hover is cleared only when no press is in progress, so a drag that leaves the widget keeps
    // its gesture.
    if (!pressed_)
        host_->pointerExited();
}

void HostingWidget::changeEvent(QEvent* event)
{
    // Losing window activation in the middle of a press cancels the gesture, and a drag then ends
    // without onEnded.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && pressed_) {
        pressed_ = false;
        host_->cancelPointer();
    }
    // The colour scheme and palette are derived again from the new Qt palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        syncColorScheme();
    QWidget::changeEvent(event);
}

bool HostingWidget::event(QEvent* event)
{
    // UngrabMouse means this widget no longer receives the mouse, so a press in progress is
    // cancelled.
    if (event->type() == QEvent::UngrabMouse && pressed_) {
        pressed_ = false;
        host_->cancelPointer();
    }
    return QWidget::event(event);
}

void HostingWidget::keyPressEvent(QKeyEvent* event)
{
    std::optional<FocusMove> move;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        move = FocusMove::next;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        move = FocusMove::previous;
        break;
    case Qt::Key_Home:
        move = FocusMove::first;
        break;
    case Qt::Key_End:
        move = FocusMove::last;
        break;
    case Qt::Key_Escape:
        if (host_->accessibilityFocusIdentity()) {
            host_->clearAccessibilityFocus();
            return;
        }
        break;
    default:
        break;
    }
    // Any modifier other than the keypad one hands the key to QWidget, so Shift+Right does not
    // move the focus. The same happens when the view has no stops or the key is not mapped.
    if (!move || event->modifiers() & ~Qt::KeypadModifier || !host_->hasFocusableElements()) {
        QWidget::keyPressEvent(event);
        return;
    }
    // At an end the keyboard stays where it is, and is told again.
    if (!host_->moveAccessibilityFocus(*move))
        detail::announceFocus(*this);
}

void HostingWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    QWidget::update();
    // Qt tells of the widget itself as the focus once this event is
    // handled: the element is told after it, so a screen reader speaks it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                detail::announceFocus(*this);
        },
        Qt::QueuedConnection);
}

void HostingWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // A menu or another window taking the keyboard for a while leaves the
    // stop as it is; Tab or a click elsewhere leaves it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        host_->clearAccessibilityFocus();
    accessibleFocus_.reset();
    QWidget::update();
}

void HostingWidget::syncColorScheme()
{
    const QPalette& p = palette();
    const QColor window = p.color(QPalette::Window);
    // A dark window background selects the dark scheme: a window lightness of 40 is below 128, so
    // the scheme is dark.
    host_->setColorScheme(window.lightness() < 128 ? ColorScheme::dark : ColorScheme::light);
    auto rgba = [](const QColor& c, double alpha) { return RGBA{c.redF(), c.greenF(), c.blueF(), alpha}; };
    ColorPalette colors;
    // Primary text is the window text colour at 85% alpha, and secondary text is the same colour
    // at 50%.
    colors.primary = rgba(p.color(QPalette::WindowText), 0.85);
    colors.secondary = rgba(p.color(QPalette::WindowText), 0.5);
    colors.windowBackground = rgba(window, 1);
    colors.accent = rgba(p.color(QPalette::Highlight), 1);
    host_->setPalette(colors);
}

} // namespace kit
