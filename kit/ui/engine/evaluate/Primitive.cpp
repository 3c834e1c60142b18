/*
 * Supplies the default behaviour every Primitive hook falls back on, the shared behaviour of
 * ModifierPrimitive, and the helpers that pass a node's child specs to its host's reconciler. A
 * plain primitive adds no children, takes whatever size it is proposed, places nothing, has no
 * explicit guides and draws its slots in order. A ModifierPrimitive keeps its one content view in
 * slot 0 under an empty key. It measures and places that content as a centred vertical arrangement
 * at its own origin, and forwards guides, layout priority and z-index from its content.
 */
#include "kit/ui/engine/evaluate/Primitive.h"

#include "kit/ui/engine/display/DisplayListBuilder.h"
#include "kit/ui/engine/host/HostCore.h"
#include "kit/ui/engine/layout/GroupLayout.h"
#include "kit/ui/engine/layout/StackLayout.h"

namespace kit::detail {

// MARK: - Primitive defaults

void Primitive::update(Node&) const {}

Size Primitive::sizeThatFits(Node&, ProposedSize proposal) const
{
    // With no children to ask, the size is the proposal itself, with any unspecified dimension
    // filled in by replacingUnspecified.
    return proposal.replacingUnspecified();
}

void Primitive::placeChildren(Node&, ProposedSize, Size) const {}

std::optional<double> Primitive::explicitGuide(Node&, HorizontalAlignment, Size) const
{
    return std::nullopt;
}

std::optional<double> Primitive::explicitGuide(Node&, VerticalAlignment, Size) const
{
    return std::nullopt;
}

void Primitive::draw(Node& node, DisplayListBuilder& builder, const DrawState& state) const
{
    // Slots are drawn in ascending order, so the children of slot 0 lie beneath those of slot 1
    // and later slots.
    const int count = node.slotCount();
    for (int slot = 0; slot < count; ++slot)
        builder.drawSlot(node, slot, state);
}

// MARK: - ModifierPrimitive

void ModifierPrimitive::update(Node& node) const
{
    // An empty key with slot 0 keeps the content under the same identity however the modifier
    // changes, so the child node is reused rather than replaced.
    reconcileChild(node, {0, {}, content});
}

Size ModifierPrimitive::sizeThatFits(Node& node, ProposedSize proposal) const
{
    // Measuring changes no node's children (only placing a geometry reader
    // does), so the cached items are used as they stand.
    const std::vector<Node*>& items = node.items(0);
    passAxis(items, node);
    // The content is measured as a centred vertical arrangement, so the modifier reports its
    // content's size as its own.
    return measureItems(items, proposal, Arrangement::vertical, Alignment::center());
}

void ModifierPrimitive::placeChildren(Node& node, ProposedSize proposal, Size size) const
{
    // The content is placed at {0, 0}, the modifier's own origin, with the proposal and size this
    // node was given.
    placeItems(node.items(0), {0, 0}, proposal, size, Arrangement::vertical, Alignment::center());
}

std::optional<double> ModifierPrimitive::explicitGuide(Node& node, HorizontalAlignment g, Size size) const
{
    const std::vector<Node*>& items = node.items(0);
    // A guide is forwarded only when slot 0 holds exactly one item. With none or several, the
    // modifier reports no explicit guide.
    if (items.size() != 1)
        return std::nullopt;
    Node& content = *items[0];
    return content.primitive->explicitGuide(content, g, size);
}

std::optional<double> ModifierPrimitive::explicitGuide(Node& node, VerticalAlignment g, Size size) const
{
    const std::vector<Node*>& items = node.items(0);
    if (items.size() != 1)
        return std::nullopt;
    Node& content = *items[0];
    return content.primitive->explicitGuide(content, g, size);
}

std::optional<double> ModifierPrimitive::layoutPriority() const
{
    // Stacks read a child's priority through any modifiers that wrap it. Without this forwarding,
    // a priority set inside a modifier would be lost.
    return content.primitive()->layoutPriority();
}

std::optional<double> ModifierPrimitive::zIndex() const
{
    return content.primitive()->zIndex();
}

std::vector<ChildSpec> positional(const std::vector<View>& children)
{
    std::vector<ChildSpec> specs;
    for (std::size_t i = 0; i < children.size(); ++i)
        specs.push_back({0, AnyKey(i), children[i]});
    return specs;
}

void reconcileChildren(Node& node, std::vector<ChildSpec> specs)
{
    // The span points into `specs`, which lives until the host's reconcileChildren returns.
    node.host.reconcileChildren(node, std::span<ChildSpec>(specs));
}

void reconcileChildren(Node& node, std::span<ChildSpec> specs)
{
    node.host.reconcileChildren(node, specs);
}

void reconcileChild(Node& node, ChildSpec spec)
{
    // A span of length 1 over the parameter avoids building a vector for a modifier's single
    // child.
    node.host.reconcileChildren(node, std::span<ChildSpec>(&spec, 1));
}

} // namespace kit::detail
