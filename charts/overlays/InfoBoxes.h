#pragma once

#include "charts/axes/AxisLabelPlacement.h"
#include "charts/axes/LineBarChartDataObject.h"
#include "charts/core/ViewExtensions.h"
#include "charts/overlays/TouchOverlayBox.h"
#include "kit/ui/GeometryReader.h"
#include "kit/ui/Layout.h"
#include "kit/ui/State.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <memory>
#include <optional>
#include <tuple>

namespace charts {

// The four info boxes: the touch overlay box over the chart, floating at
// the touch (FloatingInfoBox) or in a band of its own beside the chart
// (InfoBox), as the style's infoBoxPlacement says; any other placement
// leaves the chart unchanged. A box follows the touch along one axis: along
// the width (the box above the chart), or, for chart data whose categories
// run down the height, along the height (the Horizontal forms, the box on
// the chart's trailing side). Where a box goes is written once, as a
// function of that axis.

// The touch overlay box that an info box shows: it reports its size into
// the info box's `boxFrame`. `placed` is the box after the info box's own
// position and band; every info box then pads it 6 points on each side and
// draws it above the chart.
template <ChartDataObject ChartData>
kit::View touchBoxOverChart(const std::shared_ptr<ChartData>& chartData, const kit::State<kit::Rect>& boxFrame,
                            const std::function<kit::View(const kit::View&)>& placed)
{
    const kit::View box = TouchOverlayBox<ChartData>{chartData, boxFrame.binding()};
    return placed(box).padding(kit::Edge::horizontal, 6).zIndex(1);
}

// The touch coordinate of an info box's chart data along the axis the box
// follows, for the box that `boxFrame` measured.
template <class ChartData>
double infoBoxCentre(const ChartData& chartData, double touch, const kit::Rect& boxFrame)
{
    return chartData.infoBoxPosition(touch, boxFrame, chartData.infoView->chartSize);
}

// Where the centre of a box that follows the touch along `axis` stands: at
// the chart data's infoBoxPosition for the touch along that axis (along the
// width 6 points short of it, which the box's leading padding makes up),
// and at `across` on the other axis.
template <kit::Axis axis, class ChartData>
kit::Point infoBoxAtTouch(const ChartData& data, const kit::Rect& boxFrame, double across)
{
    if constexpr (axis == kit::Axis::horizontal)
        return {infoBoxCentre(data, data.infoView->touchLocation.x, boxFrame) - 6, across};
    else
        return {across, infoBoxCentre(data, data.infoView->touchLocation.y, boxFrame)};
}

// Where a floating box `box` big goes in `bounds` (the chart inside its
// header and legend): wholly inside `bounds` and clear of `marks` (the
// marks a touch reads) by floatingBoxGap, its centre nearest `preferred`
// in the first room that holds it. The rooms are tried in turn: where the
// box stands by the marks' category (above them for categories along the
// width, after them along a horizontal bar), then beside the marks on
// either side (the nearer first), then over the rest of their category
// (below a point, over a horizontal bar). Where no room holds the box it
// is drawn smaller (`scale`), in the room that holds it largest.
struct FloatingBoxPlace {
    kit::Point centre;
    double scale = 1;

    friend bool operator==(const FloatingBoxPlace&, const FloatingBoxPlace&) = default;
};
inline constexpr double floatingBoxGap = 4;
FloatingBoxPlace floatingBoxPlace(kit::Size box, const kit::Rect& bounds, const std::optional<kit::Rect>& marks,
                                  kit::Point preferred, kit::Axis categories);

// The marks a touch reads, in the frame `plot` of the chart's marks: a
// point of a line (or of the extra line) as a square of its marker about
// it; the end of a bar as thick as the bar. None while the touch reads no
// point. The extra line runs along the width, so across a horizontal bar
// chart (whose categories run down the height) its point is not one the
// box stands by.
template <class ChartData>
std::optional<kit::Rect> touchedMarks(const ChartData& data, const kit::Rect& plot)
{
    const auto& info = *data.infoView;
    std::vector<kit::Point> points;
    const auto add = [&](const std::optional<kit::Point>& p) {
        if (p && std::isfinite(p->x) && std::isfinite(p->y))
            points.push_back({plot.minX() + p->x, plot.minY() + p->y});
    };
    if constexpr (std::same_as<typename ChartData::SetType, typename ChartData::SetPoint>)
        add(data.touchPointLocation(*data.dataSets, info.touchLocation, info.chartSize));
    else
        for (const auto& set : data.dataSets->dataSets)
            add(data.touchPointLocation(set, info.touchLocation, info.chartSize));
    constexpr bool across = std::derived_from<ChartData, isHorizontal>;
    // A point's marker, and a bar's end: the bar's thickness along the
    // category axis.
    constexpr double marker = 6;
    double along = marker;
    if constexpr (requires { data.barStyle->barWidth; }) {
        std::size_t count = 0;
        if constexpr (requires { data.dataSets->dataPoints; })
            count = data.dataSets->dataPoints.size();
        else
            count = data.dataSets->dataSets.size();
        const double slot = (across ? plot.height() : plot.width()) / double(std::max<std::size_t>(count, 1));
        along = std::max(marker, slot * data.barStyle->barWidth / 2);
    }
    const size_t ownPoints = points.size();
    if (!across && data.extraLineData->has_value())
        add((*data.extraLineData)->extraLinePointLocation(info.touchLocation, info.chartSize));
    std::optional<kit::Rect> marks;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double w = i < ownPoints && !across ? along : marker;
        const double h = i < ownPoints && across ? along : marker;
        const kit::Rect mark(points[i].x - w, points[i].y - h, 2 * w, 2 * h);
        marks = marks ? marks->unionWith(mark) : mark;
    }
    return marks;
}

