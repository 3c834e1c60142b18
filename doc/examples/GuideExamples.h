#pragma once

// The chart guide's examples (doc/charts.md): each a function that builds
// one chart, whose body the guide shows between its file's "// [guide]"
// lines, and the picture of it in doc/images/charts/<name>.png, rendered by
// renderExample. The test in tests/doc checks that the pictures are those the
// code draws; the target doc-pictures draws them again and copies the code
// into the guide.

#include "charts/bar/BarChartData.h"
#include "charts/line/LineChartData.h"
#include "kit/ui/View.h"

#include <QImage>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace guide {

// The chart kinds.
kit::View pieChart();
kit::View doughnutChart();
kit::View barChart();
kit::View groupedBarChart();
kit::View stackedBarChart();
kit::View horizontalBarChart();
kit::View rangedBarChart();
kit::View lineChart();
kit::View filledLineChart();
kit::View multiLineChart();
kit::View rangedLineChart();

// The decorations.
kit::View headerAndLegends();
kit::View axesAndGrids();
kit::View pointsOfInterest();
kit::View trendLine();
kit::View extraLine();
kit::View touchAndInfoBox();
kit::View fixedInfoBox();

// The data the examples of decorations share.
std::shared_ptr<charts::BarChartData> salesBars();
std::shared_ptr<charts::LineChartData> salesLine();

struct Example {
    std::string name; // the picture's name: doc/images/charts/<name>.png
    kit::Size size;   // in points, one pixel each
    std::function<kit::View()> view;
    // Where a finger rests on the chart when the picture is taken, if anywhere.
    std::optional<kit::Point> touch = std::nullopt;
};

const std::vector<Example>& examples();

// The example once it has settled: shown in a host of its size on a white
// background, its animations run to their end, touched where it says.
QImage renderExample(const Example& example);

} // namespace guide
