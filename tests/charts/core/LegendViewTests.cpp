/*
 * Tests of a chart's legend view: which symbol and text each entry draws, how a touched bar entry
 * grows, the names its cells give a screen reader, when legends go under a chart, and the count a
 * cut-short legend reports. Each test fills a TestChart, or the BarLikeChart below, with legend
 * entries, hosts the view through legendOf or applyLegends in a ViewHost of fixed size, and reads
 * the display list or the accessibility elements. Changes to the chart's data or touch state show
 * only after host.update(), so tests call it before reading again.
 */
#include "ChartViewTest.h"

#include "charts/core/CTChartData.h"
#include "charts/core/Legends.h"

#include <set>

namespace {

using namespace charts;
using namespace charts::testing;

// A chart whose legend emphasises, as a bar chart does, the entry whose id
// is the first touched point's id.
class BarLikeChart : public TestChart {
public:
    using TestChart::TestChart;
    // True only while a touch is current, an overlay point exists and this entry's id is the first
    // overlay point's id, so an ended touch emphasises no entry even if its overlay points remain.
    bool isBarLegendTouched(const LegendData& legend) const override
    {
        const auto& info = *infoView;
        return !info.touchOverlayInfo.empty() && info.isTouchCurrent && legend.id == info.touchOverlayInfo.front().id;
    }
};

// Entries made here take a kit::UUID() as id, not a data point's id, and the priority 1 unless
// given.
LegendData entry(std::string text, ChartType type, ColourStyle colour, std::optional<Stroke> stroke = std::nullopt,
                 int prioity = 1)
{
    return LegendData(kit::UUID(), std::move(text), std::move(colour), std::move(stroke), prioity, type);
}

// A two-column grid of flexible columns with spacing 10, caption font and red text colour; the 40
// is the length of a line sample, and a circle or square symbol is half of it, 20 on a side.
template <class Chart>
kit::View legendOf(const std::shared_ptr<Chart>& chart)
{
    return LegendView<Chart>{
        chart, {kit::GridItem::flexible(10), kit::GridItem::flexible(10)}, 40, kit::Font::caption(), kit::Color::red()};
}

using LegendViewTest = UiTest;

TEST_F(LegendViewTest, SymbolsFollowTheEntryKindAndNeedTheirPaintAndStroke)
{
    // With its start point reset and one stop left, this gradient draws nothing on a bar entry
    // ("no points") but still draws as a line sample's stroke ("gradient line").
    ColourStyle colours(std::vector{kit::Color::red(), kit::Color::blue()}, kit::UnitPoint::top(),
                        kit::UnitPoint::bottom());
    colours.startPoint.reset();
    colours.stops = std::vector{GradientStop{kit::Color::red(), 0}};
    ColourStyle nothing(kit::Color::red());
    // Without a colour this style gives a line entry no paint, so "no paint" is dropped.
    nothing.colour.reset();
    auto chart = std::make_shared<TestChart>(std::vector<TestPoint>{});
    chart->legends = {entry("Pie", ChartType::pie, ColourStyle(kit::Color::green())),
                      entry("Bar", ChartType::bar, ColourStyle(kit::Color::blue())),
                      entry("Line", ChartType::line, ColourStyle(kit::Color::orange()), defaultStroke()),
                      entry("no stroke", ChartType::line, ColourStyle(kit::Color::red())),
                      entry("no paint", ChartType::line, nothing, defaultStroke()),
                      entry("no points", ChartType::bar, colours),
                      entry("gradient line", ChartType::line, colours, defaultStroke())};
    kit::ViewHost host(legendOf(chart), {300, 200});
    // Only four of seven entries draw: a line without stroke, a line without paint and a bar whose
    // gradient lacks points draw neither symbol nor text.
    EXPECT_EQ(texts(host), (std::vector<std::string>{"Pie", "Bar", "Line", "gradient line"}));

    // A circle and a square half the width on a side; a line sample the width long in a 3-high frame.
    const auto fills = host.displayList().itemsOfKind(kit::DisplayItem::Kind::fill);
    // The Pie circle and the Bar square.
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0]->path, kit::Path::ellipse(kit::Rect(0, 0, 20, 20)));
    EXPECT_EQ(fills[1]->path, kit::Path::rect(kit::Rect(0, 0, 20, 20)));
    const auto strokes = host.displayList().itemsOfKind(kit::DisplayItem::Kind::stroke);
    // The Line sample and the gradient line sample.
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0]->frame.size, (kit::Size{40, 3}));
    EXPECT_EQ(strokes[0]->path.elements().back().point, (kit::Point{40, 0}));
    EXPECT_EQ(strokes[0]->strokeStyle, defaultStroke().strokeStyle());
    // A line sample's gradient runs from leading to trailing, whatever the entry's points.
    const auto* gradient = std::get_if<kit::LinearGradient>(&strokes[1]->paint);
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(std::pair(gradient->startPoint, gradient->endPoint),
              std::pair(kit::UnitPoint::leading(), kit::UnitPoint::trailing()));
    // Line texts take the legend's text colour; the others keep the inherited one.
    EXPECT_EQ(host.displayList().textItem("Line")->color, kit::Color::red().resolved());
    EXPECT_EQ(host.displayList().textItem("Pie")->color, kit::Color::primary().resolved());
    EXPECT_EQ(host.displayList().textItem("Bar")->color, kit::Color::primary().resolved());

    // Clearing the entries and updating leaves nothing drawn at all.
    chart->legends = {};
    host.update();
    EXPECT_TRUE(host.displayList().items.empty());
    // A chart without points shows the no-data view's own text instead.
    kit::ViewHost noData(CustomNoDataView<TestChart>{std::make_shared<TestChart>(std::vector<TestPoint>{},
                                                                                 kit::Text("No data"))},
                         {300, 200});
    EXPECT_EQ(texts(noData), std::vector<std::string>{"No data"});
}

