// The sweep's charts (SweepCharts.h), built here once: every chart type with every
// decoration it can wear is instantiated in this file alone, not in each test that sweeps them.
//
// Sections:
//   data and styles   values, seriesValues, categoryName, seriesColour, sweepMetadata, sweepGrid, placementOf,
//                     labelsFromPoints, sweepBarStyle, sweepLineStyle, barPoints, sweepBar
//   decorations       sweepExtraStyle, targets, decorateAxes, axesOnly, dataTaker, fillAxisFacts
//   data of many sets sweepGroups, clusters, slicePoints, sweepPieStyle, decoratePie
//   charts            composedChart, makeChart

#include "SweepCharts.h"

#include "charts/axes/AxisGrid.h"
#include "charts/axes/XAxisLabels.h"
#include "charts/axes/YAxisLabels.h"
#include "charts/bar/BarChart.h"
#include "charts/bar/GroupedBarChart.h"
#include "charts/bar/HorizontalBarChart.h"
#include "charts/bar/RangedBarChart.h"
#include "charts/bar/StackedBarChart.h"
#include "charts/core/HeaderBox.h"
#include "charts/core/Legends.h"
#include "charts/core/TouchOverlay.h"
#include "charts/line/FilledLineChart.h"
#include "charts/line/FilledTopLine.h"
#include "charts/line/LineChart.h"
#include "charts/line/MultiLineChart.h"
#include "charts/line/PointMarkers.h"
#include "charts/line/RangedLineChart.h"
#include "charts/overlays/ExtraLine.h"
#include "charts/overlays/ExtraYAxisLabels.h"
#include "charts/overlays/InfoBoxes.h"
#include "charts/overlays/LinearTrendLine.h"
#include "charts/overlays/XAxisPOI.h"
#include "charts/overlays/YAxisPOI.h"
#include "charts/pie/DoughnutChart.h"
#include "charts/pie/PieChart.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace charts::sweep {

// Returns the same values for the same n, negative and phase on every call, since the generator
// below is reseeded each time. Each value is 60 plus two sine waves of heights 25 and 8 plus up to
// ±3 of noise, so it stays roughly between 24 and 96. With `negative` the 60 is dropped, which
// gives values on both sides of zero.
std::vector<double> values(int n, bool negative, double phase)
{
    std::vector<double> v;
    v.reserve(std::size_t(n));
    // The noise depends only on i, never on phase. Two series with different phases share their
    // jitter and differ only in their waves.
    unsigned noise = 12345;
    for (int i = 0; i < n; ++i) {
        // Unsigned arithmetic wraps modulo 2^32, so this step is well defined and is the same on
        // every platform.
        noise = noise * 1103515245u + 12345u;
        // The top bits modulo 1000 give 0 to 999, which maps to a jitter from -0.5 up to 0.499.
        const double jitter = double((noise >> 16) % 1000) / 1000.0 - 0.5;
        // Phase shifts the point where both waves start. multiLine passes 13 * s and clusters
        // passes 7 * g, so their series differ from one another.
        const double x = double(i) + phase;
        const double base = 60 + 25 * std::sin(x / 9.0) + 8 * std::sin(x * 0.9) + 6 * jitter;
        // Rounding to whole numbers keeps every value exactly writable with "%.0f" in labels and
        // touch readouts.
        v.push_back(std::round(negative ? base - 60 : base));
    }
    return v;
}

// A given list that is present and non-empty replaces the generated waves. It is read cyclically,
// starting at index phase (truncated). Example: given {5, 7, 9}, phase 7 and n = 4 start at 7 % 3
// = 1, giving 7, 9, 5, 7. When given is absent or empty, the result is values(n, negative, phase).
std::vector<double> seriesValues(int n, const Options& options, double phase)
{
    if (!options.given || options.given->empty())
        return values(n, options.negative, phase);
    std::vector<double> v;
    const std::size_t count = options.given->size();
    for (int i = 0; i < n; ++i)
        v.push_back((*options.given)[(std::size_t(i) + std::size_t(phase)) % count]);
    return v;
}

