/*
 * Tests of pie and doughnut chart data: equality and hashing of slices, overlays and data sets;
 * wedge angles derived from slice values, starting at the top and running clockwise; legend
 * entries rebuilt on every write of the data set; zero-width wedges for values that cannot be
 * drawn; and touches that pick a wedge by their direction from the centre. Each chart is built
 * with a fresh data object, and the touch helper clears the previous selection before each touch,
 * so cases never see one another's state.
 */
#include "PieTest.h"

#include "charts/pie/CTPieDataPoint.h"

#include <limits>
#include <unordered_set>

namespace {

using namespace charts;
using namespace charts::testing;

// Compile-time checks that the types meet their concepts; the pie style must not also pass as a
// doughnut style.
static_assert(CTPieDataPoint<PieChartDataPoint>);
static_assert(ChartDataObject<PieChartData> && ChartDataObject<DoughnutChartData>);
static_assert(CTPieChartStyle<PieChartStyle> && CTDoughnutChartStyle<DoughnutChartStyle>);
static_assert(!CTDoughnutChartStyle<PieChartStyle>);

// Relies on a std::hash specialisation for T, so each hashed type must provide one.
template <class T>
std::size_t hashOf(const T& value)
{
    return std::hash<T>{}(value);
}

// The frame every touch is measured in: its centre is (100, 100), and straight up from there is
// (100, 0).
const kit::Rect chart(0, 0, 200, 200);

TEST(PieValueTypes, SlicesCompareAndHashWithoutColourOrLegendTag)
{
    // The point starts with a label overlay, so replacing it with none below is a real change.
    const PieChartDataPoint point = slices({4},
                                           OverlayType::label("x", kit::Color::white(), kit::Font::caption(), 0.5))[0];
    PieChartDataPoint copy = point;
    copy.colour = kit::Color::red();
    copy.legendTag = "Fruit";
    // Colour, legend tag and a negative-zero start angle must all be ignored by both equality and
    // the hash.
    copy.startAngle = -0.0;
    EXPECT_EQ(copy, point);
    EXPECT_EQ(hashOf(copy), hashOf(point));
    EXPECT_NE(slices({4})[0], point) << "a fresh id";
    // Each lambda changes exactly one compared field, and each change alone must break equality.
    for (auto change : std::initializer_list<void (*)(PieChartDataPoint&)>{
             [](PieChartDataPoint& p) { p.value = 5; }, [](PieChartDataPoint& p) { p.description.reset(); },
             [](PieChartDataPoint& p) { p.date = kit::Date{10}; },
             [](PieChartDataPoint& p) { p.label = OverlayType::none(); },
             [](PieChartDataPoint& p) { p.startAngle = 1; }, [](PieChartDataPoint& p) { p.amount = 1; }}) {
        PieChartDataPoint changed = point;
        change(changed);
        EXPECT_NE(changed, point);
    }
    // The format is applied to the raw value: 2.5 with "%.1f%%" gives "2.5%".
    EXPECT_EQ(slices({2.5})[0].formattedValue("%.1f%%", nullptr), "2.5%");

    EXPECT_EQ(hashOf(OverlayType::label("a", kit::Color::white(), kit::Font::caption(), 0.5)),
              hashOf(OverlayType::label("a", kit::Color::white(), kit::Font::caption(), 0.5)));
    // An icon with an empty name, a clear colour and zero sizes still hashes apart from none, so
    // the overlay's kind enters the hash.
    EXPECT_NE(hashOf(OverlayType::none()), hashOf(OverlayType::icon("", kit::Color::clear(), 0, 0)));

    // A data set compares and hashes its id, its points and its title.
    const PieDataSet set(slices({1, 2}), "Fruit");
    PieDataSet same = set;
    same.dataPoints[1].colour = kit::Color::green();
    PieDataSet other = set;
    other.legendTitle = "Veg";
    EXPECT_EQ(hashOf(same), hashOf(set));
    // set and same are equal because slice colour is ignored; other differs by title; a newly
    // constructed set gets its own id, so it is a third element even with the same points and
    // title.
    EXPECT_EQ((std::unordered_set<PieDataSet>{set, same, other, PieDataSet(set.dataPoints, "Fruit")}.size()), 3u);
}

TEST(PieChartData, ConstructionComputesWedgesFromTheTopAndOneLegendEntryPerDescribedSlice)
{
    std::vector<PieChartDataPoint> points = slices({1, 1, 2});
    points[1].description.reset();
    const auto data = pieData(points);
    const auto& p = data->dataSets->dataPoints;
    // Values 1, 1 and 2 sum to 4, giving spans of π/2, π/2 and π; the starts are −π/2, then −π/2 +
    // π/2 = 0, then π/2.
    const double expected[][2] = {{-pi / 2, pi / 2}, {0, pi / 2}, {pi / 2, pi}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(p[i].startAngle, expected[i][0]);
        EXPECT_DOUBLE_EQ(p[i].amount, expected[i][1]);
    }
    // Legend colours follow the slice index; slice 1 has no description, so only slices 0 and 2
    // get entries.
    auto entry = [&](int i) {
        return LegendData(p[i].id, p[i].description.value(), ColourStyle(sliceColour(i)), std::nullopt, 1,
                          ChartType::pie);
    };
    EXPECT_EQ(*data->legends, (std::vector{entry(0), entry(2)}));
    EXPECT_EQ(data->chartType, (ChartKind{ChartType::pie, DataSetType::single}));
    // A pie offers no touch location and no touch marker, even for a point on the pie.
    EXPECT_FALSE(data->touchPointLocation(*data->dataSets, {100, 0}, chart));
    EXPECT_TRUE(data->touchMarkerView({100, 0}, chart).isEmptyView());

    // Setting up again appends, one announcement per entry.
    Announcements announcements(*data);
    // A second setup appends without clearing: two more entries (4 in all) and one announcement
    // for each.
    data->setUpLegends();
    EXPECT_EQ(announcements.count, 2);
    EXPECT_EQ(data->legends->size(), 4u);

    // A lone slice starts at the top and spans the whole turn.
    const auto single = pieData(slices({42}));
    EXPECT_DOUBLE_EQ(single->dataSets->dataPoints[0].startAngle, -pi / 2);
    EXPECT_DOUBLE_EQ(single->dataSets->dataPoints[0].amount, 2 * pi);
}

// The wedges and the legend read the data as they are written: whole new
// slices, no slices, then slices again, the entries a decoration added kept
// behind the slices'.
TEST(PieChartData, WedgesAndLegendFollowEveryWriteOfTheSlices)
{
    const auto data = pieData(slices({1, 1, 2}));
    const LegendData marker(kit::UUID(), "Goal", ColourStyle(kit::Color::red()), std::nullopt, 2, ChartType::line);
    // An entry from outside the slices, appended after theirs; later writes must keep it behind
    // them.
    data->legends.modify([&](std::vector<LegendData>& list) { list.push_back(marker); });

    PieChartDataPoint added = slices({9})[0];
    // The preset angle is discarded: a write recomputes every wedge from the top.
    added.startAngle = 0.25;
    data->dataSets = PieDataSet({added}, "Other");
    EXPECT_DOUBLE_EQ(data->dataSets->dataPoints[0].startAngle, -pi / 2);
    EXPECT_DOUBLE_EQ(data->dataSets->dataPoints[0].amount, 2 * pi);
    const auto entryOf = [](const PieChartDataPoint& p) {
        return LegendData(p.id, p.description.value(), ColourStyle(p.colour), std::nullopt, 1, ChartType::pie);
    };
    // Each entry takes the slice's own colour, and the kept marker stays last.
    EXPECT_EQ(*data->legends, (std::vector{entryOf(added), marker}));

    data->dataSets = PieDataSet({}, "None");
    EXPECT_EQ(*data->legends, (std::vector{marker}));

    const std::vector<PieChartDataPoint> again = slices({3, 1});
    data->dataSets = PieDataSet(again, "Again");
    EXPECT_EQ(*data->legends, (std::vector{entryOf(again[0]), entryOf(again[1]), marker}));
    // For 3 and 1, slice 0 spans 1.5π from −π/2, so slice 1 starts at π and spans π/2.
    EXPECT_DOUBLE_EQ(data->dataSets->dataPoints[1].startAngle, -pi / 2 + 1.5 * pi);
    EXPECT_DOUBLE_EQ(data->dataSets->dataPoints[1].amount, pi / 2);
}

// A slice that cannot be drawn (not a number, infinite, below zero) gets no
// width; the others keep their shares of what can be drawn.
TEST(PieChartData, SlicesThatCannotBeDrawnLeaveTheOthersTheirShares)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Zero is included as well: it too gets no width. The drawable total is 100, so 40 takes 0.4
    // of the turn, and slice 2 starts that far past the top.
    for (const double odd : {nan, inf, -inf, -30.0, 0.0}) {
        const auto data = pieData(slices({40, odd, 30, 30}));
        const auto& p = data->dataSets->dataPoints;
        EXPECT_DOUBLE_EQ(p[0].amount, 0.4 * 2 * pi) << odd;
        EXPECT_DOUBLE_EQ(p[1].amount, 0) << odd;
        EXPECT_DOUBLE_EQ(p[2].amount, 0.3 * 2 * pi) << odd;
        EXPECT_DOUBLE_EQ(p[3].amount, 0.3 * 2 * pi) << odd;
        EXPECT_DOUBLE_EQ(p[2].startAngle, -pi / 2 + 0.4 * 2 * pi) << odd;
    }
    // Nothing to draw: no wedge has a width, and no touch meets one.
    const auto none = pieData(slices({nan, -1}));
    // With no drawable total the widths are exactly 0, not the result of dividing by zero.
    EXPECT_EQ(none->dataSets->dataPoints[0].amount, 0);
    EXPECT_EQ(none->dataSets->dataPoints[1].amount, 0);
}

