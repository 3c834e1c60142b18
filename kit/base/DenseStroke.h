#pragma once

#include "kit/base/Path.h"
#include "kit/base/StrokeStyle.h"

#include <optional>
#include <vector>

namespace kit {

// A stroke whose path is far denser than the device (a line chart of ten
// thousand points) stands for a band across the device: what it covers at
// each place along the axis its subpath runs along. Filled, the band covers
// what the stroke covers, so painting it looks the same as stroking the
// path, at a fraction of the cost of stroking thousands of tiny segments one
// by one.
//
// The subpath must run one way along x (or along y): then the stroke's
// section across that axis at any place is one interval, from the lowest to
// the highest reach of the round pen there, and the band is that interval's
// two ends sampled every quarter pixel. It lies inside the stroke and misses
// none of it by more than a sample's width.
//
// Along x (or along y when `alongY`), sample k, at device coordinate
// first + k · step, reaches across from low[k] to high[k] (device pixels;
// low above high where the pen reaches nothing there); between samples the
// band's edges run straight. The samples lie on the device's quarter pixels
// and run from before the stroke's first reach to past its last.
struct DenseStrokeBand {
    static constexpr double step = 0.25;
    bool alongY = false;
    double first = 0;
    std::vector<double> low, high;
};

// The band of the stroke of `path` with `style` mapped by `toDevice`, where
// it holds and pays: a solid stroke with round caps and joins from 1 to 32
// pixels wide; one open, finite subpath, monotone along x or along y
// (control points included), of at least one segment every 16 pixels along
// its axis; and `toDevice` keeps the axes upright and scales them alike (the
// round pen stays round). Nothing otherwise.
std::optional<DenseStrokeBand> denseStrokeBand(const Path& path, const StrokeStyle& style,
                                               const AffineTransform& toDevice);

} // namespace kit
