/*
 * Builds the guide's stacked bar chart of lines per release, split into code, comment and blank
 * lines. The three kinds are made once and shared by every data point and by the chart data. The
 * view then gets axis labels, a header box and legends.
 */
#include "doc/examples/GuideExamples.h"
#include "doc/examples/GuideStyles.h"

#include "charts/axes/XAxisLabels.h"
#include "charts/axes/YAxisLabels.h"
#include "charts/bar/StackedBarChart.h"
#include "charts/core/HeaderBox.h"
#include "charts/core/Legends.h"

using namespace charts;

namespace guide {

// [guide]
kit::View stackedBarChart()
{
    const std::vector<GroupingData> kinds{GroupingData("Code", ColourStyle(kit::Color::blue())),
                                          GroupingData("Comments", ColourStyle(kit::Color::green())),
                                          GroupingData("Blank", ColourStyle(kit::Color::gray()))};
    // One set per release, one part of its bar per kind of line.
    auto release = [&](std::string name, double code, double comments, double blank) {
        // kinds[0] to kinds[2] follow the order of kinds above, so each part is paired with the
        // kind of the same name.
        return StackedBarDataSet({StackedBarDataPoint(code, "Code", std::nullopt, kinds[0]),
                                  StackedBarDataPoint(comments, "Comments", std::nullopt, kinds[1]),
                                  StackedBarDataPoint(blank, "Blank", std::nullopt, kinds[2])},
                                 name);
    };
    // Release 1.0 stacks 40 + 12 + 8 = 60 lines, 1.1 stacks 77 and 2.0 stacks 108.
    StackedBarDataSets releases({release("1.0", 40, 12, 8), release("1.1", 52, 15, 10), release("2.0", 75, 20, 13)});
    // The same kinds go to the chart data as to the points.
    auto data = std::make_shared<StackedBarChartData>(releases, kinds, metadata("Lines", "By release"), std::nullopt,
                                                      std::nullopt, barStyle(kit::Color::blue()), barChartStyle(),
                                                      kit::Text("No data"));
    kit::View view = StackedBarChart(data);
    view = applyXAxisLabels(view, data);
    view = applyYAxisLabels(view, data);
    view = applyHeaderBox(view, data);
    // Three flexible grid items, one per kind.
    return applyLegends(view, data, {kit::GridItem::flexible(), kit::GridItem::flexible(), kit::GridItem::flexible()},
                        40, kit::Font::caption(), kit::Color::primary(), 12);
}
// [guide]

} // namespace guide
