/*
 * Text views, built from a localization key or a verbatim string, become leaf primitives that
 * measure and draw through the shared FontMetrics. Layout reaches the text through sizeThatFits
 * and placeChildren, and both go through layoutFor. layoutFor keeps up to six layouts per node,
 * keyed by metrics, text, font, width, line limit and truncation. placeChildren stores the layout
 * for the final proposal in the node, and draw reads it back, so draw depends on placeChildren
 * having run first. Baseline guides come from the font metrics and the height of the frame.
 */
#include "kit/ui/Text.h"

#include "kit/base/FontMetrics.h"
#include "kit/base/Localization.h"
#include "kit/ui/engine/display/DisplayListBuilder.h"
#include "kit/ui/engine/evaluate/Primitive.h"

#include <cmath>

namespace kit {

namespace detail {
namespace {

class TextPrimitive final : public Primitive {
public:
    TextPrimitive(std::string text, bool localize) : text_(std::move(text)), localize_(localize) {}
    NodeRole role() const override { return NodeRole::leaf; }
    // Only the string and the localize flag are compared; font, line limit and truncation come
    // from the environment and are looked up again in layoutFor.
    bool sameLayout(const Primitive& other) const override
    {
        const TextPrimitive& o = sameClass(*this, other);
        return o.localize_ == localize_ && o.text_ == text_;
    }

    Size sizeThatFits(Node& node, ProposedSize proposal) const override
    {
        const TextLayout& layout = layoutFor(node, proposal);
        return {layout.width, layout.height};
    }
    // The stored layout is the one draw uses, so the lines drawn match the final proposal rather
    // than an earlier probe.
    void placeChildren(Node& node, ProposedSize proposal, Size) const override
    {
        node.data<TextLayout>() = layoutFor(node, proposal);
    }
    std::optional<double> explicitGuide(Node& node, VerticalAlignment g, Size size) const override
    {
        const FontMetrics& m = FontMetrics::shared();
        const Font& font = node.environment->font;
        const double lineHeight = m.lineHeight(font);
        // The line count is the frame height in whole lines. For example, with a line height of 20
        // and a height of 58, round(2.9) gives 3 lines, and the last baseline is 40 + ascent. A
        // zero line height counts as one line.
        const double lines = lineHeight > 0 ? std::max(1.0, std::round(size.height / lineHeight)) : 1;
        if (g == VerticalAlignment::firstTextBaseline)
            return m.ascent(font);
        if (g == VerticalAlignment::lastTextBaseline)
            return (lines - 1) * lineHeight + m.ascent(font);
        return std::nullopt;
    }
    void targets(Node& node, TargetSink& sink) const override
    {
        sink.set(ChannelKey::color, premultiplied(node.environment->resolve(node.environment->foregroundColor)));
    }
    void draw(Node& node, DisplayListBuilder& builder, const DrawState& state) const override
    {
        const TextLayout& layout = node.data<TextLayout>();
        const EnvironmentValues& env = *node.environment;
        const double width = node.presentedFrame().width();
        DisplayItem item;
        item.kind = DisplayItem::Kind::text;
        item.font = env.font;
        item.color = node.presentedColor(env.resolve(env.foregroundColor)).components();
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            // Each line is aligned within the presented width. With a width of 100 and a line of
            // 60, center starts at 20, trailing at 40 and leading at 0. The baseline of line i
            // sits at ascent + i × lineHeight.
            const double free = width - layout.lineWidths[i];
            const double x = env.multilineTextAlignment == TextAlignment::center     ? free / 2
                             : env.multilineTextAlignment == TextAlignment::trailing ? free
                                                                                     : 0;
            item.lines.push_back({layout.lines[i], {x, layout.ascent + double(i) * layout.lineHeight}});
        }
        builder.addItem(node, state, std::move(item));
    }

private:
    // Layouts for the latest few proposals: layout probes a text several
    // times per pass, and passes repeat the same proposals.
    struct LayoutCache {
        struct Entry {
            // Comparing the metrics by address means a different shared FontMetrics never reuses
            // an entry.
            const FontMetrics* metrics;
            std::string text;
            Font font;
            std::optional<double> width;
            int maxLines;
            TruncationMode truncation;
            TextLayout layout;
        };
        std::vector<Entry> entries;
    };

    const TextLayout& layoutFor(Node& node, ProposedSize proposal) const
    {
        const EnvironmentValues& env = *node.environment;
        const FontMetrics& m = FontMetrics::shared();
        // A missing line limit becomes 0, which the min step below treats as no limit.
        int maxLines = env.lineLimit.value_or(0);
        if (proposal.height) {
            const double lineHeight = m.lineHeight(env.font);
            // The epsilon keeps a height of 60 with a line height of 20 at 3 lines even if the
            // division comes out as 2.9999999. A height shorter than one line still allows one
            // line.
            const int fitting = lineHeight > 0 ? std::max(1, int(std::floor(*proposal.height / lineHeight + 1e-9))) : 1;
            maxLines = maxLines > 0 ? std::min(maxLines, fitting) : fitting;
        }
        // The text is localized before the lookup, so a changed translation misses the cache
        // instead of reusing the old layout.
        std::string text = localize_ ? localized(text_) : text_;
        auto& entries = node.data<LayoutCache>().entries;
        for (const auto& e : entries)
            if (e.metrics == &m && e.width == proposal.width && e.maxLines == maxLines &&
                e.truncation == env.truncationMode && e.font == env.font && e.text == text)
                return e.layout;
        constexpr std::size_t kept = 6;
        // When the cache is full the oldest entry is dropped. Hits do not reorder entries, so this
        // is first-in first-out. The returned reference stays valid only until the next layoutFor
        // on the same node.
        if (entries.size() == kept)
            entries.erase(entries.begin());
        TextLayout layout = m.layout(env.font, text, proposal.width, maxLines, env.truncationMode);
        entries.push_back(
            {&m, std::move(text), env.font, proposal.width, maxLines, env.truncationMode, std::move(layout)});
        return entries.back().layout;
    }

    std::string text_;
    bool localize_;
};

} // namespace
} // namespace detail

// The key is translated at each layout, while Verbatim text below is shown exactly as given.
View Text(std::string_view key)
{
    return View(std::make_shared<detail::TextPrimitive>(std::string(key), true));
}

View Text(Verbatim text)
{
    return View(std::make_shared<detail::TextPrimitive>(std::move(text.text), false));
}

} // namespace kit