// longLabels wins over every other case. Its names are "Northern region 1" to "…9" (17
// characters), and from 10 on they are 18 characters. Otherwise up to 12 categories get month
// names and more get "D1", "D2", …. With 300 bars, "D100" onward is four characters.
std::string categoryName(int i, const Options& options, int n)
{
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (options.longLabels)
        return "Northern region " + std::to_string(i + 1);
    if (n <= 12)
        return months[i % 12];
    return "D" + std::to_string(i + 1);
}

// Hues step by 0.31 around the colour circle from 0.58, wrapped by fmod. Series 0 to 3 get hues
// 0.58, 0.89, 0.20 and 0.51, so neighbouring series differ clearly.
kit::Color seriesColour(int i)
{
    return kit::Color::hsb(std::fmod(0.58 + 0.31 * i, 1.0), 0.75, 0.8);
}

// Only the title follows the options; the subtitle, fonts and colours are the same for every
// chart.
ChartMetadata sweepMetadata(const Options& options)
{
    return ChartMetadata(options.title, "Last year, by day", kit::Font::title3(), kit::Color::primary(),
                         kit::Font::subheadline(), kit::Color::secondary());
}

// One style serves the x and y grids of both sweepBarStyle and sweepLineStyle. Tests find the
// grid's strokes by its line colour.
GridStyle sweepGrid()
{
    return GridStyle(5, kit::Color::gray().opacity(0.5), 1, {}, 0);
}

namespace {

// A fixed info box takes precedence over a header one, and the floating box is the fallback.
InfoBoxPlacement placementOf(const Options& options)
{
    if (options.fixedInfoBox)
        return InfoBoxPlacement::infoBox(false);
    if (options.headerInfoBox)
        return InfoBoxPlacement::header();
    return InfoBoxPlacement::floating();
}

// Labels come from the data points' own labels, turned by options.labelRotation degrees; 90 stands
// them upright.
LabelsFrom labelsFromPoints(const Options& options)
{
    return LabelsFrom::dataPoint(kit::Angle::degrees(options.labelRotation));
}

} // namespace

// Axis titles "Day" and "Sales" appear only on decorated charts. With negative values the baseline
// is the minimum value, so the axis can reach below zero; otherwise it starts at zero. The topline
// is always the maximum value, and five numeric y labels are asked for. The 0.3 s linear animation
// has to run out before a render is measured.
BarChartStyle sweepBarStyle(const Options& options)
{
    return BarChartStyle(placementOf(options), InfoBoxAlignment::vertical, kit::Font::body(), kit::Color::primary(),
                         kit::Font::caption(), kit::Color::secondary(), kit::Color::windowBackground(),
                         kit::Color::gray(), kit::StrokeStyle{}, BarMarkerType::none(), sweepGrid(),
                         XAxisLabelPosistion::bottom, kit::Font::caption(), kit::Color::primary(),
                         labelsFromPoints(options),
                         options.decorated ? std::optional<std::string>("Day") : std::nullopt, kit::Font::caption(),
                         kit::Color::primary(), sweepGrid(), YAxisLabelPosistion::leading, kit::Font::caption(),
                         kit::Color::primary(), 5, YAxisLabelType::numeric,
                         options.decorated ? std::optional<std::string>("Sales") : std::nullopt, kit::Font::caption(),
                         kit::Color::primary(), options.negative ? Baseline::minimumValue() : Baseline::zero(),
                         Topline::maximumValue(), kit::Animation::linear(0.3));
}

