// Charts read right to left, as a right-to-left application shows them:
// every decoration mirrored (the y-axis labels and title on the right, the
// header and the legend reading from the right), the plot drawn as it is
// (values and categories left to right, slices clockwise from 12 o'clock),
// no glyph mirrored.

#include "OverlayTest.h"

#include "tests/charts/axes/AxisViewTest.h"
#include "tests/charts/pie/PieTest.h"

#include "charts/axes/XAxisLabels.h"
#include "charts/axes/YAxisLabels.h"
#include "charts/bar/BarChart.h"
#include "charts/bar/StackedBarChart.h"
#include "charts/core/HeaderBox.h"
#include "charts/core/Legends.h"
#include "charts/core/TouchOverlay.h"
#include "charts/line/LineChart.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace charts;
using namespace charts::testing;

constexpr kit::Size frame{500, 400};

// A chart as one direction of reading shows it: its texts and the frame
// of its plot (marked "plot"), in host coordinates.
// `r` mirrored across the frame's middle.
kit::Rect mirrored(const kit::Rect& r)
{
    return {frame.width - r.maxX(), r.minY(), r.width(), r.height()};
}

struct Reading {
    std::vector<DrawnText> texts;
    kit::Rect plot;
    std::vector<kit::Rect> marks; // the fills in `markColour`, left to right
};

class RightToLeftCharts : public AxisViewTest {
protected:
    // `plot` with x- and y-axis labels (with titles), the header and a
    // legend of two columns.
    template <class Chart>
    static kit::View decorated(const std::shared_ptr<Chart>& chart, const kit::View& plot)
    {
        chart->disableAnimation = true;
        chart->chartStyle.modify([](auto& style) {
            style.xAxisTitle = "Month";
            style.yAxisTitle = "Units";
        });
        kit::View view = applyXAxisLabels(plot.id("plot"), chart);
        view = applyYAxisLabels(view, chart, "%.0f");
        view = applyHeaderBox(view, chart);
        return applyLegends(view, chart, {kit::GridItem::flexible(10), kit::GridItem::flexible(10)}, 40,
                            kit::Font::caption(), kit::Color::primary(), 12);
    }

    static Reading read(const kit::View& view, kit::LayoutDirection direction, kit::Color markColour)
    {
        kit::ViewHost host(view, frame);
        host.setLayoutDirection(direction);
        settle(host);
        Reading r{drawnTexts(host), frameOf(host, "plot"), {}};
        const auto inPlot = [&r](const kit::Rect& b) {
            constexpr double e = 1e-6;
            return b.minX() >= r.plot.minX() - e && b.maxX() <= r.plot.maxX() + e && b.minY() >= r.plot.minY() - e &&
                   b.maxY() <= r.plot.maxY() + e;
        };
        for (const kit::DisplayItem* item : itemsPainted(host, markColour, kit::DisplayItem::Kind::fill))
            if (inPlot(item->hostBounds())) // not the legend's symbol
                r.marks.push_back(item->hostBounds());
        std::sort(r.marks.begin(), r.marks.end(),
                  [](const kit::Rect& a, const kit::Rect& b) { return a.minX() < b.minX(); });
        return r;
    }

