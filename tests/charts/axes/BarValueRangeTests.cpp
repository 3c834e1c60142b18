/*
 * Checks that each kind of bar chart (standard, horizontal, grouped, stacked, ranged) reports a
 * minimum, maximum, range and average that combine its data with the style's baseline and top
 * line. Each test fills a table of RowCase entries and hands expectRow a maker that builds a fresh
 * chart for each baseline and top line pair and reads its four values through rangeOf. expectRow
 * compares the first three exactly and lets an expected NaN average match only a NaN. The last two
 * tests write to one chart's data sets and style between reads, so the values must follow every
 * write rather than being fixed when the chart is built.
 */
#include "tests/charts/bar/BarTest.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace charts;
using namespace charts::testing;

// The expected average of a chart with no data; NaN never equals itself under ==, which is why
// expectRow compares averages apart.
const double nan = std::numeric_limits<double>::quiet_NaN();

// Fields in the same order rangeOf fills them, so brace-initialised expectations read as {min,
// max, range, average}.
struct Range {
    double min, max, range, average;
};

// Reads the four values of GetDataProtocol.
template <class Chart>
Range rangeOf(const Chart& chart)
{
    return {chart.minValue(), chart.maxValue(), chart.range(), chart.average()};
}

struct RowCase {
    const char* name;
    Baseline baseline;
    Topline topLine;
    Range expected;
};

// Makes a chart of the row's data with the given ends and reads its values.
using Row = std::function<Range(Baseline, Topline)>;

// The row name and case name go into every failure message, since one table is run against several
// chart kinds.
void expectRow(const char* row, const Row& make, const std::vector<RowCase>& cases)
{
    // An expected NaN matches only an actual NaN; any other expected value must match exactly,
    // with no tolerance.
    auto same = [](double expected, double actual) {
        return std::isnan(expected) ? std::isnan(actual) : expected == actual;
    };
    for (const RowCase& c : cases) {
        // Each case builds a new chart through make, so no case sees another's data or style.
        const Range actual = make(c.baseline, c.topLine);
        EXPECT_EQ(actual.min, c.expected.min) << row << ", " << c.name;
        EXPECT_EQ(actual.max, c.expected.max) << row << ", " << c.name;
        EXPECT_EQ(actual.range, c.expected.range) << row << ", " << c.name;
        EXPECT_TRUE(same(c.expected.average, actual.average)) << row << ", " << c.name << ": " << actual.average;
    }
}

// Baseline and top line taken from the data's own extremes: the "data ends" cases.
const Baseline minimum = Baseline::minimumValue();
const Topline maximum = Topline::maximumValue();

// Bars rise from the zero line, so their axis holds 0 whatever the
// baseline: the bars' ends stand at their values on it.
TEST(BarValueRange, StandardAndHorizontalBarsRangeOverTheirValuesAndZero)
{
    // Values 3, 7, 5; average 5.
    const std::vector<RowCase> cases{
        {"data ends", minimum, maximum, {0, 7, 7, 5}},
        {"zero", Baseline::zero(), maximum, {0, 7, 7, 5}},
        {"a given minimum above the data", Baseline::minimumWithMaximum(4), maximum, {0, 7, 7, 5}},
        {"a given minimum below 0", Baseline::minimumWithMaximum(-2), maximum, {-2, 7, 9, 5}},
        {"a given maximum above the data", minimum, Topline::maximum(10), {0, 10, 10, 5}},
        {"a given maximum below the data", minimum, Topline::maximum(6), {0, 7, 7, 5}},
    };
    // Standard and horizontal bars share one table. A minimum of 4 above the data leaves the axis
    // at 0, while −2 lowers it: range 7 − (−2) = 9; a top line of 6 below the data leaves the
    // maximum at 7, while 10 raises it.
    expectRow(
        "standard",
        [](Baseline b, Topline t) {
            return rangeOf(*barData({3, 7, 5}, barChartStyle(b, t)));
        },
        cases);
    expectRow(
        "horizontal",
        [](Baseline b, Topline t) {
            return rangeOf(*horizontalData({3, 7, 5}, barChartStyle(b, t)));
        },
        cases);
}

