/*
 * Turns language entries into the pie chart's data: each slice from languageSlices becomes one
 * point with its value, description and colour, and all the points go into a single data set. The
 * title, subtitle, style, spring animation and no-data text are fixed, so only the points differ
 * between calls. Each call returns a new shared object.
 */
#include "app/languages/LanguagePieData.h"

#include "app/languages/HexColor.h"
#include "app/languages/LanguageSlices.h"
#include "kit/base/Localization.h"
#include "kit/ui/Text.h"

namespace qm {

std::shared_ptr<charts::PieChartData> makeLanguagePieData(const std::vector<std::shared_ptr<LanguageEntry>>& languages)
{
    std::vector<charts::PieChartDataPoint> points;
    for (const LanguageSlice& slice : languageSlices(languages)) {
        // A slice without colour text is drawn white; one with it takes the colour hexColor makes
        // of it.
        const kit::Color colour = slice.colorText ? hexColor(*slice.colorText) : kit::Color::white();
        // No third value and no overlay are given for the point; only value, description and
        // colour come from the slice.
        points.emplace_back(slice.value, slice.description, std::nullopt, colour, charts::OverlayType::none());
    }
    charts::PieDataSet dataSet(std::move(points), "The Legend");
    charts::ChartMetadata metadata("Code breakdown", "By language", kit::Font::title3(), kit::Color::primary(),
                                   kit::Font::subheadline(), kit::Color::primary());
    charts::PieChartStyle style(charts::InfoBoxPlacement::floating(), charts::InfoBoxAlignment::vertical,
                                kit::Font::title3(), kit::Color::primary(), kit::Font::caption(), kit::Color::primary(),
                                kit::Color::windowBackground(), kit::Color::clear(),
                                kit::StrokeStyle{.lineWidth = 0,
                                                 .lineCap = kit::LineCap::butt,
                                                 .lineJoin = kit::LineJoin::miter,
                                                 .miterLimit = 10,
                                                 .dash = {},
                                                 .dashPhase = 0},
                                kit::Animation::spring(0.5, 1.0, 0));
    auto data = std::make_shared<charts::PieChartData>(std::move(dataSet), std::move(metadata), std::move(style),
                                                       kit::Text("No Data"));
    // The slices are lines of code: "Go, 7 lines, 70.0 %".
    data->accessibilityUnit = "lines";
    return data;
}

} // namespace qm
