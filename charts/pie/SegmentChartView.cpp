#include "charts/pie/SegmentChartView.h"

#include "charts/core/ChartAccessibility.h"
#include "charts/pie/SegmentGeometry.h"
#include "charts/pie/SegmentShapes.h"
#include "kit/base/Localization.h"
#include "kit/ui/AccessibilityElements.h"
#include "kit/ui/ForEach.h"
#include "kit/ui/GeometryReader.h"
#include "kit/ui/Image.h"
#include "kit/ui/Shape.h"
#include "kit/ui/Stacks.h"
#include "kit/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace charts {

namespace {

// The share of the whole that a slice of `amount` radians stands for: 0.25
// for a quarter turn.
double shareOf(double amount)
{
    return amount / 6.283185307179586;
}

// What a screen reader hears of the slice: "C++, 52,895 lines, 69.6 %".
std::string sliceName(const SegmentChartContent& content, const PieChartDataPoint& point)
{
    return spokenList({kit::localized(point.description.value_or("")),
                       spokenValue(point.value, content.touchSpecifier, content.touchFormatter, content.unit),
                       spokenShare(shareOf(point.amount))});
}

// What a screen reader hears of the chart as a whole: "By language. Pie
// chart of 2 slices, the largest Go at 70.0 %".
std::string chartDescription(const SegmentChartContent& content, const std::vector<std::size_t>& drawn)
{
    std::string what = content.kind + " chart of " + spokenCount(drawn.size(), "slice", "slices");
    const PieChartDataPoint* largest = nullptr;
    for (std::size_t i : drawn)
        if (const PieChartDataPoint& p = content.dataPoints[i]; !largest || p.amount > largest->amount)
            largest = &p;
    if (largest && drawn.size() > 1) {
        const std::string name = kit::localized(largest->description.value_or(""));
        what += ", the largest " + (name.empty() ? "" : name + " at ") + spokenShare(shareOf(largest->amount));
    }
    return chartSummary(kit::localized(content.subtitle), what);
}

// The width of a doughnut's ring in `rect`: the style's, but no more than the
// radius of the largest circle the frame holds, where the ring closes into a
// pie; a wider stroke would reach past the centre and draw each slice again,
// mirrored, inside the hole.
double ringWidth(double strokeWidth, const kit::Rect& rect)
{
    return std::clamp(strokeWidth, 0.0, std::max(0.0, segmentRadius(rect)));
}

// A ring segment of a doughnut slice: between the circles half the stroke
// width inside and outside the arc the slice strokes.
struct RingSegment {
    double startAngle = 0;
    double amount = 0;
    double strokeWidth = 0;

    kit::Path path(const kit::Rect& rect) const
    {
        const kit::Point centre = segmentCentre(rect);
        // The ring stands inside the largest circle of the frame, and is no
        // wider than its radius (doughnutSegment).
        const double width = ringWidth(strokeWidth, rect);
        const double radius = segmentRadius(rect) - width / 2;
        kit::Path path;
        path.addRelativeArc(centre, std::max(0.0, radius + width / 2), startAngle, amount);
        if (const double inner = radius - width / 2; inner > 0)
            path.addRelativeArc(centre, inner, startAngle + amount, -amount);
        else
            path.addLine(centre);
        path.closeSubpath();
        return path;
    }
};

// Whether the point has a wedge to draw: a value that cannot be drawn (not
// a finite number, or none above zero) has none.
bool hasWedge(const PieChartDataPoint& point)
{
    return std::isfinite(point.startAngle) && std::isfinite(point.amount) && point.amount > 0;
}

// The points whose segments draw something, in order: the slices a screen
// reader finds and counts.
std::vector<std::size_t> drawnPoints(const SegmentChartContent& content)
{
    std::vector<std::size_t> drawn;
    for (std::size_t i = 0; i < content.dataPoints.size(); ++i)
        if (hasWedge(content.dataPoints[i]) && !content.segmentShape(content.dataPoints[i]).isEmptyView())
            drawn.push_back(i);
    return drawn;
}

// How long slice `index` of `count` waits before it grows in: 0.06 s more
// than the slice before it, but the waits of many slices spread over 1.2 s,
// so that a pie of any count has grown in within 2 s (its spring settles
// in about 0.75 s).
double growInDelay(int index, std::size_t count)
{
    const double step = count > 1 ? std::min(0.06, 1.2 / static_cast<double>(count - 1)) : 0.06;
    return static_cast<double>(index) * step;
}

// How much larger a touched slice is drawn: 1.1 times, about the centre of
// `rect`, or as much larger as `rect` holds the area it covers (`area`, in
// the same coordinates); never smaller. A slice on the edge of the largest
// circle of the rect grows only where the rect has room beyond the circle.
double touchedScale(const kit::Rect& area, const kit::Rect& rect)
{
    const kit::Point c = segmentCentre(rect);
    double scale = 1.1;
    const auto limit = [&scale](double reach, double room) {
        if (reach > 0)
            scale = std::min(scale, room / reach);
    };
    limit(area.maxX() - c.x, rect.width() - c.x);
    limit(c.x - area.minX(), c.x);
    limit(area.maxY() - c.y, rect.height() - c.y);
    limit(c.y - area.minY(), c.y);
    return std::isfinite(scale) ? std::max(1.0, scale) : 1.0;
}

kit::View segment(const SegmentChartContent& content, int index, const kit::Rect& rect)
{
    const PieChartDataPoint& point = content.dataPoints[static_cast<std::size_t>(index)];
    if (!hasWedge(point))
        return kit::EmptyView();
    const kit::View shape = content.segmentShape(point);
    if (shape.isEmptyView())
        return kit::EmptyView();
    const double delay = growInDelay(index, content.dataPoints.size());
    const kit::View grown = shape.overlay(segmentOverlay(point, rect), kit::Alignment::center())
                                .scaleEffect(content.scale)
                                .opacity(content.scale)
                                .transaction([delay](kit::Transaction& t) {
                                    if (!t.disablesAnimations)
                                        t.animation = kit::Animation::spring(0.5, 1.0, 0).delay(delay);
                                });
    const bool touched = content.touchOverlayInfo == std::vector<PieChartDataPoint>{point};
    if (!touched)
        return grown;
    const kit::Rect local(0, 0, rect.width(), rect.height());
    const double scale = touchedScale(content.segmentArea(point).path(local).boundingRect(), local);
    return grown.scaleEffect(scale).zIndex(1).shadow(kit::Color::primary(), 10, 0, 0);
}

// The slices a screen reader finds, in the order of the points (whichever
// is drawn above the others), each over the area its segment covers at
// full size, known by its point's id, and a stop of the keyboard that
// touches the chart halfway out along the slice's middle.
kit::View sliceElements(const std::shared_ptr<const SegmentChartContent>& content,
                        const std::vector<std::size_t>& drawn)
{
    return kit::AccessibilityElements(int(drawn.size()),
                                      [content, drawn](int index, const kit::Rect& bounds) {
                                          const PieChartDataPoint& point =
                                              content->dataPoints[drawn[std::size_t(index)]];
                                          kit::AccessibilityElementContent element{.label = sliceName(*content, point),
                                                                                   .localizeLabel = false,
                                                                                   .localizeHint = false};
                                          element.area = content->segmentArea(point).path(bounds);
                                          element.id = kit::AnyKey(point.id);
                                          if (content->touch)
                                              element.onFocusChange =
                                                  [touch = content->touch,
                                                   at = segmentLabelPoint(point.startAngle, point.amount, 0.5, bounds),
                                                   bounds](bool focused) { touch(focused, at, bounds); };
                                          return element;
                                      })
        .accessibilityFocusable();
}

} // namespace

