// The keyboard among a host's accessibility elements: the elements made
// stops (.accessibilityFocusable) in the order the tree lists them, one of
// them the element the keyboard is on. The host knows that element by its
// node and key, so it stays on it through every update that keeps it (a
// new touch state, an animation, a resize), and hands it on to the stop
// that took its place when it is gone.

#include "kit/ui/engine/host/HostCore.h"

#include <algorithm>

namespace kit::detail {

namespace {

// The stops among `elements` and their children, in the order they are listed.
void collectStops(const std::vector<AccessibilityElement>& elements, std::vector<const AccessibilityElement*>& stops)
{
    for (const AccessibilityElement& e : elements) {
        if (e.focusable)
            stops.push_back(&e);
        collectStops(e.children, stops);
    }
}

std::vector<const AccessibilityElement*> stopsOf(const std::vector<AccessibilityElement>& elements)
{
    std::vector<const AccessibilityElement*> stops;
    collectStops(elements, stops);
    return stops;
}

} // namespace

bool HostCore::hasFocusableElements()
{
    displayList();
    return focusableEntries_ > 0;
}

std::optional<std::pair<NodeId, AnyKey>> HostCore::focusIdentity() const
{
    if (!focus_)
        return std::nullopt;
    return std::pair<NodeId, AnyKey>{focus_->node, focus_->key};
}

std::optional<AccessibilityElement> HostCore::focusedElement()
{
    displayList();
    followFocus();
    if (!focus_)
        return std::nullopt;
    for (const AccessibilityElement* e : stopsOf(currentElements()))
        if (e->node == focus_->node && e->key == focus_->key)
            return *e;
    return std::nullopt;
}

bool HostCore::moveFocus(FocusMove move)
{
    displayList();
    followFocus();
    const std::vector<const AccessibilityElement*> stops = stopsOf(currentElements());
    if (stops.empty())
        return false;
    const std::size_t last = stops.size() - 1;
    std::size_t target = 0;
    switch (move) {
    case FocusMove::first:
        target = 0;
        break;
    case FocusMove::last:
        target = last;
        break;
    case FocusMove::next:
        target = focus_ ? std::min(focus_->index + 1, last) : 0;
        break;
    case FocusMove::previous:
        target = focus_ ? (focus_->index == 0 ? 0 : focus_->index - 1) : last;
        break;
    }
    if (focus_ && focus_->index == target)
        return false;
    setFocus(stops[target], target);
    return true;
}

void HostCore::clearFocus()
{
    if (focus_)
        setFocus(nullptr, 0);
}

void HostCore::followFocus()
{
    if (!focus_ || !root_)
        return;
    const std::vector<const AccessibilityElement*> stops = stopsOf(currentElements());
    for (std::size_t i = 0; i < stops.size(); ++i)
        if (stops[i]->node == focus_->node && stops[i]->key == focus_->key) {
            // Still there: its place and action as they are now.
            focus_->index = i;
            focus_->onFocusChange = stops[i]->onFocusChange;
            return;
        }
    if (stops.empty())
        setFocus(nullptr, 0);
    else {
        const std::size_t index = std::min(focus_->index, stops.size() - 1);
        setFocus(stops[index], index);
    }
}

void HostCore::setFocus(const AccessibilityElement* element, std::size_t index)
{
    std::function<void(bool)> left;
    if (focus_)
        left = std::move(focus_->onFocusChange);
    // The element is copied out before any action runs: an action may
    // change what the tree lists.
    std::function<void(bool)> reached;
    if (element) {
        focus_ = Focus{element->node, element->key, index, element->onFocusChange};
        reached = element->onFocusChange;
    } else {
        focus_.reset();
    }
    if (left)
        left(false);
    if (reached)
        reached(true);
    if (owner_.onAccessibilityFocusChanged)
        owner_.onAccessibilityFocusChanged();
}

} // namespace kit::detail
