#include "kit/ui/raster/RasterPaths.h"

#include "kit/ui/raster/BandFill.h"
#include "kit/ui/raster/BoxFill.h"
#include "kit/ui/raster/ConvexClip.h"
#include "kit/ui/raster/ShapeFill.h"
#include "kit/ui/raster/ThinFill.h"
#include "kit/ui/raster/TiledFill.h"

#include <QBrush>
#include <QPainter>

#include <array>
#include <atomic>

namespace kit::detail {

namespace {

using Stage = RasterPath::Stage;

bool fills(const DisplayItem& item)
{
    return item.kind == DisplayItem::Kind::fill && item.fillStyle.antialiased && !item.rects;
}

// The part of a convex fill or a straight solid stroke within its one convex
// clip (a label's background in its diamond, a trend line across the plot),
// where Qt's clip to a path costs far more than the fill.
bool withinClip(QPainter& painter, const DisplayItem& item, const Path& path, const std::vector<Point>& clip,
                const QBrush& brush)
{
    if (fills(item))
        return fillAsConvexWithin(painter, path, clip, brush);
    return item.kind == DisplayItem::Kind::stroke &&
           strokeSegmentAsConvexWithin(painter, item.path, item.strokeStyle, clip, brush);
}

// Thousands of bars each a fraction of a pixel wide, column by column.
bool thinRectangles(QPainter& painter, const DisplayItem& item, const Path&, const std::vector<Point>&,
                    const QBrush& brush)
{
    return item.rects && fillRectsByColumn(painter, *item.rects, brush);
}

// A bar or another box: its body as pixel rectangles, only its corners as paths.
bool box(QPainter& painter, const DisplayItem& item, const Path& path, const std::vector<Point>&, const QBrush& brush)
{
    return fills(item) && fillAsBox(painter, path, brush);
}

// A pie segment, a blob, a ring, the area under a line: only the pixels its
// outline covers, by their coverage.
bool shape(QPainter& painter, const DisplayItem& item, const Path& path, const std::vector<Point>&, const QBrush& brush)
{
    return fills(item) && !item.fillStyle.eoFill && fillAsShape(painter, path, brush);
}

// A line of thousands of points: the band its round pen covers.
bool band(QPainter& painter, const DisplayItem& item, const Path&, const std::vector<Point>&, const QBrush& brush)
{
    return strokeAsBand(painter, item.path, item.strokeStyle, brush);
}

// A grid line or an axis: the box it covers.
bool strokeBox(QPainter& painter, const DisplayItem& item, const Path&, const std::vector<Point>&, const QBrush& brush)
{
    return strokeAsBox(painter, item.path, item.strokeStyle, brush);
}

// A line across the chart (the extra line, a polyline with round joins, a
// dashed diagonal): its outline filled.
bool outline(QPainter& painter, const DisplayItem& item, const Path&, const std::vector<Point>&, const QBrush& brush)
{
    return strokeAsOutline(painter, item.path, item.strokeStyle, brush);
}

// A small one of straight lines (a label's diamond): its outline straight into the pixels.
bool smallOutline(QPainter& painter, const DisplayItem& item, const Path&, const std::vector<Point>&,
                  const QBrush& brush)
{
    return strokeSmallAsOutline(painter, item.path, item.strokeStyle, brush);
}

constexpr std::array paths{
    // A convex clip that holds the item's box is left out (the painter's rule).
    RasterPath{"uncut-clips", Stage::clipped, "charts_decorated", "BM_DecoratedBarChart", nullptr},
    RasterPath{"within-clip", Stage::clipped, "charts_decorated", "BM_DecoratedBarChart", withinClip},
    RasterPath{"thin-rectangles", Stage::fill, "charts_bar_views", "BM_BarChartGrowingFrame/5000", thinRectangles},
    RasterPath{"box", Stage::fill, "charts_bar_views", "BM_BarChart500FullUpdate", box},
    RasterPath{"shape", Stage::fill, "charts_pie_views", "BM_AnimatingFrame", shape},
    RasterPath{"band", Stage::stroke, "charts_line_views", "BM_FullUpdateAndPaint", band},
    RasterPath{"stroke-box", Stage::stroke, "charts_decorated", "BM_DecoratedLineChart", strokeBox},
    RasterPath{"outline", Stage::stroke, "charts_decorated", "BM_DecoratedLineChart", outline},
    RasterPath{"small-outline", Stage::stroke, "charts_decorated", "BM_DecoratedBarChart", smallOutline},
};

std::array<std::atomic<bool>, paths.size()>& offSwitches()
{
    static std::array<std::atomic<bool>, paths.size()> off{};
    return off;
}

} // namespace

std::span<const RasterPath> rasterPaths()
{
    return paths;
}

bool rasterPathOn(std::string_view name)
{
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i].name == name)
            return !offSwitches()[i].load(std::memory_order_relaxed);
    return false;
}

bool setRasterPathOn(std::string_view name, bool on)
{
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i].name == name) {
            offSwitches()[i].store(!on, std::memory_order_relaxed);
            return true;
        }
    return false;
}

bool paintByRasterPath(RasterPath::Stage stage, QPainter& painter, const DisplayItem& item, const Path& path,
                       const std::vector<Point>& clip, const QBrush& brush)
{
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i].stage == stage && paths[i].paint && !offSwitches()[i].load(std::memory_order_relaxed) &&
            paths[i].paint(painter, item, path, clip, brush))
            return true;
    return false;
}

} // namespace kit::detail
