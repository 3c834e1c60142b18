#pragma once

#include "charts/core/CTChartData.h"
#include "charts/core/ValueText.h"
#include "kit/base/Point.h"
#include "kit/base/Rect.h"
#include "kit/ui/View.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace charts {

// What a screen reader hears of a chart: the chart as one element, named
// by its title and described by a line that sums it up, holding its marks,
// each named by what it shows (a slice: "C++, 52,895 lines, 69.6 %"; a bar:
// its category, series and value; a point: its x label and value) and each
// a stop of the keyboard that shows the chart's touch read-out for it.

// A formatted number as a screen reader is given it: its whole part in
// groups of three digits ("52,895", "-1,234.5"); any other text (a
// formatter's, "inf", "1.2e+12") as it is.
std::string spokenNumber(const std::string& text);

// A value as spoken: its value text (a formatter's when given, else the
// specifier's) in groups of digits, then the unit when there is one
// ("52,895 lines"). A value that is not a finite number, drawn as a gap,
// is "no value".
std::string spokenValue(double value, std::string_view specifier, const NumberFormatterPtr& formatter,
                        const std::string& unit);

// A range as spoken: "46 to 66", then the unit; "no value" when either end
// is not a finite number.
std::string spokenRange(double lower, double upper, std::string_view specifier, const NumberFormatterPtr& formatter,
                        const std::string& unit);

// A share of the whole in per cent, to a tenth: "69.6 %".
std::string spokenShare(double fraction);

// The parts that are not empty, a comma and a blank between them.
std::string spokenList(const std::vector<std::string>& parts);

// "1 bar", "4 bars": a count and the word for one thing or more.
std::string spokenCount(std::size_t count, const std::string& one, const std::string& more);

// The line that sums a chart up: its subtitle (if any), then what it is
// ("Pie chart of 2 slices, the largest Go at 70.0 %"), a full stop between.
std::string chartSummary(const std::string& subtitle, const std::string& what);

// What a chart of values is: "Bar chart of 4 bars, from 58 to 76", the
// lowest and highest of the finite `values` as spoken (nothing of them
// when none is finite).
std::string valuesChartLine(const std::string& kind, const std::string& marks, const std::vector<double>& values,
                            std::string_view specifier, const NumberFormatterPtr& formatter, const std::string& unit);

// `chart` as one element to a screen reader: a chart named `title` (as it
// stands), described by `summary`, its marks within it.
kit::View asChartElement(const kit::View& chart, const std::string& title, const std::string& summary);

// What the keyboard on a mark does to the chart: it shows the touch
// read-out for the mark, as a touch at `location` in the chart's `frame`
// (the frame a touch overlay gives, in the same coordinates) would, and
// leaves it as the end of a touch does. Chart data that is gone is left.
template <ChartDataObject ChartData>
std::function<void(bool)> touchWhileFocused(const std::shared_ptr<ChartData>& chartData, kit::Point location,
                                            kit::Rect frame)
{
    std::weak_ptr<ChartData> weak = chartData;
    return [weak, location, frame](bool focused) {
        const std::shared_ptr<ChartData> data = weak.lock();
        if (!data)
            return;
        if (focused)
            data->beginTouch(location, frame);
        else
            data->endTouch();
    };
}

} // namespace charts
