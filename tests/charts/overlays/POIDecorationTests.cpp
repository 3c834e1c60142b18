// The value and index markers: where they stand, their labels, legend
// entries and names to a screen reader, and how they draw in.
//
// Sections:
//   value markers        the line at its value, its label, its name to a screen reader
//   legend entries       one entry per marker name, added while the views are built
//   without a place      a marker without a number or data, and its animation
//   index markers        a marker at a data point, by the chart's spacing
//   labels               padded, filled, clipped and bordered; positioned labels' room

#include "POITest.h"

#include "charts/core/Legends.h"

namespace {

using namespace charts;
using namespace charts::testing;

// Caption labels: 6 points a character, 12 high with the fixed metrics.
class POITest : public AxisViewTest {
protected:
    // A chart whose body applies `decorate` afresh at every evaluation, as a
    // view rebuilt by its parent does; it re-evaluates whenever the chart
    // announces a change (its legend entries included).
    template <class Chart>
    struct Decorated {
        // The observed chart: `dynamicFields` lists only this member, so a change announced by the
        // chart is what makes the host evaluate `body` again; `decorate` is not observed.
        kit::ObservedObject<Chart> chartData;
        // Called by `body` with the chart on every evaluation, so each marker's view and its
        // legend registration are rebuilt each time.
        std::function<kit::View(const std::shared_ptr<Chart>&)> decorate;
        auto dynamicFields() { return std::tie(chartData); }
        // The chart is passed as its shared pointer, the same object the test holds, so tests can
        // read `legends` and `dataSets` from it after a rebuild.
        kit::View body() const { return decorate(chartData.object()); }
    };

    // Each call makes a fresh host at `size` and settles it, so callers can read its display list
    // and accessibility elements straight away.
    template <class Chart>
    kit::ViewHost& show(const std::shared_ptr<Chart>& chart,
                        std::function<kit::View(const std::shared_ptr<Chart>&)> decorate, kit::Size size)
    {
        // Assigning `host` destroys the previous host, so only one chart is shown at a time and a
        // reference returned by an earlier call must not be used after the next one.
        host = std::make_unique<kit::ViewHost>(Decorated<Chart>{chart, std::move(decorate)}, size);
        settle(*host);
        return *host;
    }

    template <class Chart>
    static kit::View valuePOI(const std::shared_ptr<Chart>& chart, const std::string& name, double value,
                              DisplayValue position, bool addToLegends = true)
    {
        return applyYAxisPOI(kit::View(kit::Color::clear()), chart, name, value, std::move(position),
                             kit::Font::caption(), kit::Color::black(), kit::Color::white(), kit::Color::blue(),
                             std::nullopt, kit::StrokeStyle{.lineWidth = 2, .dash = {3, 1}}, std::nullopt, std::nullopt,
                             addToLegends);
    }

    template <class Chart>
    static kit::View indexPOI(const std::shared_ptr<Chart>& chart, const std::string& name, std::int64_t index,
                              std::int64_t count, DisplayValue position)
    {
        // Green line, 2 wide and solid, with caption labels. The legend test tells an index
        // marker's entry from a value marker's by the green.
        return applyXAxisPOI(kit::View(kit::Color::clear()), chart, name, index, count, kit::Color::green(),
                             kit::Color::black(), kit::StrokeStyle{.lineWidth = 2}, std::move(position),
                             kit::Font::caption(), kit::Color::black(), kit::Color::white());
    }

