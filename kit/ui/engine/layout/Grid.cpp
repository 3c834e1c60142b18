/*
 * LazyVGrid and LazyHGrid place items in lines across a set of tracks: columns for the vertical
 * grid and rows for the horizontal one. resolveTracks turns the GridItem list into concrete track
 * lengths for the length available across. arrange then fills each line with one item per track in
 * order. Each line is as long as its largest item on the other axis, and lines are stacked along
 * that axis with the grid's spacing. Every item is measured in each call to arrange.
 */
#include "kit/ui/Grid.h"

#include "kit/ui/engine/evaluate/Primitive.h"
#include "kit/ui/engine/layout/StackLayout.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace detail {
namespace {

// `size` is the track's length across the grid, and `gapAfter` is the space before the next track
// (0 for the last). `alignment` is the item's own alignment, if it has one.
struct Track {
    double size = 0;
    double gapAfter = 0;
    std::optional<HorizontalAlignment> alignment;
};

// The tracks of a grid for an available length (kit's flexible/adaptive rules).
std::vector<Track> resolveTracks(const std::vector<GridItem>& items, std::optional<double> available)
{
    std::vector<Track> tracks;
    if (items.empty())
        return tracks;
    // The first pass sums the gaps between items, the fixed lengths, and the minimums of the
    // shared items, which are the flexible and adaptive ones.
    double gaps = 0, fixed = 0, minimums = 0;
    std::size_t shared = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i + 1 < items.size())
            gaps += items[i].spacing.value_or(defaultSpacing);
        if (items[i].kind == GridItem::Kind::fixed)
            fixed += items[i].minimum;
        else {
            ++shared;
            minimums += items[i].minimum;
        }
    }
    // With no available length, `left` equals the sum of the minimums, so every shared item takes
    // exactly its minimum. For example, fixed 50, one flexible item, spacing 8 and available 200
    // give left = 142.
    double left = available.value_or(gaps + fixed + minimums) - gaps - fixed;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const GridItem& item = items[i];
        const double spacing = item.spacing.value_or(defaultSpacing);
        const double gapAfter = i + 1 < items.size() ? spacing : 0;
        if (item.kind == GridItem::Kind::fixed) {
            tracks.push_back({item.minimum, gapAfter, item.alignment});
            continue;
        }
        // Each shared item is offered an equal share of what is still left. Any surplus or
        // shortfall rolls on to later items. For example, 142 split over two unbounded flexible
        // items gives 71 each; if the first is capped at 40, the second is offered 102.
        const double offered = shared ? left / double(shared) : 0;
        // The upper bound is raised to the minimum because std::clamp needs lo <= hi, so a maximum
        // below the minimum cannot break the clamp.
        const double taken = std::clamp(offered, item.minimum, std::max(item.minimum, item.maximum));
        left -= taken;
        --shared;
        if (item.kind == GridItem::Kind::flexible) {
            tracks.push_back({taken, gapAfter, item.alignment});
            continue;
        }
        // An adaptive item splits its length into as many tracks of at least `minimum` as fit,
        // counting the spacing, with at least one. For example, taken 200, minimum 50 and spacing
        // 10 give floor(210/60) = 3 tracks of min(maximum, 180/3 = 60).
        const int m = std::max(1, int(std::floor((taken + spacing) / (item.minimum + spacing))));
        const double each = std::min(item.maximum, (taken - (m - 1) * spacing) / m);
        for (int k = 0; k < m; ++k)
            tracks.push_back({each, k + 1 < m ? spacing : gapAfter, item.alignment});
    }
    return tracks;
}

