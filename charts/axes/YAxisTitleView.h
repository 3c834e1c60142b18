#pragma once

#include "charts/axes/AxisColourIndicator.h"
#include "charts/axes/YAxisLabelsView.h"
#include "charts/core/ViewExtensions.h"
#include "kit/base/Angle.h"
#include "kit/ui/Stacks.h"
#include "kit/ui/Text.h"

#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace charts {

// The y-axis titles: the chart's beside its y-axis labels and the extra
// line's beside the extra labels. Each is its text turned a quarter
// anticlockwise with a colour dot under it, in a column that keeps level
// with the plot area, and records its size in the layout record each time
// it appears.

// Records a turned title's measured upright size (w, h): the room it takes
// across, h + 10, then the length it runs down, w (two announced changes).
template <LineBarChartDataObject ChartData>
void recordYAxisTitleSize(ChartData& chartData, const kit::Rect& frame)
{
    chartData.viewData.modify([&](ChartViewData& data) { data.yAxisTitleWidth = frame.height() + 10; });
    chartData.viewData.modify([&](ChartViewData& data) { data.yAxisTitleHeight = frame.width(); });
}

template <LineBarChartDataObject ChartData>
void recordExtraYAxisTitleSize(ChartData& chartData, const kit::Rect& frame)
{
    chartData.viewData.modify([&](ChartViewData& data) { data.extraYAxisTitleWidth = frame.height() + 10; });
    chartData.viewData.modify([&](ChartViewData& data) { data.extraYAxisTitleHeight = frame.width(); });
}

// A title in the style's y-axis title font and colour, measured upright
// (`measured`), turned a quarter anticlockwise about its centre and framed
// `width` across; after it `dot`, moved down by half the title's length so
// that it clears the turned text. A screen reader reads the title.
template <LineBarChartDataObject ChartData>
kit::View turnedAxisTitleText(const ChartData& chartData, const std::string& title, double width, double length,
                              const kit::View& dot, std::function<void(const kit::Rect&)> measured)
{
    const auto& style = *chartData.chartStyle;
    const kit::View text = kit::Text(title)
                               .font(style.yAxisTitleFont)
                               .foregroundColor(style.yAxisTitleColour)
                               .background(sizeReader(std::move(measured)), kit::Alignment::center())
                               .rotationEffect(kit::Angle::fromRadians(-std::numbers::pi / 2))
                               .fixedSize()
                               .frame(width)
                               .accessibilityLabel(title);
    return kit::Group({text, dot.offset(0, length * 0.5)});
}

// The chart's y-axis title turned upright with the dot `colourIndicator`
// asks for under it; the title records its size as the y-axis title's.
template <LineBarChartDataObject ChartData>
kit::View yAxisTitleText(const AxisColour& colourIndicator, const std::string& title,
                         const std::shared_ptr<ChartData>& chartData)
{
    const ChartViewData& viewData = *chartData->viewData;
    return turnedAxisTitleText(*chartData, title, viewData.yAxisTitleWidth, viewData.yAxisTitleHeight,
                               axisColourIndicator(colourIndicator, *chartData),
                               [chartData](const kit::Rect& frame) { recordYAxisTitleSize(*chartData, frame); });
}

// The extra line's y-axis title, turned in the same way, with the extra
// line's dot; the title records its size as the extra title's.
template <LineBarChartDataObject ChartData>
kit::View extraYAxisTitleText(const AxisColour& colourIndicator, const std::string& title,
                              const std::shared_ptr<ChartData>& chartData)
{
    const ChartViewData& viewData = *chartData->viewData;
    return turnedAxisTitleText(*chartData, title, viewData.extraYAxisTitleWidth, viewData.extraYAxisTitleHeight,
                               extraAxisColourIndicator(colourIndicator, *chartData),
                               [chartData](const kit::Rect& frame) { recordExtraYAxisTitleSize(*chartData, frame); });
}

// A title column level with the plot area: the x-axis spacer on the side of
// the x-axis labels and, in a centred column, what `content` builds from
// the indicator, the title and the chart data. Column spacing: 0 for the
// chart's title, the default for the extra line's (`extra`).
template <LineBarChartDataObject ChartData, class Content>
kit::View axisTitleColumn(const AxisColour& colourIndicator, const std::string& title,
                          const std::shared_ptr<ChartData>& chartData, bool extra, Content content)
{
    const std::optional<double> spacing = extra ? std::nullopt : std::optional<double>(0);
    return kit::VStack(kit::HorizontalAlignment::center, {xAxisLabelsSpacer(*chartData, true),
                                                          kit::VStack(kit::HorizontalAlignment::center, spacing,
                                                                      {content(colourIndicator, title, chartData)}),
                                                          xAxisLabelsSpacer(*chartData, false)});
}

// The chart's y-axis title with the dot `colourIndicator` asks for; nothing
// without a title (and then no dot either).
template <LineBarChartDataObject ChartData>
kit::View yAxisTitleView(const AxisColour& colourIndicator, const std::shared_ptr<ChartData>& chartData)
{
    const std::optional<std::string>& title = chartData->chartStyle->yAxisTitle;
    if (!title)
        return kit::EmptyView();
    return kit::Group({axisTitleColumn(colourIndicator, *title, chartData, false, yAxisTitleText<ChartData>)});
}

// The extra line's y-axis title (its style's), in the chart's y-axis title
// font and colour, with the extra line's dot; nothing without an extra
// line or without a title.
template <LineBarChartDataObject ChartData>
kit::View extraYAxisTitleView(const AxisColour& colourIndicator, const std::shared_ptr<ChartData>& chartData)
{
    const std::optional<ExtraLineData>& extraLine = *chartData->extraLineData;
    if (!extraLine || !extraLine->style.yAxisTitle)
        return kit::EmptyView();
    return kit::Group({axisTitleColumn(colourIndicator, *extraLine->style.yAxisTitle, chartData, true,
                                       extraYAxisTitleText<ChartData>)});
}

// A y axis beside the plot, its `labels` and its `title` (on the far side
// of the labels: before them with `titleFirst`, else after), that gives way
// along the width where the chart's frame is short of room (partPriority):
// the title first, then the labels at `labelPriority`. Labels that may be
// cut short (`cutShort`: category labels) first give up their full width,
// at partPriority::categoryLabelsInFull, then are cut short as the room
// asks; value labels are shown whole or not at all. What stays once they
// have given way is the gap labels keep from the plot (axisLabelGapToPlot),
// so that the marks on the plot's edge, a line's end point and its marker,
// stay within the chart's frame.
inline constexpr double axisLabelGapToPlot = 4;

inline kit::View givingWayYAxis(const void* chartData, const kit::View& title, const kit::View& labels, bool titleFirst,
                                int labelPriority, bool cutShort)
{
    const kit::View whole = labels.fixedSize(true, false);
    const kit::View titled = kit::HStack(kit::VerticalAlignment::center, 0,
                                         titleFirst ? std::vector<kit::View>{title, whole}
                                                    : std::vector<kit::View>{whole, title});
    std::vector<kit::GiveWayForm> forms{{partPriority::axisTitles, titled}};
    if (cutShort) {
        forms.push_back({partPriority::categoryLabelsInFull, whole});
        forms.push_back({labelPriority, labels});
    } else {
        forms.push_back({labelPriority, whole});
    }
    forms.push_back({kit::neverGivesWay, kit::Spacer().frame(axisLabelGapToPlot, std::nullopt)});
    return givingWay(chartData, kit::Axis::horizontal, std::move(forms));
}

} // namespace charts
