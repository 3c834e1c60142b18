#include "doc/examples/GuideExamples.h"
#include "doc/examples/GuideStyles.h"

#include "charts/axes/AxisGrid.h"
#include "charts/axes/XAxisLabels.h"
#include "charts/axes/YAxisLabels.h"
#include "charts/bar/BarChart.h"
#include "charts/core/HeaderBox.h"
#include "charts/core/Legends.h"
#include "charts/core/TouchOverlay.h"
#include "charts/line/LineChart.h"
#include "charts/line/PointMarkers.h"
#include "charts/overlays/ExtraLine.h"
#include "charts/overlays/ExtraYAxisLabels.h"
#include "charts/overlays/InfoBoxes.h"
#include "charts/overlays/LinearTrendLine.h"
#include "charts/overlays/XAxisPOI.h"
#include "charts/overlays/YAxisPOI.h"

using namespace charts;

namespace guide {

// [guide]
kit::View headerAndLegends()
{
    auto data = salesBars();
    kit::View view = BarChart(data);
    view = applyHeaderBox(view, data); // the title and subtitle above the chart
    return applyLegends(view, data, /*columns=*/{kit::GridItem::flexible()}, /*width=*/40, kit::Font::caption(),
                        kit::Color::primary(), /*topPadding=*/12);
}

kit::View axesAndGrids()
{
    auto data = salesBars();
    BarChartStyle style = data->chartStyle.get();
    style.xAxisTitle = "Quarter";
    style.yAxisTitle = "Sales";
    data->chartStyle = style;
    kit::View view = BarChart(data);
    view = applyXAxisGrid(view, data);
    view = applyYAxisGrid(view, data);
    view = applyXAxisLabels(view, data);
    return applyYAxisLabels(view, data, "%.0f");
}

kit::View pointsOfInterest()
{
    auto data = salesLine();
    kit::View view = applyPointMarkers(LineChart(data), data);
    // A line at a value, one at the mean (its value shown on the y axis), and one at the sixth of six points.
    view = applyYAxisPOI(view, data, "Goal", 60);
    view = applyYAxisPOI(view, data, "Average", DisplayValue::yAxis("%.0f", nullptr), kit::Font::caption(),
                         kit::Color::primary(), kit::Color::windowBackground(), kit::Color::green());
    view = applyXAxisPOI(view, data, "Peak", /*markerValue=*/5, /*dataPointCount=*/6, kit::Color::red());
    view = applyXAxisLabels(view, data);
    return applyYAxisLabels(view, data);
}

kit::View trendLine()
{
    auto data = salesBars();
    kit::View view = BarChart(data);
    view = applyLinearTrendLine(view, data, /*firstValue=*/25, /*lastValue=*/85, ColourStyle(kit::Color::red()),
                                kit::StrokeStyle{.lineWidth = 2, .dash = {6, 4}});
    view = applyXAxisLabels(view, data);
    return applyYAxisLabels(view, data);
}

kit::View extraLine()
{
    auto data = salesBars();
    // A second line over the bars, on an axis of its own at the right.
    auto targets = [] {
        std::vector<ExtraLineDataPoint> points;
        for (double units : {1000.0, 3000.0, 2000.0, 4000.0, 3000.0, 5000.0})
            points.emplace_back(units, std::nullopt, std::nullopt);
        return points;
    };
    auto style = [] {
        return ExtraLineStyle{.lineColour = ColourStyle(kit::Color::orange()),
                              .lineType = LineType::curvedLine,
                              .lineSpacing = ExtraLineStyle::SpacingType::bar,
                              .markerType = LineMarkerType::none(),
                              .strokeStyle = defaultStroke(),
                              .pointStyle = PointStyle{6, kit::Color::orange(), kit::Color::white(), 2,
                                                       PointType::filledOutLine, PointShape::circle},
                              .yAxisTitle = "Units",
                              .yAxisNumberOfLabels = 3,
                              .animationType = ExtraLineStyle::AnimationType::draw,
                              .baseline = Baseline::zero(),
                              .topLine = Topline::maximumValue()};
    };
    kit::View view = BarChart(data);
    view = applyExtraLine(view, data, "Units", targets, style);
    view = applyXAxisLabels(view, data);
    view = applyYAxisLabels(view, data);
    view = applyExtraYAxisLabels(view, data, "%.0f", AxisColour::style(8));
    return applyLegends(view, data, {kit::GridItem::flexible(), kit::GridItem::flexible()}, 40, kit::Font::caption(),
                        kit::Color::primary(), 12);
}

kit::View touchAndInfoBox()
{
    auto data = salesLine();
    LineChartStyle style = data->chartStyle.get();
    // A dot on the line where it is touched.
    style.markerType = LineMarkerType::indicator(DotStyle{8, kit::Color::white(), kit::Color::blue(), 2});
    data->chartStyle = style;
    kit::View view = applyPointMarkers(LineChart(data), data);
    // A press or drag reports the point under it; its value is shown as "%.0f" with a unit after it.
    view = applyTouchOverlay(view, data, /*minDistance=*/0, "%.0f", nullptr, TouchUnit::suffix("units"));
    view = applyXAxisLabels(view, data);
    view = applyYAxisLabels(view, data);
    return applyFloatingInfoBox(view, data); // the touched value in a box beside the touch
}

kit::View fixedInfoBox()
{
    auto data = salesBars();
    BarChartStyle style = data->chartStyle.get();
    style.infoBoxPlacement = InfoBoxPlacement::infoBox(/*isStatic=*/false);
    data->chartStyle = style;
    kit::View view = applyTouchOverlay(BarChart(data), data, 0, "%.0f", nullptr, TouchUnit::prefix("$"));
    view = applyXAxisLabels(view, data);
    view = applyYAxisLabels(view, data);
    return applyInfoBox(view, data, /*size=*/70); // the touched value in a band 70 high above the chart
}
// [guide]

} // namespace guide
