/*
 * Builds the guide's pie chart of code lines in four languages, each slice with its own colour and
 * no overlay. A pie has no axes, so only the header box wraps the chart.
 */
#include "doc/examples/GuideExamples.h"
#include "doc/examples/GuideStyles.h"

#include "charts/core/HeaderBox.h"
#include "charts/pie/PieChart.h"

using namespace charts;

namespace guide {

// [guide]
kit::View pieChart()
{
    PieDataSet languages({PieChartDataPoint(5200, "C++", std::nullopt, kit::Color::blue(), OverlayType::none()),
                          PieChartDataPoint(1900, "Python", std::nullopt, kit::Color::green(), OverlayType::none()),
                          PieChartDataPoint(700, "Shell", std::nullopt, kit::Color::orange(), OverlayType::none()),
                          PieChartDataPoint(400, "CMake", std::nullopt, kit::Color::purple(), OverlayType::none())},
                         "Languages");
    // The chart data pairs the set with its header, the pie style and the text shown when there is
    // no data.
    auto data = std::make_shared<PieChartData>(languages, metadata("Code", "By language"), pieStyle(),
                                               kit::Text("No data"));
    return applyHeaderBox(PieChart(data), data);
}
// [guide]

} // namespace guide
