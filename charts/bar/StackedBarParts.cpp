/*
 * Draws the parts of one stacked column and names them for a screen reader. body reads the
 * column's frame, works out the total once and lists the points in reverse in a VStack, so the
 * first point ends up lowest. partView picks the fill for each group's colour. Each part that can
 * be drawn then gets its label and hint, and becomes a keyboard stop when focusAction is set.
 */
#include "charts/bar/StackedBarParts.h"

#include "charts/bar/BarGeometry.h"
#include "charts/core/ChartAccessibility.h"
#include "kit/base/Localization.h"
#include "kit/ui/ForEach.h"
#include "kit/ui/GeometryReader.h"
#include "kit/ui/Stacks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace charts {

namespace {

// The part of `point`, `height` high, in its group's colour; none when that
// colour lacks a member its kind needs.
std::optional<kit::View> partView(const StackedBarDataPoint& point, double height)
{
    // The generic lambda is instantiated for whatever fill type viewForFill passes, so one call
    // yields a PartBar of that fill.
    return viewForFill(point.group.colour,
                       [height]<class Fill>(Fill fill) { return PartBar<Fill>(std::move(fill), height); });
}

} // namespace

double StackElementSubView::partHeight(const StackedBarDataPoint& dataPoint, double height) const
{
    return stackedPartHeight(dataPoint.value, dataSet.totalValue(), height);
}

kit::View StackElementSubView::body() const
{
    // The copy lets the GeometryReader closure hold its own data set, formatter and focusAction
    // instead of pointing at this view.
    const StackElementSubView self = *this;
    return kit::GeometryReader([self](const kit::GeometryProxy& proxy) {
        // The total once per column, not once per part (partHeight sums it).
        const double total = self.dataSet.totalValue();
        // The test is written negated so that a NaN total, which fails every comparison, also
        // draws nothing, as does an infinite one.
        if (!(std::isfinite(total) && total > 0))
            return kit::EmptyView();
        const std::vector<StackedBarDataPoint>& points = self.dataSet.dataPoints;
        // A VStack lays out its first child on top, so reversing puts points[0] at the bottom:
        // points A, B, C are stacked C, B, A from the top.
        const std::vector<StackedBarDataPoint> topDown(points.rbegin(), points.rend());
        return kit::VStack(kit::HorizontalAlignment::center, 0,
                           {kit::ForEach(topDown, [&](const StackedBarDataPoint& point) {
                               const std::optional<kit::View> part =
                                   partView(point, stackedPartHeight(point.value, total, proxy.size.height));
                               if (!part)
                                   return kit::EmptyView();
                               const kit::View named =
                                   part
                                       ->accessibilityLabel(kit::Verbatim{spokenList(
                                           {kit::localized(self.dataSet.setTitle), kit::localized(point.group.title),
                                            spokenValue(point.value, self.specifier, self.formatter, self.unit)})})
                                       .accessibilityHint(kit::Verbatim{point.description.value_or("")});
                               // Without focusAction the part still has its label and hint but is
                               // not a keyboard stop.
                               if (!self.focusAction)
                                   return named;
                               // The index is looked up by id in the original bottom-up order
                               // because the position in topDown is reversed; with duplicate ids
                               // the first match wins.
                               const auto at = std::find_if(points.begin(), points.end(),
                                                            [&](const auto& p) { return p.id == point.id; });
                               return named.accessibilityFocusable(self.focusAction(std::size_t(at - points.begin())));
                           })});
    });
}

} // namespace charts
