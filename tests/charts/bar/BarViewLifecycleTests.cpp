// What the bar chart views write and announce: the measured size in the
// chart data (each chart at its own moments), the grouped chart's spacing,
// the layout notification half a second after each appearance with data,
// the no-data view, accessibility, and the touchable backgrounds.

#include "BarViewTest.h"

#include "kit/base/Localization.h"

#include <functional>

namespace {

using namespace charts;
using namespace charts::testing;

using BarViewLifecycle = UiTest;

// A chart view made from bar chart data, with the size written into that data.
struct Chart {
    // Shown by SCOPED_TRACE, so a failure names the chart kind.
    const char* name;
    kit::View view;
    // Reads the chart size back from the data the view was made from, each time it is called, so
    // the checks after each step see the latest write.
    std::function<kit::Rect()> written;
};

template <class Data>
Chart chartOf(const char* name, kit::View view, std::shared_ptr<Data> data)
{
    // The lambda holds its own copy of the shared pointer, so the data outlives the local variable
    // and the read can happen after any number of layouts.
    return {name, std::move(view), [data] { return data->viewData->chartSize; }};
}

TEST_F(BarViewLifecycle, EachChartWritesItsSizeAtItsOwnMoments)
{
    // No layout would measure a rect at origin (1, 2), so a chart that still shows it after a step
    // has written nothing.
    const kit::Rect untouched(1, 2, 3, 4);
    auto standard = barData({1, 2});
    auto grouped = groupedData({{1, 2}});
    auto stacked = stackedData({{1, 2}});
    auto horizontal = horizontalData({1, 2});
    auto ranged = rangedData({{1, 2}});
    // Every data object starts from the same marker before any view is hosted.
    for (auto* viewData :
         {&standard->viewData, &grouped->viewData, &stacked->viewData, &horizontal->viewData, &ranged->viewData})
        viewData->modify([&](ChartViewData& v) { v.chartSize = untouched; });

    struct Case {
        Chart chart;
        // The expected size after each of the loop's three steps: the first layout at 300 × 200,
        // the resize to 200 × 100, then hiding and showing again.
        kit::Rect firstLayout, afterResize, afterReappearing;
    };
    const kit::Rect first(0, 0, 300, 200);
    const kit::Rect resized(0, 0, 200, 100);
    // Traced for grouped: it writes (0, 0, 300, 200) on first appearing, keeps it through the
    // resize, and on reappearing at 200 × 100 writes the resized rect; standard instead skips the
    // first layout and writes on the resize.
    const Case cases[] = {
        // On a change of the frame, never for the first one.
        {chartOf("standard", BarChart(standard), standard), untouched, resized, resized},
        {chartOf("horizontal", HorizontalBarChart(horizontal), horizontal), untouched, resized, resized},
        // On each appearance, never on a resize.
        {chartOf("grouped", GroupedBarChart(grouped, 10), grouped), first, first, resized},
        {chartOf("ranged", RangedBarChart(ranged), ranged), first, first, resized},
        // Never.
        {chartOf("stacked", StackedBarChart(stacked), stacked), untouched, untouched, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart.name);
        // The host's first size matches first, so an appearance write equals it.
        kit::ViewHost host{c.chart.view, {300, 200}};
        host.update();
        expectRect(c.chart.written(), c.firstLayout, 1e-9);
        host.setSize({200, 100});
        host.update();
        expectRect(c.chart.written(), c.afterResize, 1e-9);
        // Each change of visibility is run to idle on its own, so the disappearance and the new
        // appearance are both handled before the check.
        host.setVisible(false);
        kit::runUntilIdle();
        host.setVisible(true);
        kit::runUntilIdle();
        expectRect(c.chart.written(), c.afterReappearing, 1e-9);
    }
}

TEST_F(BarViewLifecycle, TheGroupedChartHandsItsSpacingToTheChartDataWhenMade)
{
    auto data = groupedData({{1}, {2}});
    // Fresh data has no spacing; the next line alone changes it.
    EXPECT_EQ(data->groupSpacing, 0);
    const GroupedBarChart chart(data, 12.5);
    EXPECT_EQ(data->groupSpacing, 12.5) << "before anything is drawn";
    EXPECT_EQ(chart.groupSpacing, 12.5);
}

TEST_F(BarViewLifecycle, AChartWithDataAnnouncesItsLayoutHalfASecondAfterEachAppearance)
{
    struct Case {
        const char* name;
        kit::View chart;
        // Picks out this case's view in a notice: by its view type and by the identity of its
        // data, and for the grouped chart also its spacing.
        std::function<bool(const kit::AnyObject&)> isTheChart;
    };
    auto standard = barData({1, 2});
    auto grouped = groupedData({{1, 2}});
    auto stacked = stackedData({{1, 2}});
    auto horizontal = horizontalData({1, 2});
    auto ranged = rangedData({{1, 2}});
    const Case cases[] = {
        {"standard", BarChart(standard),
         [&](const kit::AnyObject& o) {
             const auto chart = o.as<BarChart<BarChartData>>();
             // Compares against the shared pointer, so a chart of the same type over other data
             // would not match.
             return chart && chart->chartData.object() == standard;
         }},
        {"grouped", GroupedBarChart(grouped, 4),
         [&](const kit::AnyObject& o) {
             const auto chart = o.as<GroupedBarChart<GroupedBarChartData>>();
             return chart && chart->chartData.object() == grouped && chart->groupSpacing == 4;
         }},
        {"stacked", StackedBarChart(stacked),
         [&](const kit::AnyObject& o) {
             const auto chart = o.as<StackedBarChart<StackedBarChartData>>();
             return chart && chart->chartData.object() == stacked;
         }},
        {"horizontal", HorizontalBarChart(horizontal),
         [&](const kit::AnyObject& o) {
             const auto chart = o.as<HorizontalBarChart<HorizontalBarChartData>>();
             return chart && chart->chartData.object() == horizontal;
         }},
        {"ranged", RangedBarChart(ranged),
         [&](const kit::AnyObject& o) {
             const auto chart = o.as<RangedBarChart<RangedBarChartData>>();
             return chart && chart->chartData.object() == ranged;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made per case, so each case counts only its own notices.
        LayoutNotices notices;
        kit::ViewHost host{c.chart, {300, 200}};
        host.update();
        // 0.49 then 0.02 brackets the half-second delay: nothing before it, exactly one just
        // after.
        kit::Clock::advance(0.49);
        EXPECT_TRUE(notices.objects.empty());
        kit::Clock::advance(0.02);
        ASSERT_EQ(notices.objects.size(), 1u);
        EXPECT_TRUE(c.isTheChart(notices.objects[0])) << "the chart view is the object";
        // Two more seconds bring no further notice.
        kit::Clock::advance(2);
        EXPECT_EQ(notices.objects.size(), 1u) << "one per appearance";

        host.setVisible(false);
        kit::runUntilIdle();
        host.setVisible(true);
        kit::runUntilIdle();
        // Counted from the new appearance, 0.51 s is past the delay again.
        kit::Clock::advance(0.51);
        EXPECT_EQ(notices.objects.size(), 2u) << "and one more for the next";
    }
}

TEST_F(BarViewLifecycle, WithoutDataEachChartShowsTheNoDataTextAndAnnouncesNothing)
{
    auto standard = barData({});
    auto grouped = groupedData({{}, {}});
    auto stacked = stackedData({});
    auto horizontal = horizontalData({});
    auto ranged = rangedData({});
    const kit::View charts[] = {BarChart(standard), GroupedBarChart(grouped, 10), StackedBarChart(stacked),
                                HorizontalBarChart(horizontal), RangedBarChart(ranged)};
    // One collector spans all five empty charts, so a notice from any of them fails the check
    // after the loop.
    LayoutNotices notices;
    for (const kit::View& chart : charts) {
        kit::ViewHost host{chart, {300, 200}};
        host.update();
        EXPECT_EQ(texts(host), std::vector<std::string>{"No data"});
        // The text is the only item: no slots or backgrounds are drawn.
        EXPECT_EQ(host.displayList().items.size(), 1u);
        // A full second, past the half-second delay, gives each empty chart the chance to
        // announce.
        kit::Clock::advance(1);
    }
    EXPECT_TRUE(notices.objects.empty());
    // The default rect with tolerance 0 shows these data objects never had a size written.
    for (auto* viewData : {&standard->viewData, &grouped->viewData, &ranged->viewData})
        expectRect(viewData->get().chartSize, kit::Rect(), 0);

    // One point in one of the groups is enough to draw; it announces then.
    grouped->dataSets = multiSets<GroupedBarDataSets>({{}, {3}}, threeGroups());
    // A new host over the same data; the collector from above is still counting.
    kit::ViewHost host{GroupedBarChart(grouped, 10), {300, 200}};
    host.update();
    EXPECT_TRUE(texts(host).empty());
    kit::Clock::advance(0.5);
    EXPECT_EQ(notices.objects.size(), 1u);
}

TEST_F(BarViewLifecycle, BarsAreNamedByCategorySeriesAndValueInAChartNamedByItsTitle)
{
    // Keys are looked up in this table, so the labels below read in its language; it is emptied at
    // the end so later tests see no table.
    kit::StringTable::setActive({{"Sales", "Ventes"}, {"By month", "Par mois"}});
    // Animation is off, so the accessibility frames match the bars' final places.
    auto standard = barData({1, 2}, barChartStyle(), barsOf(1));
    auto ranged = rangedData({{20, 60}, {0, 100}}, barChartStyle(), barsOf(1));
    auto grouped = groupedData({{1, 2}, {3}}, barChartStyle(), fixedGroups(), barsOf(1));
    auto stacked = stackedData({{1, 2}}, barChartStyle(), fixedGroups(), barsOf(1));
    standard->disableAnimation = ranged->disableAnimation = grouped->disableAnimation = stacked->disableAnimation =
        true;
    // Collects the children's labels in the order the chart lists them.
    const auto names = [](const kit::AccessibilityElement& chart) {
        std::vector<std::string> result;
        for (const kit::AccessibilityElement& bar : chart.children)
            result.push_back(bar.label);
        return result;
    };

    // One chart, named by its title (a localizable key), summed up; a bar
    // is its category (the label), its series (the set) and its value, its
    // description the rest.
    kit::ViewHost host{BarChart(standard), {200, 100}};
    auto elements = host.accessibilityElements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].label, "Ventes");
    EXPECT_EQ(elements[0].role, kit::AccessibilityRole::chart);
    // The value opens with the localized subtitle, then the kind, the number of bars and the
    // lowest and highest values.
    EXPECT_EQ(elements[0].value, "Par mois. Bar chart of 2 bars, from 1 to 2");
    EXPECT_EQ(names(elements[0]), (std::vector<std::string>{"L0, Ventes, 1", "L1, Ventes, 2"}));
    EXPECT_EQ(elements[0].children[0].hint, "Bar 0");
    EXPECT_TRUE(elements[0].children[0].focusable);
    // Bar 1 has its whole slot: 200 / 2 = 100 wide from x 100, full height 100.
    expectRect(elements[0].children[1].frame, kit::Rect(100, 0, 100, 100), 1e-9);
    // "%.2f" turns 2 into 2.00, and the unit follows after a space.
    standard->infoView.modify([](auto& info) { info.touchSpecifier = "%.2f"; });
    standard->accessibilityUnit = "kg";
    EXPECT_EQ(names(host.accessibilityElements().at(0)).at(1), "L1, Ventes, 2.00 kg")
        << "values follow the touch specifier and take the chart's unit";

    // A ranged value is its lower to its upper value.
    host.setRoot(RangedBarChart(ranged));
    elements = host.accessibilityElements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(names(elements[0]), (std::vector<std::string>{"R0, Ranges, 20 to 60", "R1, Ranges, 0 to 100"}));
    // The range runs from the lowest lower value, 0, to the highest upper, 100.
    EXPECT_EQ(elements[0].value, "Par mois. Ranged bar chart of 2 bars, from 0 to 100");

    // A grouped bar's category is its set, its series its group.
    host.setRoot(GroupedBarChart(grouped, 0));
    elements = host.accessibilityElements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].label, "Ventes");
    // Sets come in order, each set's bars in group order, each named by its group.
    EXPECT_EQ(names(elements[0]), (std::vector<std::string>{"Set 0, Teal, 1", "Set 0, Plum, 2", "Set 1, Teal, 3"}));

    // So is a stacked part's, the parts of a column from the top.
    host.setRoot(StackedBarChart(stacked));
    elements = host.accessibilityElements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].label, "Ventes");
    EXPECT_EQ(elements[0].value, "Par mois. Stacked bar chart of 1 stack, 2 parts, all 3");
    // Plum (2) sits above teal (1), so it is listed first; the summary gives the column total, 3.
    EXPECT_EQ(names(elements[0]), (std::vector<std::string>{"Set 0, Plum, 2", "Set 0, Teal, 1"}));
    EXPECT_TRUE(elements[0].children[0].focusable);
    // Empties the table so the strings set above do not reach other tests.
    kit::StringTable::setActive({});
}

