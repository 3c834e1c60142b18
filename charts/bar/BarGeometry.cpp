/*
 * Implements the bar arithmetic declared in BarGeometry.h, where every result is a finite length
 * no smaller than 0. A value passes through barScale and BarScale::fraction (built on barFraction)
 * to become a share of the axis. valueSpan turns that share into a span, and barRectInSlot places
 * the span and the bar's thickness as a rectangle in its slot. The remaining functions lay out
 * stack slots, place floating and stacked bars, and trace the outline of a rounded bar. None of
 * them keep state.
 */
#include "charts/bar/BarGeometry.h"

#include "charts/bar/RoundedRectangleBarShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace charts {

namespace {

bool positiveFinite(double x)
{
    return std::isfinite(x) && x > 0;
}

} // namespace

double drawableLength(double length)
{
    return positiveFinite(length) ? length : 0;
}

double cornerRadius(double radius, double width, double height)
{
    // NaN is handled first because comparisons with NaN are false, so min and max would not
    // reliably remove it.
    if (std::isnan(radius))
        return 0;
    return std::max(0.0, std::min({width / 2, height / 2, radius}));
}

double barFraction(double value, double highest)
{
    if (!positiveFinite(highest))
        return 0;
    const double fraction = value / highest;
    // An infinite value over a finite highest gives an infinite quotient, which is turned into 0
    // here.
    return std::isfinite(fraction) ? fraction : 0;
}

ValueSpan valueSpan(double fraction, double slotLength, bool shown)
{
    if (!shown)
        return {};
    const double full = fraction * slotLength;
    const double length = drawableLength(std::abs(full));
    // For example, fraction -0.25 in a slot 200 long gives full -50, so start is -50 and length
    // 50, and the bar ends at the base.
    return {.start = full < 0 ? -length : 0, .length = length};
}

kit::Rect barRectInSlot(const SlotBar& bar, kit::Size size, kit::Axis axis)
{
    // A non-finite zeroShare puts the zero line at the slot's bottom or leading edge.
    const double share = std::isfinite(bar.zeroShare) ? std::clamp(bar.zeroShare, 0.0, 1.0) : 0;
    if (axis == kit::Axis::vertical) {
        const ValueSpan span = bar.span(size.height);
        // Y grows downward, so the zero line is at height*(1-share) and the bar's top is
        // span.end() above it. For example, height 100, share 0.2 and a span of 0 to 30 give y 50
        // and height 30.
        return {bar.inset(size.width), size.height * (1 - share) - span.end(), bar.thickness(size.width), span.length};
    }
    const ValueSpan span = bar.span(size.width);
    return {size.width * share + span.start, bar.inset(size.height), span.length, bar.thickness(size.height)};
}

kit::Path RoundedRectangleBarShape::path(const kit::Rect& rect) const
{
    using std::numbers::pi;
    const double w = rect.width();
    const double h = rect.height();
    const double topLeft = charts::cornerRadius(tl, w, h);
    const double topRight = charts::cornerRadius(tr, w, h);
    const double bottomLeft = charts::cornerRadius(bl, w, h);
    const double bottomRight = charts::cornerRadius(br, w, h);

    kit::Path path;
    path.move({topLeft, 0});
    path.addLine({w - topRight, 0});
    // Each arc links the end of one straight edge to the start of the next, so a radius of 0
    // shrinks that corner to a point.
    path.addArc({w - topRight, topRight}, topRight, -pi / 2, 0, false);
    path.addLine({w, h - bottomRight});
    path.addArc({w - bottomRight, h - bottomRight}, bottomRight, 0, pi / 2, false);
    path.addLine({bottomLeft, h});
    path.addArc({bottomLeft, h - bottomLeft}, bottomLeft, pi / 2, pi, false);
    path.addLine({0, topLeft});
    path.addArc({topLeft, topLeft}, topLeft, pi, 3 * pi / 2, false);
    return path;
}

std::vector<ValueSpan> stackSlots(double length, const std::vector<bool>& flexible, double spacing)
{
    const std::size_t n = flexible.size();
    std::vector<ValueSpan> slots(n);
    if (n == 0)
        return slots;
    // For example, length 100, flexible {true,false,true} and spacing 10 leave 80 to share. The
    // slots become 0–40, 50 (length 0) and 60–100.
    double available = length - spacing * double(n - 1);
    std::size_t waiting = std::size_t(std::count(flexible.begin(), flexible.end(), true));
    for (std::size_t i = 0; i < n; ++i) {
        if (!flexible[i])
            continue;
        // This stays at 0 when the spacing alone exceeds the length.
        const double share = std::max(0.0, available / double(waiting));
        slots[i].length = share;
        available -= share;
        --waiting;
    }
    double position = 0;
    for (ValueSpan& slot : slots) {
        slot.start = position;
        position += slot.length + spacing;
    }
    return slots;
}

double BarScale::fraction(double value) const
{
    return barFraction(value - base, extent);
}

BarScale barScale(double lowest, double highest)
{
    const double extent = highest - lowest;
    if (!positiveFinite(extent))
        return {};
    // Lowest 20 and highest 100 give base 20 with zeroShare 0. Lowest -50 and highest 50 give base
    // 0 with zeroShare 0.5.
    const double base = std::clamp(0.0, lowest, highest);
    return {.extent = extent, .zeroShare = (base - lowest) / extent, .base = base};
}

RangedBarFrame rangedBarFrame(double lowerValue, double upperValue, double lowest, double range, double height,
                              bool shown)
{
    if (!positiveFinite(range))
        return {.centreY = height, .height = 0};
    // The midpoint of the two values is mapped into y-down slot coordinates, measured from the
    // bottom edge.
    const double centre = height - height * (((upperValue + lowerValue) * 0.5 - lowest) / range);
    if (!std::isfinite(centre))
        return {.centreY = height, .height = 0};
    const double full = drawableLength(std::abs(upperValue - lowerValue) / range * height);
    return {.centreY = centre, .height = shown ? full : 0};
}

double stackedPartHeight(double value, double total, double columnHeight)
{
    if (!positiveFinite(total))
        return 0;
    // A negative value gives a negative product, so drawableLength returns 0.
    return drawableLength(value / total * columnHeight);
}

} // namespace charts