// This follows sweepBarStyle argument for argument, with two further empty optionals the line
// style takes, so bar and line charts share placement, grids, labels and baseline rules.
LineChartStyle sweepLineStyle(const Options& options)
{
    return LineChartStyle(placementOf(options), InfoBoxAlignment::vertical, kit::Font::body(), kit::Color::primary(),
                          kit::Font::caption(), kit::Color::secondary(), kit::Color::windowBackground(),
                          kit::Color::gray(), kit::StrokeStyle{}, LineMarkerType::none(), sweepGrid(),
                          XAxisLabelPosistion::bottom, kit::Font::caption(), kit::Color::primary(),
                          labelsFromPoints(options),
                          options.decorated ? std::optional<std::string>("Day") : std::nullopt, kit::Font::caption(),
                          kit::Color::primary(), std::nullopt, sweepGrid(), YAxisLabelPosistion::leading,
                          kit::Font::caption(), kit::Color::primary(), 5, YAxisLabelType::numeric,
                          options.decorated ? std::optional<std::string>("Sales") : std::nullopt, kit::Font::caption(),
                          kit::Color::primary(), std::nullopt,
                          options.negative ? Baseline::minimumValue() : Baseline::zero(), Topline::maximumValue(),
                          kit::Animation::linear(0.3));
}

// The category names are chosen with n = v.size(). More than 12 values therefore get "D" names,
// and every bar is filled in series colour 0.
std::vector<BarChartDataPoint> barPoints(const std::vector<double>& v, const Options& options)
{
    std::vector<BarChartDataPoint> points;
    const int n = int(v.size());
    for (int i = 0; i < n; ++i)
        points.emplace_back(v[std::size_t(i)], categoryName(i, options, n), "Day " + std::to_string(i + 1),
                            std::nullopt, ColourStyle(seriesColour(0)));
    return points;
}

// Bar tests pick their bars out by the single series colour 0. Its 0.6 is the thickness the
// horizontal-bar test expects each bar to have relative to its slot.
BarStyle sweepBar()
{
    return BarStyle(0.6, 4, 4, 0, 0, ColourFrom::barStyle, ColourStyle(seriesColour(0)));
}