TEST_F(LegendViewTest, TouchedEntryGrowsFromItsLeadingEdgeWhileTheTouchLasts)
{
    auto chart = std::make_shared<BarLikeChart>(std::vector<TestPoint>{TestPoint(1), TestPoint(2)});
    const auto& points = chart->dataSets->dataPoints;
    chart->legends = {LegendData(points[0].id, "First", ColourStyle(kit::Color::red()), std::nullopt, 1,
                                 ChartType::bar),
                      LegendData(points[1].id, "Second", ColourStyle(kit::Color::blue()), std::nullopt, 1,
                                 ChartType::bar)};
    kit::ViewHost host(legendOf(chart), {300, 200});
    const kit::Rect before = host.displayList().textItem("Second")->hostBounds();
    // The touch's x of 1 picks the point at index 1, whose id is the "Second" entry's.
    chart->beginTouch({1, 0}, kit::Rect(0, 0, 100, 100));
    host.update();
    const kit::Rect grown = host.displayList().textItem("Second")->hostBounds();
    // Only the touched entry is scaled, by 1.2 across.
    EXPECT_NEAR(host.displayList().textItem("Second")->transform.a, 1.2, 1e-9);
    EXPECT_NEAR(host.displayList().textItem("First")->transform.a, 1.0, 1e-9);
    EXPECT_GT(grown.minX(), before.minX());
    EXPECT_NEAR(grown.width(), before.width() * 1.2, 1e-6);
    // Clearing isTouchCurrent alone, with the overlay points kept, ends the emphasis, since the
    // override checks it.
    chart->infoView.modify([](auto& info) { info.isTouchCurrent = false; });
    host.update();
    EXPECT_NEAR(host.displayList().textItem("Second")->transform.a, 1.0, 1e-9);
}

TEST_F(LegendViewTest, CellsAreNamedByTheirSeries)
{
    // "Swift" is localized to "Martinet" for this test, both as drawn text and as the cell's
    // label; the table is emptied at the end so later tests see none.
    kit::StringTable::setActive({{"Swift", "Martinet"}});
    auto chart = std::make_shared<TestChart>(std::vector<TestPoint>{});
    chart->legends = {entry("Swift", ChartType::pie, ColourStyle(kit::Color::orange())),
                      entry("Mean", ChartType::line, ColourStyle(kit::Color::red()), defaultStroke(), 2),
                      entry("No stroke", ChartType::line, ColourStyle(kit::Color::red())),
                      entry("Bars", ChartType::bar, ColourStyle(kit::Color::red()))};
    kit::ViewHost host(legendOf(chart), {300, 200});
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& element : host.accessibilityElements())
        found.emplace_back(element.label, element.hint);
    // Each cell is its entry's text (a localizable key), a legend's row; an
    // entry that draws nothing keeps its cell and its name.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{
                         {"Martinet", "Legend"}, {"Mean", "Legend"}, {"No stroke", "Legend"}, {"Bars", "Legend"}}));
    // "Bars" is the fourth entry, so with two columns it lands under "Mean", 154 to the right of
    // the first cell's text.
    EXPECT_NEAR(host.displayList().textItem("Bars")->hostBounds().minX(),
                host.displayList().textItem("Martinet")->hostBounds().minX() + 154, 1e-6)
        << "in the second column of the second row";
    kit::StringTable::setActive({});
}

