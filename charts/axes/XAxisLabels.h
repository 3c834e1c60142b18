#pragma once

#include "charts/axes/XAxisTitleView.h"
#include "charts/core/DataFunctions.h"
#include "charts/core/ViewExtensions.h"
#include "kit/ui/ObservedObject.h"
#include "kit/ui/Stacks.h"

#include <memory>
#include <tuple>
#include <utility>

namespace charts {

// The room XAxisLabels keeps free on each side for labels centred on the
// plot's edges: what they reach past it, on a side where no y-axis labels
// stand (below a label column a label may reach into the column's room).
template <LineBarChartDataObject ChartData>
std::pair<double, double> roomForEndLabels(const ChartData& chart)
{
    const auto [before, after] = chart.xAxisLabelOverhang();
    if (!chart.viewData->hasYAxisLabels)
        return {before, after};
    const bool leading = chart.chartStyle->yAxisLabelPosition == YAxisLabelPosistion::leading;
    return {leading ? 0 : before, leading ? after : 0};
}

// Puts the chart's x-axis labels and title above or below the chart view,
// the labels between the chart and the title, 2 points clear of the chart:
// from the top title, labels, chart when they stand at the top; chart,
// labels, title at the bottom; with room on either side for labels centred
// on the plot's edges (roomForEndLabels). Where the chart's frame is short
// of room the title gives way, then the labels, each in its turn among the
// parts of the chart (partPriority): category labels (thinned and cut
// short along the width) last of all, a horizontal bar chart's value
// labels with the other value labels. A chart without data is shown alone.
// Each time it appears it records that the chart carries x-axis labels,
// data or not.
template <LineBarChartDataObject ChartData>
struct XAxisLabels {
    kit::ObservedObject<ChartData> chartData;

    auto dynamicFields() { return std::tie(chartData); }

    kit::View body(const kit::View& content) const
    {
        const std::shared_ptr<ChartData> chart = chartData.object();
        return kit::If(
                   chart->hasData(),
                   [&] {
                       const kit::View title = xAxisTitleView(chart);
                       const bool top = chart->chartStyle->xAxisLabelPosition == XAxisLabelPosistion::top;
                       const kit::View labels =
                           chart->xAxisLabelsView().padding(top ? kit::Edge::bottom : kit::Edge::top, 2.0);
                       const int labelPriority = HorizontalChartData<ChartData> ? partPriority::valueLabels
                                                                                : partPriority::categoryLabels;
                       const kit::View axis = givingWay(chart.get(), kit::Axis::vertical,
                                                        {{partPriority::axisTitles,
                                                          kit::VStack(kit::HorizontalAlignment::center,
                                                                      top ? std::vector<kit::View>{title, labels}
                                                                          : std::vector<kit::View>{labels, title})},
                                                         {labelPriority, labels}},
                                                        top ? kit::Edge::bottom : kit::Edge::top, decorationGap);
                       const kit::View stack = kit::VStack(kit::HorizontalAlignment::center, 0,
                                                           top ? std::vector<kit::View>{axis, content}
                                                               : std::vector<kit::View>{content, axis});
                       const auto [leading, trailing] = roomForEndLabels(*chart);
                       return asDecorationOf(stack.padding(kit::EdgeInsets{.leading = leading, .trailing = trailing}),
                                             chart.get());
                   },
                   [&] { return content; })
            .onAppear([chart] { chart->viewData.modify([](ChartViewData& data) { data.hasXAxisLabels = true; }); });
    }
};

// `view` with the chart's x-axis labels and title (XAxisLabels).
template <LineBarChartDataObject ChartData>
kit::View applyXAxisLabels(const kit::View& view, std::shared_ptr<ChartData> chartData)
{
    return view.modifier(XAxisLabels<ChartData>{std::move(chartData)});
}

} // namespace charts
