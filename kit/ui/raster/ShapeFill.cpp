#include "kit/ui/raster/ShapeFill.h"

#include "kit/base/Hashing.h"
#include "kit/ui/raster/CoverageFill.h"
#include "kit/ui/raster/Flattening.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace kit::detail {

namespace {

// The coverage of a shape filled lately, with what it was made from: its
// path, where it stood on the device and the area it was made over, and a
// hash of the first two that tells most others apart at once.
struct KeptShape {
    std::size_t hash = 0;
    Path path;
    QTransform world;
    CoverageRuns runs;
};

// The last few shapes filled twice that cover many rows, newest first: a
// shape painted again where it was (a pie's slices while the touched one
// changes) is not flattened and rasterised again. A shape of a few rows (a bar's
// rounded cap, made anew as the bar grows) costs less to fill again than to
// keep, and one whose coverage holds more than a megabyte is not kept.
constexpr std::size_t keptShapes = 64;
constexpr int fewestKeptRows = 32;
constexpr std::size_t largestKept = 1 << 20;

std::vector<KeptShape>& kept()
{
    thread_local std::vector<KeptShape> shapes;
    return shapes;
}

std::size_t hashOf(const Path& path, const QTransform& world)
{
    std::size_t seed = path.elements().size();
    for (const Path::Element& e : path.elements()) {
        hashCombine(seed, std::size_t(e.type));
        hashCombine(seed, hashDouble(e.point.x));
        hashCombine(seed, hashDouble(e.point.y));
    }
    for (double m : {world.m11(), world.m12(), world.m21(), world.m22(), world.dx(), world.dy()})
        hashCombine(seed, hashDouble(m));
    return seed;
}

// Whether the shape `path` mapped by `world` reaches over fewer rows of
// pixels than a kept shape, from the places of its points (a curve stays
// within its control points).
bool fewRows(const Path& path, const QTransform& world)
{
    double top = 0, bottom = 0;
    bool any = false;
    path.forEachPoint([&](Point p) {
        const double y = world.m12() * p.x + world.m22() * p.y + world.dy();
        top = any ? std::min(top, y) : y;
        bottom = any ? std::max(bottom, y) : y;
        any = true;
    });
    return !(bottom - top + 2 >= fewestKeptRows);
}

} // namespace

bool fillAsShape(QPainter& painter, const Path& path, const QBrush& brush)
{
    if (!plainColour(painter, brush))
        return false;
    const QTransform world = painter.worldTransform();
    if (world.type() > QTransform::TxShear)
        return false;
    thread_local std::vector<std::vector<Point>> polygons;
    std::size_t count = 0;
    const auto flatten = [&] {
        return flattenSubpaths(path, world, fillFlatness, polygons, count) &&
               withinReach(std::span<const std::vector<Point>>(polygons.data(), count));
    };
    if (fewRows(path, world)) {
        if (!flatten())
            return false;
        painter.resetTransform();
        const bool filled = count == 0 || fillPolygons(painter, std::span(polygons.data(), count), brush);
        painter.setWorldTransform(world);
        return filled;
    }
    painter.resetTransform();
    const std::optional<QRect> area = targetArea(painter);
    painter.setWorldTransform(world);
    if (!area)
        return false;
    std::vector<KeptShape>& shapes = kept();
    const std::size_t hash = hashOf(path, world);
    const auto same = std::find_if(shapes.begin(), shapes.end(), [&](const KeptShape& s) {
        return s.hash == hash && s.runs.area == *area && s.world == world && s.path == path;
    });
    const CoverageRuns* runs = nullptr;
    if (same != shapes.end()) {
        std::rotate(shapes.begin(), same, same + 1);
        runs = &shapes.front().runs;
    } else {
        if (!flatten())
            return false;
        // A shape is kept the second time it is filled: one seen once (a
        // slice as it grows in, frame after frame) is filled at once.
        thread_local std::array<std::size_t, keptShapes> seen{};
        thread_local std::size_t next = 0;
        if (std::find(seen.begin(), seen.end(), hash) == seen.end()) {
            seen[next++ % seen.size()] = hash;
            painter.resetTransform();
            const bool filled = count == 0 || fillPolygons(painter, std::span(polygons.data(), count), brush);
            painter.setWorldTransform(world);
            return filled;
        }
        // Made in the room of the shape kept longest, which goes.
        KeptShape made;
        if (shapes.size() == keptShapes) {
            made = std::move(shapes.back());
            shapes.pop_back();
        }
        coverageRuns(std::span<const std::vector<Point>>(polygons.data(), count), *area, made.runs);
        made.hash = hash;
        made.path = path;
        made.world = world;
        shapes.insert(shapes.begin(), std::move(made));
        runs = &shapes.front().runs;
        if (runs->bytes() > largestKept) {
            thread_local CoverageRuns large;
            std::swap(large, shapes.front().runs);
            shapes.erase(shapes.begin());
            runs = &large;
        }
    }
    painter.resetTransform();
    const bool filled = fillRuns(painter, *runs, brush);
    painter.setWorldTransform(world);
    return filled;
}

} // namespace kit::detail