TEST_F(LegendViewTest, LegendsGoUnderAChartWithDataOnly)
{
    auto chart = std::make_shared<TestChart>(std::vector<TestPoint>{});
    chart->legends = {entry("Swift", ChartType::pie, ColourStyle(kit::Color::orange()))};
    // The chart content is a blue fill, the first fill item below.
    const kit::View content = kit::View(kit::Color::blue()).frame(200, 100).id("chart");
    kit::ViewHost host(applyLegends(content, chart, {kit::GridItem::flexible(10)}, 40, kit::Font::caption(),
                                    kit::Color::primary(), 18),
                       {400, 300});
    // With no data points no legend is drawn.
    EXPECT_TRUE(texts(host).empty());
    // Adding one point gives the chart data, so the legend appears on update.
    chart->dataSets.modify([](TestSet& set) { set.dataPoints.push_back(TestPoint(3)); });
    host.update();
    // The row (a 20-point circle) starts the stack's spacing plus the top padding below the chart.
    const auto fills = host.displayList().itemsOfKind(kit::DisplayItem::Kind::fill);
    ASSERT_EQ(fills.size(), 2u);
    // 8 is the stack's spacing and 18 the top padding passed as the last argument above.
    EXPECT_NEAR(pathBounds(*fills[1]).minY(), frameOf(host, "chart").maxY() + 8 + 18, 1e-6);
}

// A legend cut short to the rows its frame has room for says how many
// entries it leaves out, as text and to a screen reader (as a part of the
// legend); one with room for every row says nothing more.
TEST_F(LegendViewTest, ALegendCutShortSaysHowManyEntriesItLeavesOut)
{
    auto chart = std::make_shared<TestChart>(std::vector<TestPoint>{TestPoint(3)});
    std::vector<LegendData> entries;
    for (int i = 0; i < 40; ++i)
        entries.push_back(
            entry("Language " + std::to_string(i + 1), ChartType::pie, ColourStyle(kit::Color::orange())));
    chart->legends = entries;
    const auto shown = [&](kit::Size size) {
        // The chart takes at least 150, so at the smallest heights tried no legend row fits.
        const kit::View content = kit::View(kit::Color::blue()).frame(kit::FlexFrame{.minHeight = 150});
        kit::ViewHost host(applyLegends(content, chart, {kit::GridItem::flexible(10), kit::GridItem::flexible(10)}, 40,
                                        kit::Font::caption(), kit::Color::primary(), 12),
                           size);
        host.update();
        std::string more;
        // Heard as part of the legend, as its rows are.
        for (const kit::AccessibilityElement& e : labelElements(host, "Legend"))
            if (e.label.starts_with("+"))
                more = e.label;
        int cells = 0;
        for (const std::string& text : texts(host))
            cells += text.starts_with("Language ");
        return std::pair{cells, more};
    };
    std::set<int> seen;
    // Heights from 160 to 1200 in steps of 10 cover no room, some rows and room for all 40
    // entries.
    for (double height = 160; height <= 1200; height += 10) {
        const auto [cells, more] = shown({800, height});
        seen.insert(cells);
        // The "+N more" part is heard only when some but not all entries are shown; for example 4
        // cells shown gives "+36 more".
        EXPECT_EQ(more, cells == 40 || cells == 0 ? "" : "+" + std::to_string(40 - cells) + " more") << height;
    }
    // Rows hold two cells, so counts come in pairs; 40 entries fill 20 rows, and only no rows, one
    // row, two rows or all rows were seen across the heights.
    EXPECT_EQ(seen, (std::set<int>{0, 2, 4, 40})) << "no rows, one, two, all";
}

} // namespace
