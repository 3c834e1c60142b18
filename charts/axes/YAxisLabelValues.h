#pragma once

#include "charts/axes/GetDataProtocol.h"
#include "charts/axes/LineBarChartDataObject.h"
#include "charts/core/ValueText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace charts {

// The text of one axis value: the formatter's text when a formatter is
// given and yields one, otherwise the printf-style text of the specifier.
inline std::string axisValueText(double value, std::string_view specifier, const NumberFormatterPtr& formatter)
{
    if (formatter)
        if (std::optional<std::string> text = formatter->string(value))
            return *text;
    return specifierText(specifier, value);
}

// The most labels a value axis shows. A column of more could be read on no
// screen, and every label is a view of its own, so a larger count is taken
// as this many: the labels still run from the lowest value to the top.
inline constexpr std::int64_t maxAxisLabelCount = 1000;

// The texts of `count` values evenly spread from `lowest` over `span`:
// lowest + step × i with step = span / (count − 1), each multiplied out
// rather than added up, formatted by `text`. Fewer than one label gives no
// texts, and one label the lowest value alone, so nothing is divided by
// zero; more than maxAxisLabelCount give that many.
// The specifier `specifier` with `more` digits: its own precision raised
// when it is a plain floating or general conversion ("%.1f" and 2 give
// "%.3f", "%.2g" and 1 "%.3g"), else a general one of 1 + `more`
// significant digits.
std::string withMoreDigits(std::string_view specifier, int more);

// The values of spreadLabelValues, lowest first.
std::vector<double> spreadValues(double lowest, double span, std::int64_t count);

// `texts` of `values` (ascending) as they read, unless two different values
// read the same: then all of them written with as many more digits
// (withMoreDigits) as tell every two apart, up to what a double holds. Two
// equal labels on an axis would name two places by one value.
std::vector<std::string> toldApart(const std::vector<double>& values, std::vector<std::string> texts,
                                   std::string_view specifier);

// The most characters a value label may take as its specifier writes it.
// A longer one (a value of a trillion to the unit, or a billionth told
// apart from its neighbours) would crowd the plot into a corner.
inline constexpr std::size_t longestValueLabel = 8;

// The specifier `specifier` in its short form: its floating conversion a
// general one of two significant digits ("%.2g", which writes 4.5e+12 and
// 1.1e-09), what stands around it kept.
std::string shortForm(std::string_view specifier);

// `texts` of `values` (ascending) as they read, unless one of them is
// longer than longestValueLabel and than the specifier writes -1 (a
// specifier asking for many digits writes every value long): then all of them in the specifier's short
// form (shortForm), told apart (toldApart).
std::vector<std::string> shortWhereLong(const std::vector<double>& values, std::vector<std::string> texts,
                                        std::string_view specifier);

// The text of one value that a marker reads off the value axis: the
// formatter's ("" when it gives none) when one is given, otherwise the
// specifier's, written short where it runs long (shortWhereLong), so that a
// marker among labels of a trillion reads as they do and its label fits the
// chart.
std::string axisMarkerText(double value, std::string_view specifier, const NumberFormatterPtr& formatter);

template <class Text>
std::vector<std::string> spreadLabelValues(double lowest, double span, std::int64_t count, Text text)
{
    if (count <= 0)
        return {};
    count = std::min(count, maxAxisLabelCount);
    std::vector<std::string> labels;
    labels.reserve(static_cast<std::size_t>(count));
    labels.push_back(text(lowest));
    if (count == 1)
        return labels;
    const double step = span / static_cast<double>(count - 1);
    for (std::int64_t i = 1; i < count; ++i) {
        // A value a rounding away from 0 is 0 (not "-0").
        const double value = lowest + step * static_cast<double>(i);
        labels.push_back(text(std::abs(value) < std::abs(step) * 1e-9 ? 0.0 : value));
    }
    return labels;
}

// The texts of the value labels, lowest value first. With custom labels,
// the chart's yAxisLabels (none: no texts). Otherwise yAxisNumberOfLabels
// values evenly spread from minValue over the range (spreadLabelValues),
// each the formatter's text or, when it gives none, the specifier's, told
// apart (toldApart); without a formatter, written short where they run long
// (shortWhereLong).
template <class ChartData>
requires LineBarChartDataObject<ChartData> && GetDataProtocol<ChartData> std::vector<std::string>
yAxisLabelValues(const ChartData& chartData, std::string_view specifier, const NumberFormatterPtr& formatter)
{
    const auto& style = *chartData.chartStyle;
    if (style.yAxisLabelType == YAxisLabelType::custom)
        return chartData.yAxisLabels->value_or(std::vector<std::string>{});
    const double range = chartData.range();
    const double lowest = chartData.minValue();
    const std::vector<double> values = spreadValues(lowest, range, style.yAxisNumberOfLabels);
    std::vector<std::string> texts =
        toldApart(values,
                  spreadLabelValues(lowest, range, style.yAxisNumberOfLabels,
                                    [&](double value) { return axisValueText(value, specifier, formatter); }),
                  specifier);
    // A formatter's texts are the caller's own.
    return formatter ? texts : shortWhereLong(values, std::move(texts), specifier);
}

// The texts of the extra line's value labels, lowest value first: none
// without an extra line; otherwise the line style's yAxisNumberOfLabels
// values spread from the line's own lower end (its baseline) over its
// drawing range (upper end − lower end + 1e-11), each formatted with
// `specifier` alone, told apart (toldApart) and written short where they
// run long (shortWhereLong). A line whose ends meet (one
// value, or values all alike, on their own extremes) has one label, its
// level, at the bottom where the line is drawn: the same number three times
// would name three places by one value. The chart's own data, style and
// formatter play no part.
template <LineBarChartDataObject ChartData>
std::vector<std::string> extraYAxisLabelValues(const ChartData& chartData, std::string_view specifier)
{
    const std::optional<ExtraLineData>& extraLine = *chartData.extraLineData;
    if (!extraLine)
        return {};
    const bool level = extraLine->upperEnd() - extraLine->lowerEnd() <= 0;
    const std::int64_t count = level ? std::min<std::int64_t>(extraLine->style.yAxisNumberOfLabels, 1)
                                     : extraLine->style.yAxisNumberOfLabels;
    const std::vector<double> values = spreadValues(extraLine->lowerEnd(), extraLine->drawingRange(), count);
    return shortWhereLong(values,
                          toldApart(values,
                                    spreadLabelValues(extraLine->lowerEnd(), extraLine->drawingRange(), count,
                                                      [&](double value) { return specifierText(specifier, value); }),
                                    specifier),
                          specifier);
}

} // namespace charts
