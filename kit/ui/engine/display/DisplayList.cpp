// Display items as geometry: their bounds, their hit areas and opacity, and
// finding items in a list. Painting them is in DisplayListPainter.cpp.

#include "kit/ui/DisplayList.h"

#include <QBrush>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>

#include <algorithm>

namespace kit {

namespace {

// Outlines the path as the stroke style would draw it; the width is floored at 1e-3 so a
// zero-width stroke still has an outline to measure and hit, and the brush colour plays no part.
QPainterPath strokeOutline(const Path& path, const StrokeStyle& style)
{
    QPainterPathStroker stroker(style.toQPen(QBrush(Qt::black)));
    stroker.setWidth(std::max(style.lineWidth, 1e-3));
    return stroker.createStroke(path.toQPainterPath());
}

// A plain colour gives its alpha; a gradient gives the largest alpha among its stops, so one
// opaque stop makes it 1.
double paintAlpha(const Paint& paint)
{
    if (const auto* c = std::get_if<Color>(&paint))
        return c->resolved().alpha;
    double alpha = 0;
    std::visit(
        [&](const auto& p) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(p)>, Color>)
                for (const auto& stop : p.gradient.stops())
                    alpha = std::max(alpha, stop.color.resolved().alpha);
        },
        paint);
    return alpha;
}

// Whether `p` may lie in `path`: inside the box of its points and control
// points, edges included (the path lies within their hull). Made without the
// walk of the path's segments a tight box takes, for a hit area of
// thousands of paths tried at every press.
bool mayContain(const Path& path, Point p)
{
    // Each flag records some point on that side of p, edges included; all four together put p
    // inside the points' box, and a path with no points gives false.
    bool any = false, left = false, right = false, above = false, below = false;
    path.forEachPoint([&](Point q) {
        any = true;
        left = left || q.x <= p.x;
        right = right || q.x >= p.x;
        above = above || q.y <= p.y;
        below = below || q.y >= p.y;
    });
    return any && left && right && above && below;
}

} // namespace

// Unions the item's areas or rects when present, else measures its path, then maps the local box
// into host space.
Rect DisplayItem::hostBounds() const
{
    Rect local;
    switch (kind) {
    case Kind::hitArea:
        if (areas) {
            local = Rect::null();
            for (const Path& area : *areas)
                local = local.unionWith(area.boundingRect());
            break;
        }
        // A hit area without areas is measured as a fill.
        [[fallthrough]];
    case Kind::fill:
        if (rects) {
            local = Rect::null();
            for (const Rect& r : *rects)
                local = local.unionWith(r);
            break;
        }
        local = path.boundingRect();
        break;
    case Kind::stroke: {
        // The outline of the stroke: caps and miter joins reach beyond half the width.
        const QRectF outline = strokeOutline(path, strokeStyle).boundingRect();
        // An empty path gives a null rect instead of the outline's box.
        local = path.isEmpty() ? Rect::null() : Rect(outline.x(), outline.y(), outline.width(), outline.height());
        break;
    }
    case Kind::text:
    case Kind::image:
        local = frame;
        break;
    }
    return local.applying(transform);
}

// Item opacity times the most opaque colour it paints; an image with no layer colours counts 0,
// and a hit area counts only its opacity.
double DisplayItem::effectiveOpacity() const
{
    switch (kind) {
    case Kind::fill:
    case Kind::stroke:
        return opacity * paintAlpha(paint);
    case Kind::text:
        return opacity * color.alpha;
    case Kind::image: {
        double alpha = 0;
        for (const RGBA& c : layerColors)
            alpha = std::max(alpha, c.alpha);
        return opacity * alpha;
    }
    case Kind::hitArea:
        return opacity;
    }
    return opacity;
}

bool DisplayItem::hitTest(Point hostPoint) const
{
    // The point must lie inside every clip, each tested in its own space; a non-invertible
    // transform misses.
    for (const DisplayClip& clip : clips) {
        const auto inverse = clip.transform.inverted();
        if (!inverse || !clip.path.contains(inverse->apply(hostPoint), clip.evenOdd))
            return false;
    }
    const auto inverse = transform.inverted();
    if (!inverse)
        return false;
    const Point p = inverse->apply(hostPoint);
    switch (kind) {
    case Kind::hitArea:
        if (areas)
            return std::any_of(areas->begin(), areas->end(), [&](const Path& area) {
                // The cheap box test runs first, so most areas skip the full contains test.
                return mayContain(area, p) && area.contains(p, fillStyle.eoFill);
            });
        [[fallthrough]];
    case Kind::fill:
        if (rects)
            return std::any_of(rects->begin(), rects->end(), [&](const Rect& r) { return r.contains(p); });
        return path.contains(p, fillStyle.eoFill);
    case Kind::stroke:
        return strokeOutline(path, strokeStyle).contains(QPointF(p.x, p.y));
    case Kind::text:
    case Kind::image:
        // Frame edges count as inside.
        return p.x >= frame.minX() && p.x <= frame.maxX() && p.y >= frame.minY() && p.y <= frame.maxY();
    }
    return false;
}

// Pointers to every item of the node, in list order.
std::vector<const DisplayItem*> DisplayList::itemsOf(NodeId node) const
{
    std::vector<const DisplayItem*> result;
    for (const DisplayItem& item : items)
        if (item.node == node)
            result.push_back(&item);
    return result;
}

std::vector<const DisplayItem*> DisplayList::itemsOfKind(DisplayItem::Kind kind) const
{
    std::vector<const DisplayItem*> result;
    for (const DisplayItem& item : items)
        if (item.kind == kind)
            result.push_back(&item);
    return result;
}

// The first text item holding a line exactly equal to text, or nullptr.
const DisplayItem* DisplayList::textItem(const std::string& text) const
{
    for (const DisplayItem& item : items)
        if (item.kind == DisplayItem::Kind::text)
            for (const auto& line : item.lines)
                if (line.text == text)
                    return &item;
    return nullptr;
}

} // namespace kit
