#pragma once

// Filling a run of rectangles one after another, as many fills of their own
// would (an item of `DisplayItem::rects`: thousands of bars each a fraction
// of a pixel wide). Rectangles narrower than a pixel, in a plain colour,
// are written straight into the pixels column by column: each pixel of a
// column takes the rectangles over it in their order, blended in turn as
// each fill would blend it, and where the pixels down a column are alike
// (the background between grid lines) the first one's outcome serves the
// rest, so a pixel costs a load and a store rather than a blend for each
// rectangle over it.

#include "kit/base/Rect.h"

#include <vector>

class QBrush;
class QPainter;

namespace kit::detail {

// Fills each of `rects` (in the painter's current space) in turn with
// `brush`, every one as fillAsBox (or, unantialiased, Qt) fills it alone.
void fillRectsOneByOne(QPainter& painter, const std::vector<Rect>& rects, const QBrush& brush);

// The same, straight into the pixels column by column, when all are
// narrower than a device pixel, the brush is one plain colour, the painter
// antialiases, its transform keeps the axes and it paints into a raster
// target with no more than one clip rectangle; false, having drawn nothing,
// otherwise.
bool fillRectsByColumn(QPainter& painter, const std::vector<Rect>& rects, const QBrush& brush);

} // namespace kit::detail
