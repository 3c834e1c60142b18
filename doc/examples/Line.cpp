/*
 * Builds the guide's line chart. salesLine makes the shared data: six quarterly values with round,
 * white-filled markers. lineChart then layers markers, axis labels and a header box around the
 * chart, each step taking the view built so far.
 */
#include "doc/examples/GuideExamples.h"
#include "doc/examples/GuideStyles.h"

#include "charts/axes/XAxisLabels.h"
#include "charts/axes/YAxisLabels.h"
#include "charts/core/HeaderBox.h"
#include "charts/line/LineChart.h"
#include "charts/line/PointMarkers.h"

using namespace charts;

namespace guide {

// [guide]
// Six quarters of sales as a curved line through round markers.
std::shared_ptr<LineChartData> salesLine()
{
    std::vector<LineChartDataPoint> points;
    const std::vector<std::pair<std::string, double>> quarters{{"Q1", 20}, {"Q2", 45}, {"Q3", 30},
                                                               {"Q4", 70}, {"Q5", 55}, {"Q6", 90}};
    // Each quarter gives one point; Q1 gives the value 20, the label "Q1" and the text "Sales in
    // Q1".
    for (const auto& [quarter, sales] : quarters)
        points.emplace_back(sales, quarter, "Sales in " + quarter);
    const PointStyle dots{.pointSize = 8,
                          .borderColour = kit::Color::blue(),
                          .fillColour = kit::Color::white(),
                          .lineWidth = 2,
                          .pointType = PointType::filledOutLine,
                          .pointShape = PointShape::circle};
    // The line's blue matches the markers' border colour set above, and the line is drawn curved.
    LineDataSet sales(points, "Sales", dots,
                      LineStyle(ColourStyle(kit::Color::blue()), LineType::curvedLine, defaultStroke(), false));
    return std::make_shared<LineChartData>(sales, metadata("Sales", "By quarter"), std::nullopt, std::nullopt,
                                           lineChartStyle(), kit::Text("No data"));
}

kit::View lineChart()
{
    auto data = salesLine();
    // Markers wrap the bare chart first, and the axis labels and header box are added around them.
    kit::View view = applyPointMarkers(LineChart(data), data);
    view = applyXAxisLabels(view, data);
    view = applyYAxisLabels(view, data);
    return applyHeaderBox(view, data);
}
// [guide]

} // namespace guide
