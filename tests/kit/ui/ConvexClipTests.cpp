// Items under one convex clip: the clip's outline, flattened within a
// fiftieth of a pixel and known for convex; a convex fill and a straight
// solid stroke filled as just their part within the clip, as Qt shows them
// under the antialiased clip within a few levels; and what is left to Qt.

#include "FillTests.h"
#include "UiTest.h"
#include "Wedge.h"

#include "kit/ui/raster/ConvexClip.h"

#include <QBrush>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

using namespace kit;
using kit::detail::convexOutline;
using kit::fills::backdrop;
using kit::fills::polygon;

namespace {

QPainterPath clipPath(const std::vector<Point>& corners)
{
    QPolygonF polygon;
    for (const Point& p : corners)
        polygon << QPointF(p.x, p.y);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

} // namespace

using ConvexClip = UiTest;

// A flattened curve keeps within the flatness of the curve: its corners
// on it, each side's middle at most 0.02 pixels from the curve's point
// halfway between, on any scale (a quarter of a circle and its chord).
TEST_F(ConvexClip, CurvesAreFlattenedWithinAFiftiethOfAPixel)
{
    for (double radius : {2.0, 40.0, 900.0}) {
        SCOPED_TRACE(radius);
        const double k = 0.5523 * radius;
        const Point p0{radius, 0}, p1{radius, k}, p2{k, radius}, p3{0, radius};
        const auto curve = [&](double t) {
            const double u = 1 - t;
            return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
        };
        Path quarter;
        quarter.move(p0);
        quarter.addCurve(p3, p1, p2);
        std::vector<Point> points;
        ASSERT_TRUE(convexOutline(quarter, QTransform(), 0.02, points));
        const std::size_t n = points.size() - 1;
        EXPECT_GE(n, radius > 100 ? 20u : 1u);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_LT(points[i].distance(curve(double(i) / double(n))), 1e-9);
            const Point middle = Point::lerp(points[i], points[i + 1], 0.5);
            EXPECT_LT(middle.distance(curve((i + 0.5) / double(n))), 0.02);
        }
    }
}

// Only a convex outline is one: not a shape bent inwards, one that goes
// round twice, two shapes in one path, a line of no area, a perspective, a
// corner out of reach or a curve bent by more than any count of pieces.
TEST_F(ConvexClip, OnlyConvexShapesHaveAConvexOutline)
{
    std::vector<Point> points;
    const QTransform identity;
    EXPECT_FALSE(convexOutline(polygon({{0, 0}, {10, 0}, {10, 10}, {5, 3}, {0, 10}}), identity, 0.02, points));
    // A five-pointed star drawn in one stroke turns one way at every corner.
    Path star;
    for (int k = 0; k < 5; ++k) {
        const double angle = k * 4 * std::numbers::pi / 5;
        const Point p{50 + 40 * std::sin(angle), 50 - 40 * std::cos(angle)};
        if (k == 0)
            star.move(p);
        else
            star.addLine(p);
    }
    star.closeSubpath();
    EXPECT_FALSE(convexOutline(star, identity, 0.02, points));
    Path two = Path::rect(Rect(0, 0, 5, 5));
    two.addRect(Rect(10, 10, 5, 5));
    EXPECT_FALSE(convexOutline(two, identity, 0.02, points));
    EXPECT_FALSE(convexOutline(polygon({{0, 0}, {10, 0}, {20, 0}}), identity, 0.02, points)); // no area
    QTransform perspective;
    perspective.setMatrix(1, 0, 0.001, 0, 1, 0, 0, 0, 1);
    EXPECT_FALSE(convexOutline(Path::rect(Rect(0, 0, 5, 5)), perspective, 0.02, points));
    EXPECT_FALSE(convexOutline(polygon({{0, 0}, {1e30, 0}, {0, 1e30}}), identity, 0.02, points));
    // Curves bending further than any count of pieces, or by no number at all.
    for (double control : {1e300, std::numeric_limits<double>::quiet_NaN()}) {
        Path far;
        far.move({0, 0});
        far.addCurve({10, 10}, {control, 0}, {0, control});
        far.addQuadCurve({0, 10}, {-control, control});
        far.closeSubpath();
        EXPECT_FALSE(convexOutline(far, identity, 0.02, points));
    }
    EXPECT_TRUE(convexOutline(Wedge(0.3, 3).path(Rect(0, 0, 40, 40)), identity, 0.02, points));
    EXPECT_FALSE(convexOutline(Wedge(0.3, 3.5).path(Rect(0, 0, 40, 40)), identity, 0.02, points));
}

