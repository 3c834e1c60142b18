#include "OverlayTest.h"

#include "charts/bar/BarChartData.h"
#include "charts/bar/HorizontalBarChartData.h"
#include "charts/overlays/InfoBoxes.h"

#include <functional>

namespace {

using namespace charts;
using namespace charts::testing;

// The horizontal boxes take only chart data whose categories run down the height.
template <class T>
concept TakesHorizontalBoxes = requires
{
    typename HorizontalFloatingInfoBox<T>;
}
&&requires
{
    typename HorizontalInfoBox<T>;
};
static_assert(TakesHorizontalBoxes<HorizontalBarChartData>);
static_assert(TakesHorizontalBoxes<TestHorizontalChart>);
static_assert(!TakesHorizontalBoxes<BarChartData>);
static_assert(!TakesHorizontalBoxes<TestAxisChart>);

const kit::Color background = kit::Color::white(); // the test style's box background
const kit::Color border = kit::Color::gray();      // and border

// The box shown directly, reporting into `reported`.
class TouchBoxTest : public UiTest {
protected:
    std::shared_ptr<TestAxisChart> chart = axisChart({7, 9}, InfoBoxPlacement::floating());
    std::shared_ptr<kit::Rect> reported = std::make_shared<kit::Rect>(-1, -1, -1, -1);
    kit::ViewHost host{kit::EmptyView(), {300, 200}};

    void show()
    {
        const auto frame = reported;
        const kit::Binding<kit::Rect> binding([frame] { return *frame; }, [frame](const kit::Rect& r) { *frame = r; });
        host.setRoot(kit::View(TouchOverlayBox<TestAxisChart>{chart, binding})
                         .frame(kit::FlexFrame{.maxWidth = kit::infinity,
                                               .maxHeight = kit::infinity,
                                               .alignment = kit::Alignment::topLeading()}));
        host.update();
    }
    TestPoint point(double value, std::string description, std::string legendTag = "") const
    {
        TestPoint p(value, std::move(description));
        p.legendTag = std::move(legendTag);
        return p;
    }
};

TEST_F(TouchBoxTest, ShowsEachPointsDescriptionValueAndLegendInTheAlignmentsOrder)
{
    chart->legends = {LegendData(kit::UUID(), "Sales", ColourStyle(kit::Color::red()), std::nullopt, 1, ChartType::bar),
                      LegendData(kit::UUID(), "Sales", ColourStyle(kit::Color::green()), std::nullopt, 1,
                                 ChartType::bar)};
    // The second point's tag matches no entry: no legend symbol; the first
    // matches two entries and shows the first.
    touch(*chart, {}, {0, 0, 300, 200}, {point(7, "Bar", "Sales"), point(9, "Cost", "Other")});
    chart->infoView.modify([](auto& info) { info.touchUnit = TouchUnit::suffix("kg"); });
    show();
    EXPECT_EQ(texts(host), (std::vector<std::string>{"Bar", "7 kg", "Sales", "Cost", "9 kg"}));
    EXPECT_EQ(itemsPainted(host, kit::Color::red(), kit::DisplayItem::Kind::fill).size(), 1u);
    EXPECT_TRUE(itemsPainted(host, kit::Color::green(), kit::DisplayItem::Kind::fill).empty());
    // Stacked without gaps: "Bar" from y 8 to 20, "7 kg" from 20 to 32.
    EXPECT_NEAR(host.displayList().textItem("7 kg")->hostBounds().minY(), 20, 1e-6);

    chart->chartStyle.modify([](auto& style) { style.infoBoxContentAlignment = InfoBoxAlignment::horizontal; });
    host.update();
    EXPECT_EQ(texts(host), (std::vector<std::string>{"Sales", "Bar", "7 kg", "Cost", "9 kg"}));
    // One row: every text on the same line.
    EXPECT_NEAR(host.displayList().textItem("Cost")->hostBounds().midY(),
                host.displayList().textItem("Bar")->hostBounds().midY(), 1e-6);
}

TEST_F(TouchBoxTest, DrawsItsRoundedBoxAndReportsItsSizeOnlyWhileTheTouchLasts)
{
    // Nothing touched: no box, no report; only the padding.
    show();
    EXPECT_TRUE(itemsPainted(host, background, kit::DisplayItem::Kind::fill).empty());
    EXPECT_EQ(*reported, kit::Rect(-1, -1, -1, -1));

    // A touch that found nothing: the box around the empty padding, 16 square.
    touch(*chart, {}, {0, 0, 300, 200}, {});
    host.update();
    EXPECT_EQ(*reported, kit::Rect(0, 0, 16, 16));

    // One point: "Bar" (18 × 12) over "7" (6 × 12), padded 8 all round.
    touch(*chart, {}, {0, 0, 300, 200}, {point(7, "Bar")});
    host.update();
    EXPECT_EQ(*reported, kit::Rect(0, 0, 34, 40));
    const auto fills = itemsPainted(host, background, kit::DisplayItem::Kind::fill);
    const auto strokes = itemsPainted(host, border, kit::DisplayItem::Kind::stroke);
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(strokes.size(), 1u);
    expectRect(pathBounds(*fills[0]), {0, 0, 34, 40});
    EXPECT_EQ(fills[0]->path, kit::Path::roundedRect({0, 0, 34, 40}, 5, kit::RoundedCornerStyle::continuous));
    EXPECT_EQ(strokes[0]->path, fills[0]->path);

    // A second point grows the box at once.
    touch(*chart, {}, {0, 0, 300, 200}, {point(7, "Bar"), point(9, "Bar")});
    host.update();
    EXPECT_EQ(*reported, kit::Rect(0, 0, 34, 64));

    // The end of the touch takes the box away and keeps the last size.
    touch(*chart, {}, {0, 0, 300, 200}, {}, false);
    host.update();
    EXPECT_TRUE(itemsPainted(host, background, kit::DisplayItem::Kind::fill).empty());
    EXPECT_EQ(*reported, kit::Rect(0, 0, 34, 64));
}

TEST_F(TouchBoxTest, PointsSharingAnIdEachGetTheirRow)
{
    const TestPoint p = point(7, "Bar");
    touch(*chart, {}, {0, 0, 300, 200}, {p, p});
    show();
    EXPECT_EQ(texts(host), (std::vector<std::string>{"Bar", "7", "Bar", "7"}));
    EXPECT_EQ(*reported, kit::Rect(0, 0, 34, 64));
}

class InfoBoxTest : public UiTest {
protected:
    kit::ViewHost host{kit::EmptyView(), {300, 200}};