kit::View segmentOverlay(const PieChartDataPoint& point, const kit::Rect& rect)
{
    if (const auto* label = std::get_if<OverlayType::Label>(&point.label.value)) {
        const kit::Point at = segmentLabelPoint(point.startAngle, point.amount, label->rFactor, rect);
        if (!at.isFinite())
            return kit::EmptyView();
        return kit::Text(label->text).font(label->font).foregroundColor(label->colour).position(at);
    }
    if (const auto* icon = std::get_if<OverlayType::Icon>(&point.label.value)) {
        const kit::Point at = segmentLabelPoint(point.startAngle, point.amount, icon->rFactor, rect);
        if (!at.isFinite() || !std::isfinite(icon->size))
            return kit::EmptyView();
        return kit::Image(icon->systemName)
            .resizable()
            .aspectRatio(std::nullopt, kit::ContentMode::fit)
            .frame(icon->size, icon->size)
            .foregroundColor(icon->colour)
            .position(at);
    }
    return kit::EmptyView();
}

kit::View pieSegment(const PieChartDataPoint& point)
{
    return kit::Shape(PieSegmentShape{point.id, point.startAngle, point.amount}).fill(point.colour);
}

kit::View doughnutSegment(const PieChartDataPoint& point, double strokeWidth)
{
    if (!std::isfinite(strokeWidth))
        return kit::EmptyView();
    const kit::StrokeStyle style{.lineWidth = strokeWidth,
                                 .lineCap = kit::LineCap::butt,
                                 .lineJoin = kit::LineJoin::miter,
                                 .miterLimit = 10};
    // Inset by half the ring, so that the ring's outer edge is the largest
    // circle the chart's frame holds rather than half the ring past it; the
    // ring no wider than that circle's radius (ringWidth).
    return kit::GeometryReader([point, style](const kit::GeometryProxy& proxy) {
        kit::StrokeStyle ring = style;
        ring.lineWidth = ringWidth(style.lineWidth, proxy.frame(kit::CoordinateSpace::local()));
        return kit::Shape(
                   DoughnutSegmentShape{.id = point.id, .startAngle = point.startAngle, .amount = point.amount}.inset(
                       ring.lineWidth / 2))
            .stroke(point.colour, ring);
    });
}

kit::Shape pieSegmentArea(const PieChartDataPoint& point)
{
    return kit::Shape(PieSegmentShape{point.id, point.startAngle, point.amount});
}

SegmentArea doughnutSegmentArea(double strokeWidth)
{
    return [strokeWidth](const PieChartDataPoint& point) {
        return kit::Shape(RingSegment{point.startAngle, point.amount, strokeWidth});
    };
}

kit::View segmentChart(SegmentChartContent content)
{
    auto shared = std::make_shared<const SegmentChartContent>(std::move(content));
    const std::vector<std::size_t> drawn = drawnPoints(*shared);
    const kit::View chart = kit::GeometryReader([shared, drawn](const kit::GeometryProxy& proxy) {
        const kit::Rect rect = proxy.frame(kit::CoordinateSpace::local());
        const int count = static_cast<int>(shared->dataPoints.size());
        return kit::ZStack(kit::Alignment::center(),
                           {kit::ForEach(kit::Range{0, count}, [&](int i) { return segment(*shared, i, rect); }),
                            sliceElements(shared, drawn)});
    });
    return asChartElement(chart, shared->title, chartDescription(*shared, drawn));
}

} // namespace charts