    // Right to left, the plot stands mirrored and every text but the
    // categories (`categories`) mirrored with it; the categories stay at
    // their places in the plot, in their order left to right, and so do
    // the marks; the value labels stand right of the plot.
    static void expectMirroredAroundThePlot(const Reading& ltr, const Reading& rtl,
                                            const std::vector<std::string>& categories,
                                            const std::vector<std::string>& values)
    {
        expectRect(rtl.plot, mirrored(ltr.plot));
        ASSERT_EQ(rtl.texts.size(), ltr.texts.size());
        const std::set<std::string> inPlot(categories.begin(), categories.end());
        for (std::size_t i = 0; i < ltr.texts.size(); ++i) {
            SCOPED_TRACE(ltr.texts[i].text);
            ASSERT_EQ(rtl.texts[i].text, ltr.texts[i].text);
            if (inPlot.count(ltr.texts[i].text) != 0)
                EXPECT_NEAR(rtl.texts[i].bounds.midX() - rtl.plot.minX(), ltr.texts[i].bounds.midX() - ltr.plot.minX(),
                            1e-6);
            else
                expectRect(rtl.texts[i].bounds, mirrored(ltr.texts[i].bounds), 1e-6);
        }
        double previous = -kit::infinity;
        for (const std::string& category : categories) {
            const auto it = std::find_if(rtl.texts.begin(), rtl.texts.end(),
                                         [&](const DrawnText& t) { return t.text == category; });
            ASSERT_NE(it, rtl.texts.end()) << category;
            EXPECT_GT(it->bounds.midX(), previous) << category << " follows the one before it on its right";
            previous = it->bounds.midX();
        }
        for (const std::string& value : values) {
            const auto it = std::find_if(rtl.texts.begin(), rtl.texts.end(),
                                         [&](const DrawnText& t) { return t.text == value; });
            ASSERT_NE(it, rtl.texts.end()) << value;
            EXPECT_GE(it->bounds.minX(), rtl.plot.maxX()) << value << " stands right of the plot";
        }
        ASSERT_EQ(rtl.marks.size(), ltr.marks.size());
        for (std::size_t i = 0; i < ltr.marks.size(); ++i) {
            EXPECT_NEAR(rtl.marks[i].minX() - rtl.plot.minX(), ltr.marks[i].minX() - ltr.plot.minX(), 1e-6);
            EXPECT_NEAR(rtl.marks[i].height(), ltr.marks[i].height(), 1e-6) << "mark " << i << " in data order";
        }
    }

    // The text `text` of a reading.
    static kit::Rect boundsOf(const Reading& r, const std::string& text)
    {
        for (const DrawnText& t : r.texts)
            if (t.text == text)
                return t.bounds;
        ADD_FAILURE() << "no text " << text;
        return kit::Rect::null();
    }
};

TEST_F(RightToLeftCharts, BarAndLineChartsMirrorTheirDecorationsAndKeepTheirPlots)
{
    // Values from 0 to 40: y-axis labels 0, 10, 20, 30, 40 (minimum
    // baseline at 0 for the bars' first value, 0).
    const auto bars = barData({0, 10, 20, 40}, barChartStyle(Baseline::zero()), barStyle());
    const auto line = lineChart(lineSet({0, 10, 20, 40}));
    line->dataSets.modify([](LineDataSet& set) {
        for (std::size_t i = 0; i < set.dataPoints.size(); ++i)
            set.dataPoints[i].xAxisLabel = "M" + std::to_string(i);
    });
    const std::vector<std::string> values{"0", "10", "20", "30", "40"};
    {
        SCOPED_TRACE("bar");
        const kit::View view = decorated(bars, BarChart<BarChartData>(bars));
        const Reading ltr = read(view, kit::LayoutDirection::leftToRight, kit::Color::orange());
        const Reading rtl = read(view, kit::LayoutDirection::rightToLeft, kit::Color::orange());
        expectMirroredAroundThePlot(ltr, rtl, {"L0", "L1", "L2", "L3"}, values);
        // The header's title stands against the right edge, the legend's
        // one entry under the plot's right end.
        EXPECT_NEAR(boundsOf(rtl, "Sales").maxX(), frame.width, 1e-6);
        EXPECT_GT(boundsOf(rtl, "Sales").minX(), frame.width / 2);
    }
    {
        SCOPED_TRACE("line");
        const kit::View view = decorated(line, LineChart<LineChartData>(line));
        const Reading ltr = read(view, kit::LayoutDirection::leftToRight, kit::Color::red());
        const Reading rtl = read(view, kit::LayoutDirection::rightToLeft, kit::Color::red());
        expectMirroredAroundThePlot(ltr, rtl, {"M0", "M1", "M2", "M3"}, values);
    }
}

