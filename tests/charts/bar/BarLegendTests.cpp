/*
 * Tests the legend entries that bar charts derive from their colours: one entry per described
 * point, one per data set, or one per group in grouped and stacked charts. The helpers build
 * colour styles of each kind (a flat colour, a gradient of colours and gradient stops) plus
 * stripped copies that keep the kind but lose its value. A stripped colour yields no entry. The
 * expected entries always run from leading to trailing, whatever start and end points the source
 * colour used. The last test checks that writing the groups, the data sets or the bar style
 * recomputes the legend.
 */
#include "BarTest.h"

namespace {

using namespace charts;
using namespace charts::testing;

// Red at 0 and blue at 1, shared by the source colour and the expected entry.
const std::vector<GradientStop> someStops{{kit::Color::red(), 0}, {kit::Color::blue(), 1}};

ColourStyle gradient()
{
    // Runs top to bottom, yet its entry runs leading to trailing: the legend keeps the colours but
    // not the direction.
    return ColourStyle({kit::Color::red(), kit::Color::blue()}, kit::UnitPoint::top(), kit::UnitPoint::bottom());
}
ColourStyle stops()
{
    return ColourStyle(someStops, kit::UnitPoint::bottomTrailing(), kit::UnitPoint::topLeading());
}

// The same kind of colour without the value that kind needs.
ColourStyle stripped(ColourStyle colour)
{
    // Resetting all three values strips any kind, whichever one it used.
    colour.colour.reset();
    colour.colours.reset();
    colour.stops.reset();
    return colour;
}

// The colours the expected entries carry, each running leading to trailing.
const ColourStyle flatEntry(kit::Color::red());
const ColourStyle gradientEntry({kit::Color::red(), kit::Color::blue()}, kit::UnitPoint::leading(),
                                kit::UnitPoint::trailing());
const ColourStyle stopsEntry(someStops, kit::UnitPoint::leading(), kit::UnitPoint::trailing());

LegendData entry(const kit::UUID& id, const std::string& legend, const ColourStyle& colour)
{
    // Every expected entry differs from the others only in its id, text and colour.
    return LegendData(id, legend, colour, std::nullopt, 1, ChartType::bar);
}

// Bars described "A" to "F", coloured flat, by a gradient, by stops, flat
// without a description, and flat and by a gradient without their colours.
std::vector<BarChartDataPoint> colouredBars()
{
    std::vector<BarChartDataPoint> points = bars({1, 2, 3, 4, 5, 6});
    const ColourStyle colours[] = {
        ColourStyle(kit::Color::red()),           gradient(),          stops(), ColourStyle(kit::Color::red()),
        stripped(ColourStyle(kit::Color::red())), stripped(gradient())};
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].colour = colours[i];
        points[i].description = std::string(1, char('A' + i));
    }
    // Point 3 keeps its flat colour but loses its description, so it gets no entry.
    points[3].description.reset();
    return points;
}

TEST(BarLegends, BarsColouredByTheirPointsGetOneEntryPerDescribedPointWithAUsableColour)
{
    const BarDataSet set(colouredBars(), "Sales");
    const auto& p = set.dataPoints;
    // Only A to C: D has no description, and E and F have colours without values.
    const std::vector<LegendData> expected{entry(p[0].id, "A", flatEntry), entry(p[1].id, "B", gradientEntry),
                                           entry(p[2].id, "C", stopsEntry)};
    auto make = [&](auto chart) { return chart->legends.get(); };
    const BarStyle byPoints = barStyle(ColourFrom::dataPoints);
    EXPECT_EQ(make(std::make_shared<BarChartData>(set, barMetadata(), std::nullopt, std::nullopt, byPoints,
                                                  barChartStyle(), kit::EmptyView())),
              expected);
    EXPECT_EQ(make(std::make_shared<HorizontalBarChartData>(set, barMetadata(), std::nullopt, std::nullopt, byPoints,
                                                            barChartStyle(), kit::EmptyView())),
              expected)
        << "the horizontal chart's legend is the standard one";

    // The ranged helper describes its points "Range 0" onwards.
    std::vector<RangedBarDataPoint> rangedPoints = ranges({{0, 1}, {0, 2}, {0, 3}, {0, 4}});
    rangedPoints[1].colour = stops();
    rangedPoints[2].description.reset();
    rangedPoints[3].colour = stripped(stops());
    const auto ranged = std::make_shared<RangedBarChartData>(RangedBarDataSet(rangedPoints, "Ranges"), barMetadata(),
                                                             std::nullopt, std::nullopt, byPoints, barChartStyle(),
                                                             kit::EmptyView());
    // Point 0 keeps the colour the helper gave it, so its entry carries that colour unchanged.
    EXPECT_EQ(*ranged->legends, (std::vector{entry(rangedPoints[0].id, "Range 0", rangedPoints[0].colour),
                                             entry(rangedPoints[1].id, "Range 1", stopsEntry)}));
    // With no points, colouring by points gives no entries.
    EXPECT_TRUE(barData({}, barChartStyle(), byPoints)->legends->empty());
}

