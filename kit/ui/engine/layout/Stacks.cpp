/*
 * Implements the horizontal, vertical and depth stacks and the spacer and divider leaves, plus the
 * public functions that build them with defaults filled in. Stacks inherit measuring and placing
 * from ArrangedContainer and supply only arrange. arrange first calls assignAxis on the children,
 * then hands off to arrangeStack or arrangeDepth. Spacers and dividers keep no axis of their own:
 * they read the stackAxis and enclosingAxis that assignAxis set on their node, so their size
 * follows whichever stack last arranged them.
 */
#include "kit/ui/Stacks.h"

#include "kit/ui/engine/display/DisplayListBuilder.h"
#include "kit/ui/engine/evaluate/Primitive.h"
#include "kit/ui/engine/layout/StackLayout.h"

#include <algorithm>

namespace kit {

namespace detail {
namespace {

// These empty tags give horizontal and vertical stacks different type identities, even though one
// class implements both.
struct HStackTag {};
struct VStackTag {};

class StackPrimitive final : public ArrangedContainer {
public:
    StackPrimitive(Axis axis, Alignment alignment, std::optional<double> spacing, std::vector<View> children)
        : ArrangedContainer(std::move(children)), axis_(axis), alignment_(alignment),
          spacing_(spacing.value_or(defaultSpacing))
    {
    }
    std::type_index type() const override
    {
        return axis_ == Axis::horizontal ? std::type_index(typeid(HStackTag)) : std::type_index(typeid(VStackTag));
    }
    // Two stacks lay out alike only when the axis, the full alignment and the resolved spacing all
    // match.
    bool sameLayout(const Primitive& other) const override
    {
        const StackPrimitive& o = sameClass(*this, other);
        return o.axis_ == axis_ && o.alignment_ == alignment_ && o.spacing_ == spacing_;
    }
    std::optional<double> explicitGuide(Node& node, VerticalAlignment g, Size size) const override
    {
        // A stack has a first text baseline (its first child's, after
        // aligning); its last text baseline is its bottom, like any view's.
        if (g != VerticalAlignment::firstTextBaseline)
            return std::nullopt;
        const std::vector<Node*> items = node.items(0);
        if (items.empty())
            return std::nullopt;
        // Arranging with the final size as the proposal finds where the first child landed, and
        // the baseline is that origin's y plus the child's own baseline. In a vertical stack that
        // y is 0; in a horizontal one it is the child's alignment offset.
        const StackArrangement a = arrange(node, size);
        return a.origins[0].y + items[0]->guide(g, a.sizes[0]);
    }

protected:
    StackArrangement arrange(Node& node, ProposedSize proposal) const override
    {
        const std::vector<Node*> items = node.items(0);
        // The stack axis and the enclosing axis are both this stack's, so a spacer or divider
        // directly inside orients along it.
        assignAxis(items, axis_, axis_);
        return arrangeStack(items, proposal, axis_, spacing_, [this](Node& n, Size s) {
            // The cross guide is the other half of the alignment: a horizontal stack lines
            // children up on their vertical guide, a vertical stack on their horizontal one.
            return axis_ == Axis::horizontal ? n.guide(alignment_.vertical, s) : n.guide(alignment_.horizontal, s);
        });
    }

private:
    Axis axis_;
    Alignment alignment_;
    double spacing_;
};

class ZStackPrimitive final : public ArrangedContainer {
public:
    ZStackPrimitive(Alignment alignment, std::vector<View> children)
        : ArrangedContainer(std::move(children)), alignment_(alignment)
    {
    }
    bool sameLayout(const Primitive& other) const override { return sameClass(*this, other).alignment_ == alignment_; }

protected:
    // Clearing the stack axis means a spacer directly inside a depth stack grows in both
    // dimensions.
    StackArrangement arrange(Node& node, ProposedSize proposal) const override
    {
        const std::vector<Node*> items = node.items(0);
        assignAxis(items, std::nullopt, node.enclosingAxis); // a depth stack keeps its stack's direction
        return arrangeDepth(items, proposal, alignment_);
    }

private:
    Alignment alignment_;
};

class SpacerPrimitive final : public Primitive {
public:
    explicit SpacerPrimitive(std::optional<double> minLength) : minLength_(minLength.value_or(defaultSpacing)) {}
    NodeRole role() const override { return NodeRole::leaf; }
    bool sameLayout(const Primitive& other) const override { return sameClass(*this, other).minLength_ == minLength_; }
    // Along its stack's axis a spacer takes the proposed length, but at least minLength_, and 0
    // across. Probed at 0 it reports 8 by default, and probed at infinity it reports infinity, so
    // arrangeStack treats it as infinitely flexible and offers it space after less flexible
    // siblings of equal priority.
    Size sizeThatFits(Node& node, ProposedSize p) const override
    {
        auto along = [&](std::optional<double> d) { return d ? std::max(minLength_, *d) : minLength_; };
        if (node.stackAxis == Axis::horizontal)
            return {along(p.width), 0};
        if (node.stackAxis == Axis::vertical)
            return {0, along(p.height)};
        return {along(p.width), along(p.height)};
    }
    void draw(Node&, DisplayListBuilder&, const DrawState&) const override {}

private:
    double minLength_;
};

class DividerPrimitive final : public Primitive {
public:
    NodeRole role() const override { return NodeRole::leaf; }
    // A divider has no parameters, so any two dividers lay out alike.
    bool sameLayout(const Primitive&) const override { return true; }
    Size sizeThatFits(Node& node, ProposedSize p) const override
    {
        if (node.enclosingAxis == Axis::horizontal)
            return {1, p.height.value_or(1)};
        return {p.width.value_or(1), 1};
    }
    void targets(Node& node, TargetSink& sink) const override
    {
        // Publishes the resolved separator colour on the colour channel; draw resolves the same
        // colour through presentedColor.
        sink.set(ChannelKey::color, premultiplied(node.environment->resolve(Color::separator())));
    }
    void draw(Node& node, DisplayListBuilder& builder, const DrawState& state) const override
    {
        const Rect f = node.presentedFrame();
        DisplayItem item;
        item.kind = DisplayItem::Kind::fill;
        // The rectangle is in the node's own coordinates and is sized from the presented frame.
        item.path = Path::rect(Rect(0, 0, f.width(), f.height()));
        item.paint = node.presentedColor(node.environment->resolve(Color::separator()));
        builder.addItem(node, state, std::move(item));
    }
};

} // namespace
} // namespace detail

// These overloads forward to the full form with centre alignment and unspecified spacing, which
// the stack constructor turns into defaultSpacing.
View HStack(std::vector<View> children)
{
    return HStack(VerticalAlignment::center, std::nullopt, std::move(children));
}

View HStack(VerticalAlignment alignment, std::vector<View> children)
{
    return HStack(alignment, std::nullopt, std::move(children));
}

View HStack(VerticalAlignment alignment, std::optional<double> spacing, std::vector<View> children)
{
    // The horizontal half of the alignment is fixed at center; a horizontal stack's cross guide
    // reads only the vertical half.
    return View(std::make_shared<detail::StackPrimitive>(Axis::horizontal,
                                                         Alignment{HorizontalAlignment::center, alignment}, spacing,
                                                         std::move(children)));
}

View VStack(std::vector<View> children)
{
    return VStack(HorizontalAlignment::center, std::nullopt, std::move(children));
}

View VStack(HorizontalAlignment alignment, std::vector<View> children)
{
    return VStack(alignment, std::nullopt, std::move(children));
}

View VStack(HorizontalAlignment alignment, std::optional<double> spacing, std::vector<View> children)
{
    return View(std::make_shared<detail::StackPrimitive>(Axis::vertical,
                                                         Alignment{alignment, VerticalAlignment::center}, spacing,
                                                         std::move(children)));
}

View ZStack(std::vector<View> children)
{
    return ZStack(Alignment::center(), std::move(children));
}

View ZStack(Alignment alignment, std::vector<View> children)
{
    return View(std::make_shared<detail::ZStackPrimitive>(alignment, std::move(children)));
}

View Spacer(std::optional<double> minLength)
{
    return View(std::make_shared<detail::SpacerPrimitive>(minLength));
}

View Divider()
{
    return View(std::make_shared<detail::DividerPrimitive>());
}

} // namespace kit
