// The table of the painter's raster paths: each named once beside a
// benchmark that bench/ has, each turned off and on by name; and what each
// paints is what the painter paints without it, within Qt's rounding.

#include "UiTest.h"

#include "kit/ui/BuiltInShapes.h"
#include "kit/ui/DisplayList.h"
#include "kit/ui/raster/RasterPaths.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

using namespace kit;
using kit::detail::RasterPath;

namespace {

using RasterPaths = UiTest;

std::string benchSource(std::string_view program)
{
    std::ifstream in(std::string(QM_SOURCE_DIR) + "/bench/" + std::string(program) + ".cpp");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(RasterPaths, EachIsNamedOnceBesideABenchmarkOfBench)
{
    std::set<std::string_view> names;
    for (const RasterPath& path : detail::rasterPaths()) {
        SCOPED_TRACE(std::string(path.name));
        EXPECT_TRUE(names.insert(path.name).second);
        EXPECT_EQ(path.name.find_first_of(" ,"), std::string_view::npos) << "a name QM_RASTER_OFF can hold";
        EXPECT_EQ(path.paint == nullptr, path.name == "uncut-clips") << "only the rule on clips paints nothing";
        // BM_Name, or BM_Name/n for an argument the benchmark registers.
        const std::string source = benchSource(path.program);
        ASSERT_FALSE(source.empty()) << path.program;
        const std::string benchmark(path.benchmark);
        const auto slash = benchmark.find('/');
        const std::string registered = "BENCHMARK(" + benchmark.substr(0, slash) + ")";
        const auto line = source.find(registered);
        ASSERT_NE(line, std::string::npos) << registered;
        if (slash != std::string::npos) {
            const std::string arg = "->Arg(" + benchmark.substr(slash + 1) + ")";
            EXPECT_NE(source.substr(line, source.find(';', line) - line).find(arg), std::string::npos) << arg;
        }
    }
}

TEST_F(RasterPaths, EachIsTurnedOffAndOnByName)
{
    EXPECT_TRUE(detail::rasterPathOn("box"));
    EXPECT_TRUE(detail::setRasterPathOn("box", false));
    EXPECT_FALSE(detail::rasterPathOn("box"));
    EXPECT_TRUE(detail::rasterPathOn("shape"));
    EXPECT_TRUE(detail::setRasterPathOn("box", true));
    EXPECT_TRUE(detail::rasterPathOn("box"));
    EXPECT_FALSE(detail::setRasterPathOn("no such path", false));
    EXPECT_FALSE(detail::rasterPathOn("no such path"));
}

DisplayItem filled(Path path, Color colour)
{
    DisplayItem item;
    item.kind = DisplayItem::Kind::fill;
    item.frame = path.boundingRect();
    item.path = std::move(path);
    item.paint = colour;
    return item;
}

DisplayItem stroked(Path path, Color colour, StrokeStyle style)
{
    DisplayItem item = filled(std::move(path), colour);
    item.kind = DisplayItem::Kind::stroke;
    item.strokeStyle = style;
    return item;
}

Path line(std::initializer_list<Point> points)
{
    Path p;
    p.addLines(std::vector<Point>(points));
    return p;
}

// An item for each path: a rounded bar, a translucent disc, a run of thin
// bars, a line of 2,000 points, a grid line, a polyline across, a diamond's
// border, a square in a disc that holds it, a line cut by a disc.
DisplayList scene()
{
    DisplayList list;
    list.items.push_back(filled(RoundedRectangle(6).path(Rect(10.3, 10.5, 40, 90.25)), Color::rgb(0.1, 0.3, 0.9)));
    list.items.push_back(filled(Circle().path(Rect(60.2, 10.7, 50, 50)), Color::rgb(0.9, 0.2, 0.1, 0.6)));
    DisplayItem thin = filled(Path(), Color::rgb(0.2, 0.6, 0.3));
    auto rects = std::make_shared<std::vector<Rect>>();
    for (int i = 0; i < 100; ++i)
        rects->push_back(Rect(120.1 + 0.45 * i, 100.5 - (i % 13) * 6.5, 0.3, (i % 13) * 6.5 + 1));
    thin.rects = rects;
    list.items.push_back(thin);
    Path dense;
    for (int i = 0; i <= 2000; ++i)
        dense.addLine({10 + 0.19 * i, 150 + 20 * std::sin(i * 0.01)});
    list.items.push_back(stroked(dense, Color::rgb(0, 0.4, 1),
                                 {.lineWidth = 3, .lineCap = LineCap::round, .lineJoin = LineJoin::round}));
    list.items.push_back(stroked(line({{10, 200.5}, {390, 200.5}}), Color::rgb(0.5, 0.5, 0.5), {.lineWidth = 1}));
    list.items.push_back(stroked(line({{10.5, 220.25}, {200.3, 380.6}, {390.1, 230.7}}), Color::rgb(0.6, 0.1, 0.6),
                                 {.lineWidth = 4, .lineCap = LineCap::round, .lineJoin = LineJoin::round}));
    Path diamond = line({{300.5, 20.5}, {320.5, 40.5}, {300.5, 60.5}, {280.5, 40.5}});
    diamond.closeSubpath();
    list.items.push_back(stroked(diamond, Color::rgb(0.8, 0.4, 0), {.lineWidth = 2}));
    DisplayItem held = filled(Path::rect(Rect(340.3, 90.6, 20, 20)), Color::rgb(0.1, 0.7, 0.7));
    held.clips.push_back({Circle().path(Rect(320, 70, 60, 60)), AffineTransform(), false, true});
    list.items.push_back(held);
    DisplayItem cut = stroked(line({{200.2, 20.6}, {260.7, 100.3}}), Color::rgb(0.9, 0.1, 0.3), {.lineWidth = 3});
    cut.clips.push_back({Circle().path(Rect(210, 30, 40, 40)), AffineTransform(), false, true});
    list.items.push_back(cut);
    return list;
}

QImage painted(const DisplayList& list)
{
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    list.paint(painter);
    return image;
}

// Turned off, a path leaves its item to the ways after it and at last to
// Qt, which paint the same picture but for Qt's rounding at the edges (and
// its joins along a line of thousands of points).
TEST_F(RasterPaths, EachPaintsWhatThePainterPaintsWithoutIt)
{
    const DisplayList list = scene();
    const QImage all = painted(list);
    for (const RasterPath& path : detail::rasterPaths()) {
        SCOPED_TRACE(std::string(path.name));
        ASSERT_TRUE(detail::setRasterPathOn(path.name, false));
        const QImage without = painted(list);
        detail::setRasterPathOn(path.name, true);
        int off = 0;
        double ink = 0, inkWithout = 0; // how far from white, summed
        for (int y = 0; y < all.height(); ++y)
            for (int x = 0; x < all.width(); ++x) {
                off += channelDifference(all.pixel(x, y), without.pixel(x, y)) > 8 ? 1 : 0;
                ink += 765 - qRed(all.pixel(x, y)) - qGreen(all.pixel(x, y)) - qBlue(all.pixel(x, y));
                inkWithout += 765 - qRed(without.pixel(x, y)) - qGreen(without.pixel(x, y)) -
                              qBlue(without.pixel(x, y));
            }
        EXPECT_NEAR(inkWithout / ink, 1, 0.01);
        // Qt's stroke of a line of thousands of points reaches a little
        // further than its round pen where the line bends, all along it.
        if (path.name != "band") {
            EXPECT_LE(worstDifference(all, without), 40);
            EXPECT_LE(off, 400) << "of 160,000 pixels";
        }
    }
    EXPECT_EQ(painted(list), all) << "every path back on";
}

} // namespace
