// The drawing effects: offset, scale, rotation, opacity, z-index, shadow,
// clipping, content shape and hit-testing switches. None changes layout.

#include "kit/ui/Shape.h"
#include "kit/ui/engine/display/DisplayListBuilder.h"
#include "kit/ui/engine/evaluate/Primitive.h"

#include <algorithm>
#include <array>
#include <span>

namespace kit::detail {

namespace {

// The first two numbers of a transform's channel as presented (when asked
// for and the node has it), else its target: read in place, as every frame
// of an animation reads them.
std::array<double, 2> presentedOr(Node& node, bool presented, ChannelKey key, std::array<double, 2> target)
{
    // With `presented` false the span is empty, so the target is used; a channel of one number
    // gives 0 as its second, so a presented rotation {0.5} reads as {0.5, 0}.
    if (const std::span<const double> v = presented ? node.presented(key) : std::span<const double>(); !v.empty())
        return {v[0], v.size() > 1 ? v[1] : 0};
    return target;
}

// A modifier that transforms its content's drawing and hit area.
class TransformModifier : public LayoutNeutralModifier {
public:
    using LayoutNeutralModifier::LayoutNeutralModifier;
    // The content transform is put before the transform in force, so it acts in the node's local
    // space and is then mapped to the host. Where contentTransform gives none, the content draws
    // in the state as it is. The children go through drawSlot, so their zIndex order holds here
    // too.
    void draw(Node& node, DisplayListBuilder& builder, const DrawState& state) const override
    {
        DrawState s = state;
        if (auto t = contentTransform(node, node.presentedFrame().size, true))
            s.transform = t->concatenating(state.transform);
        builder.drawSlot(node, 0, s);
    }
};

class Offset final : public TransformModifier {
public:
    Offset(View content, double x, double y) : TransformModifier(std::move(content)), x_(x), y_(y) {}
    // The target set here is the one presentedOr falls back to when the node presents no offset
    // channel.
    void targets(Node&, TargetSink& sink) const override { sink.set(ChannelKey::offset, {x_, y_}); }
    std::optional<AffineTransform> contentTransform(Node& node, Size, bool presented) const override
    {
        const auto v = presentedOr(node, presented, ChannelKey::offset, {x_, y_});
        return AffineTransform::translation(v[0], v[1]);
    }

private:
    double x_, y_;
};

class ScaleEffect final : public TransformModifier {
public:
    ScaleEffect(View content, double x, double y, UnitPoint anchor)
        : TransformModifier(std::move(content)), x_(x), y_(y), anchor_(anchor)
    {
    }
    void targets(Node&, TargetSink& sink) const override { sink.set(ChannelKey::scale, {x_, y_}); }
    // Scaling is taken about the anchor resolved in a rect of the node's own size at origin 0,0,
    // not in its frame within the parent.
    std::optional<AffineTransform> contentTransform(Node& node, Size size, bool presented) const override
    {
        const auto v = presentedOr(node, presented, ChannelKey::scale, {x_, y_});
        return AffineTransform::scale(v[0], v[1]).about(anchor_.in(Rect(0, 0, size.width, size.height)));
    }

private:
    double x_, y_;
    UnitPoint anchor_;
};

class RotationEffect final : public TransformModifier {
public:
    RotationEffect(View content, Angle angle, UnitPoint anchor)
        : TransformModifier(std::move(content)), angle_(angle), anchor_(anchor)
    {
    }
    // The rotation channel holds one number, in radians.
    void targets(Node&, TargetSink& sink) const override { sink.set(ChannelKey::rotation, {angle_.radians}); }
    std::optional<AffineTransform> contentTransform(Node& node, Size size, bool presented) const override
    {
        // The target is padded with 0 to fit presentedOr's two numbers; only v[0] is read.
        const auto v = presentedOr(node, presented, ChannelKey::rotation, {angle_.radians, 0});
        return AffineTransform::rotation(v[0]).about(anchor_.in(Rect(0, 0, size.width, size.height)));
    }

private:
    Angle angle_;
    UnitPoint anchor_;
};

class Opacity final : public LayoutNeutralModifier {
public:
    // The target is clamped here, so the channel is never set outside 0 to 1.
    Opacity(View content, double opacity)
        : LayoutNeutralModifier(std::move(content)), opacity_(std::clamp(opacity, 0.0, 1.0))
    {
    }
    void targets(Node&, TargetSink& sink) const override { sink.set(ChannelKey::opacity, {opacity_}); }
    void draw(Node& node, DisplayListBuilder& builder, const DrawState& state) const override
    {
        DrawState s = state;
        const std::span<const double> v = node.presented(ChannelKey::opacity);
        // The presented value is clamped again and multiplied in, so opacity only shrinks and
        // nested fades compose: state 0.5 and presented 0.4 give 0.2. At 0, addItem and
        // emplaceItem add nothing below.
        s.opacity *= std::clamp(v.empty() ? opacity_ : v[0], 0.0, 1.0);
        builder.drawSlot(node, 0, s);
    }

private:
    double opacity_;
};

class ZIndex final : public LayoutNeutralModifier {
public:
    ZIndex(View content, double z) : LayoutNeutralModifier(std::move(content)), z_(z) {}
    // Only the value is given here; drawSlot reads it to stable-sort the siblings of one slot.
    std::optional<double> zIndex() const override { return z_; }

private:
    double z_;
};

class Shadow final : public LayoutNeutralModifier {
public:
    Shadow(View content, Color color, double radius, double x, double y)
        : LayoutNeutralModifier(std::move(content)), color_(color), radius_(radius), x_(x), y_(y)
    {
    }
    // The channel holds the numbers target builds: the premultiplied colour, then radius, x and y.
    void targets(Node& node, TargetSink& sink) const override { sink.set(ChannelKey::shadow, target(node)); }
    void draw(Node& node, DisplayListBuilder& builder, const DrawState& state) const override
    {
        // In this layout v[0] to v[3] are the premultiplied colour components, v[4] the radius and
        // v[5], v[6] the offset.
        const auto v = node.value(ChannelKey::shadow, target(node));
        DrawState s = state;
        const Color c = unpremultiplied({v[0], v[1], v[2], v[3]});
        // The radius is held at 0 or above. addShadow maps the offset by the linear part of the
        // transform in force and scales the radius by the square root of its determinant's size.
        // It appends to a copy of the shadow list.
        builder.addShadow(s, c.components(), std::max(0.0, v[4]), {v[5], v[6]});
        builder.drawSlot(node, 0, s);
    }

private:
    std::vector<double> target(Node& node) const
    {
        std::vector<double> v = premultiplied(node.environment->resolve(color_));
        v.insert(v.end(), {radius_, x_, y_});
        return v;
    }
    Color color_;
    double radius_, x_, y_;
};

class Clip final : public LayoutNeutralModifier {
public:
    Clip(View content, std::optional<Shape> shape, FillStyle style)
        : LayoutNeutralModifier(std::move(content)), shape_(std::move(shape)), style_(style)
    {
    }
    void draw(Node& node, DisplayListBuilder& builder, const DrawState& state) const override
    {
        // The clip lies in the node's local rect, origin 0,0.
        const Rect f = node.presentedFrame();
        const Rect frame(0, 0, f.width(), f.height());
        DrawState s = state;
        // With no shape, the clip is the frame's rect. addClip appends to a copy of the clips in
        // force, with the transform in force, so the caller's state is left as it was.
        builder.addClip(s, shape_ ? shape_->path(frame) : Path::rect(frame), style_.eoFill, style_.antialiased);
        builder.drawSlot(node, 0, s);
    }

private:
    std::optional<Shape> shape_;
    FillStyle style_;
};

// The shape, in the view's frame, is the view's hit area (drawn nowhere).
class ContentShape final : public LayoutNeutralModifier {
public:
    ContentShape(View content, Shape shape, FillStyle style)
        : LayoutNeutralModifier(std::move(content)), shape_(std::move(shape)), style_(style)
    {
    }
    void draw(Node& node, DisplayListBuilder& builder, const DrawState& state) const override
    {
        const Rect f = node.presentedFrame();
        DisplayItem item;
        // A hitArea item never takes the shadows in force (addItem skips them for this kind). It
        // goes before the content's items, because it is added before drawSlot.
        item.kind = DisplayItem::Kind::hitArea;
        item.path = shape_.path(Rect(0, 0, f.width(), f.height()));
        item.fillStyle = style_;
        // addItem fills in the node, transform, opacity, clips and hittable from the state. It
        // adds nothing at opacity 0, so a hidden view also loses this hit area.
        builder.addItem(node, state, std::move(item));
        builder.drawSlot(node, 0, state);
    }

private:
    Shape shape_;
    FillStyle style_;
};

class AllowsHitTesting final : public LayoutNeutralModifier {
public:
    AllowsHitTesting(View content, bool enabled) : LayoutNeutralModifier(std::move(content)), enabled_(enabled) {}
    void draw(Node& node, DisplayListBuilder& builder, const DrawState& state) const override
    {
        DrawState s = state;
        // Hit-testing can only be turned off: an inner true does not turn it back on under an
        // outer false.
        s.hittable = s.hittable && enabled_;
        builder.drawSlot(node, 0, s);
    }

private:
    bool enabled_;
};

} // namespace

// Each function below hands modify a lambda that builds its modifier around the content. The
// arguments are captured by value, so the view owns its own copies.
View offset(const View& v, double x, double y)
{
    return modify(v, [=](View c) { return std::make_shared<Offset>(std::move(c), x, y); });
}

View scaleEffect(const View& v, double x, double y, UnitPoint anchor)
{
    return modify(v, [=](View c) { return std::make_shared<ScaleEffect>(std::move(c), x, y, anchor); });
}

View rotationEffect(const View& v, Angle angle, UnitPoint anchor)
{
    return modify(v, [=](View c) { return std::make_shared<RotationEffect>(std::move(c), angle, anchor); });
}

View opacity(const View& v, double value)
{
    return modify(v, [=](View c) { return std::make_shared<Opacity>(std::move(c), value); });
}

View zIndex(const View& v, double value)
{
    return modify(v, [=](View c) { return std::make_shared<ZIndex>(std::move(c), value); });
}

View shadow(const View& v, Color color, double radius, double x, double y)
{
    return modify(v, [=](View c) { return std::make_shared<Shadow>(std::move(c), color, radius, x, y); });
}

// There is no shape, so Clip clips to the node's frame rect, with a default FillStyle.
View clipped(const View& v)
{
    return modify(v, [=](View c) { return std::make_shared<Clip>(std::move(c), std::nullopt, FillStyle{}); });
}

View clipShape(const View& v, const Shape& shape, FillStyle style)
{
    return modify(v, [=](View c) { return std::make_shared<Clip>(std::move(c), shape, style); });
}

View contentShape(const View& v, const Shape& shape, FillStyle style)
{
    return modify(v, [=](View c) { return std::make_shared<ContentShape>(std::move(c), shape, style); });
}

// This only sets DrawState.hittable for the content's items. It draws nothing itself.
View allowsHitTesting(const View& v, bool enabled)
{
    return modify(v, [=](View c) { return std::make_shared<AllowsHitTesting>(std::move(c), enabled); });
}

} // namespace kit::detail