// A convex fill cut by a convex clip (a label's background in its diamond)
// is filled as its part within the clip: what Qt shows filling it under the
// antialiased clip (given the outline as flattened here) but where the two
// outlines cross one pixel, a wedge and a square cut by a frame and by a
// slanted triangle, and nothing where they do not meet. A shape that is not convex, a gradient or a painter that
// does not antialias is left to Qt, having drawn nothing.
TEST_F(ConvexClip, AConvexFillWithinAConvexClipIsFilledAsItsPartThere)
{
    using kit::detail::fillAsConvexWithin;
    const std::vector<std::vector<Point>> clips = {
        {{20, 10}, {140, 10}, {140, 101}, {20, 101}}, // a frame
        {{60, 5}, {150, 40}, {110, 115}},             // a slanted triangle
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},         // away from the shapes
    };
    const std::vector<std::pair<const char*, Path>> shapes = {
        {"wedge", Wedge(0.4, 1.6).path(Rect(15.3, 3.7, 130, 130))},
        {"square", polygon({{30.5, 20.25}, {150.75, 20.25}, {150.75, 112.5}, {30.5, 112.5}})},
    };
    const QColor colour(40, 160, 90, 200);
    for (std::size_t k = 0; k < clips.size(); ++k)
        for (const auto& [name, shape] : shapes) {
            SCOPED_TRACE(::testing::Message() << "clip " << k << ", " << name);
            std::vector<Point> outline;
            ASSERT_TRUE(convexOutline(shape, QTransform(), 0.02, outline));
            QImage byQt = backdrop(), byUs = byQt.copy();
            {
                QPainter painter(&byQt);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setClipPath(clipPath(clips[k]));
                painter.fillPath(clipPath(outline), colour);
            }
            QPainter painter(&byUs);
            painter.setRenderHint(QPainter::Antialiasing);
            ASSERT_TRUE(fillAsConvexWithin(painter, shape, clips[k], QBrush(colour)));
            painter.end();
            // Where a side of the shape and a slanted side of the clip cross
            // one pixel, Qt multiplies their coverages, which the part within
            // does not: a few pixels there, and none elsewhere.
            int off = 0;
            for (int y = 0; y < byQt.height(); ++y)
                for (int x = 0; x < byQt.width(); ++x)
                    off += channelDifference(byQt.pixel(x, y), byUs.pixel(x, y)) > 8 ? 1 : 0;
            EXPECT_LE(off, k == 1 ? 4 : 0);
            EXPECT_LE(worstDifference(byQt, byUs), k == 1 ? 32 : 8);
            if (k == 2) {
                EXPECT_EQ(byUs, backdrop());
            }
        }

    const auto untouched = [&](const Path& path, auto prepare, const QBrush& brush) {
        return fills::leftToQt(prepare,
                               [&](QPainter& painter) { return fillAsConvexWithin(painter, path, clips[0], brush); });
    };
    const Path bent = polygon({{30, 20}, {130, 20}, {80, 50}, {130, 90}, {30, 90}});
    EXPECT_TRUE(untouched(
        bent, [](QPainter&) {}, QBrush(colour)));
    QLinearGradient gradient(0, 0, 20, 0);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    EXPECT_TRUE(untouched(
        shapes[1].second, [](QPainter&) {}, QBrush(gradient)));
    EXPECT_TRUE(untouched(
        shapes[1].second, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing, false); }, QBrush(colour)));
}

// A straight solid segment cut by a convex clip (a trend line across a
// plot) is stroked as the part of its pen's shape within the clip: what Qt
// shows stroking it under the antialiased clip, wherever the clip's sides
// cut it (a frame on whole pixels, which Qt clips to as a rectangle, and a
// slanted triangle), and nothing where the clip and the line do not meet. A dashed line or a bent one is left to
// Qt, having drawn nothing.
TEST_F(ConvexClip, AStraightSegmentWithinAConvexClipIsStrokedAsTheShapeItsPenCoversThere)
{
    using kit::detail::strokeSegmentAsConvexWithin;
    Path diagonal;
    diagonal.move({-20.3, 130.6});
    diagonal.addLine({178.2, -9.1});
    const std::vector<std::vector<Point>> clips = {
        {{20, 10}, {140, 10}, {140, 101}, {20, 101}}, // a plot's frame
        {{60, 5}, {150, 40}, {110, 115}},             // a slanted triangle
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},         // away from the line
    };
    const QColor colour(200, 40, 90);
    for (std::size_t k = 0; k < clips.size(); ++k)
        for (LineCap cap : {LineCap::butt, LineCap::square, LineCap::round}) {
            SCOPED_TRACE(::testing::Message() << "clip " << k << ", cap " << int(cap));
            const StrokeStyle style{.lineWidth = 3, .lineCap = cap};
            QImage byQt = backdrop(), byUs = byQt.copy();
            {
                QPainter painter(&byQt);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setClipPath(clipPath(clips[k]));
                painter.strokePath(diagonal.toQPainterPath(), style.toQPen(QBrush(colour)));
            }
            QPainter painter(&byUs);
            painter.setRenderHint(QPainter::Antialiasing);
            ASSERT_TRUE(strokeSegmentAsConvexWithin(painter, diagonal, style, clips[k], QBrush(colour)));
            painter.end();
            // Qt samples coverage to a few levels, flattens round caps a
            // little differently and cuts them a level or two apart.
            EXPECT_LE(worstDifference(byQt, byUs), 10);
            if (k == 2) {
                EXPECT_EQ(byUs, backdrop());
            }
        }

    QImage image = backdrop();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QBrush brush(colour);
    EXPECT_FALSE(
        strokeSegmentAsConvexWithin(painter, diagonal, StrokeStyle{.lineWidth = 3, .dash = {4, 2}}, clips[0], brush));
    Path bent = diagonal;
    bent.addLine({150, 110});
    EXPECT_FALSE(strokeSegmentAsConvexWithin(painter, bent, StrokeStyle{.lineWidth = 3}, clips[0], brush));
    painter.end();
    EXPECT_EQ(image, backdrop());
}