class GridPrimitive final : public ArrangedContainer {
public:
    GridPrimitive(Axis axis, std::vector<GridItem> tracks, Alignment alignment, std::optional<double> spacing,
                  std::vector<View> content)
        : ArrangedContainer(std::move(content)), axis_(axis), tracks_(std::move(tracks)), alignment_(alignment),
          spacing_(spacing.value_or(defaultSpacing))
    {
    }
    bool sameLayout(const Primitive& other) const override
    {
        const GridPrimitive& o = sameClass(*this, other);
        return o.axis_ == axis_ && o.tracks_ == tracks_ && o.alignment_ == alignment_ && o.spacing_ == spacing_;
    }

protected:
    StackArrangement arrange(Node& node, ProposedSize proposal) const override
    {
        const bool vertical = axis_ == Axis::vertical; // LazyVGrid: tracks are columns
        const std::vector<Node*> items = node.items(0);
        assignAxis(items, std::nullopt);
        // Tracks are resolved against the proposal across them: the width for a vertical grid and
        // the height for a horizontal one.
        const std::vector<Track> tracks = resolveTracks(tracks_, vertical ? proposal.width : proposal.height);
        StackArrangement a;
        a.proposals.resize(items.size());
        a.origins.resize(items.size());
        // With no tracks, items keep default proposals and origins, and the grid's size is left at
        // its default.
        if (tracks.empty())
            return a;
        std::vector<double> trackStart(tracks.size());
        double length = 0;
        // trackStart holds the running offset of each track. The total length adds the last
        // track's gapAfter, which is 0.
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            trackStart[t] = length;
            length += tracks[t].size + tracks[t].gapAfter;
        }
        const std::size_t perLine = tracks.size();
        std::vector<Size>& sizes = a.sizes;
        sizes.resize(items.size());
        double cross = 0;
        // Items fill lines in order, perLine at a time, so the last line may be short.
        for (std::size_t start = 0; start < items.size(); start += perLine) {
            const std::size_t end = std::min(items.size(), start + perLine);
            double lineExtent = 0;
            for (std::size_t i = start; i < end; ++i) {
                const double track = tracks[i - start].size;
                // Each item is proposed its track length across and nothing along, so it takes its
                // own ideal length on that axis.
                a.proposals[i] = vertical ? ProposedSize{track, std::nullopt} : ProposedSize{std::nullopt, track};
                sizes[i] = items[i]->sizeThatFits(a.proposals[i]);
                lineExtent = std::max(lineExtent, vertical ? sizes[i].height : sizes[i].width);
            }
            for (std::size_t i = start; i < end; ++i) {
                const Track& track = tracks[i - start];
                if (vertical) {
                    // In a vertical grid, the track's alignment, or else the grid's, positions the
                    // item in its column. For example, track 100, item 60 and trailing give dx 40.
                    // The item is centred in the line's height.
                    const auto h = track.alignment.value_or(alignment_.horizontal);
                    const double free = track.size - sizes[i].width;
                    const double dx = h == HorizontalAlignment::leading  ? 0
                                      : h == HorizontalAlignment::center ? free / 2
                                                                         : free;
                    a.origins[i] = {trackStart[i - start] + dx, cross + (lineExtent - sizes[i].height) / 2};
                } else {
                    // A horizontal grid uses only the grid's vertical alignment inside a row, so
                    // per-track alignments have no effect. Items are centred in the line's width.
                    const auto v = alignment_.vertical;
                    const double free = track.size - sizes[i].height;
                    const double dy = v == VerticalAlignment::top      ? 0
                                      : v == VerticalAlignment::bottom ? free
                                                                       : free / 2;
                    a.origins[i] = {cross + (lineExtent - sizes[i].width) / 2, trackStart[i - start] + dy};
                }
            }
            cross += lineExtent + spacing_;
        }
        // Spacing follows every line, so the last line's spacing is removed. With no items,
        // `cross` stays 0.
        if (!items.empty())
            cross -= spacing_;
        a.size = vertical ? Size{length, cross} : Size{cross, length};
        return a;
    }

private:
    Axis axis_;
    std::vector<GridItem> tracks_;
    Alignment alignment_;
    double spacing_;
};

} // namespace
} // namespace detail

View LazyVGrid(std::vector<GridItem> columns, std::vector<View> content)
{
    return LazyVGrid(std::move(columns), HorizontalAlignment::center, std::nullopt, std::move(content));
}

View LazyVGrid(std::vector<GridItem> columns, HorizontalAlignment alignment, std::vector<View> content)
{
    return LazyVGrid(std::move(columns), alignment, std::nullopt, std::move(content));
}

View LazyVGrid(std::vector<GridItem> columns, HorizontalAlignment alignment, std::optional<double> spacing,
               std::vector<View> content)
{
    return View(std::make_shared<detail::GridPrimitive>(Axis::vertical, std::move(columns),
                                                        Alignment{alignment, VerticalAlignment::center}, spacing,
                                                        std::move(content)));
}

View LazyHGrid(std::vector<GridItem> rows, std::vector<View> content)
{
    return LazyHGrid(std::move(rows), VerticalAlignment::center, std::nullopt, std::move(content));
}

View LazyHGrid(std::vector<GridItem> rows, VerticalAlignment alignment, std::optional<double> spacing,
               std::vector<View> content)
{
    return View(std::make_shared<detail::GridPrimitive>(Axis::horizontal, std::move(rows),
                                                        Alignment{HorizontalAlignment::center, alignment}, spacing,
                                                        std::move(content)));
}

} // namespace kit