TEST(BarLegends, BarsColouredByTheStyleGetOneEntryForTheSetWhenTheColourIsUsable)
{
    const struct {
        ColourStyle colour;
        std::optional<ColourStyle> expected;
    } cases[] = {
        {ColourStyle(kit::Color::red()), flatEntry},
        {gradient(), gradientEntry},
        {stops(), stopsEntry},
        {stripped(ColourStyle(kit::Color::red())), std::nullopt},
        {stripped(gradient()), std::nullopt},
        {stripped(stops()), std::nullopt},
    };
    for (const auto& c : cases) {
        const BarStyle style = barStyle(ColourFrom::barStyle, c.colour);
        const auto bar = barData({1, 2}, barChartStyle(), style);
        const auto horizontal = horizontalData({1, 2}, barChartStyle(), style);
        const auto ranged = rangedData({{1, 2}}, barChartStyle(), style);
        std::vector<LegendData> expected, expectedRanged;
        if (c.expected) {
            // A single entry named after the set and keyed by the set's id.
            expected.push_back(entry(bar->dataSets->id, "Sales", *c.expected));
            expectedRanged.push_back(entry(ranged->dataSets->id, "Ranges", *c.expected));
        }
        EXPECT_EQ(*bar->legends, expected);
        // The horizontal chart's entries are compared only by count.
        EXPECT_EQ(horizontal->legends->size(), expected.size());
        EXPECT_EQ(*ranged->legends, expectedRanged);
    }
    const auto empty = barData({});
    // Coloured by the style, even a set with no points gets an entry, here orange.
    EXPECT_EQ(*empty->legends, (std::vector{entry(empty->dataSets->id, "Sales", ColourStyle(kit::Color::orange()))}))
        << "an empty set still has its entry";
}

TEST(BarLegends, GroupedAndStackedChartsListTheirGroupsOnceEachAndTheLegendFollowsEveryWrite)
{
    // "A" appears twice and gets two entries, told apart by their group ids; "C" is dropped
    // because its stops are stripped.
    std::vector<GroupingData> groups{GroupingData("A", ColourStyle(kit::Color::red())), GroupingData("B", gradient()),
                                     GroupingData("C", stripped(stops())), GroupingData("A", stops())};
    const std::vector<LegendData> expected{entry(groups[0].id, "A", flatEntry), entry(groups[1].id, "B", gradientEntry),
                                           entry(groups[3].id, "A", stopsEntry)};
    const auto grouped = groupedData({{1, 2}}, barChartStyle(), groups);
    const auto stacked = stackedData({{1, 2}}, barChartStyle(), groups);
    EXPECT_EQ(*grouped->legends, expected);
    EXPECT_EQ(*stacked->legends, expected);
    EXPECT_EQ(*grouped->groups, groups);

    // The legend is read again from every write of the groups, the data or
    // the bar style: no groups, no entries; the same groups, the same ones.
    grouped->groups = {};
    EXPECT_TRUE(grouped->legends->empty());
    grouped->barStyle = barStyle(ColourFrom::dataPoints);
    // New data sets with the same groups give the same three entries again.
    stacked->dataSets = multiSets<StackedBarDataSets>({}, groups);
    const auto bar = barData({1});
    bar->barStyle = barStyle(ColourFrom::barStyle, ColourStyle(kit::Color::purple()));
    // Switching the grouped chart to colouring by points adds nothing while it has no groups.
    EXPECT_TRUE(grouped->legends->empty());
    EXPECT_EQ(*stacked->legends, expected);
    EXPECT_EQ(bar->legends->front().colour, ColourStyle(kit::Color::purple()));

    // Setting up again appends after the entries the groups give.
    grouped->groups = groups;
    EXPECT_EQ(*grouped->legends, expected);
    // Calling the setup directly appends the three group entries again after the three already
    // present, making six.
    grouped->multiBarLegendSetup();
    EXPECT_EQ(grouped->legends->size(), 6u);
}

} // namespace
