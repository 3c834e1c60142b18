/*
 * Builds the guide's ranged bar chart of five days' temperatures. Each orange bar runs from the
 * day's low to its high, on a value axis that starts from the lowest value. Axis labels and a
 * header box then wrap the chart.
 */
#include "doc/examples/GuideExamples.h"
#include "doc/examples/GuideStyles.h"

#include "charts/axes/XAxisLabels.h"
#include "charts/axes/YAxisLabels.h"
#include "charts/bar/RangedBarChart.h"
#include "charts/core/HeaderBox.h"

using namespace charts;

namespace guide {

// [guide]
kit::View rangedBarChart()
{
    // Each bar from a day's lowest temperature to its highest.
    std::vector<RangedBarDataPoint> days;
    const std::vector<std::tuple<std::string, double, double>> week{
        {"Mon", 4, 11}, {"Tue", 6, 14}, {"Wed", 8, 17}, {"Thu", 5, 12}, {"Fri", 9, 19}};
    // The day's name is passed twice; Mon gives a bar from 4 to 11.
    for (const auto& [day, low, high] : week)
        days.emplace_back(low, high, day, day, std::nullopt, ColourStyle(kit::Color::orange()));
    BarChartStyle style = barChartStyle();
    // Here that lowest value is Monday's 4.
    style.baseline = Baseline::minimumValue(); // the axis starts at the lowest value, not at zero
    auto data = std::make_shared<RangedBarChartData>(RangedBarDataSet(days, "Temperature"),
                                                     metadata("Temperature", "Lowest to highest, °C"), std::nullopt,
                                                     std::nullopt, barStyle(kit::Color::orange()), style,
                                                     kit::Text("No data"));
    // Each apply step wraps the view returned by the one before it.
    kit::View view = RangedBarChart(data);
    view = applyXAxisLabels(view, data);
    view = applyYAxisLabels(view, data);
    return applyHeaderBox(view, data);
}
// [guide]

} // namespace guide
