#pragma once

#include "charts/bar/BarChartDataProtocols.h"
#include "charts/bar/BarDataSet.h"
#include "charts/bar/CommonBarChartData.h"

namespace charts {

// The chart data of a horizontal bar chart: one data set, one bar per
// point, the points in equal bands from top to bottom, each bar reaching
// along the width from the zero line (or the axis's end nearest to it) to
// its value, trailing for a value above zero and leading for one below. The
// axes swap roles: the value labels run along the horizontal axis
// (xAxisLabelsView), the points' category labels down the vertical axis
// (yAxisLabelsView). Its legend is that of a BarChartData made from the
// same arguments.
class HorizontalBarChartData
    : public CommonBarChartData<
          HorizontalBarChartData,
          CTHorizontalBarChartDataProtocol<BarDataSet, BarDataSet, BarChartDataPoint, BarChartStyle, BarStyle>> {
public:
    // The common initialization, then the legend (barLegendSetup).
    HorizontalBarChartData(BarDataSet dataSets, ChartMetadata metadata,
                           std::optional<std::vector<std::string>> xAxisLabels,
                           std::optional<std::vector<std::string>> yAxisLabels, BarStyle barStyle,
                           BarChartStyle chartStyle, kit::View noDataText);

    // The bar whose band holds the touch's y (its x plays no part) becomes
    // the touched point, tagged with the set's legend title
    // (recordTouchedPoint); the extra line's point is still found by x.
    void touchedDataPoints(kit::Point touchLocation, const kit::Rect& chartSize) override;
    // The end of the touched bar, in the middle of its band, measured from
    // the chart's top-leading corner.
    std::optional<kit::Point> touchPointLocation(const BarDataSet& dataSet, kit::Point touchLocation,
                                                 const kit::Rect& chartSize) const override;
    // The value labels from left to right (yAxisLabelValues, in the layout
    // record's y-axis format), each centred on its value's place along the
    // plot's width (a row laid against the plot, categoryLabelRow), thinned
    // where they would overlap and never cut short; each records its height
    // in the x-axis label heights as it appears.
    kit::View xAxisLabelsView() const override;
    std::pair<double, double> xAxisLabelOverhang() const override;
    // The category labels from top to bottom, one per point
    // (HorizontalRotatedText) or, with labels from the chart data, one per
    // label of its xAxisLabels, each centred on its bar's band of the plot's
    // height (a column laid against the plot, labelColumn), beside the plot
    // on the y labels' side: thinned where they would overlap and cut short
    // where the column is narrower than they are, the last part of the chart
    // to give way.
    kit::View yAxisLabelsView() const override;
    // Kept inside the chart vertically (infoBoxVerticalPosition).
    double infoBoxPosition(double touch, const kit::Rect& box, const kit::Rect& chart) const override;
};

} // namespace charts
