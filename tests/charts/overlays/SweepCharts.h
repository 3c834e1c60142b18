#pragma once

// Every chart type of the library with realistic data of any density, bare
// or with the decorations a user composes around it, for the tests that
// sweep frame sizes and densities. The chart view itself is marked
// .id(plotId()), so a test finds the plot's frame; the facts a test needs to
// check where labels stand come with each chart. The charts are built in
// SweepCharts.cpp, the one file that compiles every chart type for them.
//
// Sections:
//   kinds and options   Kind, allKinds, nameOf, hasAxes, Options, plotId, plotted, Chart
//   data and styles     values, categoryName, seriesColour, sweepMetadata, sweepGrid, sweepBarStyle,
//                       sweepLineStyle, barPoints, sweepBar
//   charts              composedChart, makeChart

#include "charts/bar/BarChartData.h"
#include "charts/bar/HorizontalBarChartData.h"
#include "charts/line/LineChartData.h"
#include "kit/ui/AnyKey.h"
#include "kit/ui/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace charts::sweep {

enum class Kind {
    bar,
    grouped,
    stacked,
    horizontal,
    rangedBar,
    line,
    filledLine,
    multiLine,
    rangedLine,
    pie,
    doughnut
};

inline const std::vector<Kind>& allKinds()
{
    static const std::vector<Kind> kinds{Kind::bar,        Kind::grouped, Kind::stacked,    Kind::horizontal,
                                         Kind::rangedBar,  Kind::line,    Kind::filledLine, Kind::multiLine,
                                         Kind::rangedLine, Kind::pie,     Kind::doughnut};
    return kinds;
}

inline std::string nameOf(Kind kind)
{
    switch (kind) {
    case Kind::bar:
        return "bar";
    case Kind::grouped:
        return "grouped bar";
    case Kind::stacked:
        return "stacked bar";
    case Kind::horizontal:
        return "horizontal bar";
    case Kind::rangedBar:
        return "ranged bar";
    case Kind::line:
        return "line";
    case Kind::filledLine:
        return "filled line";
    case Kind::multiLine:
        return "multi-line";
    case Kind::rangedLine:
        return "ranged line";
    case Kind::pie:
        return "pie";
    case Kind::doughnut:
        return "doughnut";
    }
    return "?";
}

inline bool hasAxes(Kind kind)
{
    return kind != Kind::pie && kind != Kind::doughnut;
}

// What a sweep varies beside the kind, the density and the frame.
struct Options {
    bool decorated = true;
    bool negative = false;      // values on both sides of zero
    bool longLabels = false;    // category names of 20 characters and more
    double labelRotation = 0;   // degrees, of the x-axis labels
    bool fixedInfoBox = false;  // a band 70 high above the plot instead of the floating box
    bool headerInfoBox = false; // touched values in the header row
    std::string title = "Daily sales";
    // Values to chart instead of the year of sales (each series and slice
    // takes them in turn), for the sweeps over the whole value domain.
    std::optional<std::vector<double>> given;
    // Lines and series of the multi-line, grouped and stacked charts.
    int series = -1;
    // Decorations placed as for a chart of this many categories on an axis
    // from 0 over 100 rather than by the chart's own data, so that charts
    // of other data carry the very same decorations.
    std::optional<int> decoratedAs;
};

inline kit::AnyKey plotId()
{
    return kit::AnyKey(std::string("plot"));
}

// The chart view, marked as the plot.
inline kit::View plotted(const kit::View& chart)
{
    return chart.id(plotId());
}

// A chart and what the tests need to know of it.
struct Chart {
    std::string name;
    kit::View view;
    Kind kind = Kind::bar;
    // Categories along the category axis (bars, clusters, stacks or points).
    int categories = 0;
    // Lines put their points on the plot's edges (first and last at the ends);
    // bars stand in the middle of equal slots.
    bool pointsAtEnds = false;
    // The label of category i.
    std::function<std::string(int)> categoryLabel;
    // The value axis as the chart data sees it once laid out: lowest value
    // and range.
    std::function<std::pair<double, double>()> valueAxis;
    int valueLabels = 0;
    // The extra line's axis (lowest value, highest value) and label count, when it has one.
    std::optional<std::pair<double, double>> extraAxis;
    int extraLabels = 0;
    std::shared_ptr<void> keepAlive;
    // Writes the data sets of `other`, a chart of the same kind, into this
    // chart's data (what a caller does to show new data in a chart it keeps).
    std::function<void(const Chart& other)> takeDataOf;
};

// A year of daily sales-like values: a slow swell, a weekly ripple and a
// little noise from a fixed recurrence, all positive (or swinging either
// side of zero).
std::vector<double> values(int n, bool negative, double phase = 0);
// The values of one series: the given ones when there are, from the
// `phase`-th on, else the year of sales.
std::vector<double> seriesValues(int n, const Options& options, double phase = 0);

std::string categoryName(int i, const Options& options, int n);
kit::Color seriesColour(int i);
ChartMetadata sweepMetadata(const Options& options);
GridStyle sweepGrid();
BarChartStyle sweepBarStyle(const Options& options);
LineChartStyle sweepLineStyle(const Options& options);
std::vector<BarChartDataPoint> barPoints(const std::vector<double>& v, const Options& options);
BarStyle sweepBar();

// The chart view of `data` marked as the plot (a line with its point
// markers) with its axis labels, and with every decoration a user of a chart
// with axes composes, in the order the chart guide (doc/charts.md) gives, when
// `options.decorated`: the extra line spaced over `categories` bars or
// points, the trend line and the value marker within the chart's values.
kit::View composedChart(const std::shared_ptr<BarChartData>& data, const Options& options, int categories);
kit::View composedChart(const std::shared_ptr<HorizontalBarChartData>& data, const Options& options, int categories);
kit::View composedChart(const std::shared_ptr<LineChartData>& data, const Options& options, int points);

// `kind` at density `n` (bars, points or slices).
Chart makeChart(Kind kind, int n, const Options& options = {});

} // namespace charts::sweep
