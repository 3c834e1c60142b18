/*
 * Builds the guide's grouped bar chart: two regions, each with its own colour, and three months,
 * each a set holding one bar per region. The same regions vector goes into each point, by index,
 * and into the chart data. The chart is then wrapped in axis labels, the header and a legend of
 * two flexible columns.
 */
#include "doc/examples/GuideExamples.h"
#include "doc/examples/GuideStyles.h"

#include "charts/axes/XAxisLabels.h"
#include "charts/axes/YAxisLabels.h"
#include "charts/bar/GroupedBarChart.h"
#include "charts/core/HeaderBox.h"
#include "charts/core/Legends.h"

using namespace charts;

namespace guide {

// [guide]
kit::View groupedBarChart()
{
    const std::vector<GroupingData> regions{GroupingData("North", ColourStyle(kit::Color::blue())),
                                            GroupingData("South", ColourStyle(kit::Color::orange()))};
    // One set per month, one bar in it per region.
    auto month = [&](std::string name, double north, double south) {
        // regions[0] is North and regions[1] is South, so the arguments must come in the order
        // north, south; for Jan this gives bars of 12 for North and 9 for South.
        return GroupedBarDataSet({GroupedBarDataPoint(north, name + " North", std::nullopt, regions[0]),
                                  GroupedBarDataPoint(south, name + " South", std::nullopt, regions[1])},
                                 name);
    };
    // The sets' order gives the months' order along the x axis: Jan, Feb, Mar.
    GroupedBarDataSets months({month("Jan", 12, 9), month("Feb", 15, 11), month("Mar", 10, 14)});
    auto data = std::make_shared<GroupedBarChartData>(months, regions, metadata("Sales", "By month and region"),
                                                      std::nullopt, std::nullopt, barStyle(kit::Color::blue()),
                                                      barChartStyle(), kit::Text("No data"));
    kit::View view = GroupedBarChart(data, /*groupSpacing=*/16);
    view = applyXAxisLabels(view, data);
    view = applyYAxisLabels(view, data);
    view = applyHeaderBox(view, data);
    // Two flexible grid columns, one for each region.
    return applyLegends(view, data, {kit::GridItem::flexible(), kit::GridItem::flexible()}, 40, kit::Font::caption(),
                        kit::Color::primary(), 12);
}
// [guide]

} // namespace guide
