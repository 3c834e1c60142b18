// A touch shows the touched value at every size: in a small tile the fixed
// info box that has no room for its band lays itself over the plot, the
// value drawn inside the frame.

#include "SweepReport.h"
#include "tests/charts/core/ChartViewTest.h"

#include <sstream>

namespace {

using namespace charts;
using namespace charts::sweep;
using namespace charts::testing;

class TouchReading : public UiTest {
protected:
    // Touches the middle of the plot of `chart` shown at `size`; the text
    // of the touched value, where it is drawn (null when nowhere).
    template <class Data>
    std::pair<std::string, kit::Rect> touchedValue(const Chart& chart, kit::Size size)
    {
        kit::ViewHost host(chart.view.background(kit::Color::windowBackground()), size);
        settle(host, 4);
        const auto data = std::static_pointer_cast<Data>(chart.keepAlive);
        const kit::Rect plot = frameOf(host, plotId());
        data->beginTouch({plot.width() / 2, plot.height() / 2}, kit::Rect(0, 0, plot.width(), plot.height()));
        settle(host, 4);
        const auto& touched = data->infoView->touchOverlayInfo;
        if (touched.empty())
            return {"(nothing touched)", kit::Rect::null()};
        const std::string value = data->infoValueString(touched.front());
        for (const kit::DisplayItem* item : textItems(host))
            if (textOf(item) == value && isDrawn(*item))
                return {value, paintedBounds(*item)};
        return {value, kit::Rect::null()};
    }

    template <class Data>
    void expectShown(Kind kind, const Options& options, const std::string& what)
    {
        for (const kit::Size size :
             {kit::Size{240, 160}, kit::Size{300, 200}, kit::Size{480, 320}, kit::Size{800, 600}}) {
            const auto [value, at] = touchedValue<Data>(makeChart(kind, 12, options), size);
            std::ostringstream where;
            where << what << " at " << size.width << "x" << size.height << ": \"" << value << "\"";
            ASSERT_FALSE(at.isNull()) << where.str() << " is drawn nowhere";
            EXPECT_TRUE(at.minX() >= -1 && at.minY() >= -1 && at.maxX() <= size.width + 1 &&
                        at.maxY() <= size.height + 1)
                << where.str() << " is drawn outside the frame";
        }
    }
};

TEST_F(TouchReading, AFixedInfoBoxShowsTheTouchedValueAtEverySize)
{
    Options options;
    options.fixedInfoBox = true;
    expectShown<LineChartData>(Kind::line, options, "a line's fixed box");
    expectShown<BarChartData>(Kind::bar, options, "a bar chart's fixed box");
}

} // namespace