    // Held by the fixture so the view host outlives `show` and stays readable until the next
    // `show` or the end of the test.
    std::unique_ptr<kit::ViewHost> host;
};

// Each case checks the line's place, width and colour, then the label's text and centre, then the
// one accessibility element. The line is 0 high at y 200 − 0.25 × 200 = 150 across the full 300.
TEST_F(POITest, AValueMarkerStandsAtItsValueWithItsLabelAndItsAccessibilityValue)
{
    // Bars of 0 and 100 in 300 × 200: the value 25 lies at y 150.
    struct Case {
        const char* name;
        DisplayValue position;
        // An empty string marks the case with no label; that case also expects no accessibility
        // element.
        std::string text;  // "" when no label
        kit::Point centre; // of the label's text
        std::string value; // accessibility name
    };
    // The formatter decides the drawn text ("#"), while the accessibility value still comes from
    // the specifier ("Target 25.00").
    const auto hash = std::make_shared<HashFormatter>();
    const Case cases[] = {
        {"centre", DisplayValue::center("%.0f", nullptr), "25", {150, 150}, "Target 25"},
        {"axis: outside the chart, left of the leading labels",
         DisplayValue::yAxis("%.1f", nullptr),
         "25.0",
         {-4, 150},
         "Target 25.0"},
        {"a formatter shows, the specifier announces",
         DisplayValue::center("%.2f", hash),
         "#",
         {150, 150},
         "Target 25.00"},
        {"nowhere", DisplayValue::none(), "", {}, ""},
    };
    // A fresh chart for each case, so legend entries and state from one case never reach the next.
    for (const Case& c : cases) {
        const auto chart = barData({0, 100});
        // Without animation the line is at full length on the first layout; the animation test
        // below shows no stroke before time passes.
        chart->disableAnimation = true;
        show<BarChartData>(chart, [&](const auto& data) { return valuePOI(data, "Target", 25, c.position); },
                           {300, 200});
        const std::vector<const kit::DisplayItem*> lines = strokes(*host);
        ASSERT_FALSE(lines.empty()) << c.name;
        expectRect(pathBounds(*lines.front()), kit::Rect(0, 150, 300, 0));
        EXPECT_EQ(lines.front()->strokeStyle.lineWidth, 2) << c.name;
        // Colours are compared as resolved components rather than as `kit::Color` values.
        EXPECT_EQ(std::get<kit::Color>(lines.front()->paint).components(), kit::Color::blue().resolved()) << c.name;
        const std::vector<DrawnText> texts = drawnTexts(*host);
        if (c.text.empty()) {
            EXPECT_TRUE(texts.empty()) << c.name;
            EXPECT_TRUE(accessibility(*host).empty()) << c.name;
            continue;
        }
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_EQ(texts[0].text, c.text) << c.name;
        // Centres must match to 1e-9: with the fixed metrics a label's position is exact
        // arithmetic, not rounded to pixels.
        EXPECT_NEAR(texts[0].bounds.midX(), c.centre.x, 1e-9) << c.name;
        EXPECT_NEAR(texts[0].bounds.midY(), c.centre.y, 1e-9) << c.name;
        // Each element is read as a pair of its value and its hint; every marker here reports the
        // hint "Point of interest".
        EXPECT_EQ(accessibility(*host),
                  (std::vector<std::pair<std::string, std::string>>{{c.value, "Point of interest"}}))
            << c.name;
    }
}

// Four cases put one value on a 100-wide chart, each expecting the short "%.2g" form. Text around
// the placeholder survives, as " kg" shows.
TEST_F(POITest, AValueOfHugeMagnitudeReadsShortAsTheAxisWritesItAndItsLabelFitsANarrowChart)
{
    // Bars of 0 and 4.5e12 in 100 × 200: "%.0f" would write 3140000000000,
    // 13 characters (78 points and 32 of padding: wider than the chart); the
    // axis writes such values "%.2g", 3.1e+12, and so does the marker. The
    // specifier's own digits still serve a value that reads short.
    struct Case {
        const char* name;
        double value;
        DisplayValue position;
        std::string text;
    };
    const Case cases[] = {
        {"centre", 3.14e12, DisplayValue::center("%.0f", nullptr), "3.1e+12"},
        {"axis", 3.14e12, DisplayValue::yAxis("%.0f", nullptr), "3.1e+12"},
        {"text around kept", 3.14e12, DisplayValue::center("%.0f kg", nullptr), "3.1e+12 kg"},
        {"a short value", 1.5e12, DisplayValue::center("%.0f", nullptr), "1.5e+12"},
    };
    for (const Case& c : cases) {
        const auto chart = barData({0, 4.5e12});
        chart->disableAnimation = true;
        show<BarChartData>(chart, [&](const auto& data) { return valuePOI(data, "Goal", c.value, c.position); },
                           {100, 200});
        const std::vector<DrawnText> texts = drawnTexts(*host);
        ASSERT_EQ(texts.size(), 1u) << c.name;
        EXPECT_EQ(texts[0].text, c.text) << c.name;
        // Only a centred label is checked against the chart's 0 to 100 width; an axis label stands
        // outside the chart by design.
        if (std::holds_alternative<DisplayValue::Center>(c.position.value)) {
            EXPECT_GE(texts[0].bounds.minX(), 0) << c.name;
            EXPECT_LE(texts[0].bounds.maxX(), 100) << c.name;
        }
    }
    // Everyday values keep the specifier's text.
    const auto chart = barData({0, 100});
    chart->disableAnimation = true;
    show<BarChartData>(chart,
                       [&](const auto& data) {
                           return valuePOI(data, "Goal", 25, DisplayValue::center("%.3f", nullptr));
                       },
                       {300, 200});
    // The display list is read again for the text, so the size check and the text check both see
    // the same settled layout.
    ASSERT_EQ(drawnTexts(*host).size(), 1u);
    EXPECT_EQ(drawnTexts(*host)[0].text, "25.000");
}

TEST_F(POITest, TheAccessibilityValueFillsTheOnePlaceholderAndCopiesEveryOtherCharacter)
{
    // The expectations read as: the name with " %@" appended is looked up as a key, and its first
    // "%@" takes the value.
    EXPECT_EQ(poiAccessibilityValue("Target", "42"), "Target 42");
    EXPECT_EQ(poiAccessibilityValue("50% line", "3"), "50% line 3");
    // The name's own "%@" is the first placeholder, so it takes the 7, and the appended "%@" stays
    // literal.
    EXPECT_EQ(poiAccessibilityValue("%d %@ %s", "7"), "%d 7 %s %@") << "only the first placeholder is filled";
    // With a table entry for "Goal %@" the translation is filled instead; the table is cleared at
    // the end so later tests see none.
    kit::StringTable::setActive({{"Goal %@", "Ziel: %@!"}});
    EXPECT_EQ(poiAccessibilityValue("Goal", "5"), "Ziel: 5!");
    kit::StringTable::setActive({});
}

// Eight markers share four names and one hidden one, yet the chart's legends hold exactly four
// entries.
TEST_F(POITest, EachMarkerNameGetsOneLegendEntryAcrossReRendersWhateverTheMarkerKind)
{
    const auto chart = barData({1, 2, 3});
    // A copy of the chart's own entry, taken before any marker is built, to check it stays first
    // and unchanged.
    const LegendData own = chart->legends->front();
    show<BarChartData>(chart,
                       [](const auto& data) {
                           return kit::VStack({valuePOI(data, "Target", 2, DisplayValue::none()),
                                               valuePOI(data, "Target", 3, DisplayValue::none()),
                                               indexPOI(data, "Q1", 0, 3, DisplayValue::none()),
                                               indexPOI(data, "Target", 1, 3, DisplayValue::none()),
                                               valuePOI(data, "Hidden", 1, DisplayValue::none(), false),
                                               valuePOI(data, "Sales", 1, DisplayValue::none()),
                                               valuePOI(data, "Cafe\u0301", 1, DisplayValue::none()),
                                               valuePOI(data, "Caf\u00e9", 1, DisplayValue::none())});
                       },
                       {300, 400});
    const std::vector<LegendData> legends = *chart->legends;
    // The expected count leaves no entry for "Hidden" (added with `addToLegends` false) and none
    // for "Sales".
    ASSERT_EQ(legends.size(), 4u) << "the set's own entry, Target, Q1 and one Café";
    EXPECT_EQ(legends[0], own);
    EXPECT_EQ(legends[1].legend, "Target");
    // A value marker's entry is a line entry with priority 2, its colour and stroke taken from the
    // marker: blue, 2 wide, dashed 3 on 1.
    EXPECT_EQ(legends[1].chartType, ChartType::line);
    EXPECT_EQ(legends[1].prioity, 2);
    EXPECT_EQ(legends[1].colour, ColourStyle(kit::Color::blue()));
    ASSERT_TRUE(legends[1].strokeStyle);
    EXPECT_EQ(legends[1].strokeStyle->strokeStyle(), (kit::StrokeStyle{.lineWidth = 2, .dash = {3, 1}}));
    EXPECT_EQ(legends[2].legend, "Q1");
    EXPECT_EQ(legends[2].colour, ColourStyle(kit::Color::green()));
    // Equal stroke styles still get distinct ids, so two entries never share one stroke object.
    EXPECT_NE(legends[1].strokeStyle->id, legends[2].strokeStyle->id) << "each copy of a stroke is a stroke of its own";
    // The decomposed and composed spellings of Café make one entry, and the entry keeps the
    // spelling written first.
    EXPECT_EQ(legends[3].legend, "Cafe\u0301");

    // Rebuilt again and again (every legend entry re-evaluates the chart's
    // views): the entries stay as first made.
    chart->metadata.modify([](ChartMetadata& m) { m.title = "Again"; });
    settle(*host);
    EXPECT_EQ(*chart->legends, legends);
}

// An entry added while the markers are built must reach the legend drawn in the same pass.
TEST_F(POITest, TheLegendShowsAnEntryAddedWhileTheChartsViewsAreBuilt)
{
    const auto chart = barData({1, 2, 3});
    show<BarChartData>(chart,
                       [](const auto& data) {
                           // `applyLegends` wraps the marker view, so the legend grid is built
                           // after the marker has registered "Target".
                           return applyLegends(valuePOI(data, "Target", 2, DisplayValue::none()), data,
                                               {kit::GridItem::flexible(10)}, 40, kit::Font::caption(),
                                               kit::Color::primary(), 0);
                       },
                       {300, 300});
    const std::vector<std::string> shown = texts(*host);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Target"), shown.end());
    // Two entries: the set's own and "Target".
    EXPECT_EQ(chart->legends->size(), 2u);
}

TEST_F(POITest, AMarkerWithoutANumberToStandAtOrWithoutDataShowsTheChartAloneAndStillJoinsTheLegend)
{
    // An empty cluster makes the mean 0 / 0.
    const auto grouped = groupedData({{1, 2}, {}});
    // The grouped chart still reports data, so only the 0 / 0 mean keeps the marker from drawing.
    ASSERT_TRUE(grouped->hasData());
    show<GroupedBarChartData>(grouped,
                              [](const auto& data) {
                                  // With no value given, `applyYAxisPOI` stands at the data's
                                  // mean, here NaN from the empty cluster: no line, no label, but
                                  // the legend entry is still added.
                                  return applyYAxisPOI(kit::View(kit::Color::clear()), data, "Mean",
                                                       DisplayValue::center("%.0f", nullptr));
                              },
                              {300, 200});
    EXPECT_TRUE(strokes(*host).empty());
    EXPECT_TRUE(drawnTexts(*host).empty());
    EXPECT_EQ(grouped->legends->back().legend, "Mean");

    // A chart with no points draws no line even for the fixed value 1, yet its legend still gains
    // "Target".
    const auto empty = barData({});
    show<BarChartData>(empty,
                       [](const auto& data) {
                           return valuePOI(data, "Target", 1, DisplayValue::center("%.0f", nullptr));
                       },
                       {300, 200});
    EXPECT_TRUE(strokes(*host).empty());
    EXPECT_EQ(empty->legends->back().legend, "Target");

    // The mean of a chart with data: 20 on the bars' axis from 0 to 30, two thirds up.
    const auto bars = barData({10, 20, 30});
    bars->disableAnimation = true;
    show<BarChartData>(bars,
                       [](const auto& data) {
                           return applyYAxisPOI(kit::View(kit::Color::clear()), data, "Mean", DisplayValue::none());
                       },
                       {300, 200});
    // Mean of 10, 20 and 30 is 20; on an axis from 0 to 30 in 200 high that is y 200 − 20 / 30 ×
    // 200 = 200 / 3.
    ASSERT_EQ(strokes(*host).size(), 1u);
    expectRect(pathBounds(*strokes(*host)[0]), kit::Rect(0, 200.0 / 3, 300, 0));

    // The mean follows the data written.
    bars->dataSets = BarDataSet(bars->dataSets->dataPoints, "Again");
    // Values become 70, 20 and 30: mean 40 on an axis now 0 to 70, so y is 200 − 40 / 70 × 200,
    // about 85.7.
    bars->dataSets.modify([](BarDataSet& set) { set.dataPoints[0].value = 70; });
    // A plain update, not a settle, is enough: the write to `dataSets` reaches the marker on the
    // next evaluation.
    host->update();
    ASSERT_EQ(strokes(*host).size(), 1u);
    expectRect(pathBounds(*strokes(*host)[0]), kit::Rect(0, 200 - 40.0 / 70 * 200, 300, 0));
}

TEST_F(POITest, TheMarkerLineDrawsInWithTheChartsAnimationAsItsLabelLayerAppears)
{
    // The bar style animates with an ease-in-out of 0.3 s: half the line
    // after 0.15 s, from the leading edge.
    const auto chart = barData({0, 100});
    show<BarChartData>(chart, [](const auto& data) { return valuePOI(data, "Target", 25, DisplayValue::none()); },
                       {300, 200});
    // Animation is left on here, so before any time passes the line has not begun and nothing is
    // stroked.
    EXPECT_TRUE(strokes(*host).empty());
    kit::Clock::advance(0.15);
    ASSERT_EQ(strokes(*host).size(), 1u);
    // At 0.15 s of 0.3 s the ease-in-out reaches half: the line runs from x 0 to 150 at the
    // value's height of 150.
    expectRect(pathBounds(*strokes(*host)[0]), kit::Rect(0, 150, 150, 0));
    kit::Clock::advance(0.15);
    expectRect(pathBounds(*strokes(*host)[0]), kit::Rect(0, 150, 300, 0));
}

// Each chart places the index by its own spacing: bars at slot centres, lines at points spread to
// both ends, horizontal bars down the height.
TEST_F(POITest, AnIndexMarkerStandsAtItsDataPointByTheChartsSpacingWithItsNameAsLabel)
{
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    // Bars in 400 × 200, four points: index 1 in the middle of the second slot.
    const auto bars = barData({1, 2, 3, 4});
    bars->disableAnimation = true;
    show<BarChartData>(bars,
                       [](const auto& data) {
                           return indexPOI(data, "Q2", 1, 4,
                                           DisplayValue::yAxis("%.3f", std::make_shared<HashFormatter>()));
                       },
                       {400, 200});
    // Four slots of 100 across 400: index 1's centre is 100 + 50 = 150, and the line runs the full
    // 200 height.
    expectRect(pathBounds(*strokes(*host).front()), kit::Rect(150, 0, 0, 200));
    ASSERT_EQ(drawnTexts(*host).size(), 1u);
    EXPECT_EQ(drawnTexts(*host)[0].text, "Q2") << "the name, whatever the specifier or formatter";
    EXPECT_EQ(drawnTexts(*host)[0].bounds.midX(), 150);
    // A label at the axis stands below the chart, its centre 10 under the 200-high plot.
    EXPECT_EQ(drawnTexts(*host)[0].bounds.midY(), 210) << "10 below the chart";
    // The accessibility value is the name followed by the index.
    EXPECT_EQ(accessibility(*host), (std::vector<std::pair<std::string, std::string>>{{"Q2 1", "Point of interest"}}));

    // A line of five points: index −1 a step before the leading edge.
    const auto line = lineChart(lineSet({1, 2, 3, 4, 5}));
    line->disableAnimation = true;
    show<LineChartData>(line,
                        [](const auto& data) {
                            return indexPOI(data, "Before", -1, 5, DisplayValue::center("", nullptr));
                        },
                        {400, 200});
    // Five points from edge to edge make steps of 400 / 4 = 100, so index −1 falls 100 before the
    // leading edge, outside the chart.
    expectRect(pathBounds(*strokes(*host).front()), kit::Rect(-100, 0, 0, 200));
    EXPECT_EQ(accessibility(*host),
              (std::vector<std::pair<std::string, std::string>>{{"Before -1", "Point of interest"}}));

    // Horizontal bars: the line lies across at the second of four slots.
    const auto horizontal = horizontalData({1, 2, 3, 4});
    horizontal->disableAnimation = true;
    show<HorizontalBarChartData>(horizontal,
                                 [](const auto& data) {
                                     return indexPOI(data, "Q2", 1, 4, DisplayValue::center("", nullptr));
                                 },
                                 {400, 200});
    // Horizontal bars split the 200 height into four slots of 50: index 1's centre is 50 + 25 =
    // 75.
    expectRect(pathBounds(*strokes(*host).front()), kit::Rect(0, 75, 400, 0));
    // A centred label stands at the middle of the width, 200, and on the line, 75.
    EXPECT_EQ(drawnTexts(*host)[0].bounds.midX(), 200);
    EXPECT_EQ(drawnTexts(*host)[0].bounds.midY(), 75);

    // Bars without slots: no line, no label.
    show<BarChartData>(bars,
                       [](const auto& data) { return indexPOI(data, "None", 0, 0, DisplayValue::center("", nullptr)); },
                       {400, 200});
    // A count of 0 gives no slots to place in, so the marker draws nothing.
    EXPECT_TRUE(strokes(*host).empty());
    EXPECT_TRUE(drawnTexts(*host).empty());
}

// A label view paired with the frame size it must settle to.
struct FrameCase {
    const char* name;
    kit::View label;
    kit::Size size;
};

TEST_F(POITest, LabelsArePaddedFilledClippedAndBorderedByTheirKind)
{
    // "25" in caption is 12 × 12.
    const auto bars = barData({1});
    const auto horizontal = horizontalData({1});
    const kit::Font font = kit::Font::caption();
    const kit::Color black = kit::Color::black(), white = kit::Color::white(), red = kit::Color::red();
    const kit::StrokeStyle stroke{.lineWidth = 3};
    // With "25" 12 × 12: padding 4 gives 20 × 20, the standard 16 gives 12 + 32 = 44, and a
    // formatter returning no text leaves 0 + 8 wide but 12 + 8 high.
    const FrameCase cases[] = {
        {"value on the axis: 4 all round",
         poiLabelAxis(*bars, 25, "%.0f", nullptr, font, black, white, red, std::nullopt, std::nullopt),
         {20, 20}},
        {"value in the centre: the standard 16",
         poiLabelCenter(*bars, 25, "%.0f", nullptr, font, black, white, red, stroke, std::nullopt, std::nullopt),
         {44, 44}},
        {"no padding",
         poiLabelCenter(*bars, 25, "%.0f", nullptr, font, black, white, red, stroke, std::nullopt, 0.0),
         {12, 12}},
        {"a formatter without text: still a label",
         poiLabelAxis(*bars, 25, "%.0f", std::make_shared<SilentFormatter>(), font, black, white, red, std::nullopt,
                      std::nullopt),
         {8, 20}},
        {"a bar on the axis: 4 more at top and bottom",
         poiAbscissaLabelAxis(*bars, "25", font, black, white, red, std::nullopt, std::nullopt),
         {20, 28}},
        {"also without padding",
         poiAbscissaLabelAxis(*bars, "25", font, black, white, red, std::nullopt, 0.0),
         {12, 20}},
        {"a horizontal bar on the axis",
         poiAbscissaLabelAxis(*horizontal, "25", font, black, white, red, std::nullopt, std::nullopt),
         {20, 20}},
        {"a bar in the centre",
         poiAbscissaLabelCenter(*bars, "25", font, black, white, red, stroke, std::nullopt, 2.0),
         {16, 16}},
    };
    for (const FrameCase& c : cases) {
        // Each label gets its own 200 × 200 host and the id "label", so its frame is measured
        // alone.
        kit::ViewHost labelHost(c.label.id("label"), {200, 200});
        settle(labelHost);
        EXPECT_EQ(frameOf(labelHost, "label").size, c.size) << c.name;
    }

    // The axis label of leading y-axis labels is a callout pointing at the
    // chart, bordered 1 wide; a custom shape replaces it for clip and border.
    kit::ViewHost callout(poiLabelAxis(*bars, 25, "%.0f", nullptr, font, black, white, red, std::nullopt, std::nullopt),
                          {20, 20});
    settle(callout);
    const auto borders = callout.displayList().itemsOfKind(kit::DisplayItem::Kind::stroke);
    ASSERT_EQ(borders.size(), 1u);
    // The callout is 16 wide with a tip at x 20, halfway up at y 10, so it points to the right of
    // the label.
    EXPECT_EQ(pathPoints(borders[0]->path), (std::vector<kit::Point>{{0, 20}, {16, 20}, {20, 10}, {16, 0}, {0, 0}}));
    EXPECT_EQ(borders[0]->strokeStyle, kit::StrokeStyle{});
    EXPECT_EQ(std::get<kit::Color>(borders[0]->paint).components(), red.resolved());
    const auto fills = callout.displayList().itemsOfKind(kit::DisplayItem::Kind::fill);
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(fills[0]->clips.size(), 1u);
    // The fill is clipped to the border's path, so fill and border share one outline.
    EXPECT_EQ(pathPoints(fills[0]->clips[0].path), pathPoints(borders[0]->path)) << "filled within the same shape";

    // A custom shape replaces the callout; with padding 4 the 12 × 12 text makes a 20 × 20 label.
    kit::ViewHost custom(poiLabelCenter(*bars, 25, "%.0f", nullptr, font, black, white, red, stroke,
                                        CustomLabelShape(BottomLabelShape()), 4.0),
                         {20, 20});
    settle(custom);
    const auto customBorder = custom.displayList().itemsOfKind(kit::DisplayItem::Kind::stroke);
    ASSERT_EQ(customBorder.size(), 1u);
    // The bottom shape's outline rises from the sides at y 6 to a peak at (10, 0), and its border
    // takes the 3-wide stroke passed in.
    EXPECT_EQ(pathPoints(customBorder[0]->path),
              (std::vector<kit::Point>{{0, 20}, {20, 20}, {20, 6}, {10, 0}, {0, 6}}));
    EXPECT_EQ(customBorder[0]->strokeStyle, stroke);
}

// The gap before a label is `distance` times the free room: 0.25 × (300 − 100) = 50 across, and
// 0.25 × (100 − 20) = 20 down.
TEST_F(POITest, APositionedLabelTakesItsShareOfTheFreeRoomOnceMeasuredAndNeverLeavesItsRow)
{
    struct Case {
        const char* name;
        PositionedPOILabel::Orientation orientation;
        double distance;
        kit::Size label;
        double gap; // before the label, after measuring
    };
    using O = PositionedPOILabel::Orientation;
    const Case cases[] = {
        {"a quarter of 300 − 100", O::horizontal, 0.25, {100, 20}, 50},
        {"against the leading edge", O::horizontal, 0, {100, 20}, 0},
        {"against the trailing edge", O::horizontal, 1, {100, 20}, 200},
        {"centred", O::horizontal, 0.5, {100, 20}, 100},
        // No room before it: the 400-wide row overflows its 300-wide frame
        // by 50 on each side, the label at the row's leading edge.
        {"wider than its row", O::horizontal, 0.5, {400, 20}, -50},
        {"down a column of 100", O::vertical, 0.25, {20, 20}, 20},
    };
    for (const Case& c : cases) {
        // A plain red view of the case's size stands in for the label, tagged so its frame can be
        // found.
        const kit::View content = kit::View(kit::Color::red()).frame(c.label.width, c.label.height).id("label");
        kit::ViewHost labelHost(kit::View(PositionedPOILabel([content] { return content; }, c.orientation, c.distance))
                                    .frame(300, 100)
                                    .id("row"),
                                {300, 100});
        const bool horizontal = c.orientation == O::horizontal;
        // Measured from the row's own origin, so the offset is the gap the label takes, whatever
        // the host places around the row.
        auto offset = [&] {
            const kit::Rect label = frameOf(labelHost, "label"), row = frameOf(labelHost, "row");
            return horizontal ? label.minX() - row.minX() : label.minY() - row.minY();
        };
        settle(labelHost);
        EXPECT_EQ(offset(), c.gap) << c.name;
    }

    // On a bar chart whose y-axis labels stand trailing, a value label at
    // 0.25 counts from the trailing edge: the 44-wide label "25" stands
    // 0.75 × (300 − 44) from the leading edge.
    const auto bars = barData({0, 100});
    // With y-axis labels trailing, a positioned label's fraction counts from the other edge.
    bars->chartStyle.modify([](BarChartStyle& s) { s.yAxisLabelPosition = YAxisLabelPosistion::trailing; });
    kit::ViewHost placed(poiLabelPosition(*bars, 0.25, 25, "%.0f", nullptr, kit::Font::caption(), kit::Color::black(),
                                          kit::Color::white(), kit::Color::red(), kit::StrokeStyle{}, std::nullopt,
                                          std::nullopt),
                         {300, 100});
    settle(placed);
    // The 44-wide label starts at 0.75 × (300 − 44) = 192, and its text sits 16 further in, inside
    // the standard padding.
    EXPECT_EQ(placed.displayList().textItem("25")->hostBounds().minX(), 192 + 16);
}

} // namespace
