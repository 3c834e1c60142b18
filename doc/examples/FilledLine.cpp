/*
 * Builds the guide's filled line chart from the shared sales line. The data set is copied out,
 * given a gradient fill and written back. The filled chart is then topped with a solid blue line,
 * axis labels and the header.
 */
#include "doc/examples/GuideExamples.h"
#include "doc/examples/GuideStyles.h"

#include "charts/axes/XAxisLabels.h"
#include "charts/axes/YAxisLabels.h"
#include "charts/core/HeaderBox.h"
#include "charts/line/FilledLineChart.h"
#include "charts/line/FilledTopLine.h"

using namespace charts;

namespace guide {

// [guide]
kit::View filledLineChart()
{
    auto data = salesLine();
    // The area under the line in a gradient from the line's colour to clear.
    LineDataSet sales = data->dataSets.get();
    sales.style.lineColour = ColourStyle({kit::Color::blue().opacity(0.5), kit::Color::blue().opacity(0)},
                                         kit::UnitPoint::top(), kit::UnitPoint::bottom());
    // sales is a copy taken by value, so without this assignment the chart would keep its old
    // colour.
    data->dataSets = sales;
    kit::View view = FilledLineChart(data);
    // The gradient fades to clear, so this 2-point solid stroke marks the line itself.
    view = applyFilledTopLine(view, data, ColourStyle(kit::Color::blue()), kit::StrokeStyle{.lineWidth = 2});
    view = applyXAxisLabels(view, data);
    view = applyYAxisLabels(view, data);
    return applyHeaderBox(view, data);
}
// [guide]

} // namespace guide
