/*
 * Builds the guide's multi-line chart of three monthly shop series. One lambda makes each series:
 * it pairs the values with month labels and gives the series its own colour, markers and line
 * type. The chart view then gets axis labels, a header box and, last, legends.
 */
#include "doc/examples/GuideExamples.h"
#include "doc/examples/GuideStyles.h"

#include "charts/axes/XAxisLabels.h"
#include "charts/axes/YAxisLabels.h"
#include "charts/core/HeaderBox.h"
#include "charts/core/Legends.h"
#include "charts/line/MultiLineChart.h"

using namespace charts;

namespace guide {

// [guide]
kit::View multiLineChart()
{
    // One line per series, each in its own colour and line type.
    auto series = [](std::string title, std::vector<double> values, kit::Color colour, LineType type) {
        std::vector<LineChartDataPoint> points;
        const std::vector<std::string> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
        // months holds six labels, so values may have at most six entries; each series here has
        // exactly six, Jan to Jun.
        for (std::size_t i = 0; i < values.size(); ++i)
            points.emplace_back(values[i], months[i]);
        // Markers of point size 6, with border and fill both in the series colour and a line width
        // of 1.
        const PointStyle dots{6, colour, colour, 1, PointType::filled, PointShape::circle};
        return LineDataSet(points, title, dots, LineStyle(ColourStyle(colour), type, defaultStroke(), false));
    };
    // Visits are drawn curved, sign-ups as straight lines and orders stepped.
    MultiLineDataSet lines({series("Visits", {30, 42, 38, 55, 61, 70}, kit::Color::blue(), LineType::curvedLine),
                            series("Sign-ups", {12, 18, 25, 22, 30, 41}, kit::Color::orange(), LineType::line),
                            series("Orders", {5, 9, 8, 14, 19, 24}, kit::Color::green(), LineType::stepped)});
    auto data = std::make_shared<MultiLineChartData>(lines, metadata("Shop", "By month"), std::nullopt, std::nullopt,
                                                     lineChartStyle(), kit::Text("No data"));
    kit::View view = MultiLineChart(data);
    view = applyXAxisLabels(view, data);
    view = applyYAxisLabels(view, data);
    view = applyHeaderBox(view, data);
    // Three flexible grid items, as many as there are series.
    return applyLegends(view, data, {kit::GridItem::flexible(), kit::GridItem::flexible(), kit::GridItem::flexible()},
                        40, kit::Font::caption(), kit::Color::primary(), 12);
}
// [guide]

} // namespace guide