TEST_F(RightToLeftCharts, StackedColumnsStandInTheOrderOfTheirSets)
{
    // Three sets of sums 3, 15 and 30 (y-axis labels of 0 to 30 by 7.5,
    // "%.0f": 0, 8, 15, 22, 30): the first set's column, the shortest, on
    // the left whichever way the chart is read, its red part as short.
    const auto stacked = stackedData({{1, 1, 1}, {5, 5, 5}, {10, 10, 10}}, barChartStyle(Baseline::zero()));
    const kit::View view = decorated(stacked, StackedBarChart<StackedBarChartData>(stacked));
    const Reading ltr = read(view, kit::LayoutDirection::leftToRight, kit::Color::red());
    const Reading rtl = read(view, kit::LayoutDirection::rightToLeft, kit::Color::red());
    ASSERT_EQ(ltr.marks.size(), 3u);
    EXPECT_LT(rtl.marks[0].height(), rtl.marks[2].height());
    expectMirroredAroundThePlot(ltr, rtl, {"Set 0", "Set 1", "Set 2"}, {"0", "30"});
    // The legend reads from the right: its first entry right of its second.
    EXPECT_GT(boundsOf(rtl, "Red").minX(), boundsOf(rtl, "Green").maxX());
}

TEST_F(RightToLeftCharts, APieKeepsItsSlicesAndReadsItsHeaderAndLegendFromTheRight)
{
    // A quarter, then three quarters: slice 0 runs from 12 to 3 o'clock.
    const auto data = pieData(slices({1, 3, 2, 2}));
    kit::ViewHost ltr(decoratedPie(data).padding(20), frame);
    kit::ViewHost rtl(decoratedPie(data).padding(20), frame);
    rtl.setLayoutDirection(kit::LayoutDirection::rightToLeft);
    settle(ltr);
    settle(rtl);
    // The four slices, then the legend's four symbols, mirrored.
    const std::vector<const kit::DisplayItem*> before = segmentItems(ltr), after = segmentItems(rtl);
    ASSERT_EQ(after.size(), 8u);
    ASSERT_EQ(before.size(), 8u);
    for (std::size_t i = 0; i < 4; ++i)
        expectRect(after[i]->hostBounds(), before[i]->hostBounds(), 1e-6);
    for (std::size_t i = 4; i < 8; ++i)
        expectRect(after[i]->hostBounds(), mirrored(before[i]->hostBounds()), 1e-6);
    EXPECT_GT(after[0]->hostBounds().minX(), frame.width / 2 - 1e-6) << "slice 0 on the right of the centre";

    const std::vector<DrawnText> l = drawnTexts(ltr), r = drawnTexts(rtl);
    ASSERT_EQ(r.size(), l.size());
    for (std::size_t i = 0; i < l.size(); ++i) {
        SCOPED_TRACE(l[i].text);
        EXPECT_EQ(r[i].text, l[i].text);
        expectRect(r[i].bounds,
                   {frame.width - l[i].bounds.maxX(), l[i].bounds.minY(), l[i].bounds.width(), l[i].bounds.height()},
                   1e-6);
    }
    const auto at = [&](const std::string& text) {
        for (const DrawnText& t : r)
            if (t.text == text)
                return t.bounds;
        ADD_FAILURE() << "no text " << text;
        return kit::Rect::null();
    };
    EXPECT_NEAR(at("Code breakdown").maxX(), frame.width - 20, 1e-6) << "the title against the right edge";
    EXPECT_GT(at("Slice 0").minX(), at("Slice 1").maxX()) << "the legend's first row reads from the right";
    EXPECT_NEAR(at("Slice 0").midY(), at("Slice 1").midY(), 1e-6);
    EXPECT_NEAR(at("Slice 2").maxX(), at("Slice 0").maxX(), 1e-6) << "its second row starts under its first";
}

} // namespace