// The index of the slice a touch at `p` selects, or -1.
int touchedIndex(PieChartData& data, kit::Point p)
{
    // Clearing first means a touch that selects nothing yields −1 rather than a stale earlier
    // selection.
    data.infoView.modify([](auto& info) { info.touchOverlayInfo.clear(); });
    data.beginTouch(p, chart);
    const auto& points = data.dataSets->dataPoints;
    // Matching uses equality, which ignores the legend tag the touch writes into the selected
    // slice.
    for (std::size_t i = 0; i < points.size() && !data.infoView->touchOverlayInfo.empty(); ++i)
        if (points[i] == data.infoView->touchOverlayInfo.front())
            return int(i);
    return -1;
}

TEST(PieChartData, TheTouchDirectionSelectsTheWedgeAndBoundariesGoToTheEarlierSlice)
{
    const auto quarters = pieData(slices({1, 1, 1, 1}));
    // Angles are measured clockwise from the right, with y pointing down. Slices span −90..0,
    // 0..90, 90..180 and 180..270. (190, 100) lies at exactly 0 and goes to slice 0, the earlier
    // one. (60, 60) lies at 225, inside slice 3. (900, −700) points at −45, inside slice 0.
    const std::pair<kit::Point, int> cases[] = {
        {{100, 10}, 0},                    // straight up: −90
        {{150, 60}, 0},   {{190, 100}, 0}, // straight right: 0, the boundary
        {{150, 140}, 1},  {{100, 190}, 1}, // straight down: 90
        {{60, 140}, 2},   {{10, 100}, 2},  // straight left: 180
        {{60, 60}, 3},    {{100, 100}, 1}, // the centre points straight down
        {{900, -700}, 0},                  // outside the pie: the direction alone counts
    };
    for (const auto& [p, index] : cases)
        EXPECT_EQ(touchedIndex(*quarters, p), index) << p.x << ", " << p.y;
    const auto two = pieData(slices({3, 1}));
    // Slice 0 spans −90..180 and slice 1 spans 180..270. (99, 10) points just short of 270, so it
    // falls in slice 1; (60, 140) points at 135, so it falls in slice 0.
    EXPECT_EQ(touchedIndex(*two, {99, 10}), 1) << "just left of straight up: just below 270";
    EXPECT_EQ(touchedIndex(*two, {60, 140}), 0);
    const auto single = pieData(slices({5}));
    // One full-turn slice takes every direction, including the centre.
    for (kit::Point p : {kit::Point{100, 0}, {200, 100}, {0, 100}, {99.9, 0}, {100, 100}})
        EXPECT_EQ(touchedIndex(*single, p), 0) << p.x << ", " << p.y;
}

