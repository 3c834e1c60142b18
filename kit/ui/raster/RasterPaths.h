#pragma once

// The ways the display list's painter paints an item before it leaves the
// item to Qt, in one table: each is tried in its turn, and each stands
// beside the benchmark that shows what it gains (bench/raster_paths.sh times
// that benchmark with the path on and off, side by side). A path no
// benchmark shows a gain for has no place here.

#include "kit/base/Path.h"
#include "kit/base/Point.h"
#include "kit/ui/DisplayList.h"

#include <span>
#include <string_view>
#include <vector>

class QBrush;
class QPainter;

namespace kit::detail {

struct RasterPath {
    // When the painter tries it: for an item under a clip, before the clip
    // is set; for a fill; for a stroke.
    enum class Stage { clipped, fill, stroke };

    std::string_view name;
    Stage stage;
    // The benchmark that shows its gain: a program of bench/ and one of its benchmarks.
    std::string_view program;
    std::string_view benchmark;
    // Paints `item` with `brush` (`path`: the fill's path as it is painted;
    // `clip`: the device outline of the one convex clip that cuts the item,
    // for the clipped stage), or draws nothing and says false. None for a
    // rule the painter keeps while the path is on.
    bool (*paint)(QPainter& painter, const DisplayItem& item, const Path& path, const std::vector<Point>& clip,
                  const QBrush& brush);
};

// Every path, in the order they are tried.
std::span<const RasterPath> rasterPaths();

// Whether the path named `name` is on (each is, unless turned off).
bool rasterPathOn(std::string_view name);
// Turns the path named `name` on or off; false when none has that name.
bool setRasterPathOn(std::string_view name, bool on);

// Paints `item` by the first path of `stage` that is on and takes it; false,
// having drawn nothing, when none does (Qt's turn).
bool paintByRasterPath(RasterPath::Stage stage, QPainter& painter, const DisplayItem& item, const Path& path,
                       const std::vector<Point>& clip, const QBrush& brush);

} // namespace kit::detail
