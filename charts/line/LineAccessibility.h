#pragma once

#include "charts/core/AccessibilityRectangle.h"
#include "charts/core/ChartAccessibility.h"
#include "charts/core/DataSetProtocols.h"
#include "charts/core/SharedSelf.h"
#include "kit/base/Localization.h"
#include "kit/ui/AccessibilityElements.h"
#include "kit/ui/Stacks.h"
#include "kit/ui/View.h"

#include <functional>
#include <memory>
#include <vector>

namespace charts {

// Element `index` of `count` given the frame and area of its point's band
// in a chart of `bounds`, and known by its index.
inline kit::AccessibilityElementContent inItsBand(kit::AccessibilityElementContent content, int count, int index,
                                                  const kit::Rect& bounds)
{
    const kit::Path band = count > 1 ? AccessibilityRectangle{count, index}.path(bounds) : kit::Path::rect(bounds);
    content.frame = band.boundingRect().intersection(bounds);
    content.area = band;
    content.id = kit::AnyKey(index);
    return content;
}

// The accessibility element of point `index` of a line, named by what
// the point shows: its x-axis label (or, without one, its description),
// the line's title when `series` (a chart of several lines), and its value
// as a screen reader hears it, a ranged point's range after it ("Jan, 58",
// "Jan, North, 58", "Jan, 58, range 48 to 68"); its description, when not
// its name already, says the rest. Its frame is its point's share of the
// chart's width at full height (AccessibilityRectangle; the whole chart
// for a line of one point), within the chart's `bounds`. A point the set
// no longer has (or a set that is gone) gets nothing.
template <class ChartData, CTSingleDataSetProtocol DataSet>
kit::AccessibilityElementContent accessibilityElementContent(const ChartData& chartData, const DataSet* dataSet,
                                                             int index, bool series, const kit::Rect& bounds)
{
    kit::AccessibilityElementContent content{.localizeLabel = false, .localizeHint = false};
    if (!dataSet || index < 0 || static_cast<std::size_t>(index) >= dataSet->dataPoints.size())
        return content;
    const auto& point = dataSet->dataPoints[static_cast<std::size_t>(index)];
    const auto& info = *chartData.infoView;
    const std::string& unit = chartData.accessibilityUnit;
    std::string value = spokenValue(point.value, info.touchSpecifier, info.touchFormatter, unit);
    if constexpr (requires { point.lowerValue; })
        value += ", range " +
                 spokenRange(point.lowerValue, point.upperValue, info.touchSpecifier, info.touchFormatter, unit);
    const std::string description = point.description.value_or("");
    const std::string category = point.xAxisLabel.value_or(description);
    content.label =
        spokenList({kit::localized(category), series ? kit::localized(dataSet->legendTitle) : std::string(), value});
    content.hint = category == description ? std::string() : description;
    return inItsBand(std::move(content), static_cast<int>(dataSet->dataPoints.size()), index, bounds);
}

// Where the keyboard on point `index` of a line of `count` touches the
// chart of `bounds`: at the point's place across, halfway down (a line's
// touch reads the place across only).
inline kit::Point lineFocusLocation(int count, int index, const kit::Rect& bounds)
{
    const double x = count > 1 ? bounds.width() * double(index) / double(count - 1) : bounds.midX();
    return {x, bounds.midY()};
}

// One accessibility element per point of the set, in index order, standing
// in one view; each point's area, its share of the chart's width at full
// height (AccessibilityRectangle), is filled grey at opacity 1e-9 so that it
// shows nothing (its paths, which hang on the count alone, are kept while
// the count and the frame stay). Each is a stop of the keyboard, which
// touches the chart at the point. The elements' texts are made when they
// are asked for, from the chart data as it then stands (`findSet` finds the
// set in it, null once it is gone); chart data no shared pointer owns has
// them made now, and takes no touch.
template <class ChartData, CTSingleDataSetProtocol DataSet>
kit::View accessibilityViewBody(const ChartData& chartData, const DataSet& dataSet,
                                std::function<const DataSet*(const ChartData&)> findSet, bool series = false)
{
    const int count = static_cast<int>(dataSet.dataPoints.size());
    if (count == 0)
        return kit::ZStack(kit::Alignment::center(), {});
    std::function<kit::AccessibilityElementContent(int, const kit::Rect&)> element;
    if (std::shared_ptr<const ChartData> owner = sharedSelf(chartData)) {
        element = [owner, findSet = std::move(findSet), series](int index, const kit::Rect& bounds) {
            const DataSet* set = findSet(*owner);
            kit::AccessibilityElementContent content = accessibilityElementContent(*owner, set, index, series, bounds);
            if (set) {
                const auto chart = std::const_pointer_cast<ChartData>(owner);
                content.onFocusChange =
                    touchWhileFocused(chart, lineFocusLocation(static_cast<int>(set->dataPoints.size()), index, bounds),
                                      bounds);
            }
            return content;
        };
    } else {
        auto contents = std::make_shared<std::vector<kit::AccessibilityElementContent>>();
        contents->reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index)
            contents->push_back(accessibilityElementContent(chartData, &dataSet, index, series, kit::Rect()));
        element = [contents, count](int index, const kit::Rect& bounds) {
            return inItsBand((*contents)[static_cast<std::size_t>(index)], count, index, bounds);
        };
    }
    kit::AccessibilityElementAreas areas{[count](int index, const kit::Rect& rect) {
                                             return AccessibilityRectangle{count, index}.path(rect);
                                         },
                                         kit::Color::gray().opacity(1e-9), static_cast<std::size_t>(count)};
    return kit::ZStack(
        kit::Alignment::center(),
        {kit::AccessibilityElements(count, std::move(element), std::move(areas)).accessibilityFocusable()});
}

} // namespace charts