    // The box's rounded background, once it has measured itself.
    std::optional<kit::Rect> boxIn(const kit::View& root)
    {
        host.setRoot(root);
        host.update();
        host.update();
        const auto fills = itemsPainted(host, background, kit::DisplayItem::Kind::fill);
        if (fills.size() != 1)
            return std::nullopt;
        return pathBounds(*fills[0]);
    }
};

ChartViewData labels(std::vector<double> widths, double title, bool shown)
{
    ChartViewData data;
    data.yAxisLabelWidth = std::move(widths);
    data.yAxisTitleWidth = title;
    data.hasYAxisLabels = shown;
    return data;
}

TEST_F(InfoBoxTest, BoxesStandWhereTheirPlacementAndTheTouchPutThem)
{
    const kit::Rect full{0, 0, 300, 200};
    const auto infoBox = InfoBoxPlacement::infoBox(false);
    const auto staticBox = InfoBoxPlacement::infoBox(true);
    const auto floating = InfoBoxPlacement::floating();
    enum Kind { floatingBox, fixedBox, horizontalFloating, horizontalFixed };
    struct Row {
        const char* what;
        Kind kind;
        InfoBoxPlacement placement;
        kit::Point touch;
        kit::Rect chart;
        ChartViewData layout;
        kit::Point centre;
    };
    const Row rows[] = {
        // Floating, off no marks (the test chart reads none): centred on the
        // touch's x in the plot (kept 17 inside the frame), its top edge on
        // the frame's top.
        {"floating mid-chart", floatingBox, floating, {150, 80}, full, {}, {150, 20}},
        {"floating near the leading edge", floatingBox, floating, {5, 80}, full, {}, {17, 20}},
        {"floating near the trailing edge", floatingBox, floating, {295, 80}, full, {}, {283, 20}},
        // The plot stands 40 in from the frame's leading edge.
        {"floating over a plot past its labels", floatingBox, floating, {150, 80}, full, {}, {190, 20}},
        // In a band 60 high: sliding along it in the middle of its height, or still in its middle.
        {"info box following the touch", fixedBox, infoBox, {100, 80}, full, {}, {100, 30}},
        {"info box following a late touch", fixedBox, infoBox, {299, 80}, full, labels({8}, 0, true), {295, 30}},
        {"static info box", fixedBox, staticBox, {100, 80}, full, {}, {150, 30}},
        // Horizontal floating: against the frame's trailing edge, at the touch's y kept 20 inside.
        {"horizontal floating", horizontalFloating, floating, {50, 100}, full, {}, {283, 100}},
        {"horizontal floating near the top", horizontalFloating, floating, {50, 5}, full, {}, {283, 20}},
        // A band 70 wide after a gap of 8, padded 6: its frame starts at 224; the box's centre 35 into it.
        {"horizontal info box following the touch", horizontalFixed, infoBox, {50, 30}, full, {}, {259, 30}},
        {"horizontal info box near the bottom", horizontalFixed, infoBox, {50, 195}, full, {}, {259, 180}},
        {"static horizontal info box", horizontalFixed, staticBox, {50, 30}, full, {}, {259, 100}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        kit::View content = kit::Color::red();
        kit::View root;
        if (row.kind == floatingBox || row.kind == fixedBox) {
            auto chart = axisChart({7}, row.placement);
            if (std::string(row.what) == "floating over a plot past its labels")
                content = besidePlot(chart.get(), {40, 10, 200, 150}, content);
            chart->viewData = row.layout;
            touch(*chart, row.touch, row.chart, {chart->dataSets->dataPoints[0]});
            root = row.kind == floatingBox ? applyFloatingInfoBox(content, chart) : applyInfoBox(content, chart, 60);
        } else {
            auto chart = axisChart<TestHorizontalChart>({7}, row.placement);
            touch(*chart, row.touch, row.chart, {chart->dataSets->dataPoints[0]});
            root = row.kind == horizontalFloating ? applyFloatingInfoBox(content, chart)
                                                  : applyInfoBox(content, chart, 70);
        }
        const auto box = boxIn(root);
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->width(), 34, 1e-6);
        EXPECT_NEAR(box->height(), 40, 1e-6);
        EXPECT_NEAR(box->midX(), row.centre.x, 1e-6);
        EXPECT_NEAR(box->midY(), row.centre.y, 1e-6);
    }
}

// Where a floating box 60 × 40 goes in a frame 300 × 200 (or 100 × 200)
// by the marks a touch reads, clear of them by 4.
TEST(FloatingBoxPlace, StandsInTheFirstRoomThatHoldsItNearestWhereItWouldGo)
{
    using Axis = kit::Axis;
    const kit::Size box{60, 40};
    const kit::Rect frame{0, 0, 300, 200};
    struct Row {
        const char* what;
        kit::Rect bounds;
        std::optional<kit::Rect> marks;
        kit::Point preferred;
        Axis categories;
        FloatingBoxPlace place;
    } const rows[] = {
        {"no marks", frame, std::nullopt, {150, 20}, Axis::horizontal, {{150, 20}, 1}},
        {"no marks, kept inside", frame, std::nullopt, {10, 20}, Axis::horizontal, {{30, 20}, 1}},
        {"above a low point", frame, kit::Rect(140, 150, 20, 20), {150, 20}, Axis::horizontal, {{150, 20}, 1}},
        // No room above a point 10 from the top: beside it, after it (x from
        // 164) and before it (x to 136) equally near; after first.
        {"beside a high point", frame, kit::Rect(140, 10, 20, 20), {150, 20}, Axis::horizontal, {{194, 20}, 1}},
        {"before a high point at the end",
         frame,
         kit::Rect(250, 10, 20, 20),
         {260, 20},
         Axis::horizontal,
         {{216, 20}, 1}},
        // A bar 60 thick in a frame 100 wide leaves 16 on each side: the box
        // at 16 / 60 of its size, after the bar.
        {"beside a bar too wide for it",
         {0, 0, 100, 200},
         kit::Rect(20, 0, 60, 200),
         {50, 20},
         Axis::horizontal,
         {{92, 20}, 16.0 / 60}},
        // Categories down the height: after a bar's end at the trailing edge.
        {"after a horizontal bar's end",
         frame,
         kit::Rect(150, 90, 12, 20),
         {270, 100},
         Axis::vertical,
         {{270, 100}, 1}},
        // A bar reaching the trailing edge: above its row, as near as below it.
        {"above a long horizontal bar", frame, kit::Rect(280, 90, 12, 20), {270, 100}, Axis::vertical, {{270, 66}, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const FloatingBoxPlace place = floatingBoxPlace(box, row.bounds, row.marks, row.preferred, row.categories);
        EXPECT_NEAR(place.centre.x, row.place.centre.x, 1e-9);
        EXPECT_NEAR(place.centre.y, row.place.centre.y, 1e-9);
        EXPECT_NEAR(place.scale, row.place.scale, 1e-9);
    }
}

TEST_F(InfoBoxTest, EachBoxActsOnlyForItsOwnPlacementAndKeepsItsBandWhileNothingIsTouched)
{
    struct Row {
        const char* what;
        bool horizontal;
        bool fixed;
        InfoBoxPlacement placement;
        bool shown;
        kit::Rect content; // the chart's frame in the host
    };
    const kit::Rect full{0, 0, 300, 200};
    const Row rows[] = {
        {"floating under header", false, false, InfoBoxPlacement::header(), false, full},
        {"floating under info box", false, false, InfoBoxPlacement::infoBox(true), false, full},
        {"floating under floating", false, false, InfoBoxPlacement::floating(), true, full},
        {"info box under header", false, true, InfoBoxPlacement::header(), false, full},
        {"info box under floating", false, true, InfoBoxPlacement::floating(), false, full},
        // A band of 60 and the stack's gap of 8 above the chart.
        {"info box under info box", false, true, InfoBoxPlacement::infoBox(false), true, {0, 68, 300, 132}},
        {"horizontal floating under header", true, false, InfoBoxPlacement::header(), false, full},
        {"horizontal floating under info box", true, false, InfoBoxPlacement::infoBox(false), false, full},
        {"horizontal floating under floating", true, false, InfoBoxPlacement::floating(), true, full},
        {"horizontal info box under header", true, true, InfoBoxPlacement::header(), false, full},
        {"horizontal info box under floating", true, true, InfoBoxPlacement::floating(), false, full},
        // A band of 70 + 12 and the stack's gap of 8 beside the chart.
        {"horizontal info box under info box", true, true, InfoBoxPlacement::infoBox(true), true, {0, 0, 210, 200}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (bool touched : {true, false}) {
            const kit::View content = kit::View(kit::Color::red()).id("chart");
            kit::View root;
            if (row.horizontal) {
                auto chart = axisChart<TestHorizontalChart>({7}, row.placement);
                touch(*chart, {150, 100}, full, {chart->dataSets->dataPoints[0]}, touched);
                root = row.fixed ? applyInfoBox(content, chart, 70) : applyFloatingInfoBox(content, chart);
            } else {
                auto chart = axisChart({7}, row.placement);
                touch(*chart, {150, 100}, full, {chart->dataSets->dataPoints[0]}, touched);
                root = row.fixed ? applyInfoBox(content, chart, 60) : applyFloatingInfoBox(content, chart);
            }
            host.setRoot(root);
            host.update();
            EXPECT_EQ(itemsPainted(host, background, kit::DisplayItem::Kind::fill).size(),
                      row.shown && touched ? 1u : 0u);
            expectRect(frameOf(host, "chart"), row.content);
        }
    }
}

} // namespace