// While the style places touched values `floating`: the touch overlay box
// over the chart (over `content`, the plot with its axes), off the marks
// the touch reads and inside the content's frame. It stands by the touched
// marks as the box of a chart along `axis` would (above them, at the top
// of the frame, for a chart whose categories run along the width; at the
// trailing edge, level with them, for one whose categories run down the
// height), else beside, before or below them where there is room, and
// smaller where no room holds it.
template <kit::Axis axis, ChartDataObject ChartData>
kit::View floatingInfoBox(const kit::ObservedObject<ChartData>& chartData, const kit::State<kit::Rect>& boxFrame,
                          const kit::View& content)
{
    const ChartData& data = *chartData;
    if (!data.chartStyle->infoBoxPlacement.template is<InfoBoxPlacement::Floating>())
        return kit::Group({content});
    const std::shared_ptr<ChartData> object = chartData.object();
    const kit::View box = kit::AnchorReader([object, boxFrame](const kit::GeometryProxy& proxy) -> kit::View {
        const ChartData& data = *object;
        const kit::Rect bounds({0, 0}, proxy.size);
        const kit::Rect plot = proxy.anchor(plotAnchor(&data)).value_or(bounds);
        const kit::Size size = boxFrame->size;
        const std::optional<kit::Rect> marks = touchedMarks(data, plot);
        const kit::Point touch = data.infoView->touchLocation;
        kit::Point preferred;
        if constexpr (axis == kit::Axis::horizontal)
            preferred = {marks ? marks->midX() : plot.minX() + touch.x, bounds.minY() + size.height / 2};
        else
            preferred = {bounds.maxX() - size.width / 2, marks ? marks->midY() : plot.minY() + touch.y};
        const FloatingBoxPlace place = floatingBoxPlace(size, bounds, marks, preferred, axis);
        return kit::View(TouchOverlayBox<ChartData>{object, boxFrame.binding()})
            .scaleEffect(place.scale)
            .position(place.centre);
    });
    return kit::Group({content.overlay(box.zIndex(1), kit::Alignment::center())});
}

// While the style places touched values in an info box: a band `band` deep
// across `axis` (above the chart for a box that follows the touch along the
// width, on its trailing side for one that follows it along the height),
// laid out touch or no touch, holding the touch overlay box. A static box
// stays in the middle of the band; otherwise it stands at infoBoxAtTouch.
// Where the chart's frame is short of room the band gives way, in its turn
// among the parts of the chart, and the box lies over the plot's edge
// instead.
template <kit::Axis axis, ChartDataObject ChartData>
kit::View infoBoxBand(const kit::ObservedObject<ChartData>& chartData, const kit::State<kit::Rect>& boxFrame,
                      double band, double across, const kit::View& content)
{
    const ChartData& data = *chartData;
    const auto* placement = std::get_if<InfoBoxPlacement::InfoBox>(&data.chartStyle->infoBoxPlacement.value);
    if (!placement)
        return kit::Group({content});
    constexpr bool alongWidth = axis == kit::Axis::horizontal;
    auto inBand = [band](const kit::View& v) {
        return alongWidth ? v.frame(std::nullopt, band) : v.frame(band, std::nullopt);
    };
    kit::View box;
    if (placement->isStatic) {
        box = touchBoxOverChart(chartData.object(), boxFrame, inBand);
    } else {
        const kit::Point centre = infoBoxAtTouch<axis>(data, *boxFrame, across);
        box = touchBoxOverChart(chartData.object(), boxFrame,
                                [centre, inBand](const kit::View& v) { return inBand(v.position(centre)); });
    }
    // Without room for the band the box lies over the edge of the plot it
    // would have stood beside, rather than nowhere: a touch still reads its
    // value. The band gives way as the touched value's room does among the
    // parts of the chart (partPriority).
    const kit::View overPlot = alongWidth ? box.frame(std::nullopt, 0, kit::Alignment::top())
                                          : box.frame(0, std::nullopt, kit::Alignment::trailing());
    const kit::View givingWayBand =
        givingWay(&data, alongWidth ? kit::Axis::vertical : kit::Axis::horizontal,
                  {{partPriority::touchedValue,
                    box.padding(alongWidth ? kit::Edge::bottom : kit::Edge::leading, decorationGap)},
                   {kit::neverGivesWay, overPlot}})
            .zIndex(1);
    // The gap to the chart goes with the band, none with the box over the plot.
    const kit::View stack = alongWidth ? kit::VStack(kit::HorizontalAlignment::center, 0, {givingWayBand, content})
                                       : kit::HStack(kit::VerticalAlignment::center, 0, {content, givingWayBand});
    return kit::Group({asDecorationOf(stack, &data)});
}

