#pragma once

#include "charts/core/CTChartData.h"
#include "charts/core/ViewExtensions.h"
#include "kit/ui/ForEach.h"
#include "kit/ui/ObservedObject.h"
#include "kit/ui/Stacks.h"
#include "kit/ui/Text.h"

#include <tuple>

namespace charts {

// The chart's title and subtitle above the chart. When the style places the
// touch information in the header, the same row shows at its right end the
// value and description of every touched point, each on one line, and the
// title as much of the rest of the row as it needs. A chart without data is
// shown without a title. Where the chart's frame is short of room the
// subtitle gives way, then the touched values' room in the row (they are
// then shown over the plot's top trailing corner), then the title, each in
// its turn among the parts of the chart (partPriority).
template <ChartDataObject ChartData>
struct HeaderBox {
    kit::ObservedObject<ChartData> chartData;

    auto dynamicFields() { return std::tie(chartData); }

    kit::View body(const kit::View& content) const
    {
        return kit::If(
            chartData->hasData(), [&] { return decorated(content); }, [&] { return content; });
    }

private:
    // The touch information in the header row, or the title block above the chart.
    kit::View decorated(const kit::View& content) const
    {
        if (chartData->chartStyle->infoBoxPlacement.template is<InfoBoxPlacement::Header>())
            return asDecorationOf(headerLayout(content), chartData.object().get());
        return asDecorationOf(kit::VStack(kit::HorizontalAlignment::leading, 0, {titleBlock(), content}),
                              chartData.object().get());
    }

    // The title row: the touched values keep the width of their longest
    // text at its right end, never broken across lines (a value split in
    // two would read as two); the title block at its left end takes the
    // width it needs of the rest first, wrapping only where the row is
    // narrower than that; the values' side takes what is left, and the
    // spacer between them keeps them apart.
    //
    // Where the chart's frame is short of room the row gives way: the
    // subtitle first, then the values' room (they stand over the chart's
    // top trailing corner instead, so that a touch still reads its value),
    // then the title.
    kit::View headerLayout(const kit::View& content) const
    {
        const auto row = [&](const kit::View& title) {
            const kit::View touchSide = kit::HStack(kit::VerticalAlignment::center, 0,
                                                    {kit::Spacer(), touchBlock().fixedSize(true, false)})
                                            .frame(kit::FlexFrame{.maxWidth = kit::infinity})
                                            .layoutPriority(1);
            return kit::HStack(kit::VerticalAlignment::center, 0, {title.layoutPriority(2), kit::Spacer(), touchSide});
        };
        const void* data = chartData.object().get();
        const kit::View header = givingWay(data, kit::Axis::vertical,
                                           {{partPriority::subtitle, row(titleAndSubtitle())},
                                            {partPriority::touchedValue, row(titleText())},
                                            {partPriority::title, titleText()}},
                                           kit::Edge::bottom, decorationGap);
        const kit::View overChart =
            givingWay(data, kit::Axis::vertical,
                      {{partPriority::touchedValue, kit::EmptyView()}, {kit::neverGivesWay, touchBlockOverChart()}});
        return kit::VStack(kit::HorizontalAlignment::leading, 0,
                           {header, content.overlay(overChart, kit::Alignment::topTrailing())});
    }

    // The title and the subtitle are texts to a screen reader too.
    static kit::View readText(const std::string& text, const kit::Font& font, const kit::Color& colour)
    {
        return conditionalModifier(kit::Text(text).font(font).foregroundColor(colour), !text.empty(),
                                   [&](const kit::View& view) { return view.accessibilityLabel(text); });
    }

    kit::View titleText() const
    {
        const ChartMetadata& metadata = *chartData->metadata;
        return readText(metadata.title, metadata.titleFont, metadata.titleColour);
    }

    kit::View titleAndSubtitle() const
    {
        const ChartMetadata& metadata = *chartData->metadata;
        return kit::VStack(kit::HorizontalAlignment::leading,
                           {titleText(), readText(metadata.subtitle, metadata.subtitleFont, metadata.subtitleColour)});
    }

    // The title above the subtitle; where the chart's frame is short of
    // room, the title alone, or nothing.
    kit::View titleBlock() const
    {
        return givingWay(chartData.object().get(), kit::Axis::vertical,
                         {{partPriority::subtitle, titleAndSubtitle()}, {partPriority::title, titleText()}},
                         kit::Edge::bottom, decorationGap);
    }

    // The touched values over the chart's corner, on the info box's
    // background while a touch is under way.
    kit::View touchBlockOverChart() const
    {
        const kit::View block = touchBlock().fixedSize(true, false).padding(kit::Edge::horizontal, 4);
        if (!chartData->infoView->isTouchCurrent)
            return block;
        return block.background(kit::View(chartData->chartStyle->infoBoxBackgroundColour), kit::Alignment::center());
    }

    kit::View touchBlock() const
    {
        const auto& style = *chartData->chartStyle;
        const auto& info = *chartData->infoView;
        if (!info.isTouchCurrent)
            return kit::VStack(kit::HorizontalAlignment::trailing, {kit::Text("").font(style.infoBoxValueFont),
                                                                    kit::Text("").font(style.infoBoxDescriptionFont)});
        const ChartData& data = *chartData;
        return kit::VStack(
            kit::HorizontalAlignment::trailing, {kit::ForEach(info.touchOverlayInfo, [&](const auto& point) {
                return kit::Group(
                    {data.infoValueText(point).font(style.infoBoxValueFont).foregroundColor(style.infoBoxValueColour),
                     data.infoDescriptionText(point)
                         .font(style.infoBoxDescriptionFont)
                         .foregroundColor(style.infoBoxDescriptionColour)});
            })});
    }
};

// `view` with the chart's header box above it.
template <ChartDataObject ChartData>
kit::View applyHeaderBox(const kit::View& view, std::shared_ptr<ChartData> chartData)
{
    return view.modifier(HeaderBox<ChartData>{std::move(chartData)});
}

// One text per touched point, `text` of the point, in order and identified
// by the point's id, with no container of their own: the stack that holds
// them lays them out. Nothing while no point is touched.
template <ChartDataObject ChartData, auto text>
struct TouchedPointTexts {
    kit::ObservedObject<ChartData> chartData;

    auto dynamicFields() { return std::tie(chartData); }

    kit::View body() const
    {
        const ChartData& data = *chartData;
        return kit::ForEach(data.infoView->touchOverlayInfo, [&](const auto& point) { return (data.*text)(point); });
    }
};

// The values of the touched points, with their unit.
template <ChartDataObject ChartData>
using InfoValue = TouchedPointTexts<ChartData, &ChartData::infoValueText>;

// The descriptions of the touched points.
template <ChartDataObject ChartData>
using InfoDescription = TouchedPointTexts<ChartData, &ChartData::infoDescriptionText>;

// A text shown only while a touch is under way.
template <ChartDataObject ChartData>
struct InfoExtra {
    kit::ObservedObject<ChartData> chartData;
    std::string text;

    auto dynamicFields() { return std::tie(chartData); }

    kit::View body() const
    {
        return kit::If(
            chartData->infoView->isTouchCurrent, [&] { return kit::Text(text); }, [] { return kit::EmptyView(); });
    }
};

} // namespace charts