TEST(PieChartData, ATouchTagsTheSliceReplacesTheTouchedPointsAndSendsIt)
{
    const auto data = pieData(slices({1, 1}));
    std::vector<PieChartDataPoint> sent;
    const auto subscription =
        data->touchedDataPointPublisher.sink([&](const PieChartDataPoint& p) { sent.push_back(p); });
    const std::vector<LegendData> legendBefore = *data->legends;
    const std::vector<PieChartDataPoint> before = data->dataSets->dataPoints;
    // (50, 150) points at 135°, inside slice 1 (90..270); the second touch at (50, 160) does too.
    // Each touch publishes once, so two points are sent.
    data->beginTouch({50, 150}, chart);
    // The tag changes no wedge and no legend entry.
    EXPECT_EQ(*data->legends, legendBefore);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(data->dataSets->dataPoints[i].startAngle, before[i].startAngle);
        EXPECT_EQ(data->dataSets->dataPoints[i].amount, before[i].amount);
    }
    data->beginTouch({50, 160}, chart);
    ASSERT_EQ(data->infoView->touchOverlayInfo.size(), 1u);
    EXPECT_EQ(data->infoView->touchOverlayInfo[0].id, data->dataSets->dataPoints[1].id);
    EXPECT_EQ(data->infoView->touchOverlayInfo[0].legendTag, "Languages");
    EXPECT_EQ(data->dataSets->dataPoints[1].legendTag, "Languages");
    EXPECT_EQ(data->dataSets->dataPoints[0].legendTag, "");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].legendTag, "Languages");

    // The legend entry of the first touched slice is emphasised while the touch lasts.
    const auto& legends = *data->legends;
    // legends[1] belongs to slice 1; the bar check never holds for a pie entry.
    EXPECT_TRUE(data->isPieLegendTouched(legends[1]));
    EXPECT_FALSE(data->isPieLegendTouched(legends[0]) || data->isBarLegendTouched(legends[1]));
    // Clearing the current-touch flag alone ends the emphasis.
    data->infoView.modify([](auto& info) { info.isTouchCurrent = false; });
    EXPECT_FALSE(data->isPieLegendTouched(legends[1]));
}

