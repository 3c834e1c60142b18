// Explicit identities (id) and named coordinate spaces, and how the host finds
// them on a node.

#include "kit/ui/engine/reconcile/IdentityModifiers.h"

#include "kit/ui/engine/evaluate/PrimitiveAs.h"
#include "kit/ui/engine/host/HostCore.h"

namespace kit::detail {

namespace {

// Hands its key to the child it reconciles in slot 0, and children are matched by slot, key and
// type, so a new key makes the old content node be removed and a fresh one inserted rather than
// updated in place.
class IdModifier final : public LayoutNeutralModifier {
public:
    IdModifier(View content, AnyKey key) : LayoutNeutralModifier(std::move(content)), key_(std::move(key)) {}
    void update(Node& node) const override { reconcileChild(node, {0, key_, content}); }
    const AnyKey& key() const { return key_; }

private:
    AnyKey key_;
};

// Has no update of its own, so it reconciles like any layout-neutral modifier; the name is only
// carried for coordinateSpaceName to read.
class CoordinateSpaceModifier final : public LayoutNeutralModifier {
public:
    CoordinateSpaceModifier(View content, std::string name)
        : LayoutNeutralModifier(std::move(content)), name_(std::move(name))
    {
    }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Registers its node with the host under its key each time it is updated,
// so an anchor reader finds it without walking the tree.
class LayoutAnchorModifier final : public LayoutNeutralModifier {
public:
    // The key is registered again on each update, ahead of the content's update.
    LayoutAnchorModifier(View content, AnyKey key) : LayoutNeutralModifier(std::move(content)), key_(std::move(key)) {}
    void update(Node& node) const override
    {
        node.host.registerLayoutAnchor(key_, node);
        LayoutNeutralModifier::update(node);
    }
    const AnyKey& key() const { return key_; }

private:
    AnyKey key_;
};

} // namespace

// Each lookup answers only for a node whose current primitive is exactly that modifier; the
// returned pointer points into that primitive, so it should not be kept past setPrimitive.
const AnyKey* layoutAnchorKey(Node& node)
{
    if (auto* m = primitiveAs<LayoutAnchorModifier>(node.primitive.get()))
        return &m->key();
    return nullptr;
}

std::optional<std::string> coordinateSpaceName(Node& node)
{
    if (auto* m = primitiveAs<CoordinateSpaceModifier>(node.primitive.get()))
        return m->name();
    return std::nullopt;
}

const AnyKey* explicitId(Node& node)
{
    if (auto* m = primitiveAs<IdModifier>(node.primitive.get()))
        return &m->key();
    return nullptr;
}

View id(const View& v, AnyKey key)
{
    return View(std::make_shared<IdModifier>(v, std::move(key)));
}

View layoutAnchor(const View& v, AnyKey key)
{
    return View(std::make_shared<LayoutAnchorModifier>(v, std::move(key)));
}

View coordinateSpace(const View& v, std::string name)
{
    // The name is captured by value, so each content view wrapped gets its own copy.
    return modify(v, [=](View c) { return std::make_shared<CoordinateSpaceModifier>(std::move(c), name); });
}

} // namespace kit::detail
