#pragma once

#include "kit/ui/ViewHost.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAccessibleEvent;

namespace kit {
class HostingWidget;
}

namespace kit::detail {

// Whether a screen reader listens (Qt's accessibility is active), or a
// test does (`accessibilityObserver` is set).
bool readerListens();
// Tells listening screen readers of `event`; a test's observer hears it
// instead (on a platform without accessibility, such as offscreen).
void tell(QAccessibleEvent& event);
extern std::function<void(QAccessibleEvent& event)> accessibilityObserver;

// The element a screen reader is told the keyboard is on, among a host's
// `elements`: the one `focus` names; with the keyboard in the host
// (`inHost`) but on no element, the element the first stop stands in (a
// chart, whose marks are the stops), or that stop when it stands in none;
// else none (the host itself, or another widget).
const AccessibilityElement* accessibleFocus(const std::vector<AccessibilityElement>& elements,
                                            const std::optional<std::pair<NodeId, AnyKey>>& focus, bool inHost);

// Tells screen readers where the keyboard is in the host widget
// (HostingWidgetAccessibility.cpp).
void announceFocus(HostingWidget& widget);
// Brings the widget's accessible children up to its elements: an element
// that stays keeps its interface, and a change of the name or description
// of the one the keyboard is on is told to screen readers.
void refreshAccessibility(HostingWidget& widget);

} // namespace kit::detail
