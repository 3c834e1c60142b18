/*
 * Implements the horizontal bar chart's data: touch lookup by vertical band, the touched bar's end
 * point, and the two axis label views with their roles swapped, value labels along the width and
 * category labels down the height. Touches go through touchPointInSection and barSection with the
 * plot's height as the extent. Both label views return nothing when sharedSelf yields no shared
 * pointer to this object, since their measuring callbacks keep it and write label sizes into
 * viewData as the labels appear.
 */
#include "charts/bar/HorizontalBarChartData.h"

#include "charts/axes/AxisLabelPlacement.h"
#include "charts/axes/MeasuredLabel.h"
#include "charts/axes/YAxisLabelValues.h"
#include "charts/axes/YAxisLabelsView.h"
#include "charts/bar/BarGeometry.h"
#include "charts/bar/BarXAxisLabels.h"

namespace charts {

HorizontalBarChartData::HorizontalBarChartData(BarDataSet dataSets, ChartMetadata metadata,
                                               std::optional<std::vector<std::string>> xAxisLabels,
                                               std::optional<std::vector<std::string>> yAxisLabels, BarStyle barStyle,
                                               BarChartStyle chartStyle, kit::View noDataText)
    : CommonBarChartData(std::move(dataSets), std::move(metadata), std::move(xAxisLabels), std::move(yAxisLabels),
                         std::move(barStyle), std::move(chartStyle), std::move(noDataText))
{
}

void HorizontalBarChartData::touchedDataPoints(kit::Point touchLocation, const kit::Rect& chartSize)
{
    // The touch's y and the chart's height are passed as position and extent, so the band along
    // the height picks the bar and x plays no part.
    touchPointInSection(touchLocation.y, chartSize.height(), touchLocation, chartSize);
}

std::optional<kit::Point> HorizontalBarChartData::touchPointLocation(const BarDataSet& dataSet,
                                                                     kit::Point touchLocation,
                                                                     const kit::Rect& chartSize) const
{
    // The same height-wise bands as the touch lookup, one per point of this set; with no section
    // found there is no location.
    const std::optional<BarSection> section = barSection(touchLocation.y, chartSize.height(),
                                                         dataSet.dataPoints.size());
    if (!section)
        return std::nullopt;
    const double value = dataSet.dataPoints[section->index].value;
    const double width = chartSize.width();
    const double lowest = minValue();
    const double highest = maxValue();
    // The bar's end, at its value's place on the axis (BarScale).
    const double x = (width / (highest - lowest)) * (value - lowest);
    return kit::Point{x, section->middle()};
}

kit::View HorizontalBarChartData::xAxisLabelsView() const
{
    const std::shared_ptr<HorizontalBarChartData> chart = sharedSelf(*this);
    if (!chart)
        return kit::EmptyView();
    // Value labels come from the y-axis label values because the axes swap; label i is placed at
    // fractions[i] of the plot's width.
    const std::vector<std::string> labels = yAxisLabelValues(*this, viewData->yAxisSpecifier,
                                                             viewData->yAxisNumberFormatter);
    const BarChartStyle& style = *chartStyle;
    const std::vector<double> fractions = evenFractions(labels.size());
    // The values run along the plot's width, each label at its value.
    return categoryLabelRow(
        chart.get(), labels, [fractions](std::size_t i, double width) { return fractions[i] * width; }, true,
        kit::Angle::zero(), style.yAxisLabelFont, style.xAxisLabelPosition == XAxisLabelPosistion::top,
        [chart](const std::string& label) {
            const BarChartStyle& s = *chart->chartStyle;
            return measuredLabelText(label, s.yAxisLabelFont, s.yAxisLabelColour,
                                     [chart](const kit::Rect& frame) {
                                         // Each measured label appends its height to the shared
                                         // view data every time it is laid out.
                                         chart->viewData.modify([&](ChartViewData& data) {
                                             data.xAxisLabelHeights.push_back(frame.height());
                                         });
                                     })
                .accessibilityLabel(kit::Verbatim{valueLabelName(label, yAxisUnit(*chart))})
                .accessibilityHint("Y axis");
        },
        false);
}

std::pair<double, double> HorizontalBarChartData::xAxisLabelOverhang() const
{
    // Built from the same font, labels and zero angle as xAxisLabelsView, so the overhang matches
    // the labels drawn.
    return edgeLabelOverhang(chartStyle->yAxisLabelFont,
                             yAxisLabelValues(*this, viewData->yAxisSpecifier, viewData->yAxisNumberFormatter),
                             kit::Angle::zero(), false);
}

kit::View HorizontalBarChartData::yAxisLabelsView() const
{
    const std::shared_ptr<HorizontalBarChartData> chart = sharedSelf(*this);
    if (!chart)
        return kit::EmptyView();
    const BarChartStyle& style = *chartStyle;
    // Band i of count is centred at minY + (i + 0.5) × height / count: a plot at minY 0 and 300
    // high with 3 labels puts them at 50, 150 and 250.
    const auto bands = [](std::size_t count) {
        return [count](std::size_t i, const kit::Rect& plot) {
            return plot.minY() + (double(i) + 0.5) * plot.height() / double(count);
        };
    };

    // With labels from the chart data, the stored xAxisLabels are used, one band per label rather
    // than per point; without them nothing is drawn.
    if (std::holds_alternative<LabelsFrom::ChartData>(style.xAxisLabelsFrom.value)) {
        if (!xAxisLabels->has_value())
            return kit::EmptyView();
        const std::vector<std::string>& labels = **xAxisLabels;
        return labelColumn(
            chart.get(), labels, bands(labels.size()), widestLabel(style.xAxisLabelFont, labels), style.xAxisLabelFont,
            ColumnAlignment::centre,
            [chart](const std::string& label) {
                const BarChartStyle& s = *chart->chartStyle;
                return measuredLabelText(label, s.xAxisLabelFont, s.xAxisLabelColour,
                                         [chart](const kit::Rect& frame) {
                                             chart->viewData.modify([&](ChartViewData& data) {
                                                 // These labels record their widths in
                                                 // yAxisLabelWidth, as they sit on the vertical axis.
                                                 data.yAxisLabelWidth.push_back(frame.width());
                                             });
                                         })
                    .accessibilityLabel(label)
                    .accessibilityHint("Y axis");
            },
            true);
    }

    std::vector<std::string> labels;
    // A point without a label still gets an empty one, keeping one label per bar's band.
    for (const BarChartDataPoint& point : dataSets->dataPoints)
        labels.push_back(point.xAxisLabel.value_or(""));
    // Labels on the leading side align trailing, and those on the trailing side align leading, so
    // each sits against the plot.
    const bool leading = style.yAxisLabelPosition == YAxisLabelPosistion::leading;
    // Each category beside its bar, against the plot.
    return labelColumn(
        chart.get(), labels, bands(labels.size()), widestLabel(style.xAxisLabelFont, labels), style.xAxisLabelFont,
        leading ? ColumnAlignment::trailing : ColumnAlignment::leading,
        [chart](const std::string& label) {
            return kit::View(HorizontalRotatedText<HorizontalBarChartData>{chart, label});
        },
        true);
}

double HorizontalBarChartData::infoBoxPosition(double touch, const kit::Rect& box, const kit::Rect& chart) const
{
    // Horizontal bars call for vertical placement of the info box, so this only forwards to
    // infoBoxVerticalPosition.
    return infoBoxVerticalPosition(touch, box, chart);
}

} // namespace charts
