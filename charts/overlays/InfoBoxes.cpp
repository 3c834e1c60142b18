#include "charts/overlays/InfoBoxes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace charts {

namespace {

// `centre` moved as little as it takes for a box `extent` long about it to
// lie within [from, to]; centred in a room shorter than the box.
double clampedCentre(double centre, double extent, double from, double to)
{
    if (to - from <= extent)
        return (from + to) / 2;
    return std::clamp(centre, from + extent / 2, to - extent / 2);
}

// Where in `room` the box goes: nearest `preferred`, as large as the room
// holds it up to its own size.
FloatingBoxPlace placeIn(const kit::Rect& room, kit::Size box, kit::Point preferred)
{
    double scale = 1;
    if (box.width > 0)
        scale = std::min(scale, room.width() / box.width);
    if (box.height > 0)
        scale = std::min(scale, room.height() / box.height);
    return {{clampedCentre(preferred.x, box.width * scale, room.minX(), room.maxX()),
             clampedCentre(preferred.y, box.height * scale, room.minY(), room.maxY())},
            scale};
}

} // namespace

FloatingBoxPlace floatingBoxPlace(kit::Size box, const kit::Rect& bounds, const std::optional<kit::Rect>& marks,
                                  kit::Point preferred, kit::Axis categories)
{
    if (!marks)
        return placeIn(bounds, box, preferred);
    const double gap = floatingBoxGap;
    const double x0 = bounds.minX(), x1 = bounds.maxX(), y0 = bounds.minY(), y1 = bounds.maxY();
    const kit::Rect above(x0, y0, x1 - x0, marks->minY() - gap - y0);
    const kit::Rect below(x0, marks->maxY() + gap, x1 - x0, y1 - marks->maxY() - gap);
    const kit::Rect after(marks->maxX() + gap, y0, x1 - marks->maxX() - gap, y1 - y0);
    const kit::Rect before(x0, y0, marks->minX() - gap - x0, y1 - y0);
    // In the order the rooms are tried: where the box stands by the marks'
    // category (above them; after them along a horizontal bar), beside them
    // on either side, and last over the rest of their category (below a
    // point; over a horizontal bar).
    const bool alongWidth = categories == kit::Axis::horizontal;
    const std::array<std::array<kit::Rect, 2>, 3> rooms{{
        {alongWidth ? above : after, alongWidth ? above : after},
        {alongWidth ? after : above, alongWidth ? before : below},
        {alongWidth ? below : before, alongWidth ? below : before},
    }};
    // The first rooms that hold the whole box, the nearer of the two beside
    // the marks; where none does, the room that holds it largest.
    std::optional<FloatingBoxPlace> largest;
    for (const auto& choice : rooms) {
        std::optional<FloatingBoxPlace> nearest;
        double nearestDistance = 0;
        for (const kit::Rect& room : choice) {
            if (!(room.size.width > 0) || !(room.size.height > 0))
                continue;
            const FloatingBoxPlace place = placeIn(room, box, preferred);
            if (!largest || place.scale > largest->scale)
                largest = place;
            const double distance = std::hypot(place.centre.x - preferred.x, place.centre.y - preferred.y);
            if (place.scale >= 1 && (!nearest || distance < nearestDistance)) {
                nearest = place;
                nearestDistance = distance;
            }
        }
        if (nearest)
            return *nearest;
    }
    // Marks that leave no room at all: the box over them, within the frame.
    return largest ? *largest : placeIn(bounds, box, preferred);
}

} // namespace charts