TEST(BarValueRange, GroupedBarsRangeOverEveryBarAndZeroAndAverageTheClustersMeans)
{
    // Clusters (1, 2, 3) and (10): average (2 + 10) / 2, not 16 / 4.
    expectRow("grouped",
              [](Baseline b, Topline t) {
                  // Every bar counts for the maximum, so the lone 10 sets it; a minimum of −5
                  // gives range 10 − (−5) = 15.
                  return rangeOf(*groupedData({{1, 2, 3}, {10}}, barChartStyle(b, t)));
              },
              {{"data ends", minimum, maximum, {0, 10, 10, 6}},
               {"zero", Baseline::zero(), maximum, {0, 10, 10, 6}},
               {"a given maximum above the data", minimum, Topline::maximum(20), {0, 20, 20, 6}},
               {"a given minimum below the data", Baseline::minimumWithMaximum(-5), maximum, {-5, 10, 15, 6}}});
}

TEST(BarValueRange, StackedBarsRangeFromZeroOrTheSmallestSegmentBelowItToTheLargestColumnTotal)
{
    // Column totals 5 and 6 give a maximum of 6; the average 4.25 is the mean of the column means
    // (2.5 + 6) / 2, not 11 / 3.
    expectRow("stacked (2, 3), (6)",
              [](Baseline b, Topline t) {
                  return rangeOf(*stackedData({{2, 3}, {6}}, barChartStyle(b, t)));
              },
              {{"data ends", minimum, maximum, {0, 6, 6, 4.25}}, {"zero", Baseline::zero(), maximum, {0, 6, 6, 4.25}}});
    // Totals 8 and 6: a top line of 7 below the taller total leaves the maximum at 8, 9 raises it;
    // the average is (4 + 6) / 2 = 5.
    expectRow("stacked (4, 4), (6)",
              [](Baseline b, Topline t) {
                  return rangeOf(*stackedData({{4, 4}, {6}}, barChartStyle(b, t)));
              },
              {{"data ends", minimum, maximum, {0, 8, 8, 5}},
               {"a given maximum below the total", minimum, Topline::maximum(7), {0, 8, 8, 5}},
               {"a given maximum above the total", minimum, Topline::maximum(9), {0, 9, 9, 5}},
               {"a given minimum below 0", Baseline::minimumWithMaximum(-1), maximum, {-1, 8, 9, 5}}});
    // The free helper must agree with the chart's own maxValue for a stacked chart.
    EXPECT_EQ(stackedData({{4, 4}, {6}})->maxValue(), highestChartValue(*stackedData({{4, 4}, {6}})));
}

TEST(BarValueRange, RangedBarsRangeFromTheLowestLowerToTheHighestUpperValue)
{
    // One bar from 2 to 8: its average is its midpoint.
    expectRow("ranged",
              [](Baseline b, Topline t) {
                  // Unlike other bars, ranged bars do not reach 0 unless the baseline is zero:
                  // data ends give 2 to 8 (range 6), a zero baseline 0 to 8.
                  return rangeOf(*rangedData({{2, 8}}, barChartStyle(b, t)));
              },
              {{"data ends", minimum, maximum, {2, 8, 6, 5}},
               {"zero", Baseline::zero(), maximum, {0, 8, 8, 5}},
               {"a given minimum below the data", Baseline::minimumWithMaximum(1), maximum, {1, 8, 7, 5}},
               {"a given maximum above the data", minimum, Topline::maximum(10), {2, 10, 8, 5}}});
    // The free helpers see the same lowest value and range as the chart's own reads.
    const auto chart = rangedData({{2, 8}});
    EXPECT_EQ(lowestChartValue(*chart), 2);
    EXPECT_EQ(chartValueRange(*chart), 6);
}

