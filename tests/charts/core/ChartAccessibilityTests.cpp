// The texts a screen reader hears of a chart: numbers in groups of digits,
// values with their unit, ranges, shares, lists and counts, and the line
// that sums a chart of values up; and the keyboard on a mark touching its
// chart.

#include "TestChartData.h"
#include "charts/core/ChartAccessibility.h"
#include "tests/kit/ui/UiTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace charts;

TEST(SpokenText, NumbersAreGroupedByThreesAndOtherTextsLeftAsTheyAre)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1,000"},
        {"52895", "52,895"},
        {"96555", "96,555"},
        {"1234567", "1,234,567"},
        {"-1234.5", "-1,234.5"},
        {"+1000", "+1,000"},
        {"12.3456", "12.3456"},
        {"1000.", "1,000."},
        // Not plain decimal numbers: a formatter's text, exponents, non-numbers.
        {"1e+12", "1e+12"},
        {"1.2E+5", "1.2E+5"},
        {"inf", "inf"},
        {"-nan", "-nan"},
        {"$1000", "$1000"},
        {"10 %", "10 %"},
        {"", ""},
        {"-", "-"},
    };
    for (const auto& [text, spoken] : cases)
        EXPECT_EQ(spokenNumber(text), spoken) << text;
}

TEST(SpokenText, ValuesRangesSharesListsAndCounts)
{
    EXPECT_EQ(spokenValue(52895, "%.0f", nullptr, "lines"), "52,895 lines");
    EXPECT_EQ(spokenValue(52895.4, "%.1f", nullptr, ""), "52,895.4");
    EXPECT_EQ(spokenValue(2.5, "%.0f", nullptr, "kg"), "2 kg"); // printf's rounding, half to even
    EXPECT_EQ(spokenRange(46, 1066, "%.0f", nullptr, "units"), "46 to 1,066 units");
    // A value that cannot be drawn leaves a gap, and is heard as none.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(spokenValue(nan, "%.0f", nullptr, "lines"), "no value");
    EXPECT_EQ(spokenValue(-inf, "%.0f", nullptr, ""), "no value");
    EXPECT_EQ(spokenRange(46, inf, "%.0f", nullptr, "units"), "no value");
    EXPECT_EQ(spokenRange(nan, 66, "%.0f", nullptr, "units"), "no value");
    // 52,895 of 75,951 lines: 69.64 %.
    EXPECT_EQ(spokenShare(52895.0 / 75951.0), "69.6 %");
    EXPECT_EQ(spokenShare(1), "100.0 %");
    EXPECT_EQ(spokenShare(0.00049), "0.0 %");
    EXPECT_EQ(spokenList({"C++", "", "52,895 lines", "69.6 %"}), "C++, 52,895 lines, 69.6 %");
    EXPECT_EQ(spokenList({"", ""}), "");
    EXPECT_EQ(spokenCount(1, "bar", "bars"), "1 bar");
    EXPECT_EQ(spokenCount(0, "bar", "bars"), "0 bars");
    EXPECT_EQ(spokenCount(12, "bar", "bars"), "12 bars");
}

TEST(SpokenText, AChartOfValuesIsSummedUpByItsKindMarksAndRangeOfFiniteValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::vector<double> values;
        const char* line;
    };
    const Case cases[] = {
        {{58, 71, 76, 72}, "Bar chart of 4 bars, from 58 to 76 units"},
        {{1500, -2000.4, nan, 9000}, "Bar chart of 4 bars, from -2,000 to 9,000 units"},
        {{7, 7}, "Bar chart of 4 bars, all 7 units"},
        {{nan, inf, -inf}, "Bar chart of 4 bars"},
        {{}, "Bar chart of 4 bars"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valuesChartLine("Bar", "4 bars", c.values, "%.0f", nullptr, "units"), c.line);
    EXPECT_EQ(chartSummary("By quarter", "Bar chart of 4 bars"), "By quarter. Bar chart of 4 bars");
    EXPECT_EQ(chartSummary("", "Bar chart of 4 bars"), "Bar chart of 4 bars");
    EXPECT_EQ(chartSummary("By quarter", ""), "By quarter");
}

using KeyboardTouch = UiTest;

TEST_F(KeyboardTouch, AMarkReachedTouchesItsChartAndLeftEndsTheTouch)
{
    auto data = std::make_shared<charts::testing::TestChart>(
        std::vector<charts::testing::TestPoint>{charts::testing::TestPoint(1), charts::testing::TestPoint(2),
                                                charts::testing::TestPoint(3)});
    std::weak_ptr<charts::testing::TestChart> weak = data;
    std::vector<kit::Point> touched;
    data->onTouch = [&](kit::Point at, const kit::Rect&) { touched.push_back(at); };
    // The test chart's lookup takes the point whose index the touch's x names.
    const std::function<void(bool)> onFocus = touchWhileFocused(data, {1.5, 40}, kit::Rect(0, 0, 300, 200));
    onFocus(true);
    EXPECT_TRUE(data->infoView->isTouchCurrent);
    EXPECT_EQ(data->infoView->touchLocation, (kit::Point{1.5, 40}));
    EXPECT_EQ(data->infoView->chartSize, kit::Rect(0, 0, 300, 200));
    ASSERT_EQ(data->infoView->touchOverlayInfo.size(), 1u);
    EXPECT_EQ(data->infoView->touchOverlayInfo[0].value, 2);
    EXPECT_EQ(touched.size(), 1u);
    onFocus(false);
    EXPECT_FALSE(data->infoView->isTouchCurrent);
    EXPECT_TRUE(data->infoView->touchOverlayInfo.empty());
    EXPECT_EQ(data->infoView->touchLocation, (kit::Point{1.5, 40})) << "the last location stays";
    // Chart data that is gone is left alone.
    data.reset();
    EXPECT_TRUE(weak.expired());
    onFocus(true);
    EXPECT_EQ(touched.size(), 1u);
}

} // namespace