TEST(PieChartData, WithoutSlicesOrWithValuesSummingToZeroNoTouchFindsAnything)
{
    const auto empty = pieData({});
    EXPECT_FALSE(empty->hasData());
    EXPECT_TRUE(empty->legends->empty());
    int sent = 0;
    const auto subscription = empty->touchedDataPointPublisher.sink([&](const PieChartDataPoint&) { ++sent; });
    // Even with no slices, the touch records its location, the frame and the current flag, but it
    // selects and publishes nothing.
    empty->beginTouch({20, 30}, chart);
    EXPECT_TRUE(empty->infoView->isTouchCurrent);
    EXPECT_EQ(empty->infoView->touchLocation, (kit::Point{20, 30}));
    EXPECT_EQ(empty->infoView->chartSize, chart);
    EXPECT_TRUE(empty->infoView->touchOverlayInfo.empty());
    EXPECT_EQ(sent, 0);

    // Slices exist, so hasData holds, but their sum is zero, so no wedge has width and every touch
    // misses.
    const auto zero = pieData(slices({0, 0}));
    const auto& points = zero->dataSets->dataPoints;
    EXPECT_DOUBLE_EQ(points[0].startAngle, -pi / 2);
    EXPECT_TRUE(points[0].amount == 0 && points[1].amount == 0) << "no wedge has a width";
    EXPECT_TRUE(zero->hasData());
    for (kit::Point p : {kit::Point{100, 0}, {200, 100}, {100, 100}})
        EXPECT_EQ(touchedIndex(*zero, p), -1);
}

TEST(DoughnutChartData, SharesThePieBehaviourWithItsOwnStyle)
{
    // For 1 and 3, slice 1 takes three quarters of the turn, 1.5π; the 40 becomes the style's
    // stroke width.
    const auto data = doughnutData(slices({1, 3}), 40);
    EXPECT_EQ(data->chartType, (ChartKind{ChartType::pie, DataSetType::single}));
    EXPECT_EQ(data->chartStyle->strokeWidth, 40);
    EXPECT_EQ(data->legends->at(1).chartType, ChartType::pie);
    EXPECT_DOUBLE_EQ(data->dataSets->dataPoints[1].amount, 1.5 * pi);
    // (101, 99) points at −45°, inside slice 0 (−90..0); the hole does not stop selection by
    // direction.
    data->beginTouch({101, 99}, chart); // inside the hole
    EXPECT_EQ(data->infoView->touchOverlayInfo.at(0).id, data->dataSets->dataPoints[0].id);
}

} // namespace
