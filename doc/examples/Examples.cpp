#include "doc/examples/GuideExamples.h"

#include "kit/base/Clock.h"
#include "kit/base/RunLoop.h"
#include "kit/ui/ViewHost.h"

#include <QPainter>

namespace guide {

const std::vector<Example>& examples()
{
    // In the guide's order. The sizes are those of a chart in a window's
    // pane: wide enough for the labels, small enough to read beside the code.
    static const std::vector<Example> all{
        {"pie", {360, 320}, pieChart},
        {"doughnut", {360, 320}, doughnutChart},
        {"bar", {480, 320}, barChart},
        {"grouped-bar", {480, 340}, groupedBarChart},
        {"stacked-bar", {480, 340}, stackedBarChart},
        {"horizontal-bar", {480, 300}, horizontalBarChart},
        {"ranged-bar", {480, 320}, rangedBarChart},
        {"line", {480, 320}, lineChart},
        {"filled-line", {480, 320}, filledLineChart},
        {"multi-line", {480, 340}, multiLineChart},
        {"ranged-line", {480, 340}, rangedLineChart},
        {"header-and-legends", {480, 340}, headerAndLegends},
        {"axes-and-grids", {480, 320}, axesAndGrids},
        {"points-of-interest", {480, 320}, pointsOfInterest},
        {"trend-line", {480, 320}, trendLine},
        {"extra-line", {480, 340}, extraLine},
        // A finger on the fourth quarter.
        {"touch-and-info-box", {480, 320}, touchAndInfoBox, kit::Point{285, 150}},
        // A finger on the fourth bar.
        {"fixed-info-box", {480, 340}, fixedInfoBox, kit::Point{300, 250}},
    };
    return all;
}

QImage renderExample(const Example& example)
{
    // Time moves by hand, so that every animation has run to its end, the
    // same way on every run, when the picture is taken.
    kit::discardPendingWork();
    kit::Clock::useManual(0);
    QImage image;
    {
        kit::ViewHost host(example.view().padding(16).background(kit::Color::white()), example.size);
        host.setColorScheme(kit::ColorScheme::light);
        const auto settle = [&host] {
            for (int frame = 0; frame < 120; ++frame) {
                kit::Clock::advance(1.0 / 30);
                kit::runUntilIdle();
                host.displayList();
            }
        };
        settle();
        if (example.touch) {
            host.pointerPressed(*example.touch);
            host.pointerMoved(*example.touch);
            settle();
        }
        image = host.renderImage(1);
    }
    kit::discardPendingWork();
    kit::Clock::useReal();
    // Opaque, so that the picture reads the same on any page.
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    painter.end();
    return opaque;
}

} // namespace guide
