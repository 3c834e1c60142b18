// Proposal scopes: a view's descendants can be sized against what the
// outermost view marked with a scope's key was offered (its share of the
// frame a composed view was given), whatever the views between them took.
// Sizes measured under a scope are kept per scope as well as per proposal
// (HostCore::scopeStamp), so a new offer to the scope measures them again;
// a size measured without looking at the scopes (HostCore::scopeReads) is
// kept for any scope, so trying cuts measures again only what gives way.

#include "kit/ui/GeometryReader.h"
#include "kit/ui/ViewThatFits.h"
#include "kit/ui/engine/host/HostCore.h"
#include "kit/ui/engine/layout/LayoutModifier.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace kit::detail {

HostCore::ProposalScope::ProposalScope(HostCore& host, const AnyKey& key, ProposedSize proposal) : host_(host)
{
    host.noteScopeRead();
    for (const ScopeInForce& scope : host.scopes_)
        if (scope.key == key)
            return;
    host.scopes_.push_back({key, proposal, {}});
    host.updateScopeStamp();
    pushed_ = true;
}

HostCore::ProposalScope::~ProposalScope()
{
    if (!pushed_)
        return;
    host_.scopes_.pop_back();
    host_.updateScopeStamp();
}

std::optional<ProposedSize> HostCore::scopeProposal(const AnyKey& key) const
{
    noteScopeRead();
    for (const ScopeInForce& scope : scopes_)
        if (scope.key == key)
            return scope.proposal;
    return std::nullopt;
}

HostCore::GiveWayCuts HostCore::giveWayCuts(const AnyKey& key) const
{
    noteScopeRead();
    for (const ScopeInForce& scope : scopes_)
        if (scope.key == key)
            return scope.cuts;
    return {};
}

void HostCore::setGiveWayCuts(const AnyKey& key, GiveWayCuts cuts)
{
    for (ScopeInForce& scope : scopes_)
        if (scope.key == key && !(scope.cuts == cuts)) {
            scope.cuts = cuts;
            updateScopeStamp();
        }
}

void HostCore::registerGiveWay(const AnyKey& key, Node& node, Axis axis, std::vector<int> priorities)
{
    for (GiveWayEntry& entry : giveWays_)
        if (entry.node == node.id) {
            entry = {key, node.id, axis, std::move(priorities)};
            return;
        }
    giveWays_.push_back({key, node.id, axis, std::move(priorities)});
}

std::vector<int> HostCore::giveWayPriorities(const AnyKey& key, Axis axis)
{
    std::erase_if(giveWays_, [this](const GiveWayEntry& entry) {
        const auto it = nodes_.find(entry.node);
        return it == nodes_.end() || it->second->removing;
    });
    std::vector<int> priorities;
    for (const GiveWayEntry& entry : giveWays_)
        if (entry.axis == axis && entry.key == key)
            priorities.insert(priorities.end(), entry.priorities.begin(), entry.priorities.end());
    std::sort(priorities.begin(), priorities.end());
    priorities.erase(std::unique(priorities.begin(), priorities.end()), priorities.end());
    return priorities;
}

void HostCore::noteScopeHolder(const AnyKey& key, Node& node)
{
    rememberNode(scopeHolders_, key, node.id);
}

std::optional<Rect> HostCore::scopeFrame(const AnyKey& key)
{
    for (const auto& [k, id] : scopeHolders_) {
        if (!(k == key))
            continue;
        const auto it = nodes_.find(id);
        if (it == nodes_.end() || it->second->removing)
            return std::nullopt;
        const Node& n = *it->second;
        return Rect(0, 0, n.frame.size.width, n.frame.size.height).applying(targetTransformToHost(*it->second));
    }
    return std::nullopt;
}

void HostCore::updateScopeStamp()
{
    std::uint64_t stamp = 0;
    const auto mix = [&stamp](std::uint64_t v) { stamp = (stamp ^ v) * 0x100000001b3ull + 0x9e3779b97f4a7c15ull; };
    for (const ScopeInForce& scope : scopes_) {
        mix(scope.key.hash());
        mix(std::hash<double>{}(scope.proposal.width.value_or(-1)));
        mix(std::hash<double>{}(scope.proposal.height.value_or(-1)));
        mix(std::hash<int>{}(scope.cuts.across));
        mix(std::hash<int>{}(scope.cuts.down));
    }
    scopeStamp_ = stamp;
}

