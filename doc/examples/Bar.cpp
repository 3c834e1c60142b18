/*
 * Builds the guide's bar chart. salesBars makes six quarterly points in one blue data set with the
 * shared bar and chart styles; the decoration examples use it too. barChart wraps a BarChart of
 * that data in x and y axis labels, then the header box, passing the same shared data to each
 * step.
 */
#include "doc/examples/GuideExamples.h"
#include "doc/examples/GuideStyles.h"

#include "charts/axes/XAxisLabels.h"
#include "charts/axes/YAxisLabels.h"
#include "charts/bar/BarChart.h"
#include "charts/core/HeaderBox.h"

using namespace charts;

namespace guide {

// [guide]
// Six quarters of sales, one bar each, in the bar style's colour.
std::shared_ptr<BarChartData> salesBars()
{
    std::vector<BarChartDataPoint> points;
    const std::vector<std::pair<std::string, double>> quarters{{"Q1", 20}, {"Q2", 45}, {"Q3", 30},
                                                               {"Q4", 70}, {"Q5", 55}, {"Q6", 90}};
    // Each point's label is its quarter and its description adds a prefix, so the value 70 gets
    // the label "Q4" and the description "Sales in Q4".
    for (const auto& [quarter, sales] : quarters)
        points.emplace_back(sales, quarter, "Sales in " + quarter, std::nullopt, ColourStyle(kit::Color::blue()));
    return std::make_shared<BarChartData>(BarDataSet(points, "Sales"), metadata("Sales", "By quarter"), std::nullopt,
                                          std::nullopt, barStyle(kit::Color::blue()), barChartStyle(),
                                          kit::Text("No data"));
}

kit::View barChart()
{
    auto data = salesBars();
    kit::View view = BarChart(data);
    view = applyXAxisLabels(view, data);
    view = applyYAxisLabels(view, data);
    // The header box is applied to the view that already carries both sets of axis labels.
    return applyHeaderBox(view, data);
}
// [guide]

} // namespace guide
