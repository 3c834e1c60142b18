#pragma once

// The looks the chart guide's examples share. The library gives its styles
// no defaults: a style is written out whole, every field in order. Each is
// written here once, its fields named in comments, and an example changes a
// field by name where the example is about it:
//
//   charts::BarChartStyle style = guide::barChartStyle();
//   style.yAxisTitle = "Sales";

#include "charts/bar/BarChartStyle.h"
#include "charts/bar/BarStyle.h"
#include "charts/core/CTChartData.h"
#include "charts/line/LineStyles.h"
#include "charts/pie/PieDoughnutChartStyle.h"

#include <string>

namespace guide {

// A title over a subtitle, in the desktop's text colours.
inline charts::ChartMetadata metadata(std::string title, std::string subtitle)
{
    return charts::ChartMetadata(std::move(title), std::move(subtitle), kit::Font::title3(), kit::Color::primary(),
                                 kit::Font::subheadline(), kit::Color::secondary());
}

// Touched values in a box that follows the touch; the chart grows in over 0.6 s.
inline charts::PieChartStyle pieStyle()
{
    using namespace charts;
    return PieChartStyle(/*infoBoxPlacement=*/InfoBoxPlacement::floating(),
                         /*infoBoxContentAlignment=*/InfoBoxAlignment::vertical,
                         /*infoBoxValueFont=*/kit::Font::title3(), /*infoBoxValueColour=*/kit::Color::primary(),
                         /*infoBoxDescriptionFont=*/kit::Font::caption(),
                         /*infoBoxDescriptionColour=*/kit::Color::secondary(),
                         /*infoBoxBackgroundColour=*/kit::Color::windowBackground(),
                         /*infoBoxBorderColour=*/kit::Color::gray(), /*infoBoxBorderStyle=*/kit::StrokeStyle{},
                         /*globalAnimation=*/kit::Animation::easeInOut(0.6));
}

// The pie's style, with a ring 40 points wide.
inline charts::DoughnutChartStyle doughnutStyle()
{
    const charts::PieChartStyle pie = pieStyle();
    return charts::DoughnutChartStyle(pie.infoBoxPlacement, pie.infoBoxContentAlignment, pie.infoBoxValueFont,
                                      pie.infoBoxValueColour, pie.infoBoxDescriptionFont, pie.infoBoxDescriptionColour,
                                      pie.infoBoxBackgroundColour, pie.infoBoxBorderColour, pie.infoBoxBorderStyle,
                                      pie.globalAnimation, /*strokeWidth=*/40);
}

// Bars half as wide as their slot, their top corners rounded, in one colour.
inline charts::BarStyle barStyle(kit::Color colour)
{
    using namespace charts;
    return BarStyle(/*barWidth=*/0.5, /*topLeft=*/4, /*topRight=*/4, /*bottomLeft=*/0, /*bottomRight=*/0,
                    /*colourFrom=*/ColourFrom::barStyle, /*colour=*/ColourStyle(colour));
}

// Four light grid lines.
inline charts::GridStyle gridStyle()
{
    return charts::GridStyle(/*numberOfLines=*/4, /*lineColour=*/kit::Color::gray().opacity(0.3), /*lineWidth=*/1,
                             /*dash=*/{}, /*dashPhase=*/0);
}

// Values from zero to the largest, five labels up the y axis, the category
// labels under the plot, no titles; touched values in a floating box.
inline charts::BarChartStyle barChartStyle()
{
    using namespace charts;
    return BarChartStyle(
        /*infoBoxPlacement=*/InfoBoxPlacement::floating(), /*infoBoxContentAlignment=*/InfoBoxAlignment::vertical,
        /*infoBoxValueFont=*/kit::Font::title3(), /*infoBoxValueColour=*/kit::Color::primary(),
        /*infoBoxDescriptionFont=*/kit::Font::caption(), /*infoBoxDescriptionColour=*/kit::Color::secondary(),
        /*infoBoxBackgroundColour=*/kit::Color::windowBackground(), /*infoBoxBorderColour=*/kit::Color::gray(),
        /*infoBoxBorderStyle=*/kit::StrokeStyle{.lineWidth = 1}, /*markerType=*/BarMarkerType::none(),
        /*xAxisGridStyle=*/gridStyle(), /*xAxisLabelPosition=*/XAxisLabelPosistion::bottom,
        /*xAxisLabelFont=*/kit::Font::caption(), /*xAxisLabelColour=*/kit::Color::primary(),
        /*xAxisLabelsFrom=*/LabelsFrom::dataPoint(kit::Angle::zero()), /*xAxisTitle=*/std::nullopt,
        /*xAxisTitleFont=*/kit::Font::caption(), /*xAxisTitleColour=*/kit::Color::secondary(),
        /*yAxisGridStyle=*/gridStyle(), /*yAxisLabelPosition=*/YAxisLabelPosistion::leading,
        /*yAxisLabelFont=*/kit::Font::caption(), /*yAxisLabelColour=*/kit::Color::primary(),
        /*yAxisNumberOfLabels=*/5, /*yAxisLabelType=*/YAxisLabelType::numeric, /*yAxisTitle=*/std::nullopt,
        /*yAxisTitleFont=*/kit::Font::caption(), /*yAxisTitleColour=*/kit::Color::secondary(),
        /*baseline=*/Baseline::zero(), /*topLine=*/Topline::maximumValue(),
        /*globalAnimation=*/kit::Animation::easeInOut(0.6));
}

// As the bar chart's, with a line's touch marker and no axis borders.
inline charts::LineChartStyle lineChartStyle()
{
    using namespace charts;
    return LineChartStyle(
        /*infoBoxPlacement=*/InfoBoxPlacement::floating(), /*infoBoxContentAlignment=*/InfoBoxAlignment::vertical,
        /*infoBoxValueFont=*/kit::Font::title3(), /*infoBoxValueColour=*/kit::Color::primary(),
        /*infoBoxDescriptionFont=*/kit::Font::caption(), /*infoBoxDescriptionColour=*/kit::Color::secondary(),
        /*infoBoxBackgroundColour=*/kit::Color::windowBackground(), /*infoBoxBorderColour=*/kit::Color::gray(),
        /*infoBoxBorderStyle=*/kit::StrokeStyle{.lineWidth = 1}, /*markerType=*/LineMarkerType::none(),
        /*xAxisGridStyle=*/gridStyle(), /*xAxisLabelPosition=*/XAxisLabelPosistion::bottom,
        /*xAxisLabelFont=*/kit::Font::caption(), /*xAxisLabelColour=*/kit::Color::primary(),
        /*xAxisLabelsFrom=*/LabelsFrom::dataPoint(kit::Angle::zero()), /*xAxisTitle=*/std::nullopt,
        /*xAxisTitleFont=*/kit::Font::caption(), /*xAxisTitleColour=*/kit::Color::secondary(),
        /*xAxisBorderColour=*/std::nullopt, /*yAxisGridStyle=*/gridStyle(),
        /*yAxisLabelPosition=*/YAxisLabelPosistion::leading, /*yAxisLabelFont=*/kit::Font::caption(),
        /*yAxisLabelColour=*/kit::Color::primary(), /*yAxisNumberOfLabels=*/5,
        /*yAxisLabelType=*/YAxisLabelType::numeric, /*yAxisTitle=*/std::nullopt,
        /*yAxisTitleFont=*/kit::Font::caption(), /*yAxisTitleColour=*/kit::Color::secondary(),
        /*yAxisBorderColour=*/std::nullopt, /*baseline=*/Baseline::zero(), /*topLine=*/Topline::maximumValue(),
        /*globalAnimation=*/kit::Animation::easeInOut(0.6));
}

} // namespace guide
