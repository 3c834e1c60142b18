// Pointer input: hit-testing, gesture recognition and hover.

#include "kit/ui/engine/input/Input.h"
#include "kit/base/Clock.h"
#include "kit/ui/engine/host/HostCore.h"
#include "kit/ui/engine/input/InputModifiers.h"
#include "kit/ui/engine/reconcile/IdentityModifiers.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>

namespace kit::detail {

namespace {

// This is the distance in host points from the press at which a tap fails. A release 6 across and
// 8 down from the press is exactly 10 away, so it is not a tap.
constexpr double tapTolerance = 10;
// The predicted end is the current point plus the velocity times this many seconds: at 400 points
// per second it lies 100 points ahead.
constexpr double predictionTime = 0.25;

Node* alive(const std::weak_ptr<NodeAnchor>& weak)
{
    auto a = weak.lock();
    // A node counts only while its anchor lives, still points at a node, and that node is not
    // leaving, so gestures and hover ignore nodes being removed.
    return a && a->node && !a->node->removing ? a->node : nullptr;
}

// A host point in a gesture's coordinate space.
Point locate(Node& gestureNode, Point host, const CoordinateSpace& space)
{
    auto into = [&](Node& n) {
        // When the draw transform cannot be inverted, for example when something is scaled to
        // zero, the host point is used unchanged.
        const auto inverse = n.drawTransform.inverted();
        return inverse ? inverse->apply(host) : host;
    };
    switch (space.kind) {
    case CoordinateSpace::Kind::local:
        return into(gestureNode);
    case CoordinateSpace::Kind::global:
        return host;
    case CoordinateSpace::Kind::named:
        // The search starts at the gesture node's parent and takes the nearest ancestor with the
        // name. If none has it, host coordinates are used.
        for (Node* a = gestureNode.parent; a; a = a->parent)
            if (coordinateSpaceName(*a) == space.name)
                return into(*a);
        return host;
    }
    return host;
}

DragGesture::Value dragValue(Node& node, const DragGesture& drag, const PointerSession& s, Point host)
{
    DragGesture::Value v;
    v.location = locate(node, host, drag.coordinateSpace);
    v.startLocation = locate(node, s.pressLocation, drag.coordinateSpace);
    // The translation is measured in the drag's space: a press at 10,10 and a current point of
    // 30,15 give 20,5.
    v.translation = v.location - v.startLocation;
    v.time = Clock::now();
    const Point ahead = locate(node, host + s.velocity * predictionTime, drag.coordinateSpace);
    v.predictedEndLocation = ahead;
    return v;
}

double doubleClickInterval()
{
    // Qt gives the interval in milliseconds and it is turned into seconds. Without a
    // QGuiApplication, 0.4 seconds is used.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return app->styleHints()->mouseDoubleClickInterval() / 1000.0;
    return 0.4;
}

// This is kept per node through data<TapCount>(): count is the number of presses in the current
// chain, and a lastPress of -1 means no press is on record.
struct TapCount {
    int count = 0;
    double lastPress = -1;
};

} // namespace

Node* HostCore::hitNode(Point p)
{
    // displayList() runs any pending pass first, so the hit test uses the current tree.
    const DisplayList& l = displayList();
    // Items are walked from last to first so the one drawn on top wins. Items that are not
    // hittable or are fully transparent are skipped, as are items whose node is not registered.
    for (auto it = l.items.rbegin(); it != l.items.rend(); ++it) {
        if (!it->hittable || !(it->effectiveOpacity() > 0))
            continue;
        if (it->hitTest(p)) {
            auto n = nodes_.find(it->node);
            if (n != nodes_.end())
                return n->second;
        }
    }
    return nullptr;
}

void HostCore::pressed(Point p)
{
    // A new press drops any session still running, so a drag in progress ends without onEnded.
    cancelPointer();
    Node* hit = hitNode(p);
    if (!hit)
        return;
    pointer_ = std::make_unique<PointerSession>();
    PointerSession& s = *pointer_;
    s.pressLocation = s.lastLocation = p;
    s.pressTime = s.lastTime = Clock::now();
    s.hit = hit->anchor;
    // Candidates innermost first; a mask may disable this gesture, the
    // gestures of its subviews, or both.
    for (Node* n = hit; n; n = n->parent) {
        const GestureModifier* g = gestureModifier(*n);
        if (!g)
            continue;
        const auto mask = static_cast<std::uint8_t>(g->mask);
        // A modifier whose mask lacks subviews discards the candidates gathered from nodes inside
        // it: an inner tap under an outer drag masked to gesture alone leaves only the drag.
        if (!(mask & static_cast<std::uint8_t>(GestureMask::subviews)))
            s.candidates.clear();
        if (mask & static_cast<std::uint8_t>(GestureMask::gesture))
            s.candidates.push_back({n->anchor, g->gesture, false});
    }
    for (std::size_t i = 0; i < s.candidates.size(); ++i) {
        GestureCandidate& c = s.candidates[i];
        if (auto* tap = std::get_if<TapGesture>(&c.gesture)) {
            if (Node* n = alive(c.node)) {
                TapCount& count = n->data<TapCount>();
                // Presses no more than the double-click interval apart extend the chain. With 0.4
                // seconds, presses at 1.0 and 1.3 give a count of 2, and a further press at 2.0
                // starts again at 1.
                count.count = (count.lastPress >= 0 && s.pressTime - count.lastPress <= doubleClickInterval())
                                  ? count.count + 1
                                  : 1;
                count.lastPress = s.pressTime;
            }
            (void)tap;
        }
    }
    // A drag with minimum distance 0 starts at the press.
    for (std::size_t i = 0; i < s.candidates.size(); ++i) {
        auto* drag = std::get_if<DragGesture>(&s.candidates[i].gesture);
        // The innermost drag with a minimum distance of 0 becomes active at once. With a gesture
        // active, release no longer looks at taps.
        if (drag && drag->minimumDistance <= 0) {
            s.active = int(i);
            if (Node* n = alive(s.candidates[i].node); n && drag->changed)
                drag->changed(dragValue(*n, *drag, s, p));
            break;
        }
    }
}

void HostCore::moved(Point p)
{
    if (!pointer_)
        return;
    PointerSession& s = *pointer_;
    const double now = Clock::now();
    // Velocity is updated only when time has advanced, so two events with the same time do not
    // divide by zero: 12 points in 0.02 seconds gives 600 points per second.
    if (now > s.lastTime)
        s.velocity = (p - s.lastLocation) * (1.0 / (now - s.lastTime));
    s.lastLocation = p;
    s.lastTime = now;
    if (s.active >= 0) {
        GestureCandidate& c = s.candidates[std::size_t(s.active)];
        Node* n = alive(c.node);
        // If the active gesture's node is gone or leaving, the whole session ends.
        if (!n) {
            cancelPointer();
            return;
        }
        if (auto* drag = std::get_if<DragGesture>(&c.gesture); drag && drag->changed)
            drag->changed(dragValue(*n, *drag, s, p));
        return;
    }
    // Until a gesture is active, the distance from the press decides. Taps fail at the tolerance,
    // and the first drag in innermost-first order whose minimum distance is reached becomes
    // active.
    const double distance = p.distance(s.pressLocation);
    for (std::size_t i = 0; i < s.candidates.size(); ++i) {
        GestureCandidate& c = s.candidates[i];
        if (c.failed)
            continue;
        if (std::holds_alternative<TapGesture>(c.gesture)) {
            if (distance >= tapTolerance)
                c.failed = true;
            continue;
        }
        auto& drag = std::get<DragGesture>(c.gesture);
        if (distance >= drag.minimumDistance) {
            s.active = int(i);
            if (Node* n = alive(c.node); n && drag.changed)
                drag.changed(dragValue(*n, drag, s, p));
            return;
        }
    }
}

void HostCore::released(Point p)
{
    if (!pointer_)
        return;
    // The session is moved out first, so pointer_ is already empty while the end callbacks run,
    // and a callback that cancels or presses again does not affect the session in use.
    std::unique_ptr<PointerSession> session = std::move(pointer_);
    PointerSession& s = *session;
    if (s.active >= 0) {
        GestureCandidate& c = s.candidates[std::size_t(s.active)];
        if (Node* n = alive(c.node))
            if (auto* drag = std::get_if<DragGesture>(&c.gesture); drag && drag->ended)
                drag->ended(dragValue(*n, *drag, s, p));
        return;
    }
    if (p.distance(s.pressLocation) >= tapTolerance)
        return;
    // A tap counts when the release is still over the gesture's view.
    Node* over = hitNode(p);
    // Candidates are checked innermost first, and only the first tap whose count is reached fires.
    // For a tap that needs a count of 2, the first release sees count 1 and does nothing, and the
    // second fires and resets the chain.
    for (GestureCandidate& c : s.candidates) {
        auto* tap = std::get_if<TapGesture>(&c.gesture);
        Node* n = alive(c.node);
        if (!tap || c.failed || !n)
            continue;
        bool inside = false;
        for (Node* a = over; a && !inside; a = a->parent)
            inside = a == n;
        if (!inside)
            continue;
        TapCount& count = n->data<TapCount>();
        if (count.count >= tap->count) {
            count.count = 0;
            count.lastPress = -1;
            if (tap->ended)
                tap->ended();
            return;
        }
    }
}

void HostCore::cancelPointer()
{
    pointer_.reset(); // a drag ends without onEnded
}

void HostCore::hover(std::optional<Point> p)
{
    std::vector<Node*> chain;
    // The chain holds the nodes under the point that have a hover action, innermost first. With no
    // point the chain is empty, so every hovered node leaves.
    if (p)
        for (Node* n = hitNode(*p); n; n = n->parent)
            if (hoverAction(*n))
                chain.push_back(n);
    std::vector<std::function<void()>> actions;
    // Left: the hovered nodes no longer in the chain.
    for (const auto& weak : hovered_)
        if (Node* n = alive(weak); n && std::find(chain.begin(), chain.end(), n) == chain.end()) {
            n->data<HoverState>().hovered = false;
            // The action is copied into the closure, so it does not depend on the node once the
            // actions run.
            actions.push_back([action = *hoverAction(*n)] { action(false); });
        }
    std::vector<std::weak_ptr<NodeAnchor>> now;
    for (Node* n : chain) {
        bool& h = n->data<HoverState>().hovered;
        // Only nodes not already hovered get an enter action, and nodes that stay hovered get
        // none.
        if (!h) {
            h = true;
            actions.push_back([action = *hoverAction(*n)] { action(true); });
        }
        now.push_back(n->anchor);
    }
    hovered_ = std::move(now);
    // Actions run only after the flags and hovered_ are updated, so an action that changes the
    // tree or hovers again sees consistent state.
    for (auto& a : actions)
        a();
}

} // namespace kit::detail
