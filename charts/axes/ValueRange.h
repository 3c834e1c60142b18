#pragma once

#include "charts/axes/LineBarChartDataObject.h"
#include "charts/core/DataFunctions.h"
#include "charts/core/DataSetProtocols.h"

#include <algorithm>
#include <variant>

namespace charts {

// Chart data with axes whose data set answers the data functions (its
// largest, smallest and average value): its value range can be worked out.
template <class T>
concept ValueRangeChartData = LineBarChartDataObject<T> && DataFunctionsProtocol<typename T::SetType>;

// The lowest value of the value axis, by the style's baseline: 0; the data's
// smallest value; or the given value unless the data fall below it (the
// data win a tie). A smallest value that is not a number is passed through.
inline double lowestValueFor(const Baseline& baseline, double smallest)
{
    if (const auto* withMaximum = std::get_if<Baseline::MinimumWithMaximum>(&baseline.value))
        return smallest > withMaximum->of ? withMaximum->of : smallest;
    return smallest;
}

// The highest value of the value axis, by the style's top line: the data's
// largest value, or the given value unless the data rise above it. A
// largest value that is not a number is passed through.
inline double highestValueFor(const Topline& topLine, double largest)
{
    if (const auto* maximum = std::get_if<Topline::Maximum>(&topLine.value))
        return largest <= maximum->of ? maximum->of : largest;
    return largest;
}

// Both ends of the value axis.
struct ChartValueEnds {
    double lowest = 0;
    double highest = 0;
};

// Chart data whose bars stand on the zero line: its value axis always holds
// 0, so that every bar, rising from it or hanging from it, ends at its
// value's place on the axis.
template <class T>
concept BarsFromZero = requires
{
    T::barsStandOnZero;
}
&&T::barsStandOnZero;

// The ends of the value axis for data from `smallest` to `largest` (the
// finite values only; 0 and 0 without any): by the baseline and the top
// line (lowestValueFor, highestValueFor); a zero baseline, and bars
// standing on zero (`keepsZero`), keep 0 on the axis on whichever side of
// the data it falls, so values below it stand on the axis too. An axis whose ends meet
// is widened to reach 0 (or 1, for values all 0), so that every value has
// a place on it.
inline ChartValueEnds valueAxisEnds(const Baseline& baseline, const Topline& topLine, ValueEnds data, bool keepsZero)
{
    const bool zero = keepsZero || std::holds_alternative<Baseline::Zero>(baseline.value);
    double lowest = zero ? std::min(0.0, lowestValueFor(baseline, data.smallest))
                         : lowestValueFor(baseline, data.smallest);
    double highest = highestValueFor(topLine, data.largest);
    if (zero)
        highest = std::max(highest, 0.0);
    if (lowest == highest) {
        lowest = std::min(lowest, 0.0);
        highest = std::max(highest, 0.0);
        if (lowest == highest)
            highest = lowest + 1;
    }
    return {lowest, highest};
}

// Both ends of the value axis (valueAxisEnds), from one pass over the
// points where the data set gives both of its ends at once (valueEnds).
template <ValueRangeChartData ChartData>
ChartValueEnds chartValueEnds(const ChartData& chartData)
{
    const auto& set = chartData.dataSets.get();
    ValueEnds ends;
    if constexpr (requires { chartData.dataSetValueEnds(); })
        // Chart data that reads its set's ends along with more of its points gives them itself.
        ends = chartData.dataSetValueEnds();
    else if constexpr (requires { set.valueEnds(); })
        ends = set.valueEnds();
    else
        ends = {set.smallestValue(), set.largestValue()};
    return valueAxisEnds(chartData.chartStyle->baseline, chartData.chartStyle->topLine, ends, BarsFromZero<ChartData>);
}

// The lowest value of the value axis (chartValueEnds). Nothing is cached:
// every call reads the current style and data sets.
template <ValueRangeChartData ChartData>
double lowestChartValue(const ChartData& chartData)
{
    return chartValueEnds(chartData).lowest;
}

// The highest value of the value axis (chartValueEnds).
template <ValueRangeChartData ChartData>
double highestChartValue(const ChartData& chartData)
{
    return chartValueEnds(chartData).highest;
}

// Highest minus lowest value, each worked out afresh, lowest first. Not
// clamped: negative when a baseline above the data's top puts the lowest
// above the highest.
template <ValueRangeChartData ChartData>
double chartValueRange(const ChartData& chartData)
{
    const double lowest = lowestChartValue(chartData);
    const double highest = highestChartValue(chartData);
    return highest - lowest;
}

// The mean of the data, as the data set works it out (not a number for a
// set with nothing to count).
template <ValueRangeChartData ChartData>
double chartAverageValue(const ChartData& chartData)
{
    return chartData.dataSets->averageValue();
}

} // namespace charts