// An axis has a span: one whose ends would meet reaches 0 (and 1 from 0).
TEST(BarValueRange, ChartsWithoutDataRangeFromZeroToOneAndHaveNoAverage)
{
    // With no data the axis still spans 0 to 1, and there is no average to take.
    const Range empty{0, 1, 1, nan};
    const std::vector<RowCase> cases{{"data ends", minimum, maximum, empty}};
    expectRow(
        "standard", [](Baseline b, Topline t) { return rangeOf(*barData({}, barChartStyle(b, t))); }, cases);
    expectRow(
        "horizontal", [](Baseline b, Topline t) { return rangeOf(*horizontalData({}, barChartStyle(b, t))); }, cases);
    expectRow(
        "grouped", [](Baseline b, Topline t) { return rangeOf(*groupedData({}, barChartStyle(b, t))); }, cases);
    expectRow(
        "stacked", [](Baseline b, Topline t) { return rangeOf(*stackedData({}, barChartStyle(b, t))); }, cases);
    expectRow(
        "ranged", [](Baseline b, Topline t) { return rangeOf(*rangedData({}, barChartStyle(b, t))); }, cases);

    // Every read sees the current style and data.
    const auto chart = barData({});
    // With no data, a top line of 50 alone sets the range: 0 to 50.
    chart->chartStyle.modify([](BarChartStyle& style) { style.topLine = Topline::maximum(50); });
    EXPECT_EQ(chart->range(), 50);
    // Assigning a one-bar data set replaces the data; the bar's ends would meet at 60, so the
    // minimum drops to 0 and the range becomes 60.
    chart->dataSets = BarDataSet(bars({60}), "More");
    EXPECT_EQ(chart->minValue(), 0) << "from 60 to 60, widened to reach 0";
    EXPECT_EQ(chart->range(), 60);
}

} // namespace

namespace {

// Steps run in order on one chart, so each expectation holds only after all earlier writes.
TEST(BarValueRange, TheEndsFollowEveryWriteToTheDataSetsAndTheStyle)
{
    // Asked after each write, in turn, on one chart of values 3, 7, 5.
    auto chart = barData({3, 7, 5}, barChartStyle(minimum, maximum));
    struct Step {
        const char* write;
        std::function<void(BarChartData&)> apply;
        double min, max, range;
    };
    // Traced: −1 lowers the minimum (range 10); a zero baseline keeps it, since data below 0 still
    // counts; a top line of 12 lifts the maximum (range 13); values 20 and 30 raise the minimum
    // back to 0 and the top line of 12, now below the data, no longer counts.
    const std::vector<Step> steps{
        {"nothing yet", [](BarChartData&) {}, 0, 7, 7},
        {"asked again", [](BarChartData&) {}, 0, 7, 7},
        {"the middle value to 9",
         [](BarChartData& c) { c.dataSets.modify([](BarDataSet& s) { s.dataPoints[1].value = 9; }); }, 0, 9, 9},
        {"the first value to -1",
         [](BarChartData& c) { c.dataSets.modify([](BarDataSet& s) { s.dataPoints[0].value = -1; }); }, -1, 9, 10},
        {"a zero baseline",
         [](BarChartData& c) { c.chartStyle.modify([](auto& s) { s.baseline = Baseline::zero(); }); }, -1, 9, 10},
        {"a top line of 12",
         [](BarChartData& c) { c.chartStyle.modify([](auto& s) { s.topLine = Topline::maximum(12); }); }, -1, 12, 13},
        {"values 20 and 30",
         [](BarChartData& c) {
             c.dataSets.modify([](BarDataSet& s) {
                 // The erase leaves two points, so indices 0 and 1 stay valid for the writes that
                 // follow.
                 s.dataPoints.erase(s.dataPoints.begin() + 2);
                 s.dataPoints[0].value = 20;
                 s.dataPoints[1].value = 30;
             });
         },
         0, 30, 30},
    };
    for (const Step& step : steps) {
        step.apply(*chart);
        EXPECT_EQ(chart->minValue(), step.min) << step.write;
        EXPECT_EQ(chart->maxValue(), step.max) << step.write;
        EXPECT_EQ(chart->range(), step.range) << step.write;
    }
}

} // namespace
