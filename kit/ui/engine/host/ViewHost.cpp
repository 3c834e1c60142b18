/*
 * The public face of the view engine. Each call is forwarded to a HostCore that the host owns and
 * that holds the tree, the update passes, layout, animation and input. The host itself adds only
 * the rendering to a QImage and a free function that draws a view once. Destruction clears the
 * owner's callbacks and hides the core before the core is freed.
 */
#include "kit/ui/ViewHost.h"

#include "kit/ui/engine/host/HostCore.h"

#include <QPainter>

#include <cmath>

namespace kit {

ViewHost::ViewHost(View root, Size size) : core_(std::make_unique<detail::HostCore>(*this, std::move(root), size)) {}

ViewHost::~ViewHost()
{
    // The callbacks are cleared first so teardown cannot call into an owner that may be going
    // away. Hiding the core then stops its ticking, since it ticks only while visible and
    // animating.
    onNeedsRepaint = nullptr;
    onLayoutChanged = nullptr;
    core_->setVisible(false);
}

void ViewHost::setRoot(View root)
{
    core_->setRoot(std::move(root));
}

void ViewHost::setSize(Size size)
{
    core_->setSize(size);
}

Size ViewHost::size() const
{
    return core_->size();
}

Size ViewHost::idealSize()
{
    return core_->idealSize();
}

void ViewHost::setColorScheme(ColorScheme scheme)
{
    core_->setColorScheme(scheme);
}

void ViewHost::setPalette(std::optional<ColorPalette> palette)
{
    core_->setPalette(std::move(palette));
}

ColorScheme ViewHost::colorScheme() const
{
    return core_->colorScheme();
}

void ViewHost::setVisible(bool visible)
{
    core_->setVisible(visible);
}

bool ViewHost::isVisible() const
{
    return core_->isVisible();
}

void ViewHost::update()
{
    core_->update();
}

bool ViewHost::hasPendingUpdate() const
{
    return core_->hasPendingUpdate();
}

bool ViewHost::isAnimating() const
{
    // This reports whether the core's ticker is running, not whether any animation is merely
    // declared.
    return core_->isTicking();
}

const DisplayList& ViewHost::displayList()
{
    return core_->displayList();
}

const std::vector<AccessibilityElement>& ViewHost::accessibilityElements()
{
    return core_->accessibilityElements();
}

std::uint64_t ViewHost::accessibilityVersion()
{
    // The elements are asked for first so that any pending pass and build run. The build count
    // returned then matches the list the caller will see, and it grows with each build.
    core_->accessibilityElements();
    return core_->buildCount();
}

bool ViewHost::hasFocusableElements()
{
    return core_->hasFocusableElements();
}

bool ViewHost::moveAccessibilityFocus(FocusMove move)
{
    return core_->moveFocus(move);
}

void ViewHost::clearAccessibilityFocus()
{
    core_->clearFocus();
}

std::optional<AccessibilityElement> ViewHost::accessibilityFocus()
{
    return core_->focusedElement();
}

std::optional<std::pair<NodeId, AnyKey>> ViewHost::accessibilityFocusIdentity() const
{
    return core_->focusIdentity();
}

QImage ViewHost::renderImage(double scale)
{
    const Size s = core_->size();
    // The scaled size is rounded up and kept at least 1 x 1 so an empty host still yields a valid
    // image: 100.3 x 0 at scale 2 gives 201 x 1.
    QImage image(std::max(1, int(std::ceil(s.width * scale))), std::max(1, int(std::ceil(s.height * scale))),
                 QImage::Format_ARGB32_Premultiplied);
    // With a pixel ratio of 1, painter.scale alone maps logical points to pixels.
    image.setDevicePixelRatio(1);
    // A new QImage's pixels are not set, so the buffer is cleared to transparent before anything
    // is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paint(painter);
    return image;
}

void ViewHost::paint(QPainter& painter)
{
    // displayList() runs any pending pass and brings the list to the current clock time before it
    // is drawn.
    displayList().paint(painter);
}

void ViewHost::pointerPressed(Point p)
{
    core_->pressed(p);
}

void ViewHost::pointerMoved(Point p)
{
    core_->moved(p);
}

void ViewHost::pointerReleased(Point p)
{
    core_->released(p);
}

void ViewHost::cancelPointer()
{
    core_->cancelPointer();
}

void ViewHost::pointerHovered(Point p)
{
    core_->hover(p);
}

void ViewHost::pointerExited()
{
    core_->hover(std::nullopt);
}

std::vector<NodeId> ViewHost::hitTest(Point p)
{
    return core_->hitChain(p);
}

std::optional<NodeId> ViewHost::nodeWithId(const AnyKey& key)
{
    return core_->nodeWithId(key);
}

bool ViewHost::isDescendant(NodeId node, NodeId ancestor)
{
    return core_->isDescendant(node, ancestor);
}

std::optional<Rect> ViewHost::layoutFrame(NodeId node)
{
    return core_->layoutFrame(node);
}

std::size_t ViewHost::repaintCount() const
{
    return core_->repaintCount();
}

std::size_t ViewHost::passCount() const
{
    return core_->passCount();
}

std::size_t ViewHost::nodeCount() const
{
    return core_->nodeCount();
}

std::size_t ViewHost::drawnNodeCount() const
{
    return core_->drawnNodeCount();
}

std::size_t ViewHost::measuredCount() const
{
    return core_->measuredCount();
}

std::size_t ViewHost::placedCount() const
{
    return core_->placedCount();
}

QImage renderImage(View view, Size size, double scale)
{
    ViewHost host(std::move(view), size);
    // Running the pass at once builds the tree and lays it out for this size before drawing;
    // animations are drawn as they stand at the clock time of the call.
    host.update();
    return host.renderImage(scale);
}

} // namespace kit
