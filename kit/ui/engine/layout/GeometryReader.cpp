/*
 * GeometryReader and AnchorReader build their content from a GeometryProxy. The proxy carries the
 * reader's placed size and its transform to host coordinates, and it converts frames between the
 * local, global and named coordinate spaces. The reader accepts any size it is offered, and it
 * builds its child during placement rather than evaluation. AnchorReader hands placement to the
 * host with deferPlacement and builds in placeDeferred, where its proxy can ask the host for
 * anchor and scope frames. Host frames are mapped back into the reader's local space through the
 * inverse of toHost.
 */
#include "kit/ui/GeometryReader.h"

#include "kit/ui/engine/evaluate/Primitive.h"
#include "kit/ui/engine/host/HostCore.h"
#include "kit/ui/engine/layout/GroupLayout.h"
#include "kit/ui/engine/layout/StackLayout.h"
#include "kit/ui/engine/reconcile/IdentityModifiers.h"

namespace kit {

Rect GeometryProxy::frame(const CoordinateSpace& space) const
{
    const Rect local(0, 0, size.width, size.height);
    switch (space.kind) {
    case CoordinateSpace::Kind::local:
        return local;
    case CoordinateSpace::Kind::global:
        return local.applying(toHost);
    case CoordinateSpace::Kind::named:
        // A named space maps the frame local→host→space, using the inverse of that space's
        // space-to-host transform. If no name matches, or the matched transform cannot be
        // inverted, the frame falls back to host coordinates.
        for (const auto& [name, spaceToHost] : namedSpaces)
            if (name == space.name)
                if (auto inverse = spaceToHost.inverted())
                    return local.applying(toHost.concatenating(*inverse));
        return local.applying(toHost);
    }
    // This return is reached only for a kind that is not listed, which gives the local frame.
    return local;
}

namespace {

// A frame in host coordinates seen from a reader whose local-to-host
// transform is `toHost`.
std::optional<Rect> fromHost(const std::optional<Rect>& host, const AffineTransform& toHost)
{
    if (!host)
        return std::nullopt;
    const std::optional<AffineTransform> inverse = toHost.inverted();
    // A transform that cannot be inverted yields no frame rather than a wrong one.
    return inverse ? std::optional<Rect>(host->applying(*inverse)) : std::nullopt;
}

} // namespace

std::optional<Rect> GeometryProxy::anchor(const AnyKey& key) const
{
    // With no lookup installed, as for a plain GeometryReader, there is never a frame.
    return anchorFrame ? fromHost(anchorFrame(key), toHost) : std::nullopt;
}

std::optional<Rect> GeometryProxy::scopeFrame(const AnyKey& key) const
{
    return scopeFrameOf ? fromHost(scopeFrameOf(key), toHost) : std::nullopt;
}

namespace detail {

// Starts at the nearest non-transparent node at or above `node`. It then walks the layout parents,
// adding each node's origin translation and then its parent's content transform. In that order, a
// point moves outward one level at a time into host coordinates.
AffineTransform targetTransformToHost(Node& node)
{
    AffineTransform t;
    Node* n = &node;
    while (n && n->role() == NodeRole::transparent)
        n = n->parent;
    while (n) {
        t = t.concatenating(AffineTransform::translation(n->frame.origin.x, n->frame.origin.y));
        Node* parent = n->layoutParent();
        if (parent)
            if (auto content = parent->primitive->contentTransform(*parent, parent->frame.size, false))
                t = t.concatenating(*content);
        n = parent;
    }
    return t;
}

namespace {

class GeometryReaderPrimitive final : public Primitive {
public:
    GeometryReaderPrimitive(std::function<View(const GeometryProxy&)> content, bool readsAnchors)
        : content_(std::move(content)), readsAnchors_(readsAnchors)
    {
    }
    NodeRole role() const override { return NodeRole::container; }
    // It takes what it is offered, whatever its content.
    bool sameLayout(const Primitive&) const override { return true; }
    bool sizeIgnoresChildren() const override { return true; }
    bool placesFromHost() const override { return true; }

    void placeChildren(Node& node, ProposedSize, Size size) const override
    {
        // Building waits for the host, which later calls placeDeferred. placeDeferred uses the
        // node's frame size in place of this call's size.
        if (readsAnchors_) {
            node.host.deferPlacement(node);
            return;
        }
        build(node, size);
    }
    void placeDeferred(Node& node) const override { build(node, node.frame.size); }

private:
    void build(Node& node, Size size) const
    {
        GeometryProxy proxy;
        proxy.size = size;
        proxy.toHost = targetTransformToHost(node);
        // Each named ancestor adds an entry, nearest first. With duplicate names, frame(named:)
        // therefore resolves to the nearest one.
        for (Node* a = node.parent; a; a = a->parent)
            if (auto name = coordinateSpaceName(*a))
                proxy.namedSpaces.emplace_back(*name, targetTransformToHost(*a));
        if (readsAnchors_) {
            HostCore& host = node.host;
            // The lookups hold a reference to the host and are valid only while the host lives.
            proxy.anchorFrame = [&host](const AnyKey& key) { return host.anchorFrame(key); };
            proxy.scopeFrameOf = [&host](const AnyKey& key) { return host.scopeFrame(key); };
        }
        View content;
        {
            // The content closure runs inside a host evaluation scope, which ends before the child
            // is reconciled.
            HostCore::EvaluationScope evaluating(node.host);
            content = content_(proxy);
        }
        reconcileChild(node, {0, {}, content});
        const std::vector<Node*> items = node.items(0);
        assignAxis(items, std::nullopt);
        // Children are stacked in depth from the top-leading corner, and each is proposed the
        // reader's full size.
        placeItems(items, {0, 0}, size, size, Arrangement::depth, Alignment::topLeading());
    }

    std::function<View(const GeometryProxy&)> content_;
    bool readsAnchors_;
};

} // namespace
} // namespace detail

View GeometryReader(std::function<View(const GeometryProxy&)> content)
{
    return View(std::make_shared<detail::GeometryReaderPrimitive>(std::move(content), false));
}

View AnchorReader(std::function<View(const GeometryProxy&)> content)
{
    return View(std::make_shared<detail::GeometryReaderPrimitive>(std::move(content), true));
}

} // namespace kit
