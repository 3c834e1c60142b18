#pragma once

#include "charts/axes/AxisLabelPlacement.h"
#include "charts/bar/BarChartData.h"
#include "charts/bar/BarChartFrame.h"
#include "charts/bar/SingleSetBarSubViews.h"

#include <concepts>
#include <memory>
#include <tuple>

namespace charts {

// A standard bar chart: one vertical bar per data point, side by side in
// equal slots across the chart's width with no gaps, each bar barWidth of
// its slot wide and running from the zero line to its value on the value
// axis (see BarElement, barScale): bars of negative values hang from the
// zero line, which stands at the top edge when every value is below 0. The
// bars take the bar style's colour (BarChartBarStyleSubView) or their own
// (BarChartDataPointSubView), and carry the chart's title as their
// accessibility label.
//
// A chart without points shows the chart data's no-data view. The chart
// writes its frame into viewData.chartSize when the frame changes after
// the first layout, and posts layoutDidFinishNotification (with a copy of
// itself) half a second after each appearance.
//
//   kit::View chart = charts::BarChart(chartData);
template <class ChartData>
requires std::derived_from<ChartData, BarChartData>
struct BarChart {
    kit::ObservedObject<ChartData> chartData;
    kit::State<std::shared_ptr<OwnedTimer>> timer;

    explicit BarChart(std::shared_ptr<ChartData> chartData) : chartData(std::move(chartData)) {}

    auto dynamicFields() { return std::tie(chartData, timer); }

    kit::View body() const
    {
        const std::shared_ptr<ChartData>& data = chartData.object();
        const kit::View chart = singleSetBarChart<BarChartData>(data, ChartSizeWrite::onFrameChange, timer,
                                                                kit::AnyObject::box(BarChart(data)));
        return markedAsPlot(chart, data.get());
    }
};

} // namespace charts
