// A run of rectangles filled in turn (ThinFill.h): one by one, or those
// narrower than a pixel column by column, straight into the pixels.
//
// Sections:
//   a column          its rectangles' pieces, the bands of rows they share, a band's pixels
//   one by one        each rectangle as fillAsBox fills it
//   column by column  the rectangles on the device, their columns, each column in turn

#include "kit/ui/raster/ThinFill.h"

#include "kit/ui/raster/BoxFill.h"
#include "kit/ui/raster/RasterTarget.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace kit::detail {

namespace {

// One rectangle's part of a column: the rows from `top` to `bottom`
// (exclusive) at one colour.
struct Piece {
    int top, bottom;
    std::uint32_t colour;
};

// A rectangle's place in a column: its index in the run and the share of
// the column it covers.
struct InColumn {
    int column;
    std::size_t index;
    double coverage;
};

// Source-over of a premultiplied colour on one pixel, as RasterTarget::blendRow
// blends a run of one.
std::uint32_t over(std::uint32_t pixel, std::uint32_t colour)
{
    const std::uint32_t rest = 255 - (colour >> 24);
    return rest == 0 ? colour : colour + RasterTarget::scaled(pixel, rest);
}

// Blends `pieces` (in the run's order) into column `x` of `target` within rows
// [top, bottom): each band of rows where the same pieces lie takes them in
// turn, and a pixel like the one above it in the band takes what that one
// became.
void fillColumn(const RasterTarget& target, int x, std::vector<Piece>& pieces, int top, int bottom)
{
    thread_local std::vector<int> edges;
    thread_local std::vector<std::uint32_t> colours;
    edges.clear();
    for (const Piece& p : pieces) {
        edges.push_back(std::clamp(p.top, top, bottom));
        edges.push_back(std::clamp(p.bottom, top, bottom));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const qsizetype step = target.rowPixels();
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const int from = edges[k], to = edges[k + 1];
        colours.clear();
        for (const Piece& p : pieces)
            if (p.top <= from && from < p.bottom)
                colours.push_back(p.colour);
        if (colours.empty())
            continue;
        std::uint32_t* pixel = target.pixel(x, from);
        std::uint32_t before = ~*pixel, after = 0; // no pixel seen yet
        for (int y = from; y < to; ++y, pixel += step) {
            if (*pixel != before) {
                before = *pixel;
                after = before;
                for (std::uint32_t c : colours)
                    after = over(after, c);
            }
            *pixel = after;
        }
    }
}

} // namespace

void fillRectsOneByOne(QPainter& painter, const std::vector<Rect>& rects, const QBrush& brush)
{
    for (const Rect& r : rects) {
        const Path box = Path::rect(r);
        if (!painter.testRenderHint(QPainter::Antialiasing) || !fillAsBox(painter, box, brush))
            painter.fillPath(box.toQPainterPath(), brush);
    }
}

bool fillRectsByColumn(QPainter& painter, const std::vector<Rect>& rects, const QBrush& brush)
{
    const QTransform world = painter.worldTransform();
    if (brush.style() != Qt::SolidPattern || world.type() > QTransform::TxScale ||
        !painter.testRenderHint(QPainter::Antialiasing))
        return false;
    // The rectangles on the device, each narrower than a pixel.
    thread_local std::vector<Rect> device;
    device.clear();
    for (const Rect& r : rects) {
        const QRectF d = world.mapRect(QRectF(r.minX(), r.minY(), r.width(), r.height()));
        if (!(d.width() < 1) || !std::isfinite(d.left() + d.right() + d.top() + d.bottom()) ||
            std::abs(d.left()) > 1e9 || std::abs(d.top()) > 1e9 || std::abs(d.bottom()) > 1e9)
            return false;
        device.push_back(Rect(d.x(), d.y(), d.width(), d.height()));
    }
    painter.resetTransform();
    const std::optional<RasterTarget> target = RasterTarget::of(painter);
    const std::optional<QRect> writable = target ? target->writable() : std::nullopt;
    if (!writable) {
        painter.setWorldTransform(world);
        return false;
    }
    const QColor colour = brush.color();
    const double alpha = colour.alphaF() * painter.opacity();
    // Each rectangle in the columns it covers part of, column by column in
    // the run's order (a rectangle over two columns is the last of one and
    // the first of the next).
    thread_local std::vector<InColumn> columns;
    columns.clear();
    for (std::size_t i = 0; i < device.size(); ++i)
        for (const PixelSpan& span : pixelSpans(device[i].minX(), device[i].maxX()))
            if (span.length > 0 && span.coverage > 0 && span.start >= writable->left() &&
                span.start <= writable->right())
                columns.push_back({span.start, i, span.coverage});
    std::stable_sort(columns.begin(), columns.end(),
                     [](const InColumn& a, const InColumn& b) { return a.column < b.column; });
    thread_local std::vector<Piece> pieces;
    for (std::size_t first = 0; first < columns.size();) {
        const int x = columns[first].column;
        pieces.clear();
        std::size_t next = first;
        for (; next < columns.size() && columns[next].column == x; ++next) {
            const Rect& r = device[columns[next].index];
            // A piece at each row span's coverage times the column's, as
            // fillPixelRect blends them.
            for (const PixelSpan& row : pixelSpans(r.minY(), r.maxY())) {
                const double coverage = row.coverage * columns[next].coverage;
                if (row.length > 0 && coverage > 0)
                    pieces.push_back(
                        {row.start, row.start + row.length, RasterTarget::tinted(colour, alpha * coverage)});
            }
        }
        fillColumn(*target, x, pieces, writable->top(), writable->bottom() + 1);
        first = next;
    }
    painter.setWorldTransform(world);
    return true;
}

} // namespace kit::detail