namespace {

// The caller chooses the spacing: bar spacing for bar charts and line spacing for line charts, as
// composedChart passes them. The extra axis asks for three labels, matching extraLabels in
// fillAxisFacts.
ExtraLineStyle sweepExtraStyle(ExtraLineStyle::SpacingType spacing)
{
    return ExtraLineStyle{
        .lineColour = ColourStyle(kit::Color::purple()),
        .lineType = LineType::line,
        .lineSpacing = spacing,
        .markerType = LineMarkerType::none(),
        .strokeStyle = Stroke(2, kit::LineCap::round, kit::LineJoin::round, 10, {}, 0),
        .pointStyle = PointStyle{6, kit::Color::purple(), kit::Color::white(), 1, PointType::filled,
                                 PointShape::circle},
        .yAxisTitle = "Target",
        .yAxisNumberOfLabels = 3,
        .animationType = ExtraLineStyle::AnimationType::draw,
        .baseline = Baseline::minimumValue(),
        .topLine = Topline::maximumValue(),
    };
}

// Targets for the extra line, one per category, rising from 1,000 to 5,000.
std::vector<ExtraLineDataPoint> targets(int n)
{
    // Targets run evenly from 1,000 at the first category to 5,000 at the last. With n = 5 they
    // are 1000, 2000, 3000, 4000 and 5000. A single category gets 5,000, and n = 0 gives none.
    std::vector<ExtraLineDataPoint> points;
    for (int i = 0; i < n; ++i)
        points.emplace_back(1000.0 + 4000.0 * (n == 1 ? 1.0 : double(i) / double(n - 1)), std::nullopt, std::nullopt);
    return points;
}

// `chart` (the chart view of `data`) with every decoration a user of a chart
// with axes composes, in the order the chart guide (doc/charts.md) gives.
// The trend line and the value marker stand within the chart's values.
template <class ChartData>
kit::View decorateAxes(const kit::View& chart, const std::shared_ptr<ChartData>& data, const Options& options,
                       int categories, ExtraLineStyle::SpacingType spacing)
{
    // With decoratedAs set, the overlays are placed on a notional axis from 0 over 100 with
    // decoratedAs categories, whatever the data. Otherwise they follow the data. Example: minimum
    // 20 over a range of 60 puts the trend line from 38 to 68 and the goal at 62.
    const double lowest = options.decoratedAs ? 0 : data->minValue();
    const double range = options.decoratedAs ? 100 : data->range();
    categories = options.decoratedAs.value_or(categories);
    // Each apply call wraps the view so far. Overlays applied later enclose the earlier ones,
    // which ends with the legends outermost.
    kit::View view = applyTouchOverlay(chart, data, 0, "%.0f", nullptr, TouchUnit::none());
    view = applyLinearTrendLine(view, data, lowest + 0.3 * range, lowest + 0.8 * range,
                                ColourStyle(kit::Color::green()), kit::StrokeStyle{.lineWidth = 2});
    view = applyYAxisPOI(view, data, "Goal", lowest + 0.7 * range, DisplayValue::center("%.0f", nullptr),
                         kit::Font::caption(), kit::Color::primary(), kit::Color::windowBackground(), kit::Color::red(),
                         std::nullopt, kit::StrokeStyle{.lineWidth = 2});
    // The peak marker goes at categories / 2 with integer division: 12 categories give 6, and 5
    // give 2.
    view = applyXAxisPOI(view, data, "Peak", categories / 2, categories, kit::Color::orange(), std::nullopt,
                         kit::StrokeStyle{.lineWidth = 2});
    // Both lambdas copy what they need, so they can be called after this function has returned.
    view = applyExtraLine(
        view, data, "Target", [categories] { return targets(categories); },
        [spacing] { return sweepExtraStyle(spacing); });
    view = applyXAxisGrid(view, data);
    view = applyYAxisGrid(view, data);
    view = applyXAxisLabels(view, data);
    view = applyYAxisLabels(view, data, "%.0f");
    view = applyExtraYAxisLabels(view, data, "%.0f", AxisColour::style(8));
    // Only a fixed info box takes a set height, 70, which takes room from the plot. The floating
    // box takes no set height.
    view = options.fixedInfoBox ? applyInfoBox(view, data, 70) : applyFloatingInfoBox(view, data);
    view = applyHeaderBox(view, data);
    return applyLegends(view, data, {kit::GridItem::flexible(), kit::GridItem::flexible()}, 40, kit::Font::caption(),
                        kit::Color::primary(), 12);
}

// The bare chart's own axis labels: a chart with axes shows its labels even
// without the other decorations.
template <class ChartData>
kit::View axesOnly(const kit::View& chart, const std::shared_ptr<ChartData>& data)
{
    // The x labels are applied first and the y labels wrap them.
    return applyYAxisLabels(applyXAxisLabels(chart, data), data, "%.0f");
}

// What writes the data of another chart of the same kind into `data`: its
// groups, where it has them, then its data sets, as a caller would.
template <class ChartData>
std::function<void(const Chart&)> dataTaker(const std::shared_ptr<ChartData>& data)
{
    // The closure captures data weakly, so it does not own the chart data; ownership stays with
    // Chart::keepAlive. `other` must have been built for the same ChartData type, since the cast
    // below is unchecked.
    return [weak = std::weak_ptr<ChartData>(data)](const Chart& other) {
        const auto into = weak.lock();
        const auto from = std::static_pointer_cast<ChartData>(other.keepAlive);
        // The requires expression compiles the groups copy only for data types that have groups,
        // which are the grouped and stacked bars.
        if constexpr (requires { into->groups; })
            into->groups = from->groups.get();
        auto sets = from->dataSets.get();
        // A caller's slices come without the wedges the chart works out.
        if constexpr (requires { sets.dataPoints.front().startAngle; })
            for (auto& point : sets.dataPoints)
                point.startAngle = point.amount = 0;
        into->dataSets = std::move(sets);
    };
}

// The axis facts a sweep checks against are recorded here. valueAxis reads minimum and range from
// the data each time it is called, so it follows data written later by takeDataOf.
template <class ChartData>
void fillAxisFacts(Chart& c, const std::shared_ptr<ChartData>& data, const Options& options, int categories, bool extra)
{
    c.categories = categories;
    std::weak_ptr<ChartData> weak = data;
    c.valueAxis = [weak] {
        const auto d = weak.lock();
        return std::pair<double, double>{d->minValue(), d->range()};
    };
    c.valueLabels = 5;
    // The extra axis is recorded only for decorated charts whose caller passes `extra`. Its span
    // is the lowest and highest target, for example 1,000 to 5,000 for two or more categories.
    if (extra && options.decorated) {
        double lowest = kit::infinity, highest = -kit::infinity;
        for (const ExtraLineDataPoint& p : targets(categories)) {
            lowest = std::min(lowest, p.value);
            highest = std::max(highest, p.value);
        }
        c.extraAxis = std::pair<double, double>{lowest, highest};
        c.extraLabels = 3;
    }
    c.keepAlive = data;
    c.takeDataOf = dataTaker(data);
}

// The count is clamped to 1 to 5 so that every index into the five names stays in range; a count
// of 0 yields one group.
std::vector<GroupingData> sweepGroups(int count = 3)
{
    static const char* names[] = {"North", "South", "West", "East", "Centre"};
    std::vector<GroupingData> groups;
    for (int g = 0; g < std::clamp(count, 1, 5); ++g)
        groups.emplace_back(names[g], ColourStyle(seriesColour(g)));
    return groups;
}

// One data set is built per category, holding one point per group. Each group's series is shifted
// by a phase of 7 * g.
template <class Sets>
Sets clusters(int categories, const Options& options)
{
    using Set = typename Sets::DataSet;
    const std::vector<GroupingData> groups = sweepGroups(options.series < 0 ? 3 : options.series);
    std::vector<std::vector<double>> series;
    for (std::size_t g = 0; g < groups.size(); ++g)
        series.push_back(seriesValues(categories, options, double(g) * 7));
    std::vector<Set> sets;
    for (int k = 0; k < categories; ++k) {
        std::vector<typename Set::DataPoint> points;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const double v = series[g][std::size_t(k)];
            // Unless the values may be negative or were given, each is made positive as |v| / 3 +
            // 1. For example, 60 becomes 21, which keeps stacked totals near the range of a single
            // series.
            points.emplace_back(options.negative || options.given ? v : std::abs(v) / 3 + 1,
                                categoryName(k, options, categories), std::nullopt, groups[g]);
        }
        sets.emplace_back(std::move(points), categoryName(k, options, categories));
    }
    return Sets(std::move(sets));
}

