/*
 * Builds the guide's doughnut chart: three channel shares of 48, 32 and 20 in one data set, drawn
 * in the shared doughnut style with a 30-point ring, under a title header.
 */
#include "doc/examples/GuideExamples.h"
#include "doc/examples/GuideStyles.h"

#include "charts/core/HeaderBox.h"
#include "charts/pie/DoughnutChart.h"

using namespace charts;

namespace guide {

// [guide]
kit::View doughnutChart()
{
    PieDataSet sales({PieChartDataPoint(48, "Online", std::nullopt, kit::Color::blue(), OverlayType::none()),
                      PieChartDataPoint(32, "Shops", std::nullopt, kit::Color::orange(), OverlayType::none()),
                      PieChartDataPoint(20, "Phone", std::nullopt, kit::Color::pink(), OverlayType::none())},
                     "Channels");
    DoughnutChartStyle style = doughnutStyle();
    // doughnutStyle sets the width to 40; this copy is changed before it goes into the data, so
    // the shared style keeps 40.
    style.strokeWidth = 30; // the ring's width
    auto data = std::make_shared<DoughnutChartData>(sales, metadata("Sales", "By channel"), style,
                                                    kit::Text("No data"));
    return applyHeaderBox(DoughnutChart(data), data);
}
// [guide]

} // namespace guide
