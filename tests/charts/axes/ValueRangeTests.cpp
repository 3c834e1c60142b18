#include "AxesTest.h"

#include "charts/axes/YAxisLabelValues.h"

#include <cmath>
#include <limits>

namespace {

using namespace charts;
using namespace charts::testing;

static_assert(ValueRangeChartData<ValueChart> && GetDataProtocol<ValueChart>);
static_assert(!ValueRangeChartData<TestAxisChart>, "a data set without data functions has no value range");
static_assert(HorizontalChartData<HorizontalValueChart> && !HorizontalChartData<ValueChart>);

const double nan = std::numeric_limits<double>::quiet_NaN();

// The value range of every bar class is tested row by row in
// BarValueRangeTests; here, what holds for any chart with axes.

// Values that are not finite numbers have no place on an axis: the ends
// come from the others, and the given ends stand where none is left.
TEST(ValueRange, ValuesThatAreNotFiniteNumbersAreLeftOutOfTheEnds)
{
    const double inf = std::numeric_limits<double>::infinity();
    const auto lone = std::make_shared<ValueChart>(std::vector<double>{nan},
                                                   axisStyle(Baseline::minimumWithMaximum(4), Topline::maximum(4)));
    EXPECT_EQ(lone->minValue(), 0);
    EXPECT_EQ(lone->maxValue(), 4);
    const auto among = std::make_shared<ValueChart>(std::vector<double>{12, inf, -inf, nan, 30},
                                                    axisStyle(Baseline::minimumValue(), Topline::maximumValue()));
    EXPECT_EQ(among->minValue(), 12);
    EXPECT_EQ(among->maxValue(), 30);
    EXPECT_EQ(among->range(), 18);
}

// A zero baseline keeps 0 on the axis on either side of the data; an axis
// whose ends meet reaches 0, or runs from 0 to 1.
TEST(ValueRange, AZeroBaselineKeepsZeroOnTheAxisAndNoAxisIsWithoutASpan)
{
    const auto ends = [](std::vector<double> values, Baseline baseline) {
        const auto chart = std::make_shared<ValueChart>(values, axisStyle(baseline, Topline::maximumValue()));
        return std::pair{chart->minValue(), chart->maxValue()};
    };
    EXPECT_EQ(ends({-30, -12, -45}, Baseline::zero()), (std::pair{-45.0, 0.0}));
    EXPECT_EQ(ends({-30, 12, 40}, Baseline::zero()), (std::pair{-30.0, 40.0}));
    EXPECT_EQ(ends({3, 7}, Baseline::zero()), (std::pair{0.0, 7.0}));
    EXPECT_EQ(ends({-30, -12}, Baseline::minimumValue()), (std::pair{-30.0, -12.0})) << "a line keeps its ends";
    EXPECT_EQ(ends({42}, Baseline::minimumValue()), (std::pair{0.0, 42.0}));
    EXPECT_EQ(ends({-5, -5}, Baseline::minimumValue()), (std::pair{-5.0, 0.0}));
    EXPECT_EQ(ends({0, 0}, Baseline::minimumValue()), (std::pair{0.0, 1.0}));
}

// Gives "+n" for a value that is not negative, and nothing for a negative one.
struct PositiveOnly : kit::NumberFormatter {
    std::optional<std::string> string(double value) const override
    {
        if (value < 0)
            return std::nullopt;
        return "+" + std::to_string(int(value));
    }
};

// Writes every number as a text longer than a label written short.
struct Wordy : kit::NumberFormatter {
    std::optional<std::string> string(double value) const override
    {
        return value == 0 ? "nothing at all" : "a great many";
    }
};

struct LabelCase {
    const char* name;
    std::vector<double> values;
    YAxisLabelType type;
    std::int64_t count;
    std::optional<std::vector<std::string>> custom;
    std::string specifier;
    NumberFormatterPtr formatter;
    std::vector<std::string> expected;
};

TEST(YAxisLabelValues, NumericLabelsSpreadTheRangeLowestFirstAndCustomLabelsAreTakenAsTheyStand)
{
    const auto positive = std::make_shared<PositiveOnly>();
    const auto wordy = std::make_shared<Wordy>();
    using V = std::vector<std::string>;
    const LabelCase cases[] = {
        {"two labels", {0, 10}, YAxisLabelType::numeric, 2, {}, "%.0f", nullptr, V{"0", "10"}},
        {"five labels", {-20, 80}, YAxisLabelType::numeric, 5, {}, "%.0f", nullptr, V{"-20", "5", "30", "55", "80"}},
        {"ends that meet reach 0", {4, 4}, YAxisLabelType::numeric, 3, {}, "%.1f", nullptr, V{"0.0", "2.0", "4.0"}},
        // 0.175 and 0.25 both read "0.2" to a tenth: every label takes a digit more.
        {"labels that would read alike",
         {0.1, 0.4},
         YAxisLabelType::numeric,
         5,
         {},
         "%.1f",
         nullptr,
         V{"0.10", "0.18", "0.25", "0.33", "0.40"}},
        // Told apart they would read "0.000000001" ...: longer than a label
        // may be, so written short.
        {"tiny values", {1e-9, 3e-9}, YAxisLabelType::numeric, 3, {}, "%.0f", nullptr, V{"1e-09", "2e-09", "3e-09"}},
        // 1.125e12, 2.25e12 and 3.375e12 to two significant digits, ties to even.
        {"huge values written short",
         {0, 4.5e12},
         YAxisLabelType::numeric,
         5,
         {},
         "$%.0f",
         nullptr,
         V{"$0", "$1.1e+12", "$2.2e+12", "$3.4e+12", "$4.5e+12"}},
        {"short labels that would read alike take a digit more",
         {1e12, 1.04e12},
         YAxisLabelType::numeric,
         5,
         {},
         "%.0f",
         nullptr,
         V{"1e+12", "1.01e+12", "1.02e+12", "1.03e+12", "1.04e+12"}},
        {"eight characters are not long",
         {0, 1e7},
         YAxisLabelType::numeric,
         2,
         {},
         "%.0f",
         nullptr,
         V{"0", "10000000"}},
        {"a formatter's long texts stand",
         {0, 4e12},
         YAxisLabelType::numeric,
         2,
         {},
         "%.0f",
         wordy,
         V{"nothing at all", "a great many"}},
        {"a value a rounding below 0 reads 0",
         {-0.3, 0.6},
         YAxisLabelType::numeric,
         4,
         {},
         "%.1f",
         nullptr,
         V{"-0.3", "0.0", "0.3", "0.6"}},
        {"an invalid specifier", {0, 3}, YAxisLabelType::numeric, 2, {}, "%d", nullptr, V{"0", "3"}},
        {"the formatter, or the specifier where it gives nothing",
         {-20, 80},
         YAxisLabelType::numeric,
         3,
         {},
         "%.1f",
         positive,
         V{"-20.0", "+30", "+80"}},
        {"one label: the lowest value", {2, 9}, YAxisLabelType::numeric, 1, {}, "%.0f", nullptr, V{"2"}},
        {"no labels", {2, 9}, YAxisLabelType::numeric, 0, {}, "%.0f", nullptr, V{}},
        {"a negative count", {2, 9}, YAxisLabelType::numeric, -3, {}, "%.0f", nullptr, V{}},
        {"custom", {2, 9}, YAxisLabelType::custom, 7, V{"a", "b", "c"}, "%.0f", nullptr, V{"a", "b", "c"}},
        {"custom without labels", {2, 9}, YAxisLabelType::custom, 7, std::nullopt, "%.0f", nullptr, V{}},
    };
    for (const LabelCase& c : cases) {
        TestAxisStyle style;
        style.yAxisLabelType = c.type;
        style.yAxisNumberOfLabels = c.count;
        const auto chart = std::make_shared<ValueChart>(c.values, style);
        chart->yAxisLabels = c.custom;
        EXPECT_EQ(yAxisLabelValues(*chart, c.specifier, c.formatter), c.expected) << c.name;
    }
}

} // namespace
