/*
 * Builds the guide's horizontal bar chart of code lines per language. Three points form one data
 * set, and the chart data joins that set with a header and styles. The chart view is then wrapped
 * by axis labels and a header box, each step reading the same shared data.
 */
#include "doc/examples/GuideExamples.h"
#include "doc/examples/GuideStyles.h"

#include "charts/axes/XAxisLabels.h"
#include "charts/axes/YAxisLabels.h"
#include "charts/bar/HorizontalBarChart.h"
#include "charts/core/HeaderBox.h"

using namespace charts;

namespace guide {

// [guide]
kit::View horizontalBarChart()
{
    // Each point carries its own colour, and the bars show it only because of the colourFrom
    // setting below.
    BarDataSet languages(
        {BarChartDataPoint(5200, "C++", std::nullopt, std::nullopt, ColourStyle(kit::Color::blue())),
         BarChartDataPoint(1900, "Python", std::nullopt, std::nullopt, ColourStyle(kit::Color::green())),
         BarChartDataPoint(700, "Shell", std::nullopt, std::nullopt, ColourStyle(kit::Color::orange()))},
        "Code lines");
    BarStyle bars = barStyle(kit::Color::blue());
    bars.colourFrom = ColourFrom::dataPoints; // each bar in its point's colour
    auto data = std::make_shared<HorizontalBarChartData>(languages, metadata("Code", "By language"), std::nullopt,
                                                         std::nullopt, bars, barChartStyle(), kit::Text("No data"));
    // Each apply step takes the view built so far and returns the view that the next step wraps.
    kit::View view = HorizontalBarChart(data);
    view = applyXAxisLabels(view, data);
    view = applyYAxisLabels(view, data);
    return applyHeaderBox(view, data);
}
// [guide]

} // namespace guide
