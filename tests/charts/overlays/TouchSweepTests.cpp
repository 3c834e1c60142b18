// What a touch shows at small and odd-shaped frames: for a few kinds of
// chart, a touch on the first, the last, the highest and the lowest point
// shows the floating box of touched values wholly inside the frame, off the
// legend and off the point it reads (its marker, or the end of its bar);
// a touch on the slices of a pie or doughnut that point up, right, down and
// left grows the slice no further than the frame and off the legend. A filled and a ranged line, a ranged
// bar chart place their box as a line and a bar chart do.
//
// QM_SWEEP_IMAGES=<folder> saves the picture of every touch that fails.

#include "OverlayTest.h"
#include "SweepReport.h"

#include "charts/pie/PieDoughnutChartData.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace charts;
using namespace charts::sweep;
using namespace charts::testing;

constexpr int count = 12;
// The sweep's box border (its style's infoBoxBorderColour), which nothing else draws in.
const kit::Color boxBorder = kit::Color::gray();
// The stroke of the box's border lies half a point outside its shape.
constexpr double stroke = 0.5;

std::string sizeText(kit::Size s)
{
    return std::to_string(int(s.width)) + "x" + std::to_string(int(s.height));
}

bool overlaps(const kit::Rect& a, const kit::Rect& b)
{
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

bool inside(const kit::Rect& r, kit::Size frame)
{
    return r.minX() >= -stroke && r.minY() >= -stroke && r.maxX() <= frame.width + stroke &&
           r.maxY() <= frame.height + stroke;
}

class TouchSweep : public UiTest, public ::testing::WithParamInterface<Kind> {
protected:
    std::vector<std::string> failures;
    std::unique_ptr<kit::ViewHost> host;
    kit::Size size;
    std::string name;

    // `chart` at `at`, once every reveal has run out.
    void show(const Chart& chart, kit::Size at, int seconds)
    {
        size = at;
        name = chart.name + " at " + sizeText(size);
        host = std::make_unique<kit::ViewHost>(chart.view.background(kit::Color::windowBackground()), size);
        settle(*host, seconds);
    }
    void touch(kit::Point at)
    {
        host->pointerPressed(at);
        host->pointerMoved({at.x + 0.5, at.y});
        // Once to lay the box out, once to place it by the size it measured.
        host->update();
        host->update();
    }
    kit::Rect legend()
    {
        kit::Rect r = kit::Rect::null();
        for (const kit::AccessibilityElement& e : allElements(*host))
            if (e.hint == "Legend")
                r = r.isNull() ? e.frame : r.unionWith(e.frame);
        return r;
    }
    void fail(const std::string& what)
    {
        failures.push_back(name + ": " + what);
        if (const char* folder = std::getenv("QM_SWEEP_IMAGES"))
            host->renderImage(1).save(
                QString::fromStdString(std::string(folder) + "/" + fileNameOf(failures.back()) + ".png"));
    }

    // The touched point `index` of a chart of `count` categories over the
    // values of each series in `series`: its marks (a point's marker, a
    // bar's end across the bar), and the box checked against them.
    void touchPoint(const Chart& chart, int index, const std::vector<std::vector<double>>& series)
    {
        const kit::Rect plot = frameOf(*host, plotId());
        const auto [lowest, range] = chart.valueAxis();
        const bool across = chart.kind == Kind::horizontal;
        const double length = across ? plot.height() : plot.width();
        const double along = chart.pointsAtEnds ? length * index / (count - 1) : length * (index + 0.5) / count;
        const kit::Point at = across ? kit::Point{plot.midX(), plot.minY() + along}
                                     : kit::Point{plot.minX() + along, plot.midY()};
        touch(at);
        std::vector<kit::Rect> marks;
        for (const std::vector<double>& values : series) {
            const double share = (values[std::size_t(index)] - lowest) / range;
            if (chart.pointsAtEnds) // a point's marker, 5 across
                marks.emplace_back(at.x - 2.5, plot.maxY() - share * plot.height() - 2.5, 5, 5);
            else if (across) // the end of a bar 0.6 of its slot thick
                marks.emplace_back(plot.minX() + share * plot.width() - 1, at.y - 0.3 * length / count, 2,
                                   0.6 * length / count);
            else
                marks.emplace_back(at.x - 0.3 * length / count, plot.maxY() - share * plot.height() - 1,
                                   0.6 * length / count, 2);
        }
        checkBox("point " + std::to_string(index + 1), marks);
        host->pointerReleased(at);
    }

    void checkBox(const std::string& touched, const std::vector<kit::Rect>& marks)
    {
        const auto borders = itemsPainted(*host, boxBorder, kit::DisplayItem::Kind::stroke);
        if (borders.size() != 1) {
            fail(touched + ": " + std::to_string(borders.size()) + " boxes");
            return;
        }
        const kit::Rect box = pathBounds(*borders[0]);
        if (!inside(box, size))
            fail(touched + ": the box runs out of the frame");
        if (const kit::Rect l = legend(); !l.isNull() && overlaps(box.insetBy(stroke, stroke), l))
            fail(touched + ": the box lies over the legend");
        for (const kit::Rect& mark : marks)
            if (overlaps(box, mark))
                fail(touched + ": the box hides the point it reads");
    }
};

// The values of each series, as the sweep's charts chart them.
std::vector<std::vector<double>> seriesOf(Kind kind)
{
    if (kind == Kind::multiLine)
        return {values(count, false), values(count, false, 13)};
    return {values(count, false)};
}

// The first, the last, the highest and the lowest point of the first series.
std::vector<int> pointsToTouch(const std::vector<double>& v)
{
    const int highest = int(std::max_element(v.begin(), v.end()) - v.begin());
    const int lowest = int(std::min_element(v.begin(), v.end()) - v.begin());
    return {0, count - 1, highest, lowest};
}

// A small tile, and a frame that shows the legend.
TEST_P(TouchSweep, theBoxOfTouchedValuesStaysInTheFrameOffTheLegendAndBesideItsPoint)
{
    const Chart chart = makeChart(GetParam(), count);
    const auto series = seriesOf(GetParam());
    for (const kit::Size at : {kit::Size{240, 160}, kit::Size{480, 320}}) {
        show(chart, at, 2);
        for (int index : pointsToTouch(series.front()))
            touchPoint(chart, index, series);
    }
    expectNoFailures(failures, "failures");
}

INSTANTIATE_TEST_SUITE_P(EveryChart, TouchSweep, ::testing::Values(Kind::bar, Kind::horizontal, Kind::multiLine),
                         testNameOf);

// The slices whose middles point nearest up, right, down and left.
std::vector<int> slicesToTouch(const std::vector<PieChartDataPoint>& slices)
{
    std::vector<int> nearest;
    for (const double towards : {-M_PI / 2, 0.0, M_PI / 2, M_PI}) {
        int best = 0;
        double bestOff = kit::infinity;
        for (std::size_t i = 0; i < slices.size(); ++i) {
            const double middle = slices[i].startAngle + slices[i].amount / 2;
            const double off = std::abs(std::remainder(middle - towards, 2 * M_PI));
            if (off < bestOff) {
                bestOff = off;
                best = int(i);
            }
        }
        nearest.push_back(best);
    }
    return nearest;
}

// A touched slice grows, drawn above the others, but no further than the frame.
class SliceTouchSweep : public TouchSweep {};

TEST_P(SliceTouchSweep, aTouchedSliceGrowsNoFurtherThanTheFrameNorOverTheLegend)
{
    const Chart chart = makeChart(GetParam(), count);
    const auto data = std::static_pointer_cast<PieChartData>(chart.keepAlive);
    for (const kit::Size at : {kit::Size{240, 160}, kit::Size{160, 300}, kit::Size{320, 120}, kit::Size{480, 320}}) {
        show(chart, at, 4);
        const kit::Rect plot = frameOf(*host, plotId());
        const double r = std::min(plot.width(), plot.height()) / 2;
        const std::vector<PieChartDataPoint> slices = data->dataSets->dataPoints;
        for (const int i : slicesToTouch(slices)) {
            const PieChartDataPoint& slice = slices[std::size_t(i)];
            const double middle = slice.startAngle + slice.amount / 2;
            // Along the slice's middle, within a doughnut's ring.
            const kit::Point p{plot.midX() + std::cos(middle) * (r - 10), plot.midY() + std::sin(middle) * (r - 10)};
            touch(p);
            const std::string touched = "slice " + std::to_string(i + 1);
            if (data->infoView->touchOverlayInfo.size() != 1)
                fail(touched + ": not touched");
            // The slice: a pie's wedge is filled, a doughnut's arc stroked
            // (the legend's own symbol of the slice is no part of it).
            const kit::Rect l = legend();
            std::vector<const kit::DisplayItem*> drawn = itemsPainted(*host, seriesColour(i),
                                                                      kit::DisplayItem::Kind::fill);
            for (const kit::DisplayItem* item : itemsPainted(*host, seriesColour(i), kit::DisplayItem::Kind::stroke))
                drawn.push_back(item);
            for (const kit::DisplayItem* item : drawn) {
                const kit::Rect bounds = item->hostBounds();
                if (!l.isNull() && overlaps(bounds, l) && bounds.width() <= 24)
                    continue;
                if (!inside(bounds, size))
                    fail(touched + ": grows out of the frame");
                if (!l.isNull() && overlaps(bounds.insetBy(1, 1), l))
                    fail(touched + ": grows over the legend");
            }
            host->pointerReleased(p);
        }
    }
    expectNoFailures(failures, "failures");
}

INSTANTIATE_TEST_SUITE_P(EveryChart, SliceTouchSweep, ::testing::Values(Kind::pie, Kind::doughnut), testNameOf);

} // namespace