TEST_F(BarViewLifecycle, TheNearlyInvisibleBackgroundsKeepEverySlotTouchable)
{
    // Bars 1 and 4 on 200 × 200: above the short bar lies only its slot.
    auto standard = barData({1, 4}, barChartStyle(), barsOf(0.5));
    auto ranged = rangedData({{0, 1}, {0, 4}}, barChartStyle(), barsOf(0.5));
    auto stacked = stackedData({{1}, {4}}, barChartStyle(), fixedGroups(), barsOf(0.5));
    // Left out of the loop: its slots lie across the height, so it needs another probe point.
    auto horizontal = horizontalData({1, 4}, barChartStyle(), barsOf(0.5));
    auto grouped = groupedData({{1}, {4}}, barChartStyle(), fixedGroups(), barsOf(0.5));
    const kit::View charts[] = {BarChart(standard), RangedBarChart(ranged), StackedBarChart(stacked),
                                GroupedBarChart(grouped, 0)};
    for (const kit::View& chart : charts) {
        kit::ViewHost host{chart, {200, 200}};
        kit::Clock::advance(1);
        // In the first slot, 100 wide, the short bar is 50 wide from x 25 and 50 high at the
        // bottom of 200, so (10, 20) can only hit the slot's background.
        EXPECT_FALSE(host.hitTest({10, 20}).empty()) << "beside and above the short bar";
        // The backgrounds are grey at opacity 1e-9: they take touches while drawing nothing that
        // can be seen.
        for (const kit::DisplayItem* item : fillsIn(host, kit::Color::grayFixed().opacity(1e-9))) {
            EXPECT_TRUE(item->hittable);
            EXPECT_NEAR(item->effectiveOpacity(), 1e-9, 1e-18);
        }
    }
    kit::ViewHost host{HorizontalBarChart(horizontal), {200, 200}};
    kit::Clock::advance(1);
    // Slot 0 is the top 100; its bar, 1 of 4, runs 50 from the left, so (190, 10) is past its end.
    EXPECT_FALSE(host.hitTest({190, 10}).empty()) << "past the end of the short bar";
}

} // namespace