// The first ten slices are named from the table and later ones are named "Language 11" onward.
// Without given values the sizes fall as 1000 / (i + 1) + 5, giving 1005, 505, 338.3…, so the
// slices shrink steadily.
std::vector<PieChartDataPoint> slicePoints(int n, const Options& options)
{
    static const char* languages[] = {"C++", "Python", "JavaScript", "Go", "Rust", "Shell", "Java", "C", "Ruby", "Lua"};
    std::vector<PieChartDataPoint> points;
    for (int i = 0; i < n; ++i) {
        const std::string name = i < 10 ? languages[i] : "Language " + std::to_string(i + 1);
        const double value = options.given ? seriesValues(n, options)[std::size_t(i)] : 1000.0 / double(i + 1) + 5;
        points.emplace_back(value, name, std::nullopt, seriesColour(i), OverlayType::none());
    }
    return points;
}

PieChartStyle sweepPieStyle()
{
    return PieChartStyle(InfoBoxPlacement::header(), InfoBoxAlignment::vertical, kit::Font::title3(),
                         kit::Color::primary(), kit::Font::caption(), kit::Color::secondary(),
                         kit::Color::windowBackground(), kit::Color::clear(), kit::StrokeStyle{},
                         kit::Animation::easeInOut(0.3));
}

