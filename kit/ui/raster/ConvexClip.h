#pragma once

// An item under one convex clip (a label's background in its diamond, a
// trend line across the plot): whether the clip holds the item, so that it
// cuts nothing and is left out, and filling just the part of a convex fill or
// a straight stroke within it, straight into the pixels by its coverage
// (CoverageFill.h), where Qt's clip to a path costs far more than the fill.

#include "kit/base/Path.h"
#include "kit/base/Point.h"
#include "kit/base/StrokeStyle.h"
#include "kit/ui/raster/CoverageFill.h"

#include <vector>

class QBrush;
class QPainter;
class QTransform;

namespace kit::detail {

// The outline of `path` (one subpath of lines and curves, closed or not)
// mapped by `toDevice` (an affine transform) and flattened into `points`
// within `tolerance` pixels, when it is a convex polygon of at least three
// corners turning one way round once; false (and `points` left as it
// falls) otherwise.
bool convexOutline(const Path& path, const QTransform& toDevice, double tolerance, std::vector<Point>& points);

// Whether the convex polygon `convex` (device pixels, as convexOutline
// makes it) holds every point of `rect` (device pixels).
bool holds(const std::vector<Point>& convex, const QRectF& rect);

// Fills the part of `path` (in the painter's current space) that lies
// within the convex polygon `clip` (device pixels) with `brush`, as an
// antialiased clip to `clip` would show it, when the brush is one plain
// colour, the painter antialiases and paints into a raster target, and the
// path is convex on the device; false, having drawn nothing, otherwise.
bool fillAsConvexWithin(QPainter& painter, const Path& path, const std::vector<Point>& clip, const QBrush& brush);

// Strokes the part of a straight solid segment's stroke within the convex
// polygon `clip` (device pixels), as fillAsConvexWithin fills the shape its
// pen covers (a rectangle for butt and square caps, a rectangle with half
// discs at its ends for round ones); false, having drawn nothing, otherwise.
bool strokeSegmentAsConvexWithin(QPainter& painter, const Path& path, const StrokeStyle& style,
                                 const std::vector<Point>& clip, const QBrush& brush);

} // namespace kit::detail