namespace {

// Where room is short the views giving way under a scope (GivingWay) give
// up their room, those of the lowest priority first: along each dimension
// the view holding the scope takes the lowest cut (every priority below it
// gives way) at which its content, offered its width and left its ideal
// height, is no wider, and then no higher, than it was offered. Dropping
// more never makes the content larger, so the cut is found by halving the
// candidates; and a larger offer fits at least what a smaller one did, so
// more room never shows less.
HostCore::GiveWayCuts chooseGiveWayCuts(Node& node, const AnyKey& key, ProposedSize p, const ModifierPrimitive& self)
{
    HostCore& host = node.host;
    HostCore::GiveWayCuts cuts;
    const ProposedSize trial{p.width, std::nullopt};
    const auto lowestFitting = [&](Axis axis, const std::function<bool(int)>& fits) {
        const std::vector<int> priorities = host.giveWayPriorities(key, axis);
        std::vector<int> candidates{std::numeric_limits<int>::min()};
        for (const int priority : priorities)
            if (priority != neverGivesWay)
                candidates.push_back(priority + 1);
        std::size_t low = 0, high = candidates.size() - 1;
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            if (fits(candidates[middle]))
                high = middle;
            else
                low = middle + 1;
        }
        return candidates[low];
    };
    if (p.width)
        cuts.across = lowestFitting(Axis::horizontal, [&](int cut) {
            host.setGiveWayCuts(key, {cut, cuts.down});
            return self.ModifierPrimitive::sizeThatFits(node, trial).width <= *p.width + 1e-9;
        });
    if (p.height)
        cuts.down = lowestFitting(Axis::vertical, [&](int cut) {
            host.setGiveWayCuts(key, {cuts.across, cut});
            return self.ModifierPrimitive::sizeThatFits(node, trial).height <= *p.height + 1e-9;
        });
    host.setGiveWayCuts(key, cuts);
    return cuts;
}

// Marks its content as a scope under `key`: while it is measured or placed,
// the proposal it was offered is the scope's, unless a view around it holds
// the scope already; the view that holds it chooses where the views giving
// way under it give up their room (chooseGiveWayCuts).
class ProposalScopeModifier final : public ModifierPrimitive {
public:
    ProposalScopeModifier(View content, AnyKey key) : ModifierPrimitive(std::move(content)), key_(std::move(key)) {}
    bool sameLayout(const Primitive& other) const override { return sameClass(*this, other).key_ == key_; }
    Size sizeThatFits(Node& node, ProposedSize p) const override
    {
        const HostCore::ProposalScope scope(node.host, key_, p);
        if (scope.holds())
            chooseGiveWayCuts(node, key_, p, *this);
        return ModifierPrimitive::sizeThatFits(node, p);
    }
    void placeChildren(Node& node, ProposedSize p, Size size) const override
    {
        const HostCore::ProposalScope scope(node.host, key_, p);
        if (scope.holds()) {
            node.host.noteScopeHolder(key_, node);
            chooseGiveWayCuts(node, key_, p, *this);
        }
        ModifierPrimitive::placeChildren(node, p, size);
    }

private:
    AnyKey key_;
};

// At least `fraction` of the scope's offer in each dimension the scope was
// offered a length in: its content is offered that much at least, and it
// takes that much at least, the content centred in it.
class ScopeShare final : public LayoutModifier {
public:
    ScopeShare(View content, AnyKey key, Size fraction)
        : LayoutModifier(std::move(content)), key_(std::move(key)), fraction_(fraction)
    {
    }
    bool sameLayout(const Primitive& other) const override
    {
        const ScopeShare& o = sameClass(*this, other);
        return o.key_ == key_ && o.fraction_ == fraction_;
    }
    Size sizeThatFits(Node& node, ProposedSize p) const override
    {
        const Size least = minimum(node);
        const Size child = contentSize(node, childProposal(node, p));
        return {std::max(child.width, least.width), std::max(child.height, least.height)};
    }

protected:
    ProposedSize childProposal(Node& node, ProposedSize p) const override
    {
        const Size least = minimum(node);
        const auto raised = [](std::optional<double> d, double least) -> std::optional<double> {
            return d ? std::optional<double>(std::max(*d, least)) : d;
        };
        return {raised(p.width, least.width), raised(p.height, least.height)};
    }
    Point childOrigin(Node&, Size size, const Content& content) const override
    {
        return aligned(size, content, Alignment::center());
    }

private:
    Size minimum(Node& node) const
    {
        const std::optional<ProposedSize> scope = node.host.scopeProposal(key_);
        if (!scope)
            return {0, 0};
        const auto share = [](std::optional<double> d, double f) {
            return d && std::isfinite(*d) ? std::max(0.0, *d * f) : 0.0;
        };
        return {share(scope->width, fraction_.width), share(scope->height, fraction_.height)};
    }

    AnyKey key_;
    Size fraction_;
};

} // namespace

View proposalScope(const View& v, AnyKey key)
{
    return View(std::make_shared<ProposalScopeModifier>(v, std::move(key)));
}

View minimumShare(const View& v, AnyKey key, Size fraction)
{
    return View(std::make_shared<ScopeShare>(v, std::move(key), fraction));
}

} // namespace kit::detail