// Pies get only the touch overlay, the header and the legends, with no axes, grids or markers.
template <class ChartData>
kit::View decoratePie(const kit::View& chart, const std::shared_ptr<ChartData>& data)
{
    kit::View view = applyTouchOverlay(chart, data, 0, "%.0f", nullptr, TouchUnit::none());
    view = applyHeaderBox(view, data);
    return applyLegends(view, data, {kit::GridItem::flexible(), kit::GridItem::flexible()}, 40, kit::Font::caption(),
                        kit::Color::primary(), 12);
}

} // namespace

// Each overload wraps its chart in plotted and then either decorates it fully or adds only the
// axis labels, as options.decorated chooses.
kit::View composedChart(const std::shared_ptr<BarChartData>& data, const Options& options, int categories)
{
    const kit::View chart = plotted(BarChart(data));
    return options.decorated ? decorateAxes(chart, data, options, categories, ExtraLineStyle::SpacingType::bar)
                             : axesOnly(chart, data);
}

kit::View composedChart(const std::shared_ptr<HorizontalBarChartData>& data, const Options& options, int categories)
{
    const kit::View chart = plotted(HorizontalBarChart(data));
    return options.decorated ? decorateAxes(chart, data, options, categories, ExtraLineStyle::SpacingType::bar)
                             : axesOnly(chart, data);
}

kit::View composedChart(const std::shared_ptr<LineChartData>& data, const Options& options, int points)
{
    // Point markers are applied to the bare line before any decoration, so every decoration wraps
    // them as well.
    const kit::View chart = applyPointMarkers(plotted(LineChart(data)), data);
    return options.decorated ? decorateAxes(chart, data, options, points, ExtraLineStyle::SpacingType::line)
                             : axesOnly(chart, data);
}

