/*
 * Builds the guide's ranged line chart: a five-week forecast drawn as a curved purple line through
 * white-filled markers, over a faint band. The band runs from each week's lowest value to its
 * highest. The value axis starts from the lowest value, and axis labels, a header box and legends
 * wrap the chart in that order.
 */
#include "doc/examples/GuideExamples.h"
#include "doc/examples/GuideStyles.h"

#include "charts/axes/XAxisLabels.h"
#include "charts/axes/YAxisLabels.h"
#include "charts/core/HeaderBox.h"
#include "charts/core/Legends.h"
#include "charts/line/RangedLineChart.h"

using namespace charts;

namespace guide {

// [guide]
kit::View rangedLineChart()
{
    // A forecast: each point's value, and the band from its lowest to its highest.
    std::vector<RangedLineChartDataPoint> points;
    const std::vector<std::tuple<std::string, double, double, double>> weeks{
        {"W1", 20, 24, 17}, {"W2", 26, 31, 22}, {"W3", 24, 31, 18}, {"W4", 33, 42, 25}, {"W5", 38, 50, 28}};
    // Each tuple lists the value before the band, highest then lowest, and each value lies inside
    // its band; W1 has the value 20 between 17 and 24.
    for (const auto& [week, value, highest, lowest] : weeks)
        points.emplace_back(value, highest, lowest, week);
    const PointStyle dots{.pointSize = 6,
                          .borderColour = kit::Color::purple(),
                          .fillColour = kit::Color::white(),
                          .lineWidth = 2,
                          .pointType = PointType::filledOutLine,
                          .pointShape = PointShape::circle};
    // The set carries two titles, "Forecast" and "Range". Its second colour is the line's purple
    // at 0.2 opacity.
    RangedLineDataSet forecast(points, "Forecast", "Range", dots,
                               RangedLineStyle(ColourStyle(kit::Color::purple()),
                                               ColourStyle(kit::Color::purple().opacity(0.2)), LineType::curvedLine,
                                               defaultStroke(), false));
    LineChartStyle style = lineChartStyle();
    // The axis then starts at the lowest value, here W1's 17.
    style.baseline = Baseline::minimumValue();
    auto data = std::make_shared<RangedLineChartData>(forecast, metadata("Forecast", "By week"), std::nullopt,
                                                      std::nullopt, style, kit::Text("No data"));
    kit::View view = RangedLineChart(data);
    view = applyXAxisLabels(view, data);
    view = applyYAxisLabels(view, data);
    view = applyHeaderBox(view, data);
    // Two flexible grid items, as many as the set's two titles.
    return applyLegends(view, data, {kit::GridItem::flexible(), kit::GridItem::flexible()}, 40, kit::Font::caption(),
                        kit::Color::primary(), 12);
}
// [guide]

} // namespace guide
