// A shape as a value: its path in a frame and its shape-level modifiers
// (trim, scale, rotation, offset, transform), whose numbers animate.

#include "kit/ui/Shape.h"

#include "kit/ui/engine/evaluate/Component.h"

namespace kit {

namespace {

// Returns its stored path unchanged whatever rect it is asked for, so a shape made from a path
// does not stretch with its frame.
struct FixedPath : ShapeBase<FixedPath> {
    Path fixed;
    Path path(const Rect&) const { return fixed; }
};

} // namespace

Shape Shape::fromPath(Path path)
{
    FixedPath s;
    s.fixed = std::move(path);
    return Shape(std::move(s));
}

// Copies the shape and appends one op, and ops run in the order they were added: scale then offset
// moves by the unscaled amount, while offset then scale scales the move too.
Shape Shape::withOp(Op op) const
{
    Shape s = *this;
    s.ops_.push_back(op);
    return s;
}

Shape Shape::trim(double from, double to) const
{
    return withOp({Op::Kind::trim, from, to, {}, {}});
}

Shape Shape::scale(double x, double y, UnitPoint anchor) const
{
    return withOp({Op::Kind::scale, x, y, anchor, {}});
}

Shape Shape::rotation(Angle angle, UnitPoint anchor) const
{
    // Only the angle in radians is kept, in a; b stays 0 and is neither animated nor read.
    return withOp({Op::Kind::rotation, angle.radians, 0, anchor, {}});
}

Shape Shape::offset(double x, double y) const
{
    return withOp({Op::Kind::offset, x, y, {}, {}});
}

Shape Shape::transform(const AffineTransform& t) const
{
    return withOp({Op::Kind::transform, 0, 0, {}, t});
}

Shape Shape::withAnimatableData(const AnimatableData& data) const
{
    Shape s = *this;
    s.impl_ = impl_->withData(data);
    return s;
}

// A shape that cannot be inset reports misuse and comes back unchanged rather than failing.
Shape Shape::inset(double amount) const
{
    if (!isInsettable()) {
        detail::misuse("inset on a shape that is not insettable");
        return *this;
    }
    Shape s = *this;
    s.impl_ = impl_->inset(amount);
    return s;
}

Path Shape::path(const Rect& rect) const
{
    return modifying(impl_->path(rect), rect);
}

// Scale and rotation turn about their anchor resolved within the rect, while offset and transform
// ignore the rect.
Path Shape::modifying(Path p, const Rect& rect) const
{
    for (const Op& op : ops_) {
        switch (op.kind) {
        case Op::Kind::trim:
            p = p.trimmedPath(op.a, op.b);
            break;
        case Op::Kind::scale:
            p = p.applying(AffineTransform::scale(op.a, op.b).about(op.anchor.in(rect)));
            break;
        case Op::Kind::rotation:
            p = p.applying(AffineTransform::rotation(op.a).about(op.anchor.in(rect)));
            break;
        case Op::Kind::offset:
            p = p.applying(AffineTransform::translation(op.a, op.b));
            break;
        case Op::Kind::transform:
            p = p.applying(op.t);
            break;
        }
    }
    return p;
}

// Flattens the ops' numbers in op order: two each for trim, scale and offset, one for rotation,
// and none for a transform, which thus never animates. For example, trim(0, 0.5).rotation(90°)
// gives {0, 0.5, π/2}.
std::vector<double> Shape::modifierValues() const
{
    std::vector<double> values;
    for (const Op& op : ops_) {
        switch (op.kind) {
        case Op::Kind::trim:
        case Op::Kind::scale:
        case Op::Kind::offset:
            values.push_back(op.a);
            values.push_back(op.b);
            break;
        case Op::Kind::rotation:
            values.push_back(op.a);
            break;
        case Op::Kind::transform:
            break;
        }
    }
    return values;
}

std::size_t Shape::modifierSignature() const
{
    // Depends only on the count and sequence of op kinds, not on their numbers, so shapes that
    // differ only in modifier values share it.
    std::size_t s = ops_.size();
    for (const Op& op : ops_)
        s = s * 7 + std::size_t(op.kind) + 1;
    return s;
}

// Reads values in the order modifierValues writes them. When the list runs short, the remaining
// ops keep their own numbers, and extra values are ignored.
Shape Shape::withModifierValues(const std::vector<double>& values) const
{
    Shape s = *this;
    std::size_t i = 0;
    auto next = [&](double fallback) { return i < values.size() ? values[i++] : fallback; };
    for (Op& op : s.ops_) {
        switch (op.kind) {
        case Op::Kind::trim:
        case Op::Kind::scale:
        case Op::Kind::offset:
            op.a = next(op.a);
            op.b = next(op.b);
            break;
        case Op::Kind::rotation:
            op.a = next(op.a);
            break;
        case Op::Kind::transform:
            break;
        }
    }
    return s;
}

} // namespace kit