Chart makeChart(Kind kind, int n, const Options& options)
{
    Chart c;
    c.kind = kind;
    // The name reads like "<kind>, 12 points, decorated". The tests use it for tracing and for the
    // saved image's file name.
    c.name = nameOf(kind) + ", " + std::to_string(n) + (options.decorated ? " points, decorated" : " points, bare");
    const ChartMetadata metadata = sweepMetadata(options);
    // `label` returns a namer that holds its own copy of the options and count. Grouped and
    // stacked charts can therefore name their k clusters rather than n values.
    const auto label = [options](int count) {
        return [options, count](int i) { return categoryName(i, options, count); };
    };
    using Spacing = ExtraLineStyle::SpacingType;
    // `axes` captures c by reference and is only called inside this function.
    const auto axes = [&](const kit::View& chart, const auto& data, int categories, Spacing spacing) {
        fillAxisFacts(c, data, options, categories, true);
        c.view = options.decorated ? decorateAxes(chart, data, options, categories, spacing) : axesOnly(chart, data);
    };
    switch (kind) {
    case Kind::bar: {
        auto data = std::make_shared<BarChartData>(BarDataSet(barPoints(seriesValues(n, options), options), "Sales"),
                                                   metadata, std::nullopt, std::nullopt, sweepBar(),
                                                   sweepBarStyle(options), kit::Text("No data"));
        // Plain bars go through composedChart, whose result matches what `axes` would give for bar
        // spacing.
        fillAxisFacts(c, data, options, n, true);
        c.view = composedChart(data, options, n);
        c.categoryLabel = label(n);
        break;
    }
    case Kind::horizontal: {
        auto data =
            std::make_shared<HorizontalBarChartData>(BarDataSet(barPoints(seriesValues(n, options), options), "Sales"),
                                                     metadata, std::nullopt, std::nullopt, sweepBar(),
                                                     sweepBarStyle(options), kit::Text("No data"));
        // Horizontal bars pass extra = false, so no extra axis is recorded even when decorateAxes
        // adds the target line.
        fillAxisFacts(c, data, options, n, false);
        c.view = composedChart(data, options, n);
        c.categoryLabel = label(n);
        break;
    }
    case Kind::rangedBar: {
        std::vector<RangedBarDataPoint> points;
        const std::vector<double> v = seriesValues(n, options);
        for (int i = 0; i < n; ++i)
            points.emplace_back(v[std::size_t(i)] - 12, v[std::size_t(i)] + 8, categoryName(i, options, n),
                                "Day " + std::to_string(i + 1), std::nullopt, ColourStyle(seriesColour(0)));
        auto data = std::make_shared<RangedBarChartData>(RangedBarDataSet(std::move(points), "Range"), metadata,
                                                         std::nullopt, std::nullopt, sweepBar(), sweepBarStyle(options),
                                                         kit::Text("No data"));
        axes(plotted(RangedBarChart(data)), data, n, Spacing::bar);
        c.categoryLabel = label(n);
        break;
    }
    case Kind::grouped: {
        // Clusters hold about three values each: k = (n + 2) / 3. So 12 gives 4 and 13 gives 5,
        // while n = 0 keeps zero clusters.
        const int k = n == 0 ? 0 : std::max(1, (n + 2) / 3);
        auto data = std::make_shared<GroupedBarChartData>(clusters<GroupedBarDataSets>(k, options),
                                                          sweepGroups(options.series < 0 ? 3 : options.series),
                                                          metadata, std::nullopt, std::nullopt, sweepBar(),
                                                          sweepBarStyle(options), kit::Text("No data"));
        axes(plotted(GroupedBarChart(data, 10)), data, k, Spacing::bar);
        c.categoryLabel = label(k);
        break;
    }
    case Kind::stacked: {
        const int k = n == 0 ? 0 : std::max(1, (n + 2) / 3);
        auto data = std::make_shared<StackedBarChartData>(clusters<StackedBarDataSets>(k, options),
                                                          sweepGroups(options.series < 0 ? 3 : options.series),
                                                          metadata, std::nullopt, std::nullopt, sweepBar(),
                                                          sweepBarStyle(options), kit::Text("No data"));
        axes(plotted(StackedBarChart(data)), data, k, Spacing::bar);
        c.categoryLabel = label(k);
        break;
    }
    case Kind::line:
    case Kind::filledLine: {
        std::vector<LineChartDataPoint> points;
        const std::vector<double> v = seriesValues(n, options);
        for (int i = 0; i < n; ++i)
            points.emplace_back(v[std::size_t(i)], categoryName(i, options, n), "Day " + std::to_string(i + 1));
        LineDataSet set(std::move(points), "Sales",
                        PointStyle{5, seriesColour(0), kit::Color::white(), 1, PointType::filled, PointShape::circle},
                        LineStyle(ColourStyle(seriesColour(0)), LineType::line, defaultStroke(), false));
        auto data = std::make_shared<LineChartData>(std::move(set), metadata, std::nullopt, std::nullopt,
                                                    sweepLineStyle(options), kit::Text("No data"));
        // The plain line is built through composedChart to get its point markers. The filled line
        // gets a filled top line instead.
        if (kind == Kind::line) {
            fillAxisFacts(c, data, options, n, true);
            c.view = composedChart(data, options, n);
        } else {
            axes(applyFilledTopLine(plotted(FilledLineChart(data)), data, ColourStyle(seriesColour(0)),
                                    kit::StrokeStyle{.lineWidth = 2}),
                 data, n, Spacing::line);
        }
        // Line kinds set pointsAtEnds: their first and last points sit on the plot's edges rather
        // than in the middle of slots.
        c.pointsAtEnds = true;
        c.categoryLabel = label(n);
        break;
    }
    case Kind::multiLine: {
        std::vector<LineDataSet> sets;
        for (int s = 0; s < (options.series < 0 ? 2 : options.series); ++s) {
            std::vector<LineChartDataPoint> points;
            // Each series is shifted by 13 * s. Two series therefore cross rather than overlap.
            const std::vector<double> v = seriesValues(n, options, 13.0 * s);
            for (int i = 0; i < n; ++i)
                points.emplace_back(v[std::size_t(i)], categoryName(i, options, n), "Day " + std::to_string(i + 1));
            sets.emplace_back(std::move(points), sweepGroups(5)[std::size_t(s)].title,
                              PointStyle{5, seriesColour(s), kit::Color::white(), 1, PointType::filled,
                                         PointShape::circle},
                              LineStyle(ColourStyle(seriesColour(s)), LineType::curvedLine, defaultStroke(), false));
        }
        auto data = std::make_shared<MultiLineChartData>(MultiLineDataSet(std::move(sets)), metadata, std::nullopt,
                                                         std::nullopt, sweepLineStyle(options), kit::Text("No data"));
        axes(plotted(MultiLineChart(data)), data, n, Spacing::line);
        c.pointsAtEnds = true;
        c.categoryLabel = label(n);
        break;
    }
    case Kind::rangedLine: {
        std::vector<RangedLineChartDataPoint> points;
        const std::vector<double> v = seriesValues(n, options);
        // Each ranged point carries its value with a band 10 above and 10 below.
        for (int i = 0; i < n; ++i)
            points.emplace_back(v[std::size_t(i)], v[std::size_t(i)] + 10, v[std::size_t(i)] - 10,
                                categoryName(i, options, n), "Day " + std::to_string(i + 1));
        RangedLineDataSet set(std::move(points), "Forecast", "Range",
                              PointStyle{5, seriesColour(0), kit::Color::white(), 1, PointType::filled,
                                         PointShape::circle},
                              RangedLineStyle(ColourStyle(seriesColour(0)), ColourStyle(seriesColour(0).opacity(0.2)),
                                              LineType::line, defaultStroke(), false));
        auto data = std::make_shared<RangedLineChartData>(std::move(set), metadata, std::nullopt, std::nullopt,
                                                          sweepLineStyle(options), kit::Text("No data"));
        axes(plotted(RangedLineChart(data)), data, n, Spacing::line);
        c.pointsAtEnds = true;
        c.categoryLabel = label(n);
        break;
    }
    // Pies record no axis facts and no category namer, only the data owner and the taker.
    case Kind::pie: {
        auto data = std::make_shared<PieChartData>(PieDataSet(slicePoints(n, options), "Languages"), metadata,
                                                   sweepPieStyle(), kit::Text("No data"));
        c.view = options.decorated ? decoratePie(plotted(PieChart(data)), data) : plotted(PieChart(data));
        c.keepAlive = data;
        c.takeDataOf = dataTaker(data);
        break;
    }
    case Kind::doughnut: {
        // The doughnut copies every field of the pie style and adds its own value of 30.
        const PieChartStyle s = sweepPieStyle();
        auto data = std::make_shared<DoughnutChartData>(
            PieDataSet(slicePoints(n, options), "Languages"), metadata,
            DoughnutChartStyle(s.infoBoxPlacement, s.infoBoxContentAlignment, s.infoBoxValueFont, s.infoBoxValueColour,
                               s.infoBoxDescriptionFont, s.infoBoxDescriptionColour, s.infoBoxBackgroundColour,
                               s.infoBoxBorderColour, s.infoBoxBorderStyle, s.globalAnimation, 30),
            kit::Text("No data"));
        c.view = options.decorated ? decoratePie(plotted(DoughnutChart(data)), data) : plotted(DoughnutChart(data));
        c.keepAlive = data;
        c.takeDataOf = dataTaker(data);
        break;
    }
    }
    return c;
}

} // namespace charts::sweep