// The floating box over the chart and its axes (floatingInfoBox): at the
// top of their frame by the touched marks, or beside them. The horizontal
// form: against the frame's trailing edge, level with the touched bar.
template <LineBarChartDataObject ChartData>
struct FloatingInfoBox {
    kit::ObservedObject<ChartData> chartData;
    kit::State<kit::Rect> boxFrame{kit::Rect(0, 0, 0, 70)};

    auto dynamicFields() { return std::tie(chartData, boxFrame); }

    kit::View body(const kit::View& content) const
    {
        return floatingInfoBox<kit::Axis::horizontal>(chartData, boxFrame, content);
    }
};

template <HorizontalChartData ChartData>
struct HorizontalFloatingInfoBox {
    kit::ObservedObject<ChartData> chartData;
    kit::State<kit::Rect> boxFrame{kit::Rect(0, 0, 70, 70)};

    auto dynamicFields() { return std::tie(chartData, boxFrame); }

    kit::View body(const kit::View& content) const
    {
        return floatingInfoBox<kit::Axis::vertical>(chartData, boxFrame, content);
    }
};

// The box in a band `height` high above the chart, a moving box in the
// middle of the band's height. The horizontal form: in a frame `width` wide
// on the chart's trailing side (12 points wider with its padding), a moving
// box's centre 35 points from the frame's leading edge, whatever `width` is.
template <LineBarChartDataObject ChartData>
struct InfoBox {
    kit::ObservedObject<ChartData> chartData;
    double height = 0;
    kit::State<kit::Rect> boxFrame{kit::Rect(0, 0, 0, 70)};

    auto dynamicFields() { return std::tie(chartData, boxFrame); }

    kit::View body(const kit::View& content) const
    {
        return infoBoxBand<kit::Axis::horizontal>(chartData, boxFrame, height, height * 0.5, content);
    }
};

template <HorizontalChartData ChartData>
struct HorizontalInfoBox {
    kit::ObservedObject<ChartData> chartData;
    double width = 0;
    kit::State<kit::Rect> boxFrame{kit::Rect(0, 0, 70, 0)};

    auto dynamicFields() { return std::tie(chartData, boxFrame); }

    kit::View body(const kit::View& content) const
    {
        return infoBoxBand<kit::Axis::vertical>(chartData, boxFrame, width, 35, content);
    }
};

// `view` with the floating info box of its chart data: the horizontal form
// for chart data whose categories run down the height.
template <LineBarChartDataObject ChartData>
kit::View applyFloatingInfoBox(const kit::View& view, std::shared_ptr<ChartData> chartData)
{
    return view.modifier(FloatingInfoBox<ChartData>{std::move(chartData)});
}

template <HorizontalChartData ChartData>
kit::View applyFloatingInfoBox(const kit::View& view, std::shared_ptr<ChartData> chartData)
{
    return view.modifier(HorizontalFloatingInfoBox<ChartData>{std::move(chartData)});
}

// `view` with the info box of its chart data in a band `size` high above it,
// or, for chart data whose categories run down the height, `size` wide
// beside it.
template <LineBarChartDataObject ChartData>
kit::View applyInfoBox(const kit::View& view, std::shared_ptr<ChartData> chartData, double size)
{
    return view.modifier(InfoBox<ChartData>{std::move(chartData), size});
}

template <HorizontalChartData ChartData>
kit::View applyInfoBox(const kit::View& view, std::shared_ptr<ChartData> chartData, double size)
{
    return view.modifier(HorizontalInfoBox<ChartData>{std::move(chartData), size});
}

} // namespace charts
