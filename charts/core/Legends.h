#pragma once

#include "charts/core/CTChartData.h"
#include "charts/core/LegendRows.h"
#include "charts/core/ViewExtensions.h"
#include "kit/ui/ForEach.h"
#include "kit/ui/Grid.h"
#include "kit/ui/ObservedObject.h"
#include "kit/ui/Stacks.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace charts {

// The legend of a chart: one cell per entry of the chart data's `legends`,
// in list order, in a grid of `columns`. The entry of the touched bar, group
// or slice is drawn 1.2 times larger from its leading edge while the touch
// lasts. Each cell is named for accessibility by the entry's text (its
// series), "Legend" its hint, also when the entry lacks the paint or stroke its row needs and
// shows nothing.
template <ChartDataObject T>
struct LegendView {
    kit::ObservedObject<T> chartData;
    std::vector<kit::GridItem> columns;
    double width = 0;
    kit::Font font;
    kit::Color textColor;
    // How many of the entries are shown, from the first (all when absent).
    std::optional<std::size_t> shownEntries;

    auto dynamicFields() { return std::tie(chartData); }

    kit::View body() const
    {
        const std::vector<LegendData>& legends = *chartData->legends;
        const std::size_t count = std::min(legends.size(), shownEntries.value_or(legends.size()));
        const std::vector<LegendData> shown(legends.begin(), legends.begin() + std::ptrdiff_t(count));
        return kit::LazyVGrid(columns, kit::HorizontalAlignment::leading,
                              {kit::ForEach(shown, [this](const LegendData& legend) { return cell(legend); })});
    }

    // Whether the entry belongs to the first touched bar (or group) of a bar
    // chart, or to the first touched slice of a pie or doughnut chart.
    bool isBarLegendTouched(const LegendData& legend) const { return chartData->isBarLegendTouched(legend); }
    bool isPieLegendTouched(const LegendData& legend) const { return chartData->isPieLegendTouched(legend); }

private:
    kit::View cell(const LegendData& legend) const
    {
        auto enlarge = [](const kit::View& row) { return row.scaleEffect(1.2, kit::UnitPoint::leading()); };
        // The stack keeps the cell, and so its accessibility label and
        // value, when the entry has no symbol and text to draw.
        kit::View row = kit::ZStack({legendItemView(legend, width, font, textColor)});
        row = conditionalModifier(row, isBarLegendTouched(legend), enlarge);
        row = conditionalModifier(row, isPieLegendTouched(legend), enlarge);
        // A screen reader hears the row by its series.
        return row.accessibilityLabel(legend.legend).accessibilityHint("Legend");
    }
};

// Puts the chart's legend under the chart, `topPadding` and
// legendGapUnderChart below it; a chart
// without data is shown without a legend. Where the chart's frame is short
// of room the legend shows its first two rows, or its first, or nothing,
// each in its turn among the parts of the chart (partPriority); a legend
// cut short says, under its rows, how many entries it leaves out ("+36
// more"), which a screen reader hears as the legend's rows are: by its
// text, "Legend" its hint.
// The gap between a chart and its legend rows, beside the legend's own top
// padding: a stack's standard spacing.
inline constexpr double legendGapUnderChart = 8;

template <ChartDataObject ChartData>
struct Legends {
    kit::ObservedObject<ChartData> chartData;
    std::vector<kit::GridItem> columns;
    double width = 0;
    kit::Font font;
    kit::Color textColor;
    double topPadding = 0;

    auto dynamicFields() { return std::tie(chartData); }

    kit::View body(const kit::View& content) const
    {
        return kit::If(
            chartData->hasData(),
            [&] {
                // The gap under the chart belongs to the rows, so that a
                // legend that has given way leaves all its room to the
                // parts that outrank it (the category labels first).
                return asDecorationOf(kit::VStack(kit::HorizontalAlignment::center, 0, {content, legend()}),
                                      chartData.object().get());
            },
            [&] { return content; });
    }

private:
    // What a legend cut short says of the entries it leaves out.
    kit::View moreText(std::size_t leftOut) const
    {
        const std::string text = "+" + std::to_string(leftOut) + " more";
        return kit::Text(kit::Verbatim{text})
            .font(font)
            .foregroundColor(textColor)
            .lineLimit(1)
            .accessibilityLabel(text)
            .accessibilityHint("Legend");
    }

    // All the rows; where the chart's frame is short of room the first two
    // and what they leave out, or the first, or nothing: the rows past the
    // second give way first, the first last (partPriority).
    kit::View legend() const
    {
        const auto rows = [this](std::optional<std::size_t> count) {
            return kit::View(LegendView<ChartData>{.chartData = chartData.object(),
                                                   .columns = columns,
                                                   .width = width,
                                                   .font = font,
                                                   .textColor = textColor,
                                                   .shownEntries = count ? std::optional(*count * columns.size())
                                                                         : std::nullopt})
                .padding(kit::Edge::top, legendGapUnderChart + topPadding);
        };
        const std::size_t perRow = std::max<std::size_t>(1, columns.size());
        const std::size_t entries = chartData->legends->size();
        const std::size_t all = (entries + perRow - 1) / perRow;
        const auto firstRows = [&](std::size_t r) {
            if (r >= all)
                return rows(std::nullopt);
            return kit::View(
                kit::VStack(kit::HorizontalAlignment::leading, 2, {rows(r), moreText(entries - r * perRow)}));
        };
        std::vector<kit::GiveWayForm> forms;
        if (all > 2)
            forms.push_back({partPriority::legendRowsPastTwo, rows(std::nullopt)});
        if (all > 1)
            forms.push_back({partPriority::secondLegendRow, firstRows(2)});
        forms.push_back({partPriority::firstLegendRow, firstRows(1)});
        return givingWay(chartData.object().get(), kit::Axis::vertical, std::move(forms));
    }
};

// `view` with the chart's legend under it.
template <ChartDataObject ChartData>
kit::View applyLegends(const kit::View& view, std::shared_ptr<ChartData> chartData, std::vector<kit::GridItem> columns,
                       double width, kit::Font font, kit::Color textColor, double topPadding)
{
    return view.modifier(Legends<ChartData>{.chartData = std::move(chartData),
                                            .columns = std::move(columns),
                                            .width = width,
                                            .font = std::move(font),
                                            .textColor = textColor,
                                            .topPadding = topPadding});
}

} // namespace charts
