/*
 * Keeps the per-node state the host tree relies on from pass to pass. A node registers with the
 * host for its lifetime, caches its item lists per slot until the host's structure version moves,
 * and memoises sizes per proposal and scope until the layout epoch moves or invalidateLayout drops
 * them. place measures through sizeThatFits and skips placing children when nothing changed since
 * the last pass. Animation channels give presented values, falling back to the layout or given
 * values when a channel has none.
 */
#include "kit/ui/engine/reconcile/Node.h"

#include "kit/ui/engine/display/DisplayListBuilder.h"
#include "kit/ui/engine/evaluate/Primitive.h"
#include "kit/ui/engine/host/HostCore.h"

#include <algorithm>
#include <cmath>

namespace kit::detail {

Node::Node(HostCore& h, Node* p, int s, AnyKey k, std::shared_ptr<const Primitive> prim)
    : host(h), parent(p), id(h.newNodeId()), slot(s), key(std::move(k)), type(prim->type()), primitive(std::move(prim)),
      anchor(std::make_shared<NodeAnchor>(NodeAnchor{this})), role_(primitive->role())
{
    depth = parent ? parent->depth + 1 : 0;
    host.registerNode(*this);
}

Node::~Node()
{
    // The anchor is cleared first so holders see the node gone; children are destroyed next,
    // before this node unregisters, so every descendant unregisters ahead of it.
    anchor->node = nullptr;
    children.clear();
    host.unregisterNode(*this);
}

void Node::setPrimitive(std::shared_ptr<const Primitive> p)
{
    primitive = std::move(p);
    role_ = primitive->role();
}

int Node::slotCount() const
{
    int count = 0;
    // Counts up to the highest slot, fading children included, so children in slots 0 and 2 give
    // 3.
    for (const auto& c : children)
        count = std::max(count, c->slot + 1);
    return count;
}

void Node::collect(int s, bool withRemoving, std::vector<Node*>& out)
{
    for (const auto& c : children) {
        if (c->slot != s)
            continue;
        if (c->removing && !withRemoving)
            continue;
        switch (c->role()) {
        case NodeRole::transparent:
            // A transparent child is looked through at its own slot 0; a fading one passes
            // withRemoving down so its content is drawn while it fades.
            c->collect(0, withRemoving || c->removing, out);
            break;
        case NodeRole::modifier:
            if (!c->isEmpty())
                out.push_back(c.get());
            break;
        default:
            out.push_back(c.get());
        }
    }
}

const std::vector<Node*>& Node::items(int s)
{
    // A new structure version drops every slot's items and drawables at once.
    if (itemsVersion_ != host.structureVersion()) {
        items_.clear();
        drawables_.clear();
        itemsVersion_ = host.structureVersion();
    }
    if (items_.size() <= std::size_t(s))
        items_.resize(s + 1);
    if (drawables_.size() <= std::size_t(s))
        drawables_.resize(s + 1);
    auto& cached = items_[s];
    if (cached.empty() || cached.front() == nullptr) {
        cached.clear();
        collect(s, false, cached);
        if (cached.empty())
            cached.push_back(nullptr); // cached "nothing"
    }
    static const std::vector<Node*> none;
    return cached.front() == nullptr ? none : cached;
}

const std::vector<Node*>& Node::drawables(int s)
{
    // Also sizes drawables_ to cover `s`, so the index below is in range.
    items(s); // refreshes the caches
    auto& cached = drawables_[s];
    if (cached.empty()) {
        collect(s, true, cached);
        if (cached.empty())
            cached.push_back(nullptr);
    }
    static const std::vector<Node*> none;
    return cached.front() == nullptr ? none : cached;
}

bool Node::isEmpty()
{
    switch (role()) {
    case NodeRole::transparent:
        // Both roles are empty when slot 0 gives no items; this recurses through collect for
        // nested modifiers.
        return items(0).empty();
    case NodeRole::modifier:
        return items(0).empty();
    default:
        return false;
    }
}

Node* Node::child(int s, std::size_t index)
{
    // The index counts only the children of that slot that are not fading out.
    for (const auto& c : children)
        if (c->slot == s && !c->removing) {
            if (index == 0)
                return c.get();
            --index;
        }
    return nullptr;
}

Channel& Node::ensureChannel(ChannelKey k)
{
    if (Channel* c = channel(k))
        return *c;
    return channels.emplace_back(k);
}

Node* Node::layoutParent() const
{
    Node* p = parent;
    while (p && p->role() == NodeRole::transparent)
        p = p->parent;
    return p;
}

Size Node::sizeThatFits(ProposedSize proposal)
{
    auto clampDim = [](std::optional<double>& d) {
        // A negative proposal is treated as zero.
        if (d && *d < 0)
            d = 0;
    };
    clampDim(proposal.width);
    clampDim(proposal.height);
    // A new layout epoch drops every size and makes the next place lay out children again.
    if (sizesEpoch_ != host.layoutEpoch()) {
        sizes_.clear();
        sizesEpoch_ = host.layoutEpoch();
        placeStale_ = true;
    }
    const std::uint64_t pass = host.layoutGeneration();
    const std::uint64_t scope = host.scopeStamp();
    for (auto& entry : sizes_)
        if (entry.proposal == proposal && entry.scope == scope) {
            entry.pass = pass;
            return entry.size;
        }
    host.noteMeasured();
    const Size size = primitive->sizeThatFits(*this, proposal);
    // The proposals of passes before that this one has not asked for again
    // make room; those of this pass all stay, as many as it asks for.
    constexpr std::size_t kept = 12;
    // Example: with 12 entries of which 4 are from this pass, 8 go and the new one makes 5; when
    // all are from this pass, the list keeps growing.
    if (sizes_.size() >= kept)
        std::erase_if(sizes_, [pass](const SizeCache& e) { return e.pass != pass; });
    sizes_.push_back({proposal, scope, size, pass});
    return size;
}

void Node::invalidateLayout()
{
    // Sizes go up to a node whose size ignores its children; every
    // ancestor places again.
    bool sizes = true;
    for (Node* n = this; n; n = n->parent) {
        if (sizes)
            n->sizes_.clear();
        n->placeStale_ = true;
        // Once a parent's size ignores its children, the sizes above it are kept, but that parent
        // and every node above it still place again.
        if (n->parent && n->parent->primitive->sizeIgnoresChildren())
            sizes = false;
    }
}

void Node::childrenChanged()
{
    // When its own size does not hang on its children, only placement goes stale up the chain.
    if (!primitive->sizeIgnoresChildren()) {
        invalidateLayout();
        return;
    }
    for (Node* n = this; n; n = n->parent)
        n->placeStale_ = true;
}

bool Node::placesFromHostBelow()
{
    for (const auto& c : children) {
        // Transparent children have no flag of their own that counts, so their children are
        // checked.
        if (c->role() == NodeRole::transparent ? c->placesFromHostBelow() : c->fromHostBelow_)
            return true;
    }
    return false;
}

void Node::place(Point origin, ProposedSize proposal)
{
    const Size size = sizeThatFits(proposal);
    // fromHostBelow_ starts true and placedPass at 0, so a node's first place always lays out its
    // children.
    const bool unchanged = !placeStale_ && !fromHostBelow_ && placedPass != 0 && placedProposal == proposal &&
                           placedScope_ == host.scopeStamp() && frame.size == size;
    // Frame, proposal and pass are recorded even when unchanged, so only the origin moves.
    placedScope_ = host.scopeStamp();
    frame = Rect(origin, size);
    placedProposal = proposal;
    placedPass = host.layoutGeneration();
    if (unchanged)
        return;
    // Cleared first: a change made while it is placed (a geometry reader
    // below building its content) places it again next pass.
    placeStale_ = false;
    host.notePlaced();
    primitive->placeChildren(*this, proposal, size);
    // Worked out after the children are placed, since their flags come from placing them.
    fromHostBelow_ = primitive->placesFromHost() || placesFromHostBelow();
}

double Node::guide(HorizontalAlignment g, Size size)
{
    if (auto v = primitive->explicitGuide(*this, g, size))
        return *v;
    return ViewDimensions::box(size)[g];
}

double Node::guide(VerticalAlignment g, Size size)
{
    if (auto v = primitive->explicitGuide(*this, g, size))
        return *v;
    return ViewDimensions::box(size)[g];
}

ViewDimensions Node::dimensions(Size size)
{
    return {size.width, size.height, guide(VerticalAlignment::firstTextBaseline, size),
            guide(VerticalAlignment::lastTextBaseline, size)};
}

double Node::layoutPriority() const
{
    return primitive->layoutPriority().value_or(0);
}

double Node::zIndex() const
{
    return primitive->zIndex().value_or(0);
}

Channel* Node::channel(ChannelKey k)
{
    if (k == ChannelKey::frame)
        return &frameChannel;
    for (Channel& c : channels)
        if (c.key == k)
            return &c;
    return nullptr;
}

std::vector<double> Node::value(ChannelKey k, const std::vector<double>& fallback)
{
    Channel* c = channel(k);
    // A channel with no presented value counts as none.
    return c && !c->presented.empty() ? c->presented : fallback;
}

std::span<const double> Node::presented(ChannelKey k)
{
    const Channel* c = channel(k);
    return c ? std::span<const double>(c->presented) : std::span<const double>();
}

Color Node::presentedColor(const RGBA& fallback)
{
    if (const std::span<const double> v = presented(ChannelKey::color); !v.empty())
        return unpremultiplied(v);
    // Through the channel's form, as an animated colour comes out of it.
    const double a = fallback.alpha;
    const double v[] = {fallback.red * a, fallback.green * a, fallback.blue * a, a};
    return unpremultiplied(v);
}

Rect Node::presentedFrame() const
{
    const auto& v = frameChannel.presented;
    // The channel is used only when it holds the four values a Rect is built from.
    if (v.size() != 4)
        return frame;
    return Rect(v[0], v[1], v[2], v[3]);
}

} // namespace kit::detail
